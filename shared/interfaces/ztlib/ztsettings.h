// Settings of the system and of the application, their folders, and the XML libraries' start-up.
#pragma once

#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// At most 259 characters of an entry of the system profile. `defaultText` may be null.
ZTLIB_API CString GetSysProfileString(const NCHAR* section, const NCHAR* key,
                                      const NCHAR* defaultText);
ZTLIB_API UINT GetSysProfileInt(const NCHAR* section, const NCHAR* key, int defaultValue);

/// An entry of the application's profile. The application object must exist.
ZTLIB_API CString GetAppProfileString(const NCHAR* section, const NCHAR* entry,
                                      const NCHAR* defaultText);
ZTLIB_API UINT GetAppProfileInt(const NCHAR* section, const NCHAR* entry, int defaultValue);
ZTLIB_API BOOL WriteAppProfileString(const NCHAR* section, const NCHAR* entry, const NCHAR* text);
ZTLIB_API BOOL WriteAppProfileInt(const NCHAR* section, const NCHAR* entry, int value);

/// The application's defaults for all users, in HKEY_LOCAL_MACHINE\SOFTWARE\<registry key>\<profile
/// name>\<section>. An application without a registry key has none. Writing needs an
/// administrator's rights as a rule.
ZTLIB_API CString GetAppDefaultString(const NCHAR* section, const NCHAR* entry,
                                      const NCHAR* defaultText);
ZTLIB_API UINT GetAppDefaultInt(const NCHAR* section, const NCHAR* entry, int defaultValue);
ZTLIB_API BOOL WriteAppDefaultString(const NCHAR* section, const NCHAR* entry, const NCHAR* text);
ZTLIB_API BOOL WriteAppDefaultInt(const NCHAR* section, const NCHAR* entry, int value);

/// The folder of the host's executable or library, with its final separator; empty on failure.
ZTLIB_API ZtString GetCurModuleDirectory();

/// The path of the shell folder with that CSIDL. FALSE leaves `path` unchanged.
ZTLIB_API Int16s GetSpecialFolder(DWORD folderId, ZtString& path);
/// The user's documents folder.
ZTLIB_API Int16s GetPersonalFolder(ZtString& path);
ZTLIB_API BOOL SpecialFolderExists(DWORD folderId);

/// Whether the shell knows the Web Folders namespace.
ZTLIB_API BOOL HasWebFolders();

/// The folder of the .NET Framework 4; empty when that is not installed.
ZTLIB_API ZtString GetDotNetToolDir();

/// Starts the XML parser and transformer. FALSE when that fails or was done in this process before.
/// Both functions belong to the host's start-up and shut-down, and are not thread-safe.
ZTLIB_API Int16s InitializeXalan();
/// Undoes a successful InitializeXalan, if there was one. Always TRUE.
ZTLIB_API Int16s TerminateXalan();

} // namespace ZtLib300
