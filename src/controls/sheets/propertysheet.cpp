#include <ztlib/ztpropertysheet.h>

#include "controls/childwindows.h"
#include "controls/dialogs/helpbutton.h"
#include "controls/sheets/sheetlayout.h"

#include <ztlib/ztdialogfont.h>
#include <ztlib/ztresult.h>
#include <ztres/dialogs.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

constexpr int ButtonRow[] = {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP};

} // namespace

IMPLEMENT_DYNAMIC(ZtPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(ZtPropertyPage, CPropertyPage)
END_MESSAGE_MAP()

ZtPropertyPage::ZtPropertyPage(UINT templateId, UINT captionId)
    : CPropertyPage(templateId, captionId), m_pageId(templateId)
{
}

ZtPropertyPage::~ZtPropertyPage() = default;

void ZtPropertyPage::changePageFont()
{
    if (m_pageFont->GetSafeHandle() && !std::exchange(m_fontChanged, true))
        SingletonDialogFont::ChangeDialogFont(this, m_pageFont, TRUE);
}

BOOL ZtPropertyPage::OnSetActive()
{
    if (m_pageFont) {
        changePageFont();
        if (auto* sheet = DYNAMIC_DOWNCAST(ZtPropertySheet, GetParent()))
            sheet->updatePageWindow(this);
    }
    return CPropertyPage::OnSetActive();
}

IMPLEMENT_DYNAMIC(ZtPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(ZtPropertySheet, CPropertySheet)
    ON_WM_CONTEXTMENU()
    ON_WM_SYSCOMMAND()
    ON_COMMAND(ID_HELP, &ZtPropertySheet::OnHelp)
END_MESSAGE_MAP()

ZtPropertySheet::ZtPropertySheet(UINT captionId, CWnd* parent, UINT startPage)
    : CPropertySheet(captionId, parent, startPage)
{
    EnableApplyNow(FALSE);
}

ZtPropertySheet::ZtPropertySheet(const wchar_t* caption, CWnd* parent, UINT startPage)
    : CPropertySheet(caption, parent, startPage)
{
    EnableApplyNow(FALSE);
}

ZtPropertySheet::~ZtPropertySheet() = default;

void ZtPropertySheet::EnableApplyNow(BOOL enable)
{
    m_applyEnabled = enable;
    if (enable)
        m_psh.dwFlags &= ~PSH_NOAPPLYNOW;
    else
        m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

void ZtPropertySheet::AddPage(ZtPropertyPage* page)
{
    ZT_ASSERT(page);
    if (page) {
        page->setPageFont(&m_pageFont);
        CPropertySheet::AddPage(page);
    }
}

ZtPropertyPage* ZtPropertySheet::pageAt(int index) const
{
    auto* page = DYNAMIC_DOWNCAST(ZtPropertyPage, GetPage(index));
    ZT_ASSERT(page);
    return page;
}

void ZtPropertySheet::setActivePage(UINT index)
{
    SetActivePage(static_cast<int>(index));
}

BOOL ZtPropertySheet::PreTranslateMessage(MSG* message)
{
    return CPropertySheet::PreTranslateMessage(message);
}

INT_PTR ZtPropertySheet::DoModal()
{
    for (int index = 0; m_initialPageId != 0 && index < GetPageCount(); ++index) {
        if (const ZtPropertyPage* page = pageAt(index); page && page->getID() == m_initialPageId) {
            SetActivePage(index);
            break;
        }
    }
    return CPropertySheet::DoModal();
}

BOOL ZtPropertySheet::OnInitDialog()
{
    // The font of an earlier run must not scale the first page before the sheet has grown.
    m_pageFont.DeleteObject();
    const BOOL result = CPropertySheet::OnInitDialog();
    if (SingletonDialogFont::FontChanged())
        switchToSubstituteFont();

    setButtonText(*this, IDOK, IDS_BUTTON_OK);
    setButtonText(*this, IDCANCEL, IDS_BUTTON_CANCEL);
    setButtonText(*this, IDHELP, IDS_BUTTON_HELP);
    if (!IsWizard() && !m_bModeless)
        AdjustButtons();
    return result;
}

void ZtPropertySheet::switchToSubstituteFont()
{
    createPageFont(SingletonDialogFont::getFontName(), SingletonDialogFont::getFontSize());
    SingletonDialogFont::ChangeDialogFont(this, &m_pageFont, TRUE);
    for (int index = 0; index < GetPageCount(); ++index) {
        if (ZtPropertyPage* page = pageAt(index)) {
            page->setPageFont(&m_pageFont);
            page->resetPageFontChangedState();
        }
    }
    if (ZtPropertyPage* active = pageAt(GetActiveIndex())) {
        active->changePageFont();
        updatePageWindow(active);
    }
}

void ZtPropertySheet::createPageFont(ZtString face, WORD points)
{
    createSheetFont(m_pageFont, *this, face, points);
}

void ZtPropertySheet::calcPageRect()
{
    findPageRect(*this, GetActivePage(), m_pageRect);
}

void ZtPropertySheet::updatePageWindow(ZtPropertyPage* page)
{
    if (!page)
        return;
    findPageRect(*this, page, m_pageRect);
    page->MoveWindow(&m_pageRect);
    Invalidate();
}

void ZtPropertySheet::AdjustButtons()
{
    if (!m_applyEnabled)
        SetDlgItemText(ID_APPLY_NOW, L"");
    if (const int shift = alignmentShift()) {
        for (const int id : ButtonRow)
            shiftChild(::GetDlgItem(m_hWnd, id), -shift);
    }
}

/// How far the buttons must move to the left.
int ZtPropertySheet::alignmentShift() const
{
    const CRect page = windowRectOf(GetActivePage()->GetSafeHwnd());
    CRect row = windowRectOf(::GetDlgItem(m_hWnd, IDOK));
    for (const int id : ButtonRow) {
        if (const HWND button = ::GetDlgItem(m_hWnd, id); isShownWithParent(button))
            row.right = std::max(row.right, windowRectOf(button).right);
    }

    switch (m_buttonAlignment) {
    case AlignLeft:
        return row.left - page.left + ::GetSystemMetrics(SM_CYDLGFRAME);
    case AlignCenter:
        return (row.left - page.left - (page.right - row.right)) / 2;
    default:
        return 0;
    }
}

void ZtPropertySheet::hideHelpBotton()
{
    if (vacateHelpButton(*this) && !IsWizard())
        closeUpTabbedButtons(*this);
}

void ZtPropertySheet::OnOK()
{
    EndDialog(IDOK);
}

void ZtPropertySheet::OnContextMenu(CWnd* window, CPoint point)
{
    const int id = window ? window->GetDlgCtrlID() : 0;
    if (id == IDOK || id == IDCANCEL || id == IDHELP)
        CPropertySheet::OnContextMenu(window, point);
}

void ZtPropertySheet::OnSysCommand(UINT id, LPARAM lParam)
{
    if (!handleCaptionHelp(*this, id))
        CPropertySheet::OnSysCommand(id, lParam);
}

void ZtPropertySheet::OnHelp()
{
    requestPageHelp(*this);
}

} // namespace ZtLib300
