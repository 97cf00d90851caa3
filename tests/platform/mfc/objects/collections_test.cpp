/*
 * Checks the array, list and map classes for contents, refused arguments, stored form and
 * behaviour when memory runs out. Expected contents are written out or kept in a standard
 * container beside the one under test. Errors are compared by the class name that thrownBy returns
 * for the exception it caught.
 */
#include <afxcoll.h>

#include "support/files.h"
#include "support/memory.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using zttest::thrownBy;

namespace {

// Walks the list in both directions and compares the results, so a broken backward link shows up
// even where the forward order is right.
std::vector<int> elementsOf(const CList<int>& list)
{
    std::vector<int> forwards;
    for (POSITION position = list.GetHeadPosition(); position;)
        forwards.push_back(list.GetNext(position));
    std::vector<int> backwards;
    for (POSITION position = list.GetTailPosition(); position;)
        backwards.insert(backwards.begin(), list.GetPrev(position));
    EXPECT_EQ(forwards, backwards);
    return forwards;
}

TEST(CArray, GrowsWithZerosAndRefusesBadIndexes)
{
    CArray<int> array;
    array.Add(7);
    // Passes a reference into the array that is about to grow, so the value must be read before
    // the old storage goes. Inserting at 3 gives 7 0 0 7 7, SetAtGrow extends that to 7 0 0 7 7 0
    // 7, and RemoveAt takes out the first zero.
    array.InsertAt(3, array[0], 2);
    array.SetAtGrow(6, array[0]);
    array.RemoveAt(1);
    EXPECT_EQ(std::vector(array.GetData(), array.GetData() + array.GetSize()),
              std::vector({7, 0, 7, 7, 0, 7}));

    EXPECT_EQ(thrownBy([&] { array.GetAt(6); }), "CInvalidArgException");
    EXPECT_EQ(thrownBy([&] { array.SetAtGrow(-1, 0); }), "CInvalidArgException");
    EXPECT_EQ(thrownBy([&] { array.RemoveAt(5, 2); }), "CInvalidArgException");
    EXPECT_EQ(thrownBy([&] { array.SetSize(-1); }), "CInvalidArgException");
    // The element count is valid, but its size in bytes overflows, hence the memory exception.
    EXPECT_EQ(thrownBy([&] { array.SetSize(INTPTR_MAX); }), "CMemoryException");
    EXPECT_EQ(array.GetSize(), 6);
}

TEST(CArray, NumbersAreStoredWithANarrowOrAWideCount)
{
    const auto stored = [](CObject& array) {
        CMemFile file;
        CArchive archive(&file, CArchive::store);
        array.Serialize(archive);
        // Flushes the archive's buffer; before this the file may still be short.
        archive.Close();
        zttest::Bytes bytes(file.GetLength());
        file.SeekToBegin();
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        return bytes;
    };
    const auto load = [](CObject& array, zttest::Bytes bytes) {
        CMemFile file;
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.SeekToBegin();
        CArchive archive(&file, CArchive::load);
        return thrownBy([&] { array.Serialize(archive); });
    };

    CWordArray words;
    // Claims 0x7FFFFFFF words but holds one. The load fails at the end of the data, and the word
    // that did arrive, 0x1234, stays in the array.
    EXPECT_EQ(load(words, zttest::fromHex("FFFF FFFFFF7F 3412")), "CArchiveException");
    EXPECT_EQ(stored(words), zttest::fromHex("0100 3412"));

    CByteArray many;
    // 0xFFFF is the smallest count that needs the wide form, because as a 16-bit count it marks
    // that a 32-bit one follows.
    many.SetSize(0xFFFF);
    const zttest::Bytes bytes = stored(many);
    EXPECT_EQ(zttest::Bytes(bytes.begin(), bytes.begin() + 6), zttest::fromHex("FFFF FFFF0000"));
    EXPECT_EQ(load(many, bytes), "");
    EXPECT_EQ(many.GetSize(), 0xFFFF);
}

TEST(CList, PositionsSurviveEditsAroundThem)
{
    // Blocks of two nodes make five elements span several blocks.
    CList<int> list(2);
    const POSITION three = list.AddTail(3);
    list.AddHead(1);
    list.InsertBefore(three, 2);
    const POSITION secondTwo = list.InsertAfter(three, 2);
    list.AddTail(5);
    EXPECT_EQ(elementsOf(list), std::vector({1, 2, 3, 2, 5}));
    // The search starts after the given position, so it passes over the earlier 2.
    EXPECT_EQ(list.Find(2, three), secondTwo);

    EXPECT_EQ(list.RemoveHead(), 1);
    EXPECT_EQ(list.RemoveTail(), 5);
    list.RemoveAt(three);
    EXPECT_EQ(elementsOf(list), std::vector({2, 2}));

    list.RemoveAll();
    EXPECT_EQ(thrownBy([&] { list.RemoveHead(); }), "CInvalidArgException");
}

TEST(CMap, AgreesWithTheStandardMapWhileItGrows)
{
    CMap<DWORD, DWORD, int, int> map;
    std::map<DWORD, int> expected{{0, -1}};
    // Key 0 is never drawn below, where keys run from 16 to 80000, so this element must keep its
    // address while the table grows.
    const int* anchored = &(map[0] = -1);

    std::mt19937 random(1);
    for (int step = 0; step < 30'000; ++step) {
        const DWORD key = (random() % 5000 + 1) * 16;
        if (step % 3 == 0)
            ASSERT_EQ(map.RemoveKey(key), static_cast<BOOL>(expected.erase(key)));
        else
            map.SetAt(key, expected[key] = step);
    }
    EXPECT_EQ(&map[0], anchored);

    std::map<DWORD, int> walked;
    DWORD key = 0;
    int value = 0;
    POSITION position = map.GetStartPosition();
    while (position) {
        map.GetNextAssoc(position, key, value);
        walked[key] = value;
        // Allowed during the walk, because GetNextAssoc has already moved position past this key.
        map.RemoveKey(key);
    }
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    EXPECT_EQ(thrownBy([&] { map.GetNextAssoc(position, key, value); }), "CInvalidArgException");
}

TEST(CMap, AFailedInsertionLosesNothing)
{
    CMapStringToString map(3);
    for (int count = 0; count < 40; ++count) {
        const std::wstring key = std::to_wstring(count);
        // Retries the same insertion with one more allocation allowed each time, so every
        // allocation it makes fails once. The loop ends when the entry finally goes in.
        for (size_t allowed = 0; map.GetCount() == count; ++allowed) {
            const auto failing = zttest::FailingAllocation::after(allowed);
            thrownBy([&] { map.SetAt(key.c_str(), key.c_str()); });
            ASSERT_EQ(map.GetCount(), count + !failing.happened());
        }
    }
    for (int count = 0; count < 40; ++count) {
        CString value;
        EXPECT_TRUE(map.Lookup(std::to_wstring(count).c_str(), value));
        EXPECT_EQ(value.GetString(), std::to_wstring(count));
    }
}

} // namespace
