// Settings of the system, and its folders.
#pragma once

#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// At most 259 characters of an entry of the system profile. `defaultText` may be null.
ZTLIB_API CString GetSysProfileString(const NCHAR* section, const NCHAR* key,
                                      const NCHAR* defaultText);

/// The path of the shell folder with that CSIDL. FALSE leaves `path` unchanged.
ZTLIB_API Int16s GetSpecialFolder(DWORD folderId, ZtString& path);

} // namespace ZtLib300
