#include <afxdlgs.h>

#include <win/guards.h>

#include <typeinfo>

namespace {

/// The dialog whose hook has not been called yet. The creation hook cannot find its window, which
/// is not the first one that the system creates.
thread_local CFileDialog* openingDialog = nullptr;

UINT_PTR CALLBACK fileDialogHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG && openingDialog)
        std::exchange(openingDialog, nullptr)->SubclassWindow(window);
    return AfxDlgProc(window, message, wParam, lParam);
}

/// The same texts, each ended by a zero, and then an empty one.
CString toFilterList(const CString& filter)
{
    CString list;
    for (int index = 0; index < filter.GetLength(); ++index)
        list.AppendChar(filter[index] == L'|' ? L'\0' : filter[index]);
    list.AppendChar(L'\0');
    return list;
}

} // namespace

IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

CFileDialog::CFileDialog(BOOL open, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags,
                         LPCTSTR filter, CWnd* parent, DWORD structSize, BOOL vistaStyle)
    : CCommonDialog(parent), m_bOpenFileDialog(open), m_bVistaStyle(vistaStyle),
      m_filter(toFilterList(filter)), m_defaultExtension(defaultExtension)
{
    if (fileName)
        ::lstrcpyn(m_path.data(), fileName, static_cast<int>(m_path.size()));

    m_ofn.lStructSize = structSize != 0 && structSize < sizeof m_ofn ? structSize : sizeof m_ofn;
    m_ofn.hInstance = AfxGetResourceHandle();
    m_ofn.lpstrFilter = filter ? m_filter.GetString() : nullptr;
    m_ofn.lpstrDefExt = defaultExtension ? m_defaultExtension.GetString() : nullptr;
    m_ofn.lpstrFile = m_path.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_path.size());
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLEHOOK;
    m_ofn.lpfnHook = fileDialogHook;
}

INT_PTR CFileDialog::DoModal()
{
    const bool hasTemplate = m_ofn.Flags & (OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE);
    if (m_bVistaStyle && !hasTemplate && typeid(*this) == typeid(CFileDialog))
        m_ofn.Flags &= ~OFN_ENABLEHOOK;

    m_ofn.hwndOwner = PreModal();
    AfxUnhookWindowCreate();
    const win::ScopeExit leaveModalState([this] { PostModal(); });
    const win::ScopedValue opening(openingDialog, this);
    const BOOL accepted = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
    return accepted ? IDOK : IDCANCEL;
}

CString CFileDialog::askDialog(UINT message) const
{
    const auto ask = [&](CString& text, int capacity) {
        TCHAR* const buffer = text.GetBuffer(capacity);
        buffer[0] = L'\0';
        const auto needed = static_cast<int>(::SendMessage(::GetParent(m_hWnd), message, capacity,
                                                           reinterpret_cast<LPARAM>(buffer)));
        text.ReleaseBuffer(needed > 0 && needed <= capacity ? -1 : 0);
        return needed;
    };

    CString text;
    if (const int needed = ask(text, MAX_PATH); needed > MAX_PATH)
        ask(text, needed);
    return text;
}

CString CFileDialog::GetPathName() const
{
    return m_hWnd ? askDialog(CDM_GETFILEPATH) : CString(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileName() const
{
    const CString path = m_hWnd ? askDialog(CDM_GETSPEC) : GetPathName();
    return path.Mid(path.ReverseFind(L'\\') + 1);
}

CString CFileDialog::GetFolderPath() const
{
    if (m_hWnd)
        return askDialog(CDM_GETFOLDERPATH);

    const CString path = GetPathName();
    const int separator = path.ReverseFind(L'\\');
    const bool isRoot = separator > 0 && path[separator - 1] == L':';
    return path.Left(isRoot ? separator + 1 : separator);
}

void CFileDialog::OnInitDone()
{
    GetParent()->CenterWindow();
}

BOOL CFileDialog::OnFileNameOK()
{
    return FALSE;
}

void CFileDialog::OnFileNameChange() {}

void CFileDialog::OnFolderChange() {}

void CFileDialog::OnTypeChange() {}

BOOL CFileDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (CCommonDialog::OnNotify(wParam, lParam, result))
        return TRUE;

    switch (reinterpret_cast<const NMHDR*>(lParam)->code) {
    case CDN_INITDONE:
        OnInitDone();
        return TRUE;
    case CDN_SELCHANGE:
        OnFileNameChange();
        return TRUE;
    case CDN_FOLDERCHANGE:
        OnFolderChange();
        return TRUE;
    case CDN_TYPECHANGE:
        OnTypeChange();
        return TRUE;
    case CDN_FILEOK:
        *result = OnFileNameOK();
        ::SetWindowLongPtr(m_hWnd, DWLP_MSGRESULT, *result);
        return TRUE;
    default:
        return FALSE;
    }
}
