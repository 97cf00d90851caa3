/*
 * Writes a million small records and reads them back, once through a record archive in memory and
 * once through a plain byte vector. Both sides handle the same three values per record and check
 * them by their sum. Failures are gathered over the loops and reported after the read, so the
 * loops run to their end even if something goes wrong.
 */
#include "support/compare.h"

#include <ztlib/ztfile.h>
#include <ztlib/ztrecordarchive.h>

#include <cstring>

using namespace ZtLib300;

namespace {

constexpr Int32u recordCount = 1'000'000;
constexpr Int16u type = 5;
constexpr Int16u version = 0x0700;

void throughArchive(benchmark::State& state)
{
    for (auto _ : state) {
        ZtRecordArchive archive(new ZtMemFile, version, 0);
        // Return codes are combined with OR, so a code other than zero leaves a trace until the
        // check at the end.
        ZtReturn failures = 0;
        for (Int32u i = 0; i < recordCount; ++i) {
            failures |= archive.startRecord(type, version, 2);
            failures |= archive.store(i);
            failures |= archive.store(static_cast<Int16u>(i));
            failures |= archive.store(3 * i);
            failures |= archive.endRecord();
        }
        // Flushing comes before the seek, so that what is still buffered reaches the file before
        // it is read.
        failures |= archive.flushBuffer();
        failures |= archive.seekToBegin();

        Int32u count = 0;
        for (Int32u i = 0; i < recordCount; ++i) {
            Int16u found = version, word = 0;
            Int32u length = 0, first = 0, second = 0;
            failures |= archive.loadNextRecordHeader(type, found, StopRecordType, length, &count);
            failures |= archive.load(first, count);
            failures |= archive.load(word, count);
            failures |= archive.load(second, count);
            failures |= archive.skipRestOfRecord();
            // The values are i, its low 16 bits and 3 * i. For i = 70000 that is 70000 + 4464 +
            // 210000 = 284464, the same as 4 * i + 4464.
            failures |= first + word + second != 4 * i + static_cast<Int16u>(i);
        }
        if (failures)
            state.SkipWithError("The records did not come back");
    }
}

Int16u swapped(Int16u value)
{
    return __builtin_bswap16(value);
}

Int32u swapped(Int32u value)
{
    return __builtin_bswap32(value);
}

// The attribute keeps the compiler from inlining the function or specialising it for its callers,
// so each value costs a real call.
template <class T>
[[gnu::noipa]] void append(std::vector<BYTE>& bytes, T value)
{
    // Swapped on a little-endian machine, the value is stored with its high byte first; take()
    // swaps it back.
    value = swapped(value);
    const auto* const first = reinterpret_cast<const BYTE*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
}

template <class T>
[[gnu::noipa]] T take(const std::vector<BYTE>& bytes, size_t& position)
{
    T value = 0;
    if (bytes.size() - position >= sizeof value)
        std::memcpy(&value, bytes.data() + position, sizeof value);
    position += sizeof value;
    return swapped(value);
}

/// Makes and reads the same bytes, with each header and length as one more value.
void byHand(benchmark::State& state)
{
    constexpr Int16u header = 0x8000 | type;
    // The payload is 4 + 2 + 4 bytes. With the two words before it, a record takes 14 bytes.
    constexpr Int16u length = 10;
    for (auto _ : state) {
        std::vector<BYTE> bytes;
        for (Int32u i = 0; i < recordCount; ++i) {
            append(bytes, header);
            append(bytes, length);
            append(bytes, i);
            // The cast picks the type and so the width: without it, four bytes would be written
            // where take<Int16u>() reads two.
            append(bytes, static_cast<Int16u>(i));
            append(bytes, 3 * i);
        }

        size_t position = 0;
        bool failed = false;
        for (Int32u i = 0; i < recordCount; ++i) {
            failed |= take<Int16u>(bytes, position) != header;
            failed |= take<Int16u>(bytes, position) != length;
            const auto first = take<Int32u>(bytes, position);
            const auto word = take<Int16u>(bytes, position);
            const auto second = take<Int32u>(bytes, position);
            failed |= first + word + second != 4 * i + static_cast<Int16u>(i);
        }
        if (failed)
            state.SkipWithError("The values did not come back");
    }
}

ZT_COMPARE("records/write and read a million", 3.0, throughArchive, byHand);

} // namespace
