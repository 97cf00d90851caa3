/*
 * Fills the box of font sizes and converts between its text in points and the twips used by
 * callers. EnumFontSizes lists the real heights of a raster font and the fixed standard sizes for
 * other fonts. It also records the resolution that InsertSize needs to turn pixels into twips.
 */
#include <ztlib/ztformatbar.h>

#include "controls/toolbars/barcombos.h"
#include "controls/toolbars/fontenumeration.h"

#include <ztlib/twips.h>
#include <ztlib/ztresult.h>
#include <ztlib/zttext.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace ZtLib300 {

namespace {

/// The body size of Japanese documents, which is listed for Japanese users only.
constexpr std::wstring_view japaneseSize = _N("10.5");
// The views are passed on through data(), so each must come from a literal with its terminating
// null.
constexpr std::wstring_view standardSizes[] = {
    _N("8"),  _N("9"),  _N("10"), japaneseSize, _N("11"), _N("12"), _N("14"), _N("16"), _N("18"),
    _N("20"), _N("22"), _N("24"), _N("26"),     _N("28"), _N("36"), _N("48"), _N("72")};

} // namespace

void ZtFontSizeToolbarCombo::EnumFontSizes(CDC* dc, const NCHAR* face)
{
    ResetContent();
    // Without a face the device context is not used, so it may be null here.
    if (!face || !*face) {
        m_fontType = TRUETYPE_FONTTYPE;
        addStandardSizes();
        return;
    }

    ZT_ASSERT(dc->GetSafeHdc() != nullptr);
    // Must be set before the enumeration, because InsertSize divides by it.
    m_pixelsPerInch = GetDeviceCaps(dc->GetSafeHdc(), LOGPIXELSY);
    enumerateFonts(dc->GetSafeHdc(), face, [this](const EnumeratedFont& font) {
        m_fontType = static_cast<int>(font.type);
        const bool isRaster =
            (font.type & (RASTER_FONTTYPE | TRUETYPE_FONTTYPE)) == RASTER_FONTTYPE;
        if (isRaster) {
            InsertSize(font.characterHeight);
        } else {
            // One scalable style is enough: the raster sizes gathered so far are dropped, and
            // returning false ends the enumeration. Raster styles return true, so that each can
            // add its height.
            if (GetCount() > 0)
                ResetContent();
            addStandardSizes();
        }
        return isRaster;
    });
}

void ZtFontSizeToolbarCombo::addStandardSizes()
{
    const bool japanese = PRIMARYLANGID(GetUserDefaultLangID()) == LANG_JAPANESE;
    for (const std::wstring_view size : standardSizes) {
        if (japanese || size != japaneseSize)
            AddString(size.data());
    }
}

void ZtFontSizeToolbarCombo::InsertSize(int pixelHeight)
{
    ZT_ASSERT(pixelHeight > 0);
    // At 96 pixels per inch, 16 pixels give 16 * 1440 / 96 = 240 twips, listed as "12".
    const int twips = MulDiv(pixelHeight, TwipsPerInch, m_pixelsPerInch);
    const CString text = pointText(twips);
    // Heights that round to the same text are listed once: at 96 pixels per inch, 14 and 15 pixels
    // (210 and 225 twips) both read "11", and the first one met stays.
    if (FindStringExact(-1, text) != CB_ERR)
        return;

    // The twips in the item data keep the list in numeric order, as text order would put "10"
    // before "8".
    int place = 0;
    for (const int count = GetCount();
         place < count && GetItemData(place) <= static_cast<DWORD_PTR>(twips);)
        ++place;
    const int index = InsertString(place, text);
    ZT_ASSERT(index >= 0);
    SetItemData(index, twips);
}

void ZtFontSizeToolbarCombo::TwipsToPointString(NCHAR* buffer, size_t bufferSize, int twips)
{
    // Rounds to the nearest whole point, so 195 twips become 10. The long long constant keeps the
    // sum from overflowing near the largest int.
    const long long points = (twips + TwipsPerPoint / 2LL) / TwipsPerPoint;
    LStrCpy(buffer, bufferSize, twips >= 0 ? std::to_wstring(points).c_str() : _N(""));
}

CString ZtFontSizeToolbarCombo::pointText(int twips)
{
    // The largest int in twips gives nine digits, which with the null just fit.
    NCHAR text[10];
    TwipsToPointString(text, std::size(text), twips);
    return text;
}

int ZtFontSizeToolbarCombo::GetTwipSize()
{
    ZtString text;
    GetTheText(text);
    text.trim();
    if (text.IsEmpty())
        return emptySize;

    Int16s isNumber = FALSE;
    const double points = StrToFloatLocalised(text, &isNumber, FALSE, 0);
    if (!isNumber)
        return invalidSize;
    // Clamping comes before the cast, as a double beyond the range of int can't be converted;
    // "10.5" gives 210.
    return static_cast<int>(std::clamp<double>(points * TwipsPerPoint, 0, MaxInt32s));
}

void ZtFontSizeToolbarCombo::SetTwipSize(int twips)
{
    // Comparing first keeps a typed "10.5" when 210 twips are set, where pointText would write
    // "11".
    if (GetTwipSize() != twips)
        SetTheText(pointText(twips), TRUE);
    m_twipsLast = twips;
}

BOOL ZtFontSizeToolbarCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam,
                                           LRESULT* result)
{
    if (auto* bar = barOf<ZtFormatBar>(*this)) {
        switch (notificationIn(message, wParam)) {
        case CBN_KILLFOCUS:
            bar->onFontSizeComboKillFocus();
            return TRUE;
        case CBN_DROPDOWN:
            bar->onFontSizeComboDropDown();
            return TRUE;
        case CBN_CLOSEUP:
            bar->onComboCloseUp();
            return TRUE;
        }
    }
    return ZtFormatbarCombo::OnChildNotify(message, wParam, lParam, result);
}

} // namespace ZtLib300
