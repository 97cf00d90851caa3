#include "core/errors/errorsupport.h"
#include "fixtures/modules/german.h"

#include <ztlib/ztdllarray.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsystem.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr wchar_t plainLibrary[] = L"plain_res_xx.dll";
constexpr LANGID german = 0x0407;

/// Writes what happens to it into a log.
class LoggedDLL : public ZtRefTrackingDLL {
public:
    using ZtRefTrackingDLL::addReference;
    using ZtRefTrackingDLL::canUnload;
    using ZtRefTrackingDLL::removeReference;

    LoggedDLL(std::string& log, char name, ZtReturn initResult = ZtRNoError)
        : ZtRefTrackingDLL(plainLibrary), m_log(log), m_name(name), m_initResult(initResult)
    {
    }
    ~LoggedDLL() override { note("delete"); }

    ZtReturn initializeDLL() override { return note("init"), m_initResult; }
    ZtReturn uninitializeDLL() override { return note("uninit"), ZtRNoError; }

private:
    void note(const char* event) { m_log += std::string(event) + m_name + ' '; }

    std::string& m_log;
    char m_name;
    ZtReturn m_initResult;
};

bool isLoaded(const wchar_t* name)
{
    return GetModuleHandleW(name) != nullptr;
}

TEST(Libraries, LoadOnceAndUnloadWithoutAModule)
{
    std::string log;
    LoggedDLL dll(log, 'A');
    EXPECT_EQ(dll.getFunction("answer"), nullptr);
    ASSERT_EQ(dll.loadDLL(), ZtRNoError);
    EXPECT_EQ(dll.loadDLL(), ZtRNoError);
    EXPECT_EQ(reinterpret_cast<int (*)()>(dll.getFunction("answer"))(), 42);
    EXPECT_EQ(dll.getFunction("question"), nullptr);

    dll.unloadDLL();
    dll.unloadDLL();
    EXPECT_FALSE(dll.loadedSuccessfully() || isLoaded(plainLibrary));
    EXPECT_EQ(log, "initA uninitA ");
    EXPECT_STREQ(ZtDLL(LR"(C:\Dir\Sub\MyLib.DLL)").getModuleName(), L"mylib");
}

TEST(Libraries, OnlyAFailedInitialisationIsFinal)
{
    const TestHost host;
    ZtDLL missing(L"missing.dll");
    EXPECT_EQ(missing.loadDLL(), ZtRDLLNotFound);
    EXPECT_EQ(missing.loadDLL(), ZtRDLLNotFound);
    EXPECT_STREQ(GetZtErrorChain().getErrorInfo()->getCurrentErrorString(), L"missing.dll");

    std::string log;
    LoggedDLL refusing(log, 'A', ZtRProgrammingError);
    ZtRIgnoreError();
    EXPECT_EQ(refusing.loadDLL(), ZtRDLLInitFailed);
    EXPECT_EQ(codesOf(GetZtErrorChain()), (Codes{ZtRDLLInitFailed, ZtRProgrammingError}));
    EXPECT_EQ(refusing.loadDLL(), ZtRDLLFailedBefore);
    EXPECT_EQ(log, "initA ");
    EXPECT_FALSE(isLoaded(plainLibrary));

    ZT_ERROR(FEGeneric);
    EXPECT_EQ(LoggedDLL(log, 'B', ZtRDLLFailedBefore).loadDLL(), ZtRDLLFailedBefore);
    EXPECT_EQ(codesOf(GetZtErrorChain()), Codes{FEGeneric});
}

TEST(Libraries, TheModuleUnloadsAndDeletesThemNewestFirst)
{
    struct StubbornDLL : LoggedDLL {
        using LoggedDLL::LoggedDLL;
        ZtReturn unloadDLL() override { return ZtRNoError; }
    };

    std::string log;
    {
        const TestHost host;
        (new LoggedDLL(log, 'A'))->loadDLL();
        LoggedDLL(log, 'B').loadDLL();
        (new StubbornDLL(log, 'C'))->loadDLL();
        (new LoggedDLL(log, 'D'))->loadDLL();
        log.clear();
    }
    EXPECT_EQ(log, "uninitD deleteD deleteC uninitA deleteA ");
    EXPECT_FALSE(isLoaded(plainLibrary));
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
}

TEST(Libraries, AForgottenOneStaysInMemoryAndIsDeletedOnce)
{
    std::string log;
    {
        const TestHost host;
        auto* deletedByOwner = new LoggedDLL(log, 'A');
        auto* deletedByModule = new LoggedDLL(log, 'B');
        for (LoggedDLL* dll : {deletedByOwner, deletedByModule, deletedByModule}) {
            dll->loadDLL();
            dll->databaseDLLKluge();
        }
        delete deletedByOwner;
    }
    EXPECT_EQ(log, "initA initB initB deleteA deleteB ");
    EXPECT_TRUE(FreeLibrary(GetModuleHandleW(plainLibrary)));
}

TEST(Libraries, AnApplicationCountsAsOneUser)
{
    const TestHost host;
    std::string log;
    LoggedDLL dll(log, 'A');
    dll.addReference();
    dll.addReference();
    EXPECT_FALSE(dll.canUnload());
    dll.removeReference();
    EXPECT_TRUE(dll.canUnload());
}

TEST(Libraries, AnArrayFindsThemByIdentityAndOwnsNone)
{
    ZtDLL listed(plainLibrary);
    ZtDLL twin(plainLibrary);
    ZtDLLArray array;
    array.add(&twin);
    array[0] = &listed;

    const ZtDLLArray copy = array;
    EXPECT_EQ(copy[0], &listed);
    EXPECT_EQ(copy.findMember(&listed), &listed);
    EXPECT_EQ(copy.findMember(&twin), nullptr);
}

TEST(ResourceLibraries, GermanComesUpThroughTheTwoLetterFallback)
{
    BareHost host;
    EXPECT_FALSE(host.InitInstance()) << "there are no out-of-memory messages yet";
    EXPECT_EQ(host.getResourceManagerSession(), nullptr);

    ASSERT_EQ(host.loadResourceDLL(L"german_res_", GERMAN_VERSION, german), ZtRNoError);
    ASSERT_TRUE(host.InitInstance());
    EXPECT_EQ(host.getUILangID(), german);
    EXPECT_NE(host.getResourceManagerSession(), nullptr);
    EXPECT_STREQ(ZtErrorChain::MemoryFull.getFirstErrorString(), L"Zu wenig Speicher.");

    host.ExitInstance();
    EXPECT_FALSE(isLoaded(L"german_res_de.dll"));
    EXPECT_EQ(host.getResourceManagerSession(), nullptr);
}

TEST(ResourceLibraries, TheNeutralOneComesFirstAndTheUsersLanguageLast)
{
    TestHost host;
    ASSERT_EQ(host.loadResourceDLL(L"neutral_res_", GERMAN_VERSION, german), ZtRNoError);
    EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleW(L"neutral_res_xx.dll"));
    EXPECT_EQ(host.getUILangID(), german);

    ASSERT_EQ(host.loadResourceDLL(ZTRES_PREFIX, ZTRES_VERSION, LANG_FRENCH), ZtRNoError);
    EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleW(L"ztlib_res_en.dll"));
    EXPECT_EQ(host.getUILangID(), GetUserDefaultLangID());
}

// The atoms are shared with other processes, so this is the only test that touches them.
TEST(ResourceLibraries, WithoutALanguageTheSharedOneIsTaken)
{
    TestHost host;
    SetGlobalLangID(german);
    EXPECT_EQ(GetGlobalLangID(), 0) << "only primary ids count";

    for (const Int16u language : {LANG_FRENCH, LANG_FRENCH, LANG_GERMAN})
        SetGlobalLangID(language);
    EXPECT_EQ(host.loadResourceDLL(L"german_res_", GERMAN_VERSION, 0), ZtRNoError);
    EXPECT_EQ(host.getUILangID(), LANG_GERMAN);

    ClearGlobalLangID(LANG_GERMAN);
    ClearGlobalLangID(LANG_FRENCH);
    EXPECT_EQ(GetGlobalLangID(), LANG_FRENCH);
    ClearGlobalLangID(LANG_FRENCH);
    EXPECT_EQ(GetGlobalLangID(), 0);
}

TEST(ResourceLibraries, AWrongVersionIsRefusedAndChangesNothing)
{
    BareHost host;
    const HINSTANCE resources = AfxGetResourceHandle();
    const WORD language = host.getUILangID();

    EXPECT_EQ(host.loadResourceDLL(ZTRES_PREFIX, ZTRES_VERSION + 1, LANG_ENGLISH),
              ZtRDLLInitFailed);
    EXPECT_EQ(codesOf(GetZtErrorChain()), (Codes{ZtRDLLInitFailed, ZtRDLLInitFailed}));
    EXPECT_FALSE(isLoaded(L"ztlib_res_en.dll"));
    EXPECT_EQ(host.loadResourceDLL(L"missing_", ZTRES_VERSION, german), ZtRDLLNotFound);
    EXPECT_EQ(AfxGetResourceHandle(), resources);
    EXPECT_EQ(host.getUILangID(), language);

    EXPECT_EQ(ZtResourceDLL(plainLibrary, ZTRES_VERSION).loadDLL(), ZtRDLLInitFailed);
    EXPECT_EQ(GetZtErrorChain().getFirstCode(), ZtRProgrammingError);
}

} // namespace
