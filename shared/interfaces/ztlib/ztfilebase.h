// The byte stream under every archive, and its implementation over an MFC file.
#pragma once

#include <ztlib/ztobject.h>

#include <afx.h>
#include <afxmt.h>

#include <memory>

namespace ZtLib300 {

using FileError = ZtReturn;

/// What `getPosition` and `getLength` return on failure, or when the value needs more than 32 bits.
inline constexpr Int32u UnknownFileOffset = MaxInt32u;

/// The file code that stands for a structured-storage status. Records no error.
ZTLIB_API FileError FileErrorFromHRESULT(HRESULT status);

/// A stream of bytes with a position. No operation throws, and none locks: threads that share a
/// stream bracket their use of it with `lock` and `unlock`.
class ZTLIB_API ZtFileBase : public ZtObject {
    DECLARE_DYNAMIC(ZtFileBase)

public:
    /// Delivering fewer than `count` bytes is no failure, so callers compare `bytesRead`.
    virtual ZtReturn read(void* buffer, Int32u count, Int32u& bytesRead) = 0;
    /// Writes all the bytes, or fails.
    virtual ZtReturn write(const void* buffer, Int32u count) = 0;
    virtual ZtReturn close() = 0;
    /// Closes without reporting failure.
    virtual void abort() = 0;
    virtual ZtReturn seek(Int32u offset, CFile::SeekPosition from, Int32u& newPosition) = 0;
    virtual ZtReturn seekToBegin() = 0;
    virtual ZtReturn seekToEnd(Int32u& length) = 0;
    virtual Int32u getPosition() = 0;
    virtual Int32u getLength() = 0;
    virtual ZtReturn setLength(Int32u length) = 0;
    /// A second stream over the same bytes with a position of its own, which the caller deletes.
    /// Not every stream has one: this base answers "not implemented".
    virtual ZtReturn clone(ZtFileBase*& copy, UINT openFlags);
    virtual Int16s lock() = 0;
    virtual Int16s unlock() = 0;
    /// The MFC file behind the stream; null when there is none.
    virtual CFile* getCFilePtr();
};

/// A stream over the MFC file that a subclass supplies.
class ZTLIB_API ZtFileImpl : public ZtFileBase {
    DECLARE_DYNAMIC(ZtFileImpl)

public:
    /// Gives FEEndOfFile when bytes were asked for and none were left.
    ZtReturn read(void* buffer, Int32u count, Int32u& bytesRead) override;
    ZtReturn write(const void* buffer, Int32u count) override;
    ZtReturn close() override;
    void abort() override;
    /// The offset counts forward from every origin, the end included.
    ZtReturn seek(Int32u offset, CFile::SeekPosition from, Int32u& newPosition) override;
    ZtReturn seekToBegin() override;
    ZtReturn seekToEnd(Int32u& length) override;
    Int32u getPosition() override;
    Int32u getLength() override;
    ZtReturn setLength(Int32u length) override;
    Int16s lock() override;
    Int16s unlock() override;
    CFile* getCFilePtr() override;

    /// Copies the whole stream, which must stand at its start, into a movable global block that
    /// the caller owns. On failure `block` is null.
    virtual ZtReturn createAndFillGlobalBufferWithFileData(HGLOBAL& block);

protected:
    virtual CFile& getCFile() = 0;
    virtual Int16s isFileValid();

private:
    template <class Operation>
    ZtReturn onValidFile(Operation operation);
    Int32u query(ULONGLONG (CFile::*getter)() const);

    CCriticalSection m_csLock;
};

/// Works on a clone of a stream for one scope, or on the stream itself when no clone is wanted or
/// none can be made.
class ZTLIB_API ZtCloneFileHelper {
public:
    ZtCloneFileHelper(ZtFileBase* origFile, short makeClone);
    ZtCloneFileHelper(const ZtCloneFileHelper&) = delete;
    ZtCloneFileHelper& operator=(const ZtCloneFileHelper&) = delete;

    ZtFileBase* getZtFileBasePtr() const { return m_clone ? m_clone.get() : m_origFile; }
    ZtFileBase* operator->() const { return getZtFileBasePtr(); }
    operator ZtFileBase*() const { return getZtFileBasePtr(); }

private:
    ZtFileBase* m_origFile;
    std::unique_ptr<ZtFileBase> m_clone;
};

} // namespace ZtLib300
