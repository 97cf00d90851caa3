#include <ztlib/syncobjs.h>

#include <ztlib/ztmodule.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

namespace {

bool locksAct()
{
    const ZtModule* module = ZtModule::GetModule();
    return !module || module->inThreadSafeMode();
}

} // namespace

ZtConditionalLock::ZtConditionalLock(CSyncObject* sync, BOOL lockNow)
    : m_lock(sync, lockNow && locksAct())
{
}

ZtConditionalRWLock::ZtConditionalRWLock(ZtRWLock* lock) : m_lock(lock), m_active(locksAct()) {}

ZtConditionalRWLock::~ZtConditionalRWLock()
{
    unlock();
}

BOOL ZtConditionalRWLock::readLock(DWORD timeout)
{
    return acquire(&ZtRWLock::readLock, timeout);
}

BOOL ZtConditionalRWLock::writeLock(DWORD timeout)
{
    return acquire(&ZtRWLock::writeLock, timeout);
}

void ZtConditionalRWLock::unlock()
{
    if (m_bAcquired && m_lock->unLock())
        m_bAcquired = false;
}

BOOL ZtConditionalRWLock::acquire(BOOL (ZtRWLock::*operation)(DWORD), DWORD timeout)
{
    if (!m_active)
        return TRUE;

    ZT_ASSERT(!m_bAcquired);
    if (!(m_lock->*operation)(timeout))
        return FALSE;
    m_bAcquired = true;
    return TRUE;
}

} // namespace ZtLib300
