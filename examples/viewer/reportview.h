#pragma once

#include "report.h"

#include <ztlib/ztscrollview.h>
#include <ztlib/zttracker.h>

#include <optional>

/// Shows the page on a grey desk, and lets the user select, move, size and format its items.
class ReportView : public ZtLib300::ZtScrollView {
    DECLARE_DYNCREATE(ReportView)

public:
    Report& report() const { return *static_cast<Report*>(GetDocument()); }

    void select(std::optional<size_t> index);
    /// Null unless a text is selected.
    const ZtLib300::LogicalFont* selectedFont() const;
    /// Gives the selected text, if there is one, the valid parts of `change`.
    void changeFont(const ZtLib300::ZtFontDesc& change);

    short canZoom() override { return TRUE; }

protected:
    short allowOleActivation() override { return FALSE; }
    short canActivateIntelliMouse() override { return TRUE; }
    short getScrollSizes(TwipSize& total, TwipSize& page, TwipSize& line) override;
    void OnDraw(CDC* dc) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;

    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    afx_msg void OnBold();
    afx_msg void OnItalic();
    afx_msg void OnUpdateStyle(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()

private:
    class PagePort;

    ZtLib300::ZtTracker trackerOf(size_t index, const ZtLib300::ZtPort& port) const;

    std::optional<size_t> m_selection;
};
