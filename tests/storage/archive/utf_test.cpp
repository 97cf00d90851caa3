/*
 * Checks UTF conversion in both directions, against the output of toUtf8 and against tables of
 * chosen cases. The helpers encode and decode convert into a buffer of a given size and return
 * result code, consumed length and written output as one tuple, so a single comparison covers all
 * three. The first test sweeps a long valid text; the other two pin down where a conversion stops
 * on illegal, cut or oversized input.
 */
#include "support/files.h"

#include <ztlib/ztutf.h>

#include <gtest/gtest.h>

#include <tuple>

using namespace ZtLib300;
using namespace zttest;

namespace {

/// Both give the result, how much of the source was consumed, and the output.
auto encode(std::wstring_view text, Int32u flags, size_t room)
{
    Bytes output(room);
    const wchar_t* source = text.data();
    BYTE* target = output.data();
    // The call moves both pointers, so their distance from the start afterwards tells how much was
    // read and written.
    const auto result =
        ZtConvertUTF16ToUTF8(&source, source + text.size(), &target, target + room, flags);
    return std::tuple(result, size_t(source - text.data()), Bytes(output.data(), target));
}

auto decode(const Bytes& bytes, Int32u flags, size_t room)
{
    std::wstring output(room, L'\0');
    const BYTE* source = bytes.data();
    wchar_t* target = output.data();
    const auto result =
        ZtConvertUTF8ToUTF16(&source, source + bytes.size(), &target, target + room, flags);
    return std::tuple(result, size_t(source - bytes.data()), std::wstring(output.data(), target));
}

TEST(Utf, AgreesWithWindowsOnEveryCharacter)
{
    std::wstring text;
    // Up to 0x10400 the step is one. From there a step of 0x3FF raises the high surrogate while
    // the low one falls: 0x107FF gives D801 DFFF, 0x10BFE gives D802 DFFE.
    for (char32_t code = 0; code <= 0x10FFFF; code += code < 0x10400 ? 1 : 0x3FF) {
        if (code >= 0x10000)
            text += {wchar_t(0xD7C0 + (code >> 10)), wchar_t(0xDC00 + (code & 0x3FF))};
        else if (code < 0xD800 || code > 0xDFFF)
            text += wchar_t(code);
        // Runs of ASCII end at every place within a vector.
        text.append(code % 7 == 0 ? code % 41 : 0, L'a' + code % 26);
    }
    const std::string utf8 = toUtf8(text);
    const Bytes bytes(utf8.begin(), utf8.end());
    // The room is exactly the size of the result, so a conversion that asks for spare space fails
    // here.
    EXPECT_TRUE(encode(text, ZtStrictConversion, bytes.size()) ==
                std::tuple(ZtConversionOK, text.size(), bytes));
    EXPECT_TRUE(decode(bytes, ZtStrictConversion, text.size()) ==
                std::tuple(ZtConversionOK, bytes.size(), text));
}

TEST(Utf, EncodingStopsInFrontOfTheCharacter)
{
    // With flags 0 a lone surrogate is illegal, except a high one that ends the text. The target
    // cases leave one byte too few: E9 needs two bytes, but z has taken one of the two.
    const std::tuple<const wchar_t*, Int32u, size_t, ZtConversionResult, size_t, const char*>
        cases[] = {{L"", 0, 0, ZtConversionOK, 0, ""},
                   {L"\xD800z", 1, 9, ZtConversionOK, 2, "EDA080 7A"},
                   {L"z\xD800z", 0, 9, ZtSourceIllegal, 1, "7A"},
                   {L"z\xDC00", 0, 9, ZtSourceIllegal, 1, "7A"},
                   {L"z\xD800", 0, 9, ZtConversionOK, 2, "7A EDA080"},
                   {L"zz", 0, 1, ZtTargetExhausted, 1, "7A"},
                   {L"z\xE9", 0, 2, ZtTargetExhausted, 1, "7A"},
                   {L"\x20AC", 0, 2, ZtTargetExhausted, 0, ""},
                   {L"\xD83D\xDE00", 0, 3, ZtTargetExhausted, 0, ""}};
    for (const auto& [text, flags, room, result, consumed, hex] : cases)
        EXPECT_EQ(encode(text, flags, room), std::tuple(result, consumed, fromHex(hex)));
}

TEST(Utf, DecodingStopsInFrontOfTheCharacter)
{
    const auto stoppedBehindZ = [](ZtConversionResult result) {
        return std::tuple(result, size_t{1}, std::wstring(L"z"));
    };
    // Stray and missing continuation bytes, overlong forms, values above 10FFFF and five or six
    // byte forms are all refused, even with flags 1.
    for (const std::string illegal :
         {"80", "C080", "C1BF", "C241", "E08080", "E09FBF", "E28241", "F08FBFBF", "F4908080",
          "F5808080", "F09F41 80", "F888808080", "FF8080808080"})
        EXPECT_EQ(decode(fromHex("7A" + illegal), 1, 9), stoppedBehindZ(ZtSourceIllegal))
            << illegal;
    // F8888080 lacks its fifth byte and counts as cut, although the complete five-byte form above
    // is illegal: the length is judged first.
    for (const std::string cut : {"C3", "E282", "F8888080"})
        EXPECT_EQ(decode(fromHex("7A" + cut), 1, 9), stoppedBehindZ(ZtSourceExhausted)) << cut;

    EXPECT_EQ(decode(fromHex("7A EDA080"), 0, 9), stoppedBehindZ(ZtSourceIllegal));
    EXPECT_EQ(std::get<2>(decode(fromHex("7A EDA080"), 2, 9)), L"z\xD800");
    // The character needs two units and z leaves one, so no half of the pair may be written.
    EXPECT_EQ(decode(fromHex("7A F09F9880"), 1, 2), stoppedBehindZ(ZtTargetExhausted));
    EXPECT_EQ(decode(fromHex("7A C3A9"), 1, 1), stoppedBehindZ(ZtTargetExhausted));
    EXPECT_EQ(decode(fromHex("7A 7A"), 1, 1), stoppedBehindZ(ZtTargetExhausted));
}

} // namespace
