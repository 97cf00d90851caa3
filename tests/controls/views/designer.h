// A host with several documents, whose views draw a grid.
#pragma once

#include <ztlib/ztframe.h>
#include <ztlib/ztscrollview.h>

#include "support/host.h"

#include <gtest/gtest.h>
#include <win/guards.h>

#include <optional>

// A scroll view with its protected members opened to the tests. The private overrides are called
// by the base class. Some public fields steer their answers, and others keep what they were told.
class PageView : public ZtLib300::ZtScrollView {
    DECLARE_DYNCREATE(PageView)

public:
    using ZtScrollView::doPasteSpecial;
    using ZtScrollView::lookupOwnedWindow;
    using ZtScrollView::OnEditPaste;
    using ZtScrollView::registerOwnedWindow;
    using ZtScrollView::se, ZtScrollView::north, ZtScrollView::twoDPan, ZtScrollView::scroll;
    using ZtScrollView::updateScrollSizes;

    // Public because tests look for this colour in screenshots.
    static constexpr COLORREF pageColor = RGB(255, 250, 200);
    static WORD privateFormat();

    /// In pixels at 100 %.
    void setPageSize(CSize pixels);
    int percent() const;
    CSize clientSize() const;
    CSize lineStep() const { return m_lineDev; }

    // While false, the view keeps the sizes it already has, even when the zoom factor changes.
    bool givesSizes = true;
    bool usesWheel = true;
    bool givesPageBitmap = false;
    int magnificationUpdates = 0;
    int leftClicks = 0;
    std::optional<CPoint> dataZoomPoint;
    // Empty until something is pasted. Zero is a real value: an ordinary paste passes 0 as the
    // format.
    std::optional<WORD> pastedFormat;
    HWND activeObject = nullptr;
    // Not owned. A test must set it back to null before its item goes out of scope, since the view
    // lives longer.
    COleClientItem* activeItem = nullptr;

private:
    void OnDraw(CDC* dc) override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    short allowOleActivation() override { return TRUE; }
    COleClientItem* getInPlaceActiveItem() override { return activeItem; }
    short getScrollSizes(TwipSize& total, TwipSize& page, TwipSize& line) override;
    short canActivateIntelliMouse() override { return usesWheel; }
    DWORD doDataZooming(CPoint point) override;
    short getPageBitmap(CBitmap& bitmap) override;
    short isOleObjectActive(HWND& window) override;
    short isPrivateFormatAvailable(COleDataObject& data) override;
    short isPrivateFormat(WORD format) override;
    void pasteObject(COleDataObject&, WORD format) override { pastedFormat = format; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // In twips, as the base class expects, although setPageSize takes pixels.
    TwipSize m_pageSize;
};

class PageFrame : public ZtLib300::ZtMDIChildWnd {
    DECLARE_DYNCREATE(PageFrame)

public:
    short canClose() override { return !refuses; }

    // While true, this one frame keeps the main window from closing.
    bool refuses = false;
};

class MainFrame : public ZtLib300::ZtMDIFrameWnd {
public:
    using ZtMDIFrameWnd::getCountCMDIChildWnds;

    short createControlBars() override;

    // Takes effect only when set before the frame is created.
    bool barsFail = false;
};

// Test fixture that owns the application object and a visible main frame. Documents are opened by
// newView and closed by the destructor.
class Designer : public testing::Test {
protected:
    Designer();
    ~Designer() override;

    /// Opens a document of that size in pixels, in a frame of 420 by 360.
    PageView& newView(CSize pixels = {1500, 1500});
    static PageFrame& frameOf(const CView& view);

    zttest::TestHost host;
    // Never deleted by hand: an MFC frame deletes itself when its window is destroyed. It is
    // declared after the host, so the application object exists first.
    MainFrame* mainFrame = new MainFrame;
};
