/*
 * Checks how ZtFontDesc combines partial descriptions, in which a mask says which parts are valid.
 * Intersecting drops the parts that differ, and merging overwrites the valid ones.
 */
#include <ztlib/ztfontdesc.h>

#include <gtest/gtest.h>

using namespace ZtLib300;

namespace {

using Desc = ZtFontDesc;

const Desc boldItalic(Desc::allParts, L"Arial", FF_SWISS, TRUETYPE_FONTTYPE, 240, Desc::italicPart,
                      FW_BOLD);

} // namespace

TEST(FontDesc, IntersectingKeepsWhatIsAgreed)
{
    Desc common = boldItalic;
    // Underline is not valid here, and size and italic differ, so these three go and their values
    // are cleared.
    common.intersect({Desc::allParts & ~Desc::underlinePart, L"Arial", FF_SWISS, TRUETYPE_FONTTYPE,
                      200, 0, FW_BOLD});
    EXPECT_TRUE(common == Desc(Desc::facePart | Desc::weightPart | Desc::strikeOutPart, L"Arial",
                               FF_SWISS, TRUETYPE_FONTTYPE, 0, 0, FW_BOLD));

    // Face names are compared with case; family and type go together with the face.
    common.intersect({Desc::allParts, L"ARIAL", FF_SWISS, TRUETYPE_FONTTYPE, 0, 0, FW_BOLD});
    EXPECT_TRUE(common == Desc(Desc::weightPart | Desc::strikeOutPart, L"", 0, 0, 0, 0, FW_BOLD));

    const Desc invalid(0, L"Kept", 1, 2, 3, 4, 5);
    Desc unchanged = invalid;
    unchanged.intersect(boldItalic);
    EXPECT_TRUE(unchanged == invalid);
}

TEST(FontDesc, MergingTakesOnlyValidPartsAndIsForeseen)
{
    // The face, the underline bit and the weight are not marked valid, so merge ignores them.
    // Italic is valid but off, which switches it off.
    const Desc change(Desc::italicPart | Desc::sizePart, L"Other", 0, 0, 100, Desc::underlinePart,
                      FW_THIN);
    Desc merged = boldItalic;
    EXPECT_TRUE(merged.isChanged(change));
    merged.merge(change);
    EXPECT_TRUE(merged ==
                Desc(Desc::allParts, L"Arial", FF_SWISS, TRUETYPE_FONTTYPE, 100, 0, FW_BOLD));

    EXPECT_FALSE(merged.isChanged(change));
    EXPECT_FALSE(merged.isChanged(Desc()));
    // Gaining a valid part is a change, even if its value stays 0.
    EXPECT_TRUE(Desc().isChanged({Desc::italicPart, L"", 0, 0, 0, 0, 0}));
}
