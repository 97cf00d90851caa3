#include "support/host.h"
#include "support/imports.h"
#include "support/messagewindow.h"
#include "support/pump.h"

#include <afxdisp.h>
#include <afxpriv.h>
#include <gtest/gtest.h>
#include <ztlib/syncobjs.h>
#include <ztlib/ztresult.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

using namespace ZtLib300;
using namespace zttest;

namespace {

TEST(Module, IsOptional)
{
    EXPECT_EQ(ZtModule::GetModule(), nullptr);
    EXPECT_TRUE(IsSilentMode());
    EXPECT_EQ(ZtGetThreadState(), nullptr);
    EXPECT_FALSE(ZtSetThreadState(nullptr));
}

TEST(Module, ALibraryHostHasAModuleOfItsOwn)
{
    const TestHost program;
    const win::UniqueModule library(LoadLibraryW(L"library_host.dll"));
    ASSERT_TRUE(library);

    ZT_ERROR(FEDiskFull);
    const auto fail = win::procAddress<ZtReturn (*)(ZtReturn)>(library.get(), "failInOwnModule");
    EXPECT_EQ(fail(FEBadPath), FEBadPath);
    EXPECT_EQ(GetZtErrorChain().getCode(), FEDiskFull);
    EXPECT_EQ(win::procAddress<HINSTANCE (*)()>(library.get(), "findVersionResource")(),
              GetModuleHandleW(L"ztlib.dll"));
}

TEST(Module, TheHostsHooksDecideStartUpAndTheTypeLibrary)
{
    struct Host : BareHost {
        const GUID& getTypeLibID() override { return IID_IDispatch; }
        Int16s registerDocTemplates() override { return hasTemplates; }
        Int16s hasTemplates = FALSE;
    };

    EXPECT_EQ(TestHost().GetTypeLibCache(), nullptr);
    Host host;
    ASSERT_EQ(host.loadEnglishResources(), ZtRNoError);
    EXPECT_FALSE(host.InitInstance());
    host.hasTemplates = TRUE;
    EXPECT_TRUE(host.InitInstance());
    EXPECT_EQ(host.GetTypeLibCache(), AfxGetTypeLibCache(&IID_IDispatch));
    host.ExitInstance();
}

TEST(Module, LooksForResourcesNowhereButInItsOwnFolder)
{
    BareHost host;
    const ReplacedImport overlongPath(GetModuleFileNameW,
                                      [](HMODULE, LPWSTR, DWORD size) { return size; });
    EXPECT_EQ(host.loadEnglishResources(), ZtRDLLNotFound);
}

TEST(Module, StartsAndEndsOle)
{
    std::jthread([] {
        APTTYPE type{};
        APTTYPEQUALIFIER qualifier{};
        ASSERT_EQ(ZtModule::OleInit(), S_OK);
        EXPECT_EQ(CoGetApartmentType(&type, &qualifier), S_OK);
        ZtModule::OleTerm();
        EXPECT_EQ(CoGetApartmentType(&type, &qualifier), CO_E_NOTINITIALIZED);

        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        EXPECT_EQ(ZtModule::OleInit(), RPC_E_CHANGED_MODE);
        EXPECT_EQ(CoGetApartmentType(&type, &qualifier), S_OK) << "the thread keeps its apartment";
        CoUninitialize();
    }).join();
}

TEST(Module, KeepsTaskDataAndAFullTemporaryPath)
{
    TestHost host;
    int data = 0;
    EXPECT_FALSE(host.removeTaskData(1));
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(host.addTaskData(1, &data));
        EXPECT_EQ(host.lookupTaskData(1), &data);
        EXPECT_FALSE(host.removeTaskData(2));
        EXPECT_TRUE(host.removeTaskData(1));
        EXPECT_EQ(host.lookupTaskData(1), nullptr);
    }

    host.setTempFilePath(L"scratch");
    EXPECT_STREQ(host.getTempFilePath(), (std::filesystem::current_path() / L"scratch").c_str());
    host.setTempFilePath(nullptr);
    EXPECT_STREQ(host.getTempFilePath(), L"");
}

struct WatchedState : ZT_THREAD_STATE {
    explicit WatchedState(bool& deleted) : ZT_THREAD_STATE(1), m_deleted(deleted) {}
    ~WatchedState() override { m_deleted = true; }
    bool& m_deleted;
};

TEST(ThreadState, AThreadKeepsItsFirstStateUntilTheLastRelease)
{
    TestHost host;
    EXPECT_TRUE(host.uninitThreadState());

    bool deleted = false;
    auto* state = new WatchedState(deleted);
    ASSERT_TRUE(host.initThreadState(state));
    ZT_ERROR(FEDiskFull);
    std::jthread([&] {
        EXPECT_EQ(ZtGetThreadState(), nullptr);
        host.initThreadState(state);
        EXPECT_EQ(GetZtErrorChain().getCode(), FEDiskFull);
        host.uninitThreadState();
    }).join();

    ZT_THREAD_STATE other(2);
    EXPECT_TRUE(host.initThreadState(&other));
    EXPECT_EQ(ZtGetThreadState(), state);
    EXPECT_EQ(GetZtErrorChain().getCode(), ZtRNoError);
    EXPECT_EQ(other.AddRef(), 1);

    EXPECT_FALSE(deleted);
    EXPECT_TRUE(host.uninitThreadState());
    EXPECT_TRUE(deleted);
    EXPECT_EQ(ZtGetThreadState(), nullptr);
}

TEST(ThreadState, ACopyMakesItsOwnEvent)
{
    ZT_THREAD_STATE state(7);
    state.setError(ZtErrorChain::UserCancelled);
    int created = 0;
    ZtEvent* event = state.getDllServerThreadEvent(&created);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(state.getDllServerThreadEvent(&created), event);
    EXPECT_EQ(created, 0);

    ZT_THREAD_STATE copy = state;
    EXPECT_EQ(copy.getThreadId(), 7U);
    EXPECT_EQ(copy.getError().getCode(), ZtRUserCancelled);
    EXPECT_NE(copy.getDllServerThreadEvent(), event);
}

class Pumps : public testing::Test, protected TestHost {
protected:
    Pumps() { pumpPending(); }

    BOOL OnIdle(LONG count) override
    {
        m_log += "idle" + std::to_string(count) + ' ';
        return count < 1;
    }
    void post(LPARAM number) { PostMessageW(m_window.handle(), WM_APP, 0, number); }

    std::string m_log;
    MessageWindow m_window{[this](UINT, LPARAM number) { m_log += std::to_string(number) + ' '; }};
};

TEST_F(Pumps, DispatchWhatWaitsAndIdleOtherwise)
{
    for (const LPARAM number : {1, 2, 3})
        post(number);
    EXPECT_TRUE(pumpOneMessage());
    EXPECT_EQ(m_log, "1 ");
    pumpWaitingMessages();
    EXPECT_FALSE(pumpOneMessage());
    EXPECT_EQ(m_log, "1 2 3 idle0 idle1 ");

    m_log.clear();
    DisableIdle();
    performIdleTasks();
    EnableIdle();
    performIdleTasks();
    EXPECT_EQ(m_log, "idle0 idle1 ");
}

TEST_F(Pumps, LeaveTheMainLoopItsMessages)
{
    post(1);
    PostMessageW(m_window.handle(), MainLoopOnlyMessage, 0, 0);
    post(2);
    PostQuitMessage(3);

    for (const UINT kept : {MainLoopOnlyMessage, UINT{WM_QUIT}}) {
        pumpWaitingMessages();
        EXPECT_FALSE(pumpOneMessage());
        MSG message{};
        ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(message.message, kept);
    }
    EXPECT_EQ(m_log, "1 2 ");

    PostMessageW(m_window.handle(), WM_KICKIDLE, 0, 0);
    PostQuitMessage(0);
    EXPECT_TRUE(pumpMessage());
    EXPECT_FALSE(pumpMessage());
}

// A quit posted between a pump's look at the queue and its take overtakes a timer or a paint, so
// the pump takes the quit instead. A hook on the look makes that happen every time.
class QuitOvertakingATimer {
public:
    explicit QuitOvertakingATimer(HWND window)
        : m_window(window),
          m_hook(SetWindowsHookExW(WH_GETMESSAGE, &onMessage, nullptr, GetCurrentThreadId()))
    {
        s_posted = false;
        SetTimer(m_window, 1, 1, nullptr);
        Sleep(20); // the timer is due before the pump looks
    }
    ~QuitOvertakingATimer()
    {
        KillTimer(m_window, 1);
        UnhookWindowsHookEx(m_hook);
    }
    bool hooked() const { return m_hook != nullptr; }
    static bool posted() { return s_posted; }

    static constexpr int QuitCode = 9;

private:
    static LRESULT CALLBACK onMessage(int code, WPARAM removal, LPARAM parameter)
    {
        const auto* message = reinterpret_cast<const MSG*>(parameter);
        if (code == HC_ACTION && removal == PM_NOREMOVE && message->message == WM_TIMER &&
            !s_posted) {
            s_posted = true;
            PostQuitMessage(QuitCode);
        }
        return CallNextHookEx(nullptr, code, removal, parameter);
    }

    static inline bool s_posted = false;
    HWND m_window;
    HHOOK m_hook;
};

TEST_F(Pumps, NeverTakeAQuitPostedWhileTheyRun)
{
    // pumpWaitingMessages looks once before its loop, to decide whether to idle. A posted message
    // ranks above the timer, so its first look at the timer is the one in its loop.
    const struct {
        const char* name;
        std::function<void()> pump;
        std::string dispatched;
    } pumps[] = {
        {"pumpOneMessage", [this] { EXPECT_FALSE(pumpOneMessage()); }, ""},
        {"pumpWaitingMessages",
         [this] {
             post(1);
             pumpWaitingMessages();
         },
         "1 "},
    };
    for (const auto& [name, pump, dispatched] : pumps) {
        SCOPED_TRACE(name);
        m_log.clear();
        {
            const QuitOvertakingATimer race(m_window.handle());
            ASSERT_TRUE(race.hooked());
            pump();
            ASSERT_TRUE(race.posted());
        }
        EXPECT_EQ(m_log, dispatched);
        MSG message{};
        EXPECT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(message.message, UINT{WM_QUIT});
        EXPECT_EQ(message.wParam, WPARAM{QuitOvertakingATimer::QuitCode});
        pumpPending();
    }
}

} // namespace
