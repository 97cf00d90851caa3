/*
 * Checks how a combo box of font styles is filled, sorted, searched and read back. The fixture
 * creates a real drop-down list inside a parent window and joins its entries with bars, so that
 * one string comparison covers both content and order. Styles come in either one by one through
 * functions that a derived class exposes, or from an enumeration on the screen's device context.
 */
#include "support/host.h"
#include "support/imports.h"
#include "support/modal.h"
#include "support/parentwindow.h"

#include <ztlib/ztfontdialog.h>

#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

// The public using-declarations let the tests call these functions directly, whatever their access
// in the base class.
class OpenStyleCombo : public ZtFontStyleCombo {
public:
    using ZtFontStyleCombo::addStandardStyles;
    using ZtFontStyleCombo::addStyle;
    using ZtFontStyleCombo::enumStylesProc;
};

class StyleCombo : public testing::Test {
protected:
    StyleCombo() { styles.Create(CBS_DROPDOWNLIST, CRect(0, 0, 150, 150), &parent, 1); }

    std::wstring listed() const
    {
        std::wstring all;
        for (int index = 0; index < styles.GetCount(); ++index) {
            CString text;
            styles.GetLBText(index, text);
            all += (index ? L"|" : L"") + std::wstring(text);
        }
        return all;
    }

    const std::wstring standard = L"Regular|Italic|Bold|Bold Italic";
    TestHost host;
    ParentWindow parent;
    CClientDC screen{nullptr};
    OpenStyleCombo styles;
};

TEST_F(StyleCombo, OrdersStylesHoweverTheyAreEnumerated)
{
    // Sets the font type that the calls below are measured against; a style reported with another
    // type is left out.
    styles.updateStyles(&screen, L"", RASTER_FONTTYPE);
    // Starts in ascending order, so next_permutation goes through all 24 orders before it reports
    // false.
    std::array<std::pair<ULONG, Int16s>, 4> order{{{400, 0}, {400, 255}, {700, 0}, {700, 255}}};
    do {
        styles.ResetContent();
        for (const auto& [weight, italic] : order)
            styles.enumStylesProc(L"", weight, italic, RASTER_FONTTYPE);
        // Repeats a weight and slant already listed, so it must not add a fifth entry.
        styles.enumStylesProc(L"Bold", 700, FALSE, RASTER_FONTTYPE);
        styles.enumStylesProc(L"Of another type", 700, FALSE, DEVICE_FONTTYPE);
        ASSERT_EQ(listed(), standard);
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(StyleCombo, SimulatesStylesOnlyForAPlainFace)
{
    // A lone normal style is replaced by the four standard ones, so "Roman" gives way to
    // "Regular". A lone black style, as below, gets no additions.
    styles.addStyle(L"Roman", FW_NORMAL, FALSE);
    styles.addStandardStyles();
    EXPECT_EQ(listed(), standard);

    styles.ResetContent();
    styles.addStyle(L"Black", FW_BLACK, FALSE);
    styles.addStandardStyles();
    EXPECT_EQ(listed(), L"Black");
}

TEST_F(StyleCombo, SelectsTheClosestStyle)
{
    styles.addStyle(L"Light Italic", FW_LIGHT, TRUE);
    styles.addStyle(L"Roman", FW_NORMAL, FALSE);
    styles.addStyle(L"Bold", FW_BOLD, FALSE);
    styles.addStyle(L"Bold Italic", FW_BOLD, TRUE);
    // Weight counts before slant: 400 italic picks the upright Roman, not Light Italic at 300.
    // Slant decides between equal weights, so 900 italic picks Bold Italic. 600 is nearer to 700
    // than to 400.
    for (const auto& [weight, italic, name] : {std::tuple{0, FALSE, L"Light Italic"},
                                               {400, TRUE, L"Roman"},
                                               {600, FALSE, L"Bold"},
                                               {900, TRUE, L"Bold Italic"}}) {
        styles.setStyle(weight, italic);
        EXPECT_EQ(windowText(styles), name);
    }

    ZtFontDesc description;
    styles.getStyle(description);
    EXPECT_EQ(description, ZtFontDesc(3, L"", 0, 0, 0, ZtFontDesc::italicPart, FW_BOLD));
    // A description without a style clears the selection, so the next call has to find Bold Italic
    // afresh.
    styles.setStyle(ZtFontDesc());
    EXPECT_EQ(styles.GetCurSel(), CB_ERR);
    styles.setStyle(description);
    EXPECT_EQ(windowText(styles), L"Bold Italic");
}

TEST_F(StyleCombo, EnumeratesThroughTheNarrowInterfaceOnAnOldSystem)
{
    const ReplacedImport oldSystem = pretendWindows95();
    styles.updateStyles(&screen, L"Liberation Serif", TRUETYPE_FONTTYPE);
    EXPECT_EQ(listed(), standard);
}

} // namespace
