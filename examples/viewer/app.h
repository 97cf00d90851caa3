#pragma once

#include <ztlib/ztapp.h>

class ViewerApp : public ZtLib300::ZtApp {
public:
    BOOL InitInstance() override;
    short registerDocTemplates() override;
    CWnd* createMainWindow() override;
    /// An example should not claim a file type on the machine that it is tried on.
    BOOL needRegisterShellFileTypes() const override { return FALSE; }

protected:
    afx_msg void OnFileOpen();
    DECLARE_MESSAGE_MAP()
};
