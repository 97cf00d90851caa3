#include "support/files.h"

#include <win/guards.h>

#include <cctype>
#include <stdexcept>

namespace zttest {
namespace {

win::UniqueFile openFile(const std::filesystem::path& path, DWORD access, DWORD disposition)
{
    constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    win::UniqueFile file(
        CreateFileW(path.c_str(), access, shareAll, nullptr, disposition, 0, nullptr));
    if (!file)
        throw std::runtime_error("cannot open " + toUtf8(path.native()));
    return file;
}

} // namespace

std::filesystem::path tempFolder()
{
    wchar_t path[MAX_PATH];
    GetTempPathW(MAX_PATH, path);
    return std::filesystem::path(path).parent_path();
}

std::filesystem::path programFolder()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::filesystem::path(path).parent_path();
}

Bytes readFile(const std::filesystem::path& path)
{
    const win::UniqueFile file = openFile(path, GENERIC_READ, OPEN_EXISTING);
    Bytes bytes(GetFileSize(file.get(), nullptr));
    DWORD count = 0;
    if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr))
        throw std::runtime_error("cannot read " + toUtf8(path.native()));
    bytes.resize(count);
    return bytes;
}

std::string readText(const std::filesystem::path& path)
{
    const Bytes bytes = readFile(path);
    return {bytes.begin(), bytes.end()};
}

void writeFile(const std::filesystem::path& path, std::span<const BYTE> bytes)
{
    const win::UniqueFile file = openFile(path, GENERIC_WRITE, CREATE_ALWAYS);
    DWORD count = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr))
        throw std::runtime_error("cannot write " + toUtf8(path.native()));
}

void writeFile(const std::filesystem::path& path, std::string_view text)
{
    writeFile(path, std::span(reinterpret_cast<const BYTE*>(text.data()), text.size()));
}

Bytes fromHex(std::string_view digits)
{
    Bytes bytes;
    std::string pair;
    for (const char digit : digits) {
        if (std::isspace(static_cast<unsigned char>(digit)))
            continue;
        pair += digit;
        if (pair.size() == 2)
            bytes.push_back(static_cast<BYTE>(std::stoi(std::exchange(pair, {}), nullptr, 16)));
    }
    if (!pair.empty())
        throw std::invalid_argument("odd number of hexadecimal digits");
    return bytes;
}

std::string toUtf8(std::wstring_view text)
{
    std::string result(text.size() * 3, '\0');
    result.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      result.data(), static_cast<int>(result.size()), nullptr,
                                      nullptr));
    return result;
}

} // namespace zttest
