#include "controls/sheets/sheetlayout.h"

#include "controls/childwindows.h"
#include "controls/dialogs/helpbutton.h"

#include <ztlib/ztdialogfont.h>
#include <ztlib/ztresult.h>
#include <ztlib/zttext.h>

#include <afxcmn.h>
#include <afxpriv.h>

namespace ZtLib300 {

namespace {

void findWizardPageRect(const CPropertySheet& sheet, const CPropertyPage* page, CRect& rect)
{
    const HWND topDivider = ::GetDlgItem(sheet.m_hWnd, TopDividerId);
    const HWND bottomDivider = ::GetDlgItem(sheet.m_hWnd, BottomDividerId);
    ZT_ASSERT(topDivider && bottomDivider);
    if (!topDivider || !bottomDivider)
        return;

    const CRect top = rectInParent(topDivider);
    const CRect bottom = rectInParent(bottomDivider);
    // Without a header the top divider is hidden, and the page needs the room above it.
    if (hasHeader(sheet, page))
        rect.SetRect(top.left, top.bottom, bottom.right, bottom.top);
    else
        rect.SetRect(bottom.left, bottom.left, bottom.right, bottom.top);
}

} // namespace

void createSheetFont(CFont& font, const CWnd& sheet, const wchar_t* face, WORD points)
{
    CFont* sheetFont = sheet.GetFont();
    LOGFONT description{};
    if (!sheetFont || !sheetFont->GetLogFont(&description))
        return;
    description.lfHeight = SingletonDialogFont::GetFontHeight(points);
    LStrCpy(description.lfFaceName, LF_FACESIZE, face);
    font.DeleteObject();
    font.CreateFontIndirect(&description);
}

bool hasHeader(const CPropertySheet& sheet, const CPropertyPage* page)
{
    return (sheet.m_psh.dwFlags & PSH_WIZARD97) &&
           !(page && (page->m_psp.dwFlags & PSP_HIDEHEADER));
}

void findPageRect(const CPropertySheet& sheet, const CPropertyPage* page, CRect& rect)
{
    if (sheet.IsWizard())
        return findWizardPageRect(sheet, page, rect);

    CTabCtrl* tabs = sheet.GetTabControl();
    ZT_ASSERT(tabs);
    if (tabs) {
        rect = rectInParent(tabs->m_hWnd);
        tabs->AdjustRect(FALSE, &rect);
    }
}

void setButtonText(CWnd& sheet, int buttonId, UINT stringId)
{
    if (ZtString text; text.loadString(stringId))
        sheet.SetDlgItemText(buttonId, text);
}

bool vacateHelpButton(CWnd& sheet)
{
    // The system parks a Help button that the sheet does not use outside the row.
    const bool wasInRow = isShownWithParent(::GetDlgItem(sheet.m_hWnd, IDHELP));
    return moveHelpToCaption(sheet, IDHELP) && wasInRow;
}

void closeUpTabbedButtons(CWnd& sheet)
{
    std::vector<int> buttons{IDOK, IDCANCEL};
    if (isShownWithParent(::GetDlgItem(sheet.m_hWnd, ID_APPLY_NOW)))
        buttons.push_back(ID_APPLY_NOW);
    closeUpToHelp(sheet, IDHELP, buttons);
}

void requestPageHelp(const CPropertySheet& sheet)
{
    if (const HWND page = sheet.GetActivePage()->GetSafeHwnd())
        ::SendMessage(page, WM_COMMANDHELP, 0, 0);
}

} // namespace ZtLib300
