// Choosing a printer, and its substitutes.

#include "graphics/drawing/devices.h"
#include "graphics/printing/spooler.h"

#include <ztlib/ztresult.h>

#include <memory>

namespace ZtLib300 {

namespace {

/// Takes over `candidate`, and gives it back only if it is valid.
Printer* ifValid(Printer* candidate)
{
    // Ownership starts here, so a candidate that fails the check is deleted on return.
    std::unique_ptr<Printer> printer(candidate);
    // The check opens the printer's information context, so what comes back has been opened at
    // least once. A null candidate gives null.
    return printer && printer->isValid() ? printer.release() : nullptr;
}

Mode genericCopy(const DEVMODEW* mode)
{
    // Null is passed on by hand, because ZTLIB_makeGenericMode turns null into a blank mode rather
    // than none.
    return Mode(mode ? ZTLIB_makeGenericMode(mode) : nullptr);
}

} // namespace

std::vector<PrinterInfo> Printer::g_printerInfoSet;

const std::vector<PrinterInfo>& Printer::EnumeratePrinters()
{
    // The list is fetched on first use and then kept. An empty result is not remembered, so the
    // next call asks the spooler again.
    if (g_printerInfoSet.empty())
        g_printerInfoSet = spooler::installedPrinters();
    return g_printerInfoSet;
}

Printer* Printer::GetPrinter(const NCHAR* driver, const NCHAR* printerName, const NCHAR* port,
                             const DEVMODEW* mode, Int16s strict)
{
    ZtString usedDriver = driver;
    ZtString usedPort = port;
    if (usedDriver.equals(displayDriver))
        return GetUnPrinter(mode);

    // A strict call skips the lookup and uses the driver and port just as given. Without a name,
    // even a strict call goes to the default printer.
    const bool named = printerName && *printerName &&
                       (strict || spooler::lookUpDevice(printerName, usedDriver, usedPort));
    Printer* const printer =
        ifValid(named ? GetSpecificPrinter(usedDriver, printerName, usedPort, mode)
                      : GetDefaultPrinter(mode, FALSE));
    // The last resort of a lenient call drops the mode, and ends at an UnPrinter if there is no
    // usable default printer.
    return printer || strict ? printer : GetDefaultPrinter(FALSE);
}

Printer* Printer::GetDefaultPrinter(Int16s strict)
{
    Printer* const printer = spooler::hasSystemDefault() ? ifValid(new DefaultPrinter) : nullptr;
    return printer || strict ? printer : GetUnPrinter();
}

Printer* Printer::GetDefaultPrinter(const DEVMODEW* mode, Int16s strict)
{
    if (!mode)
        return GetDefaultPrinter(strict);

    // An empty name is ruled out first, since the overload called below asserts that it has one.
    if (const auto device = spooler::findDefaultPrinter(); device && !device->name.IsEmpty()) {
        if (Printer* const printer = ifValid(GetDefaultPrinter(
                device->driver, device->name, device->port, genericCopy(mode).get())))
            return printer;
    }
    // A strict call tries once more without the mode and may give null. A lenient one keeps the
    // mode in an UnPrinter.
    return strict ? GetDefaultPrinter(strict) : GetUnPrinter(mode);
}

Printer* Printer::GetDefaultPrinter(const NCHAR* driver, const NCHAR* printerName,
                                    const NCHAR* port, const DEVMODEW* mode)
{
    ZT_ASSERT(printerName && *printerName);
    return new DefaultPrinter(driver, printerName, port, mode);
}

Printer* Printer::GetSpecificPrinter(const NCHAR* driver, const NCHAR* printerName,
                                     const NCHAR* port, const DEVMODEW* mode)
{
    ZT_ASSERT(printerName && *printerName);
    return new SpecificPrinter(driver, printerName, port, mode);
}

Printer* Printer::GetUnPrinter()
{
    return new UnPrinter;
}

Printer* Printer::GetUnPrinter(const DEVMODEW* mode)
{
    // The temporary copy may die after this statement, because the Printer constructor makes its
    // own.
    return new UnPrinter(genericCopy(mode).get());
}

void Printer::ReleasePrinter(Printer* printer)
{
    delete printer;
}

} // namespace ZtLib300
