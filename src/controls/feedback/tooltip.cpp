#include <ztlib/zttooltip.h>

#include <ztlib/ztresult.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

enum Timer { showTimerId = 1, hideTimerId, pollTimerId };

constexpr UINT showDelayMs = 300;
constexpr UINT hideDelayMs = 5000;
constexpr UINT pollPeriodMs = 20;

/// A copy of the font that the system's tooltips use; null when it cannot be had.
std::unique_ptr<CFont> makeTipFont()
{
    CToolTipCtrl sample;
    if (!sample.Create(nullptr, 0))
        return nullptr;

    LOGFONT description{};
    CFont* sampleFont = sample.GetFont();
    auto font = std::make_unique<CFont>();
    if (!sampleFont || !sampleFont->GetLogFont(&description) ||
        !font->CreateFontIndirect(&description))
        font.reset();
    sample.DestroyWindow();
    return font;
}

} // namespace

BEGIN_MESSAGE_MAP(ZtToolTip, CWnd)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

ZtToolTip::ZtToolTip() : m_offset(::GetSystemMetrics(SM_CYCURSOR) / 2 + 2) {}

ZtToolTip::~ZtToolTip() = default;

BOOL ZtToolTip::Create(CWnd* parent)
{
    return CreateEx(WS_EX_TOOLWINDOW, L"static", m_text, WS_POPUP | WS_VISIBLE | WS_BORDER,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    parent->GetSafeHwnd(), nullptr);
}

BOOL ZtToolTip::Enable(BOOL enable, CWnd* owner, const CString* text)
{
    DoHideEvent();
    if (!owner)
        return FALSE;
    m_owner = owner->m_hWnd;
    m_pending = enable;
    if (!enable)
        return TRUE;

    if (text) {
        if (text->IsEmpty())
            return FALSE;
        m_text = *text;
    }

    CClientDC dc(this);
    SetOutputFont(&dc);
    m_size.cx = CalcWidth(&dc, m_text) + 2 * ::GetSystemMetrics(SM_CXBORDER);
    m_size.cy = dc.GetTextExtent(m_text).cy + 2 * ::GetSystemMetrics(SM_CYBORDER);
    ResetOutputFont(&dc);

    StartTimer(showTimerId, showDelayMs, m_showTimer);
    StartTimer(pollTimerId, pollPeriodMs, m_pollTimer);
    return TRUE;
}

ZtToolTip* ZtToolTip::usingTooltip()
{
    ++m_useCount;
    return this;
}

ZtToolTip* ZtToolTip::notUsingTooltip()
{
    ZT_ASSERT(m_useCount > 0);
    if (--m_useCount != 0)
        return this;
    DestroyWindow();
    delete this;
    return nullptr;
}

void ZtToolTip::ShowTip()
{
    CPoint at;
    ::GetCursorPos(&at);
    at.y += m_offset;
    CRect work;
    if (::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0)) {
        at.x = std::min(at.x, work.right - m_size.cx);
        at.y = std::min(at.y, work.bottom - m_size.cy);
    }

    if (m_visible)
        HideTip();
    ::SetWindowPos(m_hWnd, HWND_TOP, at.x, at.y, m_size.cx, m_size.cy,
                   SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_SHOWWINDOW);
    m_visible = TRUE;
}

void ZtToolTip::HideTip()
{
    ShowWindow(SW_HIDE);
    m_visible = FALSE;
}

UINT_PTR ZtToolTip::StartTimer(int id, UINT elapse, UINT_PTR& handle)
{
    if (!handle)
        handle = SetTimer(id, elapse, nullptr);
    return handle;
}

BOOL ZtToolTip::CancelTimer(int id, UINT_PTR& handle)
{
    if (handle)
        KillTimer(id);
    handle = 0;
    return TRUE;
}

void ZtToolTip::OnTimer(UINT_PTR id)
{
    switch (id) {
    case showTimerId:
        return DoShowEvent();
    case hideTimerId:
        return DoHideEvent();
    case pollTimerId:
        return DoKillEvent();
    default:
        return CWnd::OnTimer(id);
    }
}

void ZtToolTip::DoShowEvent()
{
    CancelTimer(showTimerId, m_showTimer);
    if (m_pending) {
        m_pending = FALSE;
        ShowTip();
        StartTimer(hideTimerId, hideDelayMs, m_hideTimer);
    } else if (!m_visible) {
        CancelTimer(hideTimerId, m_hideTimer);
    }
}

void ZtToolTip::DoHideEvent()
{
    CancelTimer(showTimerId, m_showTimer);
    CancelTimer(hideTimerId, m_hideTimer);
    CancelTimer(pollTimerId, m_pollTimer);
    HideTip();
}

void ZtToolTip::DoKillEvent()
{
    CPoint cursor;
    CRect ownerRect;
    if (!::GetCursorPos(&cursor) || !::GetWindowRect(m_owner, ownerRect) ||
        !ownerRect.PtInRect(cursor))
        DoHideEvent();
}

void ZtToolTip::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    dc.FillSolidRect(client, ::GetSysColor(COLOR_INFOBK));
    dc.SetTextColor(::GetSysColor(COLOR_INFOTEXT));
    SetOutputFont(&dc);
    dc.DrawText(m_text, client, DT_CENTER | DT_VCENTER | DT_NOCLIP);
    ResetOutputFont(&dc);
}

void ZtToolTip::OnSysColorChange()
{
    m_tipFont.reset();
    CWnd::OnSysColorChange();
}

void ZtToolTip::SetOutputFont(CDC* dc)
{
    if (!m_tipFont)
        m_tipFont = makeTipFont();
    if (m_tipFont)
        m_previousFont = dc->SelectObject(m_tipFont.get());
}

void ZtToolTip::ResetOutputFont(CDC* dc)
{
    if (m_previousFont)
        dc->SelectObject(m_previousFont);
    m_previousFont = nullptr;
}

LONG ZtToolTip::CalcWidth(CDC* dc, const CString& text)
{
    return dc->GetTextExtent(text).cx;
}

} // namespace ZtLib300
