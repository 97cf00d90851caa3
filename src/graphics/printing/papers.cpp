/*
 * Converts the paper of a mode into a page size in twips, finds the standard code for given
 * dimensions, and checks a code against what a printer offers. One table, indexed by code, serves
 * both conversions: pageSizeOf reads it by position and matchStandardPaper searches it. That
 * search and the printer check both drop the dimensions once a usable code stands, so that the two
 * cannot disagree. The printer check asks the driver for its codes and, for codes above
 * DMPAPER_USER, also for its paper names.
 */
#include "graphics/printing/papers.h"

#include "graphics/printing/modes.h"

#include <ztlib/ztdiagnostics.h>
#include <ztlib/ztprinter.h>

#include <algorithm>
#include <array>
#include <cwchar>

namespace ZtLib300 {

namespace {

/// By DMPAPER code. The codes that name no paper have the size of Letter.
constexpr PageSize standardPapers[] = {
    {12240, 15840}, // 0 none
    {12240, 15840}, // 1 LETTER
    {12240, 15840}, // 2 LETTERSMALL
    {15840, 24480}, // 3 TABLOID
    {24480, 15840}, // 4 LEDGER
    {12240, 20160}, // 5 LEGAL
    {7920, 12240},  // 6 STATEMENT
    {10440, 15120}, // 7 EXECUTIVE
    {16839, 23814}, // 8 A3
    {11907, 16839}, // 9 A4
    {11907, 16839}, // 10 A4SMALL
    {8391, 11907},  // 11 A5
    {14175, 20071}, // 12 B4
    {10319, 14571}, // 13 B5
    {12240, 18720}, // 14 FOLIO
    {12190, 15592}, // 15 QUARTO
    {14400, 20160}, // 16 10X14
    {15840, 24480}, // 17 11X17
    {12240, 15840}, // 18 NOTE
    {5580, 12780},  // 19 ENV_9
    {5940, 13680},  // 20 ENV_10
    {6480, 14940},  // 21 ENV_11
    {6840, 15840},  // 22 ENV_12
    {7200, 16560},  // 23 ENV_14
    {24480, 31680}, // 24 CSHEET
    {31680, 48960}, // 25 DSHEET
    {48960, 63360}, // 26 ESHEET
    {6237, 12474},  // 27 ENV_DL
    {9185, 12984},  // 28 ENV_C5
    {18370, 25968}, // 29 ENV_C3
    {12984, 18370}, // 30 ENV_C4
    {6463, 9185},   // 31 ENV_C6
    {6463, 12984},  // 32 ENV_C65
    {14175, 20015}, // 33 ENV_B4
    {9979, 14175},  // 34 ENV_B5
    {9979, 7087},   // 35 ENV_B6
    {6237, 13041},  // 36 ENV_ITALY
    {5580, 10800},  // 37 ENV_MONARCH
    {5220, 9360},   // 38 ENV_PERSONAL
    {21420, 15840}, // 39 FANFOLD_US
    {12240, 17280}, // 40 FANFOLD_STD_GERMAN
    {12240, 18720}, // 41 FANFOLD_LGL_GERMAN
    {14175, 20015}, // 42 ISO_B4
    {5670, 8391},   // 43 JAPANESE_POSTCARD
    {12960, 15840}, // 44 9X11
    {14400, 15840}, // 45 10X11
    {21600, 15840}, // 46 15X11
    {12474, 12474}, // 47 ENV_INVITE
    {12240, 15840}, // 48 none
    {12240, 15840}, // 49 none
    {13680, 17280}, // 50 LETTER_EXTRA
    {13680, 21600}, // 51 LEGAL_EXTRA
    {16833, 25920}, // 52 TABLOID_EXTRA
    {13348, 18273}, // 53 A4_EXTRA
    {12240, 15840}, // 54 LETTER_TRANSVERSE
    {11907, 16839}, // 55 A4_TRANSVERSE
    {13680, 17280}, // 56 LETTER_EXTRA_TRANSVERSE
    {12870, 20185}, // 57 A_PLUS
    {17293, 27612}, // 58 B_PLUS
    {12240, 18273}, // 59 LETTER_PLUS
    {11907, 18711}, // 60 A4_PLUS
    {8391, 11907},  // 61 A5_TRANSVERSE
    {10319, 14571}, // 62 B5_TRANSVERSE
    {18257, 25231}, // 63 A3_EXTRA
    {9865, 13324},  // 64 A5_EXTRA
    {11396, 15649}, // 65 B5_EXTRA
    {23814, 33679}, // 66 A2
    {16839, 23814}, // 67 A3_TRANSVERSE
    {18257, 25231}, // 68 A3_EXTRA_TRANSVERSE
};
// The position of a row is its code, so a row left out would shift all that follow.
static_assert(std::size(standardPapers) == DMPAPER_A3_EXTRA_TRANSVERSE + 1);

/// A mode gives lengths in tenths of a millimetre.
constexpr int tenthsPerCentimetre = 100;
// Rounded up from 56.7. As the comparison below is strict, sides may differ by up to 56 twips.
constexpr int twipsPerMillimetre = 57;

using PaperName = std::array<NCHAR, 64>;

long truncatedTwips(short tenths)
{
    // Cutting off agrees with the table: at 567 twips to the centimetre, the 2970 tenths of A4
    // give 16839.99, and the table has 16839.
    return tenths * TwipsPerCentimetre / tenthsPerCentimetre;
}

long roundedTwips(short tenths)
{
    // Half the divisor is added first, so 2970 tenths give 16840 here. The tolerance of the search
    // absorbs that twip.
    return (tenths * TwipsPerCentimetre + tenthsPerCentimetre / 2) / tenthsPerCentimetre;
}

/// 0 when no paper is near enough.
short standardCodeFor(PageSize size)
{
    // Row 0 is skipped because 0 means no match. The first fit wins, so an A4 sheet gives 9 and
    // not 10 or 55. Sides are not swapped: 15840 by 24480 gives 3, but 24480 by 15840 gives 4.
    for (size_t code = 1; code < std::size(standardPapers); ++code) {
        if (std::abs(standardPapers[code].width - size.width) < twipsPerMillimetre &&
            std::abs(standardPapers[code].height - size.height) < twipsPerMillimetre)
            return static_cast<short>(code);
    }
    return 0;
}

template <class Item>
std::vector<Item> capabilityList(const NCHAR* printerName, const NCHAR* port, WORD capability)
{
    // The first call only counts. It returns -1 on failure, which becomes an empty list.
    std::vector<Item> items(
        std::max(::DeviceCapabilitiesW(printerName, port, capability, nullptr, nullptr), 0));
    // `Item` must have the size of one entry of the capability: a 16-bit code for DC_PAPERS, 64
    // characters for DC_PAPERNAMES.
    if (!items.empty())
        ::DeviceCapabilitiesW(printerName, port, capability, reinterpret_cast<NCHAR*>(items.data()),
                              nullptr);
    return items;
}

bool isInstalled(const NCHAR* printerName)
{
    // The list is kept from its first use, so a printer added later is not found here.
    return std::ranges::any_of(Printer::EnumeratePrinters(), [&](const PrinterInfo& printer) {
        return printer.name.equals(printerName);
    });
}

/// Drivers number their own papers as they like, so only the name finds one again.
void recodeByFormName(const NCHAR* printerName, const NCHAR* port, const std::vector<short>& codes,
                      DEVMODEW& mode)
{
    const auto names = capabilityList<PaperName>(printerName, port, DC_PAPERNAMES);
    // Name and code belong together by position. The shorter list sets the limit in case the
    // driver reports different counts.
    for (size_t i = 0; i < std::min(names.size(), codes.size()); ++i) {
        // The comparison is bounded, because a name that fills its 64 characters has no
        // terminator.
        if (std::wcsncmp(names[i].data(), mode.dmFormName, CCHFORMNAME) == 0) {
            mode.dmPaperSize = codes[i];
            return;
        }
    }
}

} // namespace

bool hasStandardPaper(const DEVMODEW& mode)
{
    // Codes above DMPAPER_USER, which drivers assign themselves, also pass. Only 0 and
    // DMPAPER_USER leave the size open.
    return hasFields(mode, DM_PAPERSIZE) && mode.dmPaperSize != 0 &&
           mode.dmPaperSize != DMPAPER_USER;
}

void dropPaperDimensions(DEVMODEW& mode)
{
    mode.dmFields &= ~paperDimensions;
    mode.dmPaperLength = 0;
    mode.dmPaperWidth = 0;
}

PageSize pageSizeOf(const DEVMODEW* mode)
{
    PageSize page = standardPapers[DMPAPER_LETTER];
    if (!mode)
        return page;

    // As a WORD, a negative code becomes a large one, so a single comparison keeps the index
    // inside the table. Codes beyond it leave Letter in place.
    const auto code = static_cast<WORD>(mode->dmPaperSize);
    if (hasFields(*mode, DM_PAPERSIZE) && code < std::size(standardPapers))
        page = standardPapers[code];
    // Dimensions override the table, each side on its own: a mode with only a width keeps the
    // height of its code.
    if (hasFields(*mode, DM_PAPERWIDTH))
        page.width = truncatedTwips(mode->dmPaperWidth);
    if (hasFields(*mode, DM_PAPERLENGTH))
        page.height = truncatedTwips(mode->dmPaperLength);
    // Turning comes last, since table and dimensions describe the upright sheet. A4 in landscape
    // becomes 16839 by 11907.
    if (hasFields(*mode, DM_ORIENTATION) && mode->dmOrientation == DMORIENT_LANDSCAPE)
        std::swap(page.width, page.height);
    return page;
}

void matchStandardPaper(DEVMODEW& mode)
{
    // 2159 by 2794 tenths give 12242 by 15842 twips, within 2 of Letter, so the code becomes 1. If
    // nothing fits it becomes 0, and the dimensions survive the step below.
    if (!hasFields(mode, DM_PAPERSIZE) && hasFields(mode, paperDimensions)) {
        mode.dmFields |= DM_PAPERSIZE;
        mode.dmPaperSize =
            standardCodeFor({roundedTwips(mode.dmPaperWidth), roundedTwips(mode.dmPaperLength)});
    }
    if (hasStandardPaper(mode))
        dropPaperDimensions(mode);
}

bool setPaperSizeForPrinter(const NCHAR* printerName, const NCHAR* port, DEVMODEW& mode,
                            Int16s& deviceFailed)
{
    if (!hasFields(mode, DM_PAPERSIZE) || mode.dmPaperSize == 0)
        return false;

    DiagnosticLogger event;
    event.InitDiagnosticLogger(ZT_HERE, L"setPaperSizeForPrinter", FALSE);
    dumpMode(L"setPaperSizeForPrinter before", &mode);

    std::vector<short> codes;
    if (isInstalled(printerName))
        codes = capabilityList<short>(printerName, port, DC_PAPERS);
    event.addInformation(ZT_HERE, L"numPaperSizes", static_cast<DWORD>(codes.size()));
    if (codes.empty()) {
        // Tells this failure apart from a mode without a code, which returns false above and
        // leaves `deviceFailed` alone.
        deviceFailed = TRUE;
        return false;
    }

    // This has to come before the search, which then looks for the new code. If no name matches,
    // the old code is searched for.
    if (mode.dmPaperSize > DMPAPER_USER && hasFields(mode, DM_FORMNAME))
        recodeByFormName(printerName, port, codes, mode);
    const bool found = std::ranges::find(codes, mode.dmPaperSize) != codes.end();
    event.addInformation(ZT_HERE, L"Papersize found", WORD{found});
    if (!found) {
        // Code 0 lets the dimensions decide. Without dimensions the unknown code stays, as nothing
        // else describes the paper.
        if (hasFields(mode, paperDimensions))
            mode.dmPaperSize = 0;
    } else if (mode.dmPaperSize != DMPAPER_USER) {
        // The printer knows the size behind this code, so the mode need not repeat it.
        dropPaperDimensions(mode);
    }
    dumpMode(L"setPaperSizeForPrinter after", &mode);
    return true;
}

} // namespace ZtLib300
