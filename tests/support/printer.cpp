/*
 * Installs a PostScript driver through Wine's wineps.drv, adds a printer that uses it and makes
 * that printer the default. The constructor writes a printer description to a file, hands it to
 * the spooler as the driver's data file, and then names the installed driver in the new printer's
 * settings. A spooler call that fails on the way throws with its name and error code.
 */
#include "support/printer.h"

#include "support/files.h"

#include <winspool.h>

#include <stdexcept>

namespace zttest {
namespace {

// Sizes are in points, 72 to the inch: Letter is 612 / 72 = 8.5 inches wide, and its printable
// area ends at 612 - 18 = 594. The closing line break matters, because installDriver() appends the
// resolution line.
constexpr const char* Description = R"(*PPD-Adobe: "4.3"
*LanguageLevel: "2"
*ColorDevice: True
*NickName: "Test Printer"
*LandscapeOrientation: Plus90
*DefaultPageSize: Letter
*PageSize Letter/Letter: "<</PageSize [612 792]>> setpagedevice"
*PageSize Legal/Legal: "<</PageSize [612 1008]>> setpagedevice"
*PageSize A4/A4: "<</PageSize [595 842]>> setpagedevice"
*ImageableArea Letter/Letter: "18 18 594 774"
*ImageableArea Legal/Legal: "18 18 594 990"
*ImageableArea A4/A4: "18 18 577 824"
*PaperDimension Letter/Letter: "612 792"
*PaperDimension Legal/Legal: "612 1008"
*PaperDimension A4/A4: "595 842"
*InputSlot Upper/Upper Tray: ""
*InputSlot Lower/Lower Tray: ""
)";

void check(BOOL succeeded, const std::string& call)
{
    if (!succeeded)
        throw std::runtime_error(call + " failed with " + std::to_string(GetLastError()));
}

/// Returns the name of the driver, which stays installed.
std::wstring installDriver(int dotsPerInch)
{
    // With the resolution in the name, as in "PostScript 600", each resolution has its own driver.
    std::wstring name = L"PostScript " + std::to_wstring(dotsPerInch);
    std::wstring dataFile = tempFolder().parent_path() / (name + L".ppd");
    writeFile(dataFile,
              Description + ("*DefaultResolution: " + std::to_string(dotsPerInch) + "dpi\n"));

    wchar_t library[] = L"wineps.drv";
    wchar_t dataType[] = L"RAW";
    DRIVER_INFO_3W driver{3, name.data(), nullptr, library, dataFile.data(), library};
    driver.pDefaultDataType = dataType;
    check(AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                              APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY),
          "AddPrinterDriverExW");
    // The spooler has made its own copy by now.
    DeleteFileW(dataFile.c_str());
    return name;
}

} // namespace

TestPrinter::TestPrinter(std::wstring name, int dotsPerInch) : m_name(std::move(name))
{
    std::wstring driver = installDriver(dotsPerInch);
    std::wstring port = Port;
    wchar_t processor[] = L"WinPrint";
    wchar_t dataType[] = L"RAW";
    PRINTER_INFO_2W printer{nullptr, m_name.data(), nullptr, port.data(), driver.data()};
    printer.pPrintProcessor = processor;
    printer.pDatatype = dataType;
    m_printer = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    check(m_printer != nullptr, "AddPrinterW");
    check(SetDefaultPrinterW(m_name.c_str()), "SetDefaultPrinterW");
}

TestPrinter::~TestPrinter()
{
    // Deleting needs the open handle, so closing comes last.
    DeletePrinter(m_printer);
    ClosePrinter(m_printer);
}

} // namespace zttest
