// The two factories, and the geometry that their painters share.
#pragma once

#include <ztlib/ztcolor.h>
#include <ztlib/zttheme.h>

#include <array>

namespace ZtLib300 {

class ZtClassicThemeFactory : public ZtThemeFactory {
public:
    ZtThemeSelect* createSelect(CDC* dc, COLORREF colour1, COLORREF colour2) override;
    ZtThemeRulerHilite* createRulerHilite(CWnd* window) override;
    ZtThemeGuideline* createGuideline() override;
};

class ZtPastelThemeFactory : public ZtThemeFactory {
public:
    ZtPastelThemeFactory();

    ZtThemeSelect* createSelect(CDC* dc, COLORREF colour1, COLORREF colour2) override;
    ZtThemeRulerHilite* createRulerHilite(CWnd* window) override;
    ZtThemeGuideline* createGuideline() override;

private:
    ZtColorPalette m_palette;
};

/// The side of a hatch pattern, in pixels.
inline constexpr int hatchSize = 8;

/// The top, bottom, left and right parts of what lies between two rectangles.
inline std::array<CRect, 4> bandsBetween(const CRect& outer, const CRect& inner)
{
    return {CRect(outer.left, outer.top, outer.right, inner.top),
            CRect(outer.left, inner.bottom, outer.right, outer.bottom),
            CRect(outer.left, inner.top, inner.left, inner.bottom),
            CRect(inner.right, inner.top, outer.right, inner.bottom)};
}

/// What is left of `span` without `other`; empty when nothing is.
inline CRect spanWithout(const CRect& span, const CRect& other)
{
    CRect rest;
    rest.SubtractRect(span, other);
    return rest;
}

/// Fills the inside of `rect` with `brush`, leaving its one-pixel outline alone.
void fillInside(HDC dc, const CRect& rect, HBRUSH brush);

} // namespace ZtLib300
