/*
 * Writes nested records through a buffered archive over an in-memory stream, compares the bytes
 * with hex text, and reads records back. The fixture holds one archive and its stream; each new
 * writer or reader replaces both, so earlier archive references are dead from then on. Values go
 * between startRecord and endRecord when writing, and between a header load and skipRestOfRecord
 * when reading. Further tests feed in damaged lengths, make the stream fail at successive calls,
 * vary the buffer size and count allocations.
 */
#include "support/host.h"
#include "support/memory.h"
#include "support/streams.h"

#include <ztlib/ztrecordarchive.h>
#include <ztlib/ztresult.h>

#include <functional>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr Int16u defaultVersion = 0x0700;

class Records : public testing::Test {
protected:
    /// Both replace the archive that the test worked on before.
    ZtRecordArchive& writer() { return over({}); }
    // The bytes come by value because callers pass the result of written(), which refers into the
    // stream that is replaced here.
    ZtRecordArchive& over(Bytes bytes)
    {
        stream = win::makeCom<FakeStream>(std::move(bytes));
        return m_archive.emplace(new FakeFile(stream), defaultVersion, 0);
    }

    /// A reader inside the first record of `hex`.
    ZtRecordArchive& inside(const std::string& hex)
    {
        ZtRecordArchive& archive = over(fromHex(hex));
        EXPECT_OK(archive.loadTSLVHeader(type, version, length));
        return archive;
    }

    const Bytes& written()
    {
        // Values may still sit in the archive's buffer, so they are flushed to the stream before
        // its bytes are looked at.
        EXPECT_OK(m_archive->flushBuffer());
        return stream->bytes;
    }

    /// Checks the bytes that `store` puts in a record, and that `load` makes `expected` of them.
    template <class Value>
    void expectForm(const std::function<ZtReturn(ZtRecordArchive&)>& store, const char* hex,
                    const Value& expected, ZtReturn (ZtRecordArchive::*load)(Value&, Int32u&))
    {
        ZtRecordArchive& archive = writer();
        ASSERT_OK(archive.startRecord(1, defaultVersion, 1));
        ASSERT_OK(store(archive));
        ASSERT_OK(archive.endRecord());
        // A record of type 1 with one length byte has the header 4001 LL, so the value starts at
        // offset 3.
        EXPECT_EQ(slice(written(), 3), fromHex(hex));

        ZtRecordArchive& reader = over(written());
        ASSERT_OK(reader.loadTSLVHeader(type, version, length));
        Value loaded = {};
        // Starting at 100 rather than 0 shows that a load adds the bytes it consumed to the count
        // and does not overwrite it.
        Int32u count = 100;
        ASSERT_OK((reader.*load)(loaded, count));
        EXPECT_TRUE(loaded == expected) << hex;
        EXPECT_EQ(count, 100 + fromHex(hex).size());
    }

    template <class Value>
    void expectForm(const Value& value, const char* hex)
    {
        expectForm<Value>([&](auto& archive) { return archive.store(value); }, hex, value,
                          &ZtRecordArchive::load);
    }

    TestHost host;
    win::ComPtr<FakeStream> stream;
    Int16u type = 0;
    Int16u version = defaultVersion;
    Int32u length = 0;

private:
    std::optional<ZtRecordArchive> m_archive;
};

TEST_F(Records, HeaderForms)
{
    using Archive = ZtRecordArchive;
    struct Case {
        Int16u type, version, nLengthBytes;
        const char* hex;
        void (Archive::*option)(Int16s) = nullptr;
        Int16s optionValue = TRUE;
    };
    // The top two bits of the first word give the length field: 0000 none, 4000 one byte, 8000
    // two, C000 four. 2000 says that a version follows, 1000 marks enhanced strings and 0800
    // scrambling. The low ten bits hold the type up to 1023; beyond that, 0400 is set and the type
    // has its own word, so 0xFFFE with version 0x0601 gives 2400 FFFE 0601. Scrambling XORs the
    // contents with the low byte of the type: 41 ^ 05 = 44.
    const Case cases[] = {
        {5, defaultVersion, 0, "0005"},
        {5, defaultVersion, 1, "4005 01 41"},
        {1023, defaultVersion, 2, "83FF 0001 41"},
        {1024, defaultVersion, 4, "C400 0400 00000001 41"},
        {5, 0x0601, 1, "6005 0601 01 41"},
        {0xFFFE, 0x0601, 0, "2400 FFFE 0601"},
        {5, defaultVersion, 1, "6005 0700 01 41", &Archive::setAlwaysWriteSchema},
        {5, defaultVersion, 1, "5005 01 41", &Archive::setWriteStringsUsingEnhancedFormat},
        {0x0105, defaultVersion, 1, "4905 01 44", &Archive::setUseSimpleEncryption},
        {5, defaultVersion, 2, "C005 00000001 41", &Archive::setAllowShortLengthFields, FALSE},
        {5, defaultVersion, 0, "0005", &Archive::setAllowShortLengthFields, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        // A record without a length field cannot have contents, so it gets none; the others get
        // one byte.
        const Int32u valueLength = c.nLengthBytes > 0;
        Archive& archive = writer();
        if (c.option)
            (archive.*c.option)(c.optionValue);
        ASSERT_OK(archive.startRecord(c.type, c.version, c.nLengthBytes));
        ASSERT_OK(archive.storeBlock("A", valueLength));
        ASSERT_OK(archive.endRecord());
        EXPECT_EQ(written(), fromHex(c.hex));

        Archive& reader = over(fromHex(c.hex));
        Int32u count = 0;
        ASSERT_OK(reader.loadTSLVHeader(type, version, length, &count));
        EXPECT_EQ(std::tuple(type, version, length), std::tuple(c.type, c.version, valueLength));
        // The count covers the header alone: 4005 01 41 gives 3, and the length 1 makes up the 4
        // bytes.
        EXPECT_EQ(count + length, fromHex(c.hex).size());
        // Set beforehand so that the comparison also holds for empty records, where the block load
        // has nothing to write.
        char value = 'A';
        ASSERT_OK(reader.loadBlock(&value, valueLength));
        EXPECT_EQ(value, 'A');
    }
}

TEST_F(Records, ValueForms)
{
    expectForm(BYTE{0xFE}, "FE");
    expectForm(static_cast<signed char>(-2), "FE");
    expectForm(Int16u{0x1234}, "1234");
    expectForm(Int16s{-2}, "FFFE");
    expectForm(Int32u{0x12345678}, "12345678");
    expectForm(Int32s{-2}, "FFFFFFFE");
    expectForm(1.5f, "3FC00000");
    expectForm(-1.5, "BFF8000000000000");
    // A coordinate up to 32,767 takes two bytes. A larger one takes four with the top bit set as a
    // mark: 40,000 is 9C40, stored as 80009C40.
    expectForm(TwipPoint{1, 40'000}, "0001 80009C40");
    // Negative coordinates are stored as zero, so the expected value differs from the stored one
    // and has to be given separately.
    expectForm<TwipPoint>(
        [](auto& archive) {
            return archive.store(TwipPoint{-1, 2});
        },
        "0000 0002", TwipPoint{0, 2}, &ZtRecordArchive::load);
    expectForm(TwipSize{1, 2}, "0001 0002");
    expectForm(TwipRect{1, 2, 3, MaxInt32s}, "0001 0002 0003 FFFFFFFF");
    // Text is stored as UTF-8 with a closing zero. The unpaired surrogate D800 gets the three
    // bytes EDA080, and has to come back unchanged.
    expectForm(ZtString(L"a\xE9\xD800"), "61 C3A9 EDA080 00");
    expectForm(ZtString(), "00");
}

TEST_F(Records, CompressedForms)
{
    // The parameter stays generic so that the type of each argument below picks the overload of
    // storeCompressed.
    const auto compressed = [](auto value) {
        return [=](ZtRecordArchive& archive) { return archive.storeCompressed(value); };
    };
    using Archive = ZtRecordArchive;
    expectForm<Int32s>(compressed(32'767L), "7FFF", 32'767, &Archive::loadTwip);
    expectForm<Int32s>(compressed(32'768UL), "80008000", 32'768, &Archive::loadTwip);
    expectForm<Int32s>(compressed(-5L), "0000", 0, &Archive::loadTwip);
    // The long form has 31 bits beside its mark. 0x80000001 does not fit and becomes zero, as a
    // negative number does.
    expectForm<Int32s>(compressed(0x80000001UL), "0000", 0, &Archive::loadTwip);
    expectForm<Int16u>(compressed(Int16s{127}), "7F", 127, &Archive::load8_16);
    // Here the short form is one byte with seven bits, so 128 is the first value to take two: 8000
    // | 0080 = 8080.
    expectForm<Int16u>(compressed(Int16u{128}), "8080", 128, &Archive::load8_16);
    expectForm<Int16u>(compressed(Int16s{-1}), "00", 0, &Archive::load8_16);
    expectForm<Int16u>(compressed(Int16u{32'769}), "00", 0, &Archive::load8_16);
    // An enumeration uses the same one- or two-byte form. 32,767 is the largest number that fits:
    // 7FFF with the mark 8000 is FFFF.
    expectForm<int>([](Archive& archive) { return archive.storeEnum(32'767); }, "FFFF", 32'767,
                    &Archive::loadEnum);
}

TEST_F(Records, StringForms)
{
    ZtRecordArchive& archive = writer();
    for (const Int16s enhanced : {TRUE, FALSE}) {
        archive.setWriteStringsUsingEnhancedFormat(enhanced);
        ASSERT_OK(archive.startRecord(1, defaultVersion, 1));
        ASSERT_OK(archive.store(static_cast<const wchar_t*>(nullptr)));
        ASSERT_OK(archive.store(L""));
        ASSERT_OK(archive.store(L"a\0bc", 3));
        ASSERT_OK(archive.endRecord());
    }
    // An enhanced string starts with a four-byte count of its UTF-8 bytes, closing zero included:
    // null is 0, empty is 1, and "a\0b" is 4. The plain form has the closing zero alone, so null
    // and empty look alike and "a\0b" ends after the a.
    const std::string enhanced = "5001 11 00000000 00000001 00 00000004 61006200";
    EXPECT_EQ(written(), fromHex(enhanced + "4001 04 00 00 6100"));

    ZtRecordArchive& reader = inside(enhanced);
    win::UniqueBstr none, empty;
    ASSERT_OK(reader.load(*none.put()));
    ASSERT_OK(reader.load(*empty.put()));
    EXPECT_FALSE(none);
    EXPECT_STREQ(empty.get(), L"");
    wchar_t* units = nullptr;
    Int32u count = 0, nChars = 0;
    ASSERT_OK(reader.load(units, count, nChars));
    const std::unique_ptr<wchar_t[]> owner(units);
    // The literal has four units with its own terminator, so this checks that nChars includes a
    // terminator found in the record.
    EXPECT_EQ(std::wstring(units, nChars), std::wstring(L"a\0b", 4));
    EXPECT_EQ(count, 8u);
}

TEST_F(Records, UnterminatedAndIllFormedStringsAreTerminated)
{
    // The first text has no closing zero and the second has the byte FF, which is not valid UTF-8.
    // Both end after "ab", and the terminator that the load adds is not counted in nChars.
    for (const char* hex : {"5001 06 00000002 6162", "5001 08 00000004 6162FF63"}) {
        win::UniqueBstr bstr;
        ASSERT_OK(inside(hex).load(*bstr.put()));
        EXPECT_STREQ(bstr.get(), L"ab");

        wchar_t* units = nullptr;
        Int32u count = 0, nChars = 0;
        ASSERT_OK(inside(hex).load(units, count, nChars));
        EXPECT_STREQ(std::unique_ptr<wchar_t[]>(units).get(), L"ab");
        EXPECT_EQ(nChars, 2u);
    }
}

TEST_F(Records, ScramblingAccumulatesInNestedRecords)
{
    ZtRecordArchive& archive = writer();
    archive.setUseSimpleEncryption(TRUE);
    ASSERT_OK(archive.startRecord(0x0105, defaultVersion, 1));
    ASSERT_OK(archive.startRecord(3, defaultVersion, 2));
    ASSERT_OK(archive.store(L"\x06z"));
    ASSERT_OK(archive.endRecord());
    ASSERT_OK(archive.store(Int16u{0x1020}));
    ASSERT_OK(archive.endRecord());
    // The outer key is 05. The inner header 8803 0003 becomes 8D06 0506 under it, and the inner
    // contents use 05 ^ 03 = 06. There the character 06 turns into a zero byte and the terminator
    // into 06, so a reader has to unscramble before it looks for the end. After the inner record
    // the key is 05 again: 1020 becomes 1525.
    const char* const hex = "4905 09  8D06 0506 007C06  1525";
    EXPECT_EQ(written(), fromHex(hex));

    ZtRecordArchive& reader = inside(hex);
    ZtString text;
    Int16u word = 0;
    ASSERT_OK(reader.loadNextRecordHeader(3, version, StopRecordType, length));
    ASSERT_OK(reader.load(text));
    ASSERT_OK(reader.skipRestOfRecord());
    ASSERT_OK(reader.load(word));
    EXPECT_STREQ(text, L"\x06z");
    EXPECT_EQ(word, 0x1020);
}

TEST_F(Records, AStringFormatOutlastsItsRecord)
{
    ZtRecordArchive& archive = writer();
    ASSERT_OK(archive.startRecord(1, defaultVersion, 1));
    archive.setWriteStringsUsingEnhancedFormat(TRUE);
    ASSERT_OK(archive.startRecord(2, defaultVersion, 0));
    ASSERT_OK(archive.endRecord());
    ASSERT_OK(archive.store(L"a"));
    ASSERT_OK(archive.endRecord());
    // Ending the outer record brings back the format that was set when it started.
    EXPECT_FALSE(archive.writeStringsUsingEnhancedFormat());
    // The outer header has no enhanced mark, but record 2 does, and the text after it is enhanced.
    // The reader therefore has to keep the format of record 2 after leaving it.
    const char* const hex = "4001 08 1002 00000002 6100";
    EXPECT_EQ(written(), fromHex(hex));

    ZtRecordArchive& reader = inside(hex);
    ASSERT_OK(reader.loadTSLVHeader(type, version, length));
    ASSERT_OK(reader.skipRestOfRecord());
    ZtString text;
    ASSERT_OK(reader.load(text));
    EXPECT_STREQ(text, L"a");
}

TEST_F(Records, AnOlderReaderSkipsStopsAndRefuses)
{
    ZtRecordArchive& reader = over(fromHex("4003 02 AAAA  0007  6009 0600 03 11 BBBB  4003 01 CC"
                                           "4865 01 00  6009 0701 00"));
    Int32u count = 0;
    ASSERT_OK(reader.loadNextRecordHeader(9, version, StopRecordType, length, &count));
    // The count includes what was passed over: 5 bytes of record 3, 2 of record 7 and the 5 of
    // this header.
    EXPECT_EQ(std::tuple(version, length, count), std::tuple(0x0600, 3u, 12u));
    BYTE known = 0;
    ASSERT_OK(reader.load(known));
    EXPECT_EQ(known, 0x11);
    EXPECT_EQ(reader.getNBytesLeftInRecord(), 2u);
    ASSERT_OK(reader.skipRestOfRecord());

    count = 0;
    // The search put the found version 0x0600 here, so the variable is set back before it is
    // passed in again.
    version = defaultVersion;
    EXPECT_EQ(reader.loadNextRecordHeader(9, version, StopRecordType, length, &count),
              FEStopRecord);
    // Just the 4 bytes of the skipped record count. The stop header stays unread, as the loop
    // below confirms by asking for the next type twice.
    EXPECT_EQ(count, 4u);
    for (const Int16u wanted : {Int16u{9}, StopRecordType}) {
        Int16s isNext = FALSE;
        ASSERT_OK(reader.isTSLVRecordOfType(wanted, isNext));
        EXPECT_EQ(isNext, wanted == StopRecordType);
    }

    // With 0 as the stop type the search passes the stop record and finds version 0x0701, which is
    // newer than 0x0700. The record is open despite the error, so it can be skipped.
    EXPECT_EQ(reader.loadNextRecordHeader(9, version, 0, length), ZtRBadVersion);
    ASSERT_OK(reader.skipRestOfRecord());
    EXPECT_EQ(reader.loadNextRecordHeader(9, version, 0, length), FEEndOfFile);
}

TEST_F(Records, MisuseIsAProgrammingError)
{
    // Contents that do not fit the length field are reported when the record ends: 255 fits one
    // byte and 256 does not, 65,535 fits two and 65,536 does not.
    const auto close = [&](Int16u nLengthBytes, Int32u valueLength) {
        ZtRecordArchive& archive = writer();
        EXPECT_OK(archive.startRecord(1, defaultVersion, nLengthBytes));
        EXPECT_OK(archive.storeBlock(Bytes(valueLength).data(), valueLength));
        return archive.endRecord();
    };
    EXPECT_OK(close(1, 255));
    EXPECT_OK(close(2, 65'535));
    EXPECT_EQ(close(0, 1), ZtRProgrammingError);
    EXPECT_EQ(close(1, 256), ZtRProgrammingError);
    EXPECT_EQ(close(2, 65'536), ZtRProgrammingError);

    ZtRecordArchive& archive = writer();
    BYTE byte = 0;
    EXPECT_EQ(archive.startRecord(1, defaultVersion, 3), ZtRProgrammingError);
    EXPECT_EQ(archive.endRecord(), ZtRProgrammingError);
    EXPECT_EQ(archive.skipRestOfRecord(), ZtRProgrammingError);
    EXPECT_EQ(archive.load(byte), ZtRProgrammingError);
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(ZtRecordArchive(nullptr, 0, 0).store(byte), ZtRProgrammingError);
}

TEST_F(Records, OnlyShortLengthFieldsMayHaveOverflowed)
{
    BYTE bytes[10];
    const std::string values(20, '0');
    ZtRecordArchive& reader = inside("4001 04" + values);
    ASSERT_OK(reader.loadBlock(bytes, 10));
    // A one-byte length is taken as the low byte of a longer one. After 10 bytes of a record of 4,
    // the rest is 4 - 10 modulo 256 = 250, as if the length were 260.
    EXPECT_EQ(reader.getNBytesLeftInRecord(), 250u);
    EXPECT_EQ(inside("C001 00000004" + values).loadBlock(bytes, 10), FEEndOfRecord);
    // The request has to be refused before anything is copied, because the array holds 10 bytes.
    EXPECT_EQ(inside("8001 0004" + values).loadBlock(bytes, MaxInt32u), FEEndOfRecord);

    // The inner header takes two bytes out of a record that claims one. This is reported when the
    // outer record is skipped, not before.
    ZtRecordArchive& overrun = inside("4001 01 0002");
    ASSERT_OK(overrun.loadTSLVHeader(type, version, length));
    ASSERT_OK(overrun.skipRestOfRecord());
    EXPECT_EQ(overrun.skipRestOfRecord(), ZtRBadVersion);
}

TEST_F(Records, ForgedLengthsNeitherLoopNorTakeMemory)
{
    // FFFFFFFA plus the 6 header bytes is 0 in 32 bits, so a position computed that way would lead
    // back to the same record without end.
    for (const char* hex : {"C003 FFFFFFFA", "4003 05 0000"})
        EXPECT_EQ(over(fromHex(hex)).loadNextRecordHeader(9, version, 0, length), FEEndOfFile);

    // A count of 0x40000000 is refused outright, while 0x3FFFFFFF is checked against the record. A
    // four-byte record length is binding and ends the read with FEEndOfRecord. A one-byte length
    // may have overflowed, so there the read goes on until the stream ends.
    const std::pair<const char*, ZtReturn> strings[] = {
        {"5001 05 40000000 61", ZtRProgrammingError}, {"D001 00000005 3FFFFFFF 61", FEEndOfRecord},
        {"D001 7FFFFFFF 3FFFFFFF 61", FEEndOfFile},   {"5001 05 3FFFFFFF 61", FEEndOfFile},
        {"C001 00000002 616161 00", FEEndOfRecord},   {"4001 02 6161", FEEndOfFile}};
    for (const auto& [hex, code] : strings) {
        ZtRecordArchive& reader = inside(hex);
        ZtString text = L"kept";
        const AllocationCounter allocations;
        EXPECT_EQ(reader.load(text), code) << hex;
        // The strings claim up to 0x3FFFFFFF bytes, about a billion. The limit shows that memory
        // is not reserved on the strength of the claim.
        EXPECT_LT(allocations.largest(), 200'000u) << hex;
        EXPECT_STREQ(text, L"kept");
    }
}

/// A scrambled record around `count` others, each with a number and a text of `textLength` units.
ZtReturn storeList(ZtRecordArchive& archive, Int32u count, int textLength)
{
    archive.setUseSimpleEncryption(TRUE);
    ZT_RETURN_IF_ERROR(archive.startRecord(0x21, defaultVersion, 4));
    const ZtString text(L'\x20AC', textLength);
    for (Int32u i = 0; i < count; ++i) {
        archive.setWriteStringsUsingEnhancedFormat(i % 2);
        // Type, version and length size are chosen for the longest header: a type above 1023, a
        // version other than the default and four length bytes make 2 + 2 + 2 + 4 = 10 bytes,
        // which small buffers have to split.
        ZT_RETURN_IF_ERROR(archive.startRecord(0x1234, 1, 4));
        ZT_RETURN_IF_ERROR(archive.store(i));
        ZT_RETURN_IF_ERROR(archive.store(text));
        ZT_RETURN_IF_ERROR(archive.endRecord());
    }
    ZT_RETURN_IF_ERROR(archive.endRecord());
    return archive.flushBuffer();
}

TEST_F(Records, TheBufferSizeChangesNothing)
{
    // The second list has texts of 30,000 units at three UTF-8 bytes, so one text of 90,000 bytes
    // exceeds even the largest buffer size below.
    for (const auto& [count, textLength] : {std::pair{50u, 3}, {4u, 30'000}}) {
        ASSERT_OK(storeList(writer(), count, textLength));
        const Bytes expected = written();

        for (const Int32u size : {0, 1, 7, 64, 64'512}) {
            SCOPED_TRACE(size);
            ZtRecordArchive& archive = writer();
            ASSERT_OK(archive.setFileBufferSize(size));
            ASSERT_OK(storeList(archive, count, textLength));
            EXPECT_TRUE(written() == expected);

            // The same archive turns from writing to reading here, so the changed buffer size
            // applies to both directions.
            ASSERT_OK(archive.seekToBegin());
            ASSERT_OK(archive.loadTSLVHeader(type, version, length));
            for (Int32u i = 0; i < count; ++i) {
                Int32u number = 0;
                ZtString text;
                ASSERT_OK(archive.loadNextRecordHeader(0x1234, version, StopRecordType, length));
                ASSERT_OK(archive.load(number));
                ASSERT_OK(archive.load(text));
                ASSERT_OK(archive.skipRestOfRecord());
                ASSERT_EQ(number, i);
                ASSERT_TRUE(text == ZtString(L'\x20AC', textLength));
            }
            EXPECT_EQ(archive.getNBytesLeftInRecord(), 0u);
        }
    }
}

TEST_F(Records, WritingFailsWheneverTheStreamDoes)
{
    // Each round lets the stream serve one more call before it fails, until a whole list gets
    // through. This way a failure at every call along the way has to come out as a result code.
    for (size_t calls = 0;; ++calls) {
        ZtRecordArchive& archive = writer();
        stream->callsUntilFailure = calls;
        const ZtReturn result = storeList(archive, 3, 30'000);
        ASSERT_EQ(result, stream->hasFailed ? FEHardIO : ZtRNoError) << calls;
        if (result == ZtRNoError)
            break;
    }
    const size_t size = stream->bytes.size();
    // The stream still holds the list of the successful round. Even one byte too few has to be
    // reported, which relies on the flush at the end of storeList.
    for (const size_t capacity : {size_t{0}, size / 2, size - 1}) {
        ZtRecordArchive& archive = writer();
        stream->capacity = capacity;
        EXPECT_EQ(storeList(archive, 3, 30'000), FEDiskFull);
    }
}

TEST_F(Records, ValuesAndRecordsTakeNoAllocation)
{
    ZtRecordArchive& archive = writer();
    // Counting starts after the writer is built, so its own allocations are left out.
    const AllocationCounter allocations;
    ASSERT_OK(storeList(archive, 1000, 5));
    ASSERT_OK(archive.seekToBegin());
    ASSERT_OK(archive.loadTSLVHeader(type, version, length));
    ZtString text;
    while (archive.getNBytesLeftInRecord() > 0) {
        ASSERT_OK(archive.loadTSLVHeader(type, version, length));
        // The number of the record goes into length, which is not needed after the header.
        ASSERT_OK(archive.load(length));
        ASSERT_OK(archive.load(text));
        ASSERT_OK(archive.skipRestOfRecord());
    }
    EXPECT_LT(allocations.count(), 20u);
}

TEST(BitVector, SetsRangesFromTheLowBitUp)
{
    for (Int32u start = 0; start < 32; ++start) {
        for (Int32u end = start; end < 32; ++end) {
            DWORD bits = 0;
            SetBitsInVector(reinterpret_cast<BYTE*>(&bits), start, end);
            ClearBit(reinterpret_cast<BYTE*>(&bits), 9);
            // Both ends belong to the range: 3 to 5 gives 64 - 8 = 0x38, the bits 3, 4 and 5. The
            // 64-bit constants keep the shift valid for an end of 31. The last mask is bit 9,
            // cleared above.
            ASSERT_EQ(bits, ((2ULL << end) - (1ULL << start)) & ~0x200ULL);
        }
    }
}

} // namespace
