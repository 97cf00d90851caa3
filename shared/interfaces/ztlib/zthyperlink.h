#pragma once

#include <ztlib/ztstring.h>
#include <ztlib/zttooltip.h>

#include <win/guards.h>

namespace ZtLib300 {

/// A static text that looks and acts like a web link; subclass a dialog's control with it. Without
/// a link of its own it takes the control's text, and the other way round.
class ZTLIB_API ZtHyperLink : public CStatic {
public:
    /// As the hover colour, stands for the system's highlight colour.
    static constexpr COLORREF SystemHighlight = 0xFFFFFFFF;

    ZtHyperLink();
    ~ZtHyperLink() override;

    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* message) override;

    void setURL(ZtString link);
    void setColours(COLORREF link, COLORREF visited, COLORREF hover = SystemHighlight);
    /// A click sets it too, unless opening the link fails.
    void setVisited(Int16s visited);
    void setUnderline(BOOL underline);
    /// The control takes over the cursor and destroys it. Null is ignored.
    void setLinkCursor(HICON cursor);
    /// Whether the tooltip shows ampersands as they are. The window must exist.
    void setTTSNoPrefix(BOOL noPrefix);

protected:
    afx_msg void OnClickHyperlink();
    afx_msg HBRUSH CtlColor(CDC* dc, UINT kind);
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    afx_msg void OnMouseMove(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    void makeLinkFont();
    void setHovering(bool hovering);
    void repaint();

    COLORREF m_linkColour = RGB(0, 0, 238);
    COLORREF m_visitedColour = RGB(85, 26, 139);
    COLORREF m_hoverColour;
    bool m_hovering = false;
    bool m_visited = false;
    BOOL m_underline = TRUE;
    ZtString m_link;
    CFont m_linkFont;
    HCURSOR m_cursor;
    /// Holds `m_cursor` once the host has supplied one.
    win::UniqueIcon m_hostCursor;
    ZtToolTipCtrl m_toolTip;
};

} // namespace ZtLib300
