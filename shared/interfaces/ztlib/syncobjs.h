#pragma once

#include <afxmt.h>
#include <ztlib/ztbase.h>

#include <atomic>
#include <unordered_map>

namespace ZtLib300 {

/// A scoped lock that acts only in thread-safe mode, or when there is no module. That is decided
/// once, at construction.
class ZTLIB_API ZtConditionalLock {
public:
    explicit ZtConditionalLock(CSyncObject* sync, BOOL lockNow = TRUE);

private:
    CSingleLock m_lock;
};

class ZTLIB_API ZtEvent : public CEvent {
public:
    explicit ZtEvent(BOOL initiallyOwn = FALSE, BOOL manualReset = FALSE,
                     const wchar_t* name = nullptr)
        : CEvent(initiallyOwn, manualReset, name)
    {
    }
};

/// An event used as a gate: signalled means open.
class ZTLIB_API ZtGate : public CEvent {
public:
    ZtGate(BOOL initiallyOpen, BOOL manualReset, const wchar_t* name = nullptr);

    BOOL openGate();
    BOOL closeGate();
    BOOL pulseGate();
    /// TRUE when the gate is open within `timeout` milliseconds.
    BOOL waitGate(DWORD timeout);

    /// The system error after the event's creation or the last failed operation.
    DWORD getError() const { return m_error; }

private:
    BOOL keepErrorUnless(BOOL succeeded);

    DWORD m_error;
};

/// A reader/writer lock in which a reader can become the writer without giving up its place.
///
/// It is not recursive: a thread holds at most one lock and releases it itself. A waiting writer or
/// promoter keeps new readers out. Time-outs are in milliseconds and may be INFINITE.
class ZTLIB_API ZtRWLock {
public:
    enum RWLockType : int { NO_LOCK, READ_LOCK, WRITE_LOCK, PROMOTED_LOCK };

    ZtRWLock() = default;
    ZtRWLock(const ZtRWLock&) = delete;
    ZtRWLock& operator=(const ZtRWLock&) = delete;
    virtual ~ZtRWLock() = default;

    /// Every lock operation fails until this has been called.
    virtual BOOL createLock();

    BOOL readLock(DWORD timeout = INFINITE);
    /// Queues behind another writer without a limit; `timeout` applies to the wait for readers.
    BOOL writeLock(DWORD timeout = INFINITE);
    /// Of several promoters each becomes the writer in turn. After FALSE the thread is still a
    /// reader, so the call outlasts `timeout` while another promoter is writing.
    BOOL promoteToWriteLock(DWORD timeout = INFINITE);
    /// Releases whatever the calling thread holds; FALSE when it holds nothing.
    BOOL unLock();

    /// How the lock as a whole is held.
    RWLockType isLocked() const;
    /// What the calling thread holds.
    RWLockType getThreadLockType() const;
    RWLockType isLockedByMe() const { return getThreadLockType(); }

    static const wchar_t* getLockName(RWLockType type);

    /// The system error of the last operation that failed for a reason of the system.
    DWORD getError() const { return m_error; }

protected:
    std::atomic<DWORD> m_error = ERROR_SUCCESS;

private:
    class Monitor;

    // These expect the monitor to be entered.
    RWLockType getLockFromMap() const;
    bool addLockToMap(RWLockType type);
    bool canStartLocking() const;

    mutable SRWLOCK m_monitor = SRWLOCK_INIT;
    mutable CONDITION_VARIABLE m_changed = CONDITION_VARIABLE_INIT;
    bool m_lockCreated = false;
    std::unordered_map<DWORD, RWLockType> m_lockMap; ///< By thread id.
    RWLockType m_writer = NO_LOCK;                   ///< WRITE_LOCK or PROMOTED_LOCK while writing.
    bool m_writerAdmitted = false; ///< A plain writer is writing or is next in line.
    int m_readerCount = 0;
    int m_promoteCount = 0; ///< Former readers that wait for or hold PROMOTED_LOCK.
};

/// A lock whose readers first wait for an event, which stays the caller's.
class ZTLIB_API ZtRWLockWithEvent : public ZtRWLock {
public:
    explicit ZtRWLockWithEvent(HANDLE event) : m_event(event) {}

    /// `timeout` applies to the event only.
    BOOL readLock(DWORD timeout = INFINITE);

private:
    HANDLE m_event;
};

/// A scoped guard over a ZtRWLock that acts under the same rule as ZtConditionalLock. While it does
/// not act, locking always succeeds.
class ZTLIB_API ZtConditionalRWLock {
public:
    explicit ZtConditionalRWLock(ZtRWLock* lock);
    ZtConditionalRWLock(const ZtConditionalRWLock&) = delete;
    ZtConditionalRWLock& operator=(const ZtConditionalRWLock&) = delete;
    ~ZtConditionalRWLock();

    /// The guard must not hold the lock already.
    BOOL readLock(DWORD timeout = INFINITE);
    BOOL writeLock(DWORD timeout = INFINITE);
    void unlock();

private:
    BOOL acquire(BOOL (ZtRWLock::*operation)(DWORD), DWORD timeout);

    ZtRWLock* m_lock;
    bool m_bAcquired = false;
    bool m_active;
};

} // namespace ZtLib300
