// ZtFaceNameToolbarCombo: the list of faces.
#include <ztlib/ztformatbar.h>

#include "controls/toolbars/barcombos.h"
#include "controls/toolbars/fontenumeration.h"

#include <win/guards.h>
#include <ztlib/ztresult.h>
#include <ztres/toolbars.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

constexpr int previewListWidth = 250;
constexpr int fieldPadding = 2;

bool supersedes(DWORD newType, DWORD recordedType)
{
    if (newType & TRUETYPE_FONTTYPE)
        return true;
    return !(newType & RASTER_FONTTYPE) && !(recordedType & TRUETYPE_FONTTYPE);
}

} // namespace

BEGIN_MESSAGE_MAP(ZtFaceNameToolbarCombo, ZtFormatbarCombo)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

ZtFaceNameToolbarCombo::ZtFaceNameToolbarCombo()
{
    m_fontTypeBitmap.LoadBitmap(IDB_FONTTYPE);
}

// Here OnDestroy is still this class's, and frees the descriptions.
ZtFaceNameToolbarCombo::~ZtFaceNameToolbarCombo()
{
    DestroyWindow();
}

int ZtFaceNameToolbarCombo::OnCreate(LPCREATESTRUCT creation)
{
    if (ZtFormatbarCombo::OnCreate(creation) == -1)
        return -1;
    Initialize();
    return 0;
}

void ZtFaceNameToolbarCombo::PreSubclassWindow()
{
    Initialize();
    ZtFormatbarCombo::PreSubclassWindow();
}

void ZtFaceNameToolbarCombo::Initialize()
{
    if (getFontPreview())
        SetDroppedWidth(previewListWidth);

    const win::WindowDC dc(m_hWnd);
    const win::SelectedObject font(dc.get(), GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRIC metrics{};
    GetTextMetrics(dc.get(), &metrics);
    SetItemHeight(-1, metrics.tmHeight + fieldPadding);
}

void ZtFaceNameToolbarCombo::OnDestroy()
{
    ResetContent();
    ZtFormatbarCombo::OnDestroy();
}

BOOL ZtFaceNameToolbarCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam,
                                           LRESULT* result)
{
    if (auto* bar = barOf<ZtFormatBar>(*this)) {
        switch (notificationIn(message, wParam)) {
        case CBN_KILLFOCUS:
            bar->onFaceNameComboKillFocus();
            return TRUE;
        case CBN_CLOSEUP:
            bar->onComboCloseUp();
            return TRUE;
        }
    }
    return ZtFormatbarCombo::OnChildNotify(message, wParam, lParam, result);
}

void ZtFaceNameToolbarCombo::ResetContent()
{
    std::vector<std::unique_ptr<ZtFontDesc>> descriptions;
    for (int index = 0, count = GetCount(); index < count; ++index)
        descriptions.emplace_back(static_cast<ZtFontDesc*>(GetItemDataPtr(index)));
    ZtFormatbarCombo::ResetContent();
}

void ZtFaceNameToolbarCombo::EnumFontFamiliesExW(CDC* dc)
{
    ZT_ASSERT(dc->GetSafeHdc() != nullptr);
    CString text;
    GetTheText(text);
    ResetContent();

    enumerateFonts(dc->GetSafeHdc(), _N(""), [this](const EnumeratedFont& font) {
        return succeeds([&] { AddFont(font.face, font.pitchAndFamily, font.charSet, font.type); });
    });

    for (std::unique_ptr<ZtFontDesc>& description : std::exchange(m_fontDescriptions, {})) {
        if (const int index = AddString(description->faceName); index >= 0)
            SetItemDataPtr(index, description.release());
    }
    // Every item begins with the empty text, which would select the first.
    if (!text.IsEmpty())
        SetTheText(text, FindStringExact(-1, text) != CB_ERR);
}

void ZtFaceNameToolbarCombo::AddFont(const NCHAR* face, BYTE pitchAndFamily, BYTE charSet,
                                     DWORD fontType)
{
    if (charSet == MAC_CHARSET || (m_fixedPitchOnly && !(pitchAndFamily & FIXED_PITCH)))
        return;

    const ZtFontDesc font(ZtFontDesc::facePart, face, pitchAndFamily, fontType, 0, 0, 0);
    const auto recorded = std::ranges::find_if(
        m_fontDescriptions, [face](const auto& other) { return other->faceName.equals(face); });
    if (recorded == m_fontDescriptions.end())
        m_fontDescriptions.push_back(std::make_unique<ZtFontDesc>(font));
    else if (supersedes(fontType, (*recorded)->fontType))
        **recorded = font;
}

void ZtFaceNameToolbarCombo::MatchFont(const NCHAR* face)
{
    for (int index = 0, count = GetCount(); index < count; ++index) {
        const auto* description = static_cast<const ZtFontDesc*>(GetItemDataPtr(index));
        if (description && description->faceName.equals(face)) {
            if (GetCurSel() != index)
                SetCurSel(index);
            return;
        }
    }
    SetTheText(face, TRUE);
}

int ZtFaceNameToolbarCombo::CompareItem(LPCOMPAREITEMSTRUCT items)
{
    ZT_ASSERT(items->CtlType == ODT_COMBOBOX);
    ZtString first;
    GetLBText(static_cast<int>(items->itemID1), first);
    ZtString second;
    GetLBText(static_cast<int>(items->itemID2), second);
    return first.Collate(second);
}

} // namespace ZtLib300
