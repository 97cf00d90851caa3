// The base printer, and the one that stands in for a missing printer.

#include <ztlib/ztprinter.h>

#include "graphics/bytes.h"
#include "graphics/drawing/devices.h"
#include "graphics/printing/modes.h"
#include "graphics/printing/papers.h"

#include <ztlib/ztresult.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace ZtLib300 {

namespace {

// The unprintable strips on one axis: left and right, or top and bottom.
struct AxisMargins {
    long before;
    long after;
};

/// Drivers report printable areas that begin before the page or reach beyond it.
AxisMargins marginsAround(long page, long offset, long area)
{
    // A page of 12240 with offset -50 and area 12000 counts as starting at 0, which gives margins
    // of 0 and 240.
    offset = std::max(offset, 0L);
    // The usual case: a page of 12240 with offset 360 and area 11520 leaves 360 on both sides.
    if (offset + area <= page)
        return {offset, page - area - offset};
    // An area that reaches too far leaves nothing behind it. With offset 360 and area 12000 the
    // result is 360 and 0; an offset outside the page counts as 0.
    return {offset < page ? offset : 0, 0};
}

} // namespace

Printer::Printer() = default;

// The printer keeps its own normalised copy, so the caller's block may go afterwards. Null leaves
// it without a mode.
Printer::Printer(const DEVMODEW* mode) : m_mode(normalisedMode(mode)) {}

Printer::~Printer() = default;

Int16s Printer::canPrint()
{
    return FALSE;
}

Int16s Printer::isDefaultPrinter()
{
    return FALSE;
}

Int16s Printer::resetDC(CDC&, const DevModeFieldsToReset&)
{
    return FALSE;
}

DWORD Printer::getMaxCopies()
{
    return 1;
}

Int16s Printer::canCollate()
{
    return FALSE;
}

Int16s Printer::describePrinter(ZtString&, ZtString&, ZtString&, DEVMODEW*&)
{
    return FALSE;
}

Int16s Printer::getPrinterInfo(ZtString&, ZtString&, ZtString&, DEVMODEW*&)
{
    return FALSE;
}

Int16s Printer::isFaxPrinter() const
{
    return FALSE;
}

PageSize Printer::getPageSize()
{
    const TwipSize page = getICPort().getPhysPageSize();
    return {page.cx, page.cy};
}

Int16s Printer::calcMargins(PageMargins& margins)
{
    const ZtPort& port = getICPort();
    const TwipSize page = port.getPhysPageSize();
    const TwipSize area = port.getPrintableArea();
    const TwipSize offset = port.getPhysicalOffset();

    const AxisMargins across = marginsAround(page.cx, offset.cx, area.cx);
    const AxisMargins down = marginsAround(page.cy, offset.cy, area.cy);
    // The order is that of the PageMargins constructor: left, right, top, bottom.
    margins = {across.before, across.after, down.before, down.after};
    return TRUE;
}

Int16s Printer::resetSavedPrinter()
{
    return FALSE;
}

Int16s Printer::savedPrinter(ZtString& driver, ZtString& printerName, ZtString& port,
                             DEVMODEW*& mode)
{
    driver = m_savedDriver;
    printerName = m_savedDevice;
    port = m_savedPort;
    // Succeeds with a null `mode` if none was saved.
    return handOutMode(m_savedMode.get(), mode);
}

Int16s Printer::backupSavedPrinter(ZtString driver, ZtString printerName, ZtString port,
                                   const DEVMODEW* mode)
{
    m_savedDriver = driver;
    m_savedDevice = printerName;
    m_savedPort = port;
    m_savedMode = normalisedMode(mode);
    // FALSE also when `mode` was null, even though the three names have been saved by then.
    return static_cast<bool>(m_savedMode);
}

HGLOBAL Printer::makeDevNamesBlock(const PrinterInfo& device)
{
    // Zero characters behind the last name.
    constexpr size_t slack = 16;

    // The offsets count characters from the start of the block.
    std::wstring block(sizeof(DEVNAMES) / sizeof(NCHAR), L'\0');
    // Offsets are taken before each name is added. The header fills 4 characters, so the driver
    // name starts at 4, and after a driver name of 8 letters and its terminator the device name
    // starts at 13.
    const auto append = [&](const ZtString& name) {
        const auto offset = static_cast<WORD>(block.size());
        block.append(name.GetString()).push_back(L'\0');
        return offset;
    };
    // Braces evaluate from left to right, so the names land in the block in this order.
    const DEVNAMES header{append(device.driver), append(device.name), append(device.port),
                          static_cast<WORD>(isDefaultPrinter() ? DN_DEFAULTPRN : 0)};
    // Copied in only now, because the offsets are known only after the names are appended, and
    // appending may move the buffer.
    std::memcpy(block.data(), &header, sizeof header);

    block.append(slack, L'\0');
    return globalCopy({reinterpret_cast<const BYTE*>(block.data()), block.size() * sizeof(NCHAR)})
        .release();
}

HGLOBAL Printer::makeDevNames()
{
    return nullptr;
}

HGLOBAL Printer::makeSavedDevNames()
{
    // An empty device name is fine with the display driver, since that is how an UnPrinter saves
    // itself.
    if (m_savedDevice.IsEmpty() && !m_savedDriver.equals(displayDriver))
        return nullptr;
    // PrinterInfo takes the device name before the driver, the reverse of the order in the block.
    return makeDevNamesBlock({m_savedDevice, m_savedDriver, m_savedPort});
}

HGLOBAL Printer::makeDevMode(const DEVMODEW* mode)
{
    return globalCopy({reinterpret_cast<const BYTE*>(mode), modeSize(mode)}).release();
}

HGLOBAL Printer::makeDevMode()
{
    return makeDevMode(m_mode.get());
}

HGLOBAL Printer::makeSavedDevMode()
{
    return makeDevMode(m_savedMode.get());
}

void Printer::standardisePaperSize(DEVMODEW* mode)
{
    ZT_ASSERT(mode);
    if (!mode)
        return;
    dumpMode(L"Printer::standardisePaperSize before", mode);
    matchStandardPaper(*mode);
    dumpMode(L"Printer::standardisePaperSize after", mode);
}

Int16s Printer::setMode(HGLOBAL devMode)
{
    const win::LockedGlobal<DEVMODEW> mode(devMode);
    // The first test makes sure that dmSize and dmDriverExtra lie inside the block before modeSize
    // reads them. A block shorter than it claims is treated as no mode.
    const bool complete =
        mode.size() >= offsetof(DEVMODEW, dmFields) && mode.size() >= modeSize(mode.get());
    return setMode(static_cast<const DEVMODEW*>(complete ? mode.get() : nullptr));
}

Int16s Printer::setMode(const DEVMODEW* mode)
{
    // An information context that is already open is not touched; resetICPort renews it. A null
    // mode clears the old one and returns FALSE.
    m_mode = normalisedMode(mode);
    return static_cast<bool>(m_mode);
}

Int16s Printer::createRawIC(CDC& dc)
{
    return createRawDCorIC(dc, FALSE);
}

Int16s Printer::createRawDC(CDC& dc)
{
    return createRawDCorIC(dc, TRUE);
}

Int16s Printer::createRawDCorIC(CDC&, Int16s)
{
    // Until a derived class overrides this, createRawIC, createRawDC and createTwipIC all fail.
    return FALSE;
}

Int16s Printer::createTwipIC(CDC& dc)
{
    if (!createRawIC(dc))
        return FALSE;
    setTwipMapping(dc);
    return TRUE;
}

ZtPort& Printer::getICPort()
{
    // The context is opened on first use. After a failure the next call tries again, and the port
    // returned meanwhile has no context.
    if (!m_ic.m_hDC)
        setupICPort();
    return m_icPort;
}

Int16s Printer::isValid()
{
    // Not a mere query: it opens the information context if there is none yet.
    return getICPort().getDC() != nullptr;
}

void Printer::setupICPort()
{
    if (!createRawIC(m_ic))
        return;
    m_icPort.attach(m_ic);
    m_icPort.setForPrinter(TRUE);
}

void Printer::resetICPort()
{
    // The port lets go of the context before that is deleted, so it never holds a dead handle.
    if (m_icPort.detach()) {
        const BOOL deleted = m_ic.DeleteDC();
        ZT_ASSERT(deleted);
    }
    setupICPort();
}

UnPrinter::UnPrinter(const DEVMODEW* mode) : Printer(mode)
{
    // Saves the display driver at once, so makeSavedDevNames has something to describe from the
    // start.
    UnPrinter::resetSavedPrinter();
}

PageSize UnPrinter::getPageSize()
{
    // There is no device to ask, so the size comes from the mode, or is Letter without one.
    return pageSizeOf(getMode());
}

Int16s UnPrinter::calcMargins(PageMargins& margins)
{
    margins = {0, 0, 0, 0};
    return TRUE;
}

Int16s UnPrinter::describePrinter(ZtString& driver, ZtString& printerName, ZtString& port,
                                  DEVMODEW*& mode)
{
    driver = displayDriver;
    printerName.Empty();
    port.Empty();
    // A plain byte copy, whereas getPrinterInfo hands out one without dimensions beside a standard
    // code.
    mode = duplicateMode(getMode()).release();
    return mode || !m_mode;
}

Int16s UnPrinter::resetSavedPrinter()
{
    Printer::backupSavedPrinter(displayDriver, {}, {}, nullptr);
    return TRUE;
}

// Printer name and driver come in the opposite order to describePrinter, and both are strings, so
// a mix-up would compile.
Int16s UnPrinter::getPrinterInfo(ZtString& printerName, ZtString& driverName, ZtString& port,
                                 DEVMODEW*& mode)
{
    printerName.Empty();
    driverName = displayDriver;
    port.Empty();

    // Stands in when the printer has no mode, so a caller gets portrait Letter rather than null.
    DEVMODEW letter{};
    letter.dmSize = sizeof letter;
    letter.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    letter.dmOrientation = DMORIENT_PORTRAIT;
    letter.dmPaperSize = DMPAPER_LETTER;
    return handOutMode(m_mode ? getMode() : &letter, mode);
}

Int16s UnPrinter::createRawDCorIC(CDC& dc, Int16s isDC)
{
    ZT_ASSERT(!isDC);
    // Only an information context can be made; a request for a device context returns FALSE.
    return !isDC && dc.CreateIC(displayDriver, nullptr, nullptr, nullptr);
}

} // namespace ZtLib300
