#pragma once

#include <mfc/object.h>

/// Something that a thread can wait for. A constructor that cannot create its system object
/// throws CResourceException*; otherwise it leaves the last error as the system set it.
class AFX_API CSyncObject : public CObject {
    DECLARE_DYNAMIC(CSyncObject)

    ~CSyncObject() override;

    /// FALSE when the time runs out. An abandoned mutex counts as acquired.
    virtual BOOL Lock(DWORD timeout = INFINITE);
    virtual BOOL Unlock() = 0;

    operator HANDLE() const { return m_hObject; }

    HANDLE m_hObject = nullptr; ///< Owned; null for a critical section.

protected:
    CSyncObject() = default;
};

/// A recursive lock within one process.
class AFX_API CCriticalSection : public CSyncObject {
    DECLARE_DYNAMIC(CCriticalSection)

    CCriticalSection();
    ~CCriticalSection() override;

    /// Always waits until it has the lock, whatever the time-out.
    BOOL Lock(DWORD timeout = INFINITE) override;
    BOOL Unlock() override;

    CRITICAL_SECTION m_sect;
};

class AFX_API CEvent : public CSyncObject {
    DECLARE_DYNAMIC(CEvent)

    explicit CEvent(BOOL signalled = FALSE, BOOL manualReset = FALSE, LPCWSTR name = nullptr,
                    LPSECURITY_ATTRIBUTES security = nullptr);

    BOOL SetEvent() { return ::SetEvent(m_hObject); }
    BOOL ResetEvent() { return ::ResetEvent(m_hObject); }
    BOOL PulseEvent() { return ::PulseEvent(m_hObject); }
    /// Waiting for an event acquires nothing, so there is nothing to release.
    BOOL Unlock() override { return TRUE; }
};

class AFX_API CMutex : public CSyncObject {
    DECLARE_DYNAMIC(CMutex)

    explicit CMutex(BOOL initiallyOwn = FALSE, LPCWSTR name = nullptr,
                    LPSECURITY_ATTRIBUTES security = nullptr);

    BOOL Unlock() override { return ReleaseMutex(m_hObject); }
};

/// Holds a synchronisation object, which must outlive it, at most once and at most until it is
/// destroyed.
class AFX_API CSingleLock {
public:
    explicit CSingleLock(CSyncObject* object, BOOL lockNow = FALSE);
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;
    ~CSingleLock() { Unlock(); }

    /// TRUE when the object is held afterwards.
    BOOL Lock(DWORD timeout = INFINITE);
    /// TRUE when the object is not held afterwards.
    BOOL Unlock();

protected:
    CSyncObject* m_pObject;
    BOOL m_bAcquired = FALSE;
};
