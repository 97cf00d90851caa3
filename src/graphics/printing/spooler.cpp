#include "graphics/printing/spooler.h"

#include "graphics/printing/papers.h"

#include <ztlib/ztresult.h>
#include <ztlib/ztsettings.h>

#include <algorithm>
#include <span>

namespace ZtLib300::spooler {

namespace {

/// Drivers from before this version of DEVMODE take no mode when a context is made.
constexpr WORD firstVersionWithModes = 0x0300;

void closePrinter(HANDLE printer)
{
    const BOOL closed = ::ClosePrinter(printer);
    ZT_ASSERT(closed);
}

using PrinterHandle = win::Unique<HANDLE, closePrinter>;

PrinterHandle openPrinter(const NCHAR* name)
{
    HANDLE printer = nullptr;
    const BOOL opened = ::OpenPrinterW(const_cast<NCHAR*>(name), &printer, nullptr);
    return PrinterHandle(opened ? printer : nullptr);
}

/// Calls `query(buffer, size, needed)` once for the size and once for the answer; empty on failure.
template <class Query>
std::vector<BYTE> fetch(Query query)
{
    DWORD needed = 0;
    ::SetLastError(ERROR_SUCCESS);
    query(nullptr, 0, &needed);
    if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        return {};

    std::vector<BYTE> answer(needed);
    if (!query(answer.data(), needed, &needed))
        answer.clear();
    return answer;
}

ZtString defaultPrinterName()
{
    DWORD length = 0;
    ::GetDefaultPrinterW(nullptr, &length);
    std::vector<NCHAR> name(length + 1);
    return ::GetDefaultPrinterW(name.data(), &length) ? name.data() : L"";
}

/// A comma at the very end starts no item.
std::vector<ZtString> splitProfileList(std::wstring_view list)
{
    std::vector<ZtString> items;
    while (!list.empty()) {
        const size_t length = std::min(list.find(L','), list.size());
        items.emplace_back(list.data(), static_cast<int>(length));
        list.remove_prefix(std::min(length + 1, list.size()));
    }
    return items;
}

/// A driver and at least one port.
bool isCompleteList(const std::vector<ZtString>& items)
{
    return items.size() >= 2 && std::ranges::none_of(items, &ZtString::IsEmpty);
}

void sendOrientation(CDC& dc, short orientation)
{
    const DWORD request[5] = {static_cast<DWORD>(orientation)};
    ::Escape(dc, GETSETPRINTORIENT, sizeof request, reinterpret_cast<const char*>(request),
             nullptr);
}

} // namespace

std::vector<PrinterInfo> installedPrinters()
{
    constexpr DWORD level = 2;
    DWORD count = 0;
    const std::vector<BYTE> answer = fetch([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return ::EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, level,
                               buffer, size, needed, &count);
    });
    if (answer.empty())
        return {};

    std::vector<PrinterInfo> printers;
    printers.reserve(count);
    for (const auto& entry :
         std::span(reinterpret_cast<const PRINTER_INFO_2W*>(answer.data()), count))
        printers.push_back({entry.pPrinterName, entry.pDriverName, entry.pPortName});
    return printers;
}

bool hasSystemDefault()
{
    return !GetSysProfileString(L"windows", L"device", nullptr).IsEmpty();
}

std::optional<PrinterInfo> findDefaultPrinter()
{
    const std::vector<PrinterInfo> printers = installedPrinters();
    if (printers.empty())
        return std::nullopt;

    const ZtString name = defaultPrinterName();
    const auto match = std::ranges::find_if(
        printers, [&](const PrinterInfo& printer) { return printer.name.equals(name); });
    return match != printers.end() ? *match : PrinterInfo{};
}

bool lookUpDevice(const NCHAR* printerName, ZtString& driver, ZtString& port)
{
    const ZtString entry = GetSysProfileString(L"devices", printerName, nullptr);
    if (entry.IsEmpty())
        return true;
    const std::vector<ZtString> items = splitProfileList(entry.GetString());
    if (!isCompleteList(items))
        return false;

    driver = items[0];
    if (std::none_of(items.begin() + 1, items.end(), [&](const ZtString& listed) {
            return listed.equalsNoCase(port, deviceNameLocale);
        }))
        port = items[1];
    return true;
}

ZtString driverNameOf(const NCHAR* printerName)
{
    constexpr DWORD level = 1;
    const PrinterHandle printer = openPrinter(printerName);
    if (!printer)
        return {};
    const std::vector<BYTE> answer = fetch([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return ::GetPrinterDriverW(printer.get(), nullptr, level, buffer, size, needed);
    });
    return answer.empty() ? L"" : reinterpret_cast<const DRIVER_INFO_1W*>(answer.data())->pName;
}

Mode makeDriverMode(const NCHAR* printerName, const DEVMODEW* generic, Int16s& deviceFailed)
{
    ZT_ASSERT(isGeneric(generic));
    const PrinterHandle printer = deviceFailed ? PrinterHandle() : openPrinter(printerName);
    if (!printer) {
        deviceFailed = TRUE;
        return {};
    }
    const auto askDriver = [&](DEVMODEW* mode, DWORD request) {
        return ::DocumentPropertiesW(nullptr, printer.get(), const_cast<NCHAR*>(printerName), mode,
                                     request & DM_IN_BUFFER ? mode : nullptr, request);
    };

    const LONG size = askDriver(nullptr, 0);
    Mode mode = size > 0 ? zeroedMode(size) : Mode();
    const Mode wanted = duplicateMode(generic);
    if (!mode || (!wanted && modeSize(generic) > 0) || askDriver(mode.get(), DM_OUT_BUFFER) != IDOK)
        return {};

    if (wanted) {
        setPaperSizeForPrinter(printerName, nullptr, *wanted.get(), deviceFailed);
        copyGenericFields(*mode.get(), wanted.get());
    }
    if (mode->dmPaperSize == DMPAPER_USER) {
        ZT_ASSERT(mode->dmPaperLength != 0 && mode->dmPaperWidth != 0);
        mode->dmFields |= DM_PAPERSIZE | paperDimensions;
    }
    const LONG merged = askDriver(mode.get(), DM_IN_BUFFER | DM_OUT_BUFFER);
    ZT_ASSERT(merged == IDOK);

    // The driver may have put in a form name of its own.
    if (wanted && hasFields(*wanted.get(), DM_FORMNAME))
        copyFormName(*mode.get(), *wanted.get());
    return mode;
}

bool createDCorIC(CDC& dc, bool isDC, const PrinterInfo& device, DEVMODEW* mode)
{
    std::optional<win::ScopedValue<short>> singleCopy;
    if (mode && hasFields(*mode, DM_COPIES))
        singleCopy.emplace(mode->dmCopies, 1);

    const bool oldDriver =
        mode && mode->dmSpecVersion > 0 && mode->dmSpecVersion < firstVersionWithModes;
    const auto create = isDC ? &CDC::CreateDC : &CDC::CreateIC;
    if (!(dc.*create)(device.driver, device.name, device.port, oldDriver ? nullptr : mode))
        return false;
    if (oldDriver && hasFields(*mode, DM_ORIENTATION))
        sendOrientation(dc, mode->dmOrientation);
    return true;
}

} // namespace ZtLib300::spooler
