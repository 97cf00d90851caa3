#include <afxext.h>

#include <win/guards.h>

IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

void CBitmapButton::SizeToContent()
{
    if (BITMAP record{}; m_bitmap.GetBitmap(&record))
        SetWindowPos(nullptr, 0, 0, record.bmWidth, record.bmHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

HBITMAP CBitmapButton::bitmapFor(UINT itemState) const
{
    if ((itemState & ODS_SELECTED) && m_bitmapSel.m_hObject)
        return m_bitmapSel;
    if ((itemState & ODS_FOCUS) && m_bitmapFocus.m_hObject)
        return m_bitmapFocus;
    if ((itemState & ODS_DISABLED) && m_bitmapDisabled.m_hObject)
        return m_bitmapDisabled;
    return m_bitmap;
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    const CRect rect = item->rcItem;
    const win::UniqueDC source(::CreateCompatibleDC(item->hDC));
    if (const win::SelectedObject selected(source.get(), bitmapFor(item->itemState)); selected)
        ::BitBlt(item->hDC, rect.left, rect.top, rect.Width(), rect.Height(), source.get(), 0, 0,
                 SRCCOPY);
}
