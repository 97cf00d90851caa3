// RT_DLGINIT data: records of a control id, a message, a length and that many bytes of ANSI text,
// ended by the id 0.

#include "dialogs/templatelayout.h"

#include <afxwin.h>

#include <cstring>
#include <string>

namespace {

struct RecordHeader {
    WORD controlId;
    WORD message;
    DWORD length;
};

/// Resource editors still write the numbers that these messages had in 16-bit Windows.
UINT addStringMessage(WORD stored)
{
    if (stored == WM_USER + 1 || stored == LB_ADDSTRING)
        return LB_ADDSTRING;
    if (stored == WM_USER + 3 || stored == CB_ADDSTRING)
        return CB_ADDSTRING;
    return 0;
}

bool addStrings(HWND dialog, const BYTE* data, size_t bytesLeft)
{
    while (bytesLeft >= sizeof(WORD) && MAKEWORD(data[0], data[1]) != 0) {
        RecordHeader header;
        if (bytesLeft < sizeof header)
            return false;
        std::memcpy(&header, data, sizeof header);
        if (header.length > bytesLeft - sizeof header)
            return false;

        if (const UINT message = addStringMessage(header.message)) {
            const std::string text(reinterpret_cast<const char*>(data + sizeof header),
                                   header.length);
            if (::SendDlgItemMessageA(dialog, header.controlId, message, 0,
                                      reinterpret_cast<LPARAM>(text.c_str())) < 0)
                return false;
        }
        data += sizeof header + header.length;
        bytesLeft -= sizeof header + header.length;
    }
    return true;
}

BOOL initialiseControls(CWnd& dialog, const void* data, size_t size)
{
    if (data && !addStrings(dialog.m_hWnd, static_cast<const BYTE*>(data), size))
        return FALSE;
    dialog.SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, FALSE, TRUE);
    return TRUE;
}

} // namespace

BOOL CWnd::ExecuteDlgInit(LPCTSTR resourceName)
{
    // The data of another module's dialog with the same id would not fit this one.
    std::span<const BYTE> data;
    if (resourceName)
        data = afx::detail::resourceBytes(AfxFindResourceHandle(resourceName, RT_DIALOG),
                                          resourceName, RT_DLGINIT);
    return initialiseControls(*this, data.data(), data.size());
}

BOOL CWnd::ExecuteDlgInit(LPVOID data)
{
    return initialiseControls(*this, data, SIZE_MAX);
}
