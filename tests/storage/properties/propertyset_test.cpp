#include "setbytes.h"

#include "support/memory.h"

#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr GUID Format{0x04030201, 0x0605, 0x0807, {9, 10, 11, 12, 13, 14, 15, 16}};
constexpr const char* EmptyDictionary = "01000000 00000000 01000000 00";

/// The stored set around one section.
Bytes setWith(const std::string& section)
{
    return fromHex("feff 0000 06010200" + std::string(32, '0') +
                   "01000000 0102030405060708090a0b0c0d0e0f10 30000000" + section);
}

/// The stored set that has nothing but property 2.
Bytes setWithValue(const std::string& value)
{
    Bytes bytes =
        setWith("00000000 02000000 02000000 18000000 00000000 00000000" + value + EmptyDictionary);
    bytes[48] = static_cast<BYTE>(bytes.size() - 48);
    bytes[68] = static_cast<BYTE>(24 + fromHex(value).size());
    return bytes;
}

struct FixedVersionSet : ZtPropertySet {
    FixedVersionSet() { SetOSVersion(0x00020106); }
};

} // namespace

TEST(PropertySet, EveryKindOfValueHasItsStoredFormAndComesBack)
{
    const struct {
        DWORD type;
        const char* given;
        const char* stored;
        const char* got;
    } cases[] = {
        {VT_EMPTY, "00", "00000000", nullptr},
        {VT_I2, "3412", "02000000 3412 0000", "3412"},
        {VT_I4, "01020304", "03000000 01020304", "01020304"},
        {VT_FILETIME, "0102030405060708", "40000000 0102030405060708", "0102030405060708"},
        {VT_LPSTR, "61626300", "1e000000 04000000 61626300", "61626300"},
        {VT_LPWSTR, "6100 3004 0000", "1f000000 03000000 6100 3004 0000 0000", "6100 3004 0000"},
        {VT_BSTR, "6100 e900 0000", "08000000 03000000 61e900 00", "6100 e900 0000"},
        {VT_BLOB, "05000000 0102030405", "41000000 05000000 0102030405 000000", "05000000 01"},
        {VT_CF, "02000000 0102", "47000000 02000000 0102 0000", "0102"},
        {VT_VECTOR | VT_I2, "03000000 010002000300", "02100000 03000000 010002000300 0000",
         nullptr},
        {VT_VECTOR | VT_BSTR, "02000000 02000000 61000000 01000000 0000",
         "08100000 02000000 02000000 6100 01000000 00 00", nullptr},
    };
    for (const auto& [type, given, stored, got] : cases) {
        SCOPED_TRACE(stored);
        FixedVersionSet written, read;
        ASSERT_TRUE(written.Set(Format, 2, fromHex(given).data(), type));
        EXPECT_EQ(bytesOf(written), setWithValue(stored));

        ASSERT_TRUE(readInto(read, setWithValue(stored)));
        EXPECT_EQ(bytesOf(read), setWithValue(stored));
        DWORD size = 0;
        const auto* value = static_cast<const BYTE*>(read.Get(Format, 2, &size));
        ASSERT_EQ(value != nullptr, got != nullptr);
        if (value) {
            EXPECT_EQ(Bytes(value, value + size), fromHex(got));
        }
    }
}

TEST(PropertySet, SectionsNamesAndLongTextsSurviveWithTheDictionaryLast)
{
    const std::wstring longText(5000, L'x');
    ZtPropertySet written, read;
    ASSERT_TRUE(written.Set(Format, 2, longText.c_str(), VT_BSTR));
    EXPECT_TRUE(written.GetSection(Format)->AddName(2, L"Colour"));
    EXPECT_FALSE(written.GetSection(Format)->AddName(3, L"COLOUR"));
    bytesOf(written);
    ASSERT_TRUE(written.Set(Format, 3, L"after a write", VT_LPWSTR));
    ASSERT_TRUE(written.Set(GUID_NULL, 2, L"second section", VT_LPWSTR));

    const Bytes bytes = bytesOf(written);
    constexpr size_t thirdTableEntry = 28 + 2 * 20 + 8 + 2 * 8;
    EXPECT_EQ(bytes.at(thirdTableEntry), PID_DICTIONARY);
    ASSERT_TRUE(readInto(read, bytes));
    DWORD id = 0;
    EXPECT_TRUE(read.GetSection(Format)->LookupName(L"cOLOUR", id));
    EXPECT_EQ(static_cast<wchar_t*>(read.Get(Format, id)), longText);
    EXPECT_STREQ(static_cast<wchar_t*>(read.Get(GUID_NULL, 2)), L"second section");

    written.GetSection(Format)->AddName(4, std::wstring(255, L'n').c_str());
    EXPECT_EQ(bytesOf(written), Bytes());
}

TEST(PropertySet, RefusedOrFailedSetChangesNothing)
{
    ZtPropertySet set;
    const DWORD number = 7;
    EXPECT_FALSE(set.Set(Format, 2, &number));
    EXPECT_FALSE(set.Set(Format, 2, &number, VT_DISPATCH));
    EXPECT_EQ(set.GetCount(), 0u);

    ASSERT_TRUE(set.Set(Format, 2, L"kept", VT_LPWSTR));
    EXPECT_TRUE(set.Set(Format, 2, set.Get(Format, 2)));
    const Bytes before = bytesOf(set);
    EXPECT_FALSE(set.Set(Format, 2, &number, VT_DISPATCH));
    const std::wstring large(1000, L'x');
    for (const DWORD id : {2, 3}) {
        const auto failing = FailingAllocation::from(large.size());
        EXPECT_FALSE(set.Set(Format, id, large.c_str(), VT_LPWSTR));
    }
    EXPECT_EQ(bytesOf(set), before);
    EXPECT_STREQ(static_cast<wchar_t*>(set.Get(Format, 2)), L"kept");
}

TEST(PropertySet, DamagedSetsAreRefusedWithoutLargeAllocations)
{
    ZtPropertySet set;
    const Bytes good = setWithValue("1f100000 01000000 02000000 6100 0000");
    const AllocationCounter allocations;
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE(readInto(set, Bytes(good.begin(), good.begin() + length))) << length;

    for (const char* value : {"41000000 ffffffff", "1f000000 01000080 0000", "03100000 01000040 00",
                              "1e100000 ffffffff", "09000000", "49000000 00000000"})
        EXPECT_FALSE(readInto(set, setWithValue(value))) << value;
    EXPECT_FALSE(readInto(set, setWith("00000000 ffffffff 02000000 f8ffffff")));
    EXPECT_FALSE(readInto(set, setWith("00000000 01000000 00000000 10000000 01000000 00000000"
                                       "01010000" +
                                       std::string(2 * 257, '6'))));

    // Many entries that all lead to the same large value.
    std::string shared = "00000000 00010000";
    for (int entry = 0; entry < 256; ++entry)
        shared += "02000000 08080000";
    EXPECT_FALSE(readInto(set, setWith(shared + "41000000 00100000" + std::string(0x2000, '0'))));
    EXPECT_LT(allocations.peakBytes(), 100'000);
}

TEST(PropertySet, NameThatCouldNotBeWrittenAgainIsPassedOver)
{
    ZtPropertySet set;
    ASSERT_TRUE(readInto(set, setWith("00000000 01000000 00000000 10000000 01000000 02000000"
                                      "00010000" +
                                      std::string(2 * 256, '6'))));
    EXPECT_NE(bytesOf(set), Bytes());
}

TEST(PropertySet, TextStoredWithoutATerminatorGetsOne)
{
    ZtPropertySet set;
    ASSERT_TRUE(readInto(set, setWithValue("1f000000 02000000 6100 6200")));
    EXPECT_STREQ(static_cast<wchar_t*>(set.Get(Format, 2)), L"ab");
    ASSERT_TRUE(readInto(set, setWithValue("1e000000 04000000 61626364")));
    EXPECT_STREQ(static_cast<char*>(set.Get(Format, 2)), "abcd");
}
