/*
 * Shows a report on screen and paper, and turns clicks and commands into changes of its items.
 * Drawing, hit testing and dragging on screen all map through a PagePort, so a click meets the
 * item that is seen there. The selection is an index into the report's items, or nothing, and the
 * tracker and the font commands go by it. The view never alters an item in place: it changes a
 * copy and gives that to Report::change, which makes the step undoable.
 */
#include "reportview.h"

#include "resource.h"

#include <ztlib/ztsumminfo.h>

using namespace ZtLib300;

namespace {

constexpr long DeskMargin = 240;
constexpr COLORREF DeskColor = RGB(134, 142, 153);

} // namespace

/// Maps the page to the view's window: magnified, scrolled, and centred when there is room.
class ReportView::PagePort : public ZtPort {
public:
    PagePort(ReportView& view, CDC& dc) : ZtPort(dc, view.m_numerator, view.m_denominator)
    {
        // This applies the scroll position. The contexts made in the mouse handlers have not been
        // prepared by the framework, so without it hits would be off in a scrolled view.
        view.OnPrepareDC(&dc);
        CRect client;
        view.GetClientRect(client);
        const long spare = viewSizeToDocSize(client.Size()).cx - Report::PageSize.cx;
        // A window 15240 twips wide has 3000 to spare, so the page starts at 1500. When the spare
        // room is small or negative, the margin of 240 holds.
        setOffset({std::max(DeskMargin, spare / 2), DeskMargin});
        setAttributePort(view.report().printerPort());
    }
};

IMPLEMENT_DYNCREATE(ReportView, ZtScrollView)

BEGIN_MESSAGE_MAP(ReportView, ZtScrollView)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_COMMAND(ID_FILE_PRINT, &ReportView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, &ReportView::OnFilePrint)
    ON_COMMAND(ID_FORMAT_BOLD, &ReportView::OnBold)
    ON_COMMAND(ID_FORMAT_ITALIC, &ReportView::OnItalic)
    ON_UPDATE_COMMAND_UI(ID_FORMAT_BOLD, &ReportView::OnUpdateStyle)
    ON_UPDATE_COMMAND_UI(ID_FORMAT_ITALIC, &ReportView::OnUpdateStyle)
END_MESSAGE_MAP()

short ReportView::getScrollSizes(TwipSize& total, TwipSize& page, TwipSize& line)
{
    // A margin on each side makes this 12720 by 16320 twips.
    total = {Report::PageSize.cx + 2 * DeskMargin, Report::PageSize.cy + 2 * DeskMargin};
    page = {4 * TwipsPerInch, 4 * TwipsPerInch};
    line = {TwipsPerInch / 2, TwipsPerInch / 2};
    return TRUE;
}

void ReportView::OnDraw(CDC* dc)
{
    PagePort port(*this, *dc);
    CRect desk, page;
    dc->GetClipBox(desk);
    port.docRectToViewRect({0, 0, Report::PageSize.cx, Report::PageSize.cy}, page);
    // OnEraseBkgnd erases nothing, so this has to cover the whole area to be repainted before the
    // page goes on top.
    dc->FillSolidRect(desk, DeskColor);
    dc->FillSolidRect(page, RGB(255, 255, 255));

    report().draw(port);
    if (m_selection)
        trackerOf(*m_selection, port).Draw(dc);
}

BOOL ReportView::OnPreparePrinting(CPrintInfo* info)
{
    // The page count must be set before DoPreparePrinting, which offers it in the print dialog.
    info->SetMaxPage(1);
    return DoPreparePrinting(info);
}

void ReportView::OnPrint(CDC* dc, CPrintInfo*)
{
    // A plain port, since zoom, scrolling and desk have no place on paper.
    ZtPort port(*dc);
    port.setForPrinter(TRUE);
    const TwipSize unprintable = port.getPhysicalOffset();
    // A printer's origin is the first point it can print, not the paper's corner. With 360 twips
    // unprintable, an item at 1440 is drawn at 1080 and so lies 1440 from the paper's edge.
    report().draw(port, {-unprintable.cx, -unprintable.cy});
    report().getSummInfo()->OnPrintReport();
}

void ReportView::select(std::optional<size_t> index)
{
    // The redraw also removes the old tracker, and is saved when the selection stays the same.
    if (std::exchange(m_selection, index) != index)
        RedrawWindow();
}

ZtTracker ReportView::trackerOf(size_t index, const ZtPort& port) const
{
    ZtTracker tracker;
    // The handles lie outside the item, so a click slightly beyond its bounds can still hit it.
    tracker.m_nStyle = CRectTracker::solidLine | CRectTracker::resizeOutside;
    port.docRectToViewRect(report().items()[index].bounds, tracker.m_rect, TRUE);
    return tracker;
}

void ReportView::OnLButtonDown(UINT flags, CPoint point)
{
    ZtScrollView::OnLButtonDown(flags, point);
    CClientDC dc(this);
    const PagePort port(*this, dc);
    const auto isHit = [&](size_t index) {
        return trackerOf(index, port).HitTest(point) != CRectTracker::hitNothing;
    };

    // The selected item has first claim on the click, so its handles stay within reach even where
    // another item covers them.
    if (!m_selection || !isHit(*m_selection)) {
        std::optional<size_t> topmost;
        // Later items are drawn over earlier ones, so the last hit wins: of items 1 and 4, a click
        // selects 4. A click that hits nothing clears the selection.
        for (size_t index = 0; index < report().items().size(); ++index)
            topmost = isHit(index) ? index : topmost;
        select(topmost);
    }
    if (!m_selection)
        return;

    ZtTracker tracker = trackerOf(*m_selection, port);
    // Track follows the mouse until the button is released, and returns zero if nothing moved, so
    // a mere click adds no undo step.
    if (tracker.Track(this, point)) {
        Item item = report().items()[*m_selection];
        TwipRect& bounds = item.bounds;
        port.viewRectToDocRect(tracker.m_rect, bounds, TRUE);
        // A file has no room for a negative position, so the item stays on the page.
        const long dx = std::max(0L, -bounds.left);
        // The item is shifted, not cut: a left of -300 and a right of 700 become 0 and 1000.
        const long dy = std::max(0L, -bounds.top);
        bounds = {bounds.left + dx, bounds.top + dy, bounds.right + dx, bounds.bottom + dy};
        report().change(*m_selection, item, IDS_MOVE);
    }
}

BOOL ReportView::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    CClientDC dc(this);
    return (m_selection && trackerOf(*m_selection, PagePort(*this, dc)).SetCursor(this, hitTest)) ||
           ZtScrollView::OnSetCursor(window, hitTest, message);
}

const LogicalFont* ReportView::selectedFont() const
{
    return m_selection ? report().items()[*m_selection].font : nullptr;
}

void ReportView::changeFont(const ZtFontDesc& change)
{
    const LogicalFont* const before = selectedFont();
    LogicalFont* const after = before ? report().fonts().findFont(change, before) : nullptr;
    // When findFont returns the font already in use, as it may after a combo loses the focus
    // unchanged, no undo step is made.
    if (!after || after == before)
        return;
    Item item = report().items()[*m_selection];
    item.font = after;
    report().change(*m_selection, item, IDS_CHANGE_FONT);
}

void ReportView::OnBold()
{
    ZtFontDesc change;
    change.mask = ZtFontDesc::weightPart;
    // This needs a selected text. OnUpdateStyle disables the command without one, and MFC checks
    // that state before it runs a command.
    change.weight = selectedFont()->getWeight() == FW_BOLD ? FW_NORMAL : FW_BOLD;
    changeFont(change);
}

void ReportView::OnItalic()
{
    ZtFontDesc change;
    change.mask = ZtFontDesc::italicPart;
    // The mask selects the italic part and effects gives its value, so 0 here turns italics off.
    change.effects = selectedFont()->isItalic() ? 0 : ZtFontDesc::italicPart;
    changeFont(change);
}

void ReportView::OnUpdateStyle(CCmdUI* ui)
{
    const LogicalFont* const font = selectedFont();
    ui->Enable(font != nullptr);
    ui->SetCheck(font &&
                 (ui->m_nID == ID_FORMAT_BOLD ? font->getWeight() == FW_BOLD : font->isItalic()));
}
