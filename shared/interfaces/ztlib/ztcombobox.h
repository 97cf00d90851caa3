#pragma once

#include <ztlib/ztlistbox.h>
#include <ztlib/ztwindowmessages.h>

namespace ZtLib300 {

/// A combo box whose list, unless it is owner-drawn, shows clipped items in tooltips.
class ZTLIB_API ZtComboBox : public CComboBox {
public:
    ZtComboBox();
    ~ZtComboBox() override;

    /// `initStrings` for the combo box `comboId` of `parent`; FALSE when there is none.
    static Int16s InitStrings(CWnd* parent, int comboId, UINT firstStringId, WORD count);
    /// Replaces the items with a run of string resources. At the first that is missing it stops
    /// with FALSE and keeps those before it.
    Int16s initStrings(UINT firstStringId, WORD count);

protected:
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT type);
    afx_msg void OnCloseUp();

    DECLARE_MESSAGE_MAP()

    /// Takes over the list's window when that is first drawn.
    ZtListBox m_list;
};

/// A combo box whose list can scroll sideways as far as its widest item.
class ZTLIB_API ZtCustomWidthComboBox : public ZtComboBox {
public:
    /// The combo box needs WS_HSCROLL as well.
    void enableHScroll() { m_horizontalScrolling = TRUE; }

protected:
    virtual long calcItemStringExtent(long index);
    /// The width of a text in the combo's font, with a margin of one average character.
    long calcStringExtent(const ZtString& text);
    void updateStringExtent(long extent);
    /// Measures every item again and sets the horizontal extent.
    void updateAllStringExtent();

    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT type);
    afx_msg LRESULT OnAddString(WPARAM index, LPARAM text);
    afx_msg LRESULT OnDeleteString(WPARAM index, LPARAM);
    afx_msg LRESULT OnResetContent(WPARAM, LPARAM);
    afx_msg void OnCloseUp();

    DECLARE_MESSAGE_MAP()

    /// For derived classes whose items are not plain strings: the items are measured through
    /// `calcItemStringExtent` whenever the list drops down, instead of as they are added.
    Int16s m_measureOnDropDown = FALSE;

private:
    void makeRoomForScrollBar(CWnd& list);

    Int16s m_horizontalScrolling = FALSE;
    long m_widest = 0;
    bool m_resizing = false;
    bool m_nudged = false;
};

/// A combo box that completes what is typed from its items, opens on the Down key, and reports
/// Enter with ZTM_COMBO_ENTER.
class ZTLIB_API ZtAutoCompleteCombo : public ZtCustomWidthComboBox {
public:
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    afx_msg void OnEditUpdate();

    DECLARE_MESSAGE_MAP()

private:
    void reportEnter();

    /// Off after a key that deletes, which completion would undo.
    bool m_complete = true;
};

} // namespace ZtLib300
