#include "controls/sheets/wizardsheet.h"

#include "controls/sheets/sheetlayout.h"

namespace ZtLib300 {

BEGIN_MESSAGE_MAP(ZtWizardSheet, CPropertySheet)
    ON_COMMAND(ID_HELP, &ZtWizardSheet::OnHelp)
END_MESSAGE_MAP()

ZtWizardSheet::ZtWizardSheet(UINT captionId, CWnd* parent, UINT startPage)
    : CPropertySheet(captionId, parent, startPage)
{
}

ZtWizardSheet::ZtWizardSheet(const wchar_t* caption, CWnd* parent, UINT startPage)
    : CPropertySheet(caption, parent, startPage)
{
}

void ZtWizardSheet::OnHelp()
{
    requestPageHelp(*this);
}

} // namespace ZtLib300
