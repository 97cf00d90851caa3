#pragma once

/// Message boxes whose texts are messages of the current resource library (see ztmessage.h for the
/// arguments). None of them shows while IsSilentMode().

#include <ztlib/ztbase.h>

namespace ZtLib300 {

/// What an alert returns when a string is missing or malformed, or the box cannot be shown.
inline constexpr Int16u ZtAlertFailed = 0xFFFF;

/// Returns the button pressed, and IDOK when silent. `flags` is the MessageBox style.
ZTLIB_API Int16u ZtAlertMsg(HWND owner, WORD captionId, WORD textId, UINT flags, ...);
ZTLIB_API Int16u ZtAlert(WORD captionId, WORD textId, UINT flags, ...);

/// Shows the message of a result code under the caption of its block, or else the bare number.
ZTLIB_API void ZtError(ZtReturn code, ...);

/// Loads the texts that ShowOutOfMemoryMessage then shows without allocating. FALSE when missing.
ZTLIB_API BOOL PreloadOutOfMemoryMessage();
ZTLIB_API void ShowOutOfMemoryMessage();

/// Does nothing: internal errors are not shown to the user.
ZTLIB_API void InternalError(HWND window, const wchar_t* format, ...);

} // namespace ZtLib300
