/*
 * Tests the compression layer from the zlib step functions up to the seeking reader, with zlib
 * itself as the judge. The helpers deflate, encrypt and prefix bytes without the compressor
 * classes, so input for decompression does not depend on the code that compresses. Files are fakes
 * whose capacity and failures the tests set.
 */
#include "support/host.h"
#include "support/memory.h"
#include "support/streams.h"

#include <ztlib/ztcompressor.h>
#include <ztlib/ztstatussink.h>

#include <zlib.h>

#include <thread>

using namespace ZtLib300;
using namespace zttest;

namespace {

const Bytes key = fromHex("000102030405060708090A0B0C0D0E0F");
const Bytes iv = fromHex("F0E0D0C0B0A090807060504030201000");

Bytes deflated(const Bytes& data)
{
    // compressBound gives the largest size compress2 can need. The call then lowers size to what
    // was written, and the slice keeps that much.
    uLongf size = compressBound(data.size());
    Bytes output(size);
    EXPECT_EQ(compress2(output.data(), &size, data.data(), data.size(), 3), Z_OK);
    return slice(output, 0, size);
}

Bytes inflated(const Bytes& data, uLongf size)
{
    // One spare byte lets a stream that is a byte too long show up as a longer result, and gives
    // empty data a buffer to point at.
    Bytes output(++size);
    EXPECT_EQ(::uncompress(output.data(), &size, data.data(), data.size()), Z_OK);
    return slice(output, 0, size);
}

Bytes encrypted(Bytes data)
{
    RijndaelEncryption cipher(key.data(), 16);
    CFBMode(&cipher, iv.data()).encrypt(data.data(), data.size());
    return data;
}

Bytes behindPrefix(Bytes data)
{
    data.insert(data.begin(), {1, 2, 3});
    return data;
}

struct RecordingSink : ZtStatusSink {
    void showPercentage(DWORD current, DWORD total, DWORD count, WORD) override
    {
        reports.push_back({current, total, count});
    }

    std::vector<std::array<DWORD, 3>> reports;
};

class Compression : public testing::Test {
protected:
    TestHost host;
    /// Several blocks long, even when compressed.
    const Bytes data = randomBytes(300'000, 16);
    Int32u length = 0;
};

TEST_F(Compression, ZlibStepsRefuseWrongCounts)
{
    ZtZlibStream stream = nullptr;
    // zlib levels run from -1, the default, to 9, so 10 is refused and leaves no stream to end.
    EXPECT_EQ(ZtZlibDeflateInit(stream, 10), ZtZlibError);
    EXPECT_EQ(ZtZlibDeflateEnd(stream), ZtZlibError);
    ASSERT_EQ(ZtZlibDeflateInit(stream, -1), ZtZlibOK);

    Bytes output(200);
    // Both counts go in and out: afterwards inCount is the input left over and outRoom the space
    // left, so 200 - outRoom bytes were written.
    Int16u inCount = 100, outRoom = 0;
    const auto step = [&](Int16s finish) {
        return ZtZlibDeflate(stream, finish, data.data(), inCount, output.data(), outRoom);
    };
    EXPECT_EQ(step(FALSE), ZtZlibError);
    outRoom = 200;
    EXPECT_EQ(step(FALSE), ZtZlibOK);
    EXPECT_EQ(inCount, 0);
    // The room is now one less than the last step left, which is refused. Putting the byte back
    // lets the same stream finish, so a refusal must change neither the stream nor the counts.
    --outRoom;
    EXPECT_EQ(step(TRUE), ZtZlibError);
    ++outRoom;
    EXPECT_EQ(step(TRUE), ZtZlibStreamEnd);
    EXPECT_EQ(ZtZlibDeflateEnd(stream), ZtZlibOK);
    EXPECT_EQ(inflated(slice(output, 0, 200 - outRoom), 100), slice(data, 0, 100));
}

TEST_F(Compression, TheSharedBuffersCarryTransfersOfAnySize)
{
    FakeFile input(data), output;
    ZtCompressor compressor(&input, &output, nullptr, 0);
    Bytes bytes(data.size() + 1);
    EXPECT_EQ(compressor.read(bytes.data(), 10), 10u);
    // Asks for 299,991 bytes when 299,990 are left, so the read has to come back short.
    EXPECT_EQ(compressor.read(&bytes[10], bytes.size() - 10), data.size() - 10);

    // 65,280 of the 70,000 bytes fill the buffer and reach the file; the other 4,720 wait for the
    // next write or the flush.
    EXPECT_EQ(compressor.write(bytes.data(), 70'000), 70'000u);
    EXPECT_EQ(output.stream->bytes.size(), 65'280u);
    EXPECT_EQ(compressor.write(&bytes[70'000], 230'000), 230'000u);
    EXPECT_TRUE(compressor.flushToDisk());
    EXPECT_TRUE(output.stream->bytes == data);

    // This takes only what fits and leaves the buffer full. With the file at its capacity the
    // buffer cannot be emptied, so the one-byte write after it gets nowhere.
    EXPECT_EQ(compressor.writeToBuffer(bytes.data(), 70'000), 65'280u);
    output.stream->capacity = data.size();
    EXPECT_EQ(compressor.write(bytes.data(), 1), 0u);
}

TEST_F(Compression, ThreadsAndCopiesHaveBuffersOfTheirOwn)
{
    host.becomeThreadSafe();
    ASSERT_TRUE(ZtCompressor::InitCompressionBuffer());
    const ZtCompressorBufferGroup& group = *ZtCompressor::GetCompressorBufferGroup();
    const BYTE* const mine = group.getInputBuffer();
    EXPECT_NE(ZtCompressorBufferGroup(group).getInputBuffer(), mine);

    std::thread([&] {
        // The call fails until the thread has a ScopedThreadState. The buffer is freed while that
        // state is still alive.
        EXPECT_FALSE(ZtCompressor::InitCompressionBuffer());
        const ScopedThreadState state;
        EXPECT_TRUE(ZtCompressor::InitCompressionBuffer());
        EXPECT_NE(ZtCompressor::GetCompressorBufferGroup()->getInputBuffer(), mine);
        ZtCompressor::FreeCompressionBuffer();
    }).join();
    // A second call on this thread keeps its buffer, and the other thread's free has not touched
    // it.
    ASSERT_TRUE(ZtCompressor::InitCompressionBuffer());
    EXPECT_EQ(group.getInputBuffer(), mine);
}

TEST_F(Compression, ARangeIsCompressedWithThrottledProgress)
{
    RecordingSink sink;
    ZtZCompressor compressor(&sink, 42);
    FakeFile input(data), plain, secret;
    const DWORD start = ::GetTickCount();
    ASSERT_OK(compressor.compress(&input, 7, 290'000, &plain, length, 0, nullptr, nullptr, FALSE));
    // One report may come at once and one more for each 500 ms. A run of 1,200 ms allows 1 + 2 =
    // 3.
    EXPECT_LE(sink.reports.size(), 1 + (::GetTickCount() - start) / 500);
    EXPECT_EQ(sink.reports.at(0), (std::array<DWORD, 3>{64'512, 290'000, 42}));
    EXPECT_EQ(length, plain.stream->bytes.size());
    EXPECT_TRUE(inflated(plain.stream->bytes, 290'000) == slice(data, 7, 290'000));

    // Encryption works on the compressed bytes, so this file must equal the plain one encrypted
    // afterwards.
    ASSERT_OK(
        compressor.compress(&input, 7, 290'000, &secret, length, 0, key.data(), iv.data(), TRUE));
    EXPECT_TRUE(secret.stream->bytes == encrypted(plain.stream->bytes));
    // Offset 7 plus 300,000 runs seven bytes past the end of the input.
    EXPECT_EQ(compressor.compress(&input, 7, 300'000, &plain, length, 0, nullptr, nullptr, FALSE),
              ZtRMemoryFull);
}

TEST_F(Compression, DecompressionAppendsExactlyTheData)
{
    // The edges are empty data and exactly two buffers of zeros, where the end falls on a buffer
    // boundary.
    for (const Bytes& expected : {data, Bytes(), Bytes(2 * ZLibBufferSize)}) {
        for (const Int16s preExtend : {FALSE, TRUE}) {
            // The prefix is added after encryption, so it stays outside the compressed range,
            // which starts at offset 3.
            FakeFile input(behindPrefix(encrypted(deflated(expected))));
            FakeFile output(behindPrefix({}));
            ASSERT_OK(ZtZCompressor(nullptr, 0)
                          .decompress(&input, 3, input.getLength() - 3, &output, length, preExtend,
                                      500'000, TRUE, key.data(), iv.data()));
            EXPECT_EQ(length, expected.size());
            EXPECT_TRUE(output.stream->bytes == behindPrefix(expected));
        }
    }
}

TEST_F(Compression, FailedDecompressionLeaksNothing)
{
    struct Cancelling : ZtZCompressor {
        using ZtZCompressor::ZtZCompressor;
        // Cancels only once input has been read, so that inflation is already under way.
        Int16s checkForCancel() override { return getCurrentInputBytesRead() > 0; }
    };
    FakeFile input(deflated(data));
    const auto run = [&](ZtZCompressor&& compressor, Int32u inputLength, size_t capacity) {
        FakeFile output;
        output.stream->capacity = capacity;
        return compressor.decompress(&input, 0, inputLength, &output, length, FALSE, 0, FALSE,
                                     nullptr, nullptr);
    };
    const AllocationCounter allocations;
    // The runs stop at a cancel, at input one byte short and at an output with one byte too little
    // room. Each compressor is a temporary, gone at the end of its statement.
    EXPECT_EQ(run(Cancelling(nullptr, 0), input.getLength(), SIZE_MAX), ZtRUserCancelled);
    EXPECT_EQ(run(ZtZCompressor(nullptr, 0), input.getLength() - 1, SIZE_MAX), ZtRMemoryFull);
    EXPECT_EQ(run(ZtZCompressor(nullptr, 0), input.getLength(), data.size() - 1), FEDiskFull);
    // The current error takes some, but a zlib stream would take over 7,000 bytes.
    EXPECT_LT(allocations.liveBytes(), 4000);
}

TEST_F(Compression, AWholeStreamIsCompressedBehindWhatTheOutputHolds)
{
    for (const Bytes& expected : {data, Bytes(), slice(data, 0, ZLibBufferSize)}) {
        FakeFile input(expected), plain(behindPrefix({})), secret;
        ASSERT_OK(
            ZtZFileBufferCompressor(&input, &plain).compressAll(length, FALSE, nullptr, nullptr));
        const Bytes body = slice(plain.stream->bytes, 3);
        EXPECT_EQ(length, body.size());
        EXPECT_TRUE(inflated(body, expected.size()) == expected);

        // The same input is read a second time and nothing here rewinds it, so the compressor has
        // to start from its beginning.
        ASSERT_OK(ZtZFileBufferCompressor(&input, &secret)
                      .compressAll(length, TRUE, key.data(), iv.data()));
        EXPECT_TRUE(secret.stream->bytes == encrypted(body));
    }
}

TEST_F(Compression, RandomSeeksInTheReaderMatchAByteVector)
{
    FakeFile input(behindPrefix(encrypted(deflated(data))));
    ZtZFileBufferCompressor reader(&input, Int32u{3});
    ASSERT_OK(reader.beginDecompress());
    ASSERT_OK(reader.setEncryption(key.data(), iv.data()));

    std::mt19937 random(1);
    Int32u position = 0;
    for (int step = 0; step < 400; ++step) {
        // Three of four seeks step back by up to 199 bytes, stopping at the start: at position 150
        // a draw of 180 gives target 0. The rest go anywhere, the end included.
        const bool isShort = random() % 4 != 0;
        const Int32u target = isShort ? position - std::min<Int32u>(position, random() % 200)
                                      : random() % (data.size() + 1);
        // On a step back the unsigned difference wraps, and the seek has to take it as a negative
        // offset.
        ASSERT_OK(isShort ? reader.seekDecompressed(target - position, CFile::current, position)
                          : reader.seekDecompressed(target, CFile::begin, position));
        ASSERT_EQ(position, target);

        // Half of the reads ask for up to 149 bytes more than the output buffer holds, which
        // forces a refill in mid-read.
        const Int32u count = random() % 2
                                 ? random() % 100
                                 : reader.getNBytesAvailableInOutputBuffer() + random() % 150;
        // Near the end fewer than count bytes are left, so the position moves by the length of the
        // slice.
        const Bytes expected = slice(data, position, count);
        ASSERT_TRUE(readBytes(reader, count) == expected) << step;
        position += expected.size();
        ASSERT_EQ(reader.getDecompressedPosition(), position);
    }
}

TEST_F(Compression, AShortStepBackDoesNotInflateAgain)
{
    FakeFile input(deflated(data));
    // The type matters: a plain 0 could also be taken as a null output pointer.
    ZtZFileBufferCompressor reader(&input, Int32u{0});
    ASSERT_OK(reader.beginDecompress());
    ASSERT_OK(reader.skip(ZLibBufferSize + 1));

    // From here the input fails at its first call, so what follows must come from memory: the last
    // 100 bytes of the first buffer, then the first 100 of the second.
    input.stream->callsUntilFailure = 0;
    Int32u position = 0;
    ASSERT_OK(reader.seekDecompressed(ZLibBufferSize - 100, CFile::begin, position));
    EXPECT_EQ(readBytes(reader, 200), slice(data, position, 200));
}

TEST_F(Compression, AFailureResetsTheReader)
{
    FakeFile input(deflated(fromHex("010203")));
    ZtZFileBufferCompressor reader(&input, Int32u{0});
    BYTE byte = 0;
    ASSERT_OK(reader.beginDecompress());
    // Skipping past the end is an error that ends decompression, so the read after it is refused
    // until beginDecompress starts afresh.
    EXPECT_EQ(reader.skip(4), FEEndOfFile);
    EXPECT_EQ(reader.read(&byte, 1, length), ZtRProgrammingError);

    ASSERT_OK(reader.beginDecompress());
    EXPECT_EQ(reader.seekDecompressed(0, CFile::end, length), ZtRNotImplemented);
    EXPECT_EQ(reader.finishDecompress(), ZtRProgrammingError);

    ASSERT_OK(reader.beginDecompress());
    // Reading past the end, unlike skipping, gives what there is and leaves the reader usable.
    EXPECT_EQ(readBytes(reader, 9), fromHex("010203"));
    EXPECT_EQ(readBytes(reader, 9), Bytes());
    EXPECT_OK(reader.finishDecompress());
}

} // namespace
