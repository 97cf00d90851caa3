// Copying between local files and web folders, through the OLE DB provider registered for the
// address. Both functions block, and need COM initialised on the calling thread.
#pragma once

#include <ztlib/ztbase.h>

namespace ZtLib300 {

/// An existing local file is kept until the resource has delivered its first bytes. A later
/// failure leaves it with the bytes copied so far.
ZTLIB_API ZtReturn DAVDownloadFile(const wchar_t* url, const wchar_t* localPath);

/// Replaces the resource, and commits only a complete copy.
ZTLIB_API ZtReturn DAVUploadFile(const wchar_t* localPath, const wchar_t* url);

} // namespace ZtLib300
