// The module's message pumps for long operations.

#include <afxpriv.h>
#include <ztlib/ztmodule.h>
#include <ztlib/ztwindowmessages.h>

namespace ZtLib300 {

UINT wheelRollMessage = 0;

namespace {

bool peek(MSG& message)
{
    return PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
}

bool messageWaits()
{
    MSG message;
    return peek(message);
}

bool belongsToMainLoop(const MSG& message)
{
    return message.message == ZtModule::MainLoopOnlyMessage || message.message == WM_QUIT;
}

/// Takes the next message and dispatches it as the thread's own loop would. Returns what
/// GetMessageW did: 0 when the message taken was WM_QUIT, which is not dispatched and whose exit
/// code is left in `message.wParam`; -1 when nothing could be taken.
BOOL takeAndDispatch(ZtModule& module, MSG& message)
{
    const BOOL taken = GetMessageW(&message, nullptr, 0, 0);
    if (taken > 0 && message.message != WM_KICKIDLE && !module.PreTranslateMessage(&message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return taken;
}

/// For the pumps that run inside a long operation: the message taken need not be the one peeked,
/// since a quit ranks above paints and timers and may be posted in between. Such a quit goes back
/// into the queue with its exit code, for the thread's own loop. False when nothing was dispatched.
bool dispatchLeavingQuit(ZtModule& module)
{
    MSG message;
    const BOOL taken = takeAndDispatch(module, message);
    if (taken == 0)
        PostQuitMessage(static_cast<int>(message.wParam));
    return taken > 0;
}

} // namespace

BOOL ZtModule::pumpMessage()
{
    MSG message;
    return takeAndDispatch(*this, message) > 0;
}

void ZtModule::pumpWaitingMessages()
{
    idleUntilMessageWaits();
    for (MSG message; peek(message) && !belongsToMainLoop(message) && dispatchLeavingQuit(*this);) {
    }
}

Int16s ZtModule::pumpOneMessage()
{
    MSG message;
    if (!peek(message))
        idleUntilMessageWaits();
    else if (belongsToMainLoop(message) || !dispatchLeavingQuit(*this))
        return FALSE;
    return messageWaits();
}

void ZtModule::performIdleTasks()
{
    if (m_idleDisabled)
        return;
    for (LONG count = 0; OnIdle(count);)
        ++count;
}

void ZtModule::idleUntilMessageWaits()
{
    for (LONG count = 0; !messageWaits() && OnIdle(count);)
        ++count;
}

} // namespace ZtLib300
