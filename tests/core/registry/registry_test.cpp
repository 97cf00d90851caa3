/*
 * Checks the typed registry values and the key class against what the registry really holds.
 * writeRaw and readRaw go straight to the Windows functions, so the bytes written by a class are
 * compared without that class reading them back, and data of the wrong type or size can be planted
 * for it. Nearly everything happens below one key of HKEY_CURRENT_USER, and the tests that count
 * values need that key to start out empty.
 */
#include "support/files.h"

#include <gtest/gtest.h>
#include <ztlib/regvaluebase.h>
#include <ztlib/ztregkey.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr wchar_t keyName[] = L"Software\\Test";

void writeRaw(const wchar_t* name, DWORD type, std::string_view hex)
{
    const Bytes data = fromHex(hex);
    // A failed ASSERT leaves only this helper, not the test that called it. It also requires the
    // function to return void.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, keyName, name, type, data.data(),
                              static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
}

Bytes readRaw(const wchar_t* name)
{
    win::UniqueRegKey key;
    // Values longer than 64 bytes make the query fail. The size goes in as the capacity and comes
    // back as the number of bytes stored.
    Bytes data(64);
    DWORD size = static_cast<DWORD>(data.size());
    RegOpenKeyExW(HKEY_CURRENT_USER, keyName, 0, KEY_READ, key.put());
    EXPECT_EQ(RegQueryValueExW(key.get(), name, nullptr, nullptr, data.data(), &size),
              ERROR_SUCCESS);
    data.resize(size);
    return data;
}

bool keyExists(const wchar_t* path)
{
    win::UniqueRegKey key;
    return RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, key.put()) == ERROR_SUCCESS;
}

TEST(RegistryValues, AreWrittenInTheirRegistryForm)
{
    EXPECT_TRUE(ZtRegBoolean(HKEY_CURRENT_USER, keyName, L"flag").set(true));
    EXPECT_TRUE(ZtRegDWORD(HKEY_CURRENT_USER, keyName, L"number").set(0x01020304));
    EXPECT_TRUE(ZtRegString(HKEY_CURRENT_USER, keyName, L"text").set(L"abc"));
    EXPECT_TRUE(ZtRegString(HKEY_CURRENT_USER, keyName, L"empty").set(L""));
    EXPECT_EQ(readRaw(L"flag"), fromHex("01000000"));
    // The lowest byte comes first, so 0x01020304 is stored as 04 03 02 01.
    EXPECT_EQ(readRaw(L"number"), fromHex("04030201"));
    // Text is stored with its terminating NUL, so even an empty string takes two bytes.
    EXPECT_EQ(readRaw(L"text"), fromHex("6100 6200 6300 0000"));
    EXPECT_EQ(readRaw(L"empty"), fromHex("0000"));

    bool flag = false;
    // A Boolean is read from a DWORD, and a number other than 1 counts as true as well.
    EXPECT_TRUE(ZtRegBoolean(HKEY_CURRENT_USER, keyName, L"number").get(&flag));
    EXPECT_TRUE(flag);
}

TEST(RegistryValues, WhatCannotBeReadGivesTheDefault)
{
    writeRaw(L"text", REG_SZ, "6100 6200");
    writeRaw(L"short", REG_DWORD, "0100");
    // One value is absent, one has the four bytes of a DWORD but the type of a string, and one is
    // two bytes short. Without a default, get fails and leaves the variable at 1; with the default
    // 9 it succeeds and stores 9.
    for (const wchar_t* name : {L"missing", L"text", L"short"}) {
        DWORD value = 1;
        EXPECT_FALSE(ZtRegDWORD(HKEY_CURRENT_USER, keyName, name).get(&value));
        EXPECT_EQ(value, 1U);
        EXPECT_TRUE(ZtRegDWORD(HKEY_CURRENT_USER, keyName, name, 9).get(&value));
        EXPECT_EQ(value, 9U);
    }
}

TEST(RegistryValues, TextEndsAtItsFirstNulOrItsSize)
{
    // In the first case the data ends without a NUL and with half a character, which is dropped.
    // In the last there is no data at all, and the old text must still be replaced.
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"6100 6200 63", L"ab"}, {"6100 0000 6200 0000", L"a"}, {"", L""}};
    for (const auto& [hex, expected] : cases) {
        writeRaw(L"text", REG_SZ, hex);
        ZtString text = L"old";
        EXPECT_TRUE(ZtRegString(HKEY_CURRENT_USER, keyName, L"text").get(&text));
        EXPECT_STREQ(text, expected);
        EXPECT_EQ(text.getNCHARCount(), text.getCharCount());
    }
}

TEST(RegistryValues, OverlongNamesAreRefusedNotCut)
{
    const ZtString longest(L'n', 255);
    ASSERT_TRUE(ZtRegDWORD(HKEY_CURRENT_USER, keyName, longest).set(1));

    // One character more than the 255 allowed. Were the name cut to fit, set(2) would overwrite
    // the value stored above, which must still be 1.
    const ZtRegDWORD overlong(HKEY_CURRENT_USER, keyName, longest + L'n');
    DWORD value = 0;
    EXPECT_FALSE(overlong.set(2));
    EXPECT_FALSE(overlong.get(&value));
    EXPECT_EQ(readRaw(longest), fromHex("01000000"));
}

TEST(RegistryKey, IsWritableOnlyAfterUnlocking)
{
    // Constructing the object creates the key if it is missing, but grants reading only until
    // unlock is called.
    ZtRegKey key(HKEY_CURRENT_USER, keyName);
    EXPECT_TRUE(keyExists(keyName));
    EXPECT_FALSE(key.addValue(L"a", L"text"));
    ASSERT_TRUE(key.unlock());
    EXPECT_TRUE(key.addValue(L"a", L"text"));
    writeRaw(L"b", REG_DWORD, "01000000");

    ZtString name;
    ZtString data;
    EXPECT_EQ(key.getNumValues(), 2);
    EXPECT_TRUE(key.getValue(0, &name, &data));
    EXPECT_STREQ(name + L'=' + data, L"a=text");
    // Value 1 is the DWORD written past the class. Its data cannot be had as text, so getValue
    // succeeds only when no data is asked for.
    EXPECT_FALSE(key.getValue(1, &name, &data));
    EXPECT_TRUE(key.getValue(1, &name, nullptr));
    EXPECT_FALSE(key.getValue(2, &name, nullptr));
    EXPECT_TRUE(key.deleteValue(L"a"));
    EXPECT_FALSE(key.deleteValue(L"a"));

    EXPECT_TRUE(key.addValue(L"empty", L""));
    // Here an empty text becomes a single zero byte, whereas ZtRegString stores two.
    EXPECT_EQ(readRaw(L"empty"), fromHex("00"));
    EXPECT_THROW(ZtRegKey(HKEY{}, keyName), HRESULT);
}

TEST(RegistryKey, CopiesAndChildrenOutliveTheirSource)
{
    auto parent = std::make_unique<ZtRegKey>(HKEY_CURRENT_USER, keyName);
    // The copy and the child need handles of their own, since the parent is destroyed before
    // either is used.
    const ZtRegKey copy = *parent;
    ZtRegKey child(*parent, L"Child");
    parent->unlock();
    parent.reset();

    ZtString data;
    ASSERT_TRUE(child.unlock());
    // getValueData takes the name of a subkey and reads its unnamed value, the one that child
    // writes by passing a null name.
    EXPECT_FALSE(copy.getValueData(L"Child", &data));
    EXPECT_TRUE(child.addValue(nullptr, ZtString(L'x', 1023)));
    EXPECT_TRUE(copy.getValueData(L"Child", &data));
    EXPECT_EQ(data.getCharCount(), 1023U);
    // One character above what getValueData can return: the value is stored, but reading it fails.
    EXPECT_TRUE(child.addValue(nullptr, ZtString(L'x', 1024)));
    EXPECT_FALSE(copy.getValueData(L"Child", &data));
}

TEST(RegistryKey, StaysReadableWhenUnlockingFails)
{
    HKEY base = nullptr;
    ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, keyName, &base), ERROR_SUCCESS);
    ZtRegKey key(base, L"Child");
    // unlock has to open the key again through the base, which is now closed. The handle from the
    // constructor remains and still answers the count below.
    RegCloseKey(base);
    EXPECT_FALSE(key.unlock());
    EXPECT_EQ(key.getNumValues(), 0);
}

TEST(RegistryKey, DeletesAWholeSubtreeAndNothingElse)
{
    ZtRegKey key(HKEY_CURRENT_USER, keyName);
    // The temporary object exists only for its constructor, which creates the key along with any
    // parents in the path.
    for (const wchar_t* path : {L"Tree\\A\\Deep", L"Tree\\B", L"Other"})
        ZtRegKey(key, path);

    EXPECT_TRUE(key.deleteSubKey(L"Tree"));
    EXPECT_TRUE(key.deleteSubKey(L"Missing"));
    // To the registry functions an empty name stands for the key itself, so accepting it would
    // delete more than a subkey.
    EXPECT_FALSE(key.deleteSubKey(L""));
    EXPECT_FALSE(keyExists(L"Software\\Test\\Tree"));
    EXPECT_TRUE(keyExists(L"Software\\Test\\Other"));
}

} // namespace
