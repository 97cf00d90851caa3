#include <ztlib/syncobjs.h>

#include <win/guards.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

/// Exclusive access to the lock's state. All of the state changes under it, so a time-out can never
/// race with a hand-over.
class ZtRWLock::Monitor : win::Pinned {
public:
    explicit Monitor(const ZtRWLock& lock) : m_lock(lock)
    {
        AcquireSRWLockExclusive(&m_lock.m_monitor);
    }
    ~Monitor() { ReleaseSRWLockExclusive(&m_lock.m_monitor); }

    void notifyAll() { WakeAllConditionVariable(&m_lock.m_changed); }

    /// Lets other threads in until `condition` holds; false when that takes longer than `timeout`.
    template <class Condition>
    bool waitFor(DWORD timeout, Condition condition)
    {
        const ULONGLONG start = GetTickCount64();
        while (!condition()) {
            const ULONGLONG elapsed = timeout == INFINITE ? 0 : GetTickCount64() - start;
            if (elapsed >= timeout)
                return false;
            SleepConditionVariableSRW(&m_lock.m_changed, &m_lock.m_monitor,
                                      static_cast<DWORD>(timeout - elapsed), 0);
        }
        return true;
    }

private:
    const ZtRWLock& m_lock;
};

BOOL ZtRWLock::createLock()
{
    const Monitor monitor(*this);
    m_lockCreated = true;
    return TRUE;
}

BOOL ZtRWLock::readLock(DWORD timeout)
{
    Monitor monitor(*this);
    if (!canStartLocking() ||
        !monitor.waitFor(timeout, [this] { return !m_writerAdmitted && m_promoteCount == 0; }) ||
        !addLockToMap(READ_LOCK))
        return FALSE;

    ++m_readerCount;
    return TRUE;
}

BOOL ZtRWLock::writeLock(DWORD timeout)
{
    Monitor monitor(*this);
    if (!canStartLocking())
        return FALSE;

    monitor.waitFor(INFINITE, [this] { return !m_writerAdmitted; });
    m_writerAdmitted = true;
    if (monitor.waitFor(timeout, [this] { return m_readerCount == 0 && m_promoteCount == 0; }) &&
        addLockToMap(WRITE_LOCK)) {
        m_writer = WRITE_LOCK;
        return TRUE;
    }

    m_writerAdmitted = false;
    monitor.notifyAll();
    return FALSE;
}

BOOL ZtRWLock::promoteToWriteLock(DWORD timeout)
{
    Monitor monitor(*this);
    if (getLockFromMap() != READ_LOCK)
        return FALSE;

    // Nobody needs waking: if this was the last reader, it is promoted itself without waiting.
    ++m_promoteCount;
    --m_readerCount;
    if (monitor.waitFor(timeout, [this] { return m_readerCount == 0 && m_writer == NO_LOCK; })) {
        m_writer = m_lockMap[GetCurrentThreadId()] = PROMOTED_LOCK;
        return TRUE;
    }

    monitor.waitFor(INFINITE, [this] { return m_writer == NO_LOCK; });
    ++m_readerCount;
    --m_promoteCount;
    monitor.notifyAll();
    return FALSE;
}

BOOL ZtRWLock::unLock()
{
    Monitor monitor(*this);
    switch (getLockFromMap()) {
    case NO_LOCK:
        return FALSE;
    case READ_LOCK:
        --m_readerCount;
        break;
    case WRITE_LOCK:
        m_writer = NO_LOCK;
        m_writerAdmitted = false;
        break;
    case PROMOTED_LOCK:
        m_writer = NO_LOCK;
        --m_promoteCount;
        break;
    }

    m_lockMap.erase(GetCurrentThreadId());
    if (m_readerCount == 0)
        monitor.notifyAll();
    return TRUE;
}

ZtRWLock::RWLockType ZtRWLock::isLocked() const
{
    const Monitor monitor(*this);
    if (m_writer != NO_LOCK)
        return m_writer;
    return m_lockMap.empty() ? NO_LOCK : READ_LOCK;
}

ZtRWLock::RWLockType ZtRWLock::getThreadLockType() const
{
    const Monitor monitor(*this);
    return getLockFromMap();
}

const wchar_t* ZtRWLock::getLockName(RWLockType type)
{
    switch (type) {
    case NO_LOCK:
        return L"NO_LOCK";
    case READ_LOCK:
        return L"READ_LOCK";
    case WRITE_LOCK:
        return L"WRITE_LOCK";
    case PROMOTED_LOCK:
        return L"PROMOTED_LOCK";
    }
    return L"UNKNOWN_LOCK";
}

ZtRWLock::RWLockType ZtRWLock::getLockFromMap() const
{
    const auto entry = m_lockMap.find(GetCurrentThreadId());
    return entry != m_lockMap.end() ? entry->second : NO_LOCK;
}

bool ZtRWLock::addLockToMap(RWLockType type)
{
    if (succeeds([&] { m_lockMap.emplace(GetCurrentThreadId(), type); }))
        return true;
    m_error = ERROR_NOT_ENOUGH_MEMORY;
    return false;
}

bool ZtRWLock::canStartLocking() const
{
    return m_lockCreated && getLockFromMap() == NO_LOCK;
}

BOOL ZtRWLockWithEvent::readLock(DWORD timeout)
{
    const DWORD result = WaitForSingleObject(m_event, timeout);
    if (result == WAIT_FAILED)
        m_error = GetLastError();
    return result == WAIT_OBJECT_0 && ZtRWLock::readLock(INFINITE);
}

} // namespace ZtLib300
