/*
 * Copies DEVMODE blocks, evens out awkward values and carries public fields from one block to
 * another. Whole copies keep the driver's private bytes, while a generic mode starts blank and has
 * fields laid over it. The paper is settled first, since code, dimensions and form name depend on
 * each other; the other fields follow one by one. A Mode owns each new block until release() hands
 * it to the caller.
 */
#include "graphics/printing/modes.h"

#include "graphics/printing/papers.h"

#include <ztlib/ztdiagnostics.h>
#include <ztlib/ztprinter.h>

#include <algorithm>
#include <cstring>

namespace ZtLib300 {

namespace {

constexpr short fullScale = 100;

void normaliseMode(DEVMODEW& mode)
{
    // The value becomes usable, but DM_SCALE stays clear, so the mode still counts as having no
    // scale of its own.
    if (!hasFields(mode, DM_SCALE))
        mode.dmScale = fullScale;
    if (mode.dmPrintQuality == 0) {
        mode.dmPrintQuality = DMRES_HIGH;
        // With the flag gone, copyGenericFields will not pass this filled-in quality on.
        mode.dmFields &= ~DM_PRINTQUALITY;
    }
    if (hasFields(mode, DM_COPIES) && mode.dmCopies == 0)
        mode.dmCopies = 1;
}

/// Whether `field`, a member of `mode`, lies within the size that the mode claims.
template <class Field>
bool covers(const DEVMODEW& mode, const Field& field)
{
    // The whole field must fit, so its end is measured: dmPaperWidth ends at byte 84, and a dmSize
    // of 83 does not cover it.
    return reinterpret_cast<const BYTE*>(&field + 1) - reinterpret_cast<const BYTE*>(&mode) <=
           mode.dmSize;
}

/// A standard code goes before dimensions, and those before a form name on its own.
void mergePaperSizes(DEVMODEW& to, const DEVMODEW& from)
{
    // The width lies behind the code and the length, so covering it means covering all three.
    if (!covers(to, to.dmPaperWidth))
        return;

    if (hasStandardPaper(from)) {
        to.dmFields |= DM_PAPERSIZE;
        to.dmPaperSize = from.dmPaperSize;
        dropPaperDimensions(to);
    } else if (hasFields(from, paperDimensions)) {
        to.dmFields |= DM_PAPERSIZE | paperDimensions;
        // DMPAPER_USER says that the dimensions count, not the code.
        to.dmPaperSize = DMPAPER_USER;
        to.dmPaperLength = from.dmPaperLength;
        to.dmPaperWidth = from.dmPaperWidth;
    } else if (hasFields(from, DM_FORMNAME)) {
        // The old code and size go, as they would contradict the form name copied below.
        to.dmFields &= ~DM_PAPERSIZE;
        to.dmPaperSize = 0;
        dropPaperDimensions(to);
    } else {
        // Leaving here keeps the form name of `to`, which copyFormName would otherwise clear.
        return;
    }
    copyFormName(to, from);
}

} // namespace

size_t modeSize(const DEVMODEW* mode)
{
    return mode ? mode->dmSize + mode->dmDriverExtra : 0;
}

Mode zeroedMode(size_t size)
{
    // A short block is padded with zeros up to the full structure, so reading a later public field
    // stays within the allocation.
    return Mode(static_cast<DEVMODEW*>(std::calloc(1, std::max(size, sizeof(DEVMODEW)))));
}

Mode blankMode()
{
    Mode mode = zeroedMode(sizeof(DEVMODEW));
    if (mode)
        mode->dmSize = sizeof(DEVMODEW);
    return mode;
}

Mode duplicateMode(const DEVMODEW* mode)
{
    const size_t size = modeSize(mode);
    Mode copy = size > 0 ? zeroedMode(size) : Mode();
    if (copy)
        std::memcpy(copy.get(), mode, size);
    return copy;
}

Mode normalisedMode(const DEVMODEW* mode)
{
    Mode copy = duplicateMode(mode);
    if (copy)
        normaliseMode(*copy.get());
    return copy;
}

void copyFormName(DEVMODEW& to, const DEVMODEW& from)
{
    if (!hasFields(from, DM_FORMNAME) || !covers(from, from.dmFormName)) {
        to.dmFields &= ~DM_FORMNAME;
    } else if (covers(to, to.dmFormName)) {
        // The copy below takes at most 31 characters, as CCHFORMNAME is 32 and includes the
        // terminator.
        to.dmFields |= DM_FORMNAME;
        ::lstrcpynW(to.dmFormName, from.dmFormName, CCHFORMNAME);
    }
}

void copyGenericFields(DEVMODEW& to, const DEVMODEW* from)
{
    if (!from)
        return;
    dumpMode(L"mergePaperSizes from", from);
    mergePaperSizes(to, *from);
    dumpMode(L"mergePaperSizes to", &to);

    const auto copy = [&](DWORD flag, auto& target, const auto& source) {
        // Both blocks must reach as far as the field. Otherwise `to` would get a flag for a value
        // outside its claimed size.
        if (hasFields(*from, flag) && covers(*from, source) && covers(to, target)) {
            target = source;
            to.dmFields |= flag;
        }
    };
    copy(DM_ORIENTATION, to.dmOrientation, from->dmOrientation);
    copy(DM_SCALE, to.dmScale, from->dmScale);
    copy(DM_COPIES, to.dmCopies, from->dmCopies);
    copy(DM_DEFAULTSOURCE, to.dmDefaultSource, from->dmDefaultSource);
    copy(DM_PRINTQUALITY, to.dmPrintQuality, from->dmPrintQuality);
    copy(DM_COLOR, to.dmColor, from->dmColor);
    copy(DM_DUPLEX, to.dmDuplex, from->dmDuplex);
    copy(DM_YRESOLUTION, to.dmYResolution, from->dmYResolution);
    copy(DM_TTOPTION, to.dmTTOption, from->dmTTOption);
    copy(DM_COLLATE, to.dmCollate, from->dmCollate);
    copy(DM_ICMMETHOD, to.dmICMMethod, from->dmICMMethod);
    copy(DM_ICMINTENT, to.dmICMIntent, from->dmICMIntent);
    copy(DM_MEDIATYPE, to.dmMediaType, from->dmMediaType);
    copy(DM_DITHERTYPE, to.dmDitherType, from->dmDitherType);
}

void dumpMode(const NCHAR* title, const DEVMODEW* mode)
{
    DiagnosticLogger event;
    if (!event.isLoggingEnabled())
        return;

    event.InitDiagnosticLogger(ZT_HERE, title, FALSE);
    event.addInformation(ZT_HERE, L"mode", static_cast<DWORD>(reinterpret_cast<DWORD_PTR>(mode)));
    // Modes too short to hold the paper fields are logged by address only.
    if (!mode || !covers(*mode, mode->dmPaperWidth))
        return;
    event.addInformation(ZT_HERE, L"mode->dmFields", mode->dmFields);
    event.addInformation(ZT_HERE, L"mode->dmPaperSize", static_cast<WORD>(mode->dmPaperSize));
    event.addInformation(ZT_HERE, L"mode->dmPaperWidth", static_cast<WORD>(mode->dmPaperWidth));
    event.addInformation(ZT_HERE, L"mode->dmPaperLength", static_cast<WORD>(mode->dmPaperLength));
}

bool handOutMode(const DEVMODEW* mode, DEVMODEW*& copy)
{
    copy = Printer::copyMode(mode);
    // A null `copy` is a failure only if there was something to copy.
    return copy || !mode;
}

DEVMODEW* ZTLIB_makeGenericMode(const DEVMODEW* source)
{
    Mode generic = blankMode();
    if (generic)
        copyGenericFields(*generic.get(), source);
    return generic.release();
}

DEVMODEW* Printer::copyMode(const DEVMODEW* mode)
{
    Mode copy = duplicateMode(mode);
    // Codes 1 to 255 fix the size by themselves, so dimensions beside them are dropped. From 256
    // (DMPAPER_USER) on they stay.
    if (copy && hasFields(*copy.get(), DM_PAPERSIZE) && copy->dmPaperSize > 0 &&
        copy->dmPaperSize < DMPAPER_USER)
        dropPaperDimensions(*copy.get());
    return copy.release();
}

} // namespace ZtLib300
