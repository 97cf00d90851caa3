#pragma once

#include <afxcoll.h>
#include <afxmt.h>
#include <afxwin.h>
#include <ztlib/zterror.h>
#include <ztlib/ztthreadstate.h>

#include <memory>
#include <vector>

/// A host that is itself a regular MFC library calls this once from its own initialisation, so that
/// the library's run-time classes are found from its module.
extern "C" ZTLIB_API void InitZTLIB();

namespace ZtLib300 {

class DiagnosticLog;
class ZtDLL;
class ZtDLLServerThread;
class ZtThreadSafeDLLArray;
enum ZtHelpFormat : int;

/// The base of the host's application object, which holds what the library shares process-wide.
///
/// The host calls loadResourceDLL, then InitInstance, and at the end ExitInstance. It sets the
/// modes on its main thread before other threads use the library.
class ZTLIB_API ZtModule : public CWinApp {
    DECLARE_DYNAMIC(ZtModule)

public:
    ~ZtModule() override;

    /// The application object of the current MFC module state, which must be a ZtModule; NULL when
    /// the host has none.
    static ZtModule* GetModule();

    /// Fails when the current resource library lacks the out-of-memory messages.
    BOOL InitInstance() override;
    /// Unloads and deletes every registered library, newest first.
    int ExitInstance() override;

    /// Loads `prefix` + language code + ".dll" from the folder of the host's module and makes it
    /// the current resource library. The codes tried are "xx", then that of `langId` (0: the
    /// suite's shared language), then the user's; a three-letter code falls back to its first two
    /// letters. The library's GetResDllVersion must return `version`. A failure changes nothing.
    ZtReturn loadResourceDLL(const ZtString& prefix, DWORD version, WORD langId);
    WORD getUILangID() const { return m_uiLangID; }
    /// The Kelvane session, which exists between InitInstance and ExitInstance; else NULL.
    HANDLE getResourceManagerSession() const { return m_hResMgr; }

    /// Gives the calling thread `state`, or a new one, and takes a reference on it. A thread that
    /// has a state keeps it and only has its error cleared.
    virtual BOOL initThreadState(ZT_THREAD_STATE* state = nullptr);
    /// Releases the calling thread's state. Call it before the thread ends.
    virtual BOOL uninitThreadState();
    virtual ZT_THREAD_STATE* getThreadState();
    /// Leaves the count alone. FALSE before the first initThreadState.
    virtual BOOL setThreadState(ZT_THREAD_STATE* state);

    /// The settings under the help key. A "Format" that is none of ZtHelpFormat gives noHelpFormat.
    Int16s getHelpInfo(ZtHelpFormat& format, ZtString& directory, ZtString& baseName);
    /// The value of the help key that is named after the user's language, or else after English.
    virtual Int16s getHelpDirectory(ZtString& directory);

    /// A host with an automation type library returns its id.
    virtual const GUID& getTypeLibID();
    /// The host's hook for its document templates. FALSE fails InitInstance.
    virtual Int16s registerDocTemplates();

    UINT GetTypeInfoCount() override;
    /// NULL unless the host overrides getTypeLibID.
    CTypeLibCache* GetTypeLibCache() override;
    HRESULT GetTypeLib(LCID locale, LPTYPELIB* typeLib) override;

    static HRESULT OleInit();
    static void OleTerm();

    /// In thread-safe mode the conditional locks act, and every thread needs a state of its own.
    BOOL inThreadSafeMode() const { return m_threadSafeMode; }
    void setThreadSafeMode(BOOL on) { m_threadSafeMode = on; }

    /// The current error of threads without a state, outside thread-safe mode.
    ZtErrorChain getError() const { return m_moduleError; }
    void setError(const ZtErrorChain& error) { m_moduleError = error; }

    /// A silent module shows no alerts. It starts silent.
    BOOL RunSilent() const { return m_runSilent; }

    /// NULL except between InitDiagnosticLogging and ExitDiagnosticLogging.
    DiagnosticLog* getDiagnosticLog() const { return m_diagnosticLog; }

    /// The folder for temporary files, stored as a full path; NULL clears it. Safe on any thread.
    ZtString getTempFilePath() const;
    void setTempFilePath(const wchar_t* path);

    /// Pointers kept by id for the calling process. They stay the caller's. Not thread-safe.
    Int16s addTaskData(WORD id, void* data);
    void* lookupTaskData(WORD id);
    Int16s removeTaskData(WORD id);

    /// Waits for one message and dispatches it; FALSE when it was WM_QUIT.
    BOOL pumpMessage();
    /// Runs idle work until a message waits, then dispatches all that wait. Like pumpOneMessage it
    /// stops at WM_QUIT and at MainLoopOnlyMessage, and leaves them for the thread's own loop; a
    /// quit posted while it runs stays queued too, with its exit code.
    void pumpWaitingMessages();
    /// Dispatches one waiting message, or else runs idle work. TRUE when there is more to dispatch.
    Int16s pumpOneMessage();
    /// Runs idle work to its end, unless that is disabled.
    void performIdleTasks();
    void DisableIdle() { m_idleDisabled = TRUE; }
    void EnableIdle() { m_idleDisabled = FALSE; }

    static constexpr UINT MainLoopOnlyMessage = WM_USER + 0x13B;

    /// The module owns a library while it is registered. ZtDLL calls both.
    void registerDLL(ZtDLL* dll);
    void unregisterDLL(ZtDLL* dll);

protected:
    /// `helpRegKey` is the key of the help settings under HKEY_LOCAL_MACHINE.
    explicit ZtModule(const wchar_t* helpRegKey = nullptr);

    void SetSilent(BOOL silent) { m_runSilent = silent; }

    /// NULL when there is no task data and `create` is not set, or when memory runs out.
    CMapWordToPtr* getTaskMap(BOOL create);
    void removeTaskMap();

    DECLARE_MESSAGE_MAP()

private:
    friend class ZtThreadSafeDLL;
    friend struct DiagnosticLogSlot;

    bool allocateThreadStateSlot();
    void freeThreadStateSlot();
    ZtDLL* newestDLL();
    void unloadRegisteredDLLs();
    void idleUntilMessageWaits();

    BOOL m_threadSafeMode = FALSE;
    std::atomic<DWORD> m_threadStateSlot = TLS_OUT_OF_INDEXES;
    BOOL m_idleDisabled = FALSE;
    ZtErrorChain m_moduleError;
    std::unique_ptr<CMapWordToPtr> m_taskMap;
    std::vector<ZtDLL*> m_registeredDLLs; ///< Oldest first.
    CCriticalSection m_dllLock;
    WORD m_uiLangID = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_CAN);
    ZtString m_helpRegKey;
    BOOL m_runSilent = TRUE;
    DiagnosticLog* m_diagnosticLog = nullptr;
    std::atomic<ZtDLLServerThread*> m_pServerThread = nullptr;
    std::atomic<DWORD> m_serverThreadId = 0; ///< Outlasts m_pServerThread until the thread ends.
    std::atomic<bool> m_multiThreadMode = false;
    std::atomic<LONG> m_nDllsLoaded = 0; ///< The plug-ins that the server thread has loaded.
    std::atomic<ZtThreadSafeDLLArray*> m_pThreadSafeDLLArray = nullptr; ///< Owned.
    HANDLE m_hResMgr = nullptr;
    ZtString m_tempFilePath;
    mutable CCriticalSection m_tempPathLock;
};

/// TRUE when there is no module or it runs silent.
ZTLIB_API BOOL IsSilentMode();

} // namespace ZtLib300
