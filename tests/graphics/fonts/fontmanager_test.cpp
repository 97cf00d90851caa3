/*
 * Checks the fonts that FontManager shares, finds by several kinds of description and measures on
 * the current printer. The fixture supplies the manager, a printer and helpers that make fonts and
 * views. Much of this concerns what happens when the printer changes: fonts are measured again,
 * ports must select the new handles, and the old printer's device context must let go of the old
 * ones.
 */
#include "graphics/page.h"
#include "support/imports.h"
#include "support/memory.h"
#include "support/modal.h"

#include <win/com.h>

#include <ocidl.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

using Fonts = PageTest;

// A negative height is that of the characters without internal leading, in printer dots.
LONG printerHeightOf(LogicalFont* font)
{
    LOGFONTW realised{};
    font->getPrinterFont().GetLogFont(&realised);
    return realised.lfHeight;
}

} // namespace

TEST_F(Fonts, AreSharedAndMeasuredOnThePrinter)
{
    LogicalFont* const body = font(240);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(font(240), body);
    // Face names are compared with case, so this makes a second font.
    EXPECT_NE(font(240, L"liberation sans"), body);
    EXPECT_EQ(fonts.getFontCount(), 2);

    // This face rises 0.905 em above its baseline and falls 0.212 em below it.
    EXPECT_EQ(printerHeightOf(body), -100);
    // 240 twips times these factors are about 217 and 51. One printer dot is 2.4 twips, as 100
    // dots make 240, so the tolerance is little more than a dot.
    EXPECT_NEAR(body->getAscent(), 217, 3);
    EXPECT_NEAR(body->getDescent(), 51, 3);
    EXPECT_EQ(body->getLogFont().lfHeight, body->getHeight());
}

TEST_F(Fonts, RememberThePrintersSubstituteForAMissingFace)
{
    const ReplacedImport substitute(GetTextFaceW, [](HDC, int size, wchar_t* name) {
        return lstrlenW(lstrcpynW(name, L"Liberation Serif", size));
    });
    LogicalFont* const missing = font(240, L"No Such Face");
    // The requested name is kept apart from the one the printer reports, so a later search still
    // finds the font by the requested name.
    EXPECT_STREQ(missing->getLogFont().lfFaceName, L"No Such Face");
    EXPECT_STREQ(missing->getMappedLogFont().lfFaceName, L"Liberation Serif");

    ZtFontDesc desc;
    // The type set here must still be there in the comparison at the end.
    desc.fontType = DEVICE_FONTTYPE;
    ASSERT_TRUE(missing->getMappedFontDesc(desc));
    EXPECT_STREQ(desc.faceName, L"Liberation Serif");
    ASSERT_TRUE(missing->getFontDesc(desc));
    EXPECT_TRUE(desc == ZtFontDesc(0xA000000F, L"No Such Face", FF_SWISS | VARIABLE_PITCH,
                                   DEVICE_FONTTYPE, 240, 0, FW_NORMAL));
}

TEST_F(Fonts, AreFoundByEveryKindOfDescription)
{
    LogicalFont* const base = font(255);
    LogicalFont* const italic = fonts.findFont(L"Liberation Sans", anyFamily, defaultPitch, 255,
                                               TRUE, FALSE, FALSE, FW_NORMAL);
    EXPECT_EQ(italic->getFamily(), swiss);

    ZtFontDesc desc(ZtFontDesc::italicPart, L"Ignored", 0, 0, 1,
                    ZtFontDesc::italicPart | ZtFontDesc::underlinePart, 1);
    // Italic is the sole valid part, so without a base font there is nothing to search for. With
    // one, the base supplies the rest, and the underline bit is ignored.
    EXPECT_EQ(fonts.findFont(desc), nullptr);
    EXPECT_EQ(fonts.findFont(desc, base), italic);
    italic->getFontDesc(desc);
    EXPECT_EQ(fonts.findFont(desc), italic);

    LOGFONTW enumerated = base->getLogFont();
    // The log font carries the measured height, while a search goes by size, so the size is put
    // in.
    enumerated.lfHeight = 255;
    // A non-zero value other than 1 has to count as italic too.
    enumerated.lfItalic = 255;
    EXPECT_EQ(fonts.findFont(&enumerated), italic);

    win::ComPtr<IFont> oleFont;
    oleFont.Attach(italic->getIFont());
    ASSERT_TRUE(oleFont);
    CY size{};
    oleFont->get_Size(&size);
    // An OLE size is in ten-thousandths of a point: 255 twips are 12.75 points.
    EXPECT_EQ(size.int64, 127'500);
    const LogicalFont* const rounded = fonts.findFont(oleFont.Get());
    ASSERT_NE(rounded, nullptr);
    // The size comes back as 13 points, or 260 twips, so this is not the font it started from.
    EXPECT_TRUE(rounded->matches(260, TRUE, FALSE, FALSE, FW_NORMAL));
    EXPECT_STREQ(rounded->getFaceName(), L"Liberation Sans");
}

TEST_F(Fonts, AreAllMeasuredAgainForANewPrinter)
{
    const TestPrinter coarse(L"Coarse Printer", 150);
    const OwnedPrinter second = open(coarse);
    LogicalFont* const small = font(240);
    LogicalFont* const large = font(480, L"Liberation Serif");
    const auto port = view(100, small);
    const TwipSize before = port->getTextExtent(L"Measure");

    ASSERT_TRUE(fonts.setPrinter(second.get()));
    // 240 twips at 150 dots per inch are 25 dots.
    EXPECT_EQ(printerHeightOf(small), -25);
    EXPECT_NEAR(printerHeightOf(large), -50, 1);
    // The metrics come from the new printer too, in its coarser steps.
    const HDC coarseDC = *second->getICPort().getDC();
    for (LogicalFont* const each : {small, large}) {
        TEXTMETRICW metrics{};
        const HGDIOBJ old = SelectObject(coarseDC, each->getPrinterFont().m_hObject);
        ASSERT_TRUE(GetTextMetricsW(coarseDC, &metrics));
        // Restored at once, so that the manager's font does not stay selected in this device
        // context.
        SelectObject(coarseDC, old);
        // One dot is 9.6 twips here, so metrics left over from the finer printer would show.
        EXPECT_NEAR(each->getAscent(), MulDiv(metrics.tmAscent, 1440, 150), 1);
        EXPECT_NEAR(each->getHeight(), MulDiv(metrics.tmHeight, 1440, 150), 1);
    }

    // The first printer's port had the old handle of this font selected.
    ASSERT_TRUE(fonts.setPrinter(printer.get()));
    EXPECT_EQ(port->getTextExtent(L"Measure"), before);
    EXPECT_EQ(GetCurrentObject(*port->getAttributeDC(), OBJ_FONT),
              small->getPrinterFont().m_hObject);
}

TEST_F(Fonts, LeaveThePortOfTheOldPrinter)
{
    const TestPrinter coarse(L"Coarse Printer", 150);
    const OwnedPrinter second = open(coarse);
    view(100, font(240))->getTextExtent(L"Measure");
    const HDC first = *printer->getICPort().getDC();
    // Measuring text leaves the font selected in the printer's device context, which the rest of
    // the test relies on.
    ASSERT_EQ(GetCurrentObject(first, OBJ_FONT), font(240)->getPrinterFont().m_hObject);

    ASSERT_TRUE(fonts.setPrinter(second.get()));
    // GDI does not delete a font that is still selected, so a stock font must take its place
    // before the old one goes.
    EXPECT_EQ(GetCurrentObject(first, OBJ_FONT), GetStockObject(DEVICE_DEFAULT_FONT));
    // The second printer is a local and dies before the fixture's manager, so the first is set
    // again.
    EXPECT_TRUE(fonts.setPrinter(printer.get()));
}

TEST_F(Fonts, WaitForAValidPrinterToBeMeasured)
{
    Printer nowhere;
    LogicalFont* const measured = font(200);
    // The call returns FALSE, yet the manager now has no usable printer: a font made afterwards
    // has height 0, while the earlier one keeps its measurements.
    EXPECT_FALSE(fonts.setPrinter(&nowhere));
    LogicalFont* const unmeasured = font(240);
    EXPECT_GT(measured->getHeight(), 200);
    EXPECT_EQ(unmeasured->getHeight(), 0);

    EXPECT_TRUE(fonts.setPrinter(printer.get()));
    EXPECT_GT(unmeasured->getHeight(), 240);
}

TEST_F(Fonts, OneThatCannotBeMeasuredIsNotKept)
{
    {
        // The replacement ends with this block, so the same request can succeed below. Had the
        // failed font been kept, that request would get it back unmeasured.
        const ReplacedImport noMetrics(GetTextMetricsW,
                                       [](HDC, TEXTMETRICW*) -> BOOL { return FALSE; });
        EXPECT_EQ(font(240), nullptr);
    }
    EXPECT_EQ(fonts.getFontCount(), 0);
    EXPECT_GT(font(240)->getHeight(), 240);
}

TEST(FontManager, ReportsAFaceThatCannotBeAdded)
{
    TestHost host;
    host.SetSilent(FALSE);
    UnPrinter display;
    FontManager fonts(&display);
    ModalScript script;
    script.expectMessageBox();

    // Made last, so that the failure strikes in findFont and not while the host, the manager or
    // the script is set up.
    const auto shortage = FailingAllocation::after(0);
    EXPECT_EQ(fonts.findFont(L"Serif", roman, variablePitch, 240, FALSE, FALSE, FALSE, FW_NORMAL),
              nullptr);
    ZtString message;
    ASSERT_TRUE(message.loadString(14405));
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(script.boxes()[0].text, message.GetString());
}

TEST_F(Fonts, AreRemovedOnlyWithoutHolders)
{
    // 65,536 holders are one more than 16 bits can count; a counter of that size would be back at
    // 0 and the font would seem unused.
    std::vector<LogicalFont*> holders(0x10000);
    for (LogicalFont*& holder : holders)
        LogicalFont::SetFont(holder, font(200));
    // Setting a holder to the font it already has must not lose its reference.
    LogicalFont::SetFont(holders[0], holders[0]);
    const int objects = gdiObjectCount();
    // No holder takes this font, so the removal below must delete it along with its GDI objects.
    view(100, font(240, L"Liberation Serif"))->getTextExtent(L"Unused");

    EXPECT_EQ(fonts.removeUnusedFonts(), 0u);
    EXPECT_EQ(fonts.getFontCount(), 1);
    EXPECT_EQ(gdiObjectCount(), objects);
    // This one may well get the address of the one that was deleted.
    EXPECT_GT(view(100, font(960, L"Liberation Serif"))->getTextExtent(L"x").cy, 960);

    for (LogicalFont*& holder : holders)
        LogicalFont::SetFont(holder, nullptr);
    fonts.removeUnusedFonts();
    EXPECT_EQ(fonts.getFontCount(), 0);
}
