#pragma once

#include <ztlib/ztstring.h>

#include <afxwin.h>

namespace ZtLib300 {

/// Asks whether a link may be opened. DoModal gives IDYES, YesToAll, IDNO or IDCANCEL.
class ZtHyperlinkApprovalDialog : public CDialog {
    DECLARE_DYNAMIC(ZtHyperlinkApprovalDialog)

public:
    static constexpr int YesToAll = 3;

    explicit ZtHyperlinkApprovalDialog(ZtString link, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    afx_msg void OnAnswer(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    ZtString m_link;
    CStatic m_message;
    CStatic m_icon;
};

} // namespace ZtLib300
