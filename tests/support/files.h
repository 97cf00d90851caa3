#pragma once

#include <windows.h>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zttest {

using Bytes = std::vector<BYTE>;

/// The running test's own folder: empty at its start, removed at its end. It is also what
/// GetTempPath gives.
std::filesystem::path tempFolder();

/// The folder of the test program, which also holds the DLLs and the fixtures.
std::filesystem::path programFolder();

/// These throw std::runtime_error, which fails the test, when the file cannot be opened.
Bytes readFile(const std::filesystem::path& path);
std::string readText(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::span<const BYTE> bytes);
void writeFile(const std::filesystem::path& path, std::string_view text);

/// The bytes spelt by pairs of hexadecimal digits; white space is passed over.
Bytes fromHex(std::string_view digits);

std::string toUtf8(std::wstring_view text);

} // namespace zttest
