#include <ztlib/ztdiagnostics.h>

#include "fixtures/services/recording.h"
#include "support/document.h"
#include "support/host.h"

#include <ztlib/ztregkey.h>

#include <win/com.h>

#include <gmock/gmock.h>

using namespace ZtLib300;
using namespace zttest;
using namespace testing;

namespace {

class LoggerBridge : public Test {
protected:
    ~LoggerBridge() override { DisableAssertAndRuntimeLoggingForZTLIB(); }

    static void enableFrom(const char* folder, int level)
    {
        ZtRegString(HKEY_LOCAL_MACHINE, ZtProductKey, L"CommonFiles")
            .set((programFolder() / folder / "").c_str());
        EnableAssertAndRuntimeLoggingForZTLIB(level, "App");
    }

    static bool isLoaded() { return GetModuleHandleW(L"tamlogger.dll"); }

    TestHost host;
};

TEST_F(LoggerBridge, LoggerReceivesAssertionsAndErrorsUntilDisabled)
{
    enableFrom("logger", 100);
    EXPECT_TRUE(ZtShouldLogRuntimeInfo(31));
    EXPECT_FALSE(ZtShouldLogRuntimeInfo(32));
    ZT_ASSERT(1 + 1 == 3);
    ZtAssertNotNull(nullptr, "f", 1, "null");
    ZtAssertNotNull(&host, "f", 1, "host");
    ZtAssertKindOf(RUNTIME_CLASS(CWnd), &host, "f", 1, "window");
    ZtAssertKindOf(RUNTIME_CLASS(CWinApp), &host, "f", 1, "application");
    ZtRStoreError(FEDiskFull, 12, "here.cpp", ZtRNoError, L"100%s");
    ZtRStoreError(FEDiskFull, ZtRNoError, L"without a place");
    ZT_ERROR(FEStopRecord);

    DisableAssertAndRuntimeLoggingForZTLIB();
    ZT_ASSERT(1 + 1 == 4);
    ZT_ERROR(FEDiskFull);
    EXPECT_FALSE(isLoaded());
    EXPECT_THAT(journal(),
                ElementsAre("start App", "assert 1 + 1 == 3", "assert null", "assert window",
                            MatchesRegex(R"(Error 14542 \(here\.cpp, 12\): \w.+: 100%s)")));
}

TEST_F(LoggerBridge, NegativeLevelTriesOnceAndSuccessForgetsAFailure)
{
    EnableAssertAndRuntimeLoggingForZTLIB(-1, "App");
    enableFrom("logger", -1);
    EXPECT_FALSE(isLoaded() || ZtShouldLogRuntimeInfo(0));

    enableFrom("logger", 1);
    enableFrom("logger", 0);
    enableFrom("logger", -1);
    EXPECT_THAT(journal(), ElementsAre("start App", "start App"));
    EXPECT_TRUE(ZtShouldLogRuntimeInfo(0));
    EXPECT_FALSE(ZtShouldLogRuntimeInfo(1) || ZtAssertionsEnabled);
    DisableAssertAndRuntimeLoggingForZTLIB();
    EXPECT_FALSE(isLoaded()) << "Two enables hold one reference.";
}

TEST_F(LoggerBridge, LibraryThatIsNoLoggerLeavesNothingBehind)
{
    enableFrom("logger", 1);
    enableFrom("false_logger", 1);
    EXPECT_FALSE(isLoaded() || ZtShouldLogRuntimeInfo(0) || ZtAssertionsEnabled);
}

TEST_F(LoggerBridge, PathBeyondTheSystemLimitLoadsNothing)
{
    std::wstring detour;
    while (detour.size() < MAX_PATH)
        detour += L"logger\\..\\";
    ZtRegString(HKEY_LOCAL_MACHINE, ZtProductKey, L"CommonFiles")
        .set((programFolder() / detour / "logger" / "").c_str());
    EnableAssertAndRuntimeLoggingForZTLIB(1, "App");
    EXPECT_FALSE(isLoaded() || ZtShouldLogRuntimeInfo(0));
    EXPECT_THAT(journal(), IsEmpty());
}

TEST_F(LoggerBridge, HearsOfADocumentWithoutSummary)
{
    const std::filesystem::path path = tempFolder() / "report.rpt";
    {
        TestDocument saved;
        ASSERT_TRUE(saved.OnNewDocument() && saved.DoSave(path.c_str()));
    }
    win::ComPtr<IStorage> file;
    ASSERT_HRESULT_SUCCEEDED(StgOpenStorage(path.c_str(), nullptr,
                                            STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0,
                                            file.GetAddressOf()));
    ASSERT_HRESULT_SUCCEEDED(file->DestroyElement(L"\5SummaryInformation"));
    file.Reset();

    enableFrom("logger", 1);
    EXPECT_TRUE(TestDocument().open(path.c_str()));
    EXPECT_THAT(journal(), Contains(StartsWith("Failed to load the Summary Information stream.")));
}

} // namespace
