#include <ztlib/ztchart.h>

#include "bindings/chart/chartlibrary.h"
#include "core/registry/textvalue.h"

#include <ztlib/ztregkey.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {
namespace {

constexpr wchar_t engineFileName[] = L"grelsdk80.dll";
constexpr wchar_t dialogsFileName[] = L"fennickui.dll";
constexpr wchar_t commonFilesValue[] = L"CommonFiles";
constexpr wchar_t supportPathValue[] = L"ChartSupportPath";

/// What the engine and the dialogs are told about the program that they run in.
constexpr int productChartContext = 2;
constexpr int productRedrawMode = 1;

/// Reads a REG_SZ value of the product key. After FALSE `value` is unchanged.
Int16s ReadChartRegistryValue(const wchar_t* name, ZtString& value, HKEY root)
{
    win::UniqueRegKey key;
    if (::RegOpenKeyExW(root, ZtProductKey, 0, KEY_READ, key.put()) != ERROR_SUCCESS) {
        ZT_ASSERT(0);
        return FALSE;
    }

    const auto text = readTextValue(key.get(), nullptr, name);
    if (text)
        value = *text;
    return text.has_value();
}

ZtString pathIn(const ZtString& folder, const wchar_t* fileName)
{
    const bool needsSeparator = !folder.IsEmpty() && folder.Right(1).FindOneOf(L"\\/") < 0;
    return folder + (needsSeparator ? L"\\" : L"") + fileName;
}

} // namespace

/// The life cycle that the two bindings share.
template <class Binding>
struct ChartLoader {
    /// `setUp` runs after the first load and tells whether the library can be used. `unload` undoes
    /// a load that has failed.
    static Int16s load(const char* name, const ZtString& path, auto setUp, auto unload)
    {
        // A path that is cut to fit would name another file.
        if (path.GetLength() >= MAX_PATH)
            return FALSE;

        const ZtConditionalLock lock(&Binding::m_csLock);
        Binding*& binding = Binding::theDLL;
        bool loaded = false;
        const bool completed = runGuarded(name, [&] {
            if (binding) {
                loaded = binding->loadedSuccessfully();
            } else {
                binding = new Binding(path);
                win::ScopeExit undo([&] { unload(); });
                loaded = binding->loadDLL() == ZtRNoError && setUp();
                if (loaded)
                    undo.dismiss();
            }
            if (loaded)
                binding->addReference();
        });
        return completed && loaded;
    }

    static Int16s unload(const char* name, bool deleteIt, auto tearDown)
    {
        const ZtConditionalLock lock(&Binding::m_csLock);
        Binding*& binding = Binding::theDLL;
        return !binding || runGuarded(name, [&] {
            binding->removeReference();
            if (!binding->canUnload())
                return;
            tearDown();
            Binding* finished = std::exchange(binding, nullptr);
            if (deleteIt)
                delete finished;
        });
    }

    /// For a binding that the module deletes at its exit. One that was given up earlier must leave
    /// its successor alone.
    static void forget(const Binding* dying, ChartLibrary& library)
    {
        if (Binding::theDLL == dying) {
            Binding::theDLL = nullptr;
            library.attach(nullptr);
        }
    }
};

CCriticalSection PGDLL::m_csLock;
PGDLL* PGDLL::theDLL = nullptr;
constinit ChartLibrary chartEngine(PGDLL::m_csLock);

PGDLL::~PGDLL()
{
    ChartLoader<PGDLL>::forget(this, chartEngine);
}

ZtReturn PGDLL::initializeDLL()
{
    return ZtRNoError;
}

Int16s PGDLL::readRegistry(ZtString& commonFiles)
{
    return ReadChartRegistryValue(commonFilesValue, commonFiles, HKEY_LOCAL_MACHINE);
}

Int16s PGDLL::loadPGDLL()
{
    ZtString commonFiles;
    readRegistry(commonFiles);
    const auto setUp = [] {
        initPGLibrary();
        return true;
    };
    return ChartLoader<PGDLL>::load("PGDLL::loadPGDLL", pathIn(commonFiles, engineFileName), setUp,
                                    [] { unloadPGDLL(TRUE); });
}

Int16s PGDLL::loadPGDLLNoPath()
{
    return FALSE;
}

Int16s PGDLL::unloadPGDLL(Int16s deleteIt)
{
    return ChartLoader<PGDLL>::unload("PGDLL::unloadPGDLL", deleteIt != FALSE, termPGLibrary);
}

void PGDLL::initPGLibrary()
{
    chartEngine.attach(theDLL->getInstance());
    InitTDGLIB();
    TDGSetChartContext(productChartContext);
}

void PGDLL::termPGLibrary()
{
    FiniTDGLIB();
    chartEngine.attach(nullptr);
}

CCriticalSection FennickDLL::m_csLock;
FennickDLL* FennickDLL::theDLL = nullptr;
constinit ChartLibrary chartDialogs(FennickDLL::m_csLock);

FennickDLL::~FennickDLL()
{
    ChartLoader<FennickDLL>::forget(this, chartDialogs);
}

ZtReturn FennickDLL::initializeDLL()
{
    return ZtRNoError;
}

Int16s FennickDLL::readRegistry(ZtString& commonFiles, ZtString& machineSupportPath,
                                ZtString& userSupportPath)
{
    if (!ReadChartRegistryValue(commonFilesValue, commonFiles, HKEY_LOCAL_MACHINE) ||
        !ReadChartRegistryValue(supportPathValue, machineSupportPath, HKEY_LOCAL_MACHINE)) {
        ZT_ASSERT(FALSE);
        return FALSE;
    }
    if (!ReadChartRegistryValue(supportPathValue, userSupportPath, HKEY_CURRENT_USER))
        userSupportPath = machineSupportPath;
    return TRUE;
}

Int16s FennickDLL::loadFennickDLL()
{
    ZtString commonFiles, machineSupportPath, userSupportPath;
    readRegistry(commonFiles, machineSupportPath, userSupportPath);
    return ChartLoader<FennickDLL>::load("FennickDLL::loadFennickDLL",
                                         pathIn(commonFiles, dialogsFileName), initFennickLibrary,
                                         unloadFennickDLL);
}

Int16s FennickDLL::loadFennickDLLNoPath()
{
    return FALSE;
}

Int16s FennickDLL::unloadFennickDLL()
{
    return ChartLoader<FennickDLL>::unload("FennickDLL::unloadFennickDLL", true,
                                           termFennickLibrary);
}

Int16s FennickDLL::initFennickLibrary()
{
    chartDialogs.attach(theDLL ? theDLL->getInstance() : nullptr);
    ZtString commonFiles, machineSupportPath, userSupportPath;
    readRegistry(commonFiles, machineSupportPath, userSupportPath);

    const std::pair<HKEY, const wchar_t*> attempts[] = {{HKEY_CURRENT_USER, userSupportPath},
                                                        {HKEY_LOCAL_MACHINE, machineSupportPath},
                                                        {HKEY_LOCAL_MACHINE, L"\\"}};
    Int16s success = 0;
    for (const auto& [root, supportPath] : attempts) {
        // The library defines only the low half of its result.
        success = static_cast<Int16s>(
            InitFennickDialog(nullptr, root, ZtProductKey, supportPath, nullptr));
        ZT_ASSERT(success != E00_FATAL_ERROR);
        if (success != 0 && success != E00_FATAL_ERROR) {
            SetRedrawMode(productRedrawMode);
            return success;
        }
    }
    ZT_ASSERT(success);
    return 0;
}

Int16s FennickDLL::termFennickLibrary()
{
    chartDialogs.attach(nullptr);
    return TRUE;
}

} // namespace ZtLib300
