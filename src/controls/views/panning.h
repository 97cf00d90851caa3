#pragma once

#include <ztlib/ztscrollview.h>

namespace ZtLib300 {

class ZtPort;

/// A scroll step in pixels; one with a zero component is no step at all.
CSize stepInPixels(ZtPort& port, TwipSize step);

// The messages that end panning.
bool isButtonPress(UINT message);
bool isKeyOrWheel(UINT message);

/// What lasts from the start of panning to its end. Points are in client pixels.
struct ZtScrollView::Panning {
    struct Axis {
        /// The signed distance to scroll in this tick for a pointer `offset` from the origin.
        int tick(int offset, int clientExtent, int totalExtent);
        /// -1, 0 or 1: where the pointer asks to go.
        int direction(int offset) const;

        bool scrolls = false;
        /// Ticks to wait before the next step.
        double delay = 0;
    };

    /// Chooses among the three forms of the marker and its cursor.
    template <class T>
    T& choose(T& both, T& verticalOnly, T& horizontalOnly) const
    {
        return !horizontal.scrolls ? verticalOnly : vertical.scrolls ? both : horizontalOnly;
    }

    CPoint origin;
    CRect marker;
    Axis horizontal;
    Axis vertical;
    /// Whether the pointer has left the origin: a drag ends with the button, a click does not.
    bool moved = false;

    CSize total;
    CSize page;
    /// The view's own steps, for a host that gives none when panning ends.
    CSize pageBefore;
    CSize lineBefore;

    /// The marker's window, the part of the marker that it covers, and the picture that it shows
    /// behind it. Without a window the marker is drawn with XOR.
    std::unique_ptr<ZtPanningBmpWnd> window;
    CRect visibleMarker;
    CBitmap pageBitmap;
};

} // namespace ZtLib300
