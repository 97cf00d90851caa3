// ZtToolBar: rows, sizes and the places of child controls.
#include <ztlib/zttoolbar.h>

#include "controls/childwindows.h"

#include <win/guards.h>
#include <ztlib/ztresult.h>

#include <shlwapi.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

// Keeps the order of versions: 4.71 becomes 0x00040047, which is below 5.0. The minor number must
// stay below 65536.
constexpr DWORD packVersion(DWORD major, DWORD minor)
{
    return major << 16 | minor;
}

DWORD commonControlsVersion()
{
    // Asked once and then kept. A library without DllGetVersion, or one whose call fails, counts
    // as 4.0.
    static const DWORD version = [] {
        const auto getVersion = win::procAddress<DLLGETVERSIONPROC>(
            GetModuleHandle(_N("COMCTL32.DLL")), "DllGetVersion");
        DLLVERSIONINFO info{sizeof info};
        if (!getVersion || FAILED(getVersion(&info)))
            return packVersion(4, 0);
        return packVersion(info.dwMajorVersion, info.dwMinorVersion);
    }();
    return version;
}

/// The one version that leaves a separator's whole width between the rows of a raised toolbar.
constexpr DWORD versionWithFullRowGap = packVersion(4, 71);

bool isSeparator(const TBBUTTON& button)
{
    return (button.fsStyle & TBSTYLE_SEP) != 0;
}

bool isSameButton(const TBBUTTON& a, const TBBUTTON& b)
{
    // Compares field by field, because the structure also has reserved bytes that may differ
    // between equal buttons.
    return a.iBitmap == b.iBitmap && a.idCommand == b.idCommand && a.fsState == b.fsState &&
           a.fsStyle == b.fsStyle && a.dwData == b.dwData && a.iString == b.iString;
}

/// Whether the button's string is a pointer rather than an index into the control's pool.
bool pointsToText(const TBBUTTON& button)
{
    return button.iString != -1 && !IS_INTRESOURCE(button.iString);
}

/// Controls keep their distance from this point, so that they stay centred in a taller row.
CPoint leftCentreOf(const CRect& rect)
{
    return {rect.left, rect.top + rect.Height() / 2};
}

} // namespace

// Reads a button straight from the control, with the enabled bit flipped so that a state of zero
// means an enabled button. _SetButton expects the same form and flips the bit back.
void ZtToolBar::_GetButton(int index, TBBUTTON* button)
{
    const LRESULT found = DefWindowProc(TB_GETBUTTON, index, reinterpret_cast<LPARAM>(button));
    ZT_ASSERT(found);
    button->fsState ^= TBSTATE_ENABLED;
}

// Replaces a button by deleting it and inserting the new one, and skips this when nothing differs.
// The index must exist, and the text may belong to the button being deleted.
void ZtToolBar::_SetButton(int index, TBBUTTON* button)
{
    TBBUTTON current{};
    _GetButton(index, &current);
    if (isSameButton(current, *button))
        return;

    // The bit is flipped in a copy, so the caller's button keeps the form that _GetButton
    // delivers.
    TBBUTTON replacement = *button;
    replacement.fsState ^= TBSTATE_ENABLED;
    // The text may be the control's own copy, which goes with the old button.
    CString text;
    if (pointsToText(replacement)) {
        text = reinterpret_cast<const NCHAR*>(replacement.iString);
        replacement.iString = reinterpret_cast<INT_PTR>(text.GetString());
    }

    // A bar that seems hidden does not repaint itself for each step.
    const DWORD visible = GetStyle() & WS_VISIBLE;
    ModifyStyle(WS_VISIBLE, 0);
    const bool replaced =
        DefWindowProc(TB_DELETEBUTTON, index, 0) &&
        DefWindowProc(TB_INSERTBUTTON, index, reinterpret_cast<LPARAM>(&replacement));
    ZT_ASSERT(replaced);
    ModifyStyle(0, visible);

    // Other items move only when the button becomes or stops being a separator, a separator
    // changes its width (held in iBitmap), or a row break comes or goes. Then the whole bar is
    // redrawn, otherwise just this item. The enabled bit is inverted in only one of the two
    // states, but the mask leaves it out.
    const bool othersMove = isSeparator(current) != isSeparator(replacement) ||
                            (isSeparator(current) && current.iBitmap != replacement.iBitmap) ||
                            ((current.fsState ^ replacement.fsState) & TBSTATE_WRAP);
    const CRect item = reportedItemRect(index);
    InvalidateRect(othersMove ? nullptr : &item);
}

// Asks the control directly, whereas CToolBar::GetItemRect would first run a pending layout. An
// item without a rectangle, such as a hidden button, gives an empty one.
CRect ZtToolBar::reportedItemRect(int index) const
{
    CRect rect;
    return GetToolBarCtrl().GetItemRect(index, &rect) ? rect : CRect(0, 0, 0, 0);
}

CSize ZtToolBar::CalcFixedLayout(BOOL stretch, BOOL horizontal)
{
    return CalcLayout((stretch ? LM_STRETCH : 0) | (horizontal ? LM_HORZ : 0));
}

CSize ZtToolBar::CalcDynamicLayout(int length, DWORD mode)
{
    // A length of -1 means that none was given. Such a plain query for a docked bar is the same as
    // a fixed layout.
    if (length == -1 && !(mode & (LM_MRUWIDTH | LM_COMMIT)) && (mode & (LM_HORZDOCK | LM_VERTDOCK)))
        return CalcFixedLayout(mode & LM_STRETCH, mode & LM_HORZDOCK);
    return CalcLayout(mode, length);
}

// Computes the outer size of the bar on a copy of its buttons. Row breaks chosen by wrapForMode
// reach the control only with LM_COMMIT, so a query can be repeated without visible effect.
CSize ZtToolBar::CalcLayout(DWORD mode, int length)
{
    std::vector<TBBUTTON> buttons(DefWindowProc(TB_BUTTONCOUNT, 0, 0));
    const auto count = static_cast<int>(buttons.size());
    for (int index = 0; index < count; ++index)
        _GetButton(index, &buttons[index]);

    CSize size(0, 0);
    if (count > 0) {
        if (!(m_dwStyle & CBRS_SIZE_FIXED))
            wrapForMode(buttons, mode, length);
        size = CalcSize(buttons.data(), count);
        if (mode & LM_COMMIT) {
            // Remembers the width of a floating bar, which wrapForMode uses again for LM_MRUWIDTH
            // or when no length is given.
            if ((m_dwStyle & CBRS_FLOATING) && (m_dwStyle & CBRS_SIZE_DYNAMIC))
                m_nMRUWidth = size.cx;
            commit(buttons);
        }
    }

    // The inside of an empty rectangle is negative by as much as the borders take.
    CRect inside(0, 0, 0, 0);
    CalcInsideRect(inside, mode & LM_HORZ);
    const CSize least = CControlBar::CalcFixedLayout(mode & LM_STRETCH, mode & LM_HORZ);
    // With borders of 3 pixels on each side, inside.Width() is -6, and a content width of 100
    // becomes 106. The result is never smaller than what CControlBar asks for.
    return {std::max(size.cx - inside.Width(), least.cx),
            std::max(size.cy - inside.Height(), least.cy)};
}

void ZtToolBar::wrapForMode(std::vector<TBBUTTON>& buttons, DWORD mode, int length)
{
    const auto wrap = [&](int room, bool vertical = false) {
        SizeToolBar(buttons.data(), static_cast<int>(buttons.size()), room, vertical);
    };

    // The first case that applies wins, so the remembered width goes before docking, and docking
    // before an explicit length.
    if (m_dwStyle & CBRS_SIZE_DYNAMIC) {
        if (mode & LM_MRUWIDTH)
            return wrap(static_cast<int>(m_nMRUWidth));
        if (mode & LM_HORZDOCK)
            return wrap(unlimitedLength);
        if (mode & LM_VERTDOCK)
            return wrap(0);
        if (length != -1) {
            CRect inside(0, 0, 0, 0);
            CalcInsideRect(inside, mode & LM_HORZ);
            const bool vertical = mode & LM_LENGTHY;
            // The length is that of the whole bar, and adding the negative inside measure leaves
            // the room for buttons: 106 - 6 = 100.
            return wrap(length + (vertical ? inside.Height() : inside.Width()), vertical);
        }
        if (m_dwStyle & CBRS_FLOATING)
            return wrap(static_cast<int>(m_nMRUWidth));
    }
    // Reached by bars that are not dynamic, and by dynamic ones for which no case above applied.
    wrap(mode & LM_HORZ ? unlimitedLength : 0);
}

void ZtToolBar::SizeToolBar(TBBUTTON* buttons, int count, int length, BOOL vertical)
{
    if (vertical)
        wrapToHeight(buttons, count, length);
    else
        wrapToWidth(buttons, count, length);
}

// Finds the narrowest layout that needs no more rows than `width` does.
void ZtToolBar::wrapToWidth(TBBUTTON* buttons, int count, int width)
{
    const int rows = WrapToolBar(buttons, count, width);
    // WrapToolBar sets the row breaks in the array and returns the number of rows. If width 0
    // gives the same number, no narrower layout needs looking for.
    if (WrapToolBar(buttons, count, 0) != rows && width > 0) {
        int tooNarrow = 0;
        int wideEnough = width;
        // Here tooNarrow always needs another number of rows and wideEnough the wanted one. If 73
        // is the least width and the search starts at 100, it tries 50, 75, 62, 68, 71, 73 and 72,
        // and ends with 73.
        while (wideEnough - tooNarrow > 1) {
            const int middle = (tooNarrow + wideEnough) / 2;
            (WrapToolBar(buttons, count, middle) == rows ? wideEnough : tooNarrow) = middle;
        }
        // The last width tried may have been too narrow, so the breaks must be set again.
        WrapToolBar(buttons, count, wideEnough);
    }
    WrapToolBar(buttons, count, CalcSize(buttons, count).cx);
}

// Finds the narrowest layout that is no taller than `height`.
void ZtToolBar::wrapToHeight(TBBUTTON* buttons, int count, int height)
{
    const auto wrapAt = [&](int width) {
        WrapToolBar(buttons, count, width);
        return CalcSize(buttons, count);
    };

    // The two ends of the search are measured layouts: the narrowest possible one and one in a
    // single row.
    CSize narrow = wrapAt(0);
    CSize wide = wrapAt(unlimitedLength);
    while (narrow.cx < wide.cx) {
        const CSize middle = wrapAt((narrow.cx + wide.cx) / 2);
        if (middle.cy > height) {
            // The middle fell back to the narrow end, so no layout between the two is left to try.
            // The breaks now in the array are too tall and must be replaced by those of the wide
            // end.
            if (middle.cx <= narrow.cx) {
                wrapAt(wide.cx);
                return;
            }
            narrow = middle;
        } else {
            // An exact fit, or no gain in width over the wide end: the breaks just set are the
            // result.
            if (middle.cy == height || middle.cx >= wide.cx)
                return;
            wide = middle;
        }
    }
}

// Walks through the buttons as the control would place them. Only the size of an item is taken
// from the control, since its positions still follow the old row breaks, not those in the array.
CSize ZtToolBar::CalcSize(TBBUTTON* buttons, int count)
{
    const bool fullRowGap =
        (GetStyle() & TBSTYLE_FLAT) || commonControlsVersion() == versionWithFullRowGap;

    CSize size(0, 0);
    CPoint next(0, 0);
    for (int index = 0; index < count; ++index) {
        const TBBUTTON& button = buttons[index];
        if (button.fsState & TBSTATE_HIDDEN)
            continue;

        const bool wraps = button.fsState & TBSTATE_WRAP;
        CSize extent = reportedItemRect(index).Size();
        if (!isSeparator(button)) {
            size.cx = std::max(size.cx, next.x + extent.cx);
            size.cy = std::max(size.cy, next.y + extent.cy);
        } else if (wraps) {
            // The gap below a row is added to the row's height: a separator of 8 adds 8 where the
            // full gap applies, otherwise 8 * 2 / 3 = 5.
            extent.cy += fullRowGap ? button.iBitmap : button.iBitmap * 2 / 3;
            size.cy = std::max(size.cy, next.y + extent.cy);
        } else {
            extent.cx = button.iBitmap;
            size.cx = std::max(size.cx, next.x + extent.cx);
        }
        next = wraps ? CPoint(0, next.y + extent.cy) : CPoint(next.x + extent.cx, next.y);
    }
    return size;
}

void ZtToolBar::commit(std::vector<TBBUTTON>& buttons)
{
    // With the flag cleared, a paint or item query during the replacement starts no second layout
    // on half-changed buttons.
    const win::ScopedValue noNestedLayout(m_bDelayedButtonLayout, FALSE);
    // Has to be read while the items are in their old places; moveToPlaceholders needs the new
    // ones.
    const std::vector<PlacedControl> controls = placedControls();
    for (size_t index = 0; index < buttons.size(); ++index)
        _SetButton(static_cast<int>(index), &buttons[index]);
    moveToPlaceholders(controls);
}

std::vector<ZtToolBar::PlacedControl> ZtToolBar::placedControls() const
{
    std::vector<PlacedControl> controls;
    for (int index = 0, count = GetToolBarCtrl().GetButtonCount(); index < count; ++index) {
        const int id = static_cast<int>(GetItemID(index));
        // A placeholder is a separator that carries the ID of a child window; ordinary separators
        // have ID_SEPARATOR.
        const bool isPlaceholder = (GetButtonStyle(index) & TBBS_SEPARATOR) && id != ID_SEPARATOR;
        if (const HWND child = isPlaceholder ? ::GetDlgItem(m_hWnd, id) : nullptr) {
            const CRect rect = rectInParent(child);
            controls.push_back(
                {child, index, rect.TopLeft() - leftCentreOf(reportedItemRect(index))});
        }
    }
    return controls;
}

void ZtToolBar::moveToPlaceholders(const std::vector<PlacedControl>& controls)
{
    for (const PlacedControl& control : controls) {
        // A box 20 high at top 1 in an item from 0 to 22 has an offset of 1 - 11 = -10. In an item
        // from 0 to 38 it moves to 19 - 10 = 9 and is centred again. Items are found by index, so
        // their order must not change between recording and moving.
        const CPoint place = leftCentreOf(reportedItemRect(control.placeholder)) + control.offset;
        ::SetWindowPos(control.window, nullptr, place.x, place.y, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

} // namespace ZtLib300
