// The printers that are installed: one by name, and the default one.

#include "graphics/printing/papers.h"
#include "graphics/printing/spooler.h"

#include <ztlib/ztresult.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

constexpr NCHAR faxDriverName[] = L"Black Ice Printer Driver";

PrinterInfo currentDefault()
{
    return spooler::findDefaultPrinter().value_or(PrinterInfo{});
}

/// A sheet of the user's own size is described upright, however it is to be turned.
void setOrientation(DEVMODEW& mode, short orientation, const DEVMODEW& paper)
{
    mode.dmFields |= DM_ORIENTATION;
    mode.dmOrientation = orientation;
    if (mode.dmPaperSize == DMPAPER_USER) {
        const auto [shorter, longer] = std::minmax({paper.dmPaperWidth, paper.dmPaperLength});
        mode.dmPaperWidth = shorter;
        mode.dmPaperLength = longer;
    }
}

} // namespace

SpecificPrinter::SpecificPrinter() = default;

SpecificPrinter::SpecificPrinter(const NCHAR* driver, const NCHAR* printerName, const NCHAR* port,
                                 const DEVMODEW* mode)
    : Printer(mode), m_driver(driver), m_printerName(printerName), m_port(port)
{
}

Int16s SpecificPrinter::canPrint()
{
    return TRUE;
}

Int16s SpecificPrinter::resetDC(CDC& dc, const DevModeFieldsToReset& reset)
{
    const Mode mode(copyDriverMode());
    if (!mode)
        return FALSE;

    if ((reset.fields & DM_COPIES) && reset.nCopies > 1) {
        ZT_ASSERT(static_cast<DWORD>(reset.nCopies) <= getMaxCopies());
        mode->dmFields |= DM_COPIES;
        mode->dmCopies = reset.nCopies;
    }
    if ((reset.fields & DM_COLLATE) && canCollate())
        mode->dmCollate = reset.collate;
    if (reset.fields & DM_ORIENTATION)
        setOrientation(*mode.get(), reset.orientation, m_mode ? *getMode() : *mode.get());
    return dc.ResetDC(mode.get()) != FALSE;
}

DWORD SpecificPrinter::getMaxCopies()
{
    if (m_deviceFailed)
        return 1;
    const int copies =
        ::DeviceCapabilitiesW(getPrinterName(), getPortName(), DC_COPIES, nullptr, getMode());
    m_deviceFailed = copies < 0;
    return std::max(copies, 1);
}

Int16s SpecificPrinter::canCollate()
{
    const DEVMODEW* const mode = getDriverMode();
    return mode && hasFields(*mode, DM_COLLATE);
}

Int16s SpecificPrinter::describePrinter(ZtString& driver, ZtString& printerName, ZtString& port,
                                        DEVMODEW*& mode)
{
    driver = m_driver;
    printerName = m_printerName;
    port = m_port;
    return handOutMode(getMode(), mode);
}

Int16s SpecificPrinter::resetSavedPrinter()
{
    Printer::backupSavedPrinter({}, {}, {}, nullptr);
    return TRUE;
}

Int16s SpecificPrinter::getPrinterInfo(ZtString& printerName, ZtString& driverName, ZtString& port,
                                       DEVMODEW*& mode)
{
    ZT_ASSERT(!mode);
    printerName = getPrinterName();
    driverName = getDriverName();
    port = getPortName();
    if (printerName.IsEmpty())
        return FALSE;

    const DEVMODEW* const driverMode = getDriverMode();
    ZT_ASSERT(!isGeneric(driverMode));
    mode = copyMode(driverMode);
    return mode != nullptr;
}

Int16s SpecificPrinter::isFaxPrinter() const
{
    if (m_faxState == faxUnknown)
        m_faxState = getDriverName().equalsNoCase(faxDriverName, spooler::deviceNameLocale)
                         ? faxPrinter
                         : noFaxPrinter;
    return m_faxState == faxPrinter;
}

HGLOBAL SpecificPrinter::makeDevNames()
{
    return m_printerName.IsEmpty() ? nullptr : makeDevNamesBlock({m_printerName, m_driver, m_port});
}

void SpecificPrinter::standardisePaperSize(DEVMODEW* mode)
{
    if (!mode || m_printerName.IsEmpty() || m_deviceFailed ||
        !setPaperSizeForPrinter(m_printerName, m_port, *mode, m_deviceFailed))
        Printer::standardisePaperSize(mode);
}

void SpecificPrinter::updateDriverMode(const ZtString& printerName)
{
    if (!m_mode || !isGeneric(getMode()))
        return;
    if (Mode driverMode = spooler::makeDriverMode(printerName, getMode(), m_deviceFailed))
        m_mode = std::move(driverMode);
}

Int16s SpecificPrinter::createContext(CDC& dc, Int16s isDC, const PrinterInfo& device)
{
    if (device.name.IsEmpty())
        return FALSE;
    updateDriverMode(device.name);
    return !m_deviceFailed && spooler::createDCorIC(dc, isDC, device, m_mode.get());
}

Int16s SpecificPrinter::createRawDCorIC(CDC& dc, Int16s isDC)
{
    return createContext(dc, isDC, {m_printerName, m_driver, m_port});
}

ZtString SpecificPrinter::getPrinterName() const
{
    ZT_ASSERT(!m_printerName.IsEmpty());
    return m_printerName;
}

ZtString SpecificPrinter::getPortName() const
{
    return m_port;
}

const DEVMODEW* SpecificPrinter::getDriverMode()
{
    return getMode();
}

DEVMODEW* SpecificPrinter::copyDriverMode()
{
    ZT_ASSERT(!isGeneric(getMode()));
    return copyMode(getMode());
}

ZtString SpecificPrinter::getDriverName() const
{
    if (m_driverName.IsEmpty() && !m_deviceFailed) {
        if (const ZtString printerName = getPrinterName(); !printerName.IsEmpty())
            m_driverName = spooler::driverNameOf(printerName);
    }
    return m_driverName;
}

DefaultPrinter::DefaultPrinter() = default;

DefaultPrinter::DefaultPrinter(const NCHAR* driver, const NCHAR* printerName, const NCHAR* port,
                               const DEVMODEW* mode)
    : SpecificPrinter(driver, printerName, port, mode)
{
}

Int16s DefaultPrinter::isDefaultPrinter()
{
    return TRUE;
}

Int16s DefaultPrinter::describePrinter(ZtString&, ZtString&, ZtString&, DEVMODEW*& mode)
{
    return handOutMode(getMode(), mode);
}

Int16s DefaultPrinter::createRawDCorIC(CDC& dc, Int16s isDC)
{
    if (!m_printerName.IsEmpty())
        return SpecificPrinter::createRawDCorIC(dc, isDC);
    return createContext(dc, isDC, currentDefault());
}

ZtString DefaultPrinter::getPrinterName() const
{
    return m_printerName.IsEmpty() ? currentDefault().name : m_printerName;
}

ZtString DefaultPrinter::getPortName() const
{
    return m_port.IsEmpty() ? currentDefault().port : m_port;
}

const DEVMODEW* DefaultPrinter::getDriverMode()
{
    if (!isGeneric(getMode()))
        return getMode();
    if (!m_driverModeCache)
        m_driverModeCache.reset(copyDriverMode());
    return m_driverModeCache.get();
}

DEVMODEW* DefaultPrinter::copyDriverMode()
{
    if (!isGeneric(getMode()))
        return copyMode(getMode());
    const ZtString name = currentDefault().name;
    return name.IsEmpty() ? nullptr
                          : spooler::makeDriverMode(name, getMode(), m_deviceFailed).release();
}

void DefaultPrinter::pinIfItHasMode()
{
    if (!m_mode)
        return;
    const PrinterInfo device = currentDefault();
    m_driver = device.driver;
    m_printerName = device.name;
    m_port = device.port;
}

} // namespace ZtLib300
