#include <ztlib/ztwinutil.h>

#include <afxext.h>
#include <afxpriv.h>
#include <win/guards.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

namespace {

constexpr WORD plainDialogFontSize = 8;
constexpr WORD systemFontSize = 0;

bool isMDIClient(HWND window)
{
    NCHAR className[20];
    return ::GetClassNameW(window, className, std::size(className)) &&
           _wcsicmp(className, L"MDICLIENT") == 0;
}

HWND findMDIClient(HWND frame)
{
    const HWND first = ::GetWindow(frame, GW_CHILD);
    for (HWND child = first; child;) {
        if (isMDIClient(child))
            return child;
        child = ::GetWindow(child, GW_HWNDNEXT);
        if (child == first)
            break;
    }
    return nullptr;
}

bool isPlainDialogFont(const CString& face)
{
    return face == L"MS Shell Dlg" || face == L"MS Sans Serif" || face == L"Helv";
}

} // namespace

Int16s IsMDIFrame(HWND window)
{
    return findMDIClient(window) != nullptr;
}

HWND GetMDIClient(HWND frame)
{
    ZT_ASSERT(IsMDIFrame(frame));
    return findMDIClient(frame);
}

HGLOBAL LoadDlgTemplate(UINT id)
{
    const HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_DIALOG);
    const HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCE(id), RT_DIALOG);
    return resource ? ::LoadResource(module, resource) : nullptr;
}

HGLOBAL SetDlgTemplateFont(HGLOBAL dialogTemplate)
{
    // The handle of a resource is its address, and no block that could be locked.
    const win::LockedGlobal<const DLGTEMPLATE> block(dialogTemplate);
    const auto* source =
        block ? block.get() : static_cast<const DLGTEMPLATE*>(::LockResource(dialogTemplate));
    if (!source)
        return nullptr;

    CString face;
    WORD points = systemFontSize;
    if (CDialogTemplate::GetFont(source, face, points) &&
        !(::GetSystemMetrics(SM_DBCSENABLED) && isPlainDialogFont(face)))
        return nullptr;

    CDialogTemplate copy(source);
    return copy.SetSystemFont(points == plainDialogFontSize ? systemFontSize : points)
               ? copy.Detach()
               : nullptr;
}

void SetFocusToNextEnabledCtrl(const CWnd* dialog, CWnd* control, BOOL previous)
{
    if (!dialog || !control)
        return;

    // The walk never comes back to a disabled control, so it also ends at any that it has tried.
    std::vector<HWND> tried{control->m_hWnd};
    while (!::GetFocus()) {
        const HWND candidate = ::GetNextDlgTabItem(dialog->m_hWnd, tried.back(), previous);
        ZT_ASSERT(candidate);
        if (!candidate || std::ranges::find(tried, candidate) != tried.end())
            return;
        tried.push_back(candidate);
        ::SetFocus(candidate);
    }
}

Int16s LoadSysColorBitmap(const NCHAR* resourceName, CBitmap* bitmap)
{
    const HINSTANCE library = AfxGetResourceHandle();
    const HRSRC resource = ::FindResourceW(library, resourceName, RT_BITMAP);
    win::UniqueGdi<HBITMAP> loaded(resource ? AfxLoadSysColorBitmap(library, resource) : nullptr);
    if (!loaded)
        return FALSE;

    const bool attached = bitmap->Attach(loaded.get());
    ZT_ASSERT(attached);
    if (attached)
        loaded.release();
    return attached;
}

} // namespace ZtLib300
