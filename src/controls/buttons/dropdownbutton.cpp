#include <ztlib/ztimagebutton.h>

#include "controls/buttons/buttonsupport.h"
#include "controls/childwindows.h"

#include <ztlib/ztresult.h>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtDropDownButton, ZtImageButton)

BEGIN_MESSAGE_MAP(ZtDropDownButton, ZtImageButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_COMMAND_RANGE(0, MaxInt16u, &ZtDropDownButton::OnPickMenuItem)
    ON_WM_KEYUP()
END_MESSAGE_MAP()

ZtDropDownButton::ZtDropDownButton(UINT menuId, const ZtString& arrowBitmapName)
    : m_menuId(menuId), m_arrowBitmapName(arrowBitmapName)
{
    const BOOL loaded = m_menu.LoadMenu(menuId);
    ZT_ASSERT(loaded);
}

BOOL ZtDropDownButton::AutoLoad(UINT id, CWnd* parent)
{
    m_arrowBitmap = loadButtonBitmap(m_arrowBitmapName);
    if (!m_arrowBitmap)
        return FALSE;
    m_arrowRect = CRect(CPoint(0, 0), sizeOfBitmap(m_arrowBitmap.get()));
    return ZtImageButton::AutoLoad(id, parent);
}

void ZtDropDownButton::SizeToContent()
{
    constexpr int arrowMargin = 3;
    const CSize arrow = m_arrowRect.Size();
    m_imageRect.right += arrow.cx;
    ZtImageButton::SizeToContent();
    m_imageRect.right -= arrow.cx;

    const CRect client = clientRectOf(m_hWnd);
    const CPoint besideImage(m_imageRect.right, m_imageRect.top);
    const CPoint atEdge(client.right - arrow.cx - arrowMargin, (client.Height() - arrow.cy) / 2);
    m_arrowRect = CRect(m_caption.IsEmpty() ? besideImage : atEdge, arrow);
}

void ZtDropDownButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    ZtImageButton::DrawItem(item);
    if (!m_image || !m_arrowBitmap)
        return;

    CRect arrow = m_arrowRect;
    arrow.OffsetRect(item->rcItem.left, item->rcItem.top);
    CDC16(CDC::FromHandle(item->hDC), m_colours.data())
        .DrawImage(&arrow, m_arrowBitmap.get(), imageFlags(*item));
}

void ZtDropDownButton::removeMenuItem(UINT command)
{
    if (CMenu* popup = m_menu.GetSubMenu(0))
        popup->RemoveMenu(command, MF_BYCOMMAND);
}

void ZtDropDownButton::displayMenu()
{
    CMenu* popup = m_menu.GetSubMenu(0);
    ZT_ASSERT(popup);
    if (!popup)
        return;
    const CRect button = windowRectOf(m_hWnd);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, button.left, button.bottom, this);
}

void ZtDropDownButton::dropDownNotify(Int16s fromMenu, UINT command)
{
    const UINT_PTR id = GetDlgCtrlID();
    ZtDropDownNotification record{{m_hWnd, id, ZTN_DROP_DOWN_BUTTON}, fromMenu, command};
    ::SendMessage(::GetParent(m_hWnd), WM_NOTIFY, id, reinterpret_cast<LPARAM>(&record));
}

void ZtDropDownButton::OnPickMenuItem(UINT id)
{
    dropDownNotify(TRUE, id);
}

BOOL ZtDropDownButton::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN || message->wParam != VK_DOWN || ::GetFocus() != m_hWnd)
        return ZtImageButton::PreTranslateMessage(message);
    displayMenu();
    return TRUE;
}

void ZtDropDownButton::OnLButtonDown(UINT flags, CPoint point)
{
    m_pressedOnFace = point.x < m_arrowRect.left;
    if (m_pressedOnFace)
        ZtImageButton::OnLButtonDown(flags, point);
    else
        displayMenu();
}

// In the next two the parent hears twice, and may do away with the button the first time.

void ZtDropDownButton::OnLButtonUp(UINT flags, CPoint point)
{
    const HWND window = m_hWnd;
    const bool clicked =
        std::exchange(m_pressedOnFace, false) && clientRectOf(window).PtInRect(point);
    ZtImageButton::OnLButtonUp(flags, point);
    if (clicked && ::IsWindow(window))
        dropDownNotify(FALSE, ZtDropDownNotification::noCommand);
}

void ZtDropDownButton::OnKeyUp(UINT key, UINT repeatCount, UINT flags)
{
    const HWND window = m_hWnd;
    if (key == VK_SPACE || key == VK_RETURN)
        dropDownNotify(FALSE, ZtDropDownNotification::noCommand);
    if (::IsWindow(window))
        ZtImageButton::OnKeyUp(key, repeatCount, flags);
}

} // namespace ZtLib300
