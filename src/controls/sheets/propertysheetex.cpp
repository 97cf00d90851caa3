#include <ztlib/ztpropertysheetex.h>

#include "controls/childwindows.h"
#include "controls/dialogs/helpbutton.h"
#include "controls/dialogs/substitutetemplate.h"
#include "controls/sheets/sheetlayout.h"

#include <ztlib/ztdialogfont.h>
#include <ztlib/ztresult.h>
#include <ztres/dialogs.h>

using namespace ZtLib300;

namespace {

/// Each button grows a little as the row takes over the place of Help.
void closeUpWizardButtons(HWND sheet)
{
    constexpr int Growth = 8;
    int shift = windowRectOf(::GetDlgItem(sheet, IDHELP)).right -
                windowRectOf(::GetDlgItem(sheet, IDCANCEL)).right;
    if (shift <= 0)
        return;

    for (const int id : {IDCANCEL, ID_WIZFINISH, ID_WIZNEXT, ID_WIZBACK}) {
        if (const HWND button = ::GetDlgItem(sheet, id)) {
            shift -= Growth;
            const CRect rect = rectInParent(button);
            ::MoveWindow(button, rect.left + shift, rect.top, rect.Width() + Growth, rect.Height(),
                         TRUE);
        }
    }
}

} // namespace

IMPLEMENT_DYNAMIC(ZtPropertyPageEx, CPropertyPage)

ZtPropertyPageEx::ZtPropertyPageEx() = default;

ZtPropertyPageEx::ZtPropertyPageEx(UINT templateId, UINT captionId, UINT headerTitleId,
                                   UINT headerSubtitleId)
    : CPropertyPage(templateId, captionId, headerTitleId, headerSubtitleId)
{
}

ZtPropertyPageEx::ZtPropertyPageEx(const wchar_t* templateName, UINT captionId, UINT headerTitleId,
                                   UINT headerSubtitleId)
    : CPropertyPage(templateName, captionId, headerTitleId, headerSubtitleId)
{
}

ZtPropertyPageEx::~ZtPropertyPageEx() = default;

BOOL ZtPropertyPageEx::Create(UINT templateId, CWnd* parent)
{
    const SubstituteTemplate substitute(templateId);
    if (!substitute)
        return CPropertyPage::Create(templateId, parent);

    m_lpszTemplateName = nullptr;
    return CreateIndirect(substitute.get(), parent, substitute.initData());
}

BOOL ZtPropertyPageEx::Create(LPCTSTR templateName, CWnd* parent)
{
    return CPropertyPage::Create(templateName, parent);
}

void ZtPropertyPageEx::changePageFont()
{
    if (!m_pageFont->GetSafeHandle() || m_fontChanged)
        return;
    const auto* sheet = DYNAMIC_DOWNCAST(CPropertySheet, GetParent());
    SingletonDialogFont::ChangeDialogFont(this, m_pageFont, sheet && sheet->IsWizard());
    m_fontChanged = true;
    updateResizeInfo();
}

BOOL ZtPropertyPageEx::OnSetActive()
{
    if (m_pageFont->GetSafeHandle()) {
        changePageFont();
        if (auto* sheet = DYNAMIC_DOWNCAST(ZtPropertySheetEx, GetParent()))
            sheet->updatePageWindow(this);
    }
    // The base would fill the controls again, and undo what OnInitDialog has put into them.
    return m_reactivating || CPropertyPage::OnSetActive();
}

void ZtPropertyPageEx::updateResizeInfo() {}

IMPLEMENT_DYNAMIC(ZtPropertySheetEx, CPropertySheet)

BEGIN_MESSAGE_MAP(ZtPropertySheetEx, CPropertySheet)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

ZtPropertySheetEx::ZtPropertySheetEx() = default;

ZtPropertySheetEx::ZtPropertySheetEx(UINT captionId, CWnd* parent, UINT startPage,
                                     HBITMAP watermark, HPALETTE palette, HBITMAP header)
    : CPropertySheet(captionId, parent, startPage, watermark, palette, header)
{
}

ZtPropertySheetEx::ZtPropertySheetEx(const wchar_t* caption, CWnd* parent, UINT startPage,
                                     HBITMAP watermark, HPALETTE palette, HBITMAP header)
    : CPropertySheet(caption, parent, startPage, watermark, palette, header)
{
}

ZtPropertySheetEx::~ZtPropertySheetEx() = default;

void ZtPropertySheetEx::AddPage(ZtPropertyPageEx* page)
{
    ZT_ASSERT(page);
    if (page) {
        page->setPageFont(&m_pageFont);
        CPropertySheet::AddPage(page);
    }
}

ZtPropertyPageEx* ZtPropertySheetEx::pageAt(int index) const
{
    auto* page = DYNAMIC_DOWNCAST(ZtPropertyPageEx, GetPage(index));
    ZT_ASSERT(page);
    return page;
}

BOOL ZtPropertySheetEx::OnInitDialog()
{
    // An earlier run has left its font here and its mark on the pages, whose windows are new.
    m_pageFont.DeleteObject();
    for (int index = 0; index < GetPageCount(); ++index) {
        if (ZtPropertyPageEx* page = pageAt(index))
            page->m_fontChanged = false;
    }

    const BOOL result = CPropertySheet::OnInitDialog();
    if (SingletonDialogFont::FontChanged())
        switchToSubstituteFont();
    if (IsWizard()) {
        setButtonText(*this, IDCANCEL, IDS_BUTTON_CANCEL);
        setButtonText(*this, IDHELP, IDS_BUTTON_HELP);
        setButtonText(*this, ID_WIZBACK, IDS_BUTTON_BACK);
        setButtonText(*this, ID_WIZNEXT, IDS_BUTTON_NEXT);
        setButtonText(*this, ID_WIZFINISH, IDS_BUTTON_FINISH);
    }
    return result;
}

void ZtPropertySheetEx::switchToSubstituteFont()
{
    const ZtString face = SingletonDialogFont::getFontName();
    const WORD points = SingletonDialogFont::getFontSize();
    createPageFont(face, points);
    SingletonDialogFont::ChangeDialogFont(this, &m_pageFont, TRUE);
    for (int index = 0; index < GetPageCount(); ++index) {
        if (ZtPropertyPageEx* page = pageAt(index))
            page->setPageFont(&m_pageFont);
    }

    // Selecting the page again would validate its data before the user has seen it.
    if (ZtPropertyPageEx* active = pageAt(GetActiveIndex())) {
        const win::ScopedValue again(active->m_reactivating, true);
        active->OnSetActive();
    }
    if (IsWizard())
        initHeaderControl(face, points);
}

void ZtPropertySheetEx::createPageFont(ZtString face, WORD points)
{
    createSheetFont(m_pageFont, *this, face, points);
}

void ZtPropertySheetEx::initHeaderControl(ZtString face, WORD points)
{
    const HWND divider = ::GetDlgItem(m_hWnd, TopDividerId);
    ZT_ASSERT(divider);
    if (!divider)
        return;

    const int fontHeight = SingletonDialogFont::GetFontHeight(points);
    m_header.setHeaderHeight(rectInParent(divider).top);
    m_header.setHeaderFont(std::move(face), fontHeight, fontHeight);
    m_header.createHeaderWindow(this);
    if (const ZtPropertyPageEx* active = pageAt(GetActiveIndex()))
        showHeaderOf(*active);
}

void ZtPropertySheetEx::showHeaderOf(const ZtPropertyPageEx& page)
{
    m_header.setHeaderContent(page.m_strHeaderTitle, page.m_strHeaderSubTitle);
    if (m_header.m_hWnd)
        m_header.ShowWindow(hasHeader(*this, &page) ? SW_SHOWNA : SW_HIDE);
}

void ZtPropertySheetEx::calcPageRect()
{
    findPageRect(*this, GetActivePage(), m_pageRect);
}

void ZtPropertySheetEx::updatePageWindow(ZtPropertyPageEx* page)
{
    if (!page)
        return;
    showHeaderOf(*page);
    findPageRect(*this, page, m_pageRect);
    page->MoveWindow(&m_pageRect);
    Invalidate();
}

void ZtPropertySheetEx::hideHelpBotton()
{
    if (!vacateHelpButton(*this))
        return;
    if (IsWizard())
        closeUpWizardButtons(m_hWnd);
    else
        closeUpTabbedButtons(*this);
}

void ZtPropertySheetEx::OnSysCommand(UINT id, LPARAM lParam)
{
    if (!handleCaptionHelp(*this, id))
        CPropertySheet::OnSysCommand(id, lParam);
}
