#include <ztlib/ztrecordarchive.h>

#include "storage/archive/recordformat.h"
#include "storage/archive/recordinput.h"

#include <ztlib/ztresult.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace ZtLib300 {

namespace {

/// The next `n` bytes, counted as read; null when the block does not hold them all.
const BYTE* claimInput(ZtBuffer* block, Int32u n)
{
    if (!block || n > block->nBytes - block->offset)
        return nullptr;
    block->offset += n;
    return block->buffer + (block->offset - n);
}

} // namespace

ZtReturn ZtRecordArchive::seekReader(Int32u position)
{
    if (!inputBlock())
        return ZtRProgrammingError;
    return m_bCompressed ? m_pCompressor->seekDecompressed(position, CFile::begin, position)
                         : m_currentBuffer->seek(position, CFile::begin, position);
}

// Some stored records are longer than their short length field can say, and hold only the low bits
// of their length. A read past the end of such a record is taken as proof of that.
ZtReturn ZtRecordArchive::recoverOverflowedLength(Int32u n)
{
    if (m_readInfoList.empty())
        return ZtRProgrammingError;
    ZtRecordInfo& info = m_readInfoList.back();
    if (info.nLengthBytes != 1 && info.nLengthBytes != 2)
        return ZT_ERROR(FEEndOfRecord);

    const std::uint64_t step = std::uint64_t{1} << 8 * info.nLengthBytes;
    const std::uint64_t consumed =
        std::max(readPosition(), info.startOfValueBytes) - info.startOfValueBytes;
    const std::uint64_t missing = consumed + n - info.valueLength;
    const std::uint64_t length = info.valueLength + (missing + step - 1) / step * step;
    if (length > MaxInt32u)
        return ZT_ERROR(FEEndOfRecord);
    info.valueLength = static_cast<Int32u>(length);
    return ZtRNoError;
}

ZtReturn ZtRecordArchive::loadAcrossBlocks(BYTE* bytes, Int32u n)
{
    if (!inputBlock())
        return ZtRProgrammingError;
    ZtFileBuffer* const source = m_bCompressed ? m_pCompressor.get() : m_currentBuffer;
    Int32u delivered = 0;
    ZT_RETURN_IF_ERROR(source->read(bytes, n, delivered));
    return delivered < n ? ZT_ERROR(FEEndOfFile) : ZtRNoError;
}

ZtReturn ZtRecordArchive::loadBlock(void* bytes, Int32u n)
{
    if (n == 0)
        return ZtRNoError;
    ZT_RETURN_IF_ERROR(checkBound(n));
    BYTE* const target = static_cast<BYTE*>(bytes);
    if (const BYTE* const source = claimInput(inputBlock(), n))
        std::memcpy(target, source, n);
    else
        ZT_RETURN_IF_ERROR(loadAcrossBlocks(target, n));
    record::applyScramble(target, n, m_scramble);
    return ZtRNoError;
}

template <class Unsigned>
[[gnu::always_inline]] inline ZtReturn ZtRecordArchive::loadUnbounded(Unsigned& value,
                                                                      Int32u& nBytesRead)
{
    BYTE gathered[sizeof value];
    const BYTE* source = claimInput(inputBlock(), sizeof value);
    if (!source) [[unlikely]] {
        ZT_RETURN_IF_ERROR(loadAcrossBlocks(gathered, sizeof value));
        source = gathered;
    }
    Unsigned stored;
    std::memcpy(&stored, source, sizeof stored);
    value = record::convert(stored, m_scramble);
    nBytesRead += sizeof value;
    return ZtRNoError;
}

template <class Unsigned, class Value>
inline ZtReturn ZtRecordArchive::loadBigEndian(Value& value, Int32u& nBytesRead)
{
    ZT_RETURN_IF_ERROR(checkBound(sizeof(Unsigned)));
    Unsigned bits = 0;
    ZT_RETURN_IF_ERROR(loadUnbounded(bits, nBytesRead));
    value = std::bit_cast<Value>(bits);
    return ZtRNoError;
}

inline ZtReturn ZtRecordArchive::loadLength(Int16u nLengthBytes, Int32u& length, Int32u& nBytesRead)
{
    BYTE byte = 0;
    Int16u word = 0;
    if (nLengthBytes == 4)
        return loadUnbounded(length, nBytesRead);
    if (nLengthBytes == 2)
        ZT_RETURN_IF_ERROR(loadUnbounded(word, nBytesRead));
    else if (nLengthBytes == 1)
        ZT_RETURN_IF_ERROR(loadUnbounded(byte, nBytesRead));
    length = word | byte;
    return ZtRNoError;
}

// A header is read whatever the enclosing record has left, hence the unbounded loads.
ZtReturn ZtRecordArchive::loadTSLVHeader(Int16u& type, Int16u& version, Int32u& length,
                                         Int32u* nBytesRead)
{
    Int32u uncounted = 0;
    Int32u& count = nBytesRead ? *nBytesRead : uncounted;

    Int16u header = 0;
    ZT_RETURN_IF_ERROR(loadUnbounded(header, count));
    const Int16s enhanced = (header & record::enhancedStrings) != 0;
    m_readEnhanced = enhanced;
    m_useSimpleEncryption = (header & record::scrambled) != 0;

    type = header & record::shortTypeMask;
    if (header & record::extendedType)
        ZT_RETURN_IF_ERROR(loadUnbounded(type, count));
    version = m_defaultVersion;
    if (header & record::hasVersion)
        ZT_RETURN_IF_ERROR(loadUnbounded(version, count));
    const Int16u nLengthBytes = record::nLengthBytesOf(header >> record::lengthCodeShift);
    ZT_RETURN_IF_ERROR(loadLength(nLengthBytes, length, count));

    const BYTE scramble = (header & record::scrambled) ? LOBYTE(type) : 0;
    if (!succeeds([&] {
            m_readInfoList.push_back({readPosition(), length, nLengthBytes, enhanced, scramble});
        }))
        return ZtRMemoryFull;
    m_scramble ^= scramble;
    return ZtRNoError;
}

inline void ZtRecordArchive::closeReadRecord()
{
    m_scramble ^= m_readInfoList.back().scramble;
    m_readEnhanced = m_readInfoList.back().enhancedStrings;
    m_readInfoList.pop_back();
}

ZtReturn ZtRecordArchive::loadNextRecordHeader(Int16u type, Int16u& version, Int16u stopType,
                                               Int32u& length, Int32u* nBytesRead)
{
    length = 0;
    for (;;) {
        const Int32u start = readPosition();
        Int16u foundType = 0;
        Int16u foundVersion = 0;
        Int32u foundLength = 0;
        ZT_RETURN_IF_ERROR(loadTSLVHeader(foundType, foundVersion, foundLength, nBytesRead));

        if (foundType == type) {
            if (foundVersion > version)
                return ZtRBadVersion;
            version = foundVersion;
            length = foundLength;
            return ZtRNoError;
        }
        if (foundType == stopType) {
            if (nBytesRead)
                *nBytesRead -= readPosition() - start;
            closeReadRecord();
            ZT_RETURN_IF_ERROR(seekReader(start));
            return ZT_ERROR(FEStopRecord);
        }
        ZT_RETURN_IF_ERROR(skipRestOfRecord());
        if (nBytesRead)
            *nBytesRead += foundLength;
    }
}

ZtReturn ZtRecordArchive::isTSLVRecordOfType(Int16u type, Int16s& result)
{
    result = FALSE;
    const Int32u start = readPosition();
    Int16u foundType = 0;
    Int16u version = 0;
    Int32u length = 0;
    ZT_RETURN_IF_ERROR(loadTSLVHeader(foundType, version, length));
    closeReadRecord();
    ZT_RETURN_IF_ERROR(seekReader(start));
    result = foundType == type;
    return ZtRNoError;
}

Int32u ZtRecordArchive::getNBytesLeftInRecord()
{
    return bytesLeft();
}

ZtReturn ZtRecordArchive::skipRestOfRecord()
{
    if (m_readInfoList.empty())
        return ZtRProgrammingError;
    const Int32u consumed = readPosition() - m_readInfoList.back().startOfValueBytes;
    const Int32u length = m_readInfoList.back().valueLength;
    closeReadRecord();
    if (consumed == length)
        return ZtRNoError;
    return consumed > length ? ZtRBadVersion : skipBlock(length - consumed);
}

ZtReturn ZtRecordArchive::skipBlock(Int32u n)
{
    if (!inputBlock())
        return ZtRProgrammingError;
    if (n == 0 || claimInput(inputBlock(), n))
        return ZtRNoError;
    if (m_bCompressed)
        return m_pCompressor->skip(n);

    // The buffer would seek anywhere, and even wrap around to bytes that were read before.
    const Int32u length = m_currentBuffer->getLength();
    if (length == UnknownFileOffset)
        return ZT_ERROR(FEInvalidFile);
    if (std::uint64_t{readPosition()} + n > length)
        return ZT_ERROR(FEEndOfFile);
    return seekReader(readPosition() + n);
}

ZtReturn ZtRecordArchive::load(BYTE& value, Int32u& nBytesRead)
{
    return loadBigEndian<BYTE>(value, nBytesRead);
}

ZtReturn ZtRecordArchive::load(signed char& value, Int32u& nBytesRead)
{
    return loadBigEndian<BYTE>(value, nBytesRead);
}

ZtReturn ZtRecordArchive::load(Int16u& value, Int32u& nBytesRead)
{
    return loadBigEndian<Int16u>(value, nBytesRead);
}

ZtReturn ZtRecordArchive::load(Int16s& value, Int32u& nBytesRead)
{
    return loadBigEndian<Int16u>(value, nBytesRead);
}

ZtReturn ZtRecordArchive::load(Int32u& value, Int32u& nBytesRead)
{
    return loadBigEndian<Int32u>(value, nBytesRead);
}

ZtReturn ZtRecordArchive::load(Int32s& value, Int32u& nBytesRead)
{
    return loadBigEndian<Int32u>(value, nBytesRead);
}

ZtReturn ZtRecordArchive::load(float& value, Int32u& nBytesRead)
{
    return loadBigEndian<Int32u>(value, nBytesRead);
}

ZtReturn ZtRecordArchive::load(double& value, Int32u& nBytesRead)
{
    return loadBigEndian<std::uint64_t>(value, nBytesRead);
}

ZtReturn ZtRecordArchive::loadTwip(Int32s& value, Int32u& nBytesRead)
{
    Int16u first = 0;
    ZT_RETURN_IF_ERROR(load(first, nBytesRead));
    value = first;
    if (first & record::wideLongMark) {
        Int16u second = 0;
        ZT_RETURN_IF_ERROR(load(second, nBytesRead));
        value = (first & ~record::wideLongMark) << 16 | second;
    }
    return ZtRNoError;
}

ZtReturn ZtRecordArchive::load8_16(Int16u& value, Int32u& nBytesRead)
{
    BYTE first = 0;
    ZT_RETURN_IF_ERROR(load(first, nBytesRead));
    value = first;
    if (first & record::wideShortMark) {
        BYTE second = 0;
        ZT_RETURN_IF_ERROR(load(second, nBytesRead));
        value = static_cast<Int16u>((first & ~record::wideShortMark) << 8 | second);
    }
    return ZtRNoError;
}

ZtReturn ZtRecordArchive::loadEnum(int& value, Int32u& nBytesRead)
{
    Int16u stored = 0;
    ZT_RETURN_IF_ERROR(load8_16(stored, nBytesRead));
    value = stored;
    return ZtRNoError;
}

ZtReturn ZtRecordArchive::load(TwipPoint& point, Int32u& nBytesRead)
{
    ZT_RETURN_IF_ERROR(loadTwip(point.x, nBytesRead));
    return loadTwip(point.y, nBytesRead);
}

ZtReturn ZtRecordArchive::load(TwipSize& size, Int32u& nBytesRead)
{
    ZT_RETURN_IF_ERROR(loadTwip(size.cx, nBytesRead));
    return loadTwip(size.cy, nBytesRead);
}

ZtReturn ZtRecordArchive::load(TwipRect& rect, Int32u& nBytesRead)
{
    for (Int32s* const edge : {&rect.left, &rect.top, &rect.right, &rect.bottom})
        ZT_RETURN_IF_ERROR(loadTwip(*edge, nBytesRead));
    return ZtRNoError;
}

ZtReturn ZtRecordArchive::loadTwip(Int32s& value)
{
    Int32u nBytesRead = 0;
    return loadTwip(value, nBytesRead);
}

ZtReturn ZtRecordArchive::load8_16(Int16u& value)
{
    Int32u nBytesRead = 0;
    return load8_16(value, nBytesRead);
}

ZtReturn ZtRecordArchive::loadEnum(int& value)
{
    Int32u nBytesRead = 0;
    return loadEnum(value, nBytesRead);
}

} // namespace ZtLib300
