#pragma once

#include <ztlib/ztstring.h>
#include <ztlib/zttooltip.h>

#include <memory>

namespace ZtLib300 {

class TextRuler;

/// A list box that shows the full text of a clipped item in a tooltip over the item.
class ZTLIB_API ZtListBox : public CListBox {
public:
    /// The tooltip has no window until the list has pre-translated a message.
    CToolTipCtrl* getToolTips() { return &m_toolTip; }

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* tool) const override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    /// The item under a client point; -1 for none.
    virtual long getItemHit(CPoint point) const;
    /// The item's rectangle, widened to hold its text. An owner-drawn list gets tips only by
    /// overriding this.
    virtual void getFullItemRect(long index, CRect& rect) const;

    /// Where on the screen the item's tip belongs. FALSE when the item needs none.
    Int16s adjustFullItemRect(long index, CRect& rect) const;

    afx_msg BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    afx_msg void OnShowWindow(BOOL show, UINT reason);

    DECLARE_MESSAGE_MAP()

private:
    /// Stays where it is put, whereas the system would move it below the pointer.
    class ZTLIB_API ItemTip : public ZtToolTipCtrl {
    public:
        void moveTo(CPoint place);

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    private:
        CPoint m_place{0, 0};
    };

    ItemTip m_toolTip;
    /// The tooltip reads this after OnToolTipText has returned.
    CString m_tipText;
};

/// A list box whose horizontal scroll extent is the width of its widest string.
class ZTLIB_API ZtHSLBox : public ZtListBox {
public:
    ZtHSLBox();
    ~ZtHSLBox() override;

protected:
    /// The width of a text in the list's font, with a margin of one average character.
    DWORD calcStringExtent(const NCHAR* text);
    DWORD calcStringExtent(DWORD index);

    afx_msg LRESULT OnAddString(WPARAM index, LPARAM text);
    afx_msg LRESULT OnDeleteString(WPARAM index, LPARAM);
    afx_msg LRESULT OnResetContent(WPARAM, LPARAM);
    afx_msg LRESULT OnSetRedraw(WPARAM redraw, LPARAM);
    afx_msg LRESULT OnGetHorizontalExtent(WPARAM, LPARAM);
    afx_msg LRESULT OnSetFont(WPARAM, LPARAM);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void setWidest(DWORD extent);
    void applyPendingExtent();

    DWORD m_widest = 0;
    bool m_redraw = true;
    bool m_extentPending = false;
    /// Kept for as long as the font, since making one costs far more than a measurement.
    std::unique_ptr<TextRuler> m_ruler;
};

/// A list box whose whole selection can be dragged: a press on a selected item changes the
/// selection only if the button comes up again without a drag. It must have one column and items
/// of one height.
class ZTLIB_API ZtDDListBox : public ZtHSLBox {
protected:
    /// Applies a click with the MK_ flags `keys` and notifies the parent.
    virtual void updateSelection(int index, UINT keys, CPoint point);
    /// The user has started to drag the selected items. The list has let go of the mouse.
    virtual void beginDrag() = 0;
    /// The counterpart of `beginDrag`, for the host's own drag code; the list never calls it.
    virtual void endDrag() = 0;

    /// The item in the row of a client point; -1 for none.
    int indexFromPoint(CPoint point) const;

    afx_msg void OnLButtonDown(UINT keys, CPoint point);
    afx_msg void OnLButtonUp(UINT keys, CPoint point);
    afx_msg void OnMouseMove(UINT keys, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeatCount, UINT flags);

    DECLARE_MESSAGE_MAP()

private:
    bool isMultipleSelection() const;
    void notifySelectionChanged();
    void stopTracking();
    void moveCaretAndAnchor(int index);

    void moveSingleSelection(UINT key);
    void moveMultipleSelection(UINT key);
    /// False when the key changed nothing.
    bool extendSelection(UINT key);

    CPoint m_clickPoint{0, 0};
    /// The item from which Shift extends the selection.
    int m_anchor = 0;
    bool m_updateOnRelease = false;
    bool m_tracking = false;
};

} // namespace ZtLib300
