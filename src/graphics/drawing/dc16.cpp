// The colours, lines and edges of CDC16.

#include <ztlib/dc16.h>

#include <afxwin.h>
#include <win/guards.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

constexpr COLORREF black = RGB(0, 0, 0);

/// The two ends of the line along one side. GDI leaves out the second.
std::array<CPoint, 2> lineEnds(const CRect& rect, UINT side, UINT flags)
{
    const bool diagonal = flags & CDC16::lineDiagonal;
    // A diagonal keeps its full length, so lineNoCorners has no effect on it.
    const int inset = !diagonal && (flags & CDC16::lineNoCorners) ? 1 : 0;
    const bool nearSide = side & (CDC16::lineLeft | CDC16::lineTop);
    // A diagonal ends on the side opposite its start: the left side then runs from the top left to
    // the bottom right.
    const bool endsNear = nearSide != diagonal;

    // The right and bottom coordinates are themselves drawn, which needs the + 1. With a rect of
    // 0, 0, 10, 5 the left side covers y 0 to 5, or 1 to 4 without corners.
    if (side & (CDC16::lineLeft | CDC16::lineRight))
        return {CPoint(nearSide ? rect.left : rect.right, rect.top + inset),
                CPoint(endsNear ? rect.left : rect.right, rect.bottom + 1 - inset)};
    return {CPoint(rect.left + inset, nearSide ? rect.top : rect.bottom),
            CPoint(rect.right + 1 - inset, endsNear ? rect.top : rect.bottom)};
}

// Shared by FrameRect and FillRect, which pass the CDC method to call. With no device context or
// no brush, nothing is painted.
void paintWith(CDC* dc, const CRect* rect, COLORREF colour, void (CDC::*paint)(LPCRECT, CBrush*))
{
    CBrush brush;
    if (dc && brush.CreateSolidBrush(colour))
        (dc->*paint)(rect, &brush);
}

} // namespace

CDC16::CDC16(CDC* dc, const COLORREF* colours)
    : m_hDC(dc), m_instance(AfxGetInstanceHandle()), m_colours(SystemColours())
{
    // The system colours are already in place, so a null pointer keeps them.
    SetEdgeColors(colours);
}

CDC16::~CDC16() = default;

CDC16::ColourTable CDC16::SystemColours()
{
    ColourTable table{};
    table[faceColour] = table[pressedColour] = table[innerLightColour] =
        ::GetSysColor(COLOR_BTNFACE);
    table[outerLightColour] = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    table[innerDarkColour] = ::GetSysColor(COLOR_BTNSHADOW);
    table[outerDarkColour] = table[frameColour] = black;
    table[textColour] = ::GetSysColor(COLOR_BTNTEXT);
    return table;
}

void CDC16::SetEdgeColors(const COLORREF* colours)
{
    // The caller's array must hold as many entries as the colour table, in the same order.
    if (colours)
        std::copy_n(colours, m_colours.size(), m_colours.begin());
}

void CDC16::FrameRect(const CRect* rect, COLORREF colour)
{
    paintWith(m_hDC, rect, colour, &CDC::FrameRect);
}

void CDC16::FillRect(const CRect* rect, COLORREF colour)
{
    paintWith(m_hDC, rect, colour, &CDC::FillRect);
}

void CDC16::DrawLine(const CRect* rect, COLORREF colour, UINT flags)
{
    if (!m_hDC)
        return;

    const win::UniqueGdi<HPEN> pen(::CreatePen(PS_SOLID, flags & lineThick ? 2 : 1, colour));
    // Declared after the pen so that it is destroyed first, since GDI should not delete a pen that
    // is still selected.
    const win::SelectedObject selected(*m_hDC, pen.get());
    for (const UINT side : {lineLeft, lineRight, lineTop, lineBottom}) {
        if (flags & side) {
            const auto [from, to] = lineEnds(*rect, side, flags);
            m_hDC->MoveTo(from);
            m_hDC->LineTo(to);
        }
    }
}

// Draws from the outside in and shrinks the caller's rect on the way, leaving it as the interior.
// A rect of 0, 0, 20, 10 ends as 2, 2, 18, 8, or as 3, 3, 17, 7 with a frame.
int CDC16::DrawEdge(CRect* rect, UINT edges, UINT flags)
{
    ColourTable colours = flags & edgeSystemColours ? SystemColours() : m_colours;
    // Replaces the fill colours too, so a filled edge comes out wholly black.
    if (flags & edgeBlack)
        colours.fill(black);

    rect->DeflateRect(1, 1);
    // Filling comes before the lines, which would otherwise be painted over.
    if (flags & edgeFillFace)
        FillRect(rect, colours[faceColour]);
    if (flags & edgeFillPressed)
        FillRect(rect, colours[pressedColour]);
    if (flags & edgeFrame) {
        DrawLine(rect, colours[frameColour],
                 lineAllSides | (flags & edgeNoCorners ? lineNoCorners : 0));
        rect->DeflateRect(1, 1);
    }

    // Raised edges are light at the top left and dark at the bottom right; sunken ones swap the
    // two colours. If both are requested, the sunken one is drawn later and covers the raised one.
    if (edges & BDR_RAISEDOUTER)
        drawSides(*rect, flags, colours[outerLightColour], colours[outerDarkColour]);
    if (edges & BDR_SUNKENOUTER)
        drawSides(*rect, flags, colours[outerDarkColour], colours[outerLightColour]);
    // The step inward happens even when no outer edge was drawn, so the inner edge keeps its
    // position.
    rect->DeflateRect(1, 1);
    if (edges & BDR_RAISEDINNER)
        drawSides(*rect, flags, colours[innerLightColour], colours[innerDarkColour]);
    if (edges & BDR_SUNKENINNER)
        drawSides(*rect, flags, colours[innerDarkColour], colours[innerLightColour]);
    return TRUE;
}

void CDC16::drawSides(const CRect& rect, UINT flags, COLORREF topLeft, COLORREF bottomRight)
{
    // Translates the edge flags into line flags once, and each side then adds its own bit. Without
    // BF_ bits in the flags nothing is drawn.
    const UINT shape = (flags & edgeDiagonal ? lineDiagonal : 0) |
                       (flags & edgeNoCorners ? lineNoCorners : 0) |
                       (flags & edgeThick ? lineThick : 0);
    if (flags & BF_LEFT)
        DrawLine(&rect, topLeft, shape | lineLeft);
    if (flags & BF_TOP)
        DrawLine(&rect, topLeft, shape | lineTop);
    // Right and bottom follow left and top, so the corners they share take the bottomRight colour.
    if (flags & BF_RIGHT)
        DrawLine(&rect, bottomRight, shape | lineRight);
    if (flags & BF_BOTTOM)
        DrawLine(&rect, bottomRight, shape | lineBottom);
}

} // namespace ZtLib300
