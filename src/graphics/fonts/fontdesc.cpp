/*
 * Combines font descriptions in which only the parts named by the mask count. An effect uses the
 * same bit in the mask, where it means known, and in the effects, where it means switched on.
 */
#include <ztlib/ztfontdesc.h>

namespace ZtLib300 {

namespace {

constexpr DWORD effectParts =
    ZtFontDesc::italicPart | ZtFontDesc::underlinePart | ZtFontDesc::strikeOutPart;

/// The parts that are valid in both descriptions, with one value.
DWORD agreedParts(const ZtFontDesc& a, const ZtFontDesc& b)
{
    // The inverted XOR marks effects with equal values, including those that are off in both.
    DWORD equal = ~(a.effects ^ b.effects) & effectParts;
    if (a.faceName.equals(b.faceName) && a.pitchAndFamily == b.pitchAndFamily &&
        a.fontType == b.fontType)
        equal |= ZtFontDesc::facePart;
    if (a.size == b.size)
        equal |= ZtFontDesc::sizePart;
    if (a.weight == b.weight)
        equal |= ZtFontDesc::weightPart;
    return equal & a.mask & b.mask;
}

void copyValues(ZtFontDesc& to, const ZtFontDesc& from, DWORD parts)
{
    if (parts & ZtFontDesc::facePart) {
        to.faceName = from.faceName;
        to.pitchAndFamily = from.pitchAndFamily;
        to.fontType = from.fontType;
    }
    if (parts & ZtFontDesc::sizePart)
        to.size = from.size;
    if (parts & ZtFontDesc::weightPart)
        to.weight = from.weight;
    const DWORD effects = parts & effectParts;
    // Replaces only the chosen effect bits and keeps the rest.
    to.effects = (to.effects & ~effects) | (from.effects & effects);
}

} // namespace

ZtFontDesc::ZtFontDesc(DWORD mask, const ZtString& faceName, BYTE pitchAndFamily, DWORD fontType,
                       long size, DWORD effects, DWORD weight)
    : mask(mask), faceName(faceName), pitchAndFamily(pitchAndFamily), fontType(fontType),
      size(size), effects(effects), weight(weight)
{
}

bool ZtFontDesc::operator==(const ZtFontDesc& other) const
{
    return mask == other.mask && faceName.equals(other.faceName) &&
           pitchAndFamily == other.pitchAndFamily && fontType == other.fontType &&
           size == other.size && effects == other.effects && weight == other.weight;
}

// The other description wins wherever it has a part; its missing parts leave this one's values
// alone.
void ZtFontDesc::merge(const ZtFontDesc& other)
{
    copyValues(*this, other, other.mask);
    mask |= other.mask & allParts;
}

void ZtFontDesc::intersect(const ZtFontDesc& other)
{
    // A part is disputed if the other lacks it or has another value. It is reset to its default as
    // well as unmasked, because operator== compares values regardless of the mask.
    const DWORD disputed = mask & allParts & ~agreedParts(*this, other);
    copyValues(*this, ZtFontDesc(), disputed);
    mask &= ~disputed;
}

Int16s ZtFontDesc::isChanged(const ZtFontDesc& newer) const
{
    // Parts missing from the newer description are ignored, but one that only it has counts as a
    // change.
    return (newer.mask & allParts) != agreedParts(*this, newer);
}

} // namespace ZtLib300
