#include <ztlib/ztarray.h>

#include <climits>
#include <cstring>

namespace ZtLib300 {

namespace {

Int32s bytesFor(Int32s bits)
{
    return bits / CHAR_BIT + (bits % CHAR_BIT != 0);
}

/// Negative for a negative index, so that the bytes refuse it.
Int32s byteOf(Int32s index)
{
    return index < 0 ? -1 : index / CHAR_BIT;
}

BYTE maskOf(Int32s index)
{
    return static_cast<BYTE>(1 << static_cast<Int32u>(index) % CHAR_BIT);
}

} // namespace

ZtReturn ZtBitArray::serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        return catchAsReturn([&] {
            archive << m_bitCount << static_cast<Int32s>(m_bytes.size());
            archive.Write(m_bytes.getData(), m_bytes.size());
        });
    }

    removeAll();
    Int32s bitCount = 0;
    const ZtReturn result = catchAsReturn([&] {
        Int32s byteCount = 0;
        archive >> bitCount >> byteCount;
        if (bitCount < 0 || byteCount < 0)
            AfxThrowMemoryException();

        // The count comes from the file, so the array grows only as the bytes arrive.
        for (BYTE byte = 0; byteCount > 0; --byteCount) {
            archive >> byte;
            m_bytes.Add(byte);
        }
    });

    const LONGLONG bitsRead = m_bytes.GetSize() * CHAR_BIT;
    m_bitCount =
        result ? static_cast<Int32s>(std::clamp<LONGLONG>(bitCount, 0, bitsRead)) : bitCount;
    return result;
}

BOOL ZtBitArray::setSize(Int32s bits, Int32s growByBits)
{
    if (bits < 0 || !m_bytes.setSize(bytesFor(bits), growByBits < 1 ? -1 : bytesFor(growByBits)))
        return FALSE;
    m_bitCount = bits;
    return TRUE;
}

BOOL ZtBitArray::set(const ZtBitArray& other)
{
    if (!setData(static_cast<Int32s>(other.m_bytes.size()), other.m_bytes.getData()))
        return FALSE;
    m_bitCount = other.m_bitCount;
    return TRUE;
}

void ZtBitArray::removeAll()
{
    m_bitCount = 0;
    m_bytes.removeAll();
}

Int32s ZtBitArray::getAt(Int32s index) const
{
    return (m_bytes[byteOf(index)] & maskOf(index)) != 0;
}

void ZtBitArray::setAt(Int32s index, Int32s value)
{
    ZT_ASSERT(index < m_bitCount);
    ZT_ASSERT(value == TRUE || value == FALSE);
    BYTE& byte = m_bytes[byteOf(index)];
    byte = value ? byte | maskOf(index) : byte & ~maskOf(index);
}

BOOL ZtBitArray::shiftData(Int32s fromIndex, Int32s toIndex, Int32s count)
{
    ZT_ASSERT(LONGLONG{std::max(fromIndex, toIndex)} + count <= m_bitCount);
    for (Int32s done = 0; done < count; ++done) {
        const Int32s offset = fromIndex >= toIndex ? done : count - 1 - done;
        setAt(toIndex + offset, getAt(fromIndex + offset));
    }
    return TRUE;
}

void ZtBitArray::getData(Int32s* byteCount, const BYTE** bytes) const
{
    *byteCount = static_cast<Int32s>(m_bytes.size());
    *bytes = m_bytes.getData();
}

void ZtBitArray::getData(Int32s* byteCount, BYTE** bytes)
{
    *byteCount = static_cast<Int32s>(m_bytes.size());
    *bytes = m_bytes.getData();
}

BOOL ZtBitArray::setData(Int32s byteCount, const BYTE* bytes)
{
    if (!m_bytes.setSize(byteCount))
        return FALSE;
    if (byteCount > 0)
        std::memmove(m_bytes.getData(), bytes, byteCount);
    return TRUE;
}

} // namespace ZtLib300
