#pragma once

#include <ztlib/ztbase.h>

#include <afxcmn.h>

#include <memory>
#include <string>

namespace ZtLib300 {

/// A tooltip control that the window owning it feeds with its messages. It keeps one tool: the one
/// that the window's OnToolHitTest last found under the mouse. The owner supplies texts in Unicode
/// only, and they may have several lines.
class ZTLIB_API ZtToolTipCtrl : public CToolTipCtrl {
public:
    ZtToolTipCtrl();
    ~ZtToolTipCtrl() override;

    /// To be called from the PreTranslateMessage of `window`, for every message.
    void FilterToolTipMessage(CWnd* window, MSG* message);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnNeedTextA(NMHDR* header, LRESULT* result);
    /// FALSE, so that the request goes on to the owner.
    afx_msg BOOL OnNeedText(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    static constexpr INT_PTR noHit = -1;

    void followMouse(CWnd& window, MSG& message);
    void addTool(const CWnd& window, TOOLINFO tool);
    void send(UINT message, WPARAM wParam, void* record);

    /// Its size is 0 while there is no tool.
    TOOLINFO m_lastTool{};
    INT_PTR m_lastHit = noHit;
    std::string m_ansiText;
};

/// A pop-up that shows one line of text below the mouse pointer after a short rest, until a few
/// seconds have passed or the pointer leaves the window that the tip is for. Several windows can
/// share one that was made with `new`, through its use count.
class ZTLIB_API ZtToolTip : public CWnd {
public:
    ZtToolTip();
    ~ZtToolTip() override;

    BOOL Create(CWnd* parent);

    /// Hides the tip and, with `enable`, starts the delay after which it shows for `owner`. A null
    /// `text` keeps the previous one. FALSE without an owner or for an empty text.
    BOOL Enable(BOOL enable, CWnd* owner, const CString* text = nullptr);

    /// Adds a user.
    ZtToolTip* usingTooltip();
    /// Drops a user. With the last one the tip destroys and deletes itself and the result is null.
    ZtToolTip* notUsingTooltip();

protected:
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnPaint();
    afx_msg void OnSysColorChange();

    DECLARE_MESSAGE_MAP()

private:
    void ShowTip();
    void HideTip();
    UINT_PTR StartTimer(int id, UINT elapse, UINT_PTR& handle);
    BOOL CancelTimer(int id, UINT_PTR& handle);
    void DoShowEvent();
    void DoHideEvent();
    void DoKillEvent();
    void SetOutputFont(CDC* dc);
    void ResetOutputFont(CDC* dc);
    LONG CalcWidth(CDC* dc, const CString& text);

    BOOL m_pending = FALSE;
    BOOL m_visible = FALSE;
    CString m_text;
    CSize m_size;
    /// How far below the pointer's hot spot the tip begins.
    int m_offset;
    HWND m_owner = nullptr;
    int m_useCount = 0;
    UINT_PTR m_showTimer = 0;
    UINT_PTR m_hideTimer = 0;
    UINT_PTR m_pollTimer = 0;
    CFont* m_previousFont = nullptr;
    std::unique_ptr<CFont> m_tipFont;
};

} // namespace ZtLib300
