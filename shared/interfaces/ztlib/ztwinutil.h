// Small services for windows, controls and the clipboard, and conversions of values and link texts.
#pragma once

#include <ztlib/ztstring.h>

#include <wtypes.h>

class CBitmap;
class COleDataSource;
class CWnd;

namespace ZtLib300 {

/// Whether the window has an MDI client among its children, and that child or NULL.
ZTLIB_API Int16s IsMDIFrame(HWND window);
ZTLIB_API HWND GetMDIClient(HWND frame);

/// The dialog resource, which needs no freeing; NULL when no resource module has it.
ZTLIB_API HGLOBAL LoadDlgTemplate(UINT id);
/// A copy of the template with the system's font, which the caller frees with GlobalFree. NULL when
/// the template should be used as it is: it names a font, and that is no plain dialog font or the
/// system has no double-byte character sets.
ZTLIB_API HGLOBAL SetDlgTemplateFont(HGLOBAL dialogTemplate);

/// When nothing has the focus, as after disabling `control`, gives it to the next tab stop that
/// keeps it.
ZTLIB_API void SetFocusToNextEnabledCtrl(const CWnd* dialog, CWnd* control, BOOL previous = FALSE);

/// Loads a 16-colour bitmap of the current resource library into the empty `bitmap`, with black,
/// the two greys and white replaced by the system's button colours.
ZTLIB_API Int16s LoadSysColorBitmap(const NCHAR* resourceName, CBitmap* bitmap);

/// The registered clipboard formats of rich text and HTML.
ZTLIB_API Int16u GetCfRTF();
ZTLIB_API Int16u GetCfHTML();
/// Gives `source` a copy of the text as CF_UNICODETEXT. FALSE without memory.
ZTLIB_API Int16s CacheClipboardText(const ZtString& text, COleDataSource& source);

/// Between twips and the points in which OLE fonts give their size. A size beyond 32 bits of twips
/// throws COleException.
ZTLIB_API Int32s CyToTwips(CY points);
ZTLIB_API CY TwipsToCy(Int32s twips);

/// Such as "#0080ff".
ZTLIB_API ZtString ColorToHtmlString(COLORREF color);
/// Replaces the five characters that XML has entities for.
ZTLIB_API ZtString EncodeXMLEntityString(const ZtString& text);

/// Whether the text starts with "http://", or with "https://", in lower case.
ZTLIB_API Int16s IsURLPathName(const CString& text);
ZTLIB_API Int16s IsURLPathNameWithHttps(const CString& text);

/// TRUE when a browser would see no scheme in the text, or http, https, ftp, mailto, news or file.
ZTLIB_API Int16s IsSafeURI(const ZtString& text);

} // namespace ZtLib300
