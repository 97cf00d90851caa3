/*
 * Shows message boxes and builds their texts from string resources. AfxMessageBox goes through the
 * application object if there is one, which supplies the caption, and both routes end in
 * showMessageBox, which picks the owner, the modality and a default icon.
 */
#include <afxwin.h>
#include <win/guards.h>

#include <initializer_list>

namespace {

UINT withDefaultIcon(UINT type)
{
    if (type & MB_ICONMASK)
        return type;
    const UINT buttons = type & MB_TYPEMASK;
    return type | (buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? MB_ICONQUESTION
                                                                    : MB_ICONEXCLAMATION);
}

int showMessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    HWND top = nullptr;
    const HWND owner = CWnd::GetSafeOwner(nullptr, &top)->GetSafeHwnd();
    // Undoes the disabling of the top-level window by GetSafeOwner, on every way out.
    const win::ScopeExit enableTop([top] {
        if (top)
            ::EnableWindow(top, TRUE);
    });
    // Without an owner no window would be disabled, so the box is made task modal unless the
    // caller chose a modality.
    if (!owner && !(type & MB_MODEMASK))
        type |= MB_TASKMODAL;
    return ::MessageBox(owner, text, caption, withDefaultIcon(type));
}

CString formatString(UINT formatId, std::initializer_list<LPCTSTR> arguments)
{
    CString format;
    format.LoadString(formatId);

    CString result;
    for (LPCTSTR next = format; *next; ++next) {
        // "%1" gives index 0. Any other character after the percent sign, or the end of the text,
        // gives an index past the arguments, so the sign is copied as it stands: with two
        // arguments, "%3" stays "%3".
        const size_t index = *next == L'%' ? static_cast<size_t>(next[1] - L'1') : arguments.size();
        if (index < arguments.size()) {
            result += arguments.begin()[index];
            ++next;
        } else {
            result += *next;
        }
    }
    return result;
}

} // namespace

int CWinApp::DoMessageBox(LPCTSTR prompt, UINT type, UINT /*promptId*/)
{
    return showMessageBox(prompt, m_pszAppName, type);
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT helpId)
{
    if (CWinApp* app = AfxGetApp())
        return app->DoMessageBox(text, type, helpId);
    // An empty caption, since MessageBox would title a null one "Error".
    return showMessageBox(text, L"", type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId)
{
    CString text;
    text.LoadString(promptId);
    // A help id of -1 stands for the prompt's own id.
    return AfxMessageBox(text, type, helpId == static_cast<UINT>(-1) ? promptId : helpId);
}

void AfxFormatString1(CString& result, UINT formatId, LPCTSTR first)
{
    result = formatString(formatId, {first});
}

void AfxFormatString2(CString& result, UINT formatId, LPCTSTR first, LPCTSTR second)
{
    result = formatString(formatId, {first, second});
}
