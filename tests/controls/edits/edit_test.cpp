/*
 * Types, pastes and sets text in the library's edit fields and compares what remains with what the
 * fields report as a value. Typing goes through the filters character by character, whereas pasted
 * or programmatically set text can contain things that typing would not let in. The fixture makes
 * the comma the decimal separator, so tests that use a point do so to see it dropped or
 * translated.
 */
#include "editfixture.h"

#include <ztlib/ztedit.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

using Edit = EditTest;

TEST_F(Edit, AFilterDropsTypedCharactersAndReplacesPastedOnes)
{
    ZtFilteredEdit field;
    create(field);
    // The argument lists the forbidden characters. In pasted text each of them turns into an
    // underscore, which keeps the length.
    field.setFilter(L"/:");
    typeText(L"x/y");
    EXPECT_EQ(windowText(field), L"xy");
    paste(field, L"a/b:c");
    EXPECT_EQ(windowText(field), L"a_b_c");
}

TEST_F(Edit, AnIntegerTakesDigitsAndPerhapsAMinus)
{
    ZtIntegerEdit field;
    create(field);
    // The letter, the space and the comma are dropped, leaving -123, and Backspace makes it -12.
    // Forbidding negative numbers then blocks a new minus but leaves the present one, so the 4
    // gives -124.
    typeText(L"-1a 2,3");
    pressKey(VK_BACK);
    field.setAllowNegative(FALSE);
    typeText(L"-4");
    EXPECT_EQ(windowText(field), L"-124");
}

TEST_F(Edit, AnUnsignedNumberIsReadAsFarAsItGoes)
{
    ZtInt32uEdit field;
    create(field);
    // Starts at 1 so that the zero written for an empty field can be noticed.
    ULONG value = 1;
    EXPECT_FALSE(field.getInt32u(&value));
    EXPECT_EQ(value, 0u);
    // Larger than the greatest signed 32-bit number, 2147483647, so any signed step on the way
    // would show.
    field.setInt32u(4'000'000'000);
    EXPECT_EQ(windowText(field), L"4000000000");

    // Leading blanks are skipped and reading stops at the first character that is no digit, which
    // makes a text without digits a valid 0. Too large a number is held at the maximum, and a
    // minus makes the result invalid.
    const struct {
        const wchar_t* text;
        Int16s valid;
        ULONG value;
    } cases[] = {{L" 12ab", TRUE, 12},
                 {L"ab", TRUE, 0},
                 {L"99999999999", TRUE, 0xFFFFFFFF},
                 {L" -5", FALSE, 0}};
    for (const auto& each : cases) {
        paste(field, each.text);
        EXPECT_EQ(field.getInt32u(&value), each.valid) << each.text;
        EXPECT_EQ(value, each.value) << each.text;
    }
}

TEST_F(Edit, ADecimalNumberStaysWellFormedWhileItIsTyped)
{
    ZtFloatEdit field;
    create(field);
    field.setRestrictDecimalsInput(TRUE, 2);
    // In the first case the point, the x, the second minus, the second comma and the third decimal
    // are dropped in turn. A digit typed into 3,14 is accepted before the comma but not as a third
    // decimal, unless it replaces a selected one. Nothing may be typed in front of a minus, but
    // the minus itself may be replaced.
    const struct {
        const wchar_t* before;
        int start, end;
        const wchar_t* typed;
        const wchar_t* after;
    } cases[] = {
        {L"", 0, 0, L"-1.x,-,567", L"-1,56"}, {L"3,14", 1, 1, L"2", L"32,14"},
        {L"3,14", 2, 2, L"2", L"3,14"},       {L"3,14", 3, 4, L"9", L"3,19"},
        {L"3,14", 1, 2, L",", L"3,14"},       {L"3,14", 4, 4, L"\b", L"3,1"},
        {L"-5", 0, 0, L"1-", L"-5"},          {L"-5", 0, 1, L"1", L"15"},
    };
    for (const auto& each : cases) {
        field.SetWindowText(each.before);
        field.SetSel(each.start, each.end);
        typeText(each.typed);
        EXPECT_EQ(windowText(field), each.after) << each.before << " " << each.typed;
    }
}

TEST_F(Edit, ADecimalNumberIsShownWithTheFieldsSeparator)
{
    for (const Int16s localised : {TRUE, FALSE}) {
        ZtFloatEdit field(FALSE, localised);
        create(field);
        double value = 1;
        EXPECT_FALSE(field.getFloat(&value));
        // The minus is dropped in both rounds. Of the two separators the field keeps its own, so
        // either way the value is 1.5.
        typeText(L"-1,.5");
        EXPECT_TRUE(field.getFloat(&value));
        EXPECT_EQ(value, 1.5);

        field.setFloat(2.5, 2);
        EXPECT_EQ(windowText(field), localised ? L"2,50" : L"2.50");
        ZtString text;
        field.getNonlocalisedWindowText(text);
        EXPECT_STREQ(text, L"2.50");
        // The unit after the number does not keep it from being read.
        field.setNonlocalisedWindowText(L"0.25cm");
        EXPECT_TRUE(field.getFloat(&value));
        EXPECT_EQ(value, 0.25);
    }
}

TEST_F(Edit, TwipsAreShownInCentimetresOrInches)
{
    ZtTwipEdit field;
    create(field);
    long twips = 0;
    field.setTwip(567, 2);
    EXPECT_EQ(windowText(field), L"1,00");
    paste(field, L"2,5");
    EXPECT_TRUE(field.getTwip(&twips));
    // A centimetre counts as 567 whole twips: 2.5 times 567 is 1417.5, rounded up. The exact ratio
    // of 1440 / 2.54 would give 1417.
    EXPECT_EQ(twips, 1418);

    field.setUnitType(2);
    field.setTwip(720, 1);
    EXPECT_EQ(windowText(field), L"0,5");
    // At 1440 twips to the inch this is 2147484960, just over the largest long; one inch less
    // would still fit.
    paste(field, L"1491309");
    EXPECT_FALSE(field.getTwip(&twips));
    EXPECT_EQ(twips, 0);
}

TEST_F(Edit, AComboBoxFiltersAndTranslatesItsNumbers)
{
    ZtFloatCombo combo;
    combo.Create(WS_VISIBLE | CBS_DROPDOWN, CRect(10, 10, 200, 120), &parent, fieldId);
    // The filter works on the combo box's inner edit control, which exists only after Create.
    ASSERT_TRUE(combo.subclassEdit());
    activate(combo);
    combo.setNonlocalisedWindowText(L"7.5");
    combo.SetEditSel(3, 3);
    typeText(L"x,1");
    EXPECT_EQ(windowText(combo), L"7,51");

    // The list takes numbers with a point, can be searched with the comma form, and gives the
    // point back through GetLBText. Inserting 0.5 at the front moves 1.5 to index 1.
    combo.AddString(L"1.5");
    combo.InsertString(0, L"0.5");
    EXPECT_EQ(combo.FindStringExact(-1, L"1,5"), 1);
    CString text;
    combo.GetLBText(0, text);
    EXPECT_STREQ(text, L"0.5");
}

} // namespace
