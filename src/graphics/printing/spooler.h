// What the printers ask of the spooler and of the system profile.
#pragma once

#include "graphics/printing/modes.h"

#include <ztlib/ztprinter.h>

#include <optional>

namespace ZtLib300::spooler {

/// The names of ports and drivers are compared in this locale, whatever the user's is.
inline constexpr LCID deviceNameLocale = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

/// The local and connected printers of the moment.
std::vector<PrinterInfo> installedPrinters();

bool hasSystemDefault();

/// Nothing when no printer is installed; empty names when none of them is the default.
std::optional<PrinterInfo> findDefaultPrinter();

/// Replaces `driver`, and a `port` that the printer does not have, by those in the profile's entry
/// for the printer, if there is one. False for an entry that is malformed.
bool lookUpDevice(const NCHAR* printerName, ZtString& driver, ZtString& port);

/// The driver's model name, or an empty text.
ZtString driverNameOf(const NCHAR* printerName);

/// The printer's own mode with the fields of `generic`, which may be null, laid over it. None on
/// failure. `deviceFailed` prevents the attempt, and is set when the printer does not answer.
Mode makeDriverMode(const NCHAR* printerName, const DEVMODEW* generic, Int16s& deviceFailed);

/// Makes a context for one copy, whatever `mode`, which may be null, says.
bool createDCorIC(CDC& dc, bool isDC, const PrinterInfo& device, DEVMODEW* mode);

} // namespace ZtLib300::spooler
