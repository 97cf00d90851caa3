#pragma once

#include <ztlib/ztbase.h>

namespace ZtLib300 {

// ZtApp::Run puts these two around its message loop; a host that is a library calls them itself,
// on its user-interface thread and not from DllMain.

/// Loads and starts GDI+ unless it is running. Without it, metafiles are drawn by GDI and only the
/// classic theme is available; no error is reported.
ZTLIB_API void initializeGdiPlus();

/// Stops and unloads GDI+. Objects of the library that still hold GDI+ objects stop using them.
ZTLIB_API void destroyGdiPlus();

ZTLIB_API BOOL isGdiPlusInitialized();

} // namespace ZtLib300
