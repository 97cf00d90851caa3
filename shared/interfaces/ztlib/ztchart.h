// Loading and unloading the chart engine and its dialog library.
//
// Each is loaded once for the process, from the suite's common-files folder or else by the system's
// search, and stays while any application object that has loaded it has not unloaded it. However
// often one application object loads, it counts once.
#pragma once

#include <afxmt.h>
#include <ztlib/ztchartapi.h>
#include <ztlib/ztdll.h>

namespace ZtLib300 {

template <class Binding>
struct ChartLoader;

/// The chart engine.
class ZTLIB_API PGDLL : public ZtRefTrackingDLL {
public:
    explicit PGDLL(const ZtString& path) : ZtRefTrackingDLL(path) {}
    ~PGDLL() override;

    ZtReturn initializeDLL() override;

    /// TRUE when the engine is loaded for the calling application object.
    static Int16s loadPGDLL();

    /// Without `deleteIt` the last user finishes the engine but leaves it in memory until the
    /// module exits. FALSE only after an exception.
    static Int16s unloadPGDLL(Int16s deleteIt);

    /// In thread-safe mode, held for loading, unloading and every call of the engine.
    static CCriticalSection m_csLock;

protected:
    static Int16s readRegistry(ZtString& commonFiles);
    /// Always FALSE: there is no loading apart from loadPGDLL.
    static Int16s loadPGDLLNoPath();

    static PGDLL* theDLL;

private:
    friend struct ChartLoader<PGDLL>;

    static void initPGLibrary();
    static void termPGLibrary();
};

/// The library of the chart-editing dialogs.
class ZTLIB_API FennickDLL : public ZtRefTrackingDLL {
public:
    explicit FennickDLL(const ZtString& path) : ZtRefTrackingDLL(path) {}
    ~FennickDLL() override;

    ZtReturn initializeDLL() override;

    /// TRUE when the library is loaded and set up for the calling application object.
    static Int16s loadFennickDLL();

    /// FALSE only after an exception.
    static Int16s unloadFennickDLL();

    /// The user's support path is the machine's when the user has none. FALSE, with the later
    /// strings unchanged, when one of the machine's two values is missing.
    static Int16s readRegistry(ZtString& commonFiles, ZtString& machineSupportPath,
                               ZtString& userSupportPath);

    /// As the engine's lock, and independent of it.
    static CCriticalSection m_csLock;

protected:
    /// Tries the user's settings, the machine's, and the machine's with the root as support path.
    /// Returns the result of the first try that works, or 0.
    static Int16s initFennickLibrary();
    static Int16s termFennickLibrary();
    /// Always FALSE: there is no loading apart from loadFennickDLL.
    static Int16s loadFennickDLLNoPath();

    static FennickDLL* theDLL;

private:
    friend struct ChartLoader<FennickDLL>;
};

} // namespace ZtLib300
