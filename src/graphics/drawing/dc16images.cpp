// The texts and bitmaps of CDC16.

#include <ztlib/dc16.h>

#include "graphics/drawing/rasterops.h"

#include <ztlib/ztresult.h>

#include <afxwin.h>
#include <win/guards.h>

namespace ZtLib300 {

namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF darkGrey = RGB(0x80, 0x80, 0x80);
constexpr COLORREF lightGrey = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF paleGrey = RGB(0xDF, 0xDF, 0xDF);
constexpr COLORREF white = RGB(0xFF, 0xFF, 0xFF);

/// A bitmap that claims an implausible size is drawn at that of a toolbar image.
int plausible(int length)
{
    constexpr int longest = 1024;
    constexpr int usual = 16;
    return length > longest ? usual : length;
}

/// Calls `visit(colour, position)` for each pixel of `rect`, as if its corner were at `target`.
template <class Visit>
void forEachPixel(const CDC& source, const CRect& rect, CPoint target, Visit visit)
{
    const CSize shift = target - rect.TopLeft();
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            // A cell may reach beyond its bitmap.
            if (const COLORREF colour = source.GetPixel(x, y); colour != CLR_INVALID)
                visit(colour, CPoint(x, y) + shift);
        }
    }
}

COLORREF inButtonColours(COLORREF colour)
{
    switch (colour) {
    case black:
        return ::GetSysColor(COLOR_BTNTEXT);
    case darkGrey:
        return ::GetSysColor(COLOR_BTNSHADOW);
    case lightGrey:
        return ::GetSysColor(COLOR_BTNFACE);
    case white:
        return ::GetSysColor(COLOR_BTNHIGHLIGHT);
    default:
        return colour;
    }
}

void drawSilhouette(const CDC& source, const CRect& rect, CDC& target, CPoint at)
{
    const COLORREF key = source.GetPixel(rect.TopLeft());
    forEachPixel(source, rect, at, [&](COLORREF colour, CPoint position) {
        if (colour != key)
            target.SetPixel(position, black);
    });
}

UINT styleOf(UINT imageFlags)
{
    if (imageFlags & CDC16::imageEmbossed)
        return CDC16::embossedStyle;
    if (imageFlags & CDC16::imageDisabled)
        return CDC16::disabledStyle;
    return imageFlags & CDC16::imageSilhouette ? CDC16::silhouetteStyle : CDC16::plainStyle;
}

} // namespace

void CDC16::SetTiling(Int16s state, Int16s cellWidth, Int16s cellHeight, Int16s indexOrRow,
                      Int16s column)
{
    m_tiling = state;
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    m_cellTop = indexOrRow;
    m_cellLeft = column;
}

HBITMAP CDC16::LoadBitmapW(const NCHAR* name)
{
    return ::LoadBitmapW(m_instance, name);
}

int CDC16::GetBitmapSize(HBITMAP bitmap, CRect* out, Int16s mode)
{
    if (m_tiling == wholeBitmap)
        mode = bitmapSize;

    BITMAP record{};
    int recordSize = 0;
    if (mode == bitmapSize || m_tiling == cellByIndex) {
        recordSize = ::GetObjectW(bitmap, sizeof record, &record);
        if (recordSize == 0)
            return 0;
    }

    if (m_tiling == cellByIndex) {
        if (m_cellWidth <= 0 || m_cellWidth > record.bmWidth)
            return 0;
        const int cellsPerRow = record.bmWidth / m_cellWidth;
        SetTiling(cellByRowAndColumn, m_cellWidth, m_cellHeight, m_cellTop / cellsPerRow,
                  m_cellTop % cellsPerRow);
    }
    if (m_tiling == cellByRowAndColumn)
        SetTiling(cellResolved, m_cellWidth, m_cellHeight, m_cellTop * m_cellHeight,
                  m_cellLeft * m_cellWidth);

    ZT_ASSERT(mode == cellSize || mode == bitmapSize || mode == cellBounds);
    if (mode == cellSize)
        out->SetRect(0, 0, m_cellWidth, m_cellHeight);
    else if (mode == bitmapSize)
        out->SetRect(0, 0, record.bmWidth, record.bmHeight);
    else if (mode == cellBounds)
        *out = CRect(CPoint(m_cellLeft, m_cellTop), CSize(m_cellWidth, m_cellHeight));
    return recordSize;
}

int CDC16::DrawImage(CRect* rect, const void* item, UINT flags)
{
    if (!m_hDC)
        return FALSE;

    const UINT type = flags & imageTypeMask;
    if (item && (type == imageText || type == imagePrefixText))
        m_hDC->DrawText(static_cast<const NCHAR*>(item), -1, rect,
                        type == imageText ? DT_NOPREFIX : 0);
    else if (type == imageIcon || type == imageBitmap)
        DrawBitmap(rect, static_cast<HBITMAP>(const_cast<void*>(item)), type == imageIcon,
                   styleOf(flags));
    return TRUE;
}

void CDC16::DrawBitmap(const CRect* rect, HBITMAP bitmap, UINT transparent, UINT style)
{
    ZT_ASSERT(m_hDC && bitmap && rect);
    CRect from;
    CDC source;
    if (!m_hDC || style > embossedStyle || !GetBitmapSize(bitmap, &from, bitmapSize) ||
        !source.CreateCompatibleDC(m_hDC))
        return;

    CSize size(plausible(from.Width()), plausible(from.Height()));
    if (m_tiling != wholeBitmap) {
        GetBitmapSize(bitmap, &from, cellBounds);
        size = from.Size();
    }

    const win::SelectedObject selected(source, bitmap);
    const COLORREF background = m_hDC->SetBkColor(white);
    const win::ScopeExit restore([&] { m_hDC->SetBkColor(background); });

    const CPoint at = rect->TopLeft();
    const auto copy = [&](int shift, DWORD operation) {
        m_hDC->BitBlt(at.x + shift, at.y + shift, size.cx, size.cy, &source, from.left, from.top,
                      operation);
    };
    switch (style) {
    case plainStyle:
        if (transparent)
            DrawTransparentIcon(&source, from, m_hDC, at.x, at.y);
        else
            copy(0, SRCCOPY);
        break;
    case silhouetteStyle:
        if (transparent)
            drawSilhouette(source, from, *m_hDC, at);
        else
            m_hDC->PatBlt(at.x, at.y, size.cx, size.cy, BLACKNESS);
        break;
    case disabledStyle:
        copy(1, brushThroughDark);
        copy(0, brushThroughDark);
        break;
    case embossedStyle:
        if (transparent)
            DrawEmbossedIcon(&source, from, m_hDC, at.x, at.y);
        break;
    }
}

void CDC16::DrawTransparentIcon(CDC* source, CRect sourceRect, CDC* target, long x, long y)
{
    const COLORREF key = source->GetPixel(sourceRect.TopLeft());
    forEachPixel(*source, sourceRect, CPoint(x, y), [&](COLORREF colour, CPoint position) {
        if (const COLORREF mapped = inButtonColours(colour); mapped != key)
            target->SetPixel(position, mapped);
    });
}

void CDC16::DrawEmbossedIcon(CDC* source, CRect sourceRect, CDC* target, long x, long y)
{
    const COLORREF key = source->GetPixel(sourceRect.TopLeft());
    forEachPixel(*source, sourceRect, CPoint(x, y), [&](COLORREF colour, CPoint position) {
        if (colour == key || colour == lightGrey || colour == paleGrey || colour == white)
            return;
        target->SetPixel(position, ::GetSysColor(COLOR_BTNSHADOW));
        target->SetPixel(position + CSize(1, 1), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    });
}

} // namespace ZtLib300
