#include <ztlib/ztbitmapbutton.h>

#include <ztlib/ztresult.h>
#include <ztlib/ztstock.h>

namespace ZtLib300 {

BEGIN_MESSAGE_MAP(ZtBitmapButton, CBitmapButton)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

bool ZtBitmapButton::Slot::load(const NCHAR* name, Int16s mapColours)
{
    shared = name ? ZtStock::LoadBitmapW(name, mapColours) : nullptr;
    refresh();
    return shared != nullptr;
}

void ZtBitmapButton::Slot::refresh()
{
    borrower.Detach();
    if (shared)
        borrower.Attach(shared->m_hObject);
}

void ZtBitmapButton::Slot::release()
{
    borrower.Detach();
    ZtStock::ReleaseBitmap(std::exchange(shared, nullptr));
}

ZtBitmapButton::ZtBitmapButton(Int16s keepFocus) : m_keepFocus(keepFocus) {}

ZtBitmapButton::~ZtBitmapButton()
{
    for (Slot& slot : m_slots) {
        ZT_ASSERT(slot.borrower.m_hObject == slot.shared->GetSafeHandle());
        slot.release();
    }
}

Int16s ZtBitmapButton::autoLoad(UINT id, CWnd* parent, Int16s mapColours)
{
    if (!SubclassDlgItem(id, parent))
        return FALSE;
    autoLoadBitmaps(mapColours);
    if (!m_bitmap.m_hObject)
        return FALSE;
    SizeToContent();
    return TRUE;
}

Int16s ZtBitmapButton::autoLoadBitmaps(Int16s mapColours)
{
    CString name;
    GetWindowText(name);
    ZT_ASSERT(!name.IsEmpty());
    return loadBitmapArray(name, mapColours);
}

Int16s ZtBitmapButton::loadBitmapArray(const NCHAR* name, Int16s mapColours)
{
    const CString stem(name);
    return loadBitmaps(stem + _N("U"), stem + _N("D"), stem + _N("F"), stem + _N("X"), mapColours);
}

Int16s ZtBitmapButton::loadBitmaps(const NCHAR* normal, const NCHAR* selected, const NCHAR* focused,
                                   const NCHAR* disabled, Int16s mapColours)
{
    for (Slot& slot : m_slots)
        slot.release();
    if (!m_slots.front().load(normal, mapColours))
        return FALSE;

    bool complete = true;
    auto slot = m_slots.begin();
    for (const NCHAR* name : {selected, focused, disabled}) {
        if (!(++slot)->load(name, mapColours) && name)
            complete = false;
    }
    return complete;
}

void ZtBitmapButton::OnSysColorChange()
{
    CBitmapButton::OnSysColorChange();
    for (Slot& slot : m_slots)
        slot.refresh();
}

void ZtBitmapButton::OnLButtonUp(UINT flags, CPoint point)
{
    // The click may destroy the button, so the frame is looked for first.
    const HWND frame = m_keepFocus ? nullptr : GetParentFrame()->GetSafeHwnd();
    ZT_ASSERT(m_keepFocus || frame);
    CBitmapButton::OnLButtonUp(flags, point);
    if (::IsWindow(frame))
        ::SetFocus(frame);
}

} // namespace ZtLib300
