/*
 * Saves and loads arrays of numbers through an archive, as a count followed by the elements. The
 * three Serialize methods share one template, and the archive's direction decides whether it
 * writes or reads.
 */
#include <afxcoll.h>

IMPLEMENT_SERIAL(CByteArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)

namespace {

constexpr WORD wideCountFollows = 0xFFFF;

void writeCount(CArchive& archive, INT_PTR count)
{
    // The count must fit a DWORD; MAXDWORD itself is refused as well.
    if (count >= MAXDWORD)
        AfxThrowArchiveException(CArchiveException::bufferFull);

    // Counts up to 65534 take one WORD. 65535 equals the marker, so it is written as 0xFFFF
    // followed by the DWORD 65535.
    if (count < wideCountFollows)
        archive << static_cast<WORD>(count);
    else
        archive << wideCountFollows << static_cast<DWORD>(count);
}

DWORD readCount(CArchive& archive)
{
    WORD narrow = 0;
    archive >> narrow;
    DWORD count = narrow;
    if (narrow == wideCountFollows)
        archive >> count;
    return count;
}

template <class Number>
void serialize(CArchive& archive, CArray<Number, Number>& array)
{
    if (archive.IsStoring()) {
        writeCount(archive, array.GetSize());
        for (INT_PTR index = 0; index < array.GetSize(); ++index)
            archive << array[index];
        return;
    }

    // The count comes from the file, so the array grows only as the elements arrive.
    array.RemoveAll();
    // An archive that ends early throws from the read, so a false count cannot cause a huge
    // allocation up front; the elements read so far remain in the array.
    for (DWORD left = readCount(archive); left > 0; --left) {
        Number number = 0;
        archive >> number;
        array.Add(number);
    }
}

} // namespace

void CByteArray::Serialize(CArchive& archive)
{
    serialize(archive, *this);
}

void CWordArray::Serialize(CArchive& archive)
{
    serialize(archive, *this);
}

void CDWordArray::Serialize(CArchive& archive)
{
    serialize(archive, *this);
}
