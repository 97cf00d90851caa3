// Jobs on a real PostScript printer, read by Ghostscript.

#include "graphics/page.h"
#include "support/files.h"
#include "support/imports.h"
#include "support/process.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace ZtLib300;
using namespace zttest;
using testing::HasSubstr;

namespace {

// Prints to job.ps and reads the marks back. A test creates `dc` from a printer, calls `start`,
// then `page` for each sheet, then `finish`, which closes the job before Ghostscript reads it.
class Job : public PageTest {
protected:
    void start()
    {
        port.attach(dc);
        port.setForPrinter(TRUE);
        ASSERT_TRUE(port.startDoc(L"Test job", (tempFolder() / "job.ps").c_str()));
    }

    template <class Draw>
    void page(Draw draw)
    {
        ASSERT_TRUE(port.startPage());
        draw();
        ASSERT_TRUE(port.endPage());
    }

    /// The marks of each page, in twips from the top left of the upright sheet.
    std::vector<TwipRect> finish(long sheetHeight)
    {
        EXPECT_TRUE(port.endDoc(FALSE));
        const Outcome read = runTool("gs -q -dNOPAUSE -dBATCH -sDEVICE=bbox job.ps");
        EXPECT_EQ(read.exitCode, 0) << read.output;

        std::vector<TwipRect> pages;
        std::istringstream words(read.output);
        for (std::string word; words >> word;) {
            double left, bottom, right, top;
            // Ghostscript measures in points from the bottom left. Times 20 gives twips, and
            // subtracting from the sheet's height turns y around: on a sheet of 15840, a top of
            // 648 points becomes 15840 - 12960 = 2880. A wrong `sheetHeight` would shift the
            // marks.
            if (word == "%%HiResBoundingBox:" && words >> left >> bottom >> right >> top)
                pages.push_back({long(left * 20), sheetHeight - long(top * 20), long(right * 20),
                                 sheetHeight - long(bottom * 20)});
        }
        return pages;
    }

    // Declared before `port`, which is attached to it, so that it is destroyed later.
    CDC dc;
    ZtPort port;
    CBrush ink{Black};
};

void expectNear(const TwipRect& actual, const TwipRect& expected, long tolerance)
{
    for (const auto side : {&TwipRect::left, &TwipRect::top, &TwipRect::right, &TwipRect::bottom})
        EXPECT_NEAR(actual.*side, expected.*side, tolerance);
}

/// The header does not declare it as imported, so its own address is only that of a stub.
auto documentProperties()
{
    return win::procAddress<decltype(&DocumentPropertiesW)>(GetModuleHandleW(L"winspool.drv"),
                                                            "DocumentPropertiesW");
}

DEVMODEW lastMode;
bool madeWithMode = false;
DWORD escapedOrientation = 0;

} // namespace

TEST_F(Job, PutsShapesAndTextWhereTheScreenShowsThem)
{
    const ZtString text = L"Invoice 42, page H";
    const ZtRotation turn({3000, 6000}, {1440, 2880}, 90);
    const auto drawText = [&](ZtPort& on, WORD angle) {
        ASSERT_TRUE(on.selectFont(font(360), angle));
        ASSERT_TRUE(on.drawString(1440, 2880, 0, anywhere, text, text.GetLength(), TA_LEFT, nullptr,
                                  angle ? &turn : nullptr));
    };

    ASSERT_TRUE(printer->createDC(dc));
    start();
    // The device's origin is the corner of its printable area.
    const TwipSize margin = port.getPhysicalOffset();
    // Cancels the margin, so that document coordinates count from the sheet's corner, as the
    // rectangles from `finish` do.
    port.setOffset({-margin.cx, -margin.cy});
    page([&] { port.fillRect({1440, 2880, 5000, 4000}, ink); });
    page([&] { drawText(port, 0); });
    page([&] { drawText(port, 90); });
    // A Letter sheet is 11 inches high, or 15840 twips.
    const std::vector<TwipRect> pages = finish(15840);

    ASSERT_EQ(pages.size(), 3u);
    expectNear(pages[0], {1440, 2880, 5000, 4000}, 5);
    // The screen is the reference for the text: its ink, converted to document twips, must match
    // the second or third page. The tolerance is wider than for the rectangle, since ink is found
    // in whole screen pixels.
    for (const WORD angle : {0, 90}) {
        surface.clear();
        const auto screen = view(100, nullptr);
        drawText(*screen, angle);
        TwipRect shown;
        screen->viewRectToDocRect(surface.ink(), shown);
        expectNear(pages[angle ? 2 : 1], shown, 30);
    }
}

TEST_F(Job, GetsPaperOrientationAndCopies)
{
    DEVMODEW mode = paperMode(DMPAPER_LEGAL);
    mode.dmFields |= DM_COPIES;
    mode.dmCopies = 5;
    const OwnedPrinter legal = open(installed, &mode);
    ASSERT_TRUE(legal->createDC(dc));
    EXPECT_EQ(legal->getMode()->dmCopies, 5);

    // The reset asks for other copies and another orientation than the printer's mode, and its
    // values are the ones that reach the job.
    ASSERT_TRUE(legal->resetDC(dc, {DM_COPIES | DM_ORIENTATION, 3, 0, DMORIENT_LANDSCAPE}));
    start();
    page([&] { port.fillRect({0, 0, 18'000, 1000}, ink); });
    const std::vector<TwipRect> pages = finish(20160);

    ASSERT_EQ(pages.size(), 1u);
    // Landscape x runs up the upright sheet. With a margin of 360, x from 360 to 18360 becomes y
    // from 20160 - 18360 = 1800 to 19800, and y from 360 to 1360 becomes x.
    expectNear(pages[0], {360, 1800, 1360, 19'800}, 5);
    const std::string job = readText(tempFolder() / "job.ps");
    EXPECT_THAT(job, HasSubstr("/PageSize [612 1008]"));
    EXPECT_THAT(job, HasSubstr("%%Orientation: Landscape"));
    EXPECT_THAT(job, HasSubstr("copies=3"));
}

TEST_F(Job, IsForOneCopyAtFirstAndOrientsOldDriversByEscape)
{
    const ReplacedImport creation(
        CreateDCW, [](LPCWSTR driver, LPCWSTR device, LPCWSTR output, const DEVMODEW* mode) {
            madeWithMode = mode;
            lastMode = mode ? *mode : DEVMODEW{};
            return CreateDCW(driver, device, output, mode);
        });
    const ReplacedImport escape(Escape, [](HDC, int code, int, LPCSTR data, void*) {
        escapedOrientation = code == GETSETPRINTORIENT ? *reinterpret_cast<const DWORD*>(data) : 0;
        return 1;
    });
    DEVMODEW wanted = paperMode(DMPAPER_A4, DMORIENT_LANDSCAPE);
    wanted.dmFields |= DM_COPIES;
    wanted.dmCopies = 5;
    const OwnedPrinter device = open(installed, &wanted);

    ASSERT_TRUE(device->createDC(dc));
    // Five copies are wanted, but the context starts with one; `resetDC` is what sets the number
    // for a job.
    EXPECT_EQ(lastMode.dmCopies, 1);
    EXPECT_EQ(escapedOrientation, 0u);

    const win::UniqueMalloc<DEVMODEW> old(Printer::copyMode(device->getMode()));
    // A driver with this old version gets no mode at creation, so the orientation has to go
    // through `Escape`.
    old->dmSpecVersion = 0x0200;
    device->setMode(old.get());
    // A `CDC` has to be empty before it takes another context.
    dc.DeleteDC();
    ASSERT_TRUE(device->createDC(dc));
    EXPECT_FALSE(madeWithMode);
    EXPECT_EQ(escapedOrientation, DWORD{DMORIENT_LANDSCAPE});
}

TEST_F(Job, DescribesAUserSizedSheetUprightEvenWithoutAModeOfItsOwn)
{
    const ReplacedImport driver(documentProperties(),
                                [](HWND, HANDLE, LPWSTR, DEVMODEW* out, DEVMODEW*, DWORD) -> LONG {
                                    // A call without a buffer asks for the size. The mode ends
                                    // before `dmScale`, so `dmCopies` and `dmCollate`, which lie
                                    // behind it, are not part of it and must stay 0 below.
                                    if (!out)
                                        return offsetof(DEVMODEW, dmScale);
                                    out->dmSize = offsetof(DEVMODEW, dmScale);
                                    out->dmPaperSize = DMPAPER_USER;
                                    out->dmPaperWidth = 3000;
                                    out->dmPaperLength = 2000;
                                    return IDOK;
                                });
    const ReplacedImport reset(ResetDCW, [](HDC device, const DEVMODEW* mode) {
        lastMode = *mode;
        return device;
    });
    const OwnedPrinter plain(Printer::GetDefaultPrinter(TRUE));
    ASSERT_TRUE(plain->createDC(dc));

    ASSERT_TRUE(plain->resetDC(
        dc, {DM_ORIENTATION | DM_COPIES | DM_COLLATE, 1, DMCOLLATE_TRUE, DMORIENT_LANDSCAPE}));
    // The driver's sheet of 3000 x 2000 is passed on with its sides exchanged, the shorter one as
    // the width.
    EXPECT_EQ(std::tuple(lastMode.dmPaperWidth, lastMode.dmPaperLength), std::tuple(2000, 3000));
    EXPECT_EQ(std::tuple(lastMode.dmCopies, lastMode.dmCollate), std::tuple(0, 0));
}

TEST_F(Job, IsCollatedByADriverThatCan)
{
    const ReplacedImport reset(ResetDCW, [](HDC device, const DEVMODEW* mode) {
        lastMode = *mode;
        return device;
    });
    const DEVMODEW a4 = paperMode(DMPAPER_A4);
    const OwnedPrinter device = open(installed, &a4);
    const win::UniqueMalloc<DEVMODEW> collating(Printer::copyMode(device->getMode()));
    collating->dmFields |= DM_COLLATE;
    collating->dmCollate = DMCOLLATE_FALSE;
    device->setMode(collating.get());
    ASSERT_TRUE(device->createDC(dc));

    ASSERT_TRUE(device->resetDC(dc, {DM_COLLATE, 0, DMCOLLATE_TRUE}));
    EXPECT_EQ(lastMode.dmCollate, DMCOLLATE_TRUE);
    // The request goes into a copy for this job and leaves the printer's own mode as it was.
    EXPECT_EQ(device->getMode()->dmCollate, DMCOLLATE_FALSE);
}

TEST_F(Job, CannotBeResetWhenTheDriverGivesNoMode)
{
    const ReplacedImport driver(documentProperties(),
                                [](HWND, HANDLE, LPWSTR, DEVMODEW* out, DEVMODEW*, DWORD) -> LONG {
                                    // The driver names a size but then fails to fill the buffer.
                                    // Creating the context still works without a mode; the reset
                                    // has nothing to change and fails.
                                    return out ? -1 : 500;
                                });
    const OwnedPrinter plain(Printer::GetDefaultPrinter(TRUE));
    ASSERT_TRUE(plain->createDC(dc));
    EXPECT_FALSE(plain->canCollate());
    EXPECT_FALSE(plain->resetDC(dc, {DM_COPIES, 2}));
}
