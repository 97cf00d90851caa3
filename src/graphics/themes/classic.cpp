// The classic look: hatch patterns, raster operations and system colours.

#include "graphics/themes/looks.h"

#include <afxwin.h>
#include <win/guards.h>

namespace ZtLib300 {

namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF hatchGrey = RGB(0x88, 0x88, 0x88);

// One monochrome brush serves all hatches, because GDI colours it when it is used: 0 bits take the
// text colour of the device context and 1 bits its background colour. Callers therefore set both
// colours before they paint. If creation fails, the next call tries again.
HBRUSH hatchBrush()
{
    static win::UniqueGdi<HBRUSH> brush;
    if (!brush) {
        // CreateBitmap expects rows padded to 16 bits, hence a WORD for each.
        constexpr WORD rows[hatchSize] = {0x1111, 0x2222, 0x4444, 0x8888,
                                          0x1111, 0x2222, 0x4444, 0x8888};
        // GDI copies the bitmap into the brush, so it can go at the end of this block.
        const win::UniqueGdi<HBITMAP> pattern(::CreateBitmap(hatchSize, hatchSize, 1, 1, rows));
        brush.reset(::CreatePatternBrush(pattern.get()));
    }
    return brush.get();
}

HPEN dottedPen()
{
    // Dotted styles need a pen no wider than one pixel, which a width of 0 gives at any scale.
    static win::UniqueGdi<HPEN> pen;
    if (!pen)
        pen.reset(::CreatePen(PS_DOT, 0, black));
    return pen.get();
}

class ZtClassicSelect : public ZtThemeSelect {
public:
    // Keeps a reference to `dc`, which must outlive this object.
    ZtClassicSelect(CDC& dc, COLORREF colour1, COLORREF colour2)
        : m_dc(dc), m_colour1(colour1), m_colour2(colour2)
    {
    }

    void drawHatchInside(const CRect& rect) override { drawHatchedRect(rect); }

    void drawBorderLine(const CRect& rect, Int16s dotted) override
    {
        const win::SelectedObject pen(m_dc, dotted ? dottedPen() : ::GetStockObject(BLACK_PEN));
        const win::SelectedObject brush(m_dc, ::GetStockObject(NULL_BRUSH));
        const int operation = m_dc.SetROP2(R2_COPYPEN);
        // Rectangle() leaves out its right and bottom edge. For a rect from 10 to 20 the lines
        // fall on 9 and 20, just outside its pixels 10 to 19. The null brush keeps the interior as
        // it is.
        m_dc.Rectangle(rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1);
        m_dc.SetROP2(operation);
    }

    void drawHatchedBorder(const CRect& outer, const CRect& inner) override
    {
        drawHatchedFrame(outer, inner);
    }

    void drawHatchedRect(const CRect& rect) override
    {
        m_dc.SetTextColor(m_colour2 == CLR_INVALID ? black : m_colour2);
        m_dc.SetBkColor(m_colour1 == CLR_INVALID ? hatchGrey : m_colour1);
        m_dc.SetBkMode(TRANSPARENT);
        ::UnrealizeObject(hatchBrush());
        // This operation ANDs the destination with the inverse of the brush. Black inverts to all
        // ones and leaves the ground as it was, while grey 0x88 inverts to 0x77 and turns white
        // into 0x77.
        const int operation = m_dc.SetROP2(R2_MASKNOTPEN);
        fillInside(m_dc, rect, hatchBrush());
        m_dc.SetROP2(operation);
    }

    void drawHatchedFrame(const CRect& outer, const CRect& inner) override
    {
        m_dc.SetTextColor(::GetSysColor(COLOR_WINDOW));
        m_dc.SetBkColor(::GetSysColor(COLOR_HIGHLIGHT));
        const win::SelectedObject brush(m_dc, hatchBrush());
        const int mode = m_dc.SetBkMode(OPAQUE);
        // PATCOPY replaces what is there, unlike the darkening in drawHatchedRect(), so window and
        // highlight colour appear unmixed.
        for (const CRect& band : bandsBetween(outer, inner))
            m_dc.PatBlt(band.left, band.top, band.Width(), band.Height(), PATCOPY);
        m_dc.SetBkMode(mode);
    }

    void drawGlowFrame(const CRect&) override {}
    void drawSoftFrame(const CRect&) override {}
    void eraseBorder(const CRect&, CWnd*) override {}

    void drawHandle(const CRect& rect) override
    {
        m_dc.FillSolidRect(rect, ::GetSysColor(COLOR_HIGHLIGHT));
    }

private:
    CDC& m_dc;
    // Colour of the 1 bits in drawHatchedRect(); CLR_INVALID selects hatchGrey.
    COLORREF m_colour1;
    // Colour of the 0 bits; CLR_INVALID selects black.
    COLORREF m_colour2;
};

class ZtClassicRulerHilite : public ZtThemeRulerHilite {
public:
    explicit ZtClassicRulerHilite(CWnd* window) : m_window(window) {}

    void draw(const CRect& current, const CRect& previous) override
    {
        CClientDC dc(m_window);
        // Inverting twice restores the pixels, so the same operation shows and removes the
        // highlight. `previous` has to be what the last call drew, or inverted remains stay
        // behind.
        dc.InvertRect(spanWithout(previous, current));
        dc.InvertRect(spanWithout(current, previous));
    }

private:
    CWnd* m_window;
};

class ZtClassicGuideline : public ZtThemeGuideline {
public:
    COLORREF firstColor() override { return RGB(0xC0, 0xC0, 0xC0); }
    COLORREF secondColor() override { return RGB(0xFF, 0xFF, 0xFF); }
    COLORREF thirdColor() override { return black; }
};

} // namespace

// The caller owns the result. `dc` is dereferenced at once and must not be null.
ZtThemeSelect* ZtClassicThemeFactory::createSelect(CDC* dc, COLORREF colour1, COLORREF colour2)
{
    return new ZtClassicSelect(*dc, colour1, colour2);
}

ZtThemeRulerHilite* ZtClassicThemeFactory::createRulerHilite(CWnd* window)
{
    return new ZtClassicRulerHilite(window);
}

ZtThemeGuideline* ZtClassicThemeFactory::createGuideline()
{
    return new ZtClassicGuideline;
}

} // namespace ZtLib300
