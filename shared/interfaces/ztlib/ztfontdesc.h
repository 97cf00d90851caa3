#pragma once

#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// A description of a font, each part of which is valid or not. That lets one attribute of many
/// differently formatted objects be shown or changed at once.
struct ZtFontDesc {
    /// The bits of `mask`. Those of the three effects also serve in `effects`.
    static constexpr DWORD weightPart = 0x00000001;
    static constexpr DWORD italicPart = 0x00000002;
    static constexpr DWORD underlinePart = 0x00000004;
    static constexpr DWORD strikeOutPart = 0x00000008;
    static constexpr DWORD facePart = 0x20000000;
    static constexpr DWORD sizePart = 0x80000000;
    static constexpr DWORD allParts =
        facePart | sizePart | weightPart | italicPart | underlinePart | strikeOutPart;

    ZtFontDesc() = default;
    ZTLIB_API ZtFontDesc(DWORD mask, const ZtString& faceName, BYTE pitchAndFamily, DWORD fontType,
                         long size, DWORD effects, DWORD weight);

    /// Compares every field, valid or not; face names by exact case.
    ZTLIB_API bool operator==(const ZtFontDesc& other) const;

    /// Takes over every part that is valid in `other`.
    ZTLIB_API void merge(const ZtFontDesc& other);
    /// Keeps the parts that are valid and equal in both, and resets the other valid ones.
    ZTLIB_API void intersect(const ZtFontDesc& other);
    /// Whether merging `newer` would add a part or alter one.
    ZTLIB_API Int16s isChanged(const ZtFontDesc& newer) const;

    DWORD mask = 0;
    ZtString faceName;       ///< With the next two, the face part.
    BYTE pitchAndFamily = 0; ///< As in a LOGFONT.
    DWORD fontType = 0;      ///< RASTER_FONTTYPE, DEVICE_FONTTYPE and TRUETYPE_FONTTYPE.
    long size = 0;           ///< In twips.
    DWORD effects = 0;
    DWORD weight = 0;
};

} // namespace ZtLib300
