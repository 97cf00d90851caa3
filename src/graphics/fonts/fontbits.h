// The packed forms of a font's pitch, family and effects.
#pragma once

#include <ztlib/ztfont.h>

namespace ZtLib300 {

constexpr FontFamily familyOf(int pitchAndFamily)
{
    return static_cast<FontFamily>(pitchAndFamily & 0xF0);
}

constexpr FontPitch pitchOf(int pitchAndFamily)
{
    return static_cast<FontPitch>(pitchAndFamily & 0x0F);
}

constexpr BYTE pitchAndFamilyOf(FontPitch pitch, FontFamily family)
{
    return static_cast<BYTE>(int{pitch} | int{family});
}

constexpr DWORD effectsOf(bool italic, bool underline, bool strikeOut)
{
    return (italic ? ZtFontDesc::italicPart : 0) | (underline ? ZtFontDesc::underlinePart : 0) |
           (strikeOut ? ZtFontDesc::strikeOutPart : 0);
}

/// A complete description of `font`, even if its face has no name.
inline ZtFontDesc describe(const LogicalFont& font, DWORD fontType)
{
    return {ZtFontDesc::allParts,
            font.getFaceName(),
            pitchAndFamilyOf(font.getPitch(), font.getFamily()),
            fontType,
            font.getSize(),
            effectsOf(font.isItalic(), font.isUnderlined(), font.isStruckOut()),
            font.getWeight()};
}

} // namespace ZtLib300
