#include <mfc/cmdtarget.h>
#include <mfc/winapp.h>

#include <utility>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

enum WaitCursorCode { EndWait = -1, RestoreWait = 0, BeginWait = 1 };

void changeWaitCursor(WaitCursorCode code)
{
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(code);
}

} // namespace

CCmdTarget::CCmdTarget() : m_pModuleState(AfxGetModuleState()) {}

CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP map(nullptr, {});
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    const bool isPlainCommand = code == CN_UPDATE_COMMAND_UI || HIWORD(code) == 0;
    const UINT carrier = isPlainCommand ? WM_COMMAND : HIWORD(code);
    const AFX_MSGMAP_ENTRY* entry = GetMessageMap()->find(carrier, LOWORD(code), id);
    if (!entry)
        return FALSE;
    if (handlerInfo) {
        handlerInfo->pTarget = this;
        return TRUE;
    }

    const bool isUpdate = LOWORD(code) == LOWORD(CN_UPDATE_COMMAND_UI) &&
                          (carrier == WM_COMMAND || carrier == WM_REFLECT_BASE + WM_COMMAND);
    // A combo box reports CBN_ERRSPACE under the same code, and brings no CCmdUI.
    if (isUpdate && !extra)
        return FALSE;

    afx::detail::HandlerCall call{.id = id, .extra = extra};
    entry->handler(*this, call);
    if (isUpdate)
        return !std::exchange(call.commandUI()->m_bContinueRouting, FALSE);
    return !entry->mayDecline || call.result != FALSE;
}

void CCmdTarget::BeginWaitCursor()
{
    changeWaitCursor(BeginWait);
}

void CCmdTarget::EndWaitCursor()
{
    changeWaitCursor(EndWait);
}

CWaitCursor::CWaitCursor()
{
    changeWaitCursor(BeginWait);
}

CWaitCursor::~CWaitCursor()
{
    changeWaitCursor(EndWait);
}

void CWaitCursor::Restore()
{
    changeWaitCursor(RestoreWait);
}
