#pragma once

#include <ztlib/ztarray.h>
#include <ztlib/ztdialog.h>
#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// A plain list box; the one with tooltips is ZtListBox.
class ZTLIB_API ZtListbox : public CListBox {};

/// The list of a ZtUndoRedoDlg. It selects every item from the top to the one under the mouse, and
/// ends its dialog when the button comes up.
class ZTLIB_API ZtUndoRedoListbox : public ZtListbox {
public:
    /// Takes the mouse and lets the next button-up, that of the opening click, go by.
    void startTracking();

protected:
    afx_msg void OnMouseMove(UINT keys, CPoint point);
    afx_msg void OnLButtonDown(UINT keys, CPoint point);
    afx_msg void OnLButtonUp(UINT keys, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    void selectFirst(int count);

    bool m_ignoreNextButtonUp = false;
};

/// The list that drops down under an undo or redo button. `DoModal` gives IDOK when the user has
/// chosen some actions, which the host then undoes or redoes itself.
class ZTLIB_API ZtUndoRedoDlg : public ZtDialog {
public:
    /// `position` is the top-left corner on the screen; `command` is ID_EDIT_UNDO or ID_EDIT_REDO.
    ZtUndoRedoDlg(const CPoint& position, const ZtStringArray& names, int command,
                  CWnd* parent = nullptr);

    /// How many actions, from the top, were selected last; -1 before the dialog was shown.
    Int16s getSelectedItemCount() const { return m_selectedCount; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void setOptimumSizeAndPosition(DWORD longestIndex);

    afx_msg void OnSelchangeUndoredoList();
    afx_msg void OnCancelMode();

    DECLARE_MESSAGE_MAP()

private:
    ZtString countText();

    CButton m_countButton;
    ZtUndoRedoListbox m_list;
    ZtStringArray m_names;
    CPoint m_position;
    Int16s m_selectedCount = -1;
    UINT m_command;
    ZtString m_oneActionText;
    ZtString m_noActionText;
};

} // namespace ZtLib300
