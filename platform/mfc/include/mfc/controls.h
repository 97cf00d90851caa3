/*
 * Wraps four standard Windows controls as CWnd classes, whose inline methods are thin calls on the
 * inherited m_hWnd. Static, button and edit methods mostly go through sendTo, which casts the
 * arguments to message words and the result back, while the scroll bar calls the Win32 scroll
 * functions directly. The control itself holds the state, since these classes declare no data
 * fields.
 */
#pragma once

#include <mfc/controlmessage.h>
#include <mfc/wnd.h>

/// A static text or picture.
class AFX_API CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)

public:
    ~CStatic() override;

    virtual BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id = 0xFFFF);

    // Returns the icon shown before, which the control does not destroy.
    HICON SetIcon(HICON icon) { return afx::detail::sendTo<HICON>(m_hWnd, STM_SETICON, icon); }
    HBITMAP SetBitmap(HBITMAP bitmap)
    {
        // The image type travels in wParam and the handle in lParam; the previous bitmap comes
        // back and stays the caller's to delete.
        return afx::detail::sendTo<HBITMAP>(m_hWnd, STM_SETIMAGE, IMAGE_BITMAP, bitmap);
    }
    HBITMAP GetBitmap() const
    {
        return afx::detail::sendTo<HBITMAP>(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP);
    }

    /// An owner-drawn control must override this.
    virtual void DrawItem(LPDRAWITEMSTRUCT item);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

/// A push button, check box, radio button or group box.
class AFX_API CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)

public:
    ~CButton() override;

    virtual BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Combines the check state with flags for highlight and focus, so mask before comparing:
    // checked with focus is 1 | 8 = 9.
    UINT GetState() const { return afx::detail::sendTo<UINT>(m_hWnd, BM_GETSTATE); }
    void SetState(BOOL highlight) { afx::detail::sendTo<void>(m_hWnd, BM_SETSTATE, highlight); }
    void SetCheck(int check) { afx::detail::sendTo<void>(m_hWnd, BM_SETCHECK, check); }
    // The button type sits in the low byte: style 0x50010009 gives 0x09, an automatic radio
    // button.
    UINT GetButtonStyle() const { return LOBYTE(GetStyle()); }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE)
    {
        afx::detail::sendTo<void>(m_hWnd, BM_SETSTYLE, style, redraw);
    }

    /// An owner-drawn button must override this.
    virtual void DrawItem(LPDRAWITEMSTRUCT item);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

/// An edit field.
class AFX_API CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)

public:
    ~CEdit() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Packs start in the low word and end in the high word, so 3 to 7 gives 0x00070003; positions
    // above 65535 need the other overload.
    DWORD GetSel() const { return afx::detail::sendTo<DWORD>(m_hWnd, EM_GETSEL); }
    void GetSel(int& start, int& end) const
    {
        afx::detail::sendTo<void>(m_hWnd, EM_GETSEL, &start, &end);
    }
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE)
    {
        afx::detail::sendTo<void>(m_hWnd, EM_REPLACESEL, canUndo, text);
    }
    void LimitText(int characters = 0)
    {
        // Zero selects the control's default maximum, not an empty field.
        afx::detail::sendTo<void>(m_hWnd, EM_LIMITTEXT, characters);
    }
    BOOL Undo() { return afx::detail::sendTo<BOOL>(m_hWnd, EM_UNDO); }
    void Paste() { afx::detail::sendTo<void>(m_hWnd, WM_PASTE); }
};

/// A scroll bar that is a window of its own.
class AFX_API CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)

public:
    ~CScrollBar() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // SB_CTL makes the window itself the scroll bar, not its standard bars.
    int GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
    int SetScrollPos(int position, BOOL redraw = TRUE)
    {
        return ::SetScrollPos(m_hWnd, SB_CTL, position, redraw);
    }
    void GetScrollRange(LPINT minimum, LPINT maximum) const
    {
        ::GetScrollRange(m_hWnd, SB_CTL, minimum, maximum);
    }
};
