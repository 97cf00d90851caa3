/*
 * Exercises the printer classes: which one the factories choose, where names, ports and modes come
 * from, and how paper is matched to codes, sizes and devices. Helpers reduce results to text or
 * tuples, so one expectation covers a whole outcome. The order inside a test often matters,
 * because the list of printers, the answer about faxes and the information contexts are kept once
 * obtained and do not follow a later change by themselves.
 */
#include "graphics/printers.h"
#include "support/files.h"
#include "support/host.h"
#include "support/imports.h"

#include <ztlib/ztdiagnostics.h>

#include <gmock/gmock.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

using OwnedMode = win::UniqueMalloc<DEVMODEW>;

constexpr DWORD dimensions = DM_PAPERLENGTH | DM_PAPERWIDTH;

class Printers : public testing::Test {
    TestHost m_host;
};

std::string classOf(const OwnedPrinter& printer)
{
    return printer ? printer->GetRuntimeClass()->m_lpszClassName : "none";
}

OwnedPrinter get(const wchar_t* driver, const wchar_t* name, const DEVMODEW* mode, Int16s strict)
{
    return OwnedPrinter(Printer::GetPrinter(driver, name, L"LPT1:", mode, strict));
}

/// "driver|device|port", and "|default" for the default printer. Frees the block.
std::wstring namesIn(HGLOBAL devNames)
{
    // Declared before the lock, so that the block is unlocked before it is freed.
    const win::UniqueGlobal block(devNames);
    const win::LockedGlobal<DEVNAMES> names(devNames);
    if (!names)
        return L"none";
    // The offsets in `DEVNAMES` count characters from the start of the structure, not bytes.
    const auto* const text = reinterpret_cast<const wchar_t*>(names.get());
    return std::wstring(text + names->wDriverOffset) + L'|' + (text + names->wDeviceOffset) + L'|' +
           (text + names->wOutputOffset) + (names->wDefault ? L"|default" : L"");
}

// Takes tenths of a millimetre, as `DEVMODEW` does, so A4 is 2100 x 2970.
DEVMODEW sizedMode(short width, short length)
{
    DEVMODEW mode = modeWith(dimensions);
    mode.dmPaperWidth = width;
    mode.dmPaperLength = length;
    return mode;
}

} // namespace

TEST_F(Printers, WithoutAnyTheDisplayStandsIn)
{
    const DEVMODEW a4 = paperMode(DMPAPER_A4, DMORIENT_LANDSCAPE);
    EXPECT_EQ(classOf(OwnedPrinter(Printer::GetDefaultPrinter(TRUE))), "none");
    EXPECT_EQ(classOf(OwnedPrinter(Printer::GetDefaultPrinter(&a4, TRUE))), "none");
    EXPECT_EQ(classOf(get(L"", L"Gone", nullptr, FALSE)), "UnPrinter");

    const OwnedPrinter display = get(L"", nullptr, &a4, TRUE);
    ASSERT_EQ(classOf(display), "UnPrinter");
    EXPECT_EQ(display->getPageSize(), (PageSize{16839, 11907}));
    EXPECT_EQ(namesIn(display->makeSavedDevNames()), L"DISPLAY||");

    CDC dc;
    // The display can measure but not print: it gives an information context, in which 1440 twips
    // are 96 pixels.
    EXPECT_FALSE(display->createDC(dc));
    ASSERT_TRUE(display->createTwipIC(dc));
    CPoint inch(1440, 0);
    dc.LPtoDP(&inch);
    EXPECT_EQ(inch.x, 96);
}

TEST_F(Printers, AMissingOneIsReplacedByTheDefaultUnlessStrict)
{
    const TestPrinter installed;
    const DEVMODEW a4 = paperMode(DMPAPER_A4);
    EXPECT_EQ(classOf(get(L"", installed.name(), &a4, TRUE)), "SpecificPrinter");
    EXPECT_EQ(classOf(get(L"DISPLAY", installed.name(), &a4, TRUE)), "UnPrinter");
    for (const DEVMODEW* mode : {&a4, static_cast<const DEVMODEW*>(nullptr)}) {
        EXPECT_EQ(classOf(get(L"", L"Gone", mode, TRUE)), "none");
        EXPECT_EQ(classOf(get(L"", L"Gone", mode, FALSE)), "DefaultPrinter");
    }

    // Constructing the object directly skips the factory's check, so a printer that does not exist
    // can be examined.
    SpecificPrinter gone(L"", L"Gone", L"", &a4);
    EXPECT_FALSE(gone.isValid());
    // Answers 99 to each question. The invalid printer still reports 1 and false, while the
    // installed one passes on 99.
    const ReplacedImport spooler(
        DeviceCapabilitiesW, [](LPCWSTR, LPCWSTR, WORD, LPWSTR, const DEVMODEW*) { return 99; });
    EXPECT_EQ(gone.getMaxCopies(), 1u);
    EXPECT_FALSE(gone.canCollate() || gone.isFaxPrinter());
    EXPECT_EQ(open(installed)->getMaxCopies(), 99u);
}

TEST_F(Printers, AFaxIsKnownByItsDriverAndDecidedOnce)
{
    const TestPrinter installed;
    const OwnedPrinter ordinary = open(installed);
    // This first question has to come before the driver's name is replaced: the object keeps its
    // answer, while a new one opened afterwards finds the fax.
    EXPECT_FALSE(ordinary->isFaxPrinter());

    const ReplacedImport spooler(
        win::procAddress<decltype(&GetPrinterDriverW)>(GetModuleHandleW(L"winspool.drv"),
                                                       "GetPrinterDriverW"),
        [](HANDLE, LPWSTR, DWORD, BYTE* buffer, DWORD, DWORD* needed) -> BOOL {
            // Static, because the caller reads the name through a pointer after the function has
            // returned.
            static wchar_t name[] = L"BLACK ICE printer driver";
            *needed = sizeof(DRIVER_INFO_1W);
            if (buffer)
                reinterpret_cast<DRIVER_INFO_1W*>(buffer)->pName = name;
            else
                SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return buffer != nullptr;
        });
    EXPECT_TRUE(open(installed)->isFaxPrinter());
    EXPECT_FALSE(ordinary->isFaxPrinter());
}

TEST_F(Printers, TheProfileSuppliesDriverAndPort)
{
    const TestPrinter installed;
    // Entries have the form driver,port,port. The requested LPT1: wins if it is listed, even in
    // lower case; otherwise the first port is taken, as with FILE:. With no entry the arguments
    // are used as given, and an entry whose first port is missing or empty gives no names.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"wineps.drv,COM1:,lpt1:,", L"wineps.drv|Test Printer|LPT1:"},
        {L"wineps.drv,FILE:", L"wineps.drv|Test Printer|FILE:"},
        {nullptr, L"WINEPS.DRV|Test Printer|LPT1:"},
        {L"wineps.drv", L"none"},
        {L"wineps.drv,,FILE:", L"none"},
    };
    for (const auto& [entry, names] : cases) {
        WriteProfileStringW(L"devices", installed.name(), entry);
        EXPECT_EQ(namesIn(get(L"WINEPS.DRV", installed.name(), nullptr, FALSE)->makeDevNames()),
                  names);
    }
}

TEST_F(Printers, TheDefaultFollowsTheSystemUnlessItHasAMode)
{
    const TestPrinter first;
    const DEVMODEW a4 = paperMode(DMPAPER_A4);
    const OwnedPrinter following(Printer::GetDefaultPrinter(TRUE));
    const OwnedPrinter pinned(Printer::GetDefaultPrinter(&a4, TRUE));
    ASSERT_TRUE(following && pinned);
    const size_t listed = Printer::EnumeratePrinters().size();

    // Becomes the new default, while the list counted above stays as it was.
    const TestPrinter second(L"Coarse Printer", 150);
    ZtString name, driver, port;
    OwnedMode mode;
    ASSERT_TRUE(following->getPrinterInfo(name, driver, port, *mode.put()));
    EXPECT_STREQ(name, second.name());
    EXPECT_STREQ(driver, L"PostScript 150");
    EXPECT_GT(mode->dmDriverExtra, 0);

    CDC dc;
    ASSERT_TRUE(following->createDC(dc));
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 150);
    // The information context is still that of the first printer, at 600 dots per inch, though a
    // new device context already has 150.
    EXPECT_EQ(following->getICPort().getDC()->GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(namesIn(pinned->makeDevNames()), L"PostScript 600|Test Printer|FILE:|default");
    EXPECT_EQ(Printer::EnumeratePrinters().size(), listed);
}

TEST_F(Printers, ReportPageAndMarginsOfTheirMode)
{
    const TestPrinter installed;
    const DEVMODEW legal = paperMode(DMPAPER_LEGAL, DMORIENT_LANDSCAPE);
    const OwnedPrinter printer = open(installed, &legal);

    EXPECT_GT(printer->getMode()->dmDriverExtra, 0);
    EXPECT_EQ(printer->getPageSize(), (PageSize{20160, 12240}));
    PageMargins margins;
    ASSERT_TRUE(printer->calcMargins(margins));
    EXPECT_EQ(margins, PageMargins(360, 360, 360, 360));

    // At 600 dots per inch a dot is 2.4 twips. The left offset of -60 counts as 0, which leaves
    // 6000 - 5400 = 600 dots or 1440 twips on the right. The top is 60 dots or 144 twips, and the
    // bottom, 6000 - 6000 - 60, is held at 0. `at` throws for an index outside the table.
    const ReplacedImport nothing(GetDeviceCaps, [](HDC, int index) {
        const std::map<int, int> capabilities = {{PHYSICALWIDTH, 6000},  {HORZRES, 5400},
                                                 {PHYSICALOFFSETX, -60}, {PHYSICALHEIGHT, 6000},
                                                 {VERTRES, 6000},        {PHYSICALOFFSETY, 60}};
        return capabilities.at(index);
    });
    ASSERT_TRUE(printer->calcMargins(margins));
    EXPECT_EQ(margins, PageMargins(0, 1440, 144, 0));
}

TEST_F(Printers, ANewInformationContextKeepsItsDependants)
{
    struct Resettable : SpecificPrinter {
        using SpecificPrinter::resetICPort;
        using SpecificPrinter::SpecificPrinter;
    };
    const TestPrinter installed;
    Resettable printer(L"", installed.name(), L"", nullptr);
    CWindowDC screen(nullptr);
    ZtPort view(screen);
    view.setAttributePort(printer.getICPort());

    const DEVMODEW legal = paperMode(DMPAPER_LEGAL);
    printer.setMode(&legal);
    // The new mode alone does not change the page size: it stays Letter until the context is
    // reset. The view then sees Legal through the port that it already holds.
    EXPECT_EQ(printer.getPageSize().height, 15840);
    printer.resetICPort();
    EXPECT_EQ(view.getAttributePort()->getPhysPageSize().cy, 20160);
}

TEST_F(Printers, TakeModesAsNormalisedCopies)
{
    DEVMODEW given = sizedMode(2100, 2970);
    given.dmFields |= DM_PAPERSIZE | DM_COPIES | DM_PRINTQUALITY;
    given.dmPaperSize = DMPAPER_A4;
    UnPrinter printer(&given);

    // Passing the printer its own mode requires that it is copied before the old one is freed.
    ASSERT_TRUE(printer.setMode(printer.getMode()));
    const win::UniqueGlobal block(printer.makeDevMode());
    ASSERT_TRUE(printer.setMode(block.get()));
    const OwnedMode copy(Printer::copyMode(printer.getMode()));
    // The paper code displaces the dimensions. Copies, scale and quality have usable values even
    // though `given` left them at 0.
    EXPECT_EQ(copy->dmFields, DWORD{DM_PAPERSIZE | DM_COPIES});
    EXPECT_EQ(std::tuple(copy->dmCopies, copy->dmScale, copy->dmPrintQuality, copy->dmPaperWidth),
              std::tuple(1, 100, DMRES_HIGH, 0));

    // Claims more driver data than the block holds. The mode is refused, and the printer is left
    // without one instead of keeping the last.
    win::LockedGlobal<DEVMODEW>(block.get())->dmDriverExtra = 5000;
    EXPECT_FALSE(printer.setMode(block.get()));
    EXPECT_EQ(printer.makeDevMode(), nullptr);
}

TEST_F(Printers, AGenericModeKeepsOneDescriptionOfThePaper)
{
    // A standard code beats dimensions. Dimensions count as a pair and then make a user size; half
    // a pair is dropped, and with it the user code. The last case also loses the resolution, while
    // media type and duplex stay.
    const struct {
        DWORD given;
        short paper;
        DWORD kept;
        short keptPaper;
    } cases[] = {
        {DM_PAPERSIZE | dimensions | DM_FORMNAME, DMPAPER_A4, DM_PAPERSIZE | DM_FORMNAME,
         DMPAPER_A4},
        {DM_PAPERSIZE | dimensions, 0, DM_PAPERSIZE | dimensions, DMPAPER_USER},
        {DM_PAPERSIZE | DM_PAPERWIDTH | DM_FORMNAME, DMPAPER_USER, DM_FORMNAME, 0},
        {DM_PAPERWIDTH | DM_MEDIATYPE | DM_LOGPIXELS | DM_DUPLEX, 0, DM_MEDIATYPE | DM_DUPLEX, 0},
    };
    for (const auto& expected : cases) {
        DEVMODEW source = sizedMode(1000, 2000);
        source.dmFields = expected.given;
        source.dmPaperSize = expected.paper;
        const OwnedMode generic(ZTLIB_makeGenericMode(&source));
        EXPECT_EQ(generic->dmFields, expected.kept);
        EXPECT_EQ(generic->dmPaperSize, expected.keptPaper);
    }
}

TEST_F(Printers, DimensionsWithinAMillimetreBecomeAStandardPaper)
{
    // A4 is 11907 twips wide: 2109 tenths are 51 twips more, and 2110 are 57.
    const std::tuple<short, short, short> cases[] = {{2100, 2970, DMPAPER_A4},
                                                     {2109, 2970, DMPAPER_A4},
                                                     {2110, 2970, 0},
                                                     {2159, 2794, DMPAPER_LETTER},
                                                     {3220, 4450, DMPAPER_A3_EXTRA}};
    for (const auto& [width, length, code] : cases) {
        DEVMODEW mode = sizedMode(width, length);
        UnPrinter().standardisePaperSize(&mode);
        EXPECT_EQ(mode.dmPaperSize, code) << width;
        // A match replaces the dimensions with its code. Without one the code is 0, still flagged,
        // and the dimensions stay.
        EXPECT_EQ(mode.dmFields, DM_PAPERSIZE | (code ? 0 : dimensions));
    }

    // Dimensions without a matching code are used as they are, while an unknown code without
    // dimensions falls back to Letter.
    const DEVMODEW own = sizedMode(1001, 2000);
    const DEVMODEW unknown = paperMode(200);
    EXPECT_EQ(UnPrinter(&own).getPageSize(), (PageSize{5675, 11340}));
    EXPECT_EQ(UnPrinter(&unknown).getPageSize(), (PageSize{12240, 15840}));
}

TEST_F(Printers, APaperIsCheckedAgainstThoseOfTheDevice)
{
    const TestPrinter installed;
    // Offers a code, a form name and a size at once, so the result shows which one was used; a
    // width of 0 means that the size was dropped.
    const auto standardised = [](Printer& printer, short paper, const wchar_t* form) {
        DEVMODEW mode = sizedMode(1000, 2000);
        mode.dmFields |= DM_PAPERSIZE | DM_FORMNAME;
        mode.dmPaperSize = paper;
        lstrcpyW(mode.dmFormName, form);
        printer.standardisePaperSize(&mode);
        return std::tuple(mode.dmPaperSize, mode.dmPaperWidth);
    };

    const OwnedPrinter printer = open(installed);
    // The code is tried first, then the form name. If the device knows neither, as with A3, the
    // size is what remains.
    EXPECT_EQ(standardised(*printer, DMPAPER_A4, L"Legal"), std::tuple(DMPAPER_A4, 0));
    EXPECT_EQ(standardised(*printer, 300, L"Legal"), std::tuple(DMPAPER_LEGAL, 0));
    EXPECT_EQ(standardised(*printer, DMPAPER_A3, L"A3"), std::tuple(0, 1000));

    // Installed after the list of printers was made, so the object does not find it and accepts A3
    // unchecked.
    const TestPrinter late(L"Installed Too Late");
    SpecificPrinter unlisted(L"", late.name(), L"", nullptr);
    EXPECT_EQ(standardised(unlisted, DMPAPER_A3, L"A3"), std::tuple(DMPAPER_A3, 0));
    EXPECT_FALSE(unlisted.isValid());
}

TEST_F(Printers, WhatBecomesOfAPaperIsInTheDiagnosticLog)
{
    const TestPrinter installed;
    const DEVMODEW a4 = paperMode(DMPAPER_A4);
    InitDiagnosticLogging(L"Test");
    EnableDiagnosticLogging(tempFolder().c_str(), TRUE);
    open(installed, &a4);
    ExitDiagnosticLogging();

    std::string log;
    for (const auto& file : std::filesystem::directory_iterator(tempFolder()))
        log += file.path().extension() == ".log" ? readText(file) : "";
    EXPECT_THAT(log, testing::HasSubstr("setPaperSizeForPrinter,numPaperSizes,\"3\""));
    EXPECT_THAT(log, testing::HasSubstr("mergePaperSizes to,mode->dmPaperSize,\"9\""));
}

TEST_F(Printers, DescribeThemselvesForTheirFactories)
{
    const TestPrinter installed;
    const DEVMODEW a4 = [] {
        DEVMODEW mode = sizedMode(2100, 2970);
        mode.dmFields |= DM_PAPERSIZE;
        mode.dmPaperSize = DMPAPER_A4;
        return mode;
    }();
    const auto described = [](Printer& printer) {
        // The dashes show which names a printer leaves untouched: `DefaultPrinter` writes none. A
        // width of -1 stands for no mode.
        ZtString driver = L"-", name = L"-", port = L"-";
        OwnedMode mode;
        const Int16s result = printer.describePrinter(driver, name, port, *mode.put());
        return std::tuple(result, std::wstring(driver + L"|" + name + L"|" + port),
                          mode ? mode->dmPaperWidth : short{-1});
    };
    SpecificPrinter named(L"drv", installed.name(), L"FILE:", &a4);
    DefaultPrinter fixed(L"drv", installed.name(), L"FILE:", &a4);
    UnPrinter display(&a4);
    UnPrinter bare;
    // The copy of a mode with a standard paper code has no dimensions; the display's is a byte
    // copy.
    EXPECT_EQ(described(named), std::tuple(TRUE, L"drv|Test Printer|FILE:", 0));
    EXPECT_EQ(described(fixed), std::tuple(TRUE, L"-|-|-", 0));
    EXPECT_EQ(described(display), std::tuple(TRUE, L"DISPLAY||", 2100));
    EXPECT_EQ(described(bare), std::tuple(TRUE, L"DISPLAY||", -1));

    // Without a mode, the display says that it has a Letter page, upright.
    ZtString name = L"-", driver, port = L"-";
    OwnedMode mode;
    // Here the name comes before the driver, while `describePrinter` takes the driver first.
    ASSERT_TRUE(bare.getPrinterInfo(name, driver, port, *mode.put()));
    EXPECT_STREQ(name + L"|" + driver + L"|" + port, L"|DISPLAY|");
    EXPECT_EQ(std::tuple(mode->dmSize, mode->dmDriverExtra, mode->dmFields, mode->dmOrientation,
                         mode->dmPaperSize),
              std::tuple(WORD{220}, WORD{0}, DWORD{DM_ORIENTATION | DM_PAPERSIZE},
                         short{DMORIENT_PORTRAIT}, short{DMPAPER_LETTER}));
}
