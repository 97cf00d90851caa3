// A window rectangle in the application's profile: "left,top,right,bottom".

#include <ztlib/ztresizeinfo.h>

#include <ztlib/ztsettings.h>

#include <algorithm>
#include <cwchar>
#include <optional>

namespace ZtLib300 {

namespace {

// The wide type keeps the subtraction from overflowing: from -2000000000 to 2000000000 is
// 4000000000, too much for a LONG.
bool isPossibleExtent(long long from, long long to)
{
    return from < to && to - from <= MaxInt16s;
}

std::optional<CRect> parseRect(const wchar_t* text)
{
    CRect rect;
    for (LONG* edge : {&rect.left, &rect.top, &rect.right, &rect.bottom}) {
        wchar_t* end = nullptr;
        *edge = std::wcstol(text, &end, 10);
        // A number must be there, followed by a comma or, after the fourth, by the end of the
        // text. "10,20,410,320" passes, while "10,20,410" fails because its third number meets the
        // end.
        if (end == text || *end != (edge == &rect.bottom ? L'\0' : L','))
            return std::nullopt;
        // After the last number this lies beyond the terminator, but the loop ends without reading
        // it.
        text = end + 1;
    }
    if (!isPossibleExtent(rect.left, rect.right) || !isPossibleExtent(rect.top, rect.bottom))
        return std::nullopt;
    return rect;
}

/// The top left corner wins when the rectangle is larger than the work area.
CRect movedIntoWorkArea(const CRect& rect)
{
    const POINT centre{rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
    MONITORINFO monitor{.cbSize = sizeof monitor};
    if (!::GetMonitorInfo(::MonitorFromPoint(centre, MONITOR_DEFAULTTONEAREST), &monitor))
        return rect;

    const RECT& area = monitor.rcWork;
    // In a work area from 0 to 1920, a window 400 wide stored at 1800 moves to 1520. One 2000 wide
    // gets min(left, -80) and then 0.
    const CPoint corner(std::max(area.left, std::min(rect.left, area.right - rect.Width())),
                        std::max(area.top, std::min(rect.top, area.bottom - rect.Height())));
    return {corner, rect.Size()};
}

} // namespace

Int16s ZtDialogResizeInfo::LoadDialogPosition(const ZtString& section, const ZtString& entry,
                                              CRect& rect)
{
    if (section.IsEmpty() || entry.IsEmpty())
        return FALSE;
    const auto stored = parseRect(GetAppProfileString(section, entry, L""));
    // The monitors may have changed since the rectangle was stored. On failure the caller's
    // rectangle is left untouched.
    if (stored)
        rect = movedIntoWorkArea(*stored);
    return stored.has_value();
}

Int16s ZtDialogResizeInfo::StoreDialogPosition(const ZtString& section, const ZtString& entry,
                                               const CRect& rect)
{
    if (section.IsEmpty() || entry.IsEmpty())
        return FALSE;
    CString text;
    // parseRect expects the edges in this order.
    text.Format(L"%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom);
    return WriteAppProfileString(section, entry, text) != FALSE;
}

} // namespace ZtLib300
