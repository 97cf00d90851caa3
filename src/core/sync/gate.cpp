#include <ztlib/syncobjs.h>

namespace ZtLib300 {

ZtGate::ZtGate(BOOL initiallyOpen, BOOL manualReset, const wchar_t* name)
    : CEvent(initiallyOpen, manualReset, name), m_error(GetLastError())
{
}

BOOL ZtGate::openGate()
{
    return keepErrorUnless(SetEvent());
}

BOOL ZtGate::closeGate()
{
    return keepErrorUnless(ResetEvent());
}

BOOL ZtGate::pulseGate()
{
    return keepErrorUnless(PulseEvent());
}

BOOL ZtGate::waitGate(DWORD timeout)
{
    const DWORD result = WaitForSingleObject(m_hObject, timeout);
    return keepErrorUnless(result != WAIT_FAILED) && result == WAIT_OBJECT_0;
}

BOOL ZtGate::keepErrorUnless(BOOL succeeded)
{
    if (!succeeded)
        m_error = GetLastError();
    return succeeded;
}

} // namespace ZtLib300
