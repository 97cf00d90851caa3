/*
 * Implements an MDI program in miniature for the view tests. The fixture starts a main frame and
 * opens documents through a template, and each view paints a grid over a page whose size the test
 * chooses. The scroll view base class asks for sizes, bitmaps and clipboard formats through
 * overrides, which answer from switches on the view and record what they were told. Page sizes are
 * given in pixels and handed to the base class in twips.
 */
#include "designer.h"

#include "support/input.h"
#include "support/pump.h"

#include <afxole.h>

using namespace ZtLib300;

namespace {

constexpr int gridPitch = 37;

TwipSize inTwips(CSize pixels)
{
    const win::WindowDC screen;
    // At 96 dots per inch this is 1440 / 96 = 15, so 100 pixels become 1500 twips. The division
    // drops any remainder, and the horizontal resolution serves both directions.
    const int twipsPerPixel = TwipsPerInch / GetDeviceCaps(screen.get(), LOGPIXELSX);
    return {pixels.cx * twipsPerPixel, pixels.cy * twipsPerPixel};
}

class Report : public CDocument {
    DECLARE_DYNCREATE(Report)
};

IMPLEMENT_DYNCREATE(Report, CDocument)

} // namespace

IMPLEMENT_DYNCREATE(PageView, ZtScrollView)
IMPLEMENT_DYNCREATE(PageFrame, ZtMDIChildWnd)

void PageView::setPageSize(CSize pixels)
{
    // The size must be stored first, because updateScrollSizes reads it back through
    // getScrollSizes.
    m_pageSize = inTwips(pixels);
    updateScrollSizes();
    Invalidate();
}

int PageView::percent() const
{
    // MulDiv rounds to the nearest whole percent instead of cutting off.
    return MulDiv(m_numerator, 100, m_denominator);
}

CSize PageView::clientSize() const
{
    CRect client;
    GetClientRect(client);
    return client.Size();
}

void PageView::OnDraw(CDC* dc)
{
    const CRect page(CPoint(), GetTotalSize());
    CRect area;
    dc->GetClipBox(area);
    area &= page;
    dc->FillSolidRect(area, pageColor);
    // Rounds down to a grid line at or before the area: with a left edge of 100 it starts at 74,
    // then 111. Lines thus fall on the same page positions whichever part is repainted.
    for (int x = area.left / gridPitch * gridPitch; x < area.right; x += gridPitch)
        dc->FillSolidRect(x, area.top, 1, area.Height(), RGB(0, 0, 200));
    for (int y = area.top / gridPitch * gridPitch; y < area.bottom; y += gridPitch)
        dc->FillSolidRect(area.left, y, area.Width(), 1, RGB(0, 140, 0));
}

void PageView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject)
{
    // Adds one only for a zoom change that this view itself sent out.
    magnificationUpdates += sender == this && hint == magnificationChanged;
    ZtScrollView::OnUpdate(sender, hint, hintObject);
}

short PageView::getScrollSizes(TwipSize& total, TwipSize& page, TwipSize& line)
{
    // The three sizes stay unset here, and the base class goes on with the ones it has.
    if (!givesSizes)
        return FALSE;
    total = m_pageSize;
    page = inTwips({100, 100});
    line = inTwips({20, 20});
    return TRUE;
}

DWORD PageView::doDataZooming(CPoint point)
{
    dataZoomPoint = point;
    return 0;
}

short PageView::getPageBitmap(CBitmap& bitmap)
{
    if (!givesPageBitmap)
        return FALSE;
    CClientDC screen(this);
    CDC canvas;
    canvas.CreateCompatibleDC(&screen);
    // Made from the screen, not from the canvas: a new memory DC holds a monochrome bitmap, and
    // one compatible with it would have no colours.
    bitmap.CreateCompatibleBitmap(&screen, GetTotalSize().cx, GetTotalSize().cy);
    const win::SelectedObject selected(canvas, bitmap.m_hObject);
    OnDraw(&canvas);
    return TRUE;
}

short PageView::isOleObjectActive(HWND& window)
{
    window = activeObject;
    return activeObject != nullptr;
}

WORD PageView::privateFormat()
{
    // Registering the same name again returns the same number, so this can be called as often as
    // needed.
    return static_cast<WORD>(RegisterClipboardFormat(L"Page objects"));
}

short PageView::isPrivateFormatAvailable(COleDataObject& data)
{
    const ZtClipboardFormat formats[] = {{privateFormat(), TYMED_HGLOBAL}};
    return ZtScrollView::isPrivateFormatAvailable(data, formats, 1);
}

short PageView::isPrivateFormat(WORD format)
{
    const ZtClipboardFormat formats[] = {{privateFormat(), TYMED_HGLOBAL}};
    return ZtScrollView::isPrivateFormat(format, formats, 1);
}

LRESULT PageView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Counts clicks that are dispatched to the window, before the base class acts on them. A click
    // consumed earlier, in the message loop, is not counted.
    leftClicks += message == WM_LBUTTONDOWN;
    return ZtScrollView::WindowProc(message, wParam, lParam);
}

short MainFrame::createControlBars()
{
    // With barsFail set, the status bar is not even created.
    return !barsFail && m_statusBar.Create(this) && m_statusBar.SetIndicators(nullptr, 1);
}

Designer::Designer()
{
    host.AddDocTemplate(new CMultiDocTemplate(1, RUNTIME_CLASS(Report), RUNTIME_CLASS(PageFrame),
                                              RUNTIME_CLASS(PageView)));
    if (!mainFrame->Create(nullptr, L"Designer", WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CRect(0, 0, 800, 600)))
        throw std::runtime_error("The main frame could not be created");
    // New child frames take this window as their MDI parent, so it must be set before a document
    // is opened.
    host.m_pMainWnd = mainFrame;
    zttest::activate(*mainFrame);
}

Designer::~Designer()
{
    host.CloseAllDocuments(FALSE);
    // A test may have closed the main window already. MFC then clears m_pMainWnd and the frame
    // object has deleted itself, so mainFrame must not be used.
    if (host.m_pMainWnd)
        mainFrame->DestroyWindow();
}

PageView& Designer::newView(CSize pixels)
{
    // Counted before the new frame exists, so the first lands at 0, 0, the second at 180, 60 and
    // the third at 360, 120. Part of each earlier frame stays uncovered for clicks.
    const int place = mainFrame->getCountCMDIChildWnds();
    host.OnFileNew();
    CFrameWnd* frame = mainFrame->GetActiveFrame();
    frame->MoveWindow(place * 180, place * 60, 420, 360);
    auto& view = dynamic_cast<PageView&>(*frame->GetActiveView());
    view.setPageSize(pixels);
    // Lets the pending messages of opening and moving run, so that the test starts from a settled
    // window.
    zttest::pumpPending();
    return view;
}

PageFrame& Designer::frameOf(const CView& view)
{
    return dynamic_cast<PageFrame&>(*view.GetParentFrame());
}
