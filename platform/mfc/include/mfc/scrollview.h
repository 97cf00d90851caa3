#pragma once

#include <mfc/view.h>

/// A view onto a surface larger than its window, with scroll bars as they are needed.
class AFX_API CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)

public:
    /// Sizes are in the units of `mapMode`, which must be one of the fixed mapping modes. A page
    /// step of 0 becomes a tenth of the total and a line step of 0 a tenth of the page.
    void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = {}, const SIZE& line = {});
    /// In logical units.
    CSize GetTotalSize() const { return m_totalLog; }

    /// The point of the surface that is at the window's top left, in logical units.
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const;
    /// Scrolls as near to the logical point as the range allows.
    void ScrollToPosition(POINT point);

    BOOL OnScroll(UINT scrollCode, UINT position, BOOL doScroll = TRUE) override;
    BOOL OnScrollBy(CSize distance, BOOL doScroll = TRUE) override;
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;

protected:
    CScrollView();

    /// Shows, hides and ranges the scroll bars for the present sizes.
    void UpdateBars();
    /// The client size as it would be without scroll bars, and the room that the bars take. FALSE
    /// when there is no room for them.
    BOOL GetTrueClientSize(CSize& size, CSize& bars);
    void ScrollToDevicePosition(POINT point);

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);

    int m_nMapMode = 0; ///< 0 until sizes are set.
    CSize m_totalLog{0, 0};
    CSize m_totalDev{0, 0};
    CSize m_pageDev{0, 0};
    CSize m_lineDev{0, 0};

    DECLARE_MESSAGE_MAP()

private:
    bool m_updatingBars = false;
};
