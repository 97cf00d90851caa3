// The optional logger library, which receives assertions and runtime information.

#include <ztlib/ztdiagnostics.h>

#include <ztlib/regvaluebase.h>
#include <ztlib/zterror.h>
#include <ztlib/ztregkey.h>

namespace ZtLib300 {

namespace {

constexpr int highestLevel = 31;

/// The enabled logger; all null otherwise. It has no destructor, because a library must not be
/// freed while this one is being unloaded.
struct Logger {
    HMODULE module = nullptr;
    void (*assertToLogfile)(const char* sourceFile, int line, const char* expression) = nullptr;
    void (*runtimeInfoToLogfile)(const char* sourceFile, int line, const NCHAR* text,
                                 int level) = nullptr;
    int (*getLoggingLevel)() = nullptr;

    // The rest of the logger's interface, which the library has no call for.
    FARPROC runtimeInfoToLogfileA = nullptr;
    FARPROC runtimeInfoToLogfileBinary = nullptr;
    FARPROC runtimeInfoToLogfileArglist = nullptr;
    FARPROC setLoggingLevel = nullptr;
};

using InitializeLogger = void (*)(BYTE* assertionsOn, int level, const char* applicationName);

CCriticalSection bridgeLock;
Logger logger;
bool lastAttemptFailed = false;

template <class Function>
void resolve(Function& function, const char* name)
{
    function = win::procAddress<Function>(logger.module, name);
}

void resolveEntryPoints()
{
    resolve(logger.assertToLogfile, "AssertToLogfile");
    resolve(logger.runtimeInfoToLogfile, "RuntimeInfoToLogfile");
    resolve(logger.runtimeInfoToLogfileA, "RuntimeInfoToLogfileA");
    resolve(logger.runtimeInfoToLogfileBinary, "RuntimeInfoToLogfileBinary");
    resolve(logger.runtimeInfoToLogfileArglist, "RuntimeInfoToLogfileArglist");
    resolve(logger.getLoggingLevel, "GetLoggingLevel");
    resolve(logger.setLoggingLevel, "SetLoggingLevel");
}

win::UniqueModule loadLoggerLibrary()
{
    // Without a folder the system would search for the name, in the current directory too.
    ZtString folder;
    if (!ZtRegString(HKEY_LOCAL_MACHINE, ZtProductKey, L"CommonFiles").get(&folder) ||
        folder.IsEmpty())
        return {};
    // A path beyond the system's limit is refused whole: cut short, it would name another file.
    const ZtString path = folder + L"tamlogger.dll";
    if (path.GetLength() >= MAX_PATH)
        return {};
    return win::UniqueModule(::LoadLibraryW(path));
}

void releaseLogger()
{
    if (!logger.module)
        return;
    ZtSetAssertionHook(nullptr);
    ::FreeLibrary(std::exchange(logger, {}).module);
}

} // namespace

void EnableAssertAndRuntimeLoggingForZTLIB(int level, const char* applicationName)
{
    const CSingleLock lock(&bridgeLock, TRUE);
    if (level < 0 && (logger.module || lastAttemptFailed))
        return;

    // In this order, a logger that is enabled again stays in memory.
    win::UniqueModule library = loadLoggerLibrary();
    releaseLogger();
    const auto initialize = win::procAddress<InitializeLogger>(library.get(), "InitializeLogger");
    lastAttemptFailed = !initialize;
    if (!initialize)
        return;

    BYTE assertionsOn = FALSE;
    initialize(&assertionsOn, level, applicationName);
    logger.module = library.release();
    resolveEntryPoints();
    ZtSetAssertionHook(assertionsOn ? ZtAssertToLogfile : nullptr);
}

void DisableAssertAndRuntimeLoggingForZTLIB()
{
    const CSingleLock lock(&bridgeLock, TRUE);
    releaseLogger();
}

void ZtAssertToLogfile(const char* sourceFile, int line, const char* expression)
{
    if (logger.assertToLogfile)
        logger.assertToLogfile(sourceFile, line, expression);
}

void ZtAssertNotNull(const void* pointer, const char* sourceFile, int line, const char* expression)
{
    if (!pointer)
        ZtAssertFailed(sourceFile, line, expression);
}

void ZtAssertKindOf(const CRuntimeClass* runtimeClass, const CObject* object,
                    const char* sourceFile, int line, const char* expression)
{
    if (ZtAssertionsEnabled && !(runtimeClass && object && object->IsKindOf(runtimeClass)))
        ZtAssertFailed(sourceFile, line, expression);
}

BOOL ZtShouldLogRuntimeInfo(int level)
{
    return logger.module && level <= highestLevel &&
           level <= (logger.getLoggingLevel ? logger.getLoggingLevel() : 0);
}

void ZtRuntimeInfoToLogfile(const char* sourceFile, int line, const NCHAR* text, int level)
{
    if (logger.runtimeInfoToLogfile && ZtShouldLogRuntimeInfo(level))
        logger.runtimeInfoToLogfile(sourceFile, line, text, level);
}

} // namespace ZtLib300
