#pragma once

#include <afxdlgs.h>

namespace ZtLib300 {

/// A plain sheet whose Help button asks the page that is showing.
class ZtWizardSheet : public CPropertySheet {
public:
    explicit ZtWizardSheet(UINT captionId, CWnd* parent = nullptr, UINT startPage = 0);
    explicit ZtWizardSheet(const wchar_t* caption, CWnd* parent = nullptr, UINT startPage = 0);

protected:
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()
};

} // namespace ZtLib300
