#include "controls/links/approvaldialog.h"

#include <ztres/dialogs.h>

namespace ZtLib300 {

static_assert(ZtHyperlinkApprovalDialog::YesToAll == IDC_YES_TO_ALL);

IMPLEMENT_DYNAMIC(ZtHyperlinkApprovalDialog, CDialog)

BEGIN_MESSAGE_MAP(ZtHyperlinkApprovalDialog, CDialog)
    ON_COMMAND_RANGE(IDYES, IDNO, &ZtHyperlinkApprovalDialog::OnAnswer)
    ON_COMMAND_RANGE(YesToAll, YesToAll, &ZtHyperlinkApprovalDialog::OnAnswer)
END_MESSAGE_MAP()

ZtHyperlinkApprovalDialog::ZtHyperlinkApprovalDialog(ZtString link, CWnd* parent)
    : CDialog(IDD_LINK_APPROVAL, parent), m_link(std::move(link))
{
}

void ZtHyperlinkApprovalDialog::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_LINK_APPROVAL_TEXT, m_message);
    DDX_Control(exchange, IDC_LINK_APPROVAL_ICON, m_icon);

    ZtString question;
    question.loadMessage(IDS_LINK_APPROVAL, m_link.getNativeString());
    m_message.SetWindowText(question);
    m_icon.SetIcon(::LoadIcon(nullptr, IDI_QUESTION));
}

void ZtHyperlinkApprovalDialog::OnAnswer(UINT id)
{
    EndDialog(id);
}

} // namespace ZtLib300
