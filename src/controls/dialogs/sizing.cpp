/*
 * Holds the size limits and the position handling for windows that can be sized. Restoring takes
 * two steps: the first moves the window and posts a message, and the second, once that message
 * arrives, sets the size and shows the window.
 */
#include "controls/dialogs/sizing.h"

#include "controls/childwindows.h"
#include "controls/resources.h"

#include <ztlib/ztresizeinfo.h>
#include <ztres/dialogs.h>

namespace ZtLib300 {

void setApplicationIcon(CWnd& window)
{
    window.SetIcon(resourceIcon(IDI_HOST_APPLICATION), TRUE);
}

void limitSizing(MINMAXINFO& limits, CSize minimum, bool horizontal, bool vertical)
{
    // With a minimum of 400 by 300 and only horizontal sizing, the width runs from 400 upwards
    // while the height is held at 300.
    limits.ptMinTrackSize = {minimum.cx, minimum.cy};
    if (!horizontal)
        limits.ptMaxSize.x = limits.ptMaxTrackSize.x = minimum.cx;
    if (!vertical)
        limits.ptMaxSize.y = limits.ptMaxTrackSize.y = minimum.cy;
}

void beginRestoringPosition(CWnd& window, ZtString& section, ZtString& entry)
{
    // The names are filled in for the caller to keep, so that loading and storing later use the
    // same ones even if the title changes.
    if (section.IsEmpty())
        section = L"ResizableDialogs";
    if (entry.IsEmpty())
        window.GetWindowText(entry);
    // The message is posted even when nothing is stored, because its handler is what shows the
    // window.
    window.PostMessage(WM_SIZE, SizeRestoreStored);

    if (CRect stored; ZtDialogResizeInfo::LoadDialogPosition(section, entry, stored)) {
        // Only the corner is set, as sizing has to wait for the controls to be registered.
        window.SetWindowPos(nullptr, stored.left, stored.top, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
}

void finishRestoringPosition(CWnd& window, const ZtString& section, const ZtString& entry,
                             bool sizable)
{
    if (CRect stored; ZtDialogResizeInfo::LoadDialogPosition(section, entry, stored)) {
        window.SetWindowPos(nullptr, stored.left, stored.top, stored.Width(), stored.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE | (sizable ? 0 : SWP_NOSIZE));
    }
    window.ShowWindow(SW_SHOW);
}

void storePositionIfChanged(CWnd& window, const CRect& initialRect, const ZtString& section,
                            const ZtString& entry)
{
    if (const CRect rect = windowRectOf(window.m_hWnd); rect != initialRect)
        ZtDialogResizeInfo::StoreDialogPosition(section, entry, rect);
}

} // namespace ZtLib300
