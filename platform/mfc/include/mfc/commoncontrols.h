#pragma once

#include <mfc/controlmessage.h>
#include <mfc/imagelist.h>
#include <mfc/wnd.h>

#include <richedit.h>

/// A strip of tabs.
class AFX_API CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)

public:
    ~CTabCtrl() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetItemCount() const { return afx::detail::sendTo<int>(m_hWnd, TCM_GETITEMCOUNT); }
    LONG InsertItem(int index, TCITEM* item)
    {
        return afx::detail::sendTo<LONG>(m_hWnd, TCM_INSERTITEM, index, item);
    }
    LONG InsertItem(int index, LPCTSTR text);
    BOOL DeleteItem(int index) { return afx::detail::sendTo<BOOL>(m_hWnd, TCM_DELETEITEM, index); }
    BOOL GetItem(int index, TCITEM* item) const
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TCM_GETITEM, index, item);
    }
    BOOL GetItemRect(int index, LPRECT rect) const
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TCM_GETITEMRECT, index, rect);
    }
    int GetRowCount() const { return afx::detail::sendTo<int>(m_hWnd, TCM_GETROWCOUNT); }
    int GetCurSel() const { return afx::detail::sendTo<int>(m_hWnd, TCM_GETCURSEL); }
    int SetCurSel(int index) { return afx::detail::sendTo<int>(m_hWnd, TCM_SETCURSEL, index); }
    void AdjustRect(BOOL larger, LPRECT rect)
    {
        afx::detail::sendTo<void>(m_hWnd, TCM_ADJUSTRECT, larger, rect);
    }
};

/// A progress bar.
class AFX_API CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)

public:
    ~CProgressCtrl() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int SetPos(int position) { return afx::detail::sendTo<int>(m_hWnd, PBM_SETPOS, position); }
    int OffsetPos(int distance) { return afx::detail::sendTo<int>(m_hWnd, PBM_DELTAPOS, distance); }
    int SetStep(int step) { return afx::detail::sendTo<int>(m_hWnd, PBM_SETSTEP, step); }
    int StepIt() { return afx::detail::sendTo<int>(m_hWnd, PBM_STEPIT); }
};

/// A tooltip window.
class AFX_API CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)

public:
    ~CToolTipCtrl() override;

    /// `parent` becomes the owner of the pop-up.
    virtual BOOL Create(CWnd* parent, DWORD style = 0);

    /// Without `rect` the tool is the whole of `window`, which then also serves as its id.
    BOOL AddTool(CWnd* window, LPCTSTR text = LPSTR_TEXTCALLBACK, LPCRECT rect = nullptr,
                 UINT_PTR id = 0);
    void UpdateTipText(LPCTSTR text, CWnd* window, UINT_PTR id);
    int GetToolCount() const { return afx::detail::sendTo<int>(m_hWnd, TTM_GETTOOLCOUNT); }
    void Activate(BOOL activate) { afx::detail::sendTo<void>(m_hWnd, TTM_ACTIVATE, activate); }
    void RelayEvent(LPMSG message)
    {
        afx::detail::sendTo<void>(m_hWnd, TTM_RELAYEVENT, 0, message);
    }
};

/// The toolbar common control, as opposed to the control bar CToolBar.
class AFX_API CToolBarCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolBarCtrl)

public:
    ~CToolBarCtrl() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    DWORD GetExtendedStyle() const
    {
        return afx::detail::sendTo<DWORD>(m_hWnd, TB_GETEXTENDEDSTYLE);
    }
    DWORD SetExtendedStyle(DWORD style)
    {
        return afx::detail::sendTo<DWORD>(m_hWnd, TB_SETEXTENDEDSTYLE, 0, style);
    }
    void SetButtonStructSize(int size)
    {
        afx::detail::sendTo<void>(m_hWnd, TB_BUTTONSTRUCTSIZE, size);
    }
    DWORD GetButtonSize() const { return afx::detail::sendTo<DWORD>(m_hWnd, TB_GETBUTTONSIZE); }
    BOOL SetButtonSize(CSize size)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TB_SETBUTTONSIZE, 0, MAKELPARAM(size.cx, size.cy));
    }
    BOOL SetBitmapSize(CSize size)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy));
    }
    CImageList* SetImageList(CImageList* list);

    /// `strings` holds one or more terminated strings and then an empty one.
    int AddStrings(LPCTSTR strings)
    {
        return afx::detail::sendTo<int>(m_hWnd, TB_ADDSTRING, 0, strings);
    }
    BOOL AddButtons(int count, LPTBBUTTON buttons)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TB_ADDBUTTONS, count, buttons);
    }
    BOOL DeleteButton(int index)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TB_DELETEBUTTON, index);
    }
    int GetButtonCount() const { return afx::detail::sendTo<int>(m_hWnd, TB_BUTTONCOUNT); }
    BOOL GetButton(int index, LPTBBUTTON button) const
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TB_GETBUTTON, index, button);
    }
    BOOL GetItemRect(int index, LPRECT rect) const
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TB_GETITEMRECT, index, rect);
    }
    UINT CommandToIndex(UINT id) const
    {
        return afx::detail::sendTo<UINT>(m_hWnd, TB_COMMANDTOINDEX, id);
    }

    BOOL EnableButton(int id, BOOL enable = TRUE)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TB_ENABLEBUTTON, id, MAKELPARAM(enable, 0));
    }
    BOOL CheckButton(int id, BOOL check = TRUE)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TB_CHECKBUTTON, id, MAKELPARAM(check, 0));
    }
    BOOL PressButton(int id, BOOL press = TRUE)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TB_PRESSBUTTON, id, MAKELPARAM(press, 0));
    }
    BOOL HideButton(int id, BOOL hide = TRUE)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TB_HIDEBUTTON, id, MAKELPARAM(hide, 0));
    }
    BOOL IsButtonEnabled(int id) const
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TB_ISBUTTONENABLED, id);
    }
    BOOL IsButtonChecked(int id) const
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, TB_ISBUTTONCHECKED, id);
    }
};

/// A rich edit field. Whoever creates the window loads the library that registers its class.
class AFX_API CRichEditCtrl : public CWnd {
    DECLARE_DYNAMIC(CRichEditCtrl)

public:
    ~CRichEditCtrl() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetSel(long start, long end);
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE)
    {
        afx::detail::sendTo<void>(m_hWnd, EM_REPLACESEL, canUndo, text);
    }
    BOOL Undo() { return afx::detail::sendTo<BOOL>(m_hWnd, EM_UNDO); }
};
