#pragma once

#include <ztlib/ztobject.h>
#include <ztlib/ztstring.h>

class CWnd;

namespace ZtLib300 {

/// Lets the user pick a folder in the shell's browser. OLE must have been started.
class ZTLIB_API ZtBrowseFolder : public ZtObject {
public:
    ZtBrowseFolder();
    /// Each argument may be null.
    ZtBrowseFolder(const wchar_t* initialFolder, const wchar_t* title, CWnd* parent);

    /// FALSE when the user cancels or picks something that has no path.
    Int16s doModal();
    /// The choice of the last successful doModal; empty before it.
    const wchar_t* getSelectedFolder() const { return m_selectedFolder; }

    static int CALLBACK BrowseCallbackProc(HWND browser, UINT message, LPARAM item, LPARAM self);

private:
    ZtString m_initialFolder;
    ZtString m_title;
    HWND m_owner;
    ZtString m_selectedFolder;
};

} // namespace ZtLib300
