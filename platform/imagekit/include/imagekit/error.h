#pragma once

#include <stdexcept>

namespace imagekit {

enum class ErrorCode {
    UnknownType = 1,
    Damaged = 2,
    PathNotFound = 3,
    FileNotFound = 4,
    AccessDenied = 5,
    Unsupported = 6,
    Internal = 7,
    TooLarge = 9,
};

/// What the kit throws. The text is for logs, and is not localised.
class Error : public std::runtime_error {
public:
    Error(ErrorCode code, const char* text) : std::runtime_error(text), m_code(code) {}

    ErrorCode code() const noexcept { return m_code; }

private:
    ErrorCode m_code;
};

} // namespace imagekit
