#pragma once

#include <ztlib/ztstring.h>
#include <ztlib/ztsystem.h>

namespace ZtLib300 {

struct EnumeratedFont {
    ZtString face;
    BYTE pitchAndFamily;
    BYTE charSet;
    DWORD type;
    /// In pixels of the device, without the internal leading.
    int characterHeight;
};

namespace detail {

template <class Visit, class LogFont, class Metrics>
int CALLBACK visitFont(const LogFont* font, const Metrics* metrics, DWORD type, LPARAM visit)
{
    return (*reinterpret_cast<Visit*>(visit))(
        EnumeratedFont{font->lfFaceName, font->lfPitchAndFamily, font->lfCharSet, type,
                       metrics->tmHeight - metrics->tmInternalLeading});
}

} // namespace detail

/// Calls `visit(const EnumeratedFont&)`, until it returns false, for each style of `face` or, with
/// an empty `face`, for each face of the device; in either case once for every character set.
template <class Visit>
void enumerateFonts(HDC dc, const NCHAR* face, Visit visit)
{
    const auto visitor = reinterpret_cast<LPARAM>(&visit);
    if (IsWindows95()) {
        LOGFONTA pattern{.lfCharSet = DEFAULT_CHARSET};
        WideCharToMultiByte(CP_ACP, 0, face, -1, pattern.lfFaceName, LF_FACESIZE - 1, nullptr,
                            nullptr);
        EnumFontFamiliesExA(dc, &pattern, detail::visitFont<Visit>, visitor, 0);
    } else {
        LOGFONTW pattern{.lfCharSet = DEFAULT_CHARSET};
        lstrcpynW(pattern.lfFaceName, face, LF_FACESIZE);
        EnumFontFamiliesExW(dc, &pattern, detail::visitFont<Visit>, visitor, 0);
    }
}

} // namespace ZtLib300
