#include <ztlib/zttooltip.h>

#include "controls/keystate.h"
#include "core/text/codepage.h"

#include <iterator>

namespace ZtLib300 {

namespace {

constexpr int autoPopDelayMs = 20000;
constexpr int maxTipWidth = 2000;

bool isHoverMessage(UINT message)
{
    return message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE || message == WM_LBUTTONUP ||
           message == WM_RBUTTONUP || message == WM_MBUTTONUP;
}

bool dismissesTip(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
        return true;
    default:
        return message >= WM_KEYFIRST && message <= WM_KEYLAST;
    }
}

bool isAnyButtonDown()
{
    return isKeyDown(VK_LBUTTON) || isKeyDown(VK_RBUTTON) || isKeyDown(VK_MBUTTON);
}

} // namespace

BEGIN_MESSAGE_MAP(ZtToolTipCtrl, CToolTipCtrl)
    ON_WM_CREATE()
    ON_NOTIFY_REFLECT(TTN_NEEDTEXTA, &ZtToolTipCtrl::OnNeedTextA)
    ON_NOTIFY_REFLECT_EX(TTN_NEEDTEXTW, &ZtToolTipCtrl::OnNeedText)
END_MESSAGE_MAP()

ZtToolTipCtrl::ZtToolTipCtrl() = default;

ZtToolTipCtrl::~ZtToolTipCtrl() = default;

void ZtToolTipCtrl::FilterToolTipMessage(CWnd* window, MSG* message)
{
    if (isHoverMessage(message->message) && !isAnyButtonDown())
        followMouse(*window, *message);
    else if (dismissesTip(message->message))
        SendMessage(TTM_ACTIVATE, FALSE);
}

void ZtToolTipCtrl::followMouse(CWnd& window, MSG& message)
{
    CPoint point = message.pt;
    window.ScreenToClient(&point);
    TOOLINFO tool{};
    tool.cbSize = sizeof tool;
    const INT_PTR hit = window.OnToolHitTest(point, &tool);

    if (hit == m_lastHit) {
        if (hit != noHit)
            send(TTM_RELAYEVENT, 0, &message);
        return;
    }

    if (hit != noHit)
        addTool(window, tool);
    else
        SendMessage(TTM_ACTIVATE, FALSE);
    send(TTM_RELAYEVENT, 0, &message);
    if (m_lastTool.cbSize != 0)
        send(TTM_DELTOOL, 0, &m_lastTool);
    m_lastHit = hit;
    m_lastTool = hit != noHit ? tool : TOOLINFO{};
}

void ZtToolTipCtrl::addTool(const CWnd& window, TOOLINFO tool)
{
    // Under capture the control does not see the pointer rest on a tool, so it is told directly.
    const bool captured = ::GetCapture() == window.m_hWnd;
    if (captured && m_lastTool.cbSize != 0)
        send(TTM_TRACKACTIVATE, FALSE, &m_lastTool);

    tool.uFlags &= ~(TTF_NOTBUTTON | TTF_ALWAYSTIP);
    send(TTM_ADDTOOL, 0, &tool);
    SendMessage(TTM_ACTIVATE, TRUE);
    if (captured)
        send(TTM_TRACKACTIVATE, TRUE, &tool);
}

void ZtToolTipCtrl::send(UINT message, WPARAM wParam, void* record)
{
    SendMessage(message, wParam, reinterpret_cast<LPARAM>(record));
}

int ZtToolTipCtrl::OnCreate(LPCREATESTRUCT cs)
{
    if (CToolTipCtrl::OnCreate(cs) == -1)
        return -1;
    SendMessage(TTM_SETDELAYTIME, TTDT_AUTOPOP, autoPopDelayMs);
    return 0;
}

BOOL ZtToolTipCtrl::OnNeedText(NMHDR*, LRESULT*)
{
    SendMessage(TTM_SETMAXTIPWIDTH, 0, maxTipWidth);
    return FALSE;
}

void ZtToolTipCtrl::OnNeedTextA(NMHDR* header, LRESULT* result)
{
    SendMessage(TTM_SETMAXTIPWIDTH, 0, maxTipWidth);

    auto& request = *reinterpret_cast<NMTTDISPINFOA*>(header);
    NMTTDISPINFOW answer{};
    answer.hdr = *header;
    answer.hdr.code = TTN_NEEDTEXTW;
    answer.lpszText = answer.szText;
    answer.uFlags = request.uFlags;
    answer.lParam = request.lParam;
    if (CWnd* owner = GetOwner())
        *result = owner->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&answer));

    if (answer.hinst || IS_INTRESOURCE(answer.lpszText)) {
        request.hinst = answer.hinst;
        request.lpszText = reinterpret_cast<LPSTR>(answer.lpszText);
    } else if (answer.lpszText != answer.szText) {
        m_ansiText = toCodePage(answer.lpszText, CP_ACP);
        request.lpszText = m_ansiText.data();
    } else {
        answer.szText[std::size(answer.szText) - 1] = L'\0';
        ::lstrcpynA(request.szText, toCodePage(answer.szText, CP_ACP).c_str(),
                    std::size(request.szText));
    }
    request.uFlags = answer.uFlags;
}

} // namespace ZtLib300
