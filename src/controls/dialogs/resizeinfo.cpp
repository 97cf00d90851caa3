/*
 * Places the child windows of a dialog according to how much the dialog has grown. Each entry
 * holds a reference rectangle, which is its place at a growth of zero, and factors that say what
 * share of the growth moves or stretches it. Resize works out new places from these and moves the
 * windows in one batch, while m_currentRect keeps the latest place for ExcludeItemRects.
 * SetOwnerWindow has to come before any lookup by control id.
 */
#include <ztlib/ztresizeinfo.h>

#include "controls/childwindows.h"

#include <ztlib/ztresult.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

void setBehaviour(ZtCtrlItemState& item, double widthFactor, double heightFactor,
                  double xMoveFactor, double yMoveFactor, Int16s flags)
{
    item.m_widthFactor = widthFactor;
    item.m_heightFactor = heightFactor;
    item.m_xMoveFactor = xMoveFactor;
    item.m_yMoveFactor = yMoveFactor;
    item.m_flags = flags;
}

// With a growth of 100 and both the width and the x move factor at 0.5, a control from 10 to 60
// comes to lie from 60 to 160.
CRect placeFor(const ZtCtrlItemState& item, CSize delta)
{
    const double xMove = item.m_xMoveFactor * delta.cx;
    const double yMove = item.m_yMoveFactor * delta.cy;
    const CRect& from = item.m_referenceRect;
    // Move and growth are added before the fraction is cut off. With a growth of 5 and both
    // factors at 0.5, the right edge moves by 5, level with a neighbour that moves by the full
    // growth; cutting each part separately would give 4.
    return {from.left + static_cast<int>(xMove), from.top + static_cast<int>(yMove),
            from.right + static_cast<int>(item.m_widthFactor * delta.cx + xMove),
            from.bottom + static_cast<int>(item.m_heightFactor * delta.cy + yMove)};
}

} // namespace

ZtDialogResizeInfo::ZtDialogResizeInfo() = default;

ZtDialogResizeInfo::~ZtDialogResizeInfo() = default;

void ZtDialogResizeInfo::SetOwnerWindow(CWnd* owner)
{
    ZT_ASSERT(owner);
    m_owner = owner;
    // Entries left from a window that has since been destroyed are dropped.
    std::erase_if(m_items, [](const auto& item) { return !::IsWindow(item->m_window); });
}

void ZtDialogResizeInfo::AddControl(UINT id, double widthFactor, double heightFactor,
                                    double xMoveFactor, double yMoveFactor, Int16s flags)
{
    if (CWnd* control = CWnd::FromHandle(childWithId(id))) {
        AddControl(control, widthFactor, heightFactor, xMoveFactor, yMoveFactor, flags);
        // The call above has just appended the entry, so it is the last one. An id of 0 marks an
        // entry that is known by its handle alone.
        m_items.back()->m_controlId = id;
    }
}

void ZtDialogResizeInfo::AddControl(CWnd* control, double widthFactor, double heightFactor,
                                    double xMoveFactor, double yMoveFactor, Int16s flags,
                                    const CRect* reference)
{
    if (!control)
        return;
    ZtCtrlItemState& item = *m_items.emplace_back(std::make_unique<ZtCtrlItemState>());
    item.m_window = control->m_hWnd;
    item.m_currentRect = rectInParent(item.m_window);
    // A caller passes its own reference when the control is not at its zero-growth place now.
    item.m_referenceRect = reference ? *reference : item.m_currentRect;
    setBehaviour(item, widthFactor, heightFactor, xMoveFactor, yMoveFactor, flags);
}

void ZtDialogResizeInfo::RemoveControl(CWnd* control)
{
    const HWND window = control->GetSafeHwnd();
    // Without the test for a null window, a control that has none would match the first entry
    // whose window is gone.
    const auto found = std::ranges::find_if(
        m_items, [&](const auto& item) { return window && windowOf(*item) == window; });
    if (found != m_items.end())
        m_items.erase(found);
}

void ZtDialogResizeInfo::ModifyControl(UINT id, CRect reference, double widthFactor,
                                       double heightFactor, double xMoveFactor, double yMoveFactor,
                                       Int16s flags)
{
    ZtCtrlItemState* item = searchItem(id);
    const HWND control = childWithId(id);
    if (!item || !control)
        return;
    item->m_referenceRect = reference;
    item->m_currentRect = rectInParent(control);
    setBehaviour(*item, widthFactor, heightFactor, xMoveFactor, yMoveFactor, flags);
}

// When the id is not registered, the result is FALSE and the caller's rectangle stays as it was.
Int16s ZtDialogResizeInfo::GetControlInitRect(UINT id, CRect& reference)
{
    const ZtCtrlItemState* item = searchItem(id);
    if (item)
        reference = item->m_referenceRect;
    return item != nullptr;
}

CWnd* ZtDialogResizeInfo::GetItemWindow(ZtCtrlItemState* item)
{
    return item ? CWnd::FromHandle(windowOf(*item)) : nullptr;
}

ZtCtrlItemState* ZtDialogResizeInfo::searchItem(UINT id)
{
    const auto found = std::ranges::find(m_items, id, &ZtCtrlItemState::m_controlId);
    return found != m_items.end() ? found->get() : nullptr;
}

HWND ZtDialogResizeInfo::childWithId(UINT id) const
{
    ZT_ASSERT(m_owner);
    const HWND owner = m_owner->GetSafeHwnd();
    return owner ? ::GetDlgItem(owner, id) : nullptr;
}

// An entry added by id is looked up again when its handle no longer has that id or that parent, so
// a control recreated under the same id is still found. The result is null when there is no such
// window.
HWND ZtDialogResizeInfo::windowOf(ZtCtrlItemState& item) const
{
    if (item.m_controlId == 0)
        return ::IsWindow(item.m_window) ? item.m_window : nullptr;

    // Searching the children for every entry would make a layout quadratic.
    if (static_cast<UINT>(::GetDlgCtrlID(item.m_window)) != item.m_controlId ||
        ::GetParent(item.m_window) != m_owner->GetSafeHwnd())
        item.m_window = childWithId(item.m_controlId);
    return item.m_window;
}

void ZtDialogResizeInfo::UpdateResizeInfo()
{
    if (!m_owner)
        return;
    for (const auto& item : m_items) {
        // The present layout becomes the one for zero growth, so later calls of Resize must
        // measure from the present size of the owner.
        if (const HWND window = windowOf(*item))
            item->m_referenceRect = item->m_currentRect = rectInParent(window);
    }
}

void ZtDialogResizeInfo::Resize(CSize delta, BOOL updateReference)
{
    HDWP batch = ::BeginDeferWindowPos(static_cast<int>(m_items.size()));
    for (const auto& item : m_items) {
        const CRect place = placeFor(*item, delta);
        if (const HWND window = batch ? windowOf(*item) : nullptr) {
            // The returned handle replaces the old one. Null means failure, after which the batch
            // must be abandoned and not ended.
            batch = ::DeferWindowPos(batch, window, nullptr, place.left, place.top, place.Width(),
                                     place.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        }
        item->m_currentRect = place;
        // The next growth then counts from this layout. A caller that passes FALSE keeps measuring
        // from the first one, so cut-off fractions do not add up.
        if (updateReference)
            item->m_referenceRect = place;
    }
    if (batch)
        ::EndDeferWindowPos(batch);
}

void ZtDialogResizeInfo::ExcludeItemRects(CDC* dc)
{
    for (const auto& item : m_items) {
        // A hidden control is not excluded, because nothing else would paint over the area it
        // leaves.
        if (item->m_flags && ::IsWindowVisible(windowOf(*item)))
            dc->ExcludeClipRect(&item->m_currentRect);
    }
}

} // namespace ZtLib300
