// A regular library has a module state of its own. It is current while the library's static
// objects, its application object among them, are built and destroyed; in between, each exported
// function selects it with AFX_MANAGE_STATE(AfxGetStaticModuleState()).

#include <mfc/winapp.h>

#include <utility>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

class LibraryModule {
public:
    LibraryModule() { enter(); }

    ~LibraryModule()
    {
        afx::detail::releaseExtensions(state);
        leave();
    }

    void enter() { m_callerState = AfxSetModuleState(&state); }
    void leave() { AfxSetModuleState(m_callerState); }

    AFX_MODULE_STATE state{reinterpret_cast<HINSTANCE>(&__ImageBase), TRUE};
    bool running = false;

private:
    AFX_MODULE_STATE* m_callerState = nullptr;
};

// Built before all other statics of the library and destroyed after them.
[[gnu::init_priority(101)]] LibraryModule library;

BOOL attach()
{
    CWinApp* app = AfxGetApp();
    library.running = !app || app->InitInstance();
    if (!library.running)
        app->ExitInstance();
    library.leave();
    return library.running;
}

void detach()
{
    library.enter();
    CWinApp* app = AfxGetApp();
    if (std::exchange(library.running, false) && app)
        app->ExitInstance();
}

} // namespace

AFX_MODULE_STATE* AfxGetStaticModuleState() noexcept
{
    return &library.state;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
        return attach();
    if (reason == DLL_PROCESS_DETACH)
        detach();
    return TRUE;
}
