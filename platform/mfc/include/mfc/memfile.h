#pragma once

#include <mfc/file.h>

/// A file in a heap block that grows on demand. Bytes that were skipped over read as zero.
class AFX_API CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)

public:
    explicit CMemFile(UINT growBytes = 1024);
    CMemFile(BYTE* buffer, UINT bufferSize, UINT growBytes = 0);
    ~CMemFile() override;

    /// Works on the caller's block, which this object never frees. With `growBytes` 0 the block
    /// is the file's content and cannot grow; otherwise the file starts empty, and the block must
    /// come from `malloc` and be taken back with `Detach`.
    void Attach(BYTE* buffer, UINT bufferSize, UINT growBytes = 0);
    /// Hands the block to the caller, who releases it with `free`.
    BYTE* Detach();

    void Close() override;
    void Abort() override;
    UINT Read(void* buffer, UINT count) override;
    /// Throws `CMemoryException*` when the block cannot grow.
    void Write(const void* buffer, UINT count) override;
    void Flush() override {}
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_nPosition; }
    ULONGLONG GetLength() const override { return m_nFileSize; }
    void SetLength(ULONGLONG length) override;

protected:
    /// `Alloc` and `Realloc` return null on failure, which leaves the old block in place.
    virtual BYTE* Alloc(SIZE_T size);
    virtual BYTE* Realloc(BYTE* block, SIZE_T size);
    virtual void Free(BYTE* block);
    /// Makes the block hold at least `length` bytes.
    virtual void GrowFile(SIZE_T length);

    SIZE_T m_nGrowBytes = 0;
    SIZE_T m_nPosition = 0;
    SIZE_T m_nBufferSize = 0;
    SIZE_T m_nFileSize = 0;
    BYTE* m_lpBuffer = nullptr;
    BOOL m_bAutoDelete = TRUE;

private:
    void extendWithZeros(SIZE_T length);
};
