#include <ztlib/ztarray.h>
#include <ztlib/ztmap.h>

#include "support/archived.h"
#include "support/memory.h"

#include <deque>

using namespace ZtLib300;
using zttest::Bytes;
using zttest::fromHex;

namespace {

class Tag : public ZtObject {
    DECLARE_SERIAL(Tag)

    ZtReturn serialize(ZtArchive& archive) override
    {
        return archive.IsStoring() ? archive.store(number) : archive.load(number);
    }

    BYTE number = 0;
};

IMPLEMENT_SERIAL(Tag, ZtObject, 0)

template <class Collection>
Bytes stored(Collection& collection)
{
    return zttest::archivedBy([&](ZtArchive& archive) { return collection.serialize(archive); });
}

template <class Collection>
ZtReturn load(Collection& collection, std::span<const BYTE> bytes)
{
    return zttest::unarchive(bytes,
                             [&](ZtArchive& archive) { return collection.serialize(archive); });
}

/// Loads `hex` whole, cut short at every length, and with forged counts at `countOffset`.
template <class Collection, class Check>
void expectStoredForm(const char* hex, Check check, size_t countOffset = 0)
{
    SCOPED_TRACE(hex);
    const Bytes bytes = fromHex(hex);
    Collection whole;
    ASSERT_EQ(load(whole, bytes), ZtRNoError);
    EXPECT_TRUE(check(whole));
    EXPECT_EQ(stored(whole), bytes);

    for (size_t length = 0; length < bytes.size(); ++length) {
        Collection cut;
        EXPECT_EQ(load(cut, std::span(bytes).first(length)), AEEndOfFile) << length;
    }

    const zttest::AllocationCounter counter;
    for (const auto& [count, code] :
         {std::pair("FFFFFF7F", AEEndOfFile), std::pair("FFFFFFFF", ZtRMemoryFull)}) {
        Bytes forged = bytes;
        std::ranges::copy(fromHex(count), forged.begin() + countOffset);
        Collection partial;
        EXPECT_EQ(load(partial, forged), code);
    }
    EXPECT_LT(counter.largest(), 100'000u);
}

int numberOf(const CObject* object)
{
    return dynamic_cast<const Tag&>(*object).number;
}

TEST(Persistence, ArraysOfValues)
{
    expectStoredForm<ZtByteArray>("02000000 01 FF", [](auto& a) { return a[1] == 0xFF; });
    expectStoredForm<ZtWordArray>("02000000 0100 3412", [](auto& a) { return a[1] == 0x1234; });
    expectStoredForm<ZtDWordArray>("01000000 78563412", [](auto& a) { return a[0] == 0x12345678; });
    expectStoredForm<ZtStringArray>("02000000 FFFEFF00 FFFEFF02 6100AC20",
                                    [](auto& a) { return a[0].IsEmpty() && a[1] == L"a€"; });
    expectStoredForm<ZtBitArray>(
        "0A000000 02000000 0102", [](auto& a) { return a.size() == 10 && a[9] && !a[8]; }, 4);
}

TEST(Persistence, CollectionsOfObjects)
{
    expectStoredForm<ZtObArray>("04000000 FFFF 0000 0300 546167 07 0000 0180 08 0200", [](auto& a) {
        return numberOf(a[0]) == 7 && !a[1] && numberOf(a[2]) == 8 && a[3] == a[0];
    });
    expectStoredForm<ZtMapStringToOb>("01000000 FFFEFF01 6B00 FFFF 0000 0300 546167 07",
                                      [](auto& m) {
                                          ZtObject* value = nullptr;
                                          return m.lookup(L"k", value) && numberOf(value) == 7;
                                      });
    expectStoredForm<ZtMapObToOb>("01000000 FFFF 0000 0300 546167 07 0180 08", [](auto& m) {
        ZtObject* key = nullptr;
        ZtObject* value = nullptr;
        POSITION position = m.getStartPosition();
        m.getNextAssoc(position, key, value);
        return numberOf(key) == 7 && numberOf(value) == 8;
    });
}

TEST(Persistence, AFailedLoadKeepsWhatWasRead)
{
    ZtObArray objects;
    EXPECT_EQ(load(objects, fromHex("03000000 FFFF 0000 0300 546167 07 0180 08 0180")),
              AEEndOfFile);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(numberOf(objects[1]), 8);
    objects.deleteAll();

    ZtBitArray bits;
    EXPECT_EQ(load(bits, fromHex("0A000000 02000000 01")), AEEndOfFile);
    EXPECT_EQ(bits.size(), 8);
}

TEST(Persistence, AMapRefusesWhatIsNoZtObject)
{
    const std::string wordArray = "FFFF 0000 0A00 43576F72644172726179 0000";
    ZtMapStringToOb byName;
    EXPECT_EQ(load(byName, fromHex("01000000 FFFEFF01 6B00" + wordArray)), AEBadClass);
    ZtMapObToOb byObject;
    EXPECT_EQ(load(byObject, fromHex("01000000" + wordArray + "0000")), AEBadClass);
    EXPECT_EQ(byName.size() + byObject.size(), 0u);

    ZtObArray anyObjects;
    EXPECT_EQ(load(anyObjects, fromHex("01000000" + wordArray)), ZtRNoError);
    anyObjects.deleteAll();
}

/// What `collection.serialize` returns when the archive can no longer write to its stream: the
/// archive's buffer is nearly full, so the count is what sends it to a stream that cannot grow.
template <class Collection>
ZtReturn storeIntoAFullStream(Collection& collection)
{
    BYTE block[8] = {};
    ZtMemFile file;
    static_cast<CMemFile*>(file.getCFilePtr())->Attach(block, sizeof block);
    constexpr int bufferSize = 128;
    ZtArchive archive(&file, CArchive::store, bufferSize);
    for (int i = 0; i + 1 < bufferSize; ++i)
        EXPECT_EQ(archive.store(BYTE{0}), ZtRNoError);
    const ZtReturn code = collection.serialize(archive);
    archive.Abort();
    return code;
}

TEST(Persistence, AFailedWriteOfTheCountIsReported)
{
    ZtMapStringToOb byName;
    ZtMapObToOb byObject;
    ZtObArray objects;
    EXPECT_EQ(storeIntoAFullStream(byName), ZtRMemoryFull);
    EXPECT_EQ(storeIntoAFullStream(byObject), ZtRMemoryFull);
    EXPECT_EQ(storeIntoAFullStream(objects), ZtRMemoryFull);
}

TEST(Persistence, AMapStoresItsWholeCountThoughItsSizeWraps)
{
    std::deque<Tag> keys(0x10001);
    ZtMapObToOb map;
    for (Tag& key : keys)
        map.add(&key, nullptr);
    EXPECT_EQ(map.size(), 1);

    const Bytes bytes = stored(map);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), fromHex("01000100"));
}

} // namespace
