#pragma once

#include <win/guards.h>

#include <string>

namespace zttest {

/// A real PostScript printer, installed and made the default for as long as this object exists.
/// It has Letter (the default), Legal and A4 paper with margins of a quarter inch, and an upper and
/// a lower tray. Name the file for a job in DOCINFO::lpszOutput.
class TestPrinter : win::Pinned {
public:
    static constexpr const wchar_t* Port = L"FILE:";

    explicit TestPrinter(std::wstring name = L"Test Printer", int dotsPerInch = 600);
    ~TestPrinter();

    const wchar_t* name() const { return m_name.c_str(); }

private:
    std::wstring m_name;
    HANDLE m_printer = nullptr;
};

} // namespace zttest
