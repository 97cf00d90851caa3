/*
 * Carries out file operations on the CFile that a derived class supplies through getCFile, and
 * turns its exceptions into return codes. Reading, writing, seeking and resizing pass through
 * onValidFile, which first asks isFileValid, while position and length go through query, which has
 * no error code and answers UnknownFileOffset instead. A helper class at the end can hold a clone
 * next to the original file.
 */
#include <ztlib/ztfilebase.h>

#include <ztlib/ztresult.h>

#include <win/guards.h>

#include <algorithm>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtFileBase, ZtObject)
IMPLEMENT_DYNAMIC(ZtFileImpl, ZtFileBase)

ZtReturn ZtFileBase::clone(ZtFileBase*&, UINT)
{
    ZT_ASSERT(FALSE);
    return ZtRNotImplemented;
}

CFile* ZtFileBase::getCFilePtr()
{
    ZT_ASSERT(FALSE);
    return nullptr;
}

template <class Operation>
ZtReturn ZtFileImpl::onValidFile(Operation operation)
{
    if (!isFileValid())
        return ZT_ERROR(FEInvalidFile);
    return catchAsReturn([&] { return operation(getCFile()); });
}

Int32u ZtFileImpl::query(ULONGLONG (CFile::*getter)() const)
{
    ULONGLONG value = UnknownFileOffset;
    if (isFileValid())
        succeeds([&] { value = (getCFile().*getter)(); });
    // A value too large for 32 bits is reported as unknown rather than cut off; 4 GiB + 10 would
    // otherwise look like 10. The starting value of the same constant remains if the file is
    // invalid or the getter throws.
    return static_cast<Int32u>(std::min<ULONGLONG>(value, UnknownFileOffset));
}

ZtReturn ZtFileImpl::read(void* buffer, Int32u count, Int32u& bytesRead)
{
    bytesRead = 0;
    ZT_RETURN_IF_ERROR(onValidFile([&](CFile& file) { bytesRead = file.Read(buffer, count); }));
    // CFile::Read marks the end of the file by returning 0 bytes. A short read counts as success,
    // so callers must compare bytesRead with what they asked for.
    return count > 0 && bytesRead == 0 ? ZT_ERROR(FEEndOfFile) : ZtRNoError;
}

ZtReturn ZtFileImpl::write(const void* buffer, Int32u count)
{
    return onValidFile([&](CFile& file) { file.Write(buffer, count); });
}

ZtReturn ZtFileImpl::close()
{
    return catchAsReturn([&] { getCFile().Close(); });
}

void ZtFileImpl::abort()
{
    getCFile().Abort();
}

ZtReturn ZtFileImpl::seek(Int32u offset, CFile::SeekPosition from, Int32u& newPosition)
{
    ULONGLONG position = 0;
    ZT_RETURN_IF_ERROR(onValidFile([&](CFile& file) { position = file.Seek(offset, from); }));
    // The file pointer has already moved when this error is returned, but newPosition is left
    // untouched.
    if (position > MaxInt32u)
        return ZT_ERROR(FEBadSeek);
    newPosition = static_cast<Int32u>(position);
    return ZtRNoError;
}

ZtReturn ZtFileImpl::seekToBegin()
{
    Int32u position = 0;
    return seek(0, CFile::begin, position);
}

ZtReturn ZtFileImpl::seekToEnd(Int32u& length)
{
    return seek(0, CFile::end, length);
}

Int32u ZtFileImpl::getPosition()
{
    return query(&CFile::GetPosition);
}

Int32u ZtFileImpl::getLength()
{
    return query(&CFile::GetLength);
}

ZtReturn ZtFileImpl::setLength(Int32u length)
{
    return onValidFile([&](CFile& file) { file.SetLength(length); });
}

Int16s ZtFileImpl::lock()
{
    m_csLock.Lock();
    return TRUE;
}

Int16s ZtFileImpl::unlock()
{
    m_csLock.Unlock();
    return TRUE;
}

CFile* ZtFileImpl::getCFilePtr()
{
    return &getCFile();
}

Int16s ZtFileImpl::isFileValid()
{
    // A derived class that can be without an open file overrides this, as ZtFile does with a test
    // of its handle.
    return TRUE;
}

ZtReturn ZtFileImpl::createAndFillGlobalBufferWithFileData(HGLOBAL& block)
{
    block = nullptr;
    const Int32u length = getLength();
    if (length == UnknownFileOffset)
        return ZT_ERROR(FEInvalidFile);

    win::UniqueGlobal copy(::GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, length));
    if (!copy)
        return ZtRMemoryFull;
    {
        // The inner scope ends the lock before the block is handed to the caller, who then owns
        // it.
        const win::LockedGlobal bytes(copy.get());
        if (!bytes)
            return ZtRProgrammingError;
        Int32u bytesRead = 0;
        // Reading begins at the current position, so the file must stand at its start. With a
        // length of 100 and a position of 40 only 60 bytes arrive, and the check below rejects the
        // copy.
        ZT_RETURN_IF_ERROR(read(bytes.get(), length, bytesRead));
        if (bytesRead != length)
            return ZT_ERROR(FEGeneric);
    }
    block = copy.release();
    return ZtRNoError;
}

ZtCloneFileHelper::ZtCloneFileHelper(ZtFileBase* origFile, short makeClone) : m_origFile(origFile)
{
    if (!makeClone)
        return;
    // Flags of 0 leave the access mode to clone. If cloning fails, m_clone stays empty and only
    // m_origFile is set.
    ZtFileBase* copy = nullptr;
    if (origFile->clone(copy, 0) == ZtRNoError && copy)
        m_clone.reset(copy);
    else
        ZT_ASSERT(FALSE);
}

} // namespace ZtLib300
