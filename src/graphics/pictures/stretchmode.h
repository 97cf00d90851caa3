#pragma once

#include <ztlib/ztsystem.h>

#include <win/guards.h>

#include <optional>

namespace ZtLib300 {

/// The colour depth at which the library draws its pictures.
inline constexpr WORD trueColorDepth = 24;

/// Sets the stretch mode of a device context for a scope: halftoning for more than 256 colours,
/// where the system has it and `fallback` does not forbid it.
class ZtStretchModeGuard : win::Pinned {
public:
    ZtStretchModeGuard(HDC dc, POINT origin, WORD depth = trueColorDepth, bool fallback = false)
        : m_dc(dc)
    {
        constexpr WORD paletteDepth = 8;
        const bool halftone = depth > paletteDepth && !fallback && IsWindowsNT();
        m_savedMode = ::SetStretchBltMode(dc, halftone ? HALFTONE : COLORONCOLOR);

        // Halftoning leaves brushes misaligned until their origin is set again.
        if (POINT saved; halftone && ::SetBrushOrgEx(dc, origin.x, origin.y, &saved))
            m_savedOrigin = saved;
    }

    ~ZtStretchModeGuard()
    {
        if (m_savedOrigin)
            ::SetBrushOrgEx(m_dc, m_savedOrigin->x, m_savedOrigin->y, nullptr);
        if (m_savedMode)
            ::SetStretchBltMode(m_dc, m_savedMode);
    }

private:
    HDC m_dc;
    int m_savedMode;
    std::optional<POINT> m_savedOrigin;
};

} // namespace ZtLib300
