#include "core/logging/appending.h"

#include <win/guards.h>
#include <ztlib/ztresult.h>
#include <ztlib/zttext.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>

namespace ZtLib300 {

namespace {

constexpr int immediateTries = 2;
constexpr int allTries = 12;
constexpr DWORD pauseBetweenTries = 10;

template <class Attempt>
std::optional<AppendFailure> persevere(const NCHAR* operation, Attempt attempt)
{
    for (int tried = 0; tried < allTries; ++tried) {
        if (tried >= immediateTries)
            ::Sleep(pauseBetweenTries);
        if (attempt())
            return std::nullopt;
    }
    return AppendFailure{operation, errno};
}

std::optional<AppendFailure> writeText(int file, const NCHAR* text)
{
    win::UniqueMalloc<char> bytes;
    if (!succeeds([&] { bytes.reset(MakeMBCS(text)); }))
        return AppendFailure{L"MakeMBCS", 0};

    std::string_view rest = bytes.get();
    return persevere(L"write", [&] {
        const int written = _write(file, rest.data(), static_cast<unsigned>(rest.size()));
        rest.remove_prefix(std::max(written, 0));
        return rest.empty();
    });
}

} // namespace

std::optional<AppendFailure> appendToFile(const NCHAR* path, const NCHAR* text)
{
    if (!path || !text)
        return AppendFailure{L"Incorrect parameters", 0};

    int file = -1;
    if (const auto failure = persevere(L"open", [&] {
            file = _wopen(path, _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY, _S_IREAD | _S_IWRITE);
            return file != -1;
        }))
        return failure;

    const std::optional<AppendFailure> failure = writeText(file, text);
    // Even a failed close gives the descriptor up, so a second try could close another thread's.
    if (_close(file) != 0 && !failure)
        return AppendFailure{L"close", errno};
    return failure;
}

} // namespace ZtLib300
