// The pastel look: translucent shapes over a fixed palette.

#include "graphics/themes/canvas.h"
#include "graphics/themes/looks.h"

#include <ztlib/ztstock.h>

#include <afxwin.h>

namespace ZtLib300 {

namespace {

constexpr ZtArgb pastelTable[] = {
    {0xFF, 0x00, 0x00, 0x00}, // borderLine
    {0xFF, 0xFF, 0xFF, 0xFF}, // outerGlow
    {0xAF, 0xFF, 0xFF, 0xFF}, // a thick white veil
    {0x4B, 0xFF, 0xFF, 0xFF}, // a thin one
    {0x96, 0x00, 0x32, 0xFF}, // hatchedBorder
    {0x4B, 0x00, 0x32, 0xFF}, // lightHatchedBorder
    {0xC8, 0x19, 0x32, 0xFF}, // handle
    {0x32, 0x00, 0x32, 0xFF}, // hatchInside
    {0x96, 0xFC, 0x96, 0x25}, // rulerHilite
    {0xFF, 0xFF, 0x8B, 0x2C}, // glow
    {0xC8, 0x19, 0x32, 0xFF}, // hatchedFrame
    {0xFF, 0x02, 0x3E, 0x80}, // firstGuideline
    {0xFF, 0x00, 0x5A, 0xAF}, // secondGuideline
};

constexpr BYTE glowCentreAlpha = 10;
constexpr BYTE softOutlineAlpha = 40;
constexpr BYTE softFillAlpha = 100;
constexpr int softFrameWidth = 3;
constexpr int erasedBorderWidth = 2;

void fade(ZtHueSatValue& colour, double amount)
{
    colour.brighten(amount);
    colour.desaturate(amount);
}

void keepVisible(ZtHueSatValue& colour)
{
    if (colour.getAlpha() < 0.25)
        colour.setAlpha(0.5);
}

/// `base`, altered as far as it takes to stand out on an object of the given colour.
ZtArgb contrasting(ZtArgb base, COLORREF object)
{
    // A vivid colour with this much green looks light all the same.
    constexpr BYTE brightGreen = 200;

    const ZtHueSatValue ground(object);
    ZtHueSatValue colour(base);
    if (ground.isDark() || (ground.isVivid() && GetGValue(object) < brightGreen)) {
        fade(colour, 0.9);
        keepVisible(colour);
    }

    const ZtArgb fill = colour.toArgb();
    const COLORREF blend = ZtStock::AlphaBlend(object, fill.alpha / 255.0f, fill.toColorRef());
    if (!ZtHueSatValue(blend).isSimilar(ground))
        return fill;

    colour.rotateHue(-120);
    keepVisible(colour);
    return colour.toArgb();
}

class ZtPastelSelect : public ZtThemeSelect {
public:
    ZtPastelSelect(CDC& dc, COLORREF objectColour, const ZtColorPalette& palette)
        : m_dc(dc), m_objectColour(objectColour), m_palette(palette), m_canvas(dc.m_hDC)
    {
    }

    void drawHatchInside(const CRect& rect) override
    {
        m_canvas.fill(CRect(rect.left + 1, rect.top + 1, rect.right, rect.bottom),
                      contrasting(colour(ZtColorPalette::hatchInside), m_objectColour));
    }

    void drawBorderLine(const CRect& rect, Int16s dotted) override
    {
        m_canvas.outline(CRect(rect.left - 1, rect.top - 1, rect.right, rect.bottom),
                         colour(ZtColorPalette::borderLine),
                         dotted ? Gdiplus::DashStyleDashDot : Gdiplus::DashStyleSolid);
    }

    void drawHatchedBorder(const CRect& outer, const CRect& inner) override
    {
        const ZtArgb strong = contrasting(colour(ZtColorPalette::hatchedBorder), m_objectColour);
        ZtHueSatValue faded(strong);
        fade(faded, 0.5);

        const ZtHueSatValue object(m_objectColour);
        if (object.isDark() || object.isVivid())
            drawBand(outer, inner, faded.toArgb(), strong);
        else
            drawBand(outer, inner, strong, faded.toArgb());
    }

    void drawHatchedRect(const CRect& rect) override
    {
        const ZtArgb usual = colour(ZtColorPalette::hatchedFrame);
        const bool wouldVanish = ZtHueSatValue(usual).isSimilar(ZtHueSatValue(m_dc.GetBkColor()));
        const win::UniqueGdi<HBRUSH> brush(::CreateHatchBrush(
            HS_BDIAGONAL, wouldVanish ? m_dc.GetTextColor() : usual.toColorRef()));

        const CPoint origin = m_dc.SetBrushOrg(rect.left % hatchSize, rect.top % hatchSize);
        fillInside(m_dc, rect, brush.get());
        m_dc.SetBrushOrg(origin);
    }

    void drawHatchedFrame(const CRect& outer, const CRect& inner) override
    {
        m_canvas.hatch(bandsBetween(outer, inner), colour(ZtColorPalette::hatchedFrame),
                       outer.TopLeft());
    }

    void drawGlowFrame(const CRect& rect) override
    {
        const ZtArgb under = colour(ZtColorPalette::outerGlow);
        const ZtArgb over = colour(ZtColorPalette::glow);
        m_canvas.glow(rect, under, under.withAlpha(0));
        m_canvas.glow(rect, over, over.withAlpha(glowCentreAlpha));
    }

    void drawSoftFrame(const CRect& rect) override
    {
        CRect grown(rect);
        grown.InflateRect(softFrameWidth, softFrameWidth);
        const ZtArgb glow = colour(ZtColorPalette::glow);
        drawBand(grown, rect, glow.withAlpha(softFillAlpha), glow.withAlpha(softOutlineAlpha));
    }

    void eraseBorder(const CRect& rect, CWnd* window) override
    {
        CRect inside(rect);
        inside.DeflateRect(erasedBorderWidth, erasedBorderWidth);
        for (const CRect& band : bandsBetween(rect, inside)) {
            if (!band.IsRectEmpty())
                window->InvalidateRect(band, TRUE);
        }
    }

    void drawHandle(const CRect& rect) override
    {
        m_canvas.fill(rect, colour(ZtColorPalette::handle));
    }

private:
    ZtArgb colour(ZtColorPalette::Entry entry) const { return m_palette.getColor(entry); }

    /// Outlines both rectangles and fills the pixels between the two lines.
    void drawBand(const CRect& outer, const CRect& inner, ZtArgb fill, ZtArgb line)
    {
        m_canvas.fill(bandsBetween(CRect(outer.left + 1, outer.top + 1, outer.right, outer.bottom),
                                   CRect(inner.left, inner.top, inner.right + 1, inner.bottom + 1)),
                      fill);
        m_canvas.outline(outer, line);
        m_canvas.outline(inner, line);
    }

    CDC& m_dc;
    COLORREF m_objectColour;
    const ZtColorPalette& m_palette;
    Canvas m_canvas;
};

class ZtPastelRulerHilite : public ZtThemeRulerHilite {
public:
    ZtPastelRulerHilite(CWnd& window, const ZtColorPalette& palette)
        : m_window(window), m_palette(palette), m_canvas(window.m_hWnd)
    {
    }

    void draw(const CRect& current, const CRect& previous) override
    {
        if (const CRect left = spanWithout(previous, current); !left.IsRectEmpty())
            m_window.InvalidateRect(left, TRUE);
        if (const CRect entered = spanWithout(current, previous); !entered.IsRectEmpty())
            m_canvas.fill(entered, m_palette.getColor(ZtColorPalette::rulerHilite));
    }

private:
    CWnd& m_window;
    const ZtColorPalette& m_palette;
    Canvas m_canvas;
};

class ZtPastelGuideline : public ZtThemeGuideline {
public:
    explicit ZtPastelGuideline(const ZtColorPalette& palette) : m_palette(palette) {}

    COLORREF firstColor() override { return colour(ZtColorPalette::firstGuideline); }
    COLORREF secondColor() override { return colour(ZtColorPalette::secondGuideline); }
    COLORREF thirdColor() override { return colour(ZtColorPalette::glow); }

private:
    COLORREF colour(ZtColorPalette::Entry entry) const
    {
        return m_palette.getColor(entry).toColorRef();
    }

    const ZtColorPalette& m_palette;
};

} // namespace

ZtPastelThemeFactory::ZtPastelThemeFactory() : m_palette(pastelTable) {}

ZtThemeSelect* ZtPastelThemeFactory::createSelect(CDC* dc, COLORREF, COLORREF colour2)
{
    return new ZtPastelSelect(*dc, colour2, m_palette);
}

ZtThemeRulerHilite* ZtPastelThemeFactory::createRulerHilite(CWnd* window)
{
    return new ZtPastelRulerHilite(*window, m_palette);
}

ZtThemeGuideline* ZtPastelThemeFactory::createGuideline()
{
    return new ZtPastelGuideline(m_palette);
}

} // namespace ZtLib300
