/*
 * Pins down, byte for byte, how printers are saved and restored in two forms: big-endian records
 * and little-endian object archives. Expected data is written as hex strings built from shared
 * pieces, so the same names and mode serve the writing and the loading tests. The fixture's load
 * helpers keep their result in one member, which later checks read. Further tests cover printers
 * that no longer exist, default printers, fields that are not kept, broken input and page margins.
 */
#include "graphics/printers.h"
#include "graphics/records.h"
#include "support/archived.h"
#include "support/host.h"

#include <ztlib/ztcodes.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

class PrinterStorage : public testing::Test {
protected:
    ZtReturn loadRecords(const Bytes& bytes)
    {
        MemoryRecords records(bytes);
        Printer* printer = nullptr;
        const ZtReturn result = Printer::Load(records, printer);
        // Runs after a failure too, so an earlier printer is dropped and tests can check that a
        // failed load left null.
        loaded.reset(printer);
        return result;
    }

    // Class is the type the caller demands. Asking for SpecificPrinter when the archive holds an
    // UnPrinter must give AEBadClass.
    template <class Class = Printer>
    ZtReturn loadArchive(const std::string& hex)
    {
        return unarchive(fromHex(hex), [&](ZtArchive& archive) {
            Class* printer = nullptr;
            const ZtReturn result = LoadObject(archive, printer);
            loaded.reset(printer);
            return result;
        });
    }

    ZtString loadedName()
    {
        ZtString driver, name, port;
        win::UniqueMalloc<DEVMODEW> mode;
        loaded->getPrinterInfo(name, driver, port, *mode.put());
        return name;
    }

    // Declared before the printer, so the printer is destroyed while the host still exists.
    TestHost host;
    OwnedPrinter loaded;
};

// The rvalue reference lets temporaries bind. Nothing is moved out, so with std::move(*loaded) the
// store runs on the fixture's own printer.
Bytes recordsOf(Printer&& printer)
{
    MemoryRecords records;
    EXPECT_EQ(printer.store(records), ZtRNoError);
    return records.written();
}

Bytes archiveOf(const Printer& printer)
{
    return archivedBy([&](ZtArchive& archive) { return archive.storeObject(&printer); });
}

/// Its method of colour matching is among the fields that are not stored.
DEVMODEW sampleMode()
{
    DEVMODEW mode = paperMode(DMPAPER_A4, DMORIENT_LANDSCAPE);
    mode.dmFields |= DM_COLLATE | DM_FORMNAME | DM_ICMMETHOD;
    mode.dmCollate = DMCOLLATE_TRUE;
    mode.dmICMMethod = DMICMMETHOD_DRIVER;
    lstrcpyW(mode.dmFormName, L"A4");
    return mode;
}

// The length 000E counts the word 0001 and three null-terminated strings: 2 + 4 + 5 + 3 = 14
// bytes.
const std::string namesRecord =
    "8003 000E 0001" + hexOf("drv") + "00" + hexOf("Gone") + "00" + hexOf("P:") + "00";
// The mask 00018003 is orientation 1, paper size 2, collation 8000 and form name 10000. The values
// follow in that order: landscape 2, A4 as 9, collation 1 and the text. That makes 4 + 2 + 2 + 2 +
// 3 = 13 bytes, or 000D.
const std::string modeRecord = "8007 000D 00018003 0002 0009 0001 413400";
// The same mode in low-byte-first order, behind a version and a word that is 1 when a mode follows
// and 0 when none does.
const std::string archivedMode = "0005 0100 03800100 0200 0900 0100" + archiveString("A4");

} // namespace

TEST_F(PrinterStorage, WritesTheRecordForm)
{
    const DEVMODEW mode = sampleMode();
    EXPECT_EQ(recordsOf(SpecificPrinter(L"drv", L"Gone", L"P:", &mode)),
              fromHex(namesRecord + modeRecord + "0004"));
    // A default printer stores its mode but not the names it was given.
    EXPECT_EQ(recordsOf(DefaultPrinter(L"drv", L"Gone", L"P:", &mode)),
              fromHex("4001 02 0001" + modeRecord + "0002"));
    EXPECT_EQ(recordsOf(UnPrinter()), fromHex("4005 02 0000 0006"));
    EXPECT_EQ(recordsOf(Printer()), Bytes());
}

TEST_F(PrinterStorage, WritesTheArchiveForm)
{
    const DEVMODEW mode = sampleMode();
    EXPECT_EQ(archiveOf(SpecificPrinter(L"drv", L"Gone", L"P:", &mode)),
              fromHex(classTag("SpecificPrinter") + archivedMode + "0005" + archiveString("drv") +
                      archiveString("Gone") + archiveString("P:")));
    EXPECT_EQ(archiveOf(DefaultPrinter()), fromHex(classTag("DefaultPrinter") + "0005 0000 0005"));
    EXPECT_EQ(archiveOf(UnPrinter(&mode)), fromHex(classTag("UnPrinter") + archivedMode));
}

TEST_F(PrinterStorage, APrinterThatIsGoneIsNotValidButIsRemembered)
{
    const Bytes bytes = fromHex(namesRecord + modeRecord + "0004");
    // The unknown record 4030 between names and mode is skipped, and is not written back below.
    ASSERT_EQ(loadRecords(fromHex(namesRecord + "4030 01 FF" + modeRecord + "0004")), ZtRNoError);
    EXPECT_FALSE(loaded->isValid());
    EXPECT_EQ(recordsOf(std::move(*loaded)), bytes);

    // An entry under devices makes the name known to Windows again, but its text cannot be split
    // into driver and port, so no device names can be built. The saved names and mode must still
    // be available.
    WriteProfileStringW(L"devices", L"Gone", L"malformed");
    const win::ScopeExit restore([] { WriteProfileStringW(L"devices", L"Gone", nullptr); });
    ASSERT_EQ(loadRecords(bytes), ZtRNoError);
    EXPECT_EQ(loaded->makeDevNames(), nullptr);

    ZtString driver, name, port;
    win::UniqueMalloc<DEVMODEW> mode;
    ASSERT_TRUE(loaded->savedPrinter(driver, name, port, *mode.put()));
    EXPECT_STREQ(driver + name + port + mode->dmFormName, L"drvGoneP:A4");
}

TEST_F(PrinterStorage, AnInstalledPrinterComesBackWithItsPage)
{
    const TestPrinter installed;
    const DEVMODEW legal = paperMode(DMPAPER_LEGAL, DMORIENT_LANDSCAPE);
    ASSERT_EQ(loadRecords(recordsOf(std::move(*open(installed, &legal)))), ZtRNoError);
    EXPECT_EQ(loaded->getMode()->dmDriverExtra, 0);
    // Legal paper is 8.5 by 14 inches, or 12240 by 20160 twips; landscape puts the longer side
    // first.
    EXPECT_EQ(loaded->getPageSize(), (PageSize{20160, 12240}));
}

TEST_F(PrinterStorage, ADefaultPrinterWithAModeIsPinnedWhenLoaded)
{
    const TestPrinter first;
    const std::pair<std::function<ZtReturn()>, bool> cases[] = {
        {[&] { return loadRecords(fromHex("4001 02 0001" + modeRecord + "0002")); }, true},
        {[&] { return loadRecords(fromHex("4001 03 0000 FF 0002")); }, false},
        {[&] { return loadArchive(classTag("DefaultPrinter") + archivedMode + "0005"); }, true},
        {[&] { return loadArchive(classTag("DefaultPrinter") + "0005 0000 0005"); }, false},
    };
    for (const auto& [load, pinned] : cases) {
        // Needed in each round, because the test relies on the second printer becoming the default
        // when it is created. Only a printer loaded with a mode keeps the name of the first.
        SetDefaultPrinterW(first.name());
        ASSERT_EQ(load(), ZtRNoError);
        const TestPrinter second(L"Second Printer");
        EXPECT_STREQ(loadedName(), pinned ? first.name() : second.name());
    }
}

TEST_F(PrinterStorage, ExtraFieldsAreDroppedAndTheSavedFormNameIsKept)
{
    // A length and a width, and two 32-bit extras that the names must not be mistaken for.
    ASSERT_EQ(loadArchive(classTag("SpecificPrinter") +
                          "0005 0100 0C008040 9A0B 3408 01000000 02000000 0005" +
                          archiveString("drv") + archiveString("Gone") + archiveString("P:")),
              ZtRNoError);
    EXPECT_STREQ(loadedName(), L"Gone");

    const DEVMODEW saved = sampleMode();
    loaded->backupSavedPrinter(L"", L"", L"", &saved);
    // Only paper size and form name remain, mask 00010002, in 4 + 2 + 3 = 9 bytes. The orientation
    // and collation of the mode passed in are not taken over.
    EXPECT_EQ(recordsOf(std::move(*loaded)),
              fromHex(namesRecord + "8007 0009 00010002 0009 413400 0004"));
}

TEST_F(PrinterStorage, BadDataGivesItsCodeAndNoPrinter)
{
    // In order: a mode with no printer before it, a version above 0700, an unexpected record
    // before the mode, and a mask that promises two values in a record with room for one.
    const std::pair<std::string, ZtReturn> records[] = {
        {modeRecord, ZtRProgrammingError},
        {"6005 0701 02 0000 0006", ZtRBadVersion},
        {namesRecord + "0065" + modeRecord + "0004", FEStopRecord},
        {namesRecord + "8007 0006 00000003 0002 0004", FEEndOfFile},
    };
    for (const auto& [hex, code] : records) {
        EXPECT_EQ(loadRecords(fromHex(hex)), code) << hex;
        EXPECT_EQ(loaded, nullptr);
    }
    // Tries every shorter prefix down to no bytes at all. Even data that lacks just the closing
    // 0004 must fail.
    for (Bytes bytes = fromHex(namesRecord + modeRecord + "0004"); !bytes.empty();) {
        bytes.pop_back();
        EXPECT_NE(loadRecords(bytes), ZtRNoError) << bytes.size();
        EXPECT_EQ(loaded, nullptr);
    }

    EXPECT_EQ(loadArchive(classTag("UnPrinter") + "0004 0000"), ZtRBadVersion);
    // Ends after two of the four bytes of the field mask.
    EXPECT_EQ(loadArchive(classTag("UnPrinter") + "0005 0100 0300"), AEEndOfFile);
    EXPECT_EQ(loadArchive(classTag("TypeFace") + "0005"), AEBadClass);
    EXPECT_EQ(loadArchive<SpecificPrinter>(classTag("UnPrinter") + "0005 0000"), AEBadClass);
    EXPECT_EQ(loaded, nullptr);
}

TEST_F(PrinterStorage, MarginsInBothForms)
{
    PageMargins margins(1, 2, 3, 4);
    // Set values replace the old ones and unset ones leave them, giving 100 hex, 2, 3 and -1. So
    // -1 counts as a real margin, not as unset.
    margins.deferTo({0x100, PageMargins::unset, PageMargins::unset, -1});
    const Bytes archived = fromHex("0005 00010000 02000000 03000000 FFFFFFFF");
    const Bytes recorded = fromHex("4030 10 00000100 00000002 00000003 FFFFFFFF");

    EXPECT_EQ(archivedBy([&](ZtArchive& archive) { return margins.serialize(archive); }), archived);
    MemoryRecords writer;
    writer.startRecord(0x30, 0x0700, 1);
    EXPECT_EQ(margins.store(writer), ZtRNoError);
    writer.endRecord();
    EXPECT_EQ(writer.written(), recorded);

    PageMargins read;
    const auto load = [&](ZtArchive& archive) { return read.serialize(archive); };
    EXPECT_EQ(unarchive(fromHex("0006"), load), ZtRBadVersion);
    // Twelve bytes are the version and two and a half margins. The target must stay unchanged, so
    // values may not be assigned before all are read.
    EXPECT_EQ(unarchive(std::span(archived).first(12), load), AEEndOfFile);
    EXPECT_EQ(read, PageMargins());
    EXPECT_EQ(unarchive(archived, load), ZtRNoError);
    EXPECT_EQ(read, margins);

    read = {};
    MemoryRecords reader(recorded);
    WORD type = 0, version = 0;
    // Starts at 3 to show that load adds its 16 bytes to the count instead of replacing it. The
    // header is read separately first, because load expects to stand at the values.
    DWORD length = 0, bytesRead = 3;
    reader.loadTSLVHeader(type, version, length);
    EXPECT_EQ(read.load(reader, bytesRead), ZtRNoError);
    EXPECT_EQ(read, margins);
    EXPECT_EQ(bytesRead, 19u);
}
