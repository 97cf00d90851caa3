/*
 * Checks which application, instance and resources the global functions find when a program and a
 * library each have their own. Code runs in the library's state by passing a function to its
 * RunInside export, and the same questions are then asked from the program. Further tests cover
 * unloading, a refused start, new threads and window procedures.
 */
#include "fixtures/modules/ids.h"

#include <afxwin.h>
#include <win/guards.h>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

CString loadString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

// Gives an empty string when the variable is not set, since the buffer starts zeroed.
CString exitedApp()
{
    wchar_t name[32] = {};
    GetEnvironmentVariable(L"EXITED_APP", name, std::size(name));
    return name;
}

void expectExtensionIsFound()
{
    EXPECT_STREQ(loadString(IDS_EXTENSION_ONLY), L"from the extension");
    EXPECT_NE(CRuntimeClass::FromName("ExtensionObject"), nullptr);
}

// Members are destroyed in reverse order, so the library is unloaded while the program's
// application still exists. Actions passed to runInLibrary are plain function pointers, so their
// lambdas can't capture anything.
class ModuleState : public testing::Test {
protected:
    void runInLibrary(void (*action)())
    {
        const auto runInside = win::procAddress<void (*)(void (*)())>(library.get(), "RunInside");
        ASSERT_NE(runInside, nullptr);
        runInside(action);
    }

    CWinApp app{L"Program"};
    win::UniqueModule library{LoadLibrary(L"mfc_regular.dll")};
};

TEST_F(ModuleState, EachHostSeesItsOwnApplicationAndResourcesAndTheExtension)
{
    runInLibrary([] {
        EXPECT_STREQ(AfxGetAppName(), L"Library");
        EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandle(L"mfc_regular.dll"));
        EXPECT_STREQ(loadString(IDS_WHO), L"regular");
        expectExtensionIsFound();
    });

    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandle(nullptr));
    EXPECT_STREQ(loadString(IDS_WHO), L"program");
    expectExtensionIsFound();
}

TEST_F(ModuleState, UnloadingEndsTheLibrarysApplicationAndLeavesTheSearch)
{
    library.reset();

    EXPECT_STREQ(exitedApp(), L"Library");
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_STREQ(loadString(IDS_EXTENSION_ONLY), L"");
    EXPECT_EQ(CRuntimeClass::FromName("ExtensionObject"), nullptr);
}

TEST_F(ModuleState, ALibraryThatRefusesToStartDoesNotLoadOrStayCurrent)
{
    // The library must be unloaded first: loading it again while it is in memory would only raise
    // its count and never run its start code.
    library.reset();
    SetEnvironmentVariable(L"REFUSE_TO_START", L"1");
    library.reset(LoadLibrary(L"mfc_regular.dll"));
    // Cleared at once so that the fixtures of later tests can load the library.
    SetEnvironmentVariable(L"REFUSE_TO_START", nullptr);

    EXPECT_FALSE(library);
    EXPECT_EQ(AfxGetApp(), &app);
}

TEST_F(ModuleState, OnlyThreadsOfTheLayerInheritTheCurrentState)
{
    runInLibrary([] {
        CString seen;
        const auto record = [](void* name) -> UINT {
            *static_cast<CString*>(name) = AfxGetAppName();
            return 0;
        };
        // Starts suspended so that automatic deletion is off before the thread can end and delete
        // the object that worker owns.
        const std::unique_ptr<CWinThread> worker(
            AfxBeginThread(record, &seen, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
        worker->m_bAutoDelete = FALSE;
        worker->ResumeThread();
        WaitForSingleObject(*worker, INFINITE);
        EXPECT_STREQ(seen, L"Library");

        // A thread started outside the layer inherits nothing and falls back to the program's
        // state.
        std::thread(record, &seen).join();
        EXPECT_STREQ(seen, L"Program");
    });
}

class NameWindow : public CWnd {
public:
    CString seen;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        seen = AfxGetAppName();
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(ModuleState, AWindowsHandlersRunUnderTheStateThatMadeIt)
{
    // Static because the lambda can't capture a local. It is therefore reset by hand below, before
    // the fixture unloads the library.
    static std::unique_ptr<NameWindow> window;
    runInLibrary([] {
        window = std::make_unique<NameWindow>();
        window->CreateEx(0, nullptr, L"", WS_POPUP, CRect(), nullptr, 0);
    });

    // Drops the name recorded while the window was being created, so only the message sent from
    // the program's state counts.
    window->seen.Empty();
    window->SendMessage(WM_NULL);
    EXPECT_STREQ(window->seen, L"Library");
    EXPECT_EQ(AfxGetApp(), &app);
    window.reset();
}

} // namespace
