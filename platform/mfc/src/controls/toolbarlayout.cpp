// CToolBar: rows and sizes.
#include <afxext.h>

#include <algorithm>
#include <vector>

namespace {

bool isHidden(const TBBUTTON& button)
{
    return (button.fsState & TBSTATE_HIDDEN) != 0;
}

bool isSeparator(const TBBUTTON& button)
{
    return (button.fsStyle & TBSTYLE_SEP) != 0;
}

bool isPlainSeparator(const TBBUTTON& button)
{
    return isSeparator(button) && button.idCommand == ID_SEPARATOR && !isHidden(button);
}

/// The button after which to end the row that starts at `first` and overflows at `overflow`: its
/// last plain separator, else its last button that fits, else the overflowing one. -1 when the row
/// holds nothing but placeholders.
int rowEnd(const TBBUTTON* buttons, int first, int overflow)
{
    int lastButton = -1;
    for (int index = overflow; index >= first; --index) {
        const TBBUTTON& button = buttons[index];
        if (isPlainSeparator(button))
            return index;
        if (!isSeparator(button) && !isHidden(button) &&
            (lastButton == -1 || lastButton == overflow))
            lastButton = index;
    }
    return lastButton;
}

} // namespace

CSize CToolBar::extentOf(int index, const TBBUTTON& button) const
{
    CRect rect(0, 0, 0, 0);
    GetToolBarCtrl().GetItemRect(index, &rect);
    return {isSeparator(button) ? button.iBitmap : rect.Width(), rect.Height()};
}

int CToolBar::WrapToolBar(TBBUTTON* buttons, int count, int width)
{
    int lastShown = -1;
    for (int index = 0; index < count; ++index) {
        buttons[index].fsState &= ~TBSTATE_WRAP;
        if (!isHidden(buttons[index]))
            lastShown = index;
    }

    int rows = 1;
    int rowStart = 0;
    int rowWidth = 0;
    for (int index = 0; index <= lastShown; ++index) {
        if (isHidden(buttons[index]))
            continue;
        rowWidth += extentOf(index, buttons[index]).cx;
        int end = rowWidth > width ? rowEnd(buttons, rowStart, index) : -1;
        if (end == -1)
            continue;

        // A separator that follows ends the row in its place, rather than starting the next.
        if (end < lastShown && !isSeparator(buttons[end]) && isPlainSeparator(buttons[end + 1]))
            ++end;
        if (end == lastShown)
            break;

        buttons[end].fsState |= TBSTATE_WRAP;
        ++rows;
        rowStart = end + 1;
        rowWidth = 0;
        index = end;
    }
    return rows;
}

void CToolBar::Layout()
{
    m_bDelayedButtonLayout = FALSE;
    DWORD mode = isHorizontal() ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK;
    if ((m_dwStyle & CBRS_FLOATING) && (m_dwStyle & CBRS_SIZE_DYNAMIC))
        mode = LM_HORZ | LM_MRUWIDTH;
    CalcDynamicLayout(0, mode | LM_COMMIT);
}

CSize CToolBar::CalcFixedLayout(BOOL stretch, BOOL horizontal)
{
    return CToolBar::CalcDynamicLayout(-1, (stretch ? LM_STRETCH : 0) | (horizontal ? LM_HORZ : 0));
}

CSize CToolBar::CalcDynamicLayout(int length, DWORD mode)
{
    CRect inside(0, 0, 0, 0);
    CalcInsideRect(inside, mode & LM_HORZ);

    std::vector<TBBUTTON> buttons;
    for (int index = 0, count = GetToolBarCtrl().GetButtonCount(); index < count; ++index)
        buttons.push_back(buttonAt(index));
    const auto count = static_cast<int>(buttons.size());

    if (!(m_dwStyle & CBRS_SIZE_FIXED)) {
        int width = mode & LM_HORZ ? unlimitedLength : 0;
        if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && (mode & LM_MRUWIDTH))
            width = static_cast<int>(m_nMRUWidth);
        else if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && length != -1 &&
                 !(mode & (LM_HORZDOCK | LM_VERTDOCK)))
            width = length + inside.Width();
        WrapToolBar(buttons.data(), count, width);
    }

    CSize size(0, 0);
    CPoint next(0, 0);
    for (int index = 0; index < count; ++index) {
        const TBBUTTON& button = buttons[index];
        const bool wraps = button.fsState & TBSTATE_WRAP;
        if (mode & LM_COMMIT)
            SetButtonStyle(index,
                           (GetButtonStyle(index) & ~TBBS_WRAPPED) | (wraps ? TBBS_WRAPPED : 0));
        if (isHidden(button))
            continue;

        // A separator at the end of a row lies below the row.
        const CSize extent = extentOf(index, button);
        const int gapBelow = wraps && isSeparator(button) ? extent.cx : 0;
        size.cx = std::max(size.cx, next.x + extent.cx - gapBelow);
        size.cy = std::max(size.cy, next.y + extent.cy);
        next =
            wraps ? CPoint(0, next.y + extent.cy + gapBelow) : CPoint(next.x + extent.cx, next.y);
    }

    const CSize least = CControlBar::CalcFixedLayout(mode & LM_STRETCH, mode & LM_HORZ);
    return {std::max(size.cx - inside.Width(), least.cx),
            std::max(size.cy - inside.Height(), least.cy)};
}

void CToolBar::OnBarStyleChange(DWORD oldStyle, DWORD newStyle)
{
    m_bDelayedButtonLayout = TRUE;
    CControlBar::OnBarStyleChange(oldStyle, newStyle);
}

void CToolBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* parameters)
{
    CRect client = parameters->rgrc[0];
    CalcInsideRect(client, isHorizontal());
    client.right = std::max(client.left, client.right);
    client.bottom = std::max(client.top, client.bottom);
    parameters->rgrc[0] = client;
}
