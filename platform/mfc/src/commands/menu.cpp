#include <afxwin.h>

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {
constexpr afx::detail::HandleMap menus(afx::detail::HandleKind::Menu);
}

CMenu::CMenu() = default;

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU handle)
{
    return menus.fromHandle<CMenu>(handle, [](CMenu& menu, HMENU h) { menu.m_hMenu = h; });
}

CMenu* CMenu::FromHandlePermanent(HMENU handle)
{
    return static_cast<CMenu*>(menus.permanent(handle));
}

BOOL CMenu::Attach(HMENU handle)
{
    if (!handle || m_hMenu)
        return FALSE;
    menus.attach(handle, this);
    m_hMenu = handle;
    return TRUE;
}

HMENU CMenu::Detach()
{
    if (m_hMenu)
        menus.detach(m_hMenu, this);
    return std::exchange(m_hMenu, nullptr);
}

HMENU CMenu::GetSafeHmenu() const
{
    const CMenu* const volatile self = this;
    return self ? m_hMenu : nullptr;
}

BOOL CMenu::LoadMenu(LPCTSTR name)
{
    return !m_hMenu && Attach(::LoadMenu(AfxFindResourceHandle(name, RT_MENU), name));
}

BOOL CMenu::DestroyMenu()
{
    return m_hMenu && ::DestroyMenu(Detach());
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    const int capacity = ::GetMenuString(m_hMenu, item, nullptr, 0, flags) + 1;
    text.ReleaseBuffer(::GetMenuString(m_hMenu, item, text.GetBuffer(capacity), capacity, flags));
    return text.GetLength();
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect)
{
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner->GetSafeHwnd(), rect);
}
