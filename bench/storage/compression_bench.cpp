/*
 * Times the archive against zlib and the library's cipher against BCrypt, and measures how much
 * memory a large body takes. The archive sides go through Body, which keeps one file in the
 * temporary folder: storeRecords() writes it, compress() works on the archive that this leaves
 * open, and read() opens the file again, so they must run in that order. The archive and zlib
 * sides share the bytes of sample(), made on the first call. A failed step reaches the benchmark
 * through check(), or as NAN from the memory measurement.
 */
#include "support/compare.h"
#include "support/document.h"
#include "support/files.h"
#include "support/host.h"
#include "support/memory.h"

#include <ztlib/rijndael.h>
#include <ztlib/ztfile.h>
#include <ztlib/ztrecordarchive.h>

#include <bcrypt.h>
#include <zlib.h>

#include <cmath>
#include <optional>
#include <random>

using namespace ZtLib300;
using ztbench::check;
using namespace zttest;

namespace {

constexpr Int32u megabyte = 1 << 20;
constexpr Int32u blockSize = 64 * 1024;
constexpr Int16u version = 0x0700;

/// 32 MB of words from a small vocabulary, which compress about as well as a document.
const Bytes& sample()
{
    // The generator has its default seed, so the bytes are the same in each run and the ratios
    // stay comparable.
    static const Bytes bytes = [] {
        std::minstd_rand random;
        Bytes vocabulary(4096);
        std::ranges::generate(vocabulary, [&] { return static_cast<BYTE>(random() % 64); });
        Bytes text;
        while (text.size() < 32 * megabyte) {
            // The offset is a multiple of 16 up to 4080 and the length is 4 to 15, so a word ends
            // at 4095 at the latest, inside the vocabulary.
            const auto word = vocabulary.begin() + random() % 256 * 16;
            text.insert(text.end(), word, word + 4 + random() % 12);
        }
        // The last word can overshoot by up to 14 bytes. The cut leaves exactly 512 blocks of 64
        // kB, and storeRecords() relies on that whole number.
        text.resize(32 * megabyte);
        return text;
    }();
    return bytes;
}

/// A compressed stream on disk with one record, which repeats the sample up to its size.
class Body {
public:
    explicit Body(Int32u megabytes) : m_size(megabytes * megabyte) {}

    ZtReturn storeRecords()
    {
        ZT_RETURN_IF_ERROR(open(CFile::modeCreate | CFile::modeWrite));
        ZT_RETURN_IF_ERROR(m_archive->storeStreamHeader());
        ZT_RETURN_IF_ERROR(m_archive->startRecord(1, version, 4));
        // The offset wraps at the end of the sample: in a 256 MB body, block 512 starts at offset
        // 0 again. The sample's size is a multiple of the block size, so a block does not run past
        // its end.
        for (Int32u done = 0; done < m_size; done += blockSize)
            ZT_RETURN_IF_ERROR(m_archive->storeBlock(&sample()[done % sample().size()], blockSize));
        return m_archive->endRecord();
    }

    // Needs the archive that storeRecords() has opened; without one, m_archive is empty and must
    // not be dereferenced.
    ZtReturn compress() { return m_archive->compress(); }

    ZtReturn read()
    {
        ZT_RETURN_IF_ERROR(open(CFile::modeRead));
        ZT_RETURN_IF_ERROR(m_archive->loadStreamHeader());
        Int16u found = version;
        Int32u length = 0;
        ZT_RETURN_IF_ERROR(m_archive->loadNextRecordHeader(1, found, StopRecordType, length));
        Bytes block(blockSize);
        for (Int32u done = 0; done < m_size; done += blockSize)
            ZT_RETURN_IF_ERROR(m_archive->loadBlock(block.data(), blockSize));
        return m_archive->endDecompress();
    }

    ZtReturn roundTrip()
    {
        ZT_RETURN_IF_ERROR(storeRecords());
        ZT_RETURN_IF_ERROR(compress());
        return read();
    }

private:
    ZtReturn open(UINT flags)
    {
        // The old archive is destroyed before the same path is opened again. If opening fails,
        // m_archive stays empty.
        m_archive.reset();
        // The pointer owns the file until it is open, so the early return deletes it. After that,
        // release() hands it to the archive.
        auto file = std::make_unique<ZtFile>();
        ZT_RETURN_IF_ERROR(file->open((tempFolder() / "body").c_str(), flags));
        m_archive.emplace(file.release(), version, 0).setDocument(&m_document);
        return ZtRNoError;
    }

    // Members are destroyed in reverse order, so the archive goes before the document it points
    // to, and the host goes last.
    TestHost m_host;
    TestDocument m_document;
    Int32u m_size;
    std::optional<ZtRecordArchive> m_archive;
};

void compressWithArchive(benchmark::State& state)
{
    Body body(32);
    for (auto _ : state) {
        // Storing is kept out of the measured time, which covers compress() alone.
        state.PauseTiming();
        const ZtReturn stored = body.storeRecords();
        state.ResumeTiming();
        check(state, stored == ZtRNoError && body.compress() == ZtRNoError);
    }
}

uLongf deflateSample(Bytes& output)
{
    // On entry this is the room in the output, afterwards the compressed length. Zero can stand
    // for failure because a zlib stream has at least a header.
    uLongf size = output.size();
    return compress2(output.data(), &size, sample().data(), sample().size(), 3) == Z_OK ? size : 0;
}

void compressWithZlib(benchmark::State& state)
{
    Bytes output(sample().size());
    for (auto _ : state)
        check(state, deflateSample(output) > 0);
}

void readWithArchive(benchmark::State& state)
{
    Body body(32);
    check(state, body.roundTrip() == ZtRNoError);
    for (auto _ : state)
        check(state, body.read() == ZtRNoError);
}

void readWithZlib(benchmark::State& state)
{
    Bytes input(sample().size());
    // If deflating failed, the input is empty, inflate() makes no progress and the status check
    // below reports it.
    input.resize(deflateSample(input));
    Bytes block(blockSize);
    for (auto _ : state) {
        z_stream stream = {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())};
        int status = inflateInit(&stream);
        // One block is overwritten again and again, as in Body::read(). The loop ends at the first
        // status other than Z_OK, be it the end of the stream or an error.
        while (status == Z_OK) {
            stream.next_out = block.data();
            stream.avail_out = blockSize;
            status = inflate(&stream, Z_NO_FLUSH);
        }
        inflateEnd(&stream);
        check(state, status == Z_STREAM_END);
    }
}

/// Takes 256 MB through the archive, in bodies of the given size.
ztbench::Side roundTrips(Int32u megabytes)
{
    return [=](benchmark::State& state) {
        // Makes the sample before the clock starts.
        sample();
        Body body(megabytes);
        for (auto _ : state) {
            // Eight trips for 32 MB, one for 256 MB. The size must divide 256, or the two sides
            // would move different amounts.
            for (Int32u done = 0; done < 256; done += megabytes)
                check(state, body.roundTrip() == ZtRNoError);
        }
    };
}

double peakMemoryOfALargeBody()
{
    // The sample's 32 MB must exist before the counter starts, or they would count towards the
    // peak.
    sample();
    Body body(256);
    const AllocationCounter allocations;
    return body.roundTrip() == ZtRNoError ? static_cast<double>(allocations.peakBytes()) : NAN;
}

void encryptWithLibrary(benchmark::State& state)
{
    const CipherBlock key = {1, 2, 3};
    RijndaelEncryption cipher(key.data(), CipherBlockSize);
    CFBMode mode(&cipher, CipherBlock{}.data());
    Bytes data(megabyte);
    for (auto _ : state)
        mode.encrypt(data.data(), megabyte);
}

void encryptWithBCrypt(benchmark::State& state)
{
    CipherBlock secret = {1, 2, 3};
    CipherBlock iv = {};
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_KEY_HANDLE key = nullptr;
    // Chaining is CBC unless it is set otherwise.
    ::BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_AES_ALGORITHM, nullptr, 0);
    ::BCryptGenerateSymmetricKey(algorithm, &key, nullptr, 0, secret.data(), CipherBlockSize, 0);

    Bytes data(megabyte);
    for (auto _ : state) {
        ULONG size = 0;
        // Without a padding flag the size must be a multiple of the 16-byte cipher block, which a
        // megabyte is. The call works in place and updates the vector, so the next iteration
        // chains on.
        check(state,
              BCRYPT_SUCCESS(::BCryptEncrypt(key, data.data(), megabyte, nullptr, iv.data(),
                                             CipherBlockSize, data.data(), megabyte, &size, 0)));
    }
    ::BCryptDestroyKey(key);
    ::BCryptCloseAlgorithmProvider(algorithm, 0);
}

ZT_COMPARE("compression/compress 32 MB", 1.2, compressWithArchive, compressWithZlib);
ZT_COMPARE("compression/read 32 MB", 1.3, readWithArchive, readWithZlib);
// Both sides are the library: a cost that grows faster than the size of a body misses the limit.
ZT_COMPARE("compression/256 MB at once and in eighths", 1.2, roundTrips(256), roundTrips(32));
ZT_COMPARE_BYTES("compression/memory for 256 MB against 8 MB", 1.0, peakMemoryOfALargeBody,
                 [] { return 8.0 * megabyte; });
ZT_COMPARE("cipher/encrypt 1 MB", 1.0, encryptWithLibrary, encryptWithBCrypt);

} // namespace
