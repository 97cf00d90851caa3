// add_printer DESCRIPTION.ppd OUTPUT.ps: gives a Wine prefix a default printer that writes a file.
#include <windows.h>

#include <winspool.h>

#include <cstdio>

int wmain(int count, wchar_t** arguments)
{
    if (count != 3) {
        std::fputs("usage: add_printer DESCRIPTION.ppd OUTPUT.ps\n", stderr);
        return 2;
    }
    // The structures below take pointers to writable text, so these are arrays and not literals.
    wchar_t name[] = L"PostScript File";
    wchar_t library[] = L"wineps.drv";
    wchar_t processor[] = L"WinPrint";
    wchar_t dataType[] = L"RAW";
    // One library serves as the driver and as its settings dialog; the description from the
    // command line is its data file.
    DRIVER_INFO_3W driver{.cVersion = 3,
                          .pName = name,
                          .pDriverPath = library,
                          .pDataFile = arguments[1],
                          .pConfigFile = library,
                          .pDefaultDataType = dataType};
    PRINTER_INFO_2W printer{.pPrinterName = name,
                            .pPortName = arguments[2],
                            .pDriverName = name,
                            .pPrintProcessor = processor,
                            .pDatatype = dataType};

    // The order is fixed: the printer names the driver, and the default names the printer. A
    // failed step skips the rest; if AddPrinterW returns null, ClosePrinter fails too.
    if (AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                            APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY) &&
        ClosePrinter(AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer))) &&
        SetDefaultPrinterW(name))
        return 0;
    std::fprintf(stderr, "add_printer: error %lu\n", GetLastError());
    return 1;
}
