#pragma once

#include <afxres.h>
#include <mfc/controlbar.h>

#include <commctrl.h>

#include <vector>

// Pane styles.
inline constexpr UINT SBPS_NORMAL = 0;
inline constexpr UINT SBPS_NOBORDERS = SBT_NOBORDERS;
inline constexpr UINT SBPS_POPOUT = SBT_POPOUT;
inline constexpr UINT SBPS_DISABLED = 0x04000000;
inline constexpr UINT SBPS_STRETCH = 0x08000000;

/// A row of text panes at the bottom of a frame. The pane with id 0 is the message line: it is the
/// bar's window text, and shows the frame's prompts.
class AFX_API CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)

public:
    CStatusBar();

    virtual BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                        UINT id = AFX_IDW_STATUS_BAR);
    /// Makes one pane for each id, as wide as the string resource of that id, which it shows. A
    /// first pane with id 0 takes the remaining width. FALSE, with the panes unchanged, when a
    /// string is missing.
    BOOL SetIndicators(const UINT* ids, int count);

    /// -1 when no pane has that id.
    int CommandToIndex(UINT id) const;
    /// The empty rectangle for an index without a pane.
    void GetItemRect(int index, LPRECT rect) const;
    CString GetPaneText(int index) const;
    void GetPaneText(int index, CString& text) const { text = GetPaneText(index); }
    /// A text that differs always invalidates the pane, whatever `update` says.
    BOOL SetPaneText(int index, LPCTSTR text, BOOL update = TRUE);
    UINT GetPaneStyle(int index) const;
    void SetPaneStyle(int index, UINT style);
    /// `width` is that of the text, without the pane's margins.
    void SetPaneInfo(int index, UINT id, UINT style, int width);

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct Pane {
        UINT id = 0;
        UINT style = SBPS_NORMAL;
        int width = 0;
        CString text;
    };

    bool hasPane(int index) const { return index >= 0 && index < m_nCount; }
    void layOutPanes();
    void showPane(int index);

    std::vector<Pane> m_panes;
};
