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

} // namespace

BOOL ZtModule::pumpMessage()
{
    MSG message;
    if (GetMessageW(&message, nullptr, 0, 0) <= 0)
        return FALSE;

    if (message.message != WM_KICKIDLE && !PreTranslateMessage(&message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return TRUE;
}

void ZtModule::pumpWaitingMessages()
{
    idleUntilMessageWaits();
    for (MSG message; peek(message) && !belongsToMainLoop(message);)
        pumpMessage();
}

Int16s ZtModule::pumpOneMessage()
{
    MSG message;
    if (!peek(message))
        idleUntilMessageWaits();
    else if (belongsToMainLoop(message))
        return FALSE;
    else
        pumpMessage();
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
