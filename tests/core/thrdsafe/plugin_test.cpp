#include "fixtures/services/pluginlibrary.h"
#include "support/host.h"
#include "support/imports.h"
#include "support/messagewindow.h"
#include "support/rendezvous.h"

#include <gtest/gtest.h>

#include <thread>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr wchar_t plainPlugIn[] = L"plain_plugin.dll";
constexpr wchar_t safePlugIn[] = L"safe_plugin.dll";

std::jthread worker(std::function<void()> work)
{
    return std::jthread([work] {
        const ScopedThreadState state;
        work();
        ZtThreadSafeDLL::UninitForThread();
    });
}

HWND serverWindow()
{
    return FindWindowW(L"ServerThreadMainWindow", nullptr);
}

CString currentErrorText()
{
    const ZtErrorChain error = GetZtErrorChain();
    return error.getErrorInfo() ? error.getErrorInfo()->getCurrentErrorString() : L"no error";
}

class PlugIns : public testing::Test {
protected:
    PlugIns()
    {
        host.becomeThreadSafe();
        EXPECT_TRUE(ZtThreadSafeDLL::Init());
    }
    ~PlugIns() override { ZtThreadSafeDLL::Uninit(); }

    TestHost host;
};

TEST(PlugInsWithoutServer, LoadOnTheCallingThread)
{
    const TestHost host;
    EXPECT_TRUE(ZtThreadSafeDLL::Uninit());
    PlugIn plugIn(safePlugIn);
    ASSERT_EQ(plugIn.loadDLL(), ZtRNoError);
    EXPECT_TRUE(plugIn.callExport("IsOnLoadingThread"));
    EXPECT_FALSE(plugIn.needMarshaling(TRUE));
    EXPECT_EQ(plugIn.callExport("PreparedThreads"), 0);
}

TEST(PlugInsWithoutServer, FailedWindowEndsTheStartAndAllowsAnother)
{
    const TestHost host;
    {
        const ReplacedImport noWindows(CreateWindowExW, [](auto...) -> HWND { return nullptr; });
        EXPECT_EQ(PlugIn::CreateServerThread(), ZtRLowSystemResources);
        EXPECT_FALSE(ZtThreadSafeDLL::Init());
        EXPECT_FALSE(ZtThreadSafeDLL::InMultiThreadMode());
    }
    EXPECT_TRUE(ZtThreadSafeDLL::Init());
    EXPECT_FALSE(ZtThreadSafeDLL::Init());
    EXPECT_TRUE(ZtThreadSafeDLL::InMultiThreadMode() && serverWindow());
    EXPECT_TRUE(ZtThreadSafeDLL::Uninit());
    EXPECT_FALSE(ZtThreadSafeDLL::InMultiThreadMode() || serverWindow());
}

TEST_F(PlugIns, CallsOfManyThreadsRunOnTheServerAndErrorsReachTheirCaller)
{
    std::vector<std::jthread> workers;
    for (int number = 0; number < 6; ++number) {
        workers.push_back(worker([number] {
            const CString missing = CString(L"missing") + wchar_t(L'0' + number) + L".dll";
            PlugIn plugIn(plainPlugIn);
            for (int round = 0; round < 20; ++round) {
                ASSERT_EQ(plugIn.loadDLL(), ZtRNoError);
                const auto fail = [&] {
                    EXPECT_TRUE(plugIn.callExport("IsOnLoadingThread"));
                    EXPECT_TRUE(PlugIn::IsInServerThread());
                    return ZT_ERROR(FEGeneric + number);
                };
                EXPECT_EQ(plugIn.run(fail), FEGeneric + number);
                EXPECT_EQ(GetZtErrorChain().getCode(), FEGeneric + number);
                EXPECT_EQ(PlugIn(missing).loadDLL(), ZtRDLLNotFound);
                EXPECT_EQ(currentErrorText(), missing);
                ASSERT_EQ(plugIn.unloadDLL(), ZtRNoError);
            }
        }));
    }
    workers.clear();
    EXPECT_EQ(GetZtErrorChain().getCode(), ZtRNoError);
    EXPECT_FALSE(GetModuleHandleW(plainPlugIn));
}

TEST_F(PlugIns, RequestFromADispatchedMessageWaitsForItsOwnResult)
{
    PlugIn plugIn(plainPlugIn);
    ZtReturn nested = ZtRNoError;
    const MessageWindow window([&](UINT, LPARAM) {
        nested = plugIn.run([] { return ZT_ERROR(FEDiskFull); });
        EXPECT_EQ(GetZtErrorChain().getCode(), FEDiskFull);
    });

    const ZtReturn outer = plugIn.run([&] {
        PostMessageW(window.handle(), WM_APP, 0, 0);
        for (MSG next; !PeekMessageW(&next, serverWindow(), 0x537, 0x537, PM_NOREMOVE);)
            WaitMessage();
        return ZT_ERROR(FEBadPath);
    });
    EXPECT_EQ(nested, FEDiskFull);
    EXPECT_EQ(outer, FEBadPath);
    EXPECT_EQ(GetZtErrorChain().getCode(), FEBadPath);
}

TEST_F(PlugIns, CallerIsReleasedWhateverBecomesOfItsRequest)
{
    PlugIn plugIn(plainPlugIn);
    EXPECT_EQ(plugIn.run([]() -> ZtReturn { AfxThrowMemoryException(); }), ZtRMemoryFull);

    PlugIn::Request unknown(&plugIn, 77);
    EXPECT_TRUE(PlugIn::SendServerThreadMessage(&unknown));
    EXPECT_EQ(unknown.m_eRetType, PlugIn::Request::RetType_None);

    std::jthread([&] {
        EXPECT_EQ(plugIn.loadDLL(), ZtRProgrammingError) << "The thread has no state.";
        EXPECT_EQ(plugIn.unloadDLL(), ZtRProgrammingError);
    }).join();
    EXPECT_FALSE(plugIn.loadedSuccessfully());
}

TEST_F(PlugIns, ThreadSafeOneIsPreparedOnceForEachThreadAndCalledDirectly)
{
    PlugIn plugIn(safePlugIn);
    ASSERT_EQ(plugIn.loadDLL(), ZtRNoError);
    EXPECT_FALSE(plugIn.callExport("IsOnLoadingThread"));

    plugIn.callExport("RefuseOnce");
    for (const int prepared : {0, 1, 1}) {
        EXPECT_FALSE(plugIn.needMarshaling(TRUE));
        EXPECT_EQ(plugIn.callExport("PreparedThreads"), prepared);
    }
    worker([&] { EXPECT_FALSE(plugIn.needMarshaling(FALSE)); });
    worker([&] {
        plugIn.needMarshaling(TRUE);
        EXPECT_EQ(plugIn.callExport("PreparedThreads"), 2);
    });
    EXPECT_EQ(plugIn.callExport("PreparedThreads"), 1);
    for (int round = 0; round < 2; ++round) {
        ZtThreadSafeDLL::UninitForThread();
        EXPECT_EQ(plugIn.callExport("PreparedThreads"), 0);
    }
}

TEST_F(PlugIns, ThreadsMayEndWhileAThreadSafeOneIsUnloaded)
{
    std::atomic<bool> done = false;
    const std::jthread leaving = worker([&] {
        while (!done)
            ZtThreadSafeDLL::UninitForThread();
    });
    for (int round = 0; round < 40; ++round)
        EXPECT_EQ(PlugIn(safePlugIn).loadDLL(), ZtRNoError);
    done = true;
}

TEST_F(PlugIns, ShutDownServesOrRefusesEveryRequestInFlight)
{
    PlugIn plugIn(plainPlugIn);
    for (int round = 0; round < 8; ++round) {
        Latch busy(4);
        std::vector<std::jthread> workers;
        for (int number = 0; number < 4; ++number) {
            workers.push_back(worker([&] {
                PlugIn::Call call = [] { return FEHardIO; };
                for (bool first = true;; first = false) {
                    PlugIn::Request request(&plugIn, PlugIn::Request::FirstCustomOperation, &call);
                    if (!PlugIn::SendServerThreadMessage(&request))
                        return;
                    EXPECT_EQ(request.m_result, FEHardIO);
                    if (first)
                        busy.count_down();
                }
            }));
        }
        busy.wait();
        ZtThreadSafeDLL::Uninit();
        workers.clear();
        ASSERT_TRUE(ZtThreadSafeDLL::Init());
    }
}

TEST_F(PlugIns, ShutDownOutlastsAPlugInThatPumpsAndSends)
{
    PlugIn plugIn(plainPlugIn);
    CEvent pumping;
    bool answered = false;
    const MessageWindow window([&](UINT, LPARAM) { answered = true; });
    const std::jthread caller = worker([&] {
        plugIn.run([&] {
            pumping.SetEvent();
            for (MSG message{}; message.message != 0x538;)
                GetMessageW(&message, nullptr, 0, 0);
            return SendMessageW(window.handle(), WM_APP, 0, 0);
        });
    });
    pumping.Lock();
    ZtThreadSafeDLL::Uninit();
    EXPECT_TRUE(answered);
}

TEST_F(PlugIns, ModuleUnloadsWhatTheHostForgot)
{
    ASSERT_EQ((new PlugIn(safePlugIn))->loadDLL(), ZtRNoError);
    ZT_THREAD_STATE* const state = ZtGetThreadState();
    host.ExitInstance();
    EXPECT_FALSE(GetModuleHandleW(safePlugIn));
    state->Release();
}

} // namespace
