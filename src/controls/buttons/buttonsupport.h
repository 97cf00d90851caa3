// What the owner-drawn buttons have in common.
#pragma once

#include <ztlib/ztuxtheme.h>

#include <atltypes.h>

namespace ZtLib300 {

/// The visual style of one button, opened when it is first drawn with.
class ButtonTheme : win::Pinned {
public:
    ButtonTheme() = default;
    ~ButtonTheme() { close(); }

    static bool IsActive() { return ZtUxTheme::Instance()->isAppThemed(); }

    /// `state` is a PBS_ value.
    void drawBackground(HWND button, HDC dc, int state, const RECT& rect, const RECT& clip);
    void close();

private:
    HTHEME m_theme = nullptr;
};

/// Asks for a WM_MOUSELEAVE.
void trackMouseLeave(HWND window);

/// A bitmap of the current resource module in the system's button colours, or null. One that exists
/// but cannot be loaded is reported to the user.
win::UniqueGdi<HBITMAP> loadButtonBitmap(const NCHAR* name);

/// `bitmap` for the screen's resolution; as it is when it cannot be enlarged.
win::UniqueGdi<HBITMAP> enlargedForScreen(win::UniqueGdi<HBITMAP> bitmap);

/// Empty for what is no bitmap.
CSize sizeOfBitmap(HGDIOBJ bitmap);

inline CRect grownBy(CRect rect, int margin)
{
    rect.InflateRect(margin, margin);
    return rect;
}

} // namespace ZtLib300
