#include <ztlib/ztfontdialog.h>

#include <win/guards.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsystem.h>
#include <ztres/fontdialog.h>

namespace ZtLib300 {

namespace {

constexpr ULONG fontTypeBits = RASTER_FONTTYPE | DEVICE_FONTTYPE | TRUETYPE_FONTTYPE;
/// In the data of an item, above the weight.
constexpr DWORD_PTR italicBit = 0x10000;

ZtString standardName(ULONG weight, bool italic)
{
    ZtString name;
    if (weight <= FW_NORMAL)
        name.loadString(italic ? IDS_FONT_ITALIC : IDS_FONT_REGULAR);
    else
        name.loadString(italic ? IDS_FONT_BOLD_ITALIC : IDS_FONT_BOLD);
    return name;
}

void enumerateStyles(HDC dc, const NCHAR* face, ZtFontStyleCombo* combo)
{
    const auto parameter = reinterpret_cast<LPARAM>(combo);
    if (IsWindows95()) {
        char narrowFace[LF_FACESIZE] = {};
        ::WideCharToMultiByte(CP_THREAD_ACP, 0, face, -1, narrowFace, LF_FACESIZE - 1, nullptr,
                              nullptr);
        ::EnumFontFamiliesA(dc, narrowFace, ZtFontStyleCombo::EnumStylesProcA, parameter);
    } else {
        ::EnumFontFamiliesW(dc, face, ZtFontStyleCombo::EnumStylesProc, parameter);
    }
}

} // namespace

void ZtFontStyleCombo::updateStyles(CDC* dc, const NCHAR* face, ULONG fontType)
{
    if (m_updating)
        return;
    const win::ScopedValue updating(m_updating, true);
    ZT_ASSERT((GetStyle() & CBS_DROPDOWNLIST) != CBS_DROPDOWN);
    ZT_ASSERT(!(GetStyle() & CBS_SORT));

    m_faceType = fontType & fontTypeBits;
    const Style previous = styleAt(GetCurSel());
    ResetContent();
    if (fontType & (DEVICE_FONTTYPE | TRUETYPE_FONTTYPE))
        enumerateStyles(dc->GetSafeHdc(), face, this);
    addStandardStyles();
    setStyle(previous.weight, previous.italic);
}

int CALLBACK ZtFontStyleCombo::EnumStylesProc(const LOGFONTW* font, const TEXTMETRICW*,
                                              DWORD fontType, LPARAM combo)
{
    return reinterpret_cast<ZtFontStyleCombo*>(combo)->enumStylesProc(
        reinterpret_cast<const ENUMLOGFONTW*>(font)->elfStyle, font->lfWeight, font->lfItalic,
        static_cast<int>(fontType));
}

int CALLBACK ZtFontStyleCombo::EnumStylesProcA(const LOGFONTA* font, const TEXTMETRICA*,
                                               DWORD fontType, LPARAM combo)
{
    return reinterpret_cast<ZtFontStyleCombo*>(combo)->enumStylesProc(
        reinterpret_cast<const char*>(reinterpret_cast<const ENUMLOGFONTA*>(font)->elfStyle),
        font->lfWeight, font->lfItalic, static_cast<int>(fontType));
}

int ZtFontStyleCombo::enumStylesProc(ZtString name, ULONG weight, Int16s italic, int fontType)
{
    if ((fontType & fontTypeBits) == m_faceType)
        addStyle(name.IsEmpty() ? standardName(weight, italic) : name, weight, italic);
    return TRUE;
}

void ZtFontStyleCombo::addStyle(const ZtString& name, ULONG weight, Int16s italic)
{
    if (FindStringExact(-1, name) == CB_ERR)
        insertStyle(placeOf({weight, italic != FALSE}), name, weight, italic);
}

void ZtFontStyleCombo::insertStyle(int index, const ZtString& name, ULONG weight, Int16s italic)
{
    const int inserted = InsertString(index, name);
    ZT_ASSERT(inserted == index);
    if (inserted >= 0)
        SetItemData(inserted, LOWORD(weight) | (italic ? italicBit : 0));
}

void ZtFontStyleCombo::addStandardStyles()
{
    if (GetCount() > 1 || styleAt(0) != Style{FW_NORMAL, false})
        return;

    ResetContent();
    for (const ULONG weight : {FW_NORMAL, FW_BOLD}) {
        for (const bool italic : {false, true})
            insertStyle(GetCount(), standardName(weight, italic), weight, italic);
    }
}

ZtFontStyleCombo::Style ZtFontStyleCombo::styleAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return {FW_NORMAL, false};
    const DWORD_PTR data = GetItemData(index);
    return {LOWORD(data), (data & italicBit) != 0};
}

int ZtFontStyleCombo::placeOf(Style style) const
{
    int index = 0;
    for (const int count = GetCount(); index < count && styleAt(index) < style;)
        ++index;
    return index;
}

void ZtFontStyleCombo::getItemStyle(int index, ULONG& weight, Int16s& italic) const
{
    const Style style = styleAt(index);
    weight = style.weight;
    italic = style.italic;
}

void ZtFontStyleCombo::getStyle(ULONG& weight, Int16s& italic) const
{
    getItemStyle(GetCurSel(), weight, italic);
}

void ZtFontStyleCombo::getStyle(ZtFontDesc& description) const
{
    const Style style = styleAt(GetCurSel());
    description.mask |= ZtFontDesc::weightPart | ZtFontDesc::italicPart;
    description.weight = style.weight;
    description.effects &= ~ZtFontDesc::italicPart;
    if (style.italic)
        description.effects |= ZtFontDesc::italicPart;
}

void ZtFontStyleCombo::setStyle(ULONG weight, Int16s italic)
{
    const int count = GetCount();
    if (count <= 0) {
        SetCurSel(-1);
        return;
    }

    const ULONG groupWeight = styleAt(std::min(placeOf({weight, false}), count - 1)).weight;
    const Style wanted{groupWeight, italic != FALSE};
    const int place = placeOf(wanted);
    SetCurSel(place < count && styleAt(place) == wanted ? place : placeOf({groupWeight, false}));
}

void ZtFontStyleCombo::setStyle(const ZtFontDesc& description)
{
    constexpr DWORD needed = ZtFontDesc::weightPart | ZtFontDesc::italicPart;
    if ((description.mask & needed) == needed)
        setStyle(description.weight, (description.effects & ZtFontDesc::italicPart) != 0);
    else
        SetCurSel(-1);
}

} // namespace ZtLib300
