#pragma once

#include <ztlib/ztformatbar.h>
#include <ztlib/ztframe.h>
#include <ztlib/ztzoomtoolbar.h>

class ReportView;

/// Shows and changes the font of the text that the active view has selected.
class FontBar : public ZtLib300::ZtFormatBar {
public:
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

    void onComboEscape(CDC*) override { showFont(); }
    void onFontSizeComboKillFocus() override;
    void onFaceNameComboKillFocus() override;
    void onFontSizeComboDropDown() override;
    void onComboCloseUp() override;
    CDC* getFontEnumDC() override;
    CWnd* getFocusWindow() override;

private:
    ReportView* activeView() const;
    void showFont();
};

class MainFrame : public ZtLib300::ZtMDIFrameWnd {
protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    short createControlBars() override;

private:
    ZtLib300::ZtZoomToolBar m_mainBar;
    FontBar m_fontBar;
};

class ReportFrame : public ZtLib300::ZtMDIChildWnd {
    DECLARE_DYNCREATE(ReportFrame)

public:
    /// The first report fills the main window.
    void ActivateFrame(int showCommand) override;
};
