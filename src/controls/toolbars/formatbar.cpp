/*
 * Places the two boxes for font face and size over separator buttons 0 and 2 of the format
 * toolbar, so those buttons must exist before CreateCombo runs. CreateCombo makes the face box
 * first, since PositionCombos takes its height as the common one for both. Key presses in a box
 * pass through PreTranslateMessage before the box itself sees them.
 */
#include <ztlib/ztformatbar.h>

#include "controls/toolbars/barcombos.h"

#include <ztlib/ztresult.h>
#include <ztlib/ztstock.h>
#include <ztres/toolbars.h>

namespace ZtLib300 {

namespace {

constexpr int faceButton = 0;
constexpr int sizeButton = 2;

// In average characters.
constexpr int faceWidth = 32;
constexpr int sizeWidth = 11;

constexpr int listHeight = 200;
constexpr int sizeTextLimit = 6;

} // namespace

BOOL ZtFormatbarCombo::PreTranslateMessage(MSG* message)
{
    if (auto* bar = message->message == WM_KEYDOWN ? barOf<ZtFormatBar>(*this) : nullptr) {
        const auto restore = [bar] { bar->onComboEscape(bar->getFontEnumDC()); };
        if (handleBarComboKey(*this, message->wParam, bar->getFocusWindow(), restore))
            return TRUE;
        // As an accelerator it would delete whatever the document has selected.
        if (message->wParam == VK_DELETE)
            return TRUE;
    }
    return ZtToolbarCombo::PreTranslateMessage(message);
}

IMPLEMENT_DYNAMIC(ZtFormatBar, ZtToolBar)

ZtFormatBar::ZtFormatBar()
{
    const TEXTMETRICW* metrics = ZtStock::GetControlTextMetrics();
    ZT_ASSERT(metrics != nullptr);
    m_baseUnits = CSize(metrics->tmAveCharWidth, metrics->tmHeight);
}

// A box destroyed with the focus would call the host's reactions, which are gone by now.
ZtFormatBar::~ZtFormatBar()
{
    m_faceCombo.ResetContent();
    // Unsubclassing hands the window back to its original procedure, so DestroyWindow no longer
    // reaches the handlers of the C++ object.
    for (CWnd* combo : std::initializer_list<CWnd*>{&m_faceCombo, &m_sizeCombo}) {
        if (combo->m_hWnd)
            ::DestroyWindow(combo->UnsubclassWindow());
    }
}

BOOL ZtFormatBar::CreateCombo()
{
    constexpr DWORD sizeStyle = WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN;
    constexpr DWORD faceStyle =
        sizeStyle | CBS_OWNERDRAWFIXED | CBS_AUTOHSCROLL | CBS_SORT | CBS_HASSTRINGS;

    // The height given to a drop-down combo box covers its opened list; the closed box sets its
    // own height.
    if (!m_faceCombo.Create(faceStyle, CRect(0, 0, faceWidth * m_baseUnits.cx, listHeight), this,
                            IDC_FONT_NAME))
        return FALSE;
    m_faceCombo.LimitText(LF_FACESIZE);

    if (!m_sizeCombo.Create(sizeStyle, CRect(0, 0, sizeWidth * m_baseUnits.cx, listHeight), this,
                            IDC_FONT_SIZE))
        return FALSE;
    m_sizeCombo.LimitText(sizeTextLimit);

    m_hostData = nullptr;
    PositionCombos();
    return TRUE;
}

void ZtFormatBar::PositionCombos()
{
    const int height = sizeOf(m_faceCombo).cy;
    placeCombo(m_faceCombo, faceButton, height);
    placeCombo(m_sizeCombo, sizeButton, height);
}

void ZtFormatBar::placeCombo(CWnd& combo, int buttonIndex, int height)
{
    // For a separator the last argument is a width in pixels, not an image index. The box's own ID
    // on the separator is what lets ZtToolBar::placedControls find the box again.
    SetButtonInfo(buttonIndex, combo.GetDlgCtrlID(), TBBS_SEPARATOR, sizeOf(combo).cx);
    CRect item;
    GetItemRect(buttonIndex, &item);
    // Centres the box in its item: a box of 24 pixels in an item of 22 starts one pixel above it.
    combo.SetWindowPos(nullptr, item.left, item.top + (item.Height() - height) / 2, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ZtFormatBar::OnPrinterChanged()
{
    m_faceCombo.EnumFontFamiliesExW(getFontEnumDC());
}

int ZtFormatBar::getMinHeight()
{
    return sizeOf(m_faceCombo).cy;
}

} // namespace ZtLib300
