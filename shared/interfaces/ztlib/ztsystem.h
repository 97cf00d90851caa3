#pragma once

/// The operating system, its languages, and waiting for other threads and programs.

#include <afxtempl.h>
#include <ztlib/ztstring.h>

namespace ZtLib300 {

ZTLIB_API Int16s IsWindowsNT();
ZTLIB_API Int16s IsWindows95();
/// TRUE for every version 5.
ZTLIB_API Int16s IsWindows2000();
/// Does nothing.
ZTLIB_API void InitForWindows9x();

/// The locale that the text functions use on the calling thread; LOCALE_USER_DEFAULT until set.
ZTLIB_API DWORD GetLocaleID();
/// Stores the two default locales as the concrete ones they stand for. Setting the user's default
/// does nothing until some thread has set another locale.
ZTLIB_API void SetLocaleID(DWORD lcid);

using ::GetLocaleInfoW;
/// A setting of `lcid`, or of GetLocaleID(). FALSE leaves `value` unchanged.
ZTLIB_API Int16s GetLocaleInfoW(DWORD type, ZtString& value);
ZTLIB_API Int16s GetLocaleInfoW(DWORD type, ZtString& value, DWORD lcid);

/// The language code, such as ENU, of a language or locale id. FALSE leaves `code` unchanged.
ZTLIB_API Int16s GetLangName(ZtString& code, DWORD langId);

/// The interface language shared by the suite's processes in one logon session: the primary id of
/// German, English, Spanish, French, Italian, Japanese or Portuguese. Each set needs its own clear.
ZTLIB_API void SetGlobalLangID(Int16u primaryLangId);
ZTLIB_API void ClearGlobalLangID(Int16u primaryLangId);
/// The first of those languages that is set, or 0.
ZTLIB_API Int16u GetGlobalLangID();

/// Replaces `lcids` with the locales of the suite's installed language packs. Reports no failure.
ZTLIB_API void GetInstalledLanguagePacks(CArray<DWORD, DWORD&>& lcids);

/// Waits for `object` and dispatches the thread's messages meanwhile. A WM_QUIT does not end the
/// wait and is posted again afterwards. FALSE when the wait fails.
ZTLIB_API int WaitWithMessageLoop(HANDLE object);

/// Starts a program and, if `wait`, dispatches messages until it ends or a WM_QUIT arrives, which
/// is posted again. FALSE when it cannot start or `program` and `arguments` exceed 517 characters.
ZTLIB_API int RunAndWaitForProgram(const wchar_t* program, const wchar_t* arguments, Int16u showCmd,
                                   Int16s wait);

/// Has the shell run `file`, elevated on request, and blocks until it has ended.
ZTLIB_API int RunShellCommand(int elevate, HWND parent, const wchar_t* file,
                              const wchar_t* parameters, int showCmd, DWORD& exitCode);

} // namespace ZtLib300
