#pragma once

#include <ztlib/ztbase.h>

#include <win/guards.h>

#include <uxtheme.h>

namespace ZtLib300 {

/// The system's visual styles, loaded on first use. While they are missing or switched off, the
/// calls give null or S_FALSE and do nothing. For the user-interface thread.
class ZTLIB_API ZtUxTheme {
public:
    static ZtUxTheme* Instance();

    BOOL isAppThemed();
    HTHEME openThemeData(HWND window, const NCHAR* classList);
    HRESULT closeThemeData(HTHEME theme);
    HRESULT drawThemeBackground(HTHEME theme, HDC dc, int partId, int stateId, const RECT* rect,
                                const RECT* clip);

private:
    ZtUxTheme() = default;
    void load();

    decltype(&::OpenThemeData) m_openThemeData = nullptr;
    decltype(&::CloseThemeData) m_closeThemeData = nullptr;
    decltype(&::DrawThemeBackground) m_drawThemeBackground = nullptr;
    decltype(&::IsAppThemed) m_isAppThemed = nullptr;
    bool m_loadAttempted = false;
    win::UniqueModule m_module;
};

} // namespace ZtLib300
