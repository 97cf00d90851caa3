#include <ztlib/ztchart.h>

#include "fixtures/chart/recorder.h"
#include "support/files.h"
#include "support/host.h"

#include <gmock/gmock.h>
#include <win/guards.h>

#include <bit>
#include <thread>

using namespace ZtLib300;
using namespace zttest;
using testing::ElementsAre;

namespace {

using Slot = std::uint64_t;

struct Call {
    std::string name;
    ChartArguments arguments;
};

std::function<Slot(const Call&)> handler;

struct Signature {
    const char* name;
    std::string_view arguments;
    char result;
    Slot failure;
};

#define ENGINE(name, ...) {#name, __VA_ARGS__},
#define DIALOGS ENGINE
const Signature signatures[] = {
#include "fixtures/chart/signatures.inl"
};

/// The bits of a slot that count for a width.
Slot significant(char width, Slot value)
{
    switch (width) {
    case 'p':
        return value;
    case 'i':
        return value & 0xFFFFFFFF;
    case 's':
        return value & 0xFFFF;
    default:
        return 0;
    }
}

Slot argumentValue(size_t index)
{
    return 0x8182838485868700 + index * 0x0101010101010101;
}

/// Calls an export of the library by its plain name, with every bit of every slot in use.
Slot callExport(const Signature& signature)
{
    using Entry = Slot (*)(Slot, Slot, Slot, Slot, Slot, Slot, Slot, Slot, Slot, Slot);
    const auto entry = win::procAddress<Entry>(GetModuleHandleW(L"ztlib.dll"), signature.name);
    if (!entry)
        throw std::runtime_error(std::string("No export ") + signature.name);

    const auto v = argumentValue;
    return significant(signature.result,
                       entry(v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9)));
}

void expectEveryCallFails()
{
    for (const Signature& signature : signatures)
        EXPECT_EQ(callExport(signature), signature.failure) << signature.name;

    ZtString name = L"kept";
    GetRamFileNameEx(nullptr, &name);
    EXPECT_STREQ(name, L"kept");
    EXPECT_EQ(Make1900Date(1, 2, 3), 0.0);
    EXPECT_EQ(SetGraphRowColData(nullptr, 1, 2, 3.0), 2);
    EXPECT_EQ(StdFormat(1.0, nullptr, 1, nullptr, 1), 0);
    EXPECT_EQ(TDIReadPath(nullptr, nullptr, 1), 0);
    EXPECT_EQ(TDIWritePath(nullptr, nullptr, 1), 0);
    EXPECT_EQ(InitExternalPtr(nullptr, nullptr), 2);
    EXPECT_EQ(OldSave_TIFFGraph(nullptr, 1, 2, 3, nullptr), 2);
}

constexpr wchar_t productKey[] = L"Software\\Orvane Pellmark\\Suite Vantor 4.0\\Tarnwell";

void setSetting(HKEY root, const wchar_t* name, const std::wstring& value)
{
    ASSERT_EQ(RegSetKeyValueW(root, productKey, name, REG_SZ, value.c_str(),
                              static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
}

void installFrom(const wchar_t* folder)
{
    setSetting(HKEY_LOCAL_MACHINE, L"CommonFiles", programFolder() / folder);
}

bool isInMemory(const wchar_t* library)
{
    return GetModuleHandleW(library) != nullptr;
}

template <class T>
Slot slotOf(T* pointer)
{
    return reinterpret_cast<Slot>(pointer);
}

class Chart : public testing::Test {
protected:
    Chart()
    {
        installFrom(L"chart");
        current_path(tempFolder());
        handler = [this](const Call& call) {
            calls.push_back(call);
            return result;
        };
    }
    ~Chart() override { current_path(programFolder()); }

    std::vector<std::string> takeNames()
    {
        std::vector<std::string> names;
        for (const Call& call : std::exchange(calls, {}))
            names.push_back(call.name);
        return names;
    }

    /// The arguments of the last call, cut to these widths.
    std::vector<Slot> lastArguments(std::string_view widths) const
    {
        std::vector<Slot> values;
        for (const char width : widths)
            values.push_back(significant(width, calls.back().arguments[values.size()]));
        return values;
    }

    std::optional<TestHost> host{std::in_place};
    std::vector<Call> calls;
    Slot result = 1;
};

TEST_F(Chart, EveryPlainExportHandsOnItsArgumentsAndResult)
{
    const HMODULE library = GetModuleHandleW(L"ztlib.dll");
    const char* const others[] = {"InitZTLIB", "SetGraphRowColData", "Make1900Date"};
    for (const char* name : others)
        EXPECT_NE(GetProcAddress(library, name), nullptr) << name;
    static_assert(std::size(signatures) + std::size(others) == 129);

    ASSERT_TRUE(PGDLL::loadPGDLL());
    ASSERT_TRUE(FennickDLL::loadFennickDLL());
    result = 0xF1F2F3F4F5F6F7F8;
    for (const Signature& signature : signatures) {
        SCOPED_TRACE(signature.name);
        calls.clear();
        EXPECT_EQ(callExport(signature), significant(signature.result, result));
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].name, signature.name);
        for (size_t i = 0; i < signature.arguments.size(); ++i) {
            const char width = signature.arguments[i];
            const Slot arrived = calls[0].arguments[i];
            EXPECT_EQ(width == '0' ? arrived : significant(width, arrived),
                      significant(width, argumentValue(i)))
                << "argument " << i + 1;
        }
    }
}

TEST_F(Chart, DoublesTextsAndWidenedArgumentsArriveIntact)
{
    ASSERT_TRUE(PGDLL::loadPGDLL());
    ASSERT_TRUE(FennickDLL::loadFennickDLL());
    wchar_t text[] = L"chart.ram";
    const auto bits = [](double value) { return std::bit_cast<Slot>(value); };

    result = 5;
    EXPECT_EQ(SetGraphRowColData(text, 3, -4, 2.5), 5);
    EXPECT_THAT(lastArguments("piip"), ElementsAre(slotOf(text), 3, 0xFFFFFFFC, bits(2.5)));
    EXPECT_EQ(StdFormat(-0.125, nullptr, -2, text, 1ull << 40), 5);
    EXPECT_THAT(lastArguments("ppipp"),
                ElementsAre(bits(-0.125), 0, 0xFFFFFFFE, slotOf(text), 1ull << 40));
    EXPECT_EQ(OldSave_TIFFGraph(text, 9, -1, 6, nullptr), 5);
    EXPECT_THAT(lastArguments("piiip"), ElementsAre(slotOf(text), 9, 0xFFFFFFFF, 6, 0));
    SetDialogFont(text, 0xFFFF);
    EXPECT_THAT(lastArguments("pi"), ElementsAre(slotOf(text), 0xFFFF));
    EXPECT_EQ(TDIWritePath(nullptr, text, 8), 5);
    EXPECT_EQ(calls.back().name, "TDIWritePath");
    EXPECT_EQ(TDIReadPath(nullptr, text, 8), 5);
    EXPECT_EQ(calls.back().name, "TDIReadPath");
    EXPECT_EQ(InitExternalPtr(nullptr, text), 5);
    EXPECT_THAT(lastArguments("pp"), ElementsAre(0, slotOf(text)));
    SetGraphGroupsColorOverride(text, -3);
    EXPECT_THAT(lastArguments("pi"), ElementsAre(slotOf(text), 0xFFFFFFFD));

    result = bits(36526.75);
    EXPECT_EQ(Make1900Date(2000, 1, 2), 36526.75);

    result = slotOf(text);
    ZtString name;
    GetRamFileNameEx(nullptr, &name);
    EXPECT_STREQ(name, text);
    calls.clear();
    GetRamFileNameEx(nullptr, nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Chart, CallsFailBeforeLoadingAfterUnloadingAndWithoutTheExport)
{
    expectEveryCallFails();
    EXPECT_TRUE(PGDLL::unloadPGDLL(TRUE) && FennickDLL::unloadFennickDLL());

    ASSERT_TRUE(PGDLL::loadPGDLL() && PGDLL::loadPGDLL());
    EXPECT_THAT(lastArguments("i"), ElementsAre(2));
    EXPECT_EQ(DrawBegin(nullptr), 1);
    ASSERT_TRUE(PGDLL::unloadPGDLL(TRUE));
    EXPECT_THAT(takeNames(),
                ElementsAre("InitTDGLIB", "TDGSetChartContext", "DrawBegin", "FiniTDGLIB"));
    EXPECT_FALSE(isInMemory(L"grelsdk80.dll"));
    expectEveryCallFails();

    installFrom(L"sparse_chart\\");
    ASSERT_TRUE(PGDLL::loadPGDLL());
    EXPECT_EQ(IsObjectATextBox(7), 1);
    EXPECT_EQ(DrawBegin(nullptr), E00_FATAL_ERROR);
    EXPECT_FALSE(FennickDLL::loadFennickDLL()) << "it has no function to be set up with";
    EXPECT_FALSE(exists(tempFolder() / "event.log"));
}

TEST_F(Chart, ALibraryThatCannotBeLoadedIsTriedAgain)
{
    installFrom(L"nowhere");
    EXPECT_FALSE(PGDLL::loadPGDLL());
    EXPECT_FALSE(FennickDLL::loadFennickDLL());

    std::wstring roundabout = L"chart";
    while (roundabout.size() < MAX_PATH)
        roundabout += L"\\..\\chart";
    installFrom(roundabout.c_str());
    EXPECT_FALSE(PGDLL::loadPGDLL());
    EXPECT_FALSE(isInMemory(L"grelsdk80.dll"));

    installFrom(L"chart");
    EXPECT_TRUE(PGDLL::loadPGDLL());
}

TEST_F(Chart, AnExceptionOfAnyStyleIsLoggedOnceAndTheNextCallWorks)
{
    host->becomeThreadSafe();
    ASSERT_TRUE(PGDLL::loadPGDLL());
    void (*const throwers[])() = {
        [] { throw std::runtime_error("engine"); },
        [] { AfxThrowMemoryException(); },
        [] { RaiseException(0xE06D7363, EXCEPTION_NONCONTINUABLE, 0, nullptr); },
    };

    // Calls whose arguments all go in registers take a shorter way than those with stack arguments.
    struct Case {
        const char* name;
        short (*call)();
    };
    const Case cases[] = {
        {"DrawTheGraph", [] { return DrawTheGraph(nullptr, nullptr, 0, 0, 0); }},
        {"DrawEnd", [] { return DrawEnd(nullptr); }},
        {"FreeGraphPtr", [] { return FreeGraphPtr(nullptr), short{1}; }},
    };
    for (const Case& entry : cases) {
        for (const auto thrower : throwers) {
            SCOPED_TRACE(entry.name);
            {
                const win::ScopedValue throwing(handler, [&](const Call&) { return thrower(), 1; });
                EXPECT_EQ(entry.call(),
                          entry.name == std::string("FreeGraphPtr") ? short{1} : E00_FATAL_ERROR);
            }
            const std::string log = readText(tempFolder() / "event.log");
            EXPECT_THAT(log, testing::EndsWith(", 4, 0, " + std::string(entry.name) +
                                               " catch(...)\r\n\r\n"));
            EXPECT_EQ(log.find(entry.name), log.rfind(entry.name));
            remove(tempFolder() / "event.log");

            // From another thread, which would hang had the lock stayed taken.
            std::thread([&] { EXPECT_EQ(entry.call(), 1); }).join();
        }
    }
}

TEST_F(Chart, TwoApplicationsShareTheEngine)
{
    AFX_MODULE_STATE pluginState(GetModuleHandleW(nullptr), TRUE);
    const auto asPlugin = [&](auto action) {
        AFX_MANAGE_STATE(&pluginState)
        return action();
    };
    const auto plugin = asPlugin([] { return std::make_unique<BareHost>(); });

    ASSERT_TRUE(PGDLL::loadPGDLL());
    ASSERT_TRUE(asPlugin(PGDLL::loadPGDLL));
    EXPECT_TRUE(PGDLL::unloadPGDLL(TRUE));
    EXPECT_EQ(DrawEnd(nullptr), 1);
    EXPECT_TRUE(asPlugin([] { return PGDLL::unloadPGDLL(TRUE); }));
    EXPECT_THAT(takeNames(),
                ElementsAre("InitTDGLIB", "TDGSetChartContext", "DrawEnd", "FiniTDGLIB"));
    EXPECT_FALSE(isInMemory(L"grelsdk80.dll"));
}

TEST_F(Chart, ThreadsNeverOverlapInsideTheEngine)
{
    host->becomeThreadSafe();
    ASSERT_TRUE(PGDLL::loadPGDLL());
    std::atomic<int> inside = 0;
    std::atomic<int> overlaps = 0;
    handler = [&](const Call&) {
        overlaps += ++inside > 1;
        SwitchToThread();
        --inside;
        return 1;
    };

    std::atomic<int> answered = 0;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([&] {
                for (int call = 0; call < 200; ++call)
                    answered += DrawBegin(nullptr) == 1;
            });
        }
    }
    EXPECT_EQ(answered, 800);
    EXPECT_EQ(overlaps, 0);
}

TEST_F(Chart, ModuleExitWhileLoadedIsHarmless)
{
    ASSERT_TRUE(PGDLL::loadPGDLL() && PGDLL::unloadPGDLL(FALSE));
    EXPECT_TRUE(isInMemory(L"grelsdk80.dll"));
    ASSERT_TRUE(PGDLL::loadPGDLL() && FennickDLL::loadFennickDLL());
    EXPECT_EQ(DrawBegin(nullptr), 1);

    host.reset();
    EXPECT_FALSE(isInMemory(L"grelsdk80.dll") || isInMemory(L"fennickui.dll"));
    expectEveryCallFails();
    EXPECT_TRUE(PGDLL::unloadPGDLL(TRUE) && FennickDLL::unloadFennickDLL());

    host.emplace();
    ASSERT_TRUE(PGDLL::loadPGDLL());
    EXPECT_EQ(DrawBegin(nullptr), 1);
}

TEST_F(Chart, DeletingAnotherBindingLeavesTheCurrentOneAlone)
{
    ASSERT_TRUE(PGDLL::loadPGDLL());
    std::make_unique<PGDLL>(L"other.dll").reset();
    EXPECT_EQ(DrawBegin(nullptr), 1);
}

TEST_F(Chart, TheDialogsAreSetUpWithTheFirstSettingsThatWork)
{
    std::vector<Slot> answers;
    std::vector<std::wstring> tried;
    const auto text = [](Slot slot) { return reinterpret_cast<const wchar_t*>(slot); };
    handler = [&](const Call& call) -> Slot {
        if (call.name == "SetRedrawMode") {
            tried.push_back(L"redraw " + std::to_wstring(significant('i', call.arguments[0])));
            return 0;
        }
        EXPECT_STREQ(text(call.arguments[2]), productKey);
        const bool isUser = call.arguments[1] == slotOf(HKEY_CURRENT_USER);
        tried.push_back(std::wstring(isUser ? L"user " : L"machine ") + text(call.arguments[3]));
        return answers.at(tried.size() - 1);
    };
    const auto loadAnswering = [&](std::vector<Slot> given) {
        FennickDLL::unloadFennickDLL();
        answers = std::move(given);
        tried.clear();
        return FennickDLL::loadFennickDLL();
    };

    EXPECT_FALSE(loadAnswering({0x10000, E00_FATAL_ERROR, 0}));
    EXPECT_THAT(tried, ElementsAre(L"user ", L"machine ", L"machine \\"));
    EXPECT_FALSE(isInMemory(L"fennickui.dll"));

    setSetting(HKEY_LOCAL_MACHINE, L"ChartSupportPath", L"M");
    EXPECT_TRUE(loadAnswering({1}));
    EXPECT_THAT(tried, ElementsAre(L"user M", L"redraw 1"));

    setSetting(HKEY_CURRENT_USER, L"ChartSupportPath", L"U");
    EXPECT_TRUE(loadAnswering({0, 1}));
    EXPECT_THAT(tried, ElementsAre(L"user U", L"machine M", L"redraw 1"));
}

} // namespace

extern "C" __declspec(dllexport) Slot onChartCall(const char* name, const ChartArguments& arguments)
{
    return handler({name, arguments});
}
