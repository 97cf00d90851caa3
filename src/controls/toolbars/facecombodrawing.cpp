// ZtFaceNameToolbarCombo: the look of its items.
#include <ztlib/ztformatbar.h>

#include "controls/toolbars/barcombos.h"

#include <win/guards.h>
#include <ztlib/ztdpi.h>
#include <ztlib/ztport.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztstock.h>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace ZtLib300 {

namespace {

constexpr int previewItemHeight = 20;
constexpr int plainItemHeight = 15;

constexpr int glyphSize = 16;
constexpr int deviceGlyphCell = 0;
constexpr int trueTypeGlyphCell = 16;
constexpr int textIndent = 22;

constexpr int previewPoints = 12;
constexpr int pointsPerInch = 72;
constexpr int sampleGap = 6;
constexpr COLORREF sampleColour = RGB(0, 0, 150);
constexpr COLORREF selectedSampleColour = RGB(255, 255, 255);
constexpr std::wstring_view latinSample = _N("Abcdefghij");
constexpr int longestSample = 11;
constexpr NCHAR lastSampleCharacter = 127;

const ZtFontDesc* descriptionOf(const DRAWITEMSTRUCT& item)
{
    const bool hasData = item.itemData != static_cast<ULONG_PTR>(CB_ERR);
    return hasData ? reinterpret_cast<const ZtFontDesc*>(item.itemData) : nullptr;
}

win::UniqueGdi<HFONT> makePreviewFont(const CDC& dc, const NCHAR* face, BYTE charSet)
{
    LOGFONT font{};
    font.lfHeight = -MulDiv(previewPoints, dc.GetDeviceCaps(LOGPIXELSY), pointsPerInch);
    font.lfQuality = ANTIALIASED_QUALITY;
    font.lfCharSet = charSet;
    lstrcpyn(font.lfFaceName, face, LF_FACESIZE);
    return win::UniqueGdi<HFONT>(CreateFontIndirect(&font));
}

/// Returns the width of the text.
int drawCentredVertically(CDC& dc, const CRect& rect, const CString& text)
{
    const CSize size = dc.GetTextExtent(text);
    ZtTextOut(dc, rect.left, rect.top + (rect.Height() - size.cy) / 2, text, &rect, ETO_CLIPPED);
    return size.cx;
}

bool hasGlyph(HDC dc, NCHAR character)
{
    constexpr WORD missing = 0xFFFF;
    WORD glyph = 0;
    return GetGlyphIndicesW(dc, &character, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR &&
           glyph != 0 && glyph != missing;
}

} // namespace

void ZtFaceNameToolbarCombo::MeasureItem(LPMEASUREITEMSTRUCT item)
{
    ZT_ASSERT(item->CtlType == ODT_COMBOBOX);
    const int wanted = ScaleByDPI(getFontPreview() ? previewItemHeight : plainItemHeight);
    item->itemWidth = sizeOf(*this).cx;
    item->itemHeight = std::max<int>(wanted, ZtStock::GetControlTextMetrics()->tmHeight);
}

void ZtFaceNameToolbarCombo::DrawItem(LPDRAWITEMSTRUCT item)
{
    ZT_ASSERT(item->CtlType == ODT_COMBOBOX);
    CDC& dc = *CDC::FromHandle(item->hDC);
    CRect rect = item->rcItem;
    if (item->itemState & ODS_FOCUS)
        dc.DrawFocusRect(&rect);

    const win::SavedDC saved(dc);
    const bool selected = item->itemState & ODS_SELECTED;
    dc.FillSolidRect(&rect, selected ? GetSysColor(COLOR_HIGHLIGHT) : dc.GetBkColor());
    dc.SetBkMode(TRANSPARENT);
    if (selected)
        dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));

    const ZtFontDesc* description = descriptionOf(*item);
    if (!description)
        return;
    drawFontType(dc, rect, description->fontType);
    rect.left += textIndent;

    CString text;
    GetLBText(static_cast<int>(item->itemID), text);
    if (getFontPreview())
        ShowFontPreview(&dc, item, rect, text);
    else
        ZtTextOut(dc, rect.left, rect.top, text, nullptr, 0);
}

void ZtFaceNameToolbarCombo::drawFontType(CDC& dc, const CRect& rect, DWORD fontType)
{
    if (!(fontType & (TRUETYPE_FONTTYPE | DEVICE_FONTTYPE)) || !m_fontTypeBitmap.m_hObject)
        return;

    const win::UniqueDC source(CreateCompatibleDC(dc));
    const win::SelectedObject glyphs(source.get(), m_fontTypeBitmap.m_hObject);
    const int cell = fontType & TRUETYPE_FONTTYPE ? trueTypeGlyphCell : deviceGlyphCell;
    BitBlt(dc, rect.left, rect.top + (rect.Height() - glyphSize) / 2, glyphSize,
           std::min(rect.Height(), glyphSize), source.get(), cell, 0, SRCAND);
}

void ZtFaceNameToolbarCombo::ShowFontPreview(CDC* dc, DRAWITEMSTRUCT* item, CRect rect,
                                             CString text)
{
    const ZtFontDesc* description = descriptionOf(*item);
    const ZtString face = description ? description->faceName : ZtString(text);

    const auto ansiFont = makePreviewFont(*dc, face, ANSI_CHARSET);
    if (const win::SelectedObject selected(*dc, ansiFont.get());
        selected && logicalFontRealized(dc, face, text)) {
        drawCentredVertically(*dc, rect, text);
        return;
    }

    const win::SelectedObject plainFont(*dc, GetStockObject(DEFAULT_GUI_FONT));
    rect.left += drawCentredVertically(*dc, rect, text) + sampleGap;
    if (!ansiFont)
        return;

    const auto nativeFont = makePreviewFont(*dc, face, DEFAULT_CHARSET);
    if (const win::SelectedObject selected(*dc, nativeFont.get()); selected) {
        dc->SetTextColor(item->itemState & ODS_SELECTED ? selectedSampleColour : sampleColour);
        drawCentredVertically(*dc, rect, stringSampleForFont(dc));
    }
}

BOOL ZtFaceNameToolbarCombo::logicalFontRealized(CDC* dc, ZtString face, ZtString)
{
    TEXTMETRIC metrics{};
    NCHAR realised[256] = {};
    return dc->GetTextMetrics(&metrics) && metrics.tmCharSet == ANSI_CHARSET &&
           dc->GetTextFace(std::size(realised), realised) && face.equals(realised);
}

ZtString ZtFaceNameToolbarCombo::stringSampleForFont(CDC* dc)
{
    if (std::ranges::all_of(latinSample,
                            [dc](NCHAR character) { return hasGlyph(*dc, character); }))
        return latinSample.data();

    ZtString sample;
    // The zero unit would end the text.
    for (NCHAR character = 1;
         character <= lastSampleCharacter && sample.GetLength() < longestSample; ++character) {
        if (hasGlyph(*dc, character))
            sample += character;
    }
    return sample;
}

} // namespace ZtLib300
