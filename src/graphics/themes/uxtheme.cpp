#include <ztlib/ztuxtheme.h>

namespace ZtLib300 {

ZtUxTheme* ZtUxTheme::Instance()
{
    static ZtUxTheme instance;
    return &instance;
}

void ZtUxTheme::load()
{
    m_loadAttempted = true;
    m_module.reset(::LoadLibraryW(L"uxTheme"));

    const auto bind = [this]<class Function>(Function& function, const char* name) {
        function = win::procAddress<Function>(m_module.get(), name);
    };
    bind(m_openThemeData, "OpenThemeData");
    bind(m_closeThemeData, "CloseThemeData");
    bind(m_drawThemeBackground, "DrawThemeBackground");
    bind(m_isAppThemed, "IsAppThemed");
}

BOOL ZtUxTheme::isAppThemed()
{
    if (!m_loadAttempted)
        load();
    return m_isAppThemed && m_isAppThemed();
}

HTHEME ZtUxTheme::openThemeData(HWND window, const NCHAR* classList)
{
    return isAppThemed() && m_openThemeData ? m_openThemeData(window, classList) : nullptr;
}

HRESULT ZtUxTheme::closeThemeData(HTHEME theme)
{
    return isAppThemed() && m_closeThemeData ? m_closeThemeData(theme) : S_FALSE;
}

HRESULT ZtUxTheme::drawThemeBackground(HTHEME theme, HDC dc, int partId, int stateId,
                                       const RECT* rect, const RECT* clip)
{
    if (!isAppThemed() || !m_drawThemeBackground)
        return S_FALSE;
    return m_drawThemeBackground(theme, dc, partId, stateId, rect, clip);
}

} // namespace ZtLib300
