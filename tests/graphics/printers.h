// Printers and modes for the tests of this subsystem.
#pragma once

#include "support/printer.h"

#include <ztlib/ztprinter.h>

#include <memory>

namespace zttest {

struct PrinterReleaser {
    void operator()(ZtLib300::Printer* printer) const
    {
        ZtLib300::Printer::ReleasePrinter(printer);
    }
};
using OwnedPrinter = std::unique_ptr<ZtLib300::Printer, PrinterReleaser>;

/// A generic mode in which the given fields count; the test sets their values.
inline DEVMODEW modeWith(DWORD fields)
{
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = fields;
    return mode;
}

inline DEVMODEW paperMode(short paper, short orientation = DMORIENT_PORTRAIT)
{
    DEVMODEW mode = modeWith(DM_PAPERSIZE | DM_ORIENTATION);
    mode.dmPaperSize = paper;
    mode.dmOrientation = orientation;
    return mode;
}

inline OwnedPrinter open(const TestPrinter& installed, const DEVMODEW* mode = nullptr)
{
    return OwnedPrinter(ZtLib300::Printer::GetPrinter(L"", installed.name(), L"", mode, FALSE));
}

} // namespace zttest
