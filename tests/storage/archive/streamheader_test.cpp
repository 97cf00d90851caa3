/*
 * Writes and reads streams whose body is compressed and encrypted behind a header in the clear.
 * Saving means storeStreamHeader, the records, then compress, which brings the body into the
 * stream; loading means loadStreamHeader, the records, then endDecompress. The document supplies
 * the key, and settings travel between it and the header. The tests check the header's bytes, have
 * Python and OpenSSL decode a body, and damage, cut or interrupt streams to see that a result code
 * comes back.
 */
#include "support/document.h"
#include "support/host.h"
#include "support/memory.h"
#include "support/process.h"
#include "support/streams.h"

#include <ztlib/ztrecordarchive.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr Int16u defaultVersion = 0x0700;
// The header has 5 bytes of type and length, three words, the vector of 16 bytes and one more
// word: 5 + 6 + 16 + 2 = 29. The vector therefore starts at 5 + 6 = 11.
constexpr size_t headerSize = 29;
constexpr size_t ivOffset = 11;

class StreamHeader : public testing::Test {
protected:
    StreamHeader() { document.setEncryptionKey(key.data()); }

    std::unique_ptr<ZtRecordArchive> open(const win::ComPtr<FakeStream>& stream)
    {
        auto archive = std::make_unique<ZtRecordArchive>(new FakeFile(stream), defaultVersion, 0);
        archive->setDocument(&document);
        return archive;
    }

    std::unique_ptr<ZtRecordArchive> open(Bytes bytes = {})
    {
        return open(win::makeCom<FakeStream>(std::move(bytes)));
    }

    static ZtReturn storeRecords(ZtRecordArchive& archive, Int32u count)
    {
        for (Int32u i = 0; i < count; ++i) {
            // String format and length size change with the index, so that headers of different
            // forms follow one another in the body.
            archive.setWriteStringsUsingEnhancedFormat(i % 2);
            ZT_RETURN_IF_ERROR(archive.startRecord(5, defaultVersion, i % 3 ? 1 : 4));
            ZT_RETURN_IF_ERROR(archive.store(i * i));
            ZT_RETURN_IF_ERROR(archive.store(L"secret"));
            ZT_RETURN_IF_ERROR(archive.endRecord());
        }
        return ZtRNoError;
    }

    static ZtReturn save(ZtRecordArchive& archive, Int32u count)
    {
        ZT_RETURN_IF_ERROR(archive.storeStreamHeader());
        ZT_RETURN_IF_ERROR(storeRecords(archive, count));
        // Until this call the stream has the header but no finished body, so leaving it out would
        // lose the records.
        return archive.compress();
    }

    Bytes saved(Int32u count)
    {
        const auto stream = win::makeCom<FakeStream>();
        EXPECT_OK(save(*open(stream), count));
        return stream->bytes;
    }

    /// Whatever this succeeds in reading must be what was stored.
    static ZtReturn loadRecords(ZtRecordArchive& archive, Int32u count)
    {
        for (Int32u i = 0; i < count; ++i) {
            Int16s isNext = FALSE;
            Int16u version = defaultVersion;
            Int32u length = 0, number = 0;
            ZtString text;
            // Peeking at the type first must not disturb the header load that follows.
            ZT_RETURN_IF_ERROR(archive.isTSLVRecordOfType(5, isNext));
            ZT_RETURN_IF_ERROR(archive.loadNextRecordHeader(5, version, StopRecordType, length));
            ZT_RETURN_IF_ERROR(archive.load(number));
            ZT_RETURN_IF_ERROR(archive.load(text));
            ZT_RETURN_IF_ERROR(archive.skipRestOfRecord());
            EXPECT_TRUE(isNext && number == i * i && text == L"secret") << i;
        }
        return ZtRNoError;
    }

    static ZtReturn load(ZtRecordArchive& archive, Int32u count)
    {
        ZT_RETURN_IF_ERROR(archive.loadStreamHeader());
        ZT_RETURN_IF_ERROR(loadRecords(archive, count));
        // The end is checked as well, so that damage behind the last record can still fail the
        // load.
        return archive.endDecompress();
    }

    TestHost host;
    TestDocument document;
    const Bytes key = fromHex("000102030405060708090A0B0C0D0E0F");
};

TEST_F(StreamHeader, CarriesTheDocumentsSettingsAndAFreshVector)
{
    document.setUseFixedEncryptionKey(FALSE);
    document.setEncryptionVersion(7);
    const Bytes bytes = saved(0);
    // The first word of the contents says that the body is encrypted and the third that the key is
    // not the fixed one. The second is 0100 although the document's encryption version was set to
    // 7.
    EXPECT_EQ(slice(bytes, 0, ivOffset), fromHex("4400 FFFF 18  0001 0100 0000"));
    EXPECT_EQ(slice(bytes, ivOffset + 16, 2), fromHex("0001"));
    EXPECT_NE(slice(bytes, ivOffset, 16), slice(saved(0), ivOffset, 16));

    // Set to the opposite of what was saved, so that the check below proves that the header
    // changed it.
    document.setUseFixedEncryptionKey(TRUE);
    const auto archive = open(bytes);
    Int16s compressed = FALSE;
    // Asking this before the header is loaded must leave the reading position alone, since the
    // load below starts with the header.
    ASSERT_OK(archive->isCompressed(compressed));
    EXPECT_TRUE(compressed);
    ASSERT_OK(load(*archive, 0));
    EXPECT_TRUE(document.isEncrypted());
    EXPECT_FALSE(document.useFixedEncryptionKey());
    EXPECT_TRUE(archive->areChartStylesEncrypted());
    Bytes iv(16);
    archive->getEncryptionIV(iv.data());
    EXPECT_EQ(iv, slice(bytes, ivOffset, 16));
}

TEST_F(StreamHeader, ReadsAnOlderHeaderAndABodyThatOpenSslEncrypted)
{
    // The first record is of another type and is passed over. The header's length is 0x16 = 22,
    // two less than in a new one: the last word is absent, and the chart styles then count as not
    // encrypted.
    const auto archive = open(fromHex("4003 01 00  4400 FFFF 16  0001 0100 0001"
                                      "F0E0D0C0B0A090807060504030201000 86F24C5EE64CE16C1D2AF9B4"));
    ASSERT_OK(archive->loadStreamHeader());
    EXPECT_FALSE(archive->areChartStylesEncrypted());
    Int16u version = defaultVersion;
    Int32u length = 0;
    BYTE value = 0;
    ASSERT_OK(archive->loadNextRecordHeader(5, version, StopRecordType, length));
    ASSERT_OK(archive->load(value));
    EXPECT_EQ(value, 0x41);

    // A header that calls the body plain and carries no vector: the body is still decrypted, with
    // the vector at zero.
    const auto unflagged = open(fromHex("4400 FFFF 06  0000 0100 0001  CBFFE1B4A2570725AE334560"));
    ASSERT_OK(unflagged->loadStreamHeader());
    EXPECT_FALSE(document.isEncrypted());
    // Cleared so that the value of the first stream cannot pass for that of the second.
    value = 0;
    ASSERT_OK(unflagged->loadNextRecordHeader(5, version, StopRecordType, length));
    ASSERT_OK(unflagged->load(value));
    EXPECT_EQ(value, 0x41);

    // The type 0x65 ends the search for a header; any other type is skipped, so 0003 leads to the
    // end of the stream.
    EXPECT_EQ(open(fromHex("0065"))->loadStreamHeader(), FEStopRecord);
    EXPECT_EQ(open(fromHex("0003"))->loadStreamHeader(), FEEndOfFile);
}

TEST_F(StreamHeader, StockToolsGiveTheRecordsBack)
{
    constexpr Int32u count = 30'000;
    writeFile(tempFolder() / "saved", saved(count));
    // The archive's cipher handles bytes in groups of four in the opposite order to OpenSSL. The
    // script therefore reverses each group of key, vector and body, 00010203 to 03020100, and
    // reverses the output back. The body is padded to whole groups for this and cut to its real
    // length before zlib unpacks it.
    writeFile(tempFolder() / "open.py", R"(
import subprocess, zlib
def swap(data):
    data += bytes(-len(data) % 4)
    return b"".join(data[i:i + 4][::-1] for i in range(0, len(data), 4))
saved = open("saved", "rb").read()
key, iv, body = bytes(range(16)), saved[11:27], saved[29:]
command = ["openssl", "enc", "-d", "-aes-128-cfb", "-K", swap(key).hex(), "-iv", swap(iv).hex()]
plain = swap(subprocess.check_output(command, input=swap(body)))[:len(body)]
open("records", "wb").write(zlib.decompress(plain))
)");
    const Outcome outcome = runTool("/usr/bin/python3 open.py");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;

    const auto plain = win::makeCom<FakeStream>();
    // Without a stream header the same records are written plainly. The temporary archive is gone
    // after this statement and has to have written its buffer out by then.
    ASSERT_OK(storeRecords(*open(plain), count));
    EXPECT_TRUE(readFile(tempFolder() / "records") == plain->bytes);
}

TEST_F(StreamHeader, ALongBodyIsReadAndReadAgain)
{
    constexpr Int32u count = 30'000;
    const auto archive = open(saved(count));
    EXPECT_TRUE(std::filesystem::is_empty(tempFolder()));
    ASSERT_OK(archive->loadStreamHeader());
    ASSERT_OK(loadRecords(*archive, count));
    EXPECT_EQ(loadRecords(*archive, 1), FEEndOfFile);
    // The beginning is that of the body, so records can be read at once without loading the header
    // again, even after the failed read at the end.
    ASSERT_OK(archive->seekToBegin());
    ASSERT_OK(loadRecords(*archive, count));
    EXPECT_OK(archive->endDecompress());
}

TEST_F(StreamHeader, DamageEndsInAResultCode)
{
    constexpr Int32u count = 12;
    const Bytes bytes = saved(count);
    const AllocationCounter allocations;
    // This covers the empty stream up to the one that lacks a single byte.
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_NE(load(*open(slice(bytes, 0, size)), count), ZtRNoError) << size;

    for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
        Bytes flipped = bytes;
        // The remainder binds tighter than the shift: bit 10 is the mask 1 << 2 = 4 in byte 1.
        flipped[bit / 8] ^= 1 << bit % 8;
        const ZtReturn result = load(*open(flipped), count);
        // Elsewhere a bit may not matter, such as one of a header flag or of deflate's padding.
        const bool isVector = bit / 8 >= ivOffset && bit / 8 < ivOffset + 16;
        // A changed vector garbles the first block of the body, so it has to be noticed. For other
        // bits a load may succeed, but loadRecords then checks that the values are the stored
        // ones.
        EXPECT_TRUE(result != ZtRNoError || !isVector) << bit;
    }
    EXPECT_TRUE(std::filesystem::is_empty(tempFolder()));

    document.setEncryptionKey(Bytes(16, 1).data());
    const auto archive = open(bytes);
    // A wrong key comes out as ZtRMemoryFull, and after the failed load the archive refuses to
    // read records.
    EXPECT_EQ(load(*archive, count), ZtRMemoryFull);
    EXPECT_EQ(loadRecords(*archive, 1), ZtRProgrammingError);
    // The peak covers all damaged streams above, so no forged length in them may lead to a large
    // allocation.
    EXPECT_LT(allocations.peakBytes(), 1'000'000);
}

TEST_F(StreamHeader, SavingAndLoadingFailWheneverTheStreamDoes)
{
    constexpr Int32u count = 15'000;
    Bytes bytes;
    // The loop ends with the first save that gets through, whose bytes serve the checks below.
    // Every earlier round has to fail exactly when the stream did.
    for (size_t calls = 0; bytes.empty(); ++calls) {
        const auto stream = win::makeCom<FakeStream>();
        stream->callsUntilFailure = calls;
        const auto archive = open(stream);
        const ZtReturn result = save(*archive, count);
        ASSERT_EQ(result != ZtRNoError, stream->hasFailed) << calls;
        if (result == ZtRNoError)
            bytes = stream->bytes;
    }
    // The disk is full in the middle of the header, right after it, and one byte before the end of
    // the body.
    for (const size_t capacity : {size_t{10}, headerSize, bytes.size() - 1}) {
        const auto stream = win::makeCom<FakeStream>();
        stream->capacity = capacity;
        EXPECT_EQ(save(*open(stream), count), FEDiskFull);
    }
    // Temporary files have to be gone after the failed saves too.
    EXPECT_TRUE(std::filesystem::is_empty(tempFolder()));

    for (size_t calls = 0;; ++calls) {
        const auto stream = win::makeCom<FakeStream>(bytes);
        stream->callsUntilFailure = calls;
        const auto archive = open(stream);
        const ZtReturn result = load(*archive, count);
        ASSERT_EQ(result != ZtRNoError, stream->hasFailed) << calls;
        if (result == ZtRNoError)
            break;
    }
}

TEST_F(StreamHeader, NothingIsWrittenInTheClearWithoutATemporaryFile)
{
    // The folder does not exist, so the temporary file for the records cannot be created.
    host.setTempFilePath((tempFolder() / "missing").c_str());
    const auto stream = win::makeCom<FakeStream>();
    {
        const auto archive = open(stream);
        EXPECT_EQ(archive->storeStreamHeader(), FEGeneric);
        EXPECT_EQ(storeRecords(*archive, 1), ZtRProgrammingError);
        EXPECT_EQ(archive->compress(), ZtRProgrammingError);
    }
    // The archive is destroyed by now, so this also covers anything it might write at the end. The
    // header got out before the failure, and no record followed it.
    EXPECT_EQ(stream->bytes.size(), headerSize);
}

TEST_F(StreamHeader, CallsOutOfTurnAreHarmless)
{
    const auto archive = open();
    // With no header stored or loaded there is no body to finish, and both calls succeed without
    // doing anything.
    EXPECT_OK(archive->compress());
    EXPECT_OK(archive->endDecompress());
    archive->setDocument(nullptr);
    EXPECT_EQ(archive->storeStreamHeader(), ZtRProgrammingError);
    EXPECT_EQ(archive->loadStreamHeader(), ZtRProgrammingError);

    archive->setDocument(&document);
    ASSERT_OK(archive->storeStreamHeader());
    // Between storeStreamHeader and compress the archive is writing, so reading is refused. The
    // refused calls must not spoil the save, which is completed below.
    EXPECT_EQ(loadRecords(*archive, 1), ZtRProgrammingError);
    EXPECT_EQ(archive->endDecompress(), ZtRProgrammingError);
    ASSERT_OK(archive->compress());
    EXPECT_OK(archive->flushBuffer());
}

} // namespace
