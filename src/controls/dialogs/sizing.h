// What resizable dialogs and resizable sheets have in common.
#pragma once

#include <ztlib/ztstring.h>

#include <afxwin.h>

namespace ZtLib300 {

/// The size type of a WM_SIZE that a window posts to itself, to take its stored rectangle once the
/// derived class has registered its controls.
inline constexpr UINT SizeRestoreStored = 42;

void setApplicationIcon(CWnd& window);

/// Keeps a window at `minimum` or larger, and at `minimum` in a direction that may not be sized.
void limitSizing(MINMAXINFO& limits, CSize minimum, bool horizontal, bool vertical);

/// Fills in an empty section and entry, moves the window to the stored corner and posts
/// SizeRestoreStored.
void beginRestoringPosition(CWnd& window, ZtString& section, ZtString& entry);

/// The answer to SizeRestoreStored; it shows the window.
void finishRestoringPosition(CWnd& window, const ZtString& section, const ZtString& entry,
                             bool sizable);

/// A window that is still at `initialRect` leaves the stored value alone.
void storePositionIfChanged(CWnd& window, const CRect& initialRect, const ZtString& section,
                            const ZtString& entry);

} // namespace ZtLib300
