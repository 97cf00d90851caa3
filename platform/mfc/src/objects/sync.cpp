/*
 * Wraps Windows synchronization objects behind a common Lock and Unlock. Events and mutexes wait
 * on a kernel handle that the base class closes, while critical sections use their own structure.
 * CSingleLock remembers whether it holds its object, so repeated calls do not acquire or release
 * it twice.
 */
#include <afxmt.h>

IMPLEMENT_DYNAMIC(CSyncObject, CObject)
IMPLEMENT_DYNAMIC(CCriticalSection, CSyncObject)
IMPLEMENT_DYNAMIC(CEvent, CSyncObject)
IMPLEMENT_DYNAMIC(CMutex, CSyncObject)

namespace {

HANDLE created(HANDLE object)
{
    // A failed creation throws, so no constructed event or mutex has a null handle.
    if (!object)
        AfxThrowResourceException();
    return object;
}

} // namespace

CSyncObject::~CSyncObject()
{
    if (m_hObject)
        CloseHandle(m_hObject);
}

BOOL CSyncObject::Lock(DWORD timeout)
{
    const DWORD result = WaitForSingleObject(m_hObject, timeout);
    // An abandoned mutex still passes to the waiter, so it must count as locked or it would not be
    // released.
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

CCriticalSection::CCriticalSection()
{
    InitializeCriticalSection(&m_sect);
}

CCriticalSection::~CCriticalSection()
{
    DeleteCriticalSection(&m_sect);
}

// The timeout is ignored: the call waits until the section is free.
BOOL CCriticalSection::Lock(DWORD)
{
    EnterCriticalSection(&m_sect);
    return TRUE;
}

BOOL CCriticalSection::Unlock()
{
    LeaveCriticalSection(&m_sect);
    return TRUE;
}

CEvent::CEvent(BOOL signalled, BOOL manualReset, LPCWSTR name, LPSECURITY_ATTRIBUTES security)
{
    m_hObject = created(CreateEventW(security, manualReset, signalled, name));
}

CMutex::CMutex(BOOL initiallyOwn, LPCWSTR name, LPSECURITY_ATTRIBUTES security)
{
    m_hObject = created(CreateMutexW(security, initiallyOwn, name));
}

CSingleLock::CSingleLock(CSyncObject* object, BOOL lockNow) : m_pObject(object)
{
    if (!object)
        AfxThrowInvalidArgException();
    if (lockNow)
        Lock();
}

BOOL CSingleLock::Lock(DWORD timeout)
{
    if (!m_bAcquired)
        m_bAcquired = m_pObject->Lock(timeout);
    return m_bAcquired;
}

BOOL CSingleLock::Unlock()
{
    // If the release fails, the lock still counts as held and the result is FALSE.
    if (m_bAcquired)
        m_bAcquired = !m_pObject->Unlock();
    return !m_bAcquired;
}
