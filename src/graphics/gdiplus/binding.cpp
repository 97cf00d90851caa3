/*
 * Starts and stops GDI+ and holds the function pointers through which it is called. A start is
 * assembled in a local session and published only when complete, so a failed one leaves GDI+
 * marked as stopped. Stopping empties the shared session before it takes the library down.
 */
#include "graphics/gdiplus/binding.h"

#include <ztlib/ztgdiplus.h>

namespace ZtLib300 {

namespace {

/// The module has no owning guard: GDI+ must not be unloaded from the loader's own clean-up when a
/// host has left it running.
struct Session {
    // Doubles as the running mark: 0 means stopped.
    unsigned number = 0;
    HMODULE module = nullptr;
    ULONG_PTR token = 0;
    ULONG_PTR hookToken = 0;
    Gdiplus::NotificationUnhookProc unhook = nullptr;
    decltype(&Gdiplus::GdiplusShutdown) shutDown = nullptr;
    gdiplus::Api api;
};

constinit Session session;
unsigned sessionCount = 0;

gdiplus::Api bind(HMODULE module)
{
    gdiplus::Api api;
#define ZT_GDIPLUS_BIND(name) api.name = win::procAddress<decltype(api.name)>(module, #name);
    ZT_GDIPLUS_FUNCTIONS(ZT_GDIPLUS_BIND)
#undef ZT_GDIPLUS_BIND
    return api;
}

} // namespace

const gdiplus::Api& gdiplus::api()
{
    return session.api;
}

unsigned gdiplus::currentSession()
{
    return session.number;
}

void initializeGdiPlus()
{
    if (isGdiPlusInitialized())
        return;

    // The guard unloads the library on each early return; release hands it to the session once the
    // start has succeeded.
    win::UniqueModule module(::LoadLibraryW(L"gdiplus.dll"));
    const auto startUp =
        win::procAddress<decltype(&Gdiplus::GdiplusStartup)>(module.get(), "GdiplusStartup");
    Session started;
    started.shutDown =
        win::procAddress<decltype(started.shutDown)>(module.get(), "GdiplusShutdown");

    // Without its background thread, GDI+ has to be hooked into this one.
    Gdiplus::GdiplusStartupInput input;
    input.SuppressBackgroundThread = TRUE;
    Gdiplus::GdiplusStartupOutput output;
    if (!startUp || !started.shutDown || startUp(&started.token, &input, &output) != Gdiplus::Ok)
        return;
    output.NotificationHook(&started.hookToken);

    started.unhook = output.NotificationUnhook;
    started.api = bind(module.get());
    started.module = module.release();
    // The counter is not reset by a stop, so objects from an earlier session do not match a later
    // one.
    started.number = ++sessionCount;
    session = started;
}

void destroyGdiPlus()
{
    if (!isGdiPlusInitialized())
        return;

    // From here on the API pointers are null and owners count as empty. The hook must go before
    // the shutdown, and the library last, as both calls run inside it.
    const Session ended = std::exchange(session, {});
    ended.unhook(ended.hookToken);
    ended.shutDown(ended.token);
    ::FreeLibrary(ended.module);
}

BOOL isGdiPlusInitialized()
{
    return session.number != 0;
}

} // namespace ZtLib300
