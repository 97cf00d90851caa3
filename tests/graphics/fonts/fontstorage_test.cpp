#include "graphics/printers.h"
#include "graphics/records.h"
#include "support/archived.h"
#include "support/host.h"
#include "support/imports.h"

#include <ztlib/ztcodes.h>
#include <ztlib/ztfontmanager.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

class FontStorage : public testing::Test {
protected:
    ZtReturn loadRecord(const std::string& hex, LogicalFont*& font)
    {
        MemoryRecords records(fromHex(hex));
        return fonts.loadFont(records, font);
    }

    /// Reads a printer and then the pool that refers to it, as a document does.
    ZtReturn readPool(ZtArchive& archive)
    {
        pool.reset();
        Printer* loadedPrinter = nullptr;
        FontManager* loaded = nullptr;
        EXPECT_EQ(LoadObject(archive, loadedPrinter), ZtRNoError);
        poolPrinter.reset(loadedPrinter);
        const ZtReturn result = LoadObject(archive, loaded);
        pool.reset(loaded);
        return result;
    }

    ZtReturn loadPool(const Bytes& bytes)
    {
        return unarchive(bytes, [&](ZtArchive& archive) { return readPool(archive); });
    }

    TestHost host;
    UnPrinter display;
    FontManager fonts{&display};
    OwnedPrinter poolPrinter;
    std::unique_ptr<FontManager> pool;
};

/// Family, pitch, character set, 12 points, italic, plain, struck out, bold.
const std::string recordValues = hexOf("Serif") + "00 10 02 01 000C 0001 0000 0001 02BC";

// Classes and objects are numbered together: the printer is 2, the face 6 and its first font 8.
const std::string printerPart = classTag("UnPrinter") + "0005 0000";
const std::string poolStart = printerPart + classTag("FontManager") + "0005 0200 01000000";
const std::string faceStart =
    classTag("TypeFace") + "0005" + archiveString("Serif") + "0200 1000 0000 0000 02000000";
const std::string firstFont = classTag("LogicalFont") + "0005 0600 0100 0000 0000 BC02 0C00";
const std::string secondFont = "0780 0005 0600 0000 0000 0000 9001 1800";

} // namespace

TEST_F(FontStorage, ARecordHoldsTheSizeTwice)
{
    LogicalFont* const font =
        fonts.findFont(L"Serif", roman, variablePitch, 250, TRUE, FALSE, TRUE, FW_BOLD);
    MemoryRecords records;
    ASSERT_EQ(fonts.storeFont(records, font), ZtRNoError);
    EXPECT_EQ(records.written(), fromHex("4008 17" + recordValues + "000000FA"));

    LogicalFont* loaded = nullptr;
    EXPECT_EQ(loadRecord("4009 01 FF  4008 19" + recordValues + "000000FA ABCD", loaded),
              ZtRNoError);
    EXPECT_EQ(loaded, font);
    ASSERT_EQ(loadRecord("4008 13" + recordValues, loaded), ZtRNoError);
    EXPECT_EQ(loaded->getSize(), 240);
}

TEST_F(FontStorage, ABadRecordGivesItsCodeAndNoFont)
{
    const std::pair<std::string, ZtReturn> cases[] = {
        {"6008 0701 13" + recordValues, ZtRBadVersion},
        {"0065 4008 13" + recordValues, FEStopRecord},
        {"4008 0A" + recordValues, FEEndOfFile},
        {"4008 13" + recordValues, ZtRCannotAddTypeFace},
    };
    const ReplacedImport noFonts(CreateFontIndirectW, [](const LOGFONTW*) { return HFONT{}; });
    LogicalFont previous;
    for (const auto& [hex, code] : cases) {
        LogicalFont* font = &previous;
        EXPECT_EQ(loadRecord(hex, font), code) << hex;
        EXPECT_EQ(font, nullptr);
    }
}

TEST_F(FontStorage, APoolIsReadAndMeasuredButNeverWritten)
{
    ASSERT_EQ(loadPool(fromHex(poolStart + faceStart + firstFont + secondFont)), ZtRNoError);
    const LogicalFont* const bold =
        pool->findFont(L"Serif", anyFamily, defaultPitch, 240, TRUE, FALSE, FALSE, FW_BOLD);
    const LogicalFont* const large =
        pool->findFont(L"Serif", anyFamily, defaultPitch, 480, FALSE, FALSE, FALSE, FW_NORMAL);
    EXPECT_EQ(pool->getFontCount(), 2);
    EXPECT_EQ(bold->getLogFont().lfPitchAndFamily, FF_ROMAN | VARIABLE_PITCH);
    EXPECT_GT(large->getHeight(), 480);

    EXPECT_EQ(archivedBy([&](ZtArchive& archive) {
                  return pool->serialize(archive) != ZtRProgrammingError;
              }),
              Bytes());
}

TEST_F(FontStorage, AReadPrinterTakesOverFromThePortOfTheOldOne)
{
    LogicalFont* const font =
        fonts.findFont(L"Serif", roman, variablePitch, 240, FALSE, FALSE, FALSE, FW_NORMAL);
    ZtPort& oldPort = display.getICPort();
    const HDC oldDC = *oldPort.getDC();
    ASSERT_TRUE(oldPort.selectFont(font, 0));
    ASSERT_EQ(GetCurrentObject(oldDC, OBJ_FONT), font->getPrinterFont().m_hObject);

    // The pool names the printer that the archive read before it.
    ASSERT_EQ(unarchive(fromHex(printerPart + "0005 0200 00000000"),
                        [&](ZtArchive& archive) {
                            Printer* loaded = nullptr;
                            EXPECT_EQ(LoadObject(archive, loaded), ZtRNoError);
                            poolPrinter.reset(loaded);
                            return fonts.serialize(archive);
                        }),
              ZtRNoError);
    EXPECT_EQ(GetCurrentObject(oldDC, OBJ_FONT), GetStockObject(DEVICE_DEFAULT_FONT));
    EXPECT_EQ(
        fonts.findFont(L"Serif", anyFamily, defaultPitch, 240, FALSE, FALSE, FALSE, FW_NORMAL),
        font);
    // The old printer stays its owner's and is bound again before the loaded one goes.
    EXPECT_TRUE(fonts.setPrinter(&display));
}

TEST_F(FontStorage, AFaceBelongsToOnlyOnePoolOfAnArchive)
{
    const std::string secondPool = "0380 0005 0200 01000000 0600";
    FontManager* second = nullptr;
    const ZtReturn result =
        unarchive(fromHex(poolStart + faceStart + firstFont + secondFont + secondPool),
                  [&](ZtArchive& archive) {
                      EXPECT_EQ(readPool(archive), ZtRNoError);
                      return LoadObject(archive, second);
                  });
    ASSERT_EQ(result, AEBadClass);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(pool->getFontCount(), 2);
}

TEST_F(FontStorage, AForgedPoolIsRefused)
{
    const std::string foreignFace =
        "0580 0005" + archiveString("Other") + "0000 0000 0000 0000 00000000";
    const std::pair<std::string, ZtReturn> cases[] = {
        {printerPart + "0200", AEBadClass},
        {printerPart + classTag("FontManager") + "0004", ZtRBadVersion},
        {poolStart + firstFont, AEBadClass},
        {poolStart + "0000", AEBadClass},
        {poolStart + faceStart + firstFont + "0200", AEBadClass},
        {poolStart + faceStart + firstFont + "0800", AEBadClass},
        {poolStart + faceStart + firstFont + "0780 0005 0200", AEBadClass},
        {poolStart + faceStart + firstFont + "0780 0005 0000", AEBadClass},
        {poolStart + faceStart + firstFont + "0780 0005" + foreignFace + "0000 0000 0000 9001 1800",
         AEBadClass},
    };
    for (const auto& [hex, code] : cases) {
        EXPECT_EQ(loadPool(fromHex(hex)), code) << hex;
        EXPECT_EQ(pool, nullptr);
    }

    const size_t shortest = fromHex(printerPart).size();
    for (Bytes bytes = fromHex(poolStart + faceStart + firstFont + secondFont);
         bytes.size() > shortest;) {
        bytes.pop_back();
        EXPECT_EQ(loadPool(bytes), AEEndOfFile) << bytes.size();
    }
}
