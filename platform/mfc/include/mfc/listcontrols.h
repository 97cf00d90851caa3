#pragma once

#include <mfc/controlmessage.h>
#include <mfc/wnd.h>

/// A list box.
class AFX_API CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)

public:
    ~CListBox() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const { return afx::detail::sendTo<int>(m_hWnd, LB_GETCOUNT); }
    int AddString(LPCTSTR text) { return afx::detail::sendTo<int>(m_hWnd, LB_ADDSTRING, 0, text); }
    int InsertString(int index, LPCTSTR text)
    {
        return afx::detail::sendTo<int>(m_hWnd, LB_INSERTSTRING, index, text);
    }
    int DeleteString(UINT index)
    {
        return afx::detail::sendTo<int>(m_hWnd, LB_DELETESTRING, index);
    }
    void ResetContent() { afx::detail::sendTo<void>(m_hWnd, LB_RESETCONTENT); }
    int FindString(int startAfter, LPCTSTR prefix) const
    {
        return afx::detail::sendTo<int>(m_hWnd, LB_FINDSTRING, startAfter, prefix);
    }
    int FindStringExact(int startAfter, LPCTSTR text) const
    {
        return afx::detail::sendTo<int>(m_hWnd, LB_FINDSTRINGEXACT, startAfter, text);
    }
    DWORD_PTR GetItemData(int index) const
    {
        return afx::detail::sendTo<DWORD_PTR>(m_hWnd, LB_GETITEMDATA, index);
    }
    int SetItemData(int index, DWORD_PTR data)
    {
        return afx::detail::sendTo<int>(m_hWnd, LB_SETITEMDATA, index, data);
    }
    void* GetItemDataPtr(int index) const
    {
        return afx::detail::sendTo<void*>(m_hWnd, LB_GETITEMDATA, index);
    }
    int SetItemDataPtr(int index, void* data)
    {
        return afx::detail::sendTo<int>(m_hWnd, LB_SETITEMDATA, index, data);
    }
    int GetItemHeight(int index) const
    {
        return afx::detail::sendTo<int>(m_hWnd, LB_GETITEMHEIGHT, index);
    }
    int SetItemHeight(int index, UINT height)
    {
        return afx::detail::sendTo<int>(m_hWnd, LB_SETITEMHEIGHT, index, height);
    }
    int GetCurSel() const { return afx::detail::sendTo<int>(m_hWnd, LB_GETCURSEL); }
    int SetCurSel(int index) { return afx::detail::sendTo<int>(m_hWnd, LB_SETCURSEL, index); }
    int SelectString(int startAfter, LPCTSTR prefix)
    {
        return afx::detail::sendTo<int>(m_hWnd, LB_SELECTSTRING, startAfter, prefix);
    }

    int GetText(int index, LPTSTR buffer) const
    {
        return afx::detail::sendTo<int>(m_hWnd, LB_GETTEXT, index, buffer);
    }
    /// An index that names no item gives the empty string.
    void GetText(int index, CString& text) const;

    int GetSel(int index) const { return afx::detail::sendTo<int>(m_hWnd, LB_GETSEL, index); }
    /// Index -1 stands for every item.
    int SetSel(int index, BOOL select = TRUE)
    {
        return afx::detail::sendTo<int>(m_hWnd, LB_SETSEL, select, index);
    }
    int GetSelCount() const { return afx::detail::sendTo<int>(m_hWnd, LB_GETSELCOUNT); }
    int GetSelItems(int capacity, LPINT indexes) const
    {
        return afx::detail::sendTo<int>(m_hWnd, LB_GETSELITEMS, capacity, indexes);
    }
    /// Both ends are included, and may be given in either order.
    int SelItemRange(BOOL select, int first, int last);
    int GetCaretIndex() const { return afx::detail::sendTo<int>(m_hWnd, LB_GETCARETINDEX); }
    int SetCaretIndex(int index, BOOL scroll = TRUE)
    {
        return afx::detail::sendTo<int>(m_hWnd, LB_SETCARETINDEX, index, !scroll);
    }

    int GetTopIndex() const { return afx::detail::sendTo<int>(m_hWnd, LB_GETTOPINDEX); }
    int GetItemRect(int index, LPRECT rect) const
    {
        return afx::detail::sendTo<int>(m_hWnd, LB_GETITEMRECT, index, rect);
    }
    UINT ItemFromPoint(CPoint point, BOOL& outside) const;
    int GetHorizontalExtent() const
    {
        return afx::detail::sendTo<int>(m_hWnd, LB_GETHORIZONTALEXTENT);
    }
    void SetHorizontalExtent(int extent)
    {
        afx::detail::sendTo<void>(m_hWnd, LB_SETHORIZONTALEXTENT, extent);
    }

    /// An owner-drawn control must override these, as far as its style calls for them.
    virtual void DrawItem(LPDRAWITEMSTRUCT item);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT item);
    virtual int CompareItem(LPCOMPAREITEMSTRUCT items);
    virtual void DeleteItem(LPDELETEITEMSTRUCT item);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

/// A combo box.
class AFX_API CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)

public:
    ~CComboBox() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const { return afx::detail::sendTo<int>(m_hWnd, CB_GETCOUNT); }
    int AddString(LPCTSTR text) { return afx::detail::sendTo<int>(m_hWnd, CB_ADDSTRING, 0, text); }
    int InsertString(int index, LPCTSTR text)
    {
        return afx::detail::sendTo<int>(m_hWnd, CB_INSERTSTRING, index, text);
    }
    int DeleteString(UINT index)
    {
        return afx::detail::sendTo<int>(m_hWnd, CB_DELETESTRING, index);
    }
    void ResetContent() { afx::detail::sendTo<void>(m_hWnd, CB_RESETCONTENT); }
    int FindString(int startAfter, LPCTSTR prefix) const
    {
        return afx::detail::sendTo<int>(m_hWnd, CB_FINDSTRING, startAfter, prefix);
    }
    int FindStringExact(int startAfter, LPCTSTR text) const
    {
        return afx::detail::sendTo<int>(m_hWnd, CB_FINDSTRINGEXACT, startAfter, text);
    }
    DWORD_PTR GetItemData(int index) const
    {
        return afx::detail::sendTo<DWORD_PTR>(m_hWnd, CB_GETITEMDATA, index);
    }
    int SetItemData(int index, DWORD_PTR data)
    {
        return afx::detail::sendTo<int>(m_hWnd, CB_SETITEMDATA, index, data);
    }
    void* GetItemDataPtr(int index) const
    {
        return afx::detail::sendTo<void*>(m_hWnd, CB_GETITEMDATA, index);
    }
    int SetItemDataPtr(int index, void* data)
    {
        return afx::detail::sendTo<int>(m_hWnd, CB_SETITEMDATA, index, data);
    }
    int GetItemHeight(int index) const
    {
        return afx::detail::sendTo<int>(m_hWnd, CB_GETITEMHEIGHT, index);
    }
    int SetItemHeight(int index, UINT height)
    {
        return afx::detail::sendTo<int>(m_hWnd, CB_SETITEMHEIGHT, index, height);
    }
    int GetCurSel() const { return afx::detail::sendTo<int>(m_hWnd, CB_GETCURSEL); }
    int SetCurSel(int index) { return afx::detail::sendTo<int>(m_hWnd, CB_SETCURSEL, index); }
    int SelectString(int startAfter, LPCTSTR prefix)
    {
        return afx::detail::sendTo<int>(m_hWnd, CB_SELECTSTRING, startAfter, prefix);
    }

    int GetLBText(int index, LPTSTR buffer) const
    {
        return afx::detail::sendTo<int>(m_hWnd, CB_GETLBTEXT, index, buffer);
    }
    /// An index that names no item gives the empty string.
    void GetLBText(int index, CString& text) const;

    BOOL LimitText(int characters)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, CB_LIMITTEXT, characters);
    }
    DWORD GetEditSel() const { return afx::detail::sendTo<DWORD>(m_hWnd, CB_GETEDITSEL); }
    BOOL SetEditSel(int start, int end)
    {
        return afx::detail::sendTo<BOOL>(m_hWnd, CB_SETEDITSEL, 0, MAKELPARAM(start, end));
    }

    void ShowDropDown(BOOL show = TRUE)
    {
        afx::detail::sendTo<void>(m_hWnd, CB_SHOWDROPDOWN, show);
    }
    BOOL GetDroppedState() const { return afx::detail::sendTo<BOOL>(m_hWnd, CB_GETDROPPEDSTATE); }
    int SetDroppedWidth(UINT width)
    {
        return afx::detail::sendTo<int>(m_hWnd, CB_SETDROPPEDWIDTH, width);
    }
    UINT GetHorizontalExtent() const
    {
        return afx::detail::sendTo<UINT>(m_hWnd, CB_GETHORIZONTALEXTENT);
    }
    void SetHorizontalExtent(UINT extent)
    {
        afx::detail::sendTo<void>(m_hWnd, CB_SETHORIZONTALEXTENT, extent);
    }

    /// An owner-drawn control must override these, as far as its style calls for them.
    virtual void DrawItem(LPDRAWITEMSTRUCT item);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT item);
    virtual int CompareItem(LPCOMPAREITEMSTRUCT items);
    virtual void DeleteItem(LPDELETEITEMSTRUCT item);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
