/*
 * Stores values through an archive over an in-memory file, compares the bytes with hex text, and
 * reads the same hex back, so that a change in either direction shows. The fixture keeps one
 * loading archive and its file at a time, and asking for another invalidates the reference to the
 * last. The later tests cover classes, objects and the result codes for input that ends early, a
 * wrong direction and a full file.
 */
#include "support/host.h"
#include "support/streams.h"

#include <ztlib/ztarchive.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

class Counter : public ZtObject {
    DECLARE_SERIAL(Counter)

    ZtReturn serialize(ZtArchive& archive) override
    {
        return archive.IsStoring() ? archive.store(count) : archive.load(count);
    }

    WORD count = 0;
};

IMPLEMENT_SERIAL(Counter, ZtObject, 1)

class Archive : public testing::Test {
protected:
    /// Checks a value against its stored bytes, in both directions.
    template <class Value>
    void expectForm(const Value& value, const char* hex)
    {
        FakeFile file;
        ZtArchive storing(&file, CArchive::store);
        EXPECT_OK(storing.store(value));
        // Closing writes out what the archive still buffers; without it the comparison could miss
        // bytes.
        storing.Close();
        EXPECT_EQ(file.stream->bytes, fromHex(hex));

        Value loaded = {};
        EXPECT_OK(loading(hex).load(loaded));
        EXPECT_TRUE(loaded == value) << hex;
    }

    ZtArchive& loading(const char* hex)
    {
        // The argument of the next line is evaluated first and destroys the old file, so the
        // archive that points to it has to go before.
        m_archive.reset();
        return m_archive.emplace(&m_file.emplace(fromHex(hex)), CArchive::load);
    }

private:
    TestHost m_host;
    std::optional<FakeFile> m_file;
    std::optional<ZtArchive> m_archive;
};

TEST_F(Archive, StoresValuesLittleEndian)
{
    expectForm(BYTE{0xFE}, "FE");
    expectForm('A', "41");
    expectForm(static_cast<signed char>(-2), "FE");
    expectForm(WORD{0x1234}, "3412");
    expectForm(short{-2}, "FEFF");
    expectForm(-2L, "FEFFFFFF");
    expectForm(DWORD{0x12345678}, "78563412");
    expectForm(1.5f, "0000C03F");
    expectForm(1.5, "000000000000F83F");
    expectForm(CString(L"abc"), "FFFEFF03 610062006300");
    expectForm(TwipPoint{1, -1}, "01000000 FFFFFFFF");
    expectForm(TwipSize{1, 2}, "01000000 02000000");
    expectForm(TwipRect{1, 2, 3, 4}, "01000000 02000000 03000000 04000000");

    CString text;
    // Without the mark FFFEFF the length counts one-byte characters, and E9 widens to the single
    // unit 00E9.
    EXPECT_OK(loading("03 4142E9").load(text));
    EXPECT_STREQ(text, L"AB\xE9");
}

TEST_F(Archive, StoresEnumerationsBstrsClassesAndObjects)
{
    // In order: -2 in 16 bits; a null BSTR as the flag 1 alone; "A" as the flag 0 and the CString
    // form; the class as schema 1, name length 7 and "Counter"; the object as the tag FFFF, the
    // same class form and its count 5.
    const char* const hex = "FEFF  0100  0000 FFFEFF01 4100  0100 0700 436F756E746572"
                            "FFFF 0100 0700 436F756E746572 0500";
    FakeFile file;
    ZtArchive storing(&file, CArchive::store);
    Counter counter;
    counter.count = 5;
    EXPECT_OK(storing.storeEnum(-2));
    EXPECT_OK(storing.store(BSTR{}));
    EXPECT_OK(storing.store(win::UniqueBstr(::SysAllocString(L"A")).get()));
    EXPECT_OK(storing.storeClass(RUNTIME_CLASS(Counter)));
    EXPECT_OK(storing.storeObject(&counter));
    storing.Close();
    EXPECT_EQ(file.stream->bytes, fromHex(hex));

    ZtArchive& archive = loading(hex);
    int enumeration = 0;
    win::UniqueBstr none, text;
    CRuntimeClass* runtimeClass = nullptr;
    CObject* object = nullptr;
    ASSERT_OK(archive.loadEnum(enumeration));
    ASSERT_OK(archive.load(*none.put()));
    ASSERT_OK(archive.load(*text.put()));
    ASSERT_OK(archive.loadClass(runtimeClass));
    ASSERT_OK(archive.loadObject(object, RUNTIME_CLASS(ZtObject)));
    EXPECT_EQ(enumeration, -2);
    EXPECT_FALSE(none);
    EXPECT_STREQ(text.get(), L"A");
    EXPECT_EQ(runtimeClass, RUNTIME_CLASS(Counter));
    // The loaded object belongs to the caller, so the pointer takes it over and deletes it.
    EXPECT_EQ(std::unique_ptr<Counter>(static_cast<Counter*>(object))->count, 5);

    // A class name that is not registered, here "Z", loads as null and is no error.
    EXPECT_OK(loading("0100 0100 5A").loadClass(runtimeClass));
    EXPECT_EQ(runtimeClass, nullptr);
}

TEST_F(Archive, TurnsExceptionsIntoCodes)
{
    long value = 7;
    EXPECT_EQ(loading("0102").load(value), AEEndOfFile);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(loading("").store(value), AEReadOnly);
    CObject* object = nullptr;
    EXPECT_EQ(loading("FFFF 0100 0700 436F756E746572 05").loadObject(object, nullptr), AEEndOfFile);
    EXPECT_EQ(loading("FFFF 0100 0700 436F756E746572").loadObject(object, RUNTIME_CLASS(CFile)),
              AEBadClass);

    FakeFile file;
    file.stream->capacity = 100;
    ZtArchive storing(&file, CArchive::store);
    EXPECT_EQ(storing.load(value), AEWriteOnly);
    // The text takes 10,000 bytes against a capacity of 100, so the store itself has to report the
    // full disk.
    EXPECT_EQ(storing.store(CString(L'x', 5000)), FEDiskFull);
}

} // namespace
