// Settings of the system, and its folders.
#pragma once

#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// At most 259 characters of an entry of the system profile. `defaultText` may be null.
ZTLIB_API CString GetSysProfileString(const NCHAR* section, const NCHAR* key,
                                      const NCHAR* defaultText);

/// An entry of the application's profile. The application object must exist.
ZTLIB_API CString GetAppProfileString(const NCHAR* section, const NCHAR* entry,
                                      const NCHAR* defaultText);
ZTLIB_API BOOL WriteAppProfileString(const NCHAR* section, const NCHAR* entry, const NCHAR* text);

/// The path of the shell folder with that CSIDL. FALSE leaves `path` unchanged.
ZTLIB_API Int16s GetSpecialFolder(DWORD folderId, ZtString& path);

} // namespace ZtLib300
