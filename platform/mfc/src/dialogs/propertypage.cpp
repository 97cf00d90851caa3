#include "dialogs/dialogsupport.h"
#include "dialogs/templatelayout.h"

#include <afxdlgs.h>

namespace {

void loadIfGiven(CString& text, UINT id)
{
    if (id != 0)
        text.LoadString(id);
}

void useIfNotEmpty(PROPSHEETPAGE& page, LPCTSTR& field, const CString& text, DWORD flag)
{
    if (!text.IsEmpty()) {
        field = text;
        page.dwFlags |= flag;
    }
}

} // namespace

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage() : CPropertyPage(LPCTSTR{}) {}

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId, UINT headerTitleId,
                             UINT headerSubtitleId)
    : CPropertyPage(MAKEINTRESOURCE(templateId), captionId, headerTitleId, headerSubtitleId)
{
}

CPropertyPage::CPropertyPage(LPCTSTR templateName, UINT captionId, UINT headerTitleId,
                             UINT headerSubtitleId)
    : CDialog(templateName)
{
    m_psp.dwSize = sizeof m_psp;
    m_psp.dwFlags = afx::detail::isHelpAvailable() ? PSP_HASHELP : PSP_DEFAULT;
    m_psp.pszTemplate = templateName;
    loadIfGiven(m_strCaption, captionId);
    loadIfGiven(m_strHeaderTitle, headerTitleId);
    loadIfGiven(m_strHeaderSubTitle, headerSubtitleId);
}

CPropertyPage::~CPropertyPage() = default;

HPROPSHEETPAGE CPropertyPage::createSystemPage()
{
    PROPSHEETPAGE page = m_psp;
    if (!chooseTemplate(page))
        return nullptr;
    page.dwFlags |= PSP_USECALLBACK;
    page.pfnCallback = onPageEvent;
    page.pfnDlgProc = AfxDlgProc;
    page.lParam = reinterpret_cast<LPARAM>(this);
    useIfNotEmpty(page, page.pszTitle, m_strCaption, PSP_USETITLE);
    useIfNotEmpty(page, page.pszHeaderTitle, m_strHeaderTitle, PSP_USEHEADERTITLE);
    useIfNotEmpty(page, page.pszHeaderSubTitle, m_strHeaderSubTitle, PSP_USEHEADERSUBTITLE);
    return ::CreatePropertySheetPage(&page);
}

bool CPropertyPage::chooseTemplate(PROPSHEETPAGE& page)
{
    const win::LockedGlobal<const BYTE> inMemory(m_hDialogTemplate);
    if (const auto layout = afx::detail::TemplateLayout::of(inMemory.get(), inMemory.size())) {
        // The system reads the template again when the page is first shown.
        m_templateCopy.assign(inMemory.get(), inMemory.get() + layout->size);
        page.dwFlags |= PSP_DLGINDIRECT;
        page.pResource = reinterpret_cast<LPCDLGTEMPLATE>(m_templateCopy.data());
    }
    if (!page.pszTemplate)
        return false;

    const bool isIndirect = page.dwFlags & PSP_DLGINDIRECT;
    if (!page.hInstance) {
        page.hInstance = isIndirect ? AfxGetResourceHandle()
                                    : AfxFindResourceHandle(page.pszTemplate, RT_DIALOG);
    }
    return isIndirect || ::FindResource(page.hInstance, page.pszTemplate, RT_DIALOG);
}

UINT CALLBACK CPropertyPage::onPageEvent(HWND, UINT event, PROPSHEETPAGE* page)
{
    if (event != PSPCB_CREATE)
        return TRUE;
    auto* self = reinterpret_cast<CPropertyPage*>(page->lParam);
    self->m_isFirstActivation = true;
    try {
        AfxHookWindowCreate(self);
        return TRUE;
    } catch (CException* exception) {
        exception->Delete();
        return FALSE;
    }
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (CDialog::OnNotify(wParam, lParam, result))
        return TRUE;

    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    auto* sheet = DYNAMIC_DOWNCAST(CPropertySheet, FromHandlePermanent(::GetParent(m_hWnd)));
    if (!sheet || header.code < PSN_LAST || header.code > PSN_FIRST)
        return FALSE;
    *result = answerSheet(*sheet, header.code);
    return TRUE;
}

LRESULT CPropertyPage::answerSheet(CPropertySheet& sheet, UINT notification)
{
    switch (notification) {
    case PSN_SETACTIVE:
        return OnSetActive() ? 0 : -1;
    case PSN_KILLACTIVE:
        return !OnKillActive();
    case PSN_QUERYCANCEL:
        return !OnQueryCancel();
    case PSN_WIZBACK:
        return OnWizardBack();
    case PSN_WIZNEXT:
        return OnWizardNext();
    case PSN_HELP:
        return SendMessage(WM_COMMAND, ID_HELP);
    case PSN_APPLY:
        if (!OnApply())
            return PSNRET_INVALID_NOCHANGEPAGE;
        sheet.mayEndWith(IDOK);
        return PSNRET_NOERROR;
    case PSN_RESET:
        OnReset();
        sheet.mayEndWith(IDCANCEL);
        return 0;
    case PSN_WIZFINISH:
        if (!OnWizardFinish())
            return TRUE;
        sheet.mayEndWith(ID_WIZFINISH);
        return FALSE;
    default:
        return 0;
    }
}

void CPropertyPage::SetModified(BOOL changed)
{
    if (m_hWnd) {
        ::SendMessage(::GetParent(m_hWnd), changed ? PSM_CHANGED : PSM_UNCHANGED,
                      reinterpret_cast<WPARAM>(m_hWnd), 0);
    }
}

BOOL CPropertyPage::OnSetActive()
{
    if (!std::exchange(m_isFirstActivation, false))
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

BOOL CPropertyPage::OnWizardFinish()
{
    return UpdateData(TRUE);
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

LRESULT CPropertyPage::OnWizardBack()
{
    return 0;
}

LRESULT CPropertyPage::OnWizardNext()
{
    return 0;
}

BOOL CPropertyPage::PreTranslateMessage(MSG* message)
{
    // The keyboard interface is the sheet's, so that Tab also reaches its buttons.
    return CWnd::PreTranslateMessage(message);
}
