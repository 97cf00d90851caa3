#pragma once

#include <ztlib/ztobject.h>
#include <ztlib/ztstring.h>

#include <set>

class CWinApp;

namespace ZtLib300 {

class ZtModule;

/// A library loaded at run time by path. Not thread-safe.
///
/// While it is loaded the module owns the object and deletes it at exit, so it must be on the heap
/// unless it is unloaded or destroyed before then.
class ZTLIB_API ZtDLL : public ZtObject {
public:
    explicit ZtDLL(const ZtString& filePath);
    ZtDLL(const ZtDLL&) = delete;
    ZtDLL& operator=(const ZtDLL&) = delete;
    /// Unloads, but too late for a subclass's uninitializeDLL to run.
    ~ZtDLL() override;

    /// ZtRDLLNotFound can be retried. ZtRDLLInitFailed is final: ZtRDLLFailedBefore follows it.
    virtual ZtReturn loadDLL();
    virtual ZtReturn unloadDLL();

    /// Called right after the file is loaded. A failure code is covered by ZtRDLLInitFailed, except
    /// for ZtRDLLFailedBefore, which says that the error is already recorded.
    virtual ZtReturn initializeDLL();
    /// Called before the file is freed. The result is ignored.
    virtual ZtReturn uninitializeDLL();

    /// NULL when the library is not loaded or has no such export.
    virtual void* getFunction(const char* name) const;

    Int16s loadedSuccessfully() const { return m_initialized; }
    const ZtString& getFilePath() const { return m_filePath; }
    HINSTANCE getInstance() const { return m_libraryInstance; }
    /// The file name without folder and extension, in lower case.
    ZtString getModuleName() const;

    /// Forgets the library without freeing it, for drivers that do not survive being unloaded. The
    /// object stays the module's.
    void databaseDLLKluge();

protected:
    ZtString m_filePath;
    HINSTANCE m_libraryInstance = nullptr;
    Int16s m_initialized = FALSE;
    Int16s m_loadFailed = FALSE;

private:
    friend class ZtModule;

    ZtReturn initializeLoadedLibrary();
    void freeLibrary();

    ZtModule* m_owner = nullptr; ///< The module that lists this library.
};

/// A library that records which application objects use it. Each counts once.
class ZTLIB_API ZtRefTrackingDLL : public ZtDLL {
public:
    explicit ZtRefTrackingDLL(const ZtString& filePath) : ZtDLL(filePath) {}

protected:
    /// For the application object of the current MFC module state, which must exist.
    void addReference();
    void removeReference();
    unsigned char canUnload() const;

private:
    std::set<const CWinApp*> m_refMap;
};

/// A resource library, accepted only when its export GetResDllVersion gives the expected version.
class ZTLIB_API ZtResourceDLL : public ZtDLL {
public:
    ZtResourceDLL(const ZtString& path, DWORD expectedVersion);
    ~ZtResourceDLL() override;

    ZtReturn initializeDLL() override;
    /// If this library is the current one, the host's module takes its place.
    ZtReturn uninitializeDLL() override;

private:
    DWORD m_expectedVersion;
};

} // namespace ZtLib300
