// Expansion allocates nothing, so that alerts work when memory is short.

#include <ztlib/ztmessage.h>

#include "core/text/heaptext.h"

#include <ztlib/ztresult.h>

#include <array>
#include <cstdio>
#include <optional>

namespace ZtLib300 {

namespace {

constexpr int maxArguments = 10;
constexpr std::wstring_view ellipsis = L"...";

/// One character to copy or, when `number` is not 0, a placeholder with its type letter.
struct Token {
    wchar_t unit = 0;
    int number = 0;
};

/// Takes a token off the front of a template that has not ended; nothing if it is malformed.
std::optional<Token> nextToken(const wchar_t*& position)
{
    if (*position != L'%')
        return Token{*position++};
    if (*++position == L'%')
        return Token{*position++};

    int number = 0;
    while (*position >= L'0' && *position <= L'9' && number <= maxArguments)
        number = number * 10 + (*position++ - L'0');
    if (number < 1 || number > maxArguments || !*position)
        return std::nullopt;
    return Token{*position++, number};
}

struct Argument {
    wchar_t type = 0;
    Int32s value = 0;
    const wchar_t* text = nullptr;
};

using Arguments = std::array<Argument, maxArguments>;

/// Records the type of each placeholder and returns their number, or -1 for a malformed template.
int scanTypes(const wchar_t* position, Arguments& arguments)
{
    int count = 0;
    while (*position) {
        const auto token = nextToken(position);
        if (!token)
            return -1;
        if (token->number != 0) {
            arguments[token->number - 1].type = token->unit;
            ++count;
        }
    }
    const auto isTyped = [](const Argument& a) { return a.type && std::wcschr(L"cdls", a.type); };
    return count <= maxArguments &&
                   std::all_of(arguments.begin(), arguments.begin() + count, isTyped)
               ? count
               : -1;
}

class Output {
public:
    /// `size` must be at least 1.
    Output(wchar_t* buffer, size_t size) : m_next(buffer), m_last(buffer + size - 1) {}

    void terminate() { *m_next = L'\0'; }

    void put(wchar_t unit)
    {
        if (m_next < m_last)
            *m_next++ = unit;
    }

    void put(const Argument& argument)
    {
        if (argument.type == L's') {
            putOrAbbreviate(textView(argument.text));
        } else if (argument.type == L'c') {
            put(static_cast<wchar_t>(argument.value));
        } else {
            wchar_t digits[sizeof "-2147483648"];
            const bool isShort = argument.type == L'd';
            putOrAbbreviate(
                _ltow(isShort ? static_cast<Int16s>(argument.value) : argument.value, digits, 10));
        }
    }

private:
    void putOrAbbreviate(std::wstring_view text)
    {
        const size_t room = m_last - m_next;
        if (text.size() <= room) {
            m_next = std::ranges::copy(text, m_next).out;
        } else if (room > ellipsis.size()) {
            m_next = std::copy_n(text.begin(), room - ellipsis.size(), m_next);
            m_next = std::ranges::copy(ellipsis, m_next).out;
        }
    }

    wchar_t* m_next;
    wchar_t* m_last; ///< Kept for the terminator.
};

} // namespace

Int16s ExpandMessageArgs(wchar_t* out, WORD outChars, const wchar_t* messageTemplate, va_list args)
{
    Arguments arguments;
    const int count = messageTemplate ? scanTypes(messageTemplate, arguments) : -1;
    ZT_ASSERT(count >= 0);
    if (count < 0 || !out || outChars == 0)
        return FALSE;

    for (int i = 0; i < count; ++i) {
        if (arguments[i].type == L's')
            arguments[i].text = va_arg(args, const wchar_t*);
        else
            arguments[i].value = va_arg(args, int);
    }

    Output output(out, outChars);
    for (const wchar_t* position = messageTemplate; *position;) {
        const Token token = *nextToken(position);
        if (token.number != 0)
            output.put(arguments[token.number - 1]);
        else
            output.put(token.unit);
    }
    output.terminate();
    return TRUE;
}

} // namespace ZtLib300
