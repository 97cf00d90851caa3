/*
 * Turns values into big-endian bytes and frames them as records, which may nest. startRecord
 * writes a header and a blank length field, and the matching endRecord fills that field in once
 * the size is known. Numbers go through storeBigEndian and byte runs through storeBlock; both copy
 * straight into the current block when it has room and otherwise fall back on storeAcrossBlocks.
 * Two pieces of state tie the calls together: m_scramble, the byte applied to whatever is written
 * next, and m_writeInfoList, a stack of what the open records need when they end.
 */
#include <ztlib/ztrecordarchive.h>

#include "storage/archive/recordformat.h"

#include <ztlib/ztfilebuffer.h>
#include <ztlib/ztresult.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace ZtLib300 {

/// Room for `n` bytes in the current block, counted as written; null when it has no such room.
inline BYTE* ZtRecordArchive::claimOutput(Int32u n)
{
    if (!m_currentBuffer)
        return nullptr;
    ZtBuffer& block = m_currentBuffer->m_buffer;
    const Int32u offset = block.offset;
    // Compared by subtraction because offset + n could wrap for a huge n.
    if (n > block.size - offset)
        return nullptr;
    block.offset = offset + n;
    // After a seek back into the block the write may end before the bytes already there, so the
    // count must not shrink.
    block.nBytes = std::max(block.nBytes, offset + n);
    m_currentBuffer->m_bBufferNeedsWrite = TRUE;
    return block.buffer + offset;
}

ZtReturn ZtRecordArchive::storeAcrossBlocks(const BYTE* bytes, Int32u n, BYTE scramble)
{
    if (!m_currentBuffer)
        return ZtRProgrammingError;
    if (scramble == 0)
        return m_currentBuffer->write(bytes, n);

    // The caller's bytes are const, so they are scrambled in a copy, piece by piece: 2500 bytes go
    // out as 1024, 1024 and 452.
    for (Int32u done = 0; done < n;) {
        BYTE piece[1024];
        const Int32u part = std::min<Int32u>(n - done, sizeof piece);
        std::memcpy(piece, bytes + done, part);
        record::applyScramble(piece, part, scramble);
        ZT_RETURN_IF_ERROR(m_currentBuffer->write(piece, part));
        done += part;
    }
    return ZtRNoError;
}

template <class Unsigned>
inline ZtReturn ZtRecordArchive::storeBigEndian(Unsigned value)
{
    const Unsigned stored = record::convert(value, m_scramble);
    if (BYTE* const target = claimOutput(sizeof stored)) [[likely]] {
        std::memcpy(target, &stored, sizeof stored);
        return ZtRNoError;
    }
    // The bytes in `stored` are already scrambled, so 0 is passed to keep them from being
    // scrambled a second time.
    return storeAcrossBlocks(std::bit_cast<std::array<BYTE, sizeof stored>>(stored).data(),
                             sizeof stored, 0);
}

ZtReturn ZtRecordArchive::storeBlock(const void* bytes, Int32u n)
{
    if (n == 0)
        return ZtRNoError;
    BYTE* const target = claimOutput(n);
    if (!target)
        return storeAcrossBlocks(static_cast<const BYTE*>(bytes), n, m_scramble);
    std::memcpy(target, bytes, n);
    record::applyScramble(target, n, m_scramble);
    return ZtRNoError;
}

ZtReturn ZtRecordArchive::startRecord(Int16u type, Int16u version, Int16u nLengthBytes)
{
    if (nLengthBytes == 3 || nLengthBytes > 4)
        return ZtRProgrammingError;
    // A record that asks for no length field still gets none; only widths 1 and 2 are raised to 4.
    if (nLengthBytes > 0 && !m_allowShortLengthFields)
        nLengthBytes = 4;

    const bool withVersion = version != m_defaultVersion || m_alwaysWriteSchema;
    // A type too large for the header's type bits is replaced there by a marker and follows in a
    // field of its own, ahead of the version.
    const bool extended = type > record::shortTypeMask;
    const auto header = static_cast<Int16u>(
        record::lengthCodeOf(nLengthBytes) << record::lengthCodeShift |
        (withVersion ? record::hasVersion : 0) | (m_writeEnhanced ? record::enhancedStrings : 0) |
        (m_useSimpleEncryption ? record::scrambled : 0) | (extended ? record::extendedType : type));

    ZT_RETURN_IF_ERROR(storeBigEndian(header));
    if (extended)
        ZT_RETURN_IF_ERROR(storeBigEndian(type));
    if (withVersion)
        ZT_RETURN_IF_ERROR(storeBigEndian(version));
    ZT_RETURN_IF_ERROR(reserveLengthField(nLengthBytes));

    const BYTE scramble = m_useSimpleEncryption ? LOBYTE(type) : 0;
    // The position is taken right behind the length field, which lets storeLength find the field
    // by stepping back its width. This entry must exist before the scramble changes, so that a
    // failed push leaves m_scramble as it was.
    if (!succeeds([&] {
            m_writeInfoList.push_back(
                {m_currentBuffer->position(), 0, nLengthBytes, m_writeEnhanced, scramble});
        }))
        return ZtRMemoryFull;
    // The header was written under the enclosing record's scramble; only the value bytes get this
    // one on top. In nested records the bytes combine by XOR, so ending the inner record brings
    // back the outer state.
    m_scramble ^= scramble;
    return ZtRNoError;
}

inline ZtReturn ZtRecordArchive::reserveLengthField(Int16u nLengthBytes)
{
    // Scrambling these leaves the zeros that stand in the field until the record is closed.
    const Int32u zeros = record::convert(Int32u{0}, m_scramble);
    switch (nLengthBytes) {
    case 1:
        return storeBigEndian(static_cast<BYTE>(zeros));
    case 2:
        return storeBigEndian(static_cast<Int16u>(zeros));
    case 4:
        return storeBigEndian(zeros);
    default:
        return ZtRNoError;
    }
}

template <class Unsigned>
inline ZtReturn ZtRecordArchive::storeLength(Int32u startOfValueBytes, Int32u length)
{
    ZtFileBuffer& file = *m_currentBuffer;
    const Int32u field = startOfValueBytes - sizeof(Unsigned);
    const bool fits = length <= std::numeric_limits<Unsigned>::max();
    // Testing the start of the field is enough: its end cannot lie beyond the current position, so
    // a field that starts in this block is wholly in it. Patching it here leaves the write
    // position alone.
    if (fits && field >= file.m_lFileOffset) [[likely]] {
        const Unsigned stored = record::convert(static_cast<Unsigned>(length), m_scramble);
        file.m_bBufferNeedsWrite = TRUE;
        std::memcpy(file.m_buffer.buffer + (field - file.m_lFileOffset), &stored, sizeof stored);
        return ZtRNoError;
    }

    Int32u reached = 0;
    // The field, or its first part, has left the block, so the file goes back to it and then
    // returns to the end of the value. A length that does not fit, such as 300 in one byte, ends
    // in an error with the file still at the field.
    ZT_RETURN_IF_ERROR(file.seek(field, CFile::begin, reached));
    if (!fits)
        return ZtRProgrammingError;
    ZT_RETURN_IF_ERROR(storeBigEndian(static_cast<Unsigned>(length)));
    return file.seek(startOfValueBytes + length, CFile::begin, reached);
}

ZtReturn ZtRecordArchive::endRecord()
{
    if (m_writeInfoList.empty() || !m_currentBuffer)
        return ZtRProgrammingError;
    // `info` refers into the list, so its members are copied before pop_back destroys the entry.
    const ZtRecordInfo& info = m_writeInfoList.back();
    const Int32u start = info.startOfValueBytes;
    const Int16u nLengthBytes = info.nLengthBytes;
    // A second XOR with the same byte undoes the first, and must come before storeLength because
    // the length field belongs to the enclosing record's scramble.
    m_scramble ^= info.scramble;
    m_writeEnhanced = info.enhancedStrings;
    m_writeInfoList.pop_back();

    const Int32u end = m_currentBuffer->position();
    if (end < start)
        return ZtRProgrammingError;
    switch (nLengthBytes) {
    case 1:
        return storeLength<BYTE>(start, end - start);
    case 2:
        return storeLength<Int16u>(start, end - start);
    case 4:
        return storeLength<Int32u>(start, end - start);
    default:
        // Without a length field a reader could not tell where the value ends, so such a record
        // has to be empty.
        return end == start ? ZtRNoError : ZtRProgrammingError;
    }
}

ZtReturn ZtRecordArchive::store(BYTE value)
{
    return storeBigEndian(value);
}

ZtReturn ZtRecordArchive::store(signed char value)
{
    return storeBigEndian(static_cast<BYTE>(value));
}

ZtReturn ZtRecordArchive::store(Int16u value)
{
    return storeBigEndian(value);
}

ZtReturn ZtRecordArchive::store(Int16s value)
{
    return storeBigEndian(static_cast<Int16u>(value));
}

ZtReturn ZtRecordArchive::store(Int32u value)
{
    return storeBigEndian(value);
}

ZtReturn ZtRecordArchive::store(Int32s value)
{
    return storeBigEndian(static_cast<Int32u>(value));
}

ZtReturn ZtRecordArchive::store(float value)
{
    return storeBigEndian(std::bit_cast<Int32u>(value));
}

ZtReturn ZtRecordArchive::store(double value)
{
    return storeBigEndian(std::bit_cast<std::uint64_t>(value));
}

ZtReturn ZtRecordArchive::storeCompressed(Int32s value)
{
    // Negative values are stored as 0. Values below the mark take two bytes; larger ones take
    // four, with the mark set in the upper half, which is written first and so reveals the width.
    const auto clamped = static_cast<Int32u>(std::max<Int32s>(value, 0));
    if (clamped < record::wideLongMark)
        return storeBigEndian(static_cast<Int16u>(clamped));
    return storeBigEndian(clamped | Int32u{record::wideLongMark} << 16);
}

ZtReturn ZtRecordArchive::storeCompressed(Int32u value)
{
    ZT_ASSERT(value <= Int32u{MaxInt32s});
    return storeCompressed(static_cast<Int32s>(value));
}

ZtReturn ZtRecordArchive::storeCompressed(Int16s value)
{
    return storeEnum(value);
}

ZtReturn ZtRecordArchive::storeCompressed(Int16u value)
{
    return storeEnum(value);
}

ZtReturn ZtRecordArchive::storeEnum(int value)
{
    ZT_ASSERT(value >= 0 && value <= MaxInt16s);
    // Anything outside the range is stored as 0 and takes one byte; an Int16u of 40000 ends up
    // here.
    if (value < 0 || value > MaxInt16s)
        value = 0;
    if (value < record::wideShortMark)
        return storeBigEndian(static_cast<BYTE>(value));
    return storeBigEndian(static_cast<Int16u>(value | record::wideShortMark << 8));
}

ZtReturn ZtRecordArchive::store(TwipPoint point)
{
    // The compressed form has no negative numbers, so a negative coordinate is stored as 0.
    ZT_RETURN_IF_ERROR(storeCompressed(point.x));
    return storeCompressed(point.y);
}

ZtReturn ZtRecordArchive::store(TwipSize size)
{
    return store(TwipPoint{size.cx, size.cy});
}

ZtReturn ZtRecordArchive::store(const TwipRect& rect)
{
    ZT_RETURN_IF_ERROR(store(TwipPoint{rect.left, rect.top}));
    return store(TwipPoint{rect.right, rect.bottom});
}

} // namespace ZtLib300
