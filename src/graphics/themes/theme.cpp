#include "graphics/themes/looks.h"

#include <ztlib/ztgdiplus.h>
#include <ztlib/ztresult.h>

#include <win/guards.h>

#include <cstdlib>

namespace ZtLib300 {

namespace {

/// No smart pointer, because a host may delete the factory itself.
ZtThemeFactory* currentFactory = nullptr;
ZtThemeFactory::themeType currentType = ZtThemeFactory::classic;

void install(ZtThemeFactory::themeType type)
{
    [[maybe_unused]] static const int destroyedAtUnload = std::atexit(UnloadZtThemeLibrary);

    ZtThemeFactory* const factory = type == ZtThemeFactory::pastel
                                        ? static_cast<ZtThemeFactory*>(new ZtPastelThemeFactory)
                                        : new ZtClassicThemeFactory;
    delete std::exchange(currentFactory, factory);
    currentType = type;
}

} // namespace

ZtThemeFactory::~ZtThemeFactory()
{
    if (currentFactory == this)
        currentFactory = nullptr;
}

ZtThemeFactory* ZtThemeFactory::Instance()
{
    if (!currentFactory)
        install(isGdiPlusInitialized() ? pastel : classic);
    return currentFactory;
}

Int16s ZtThemeFactory::SetTheme(themeType type)
{
    if (type == GetCurrentTheme())
        return TRUE;
    ZT_ASSERT(type == classic || type == pastel);
    if (type != classic && (type != pastel || !isGdiPlusInitialized()))
        return FALSE;
    install(type);
    return TRUE;
}

ZtThemeFactory::themeType ZtThemeFactory::GetCurrentTheme()
{
    Instance();
    return currentType;
}

void ZtThemeFactory::Destroy()
{
    delete currentFactory;
}

void UnloadZtThemeLibrary()
{
    ZtThemeFactory::Destroy();
}

void fillInside(HDC dc, const CRect& rect, HBRUSH brush)
{
    const win::SelectedObject noPen(dc, ::GetStockObject(NULL_PEN));
    const win::SelectedObject selected(dc, brush);
    ::Rectangle(dc, rect.left + 1, rect.top + 1, rect.right, rect.bottom);
}

} // namespace ZtLib300
