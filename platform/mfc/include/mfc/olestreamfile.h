#pragma once

#include <mfc/file.h>

#include <objidl.h>

/// A file over an `IStream`. Failures are thrown as `CFileException*`, with the HRESULT as the
/// operating-system error.
class AFX_API COleStreamFile : public CFile {
    DECLARE_DYNAMIC(COleStreamFile)

public:
    /// Takes no reference. `Close` and `Abort` release the stream, but the destructor releases
    /// only one that this object opened or created.
    explicit COleStreamFile(IStream* stream = nullptr);
    ~COleStreamFile() override;

    /// `openFlags` are STGM_ flags, whose values the file modes share. On failure `error`, when
    /// given, receives the cause.
    BOOL OpenStream(IStorage* storage, LPCTSTR name,
                    DWORD openFlags = modeReadWrite | shareExclusive,
                    CFileException* error = nullptr);
    BOOL CreateStream(IStorage* storage, LPCTSTR name,
                      DWORD openFlags = modeReadWrite | shareExclusive | modeCreate,
                      CFileException* error = nullptr);

    /// As the constructor. The object must not hold a stream.
    void Attach(IStream* stream);
    IStream* Detach();
    IStream* GetStream() const { return m_lpStream; }

    void Close() override;
    void Abort() override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    void Flush() override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG length) override;

    IStream* m_lpStream;

private:
    BOOL finishOpening(HRESULT status, LPCTSTR name, CFileException* error);
    IStream& stream() const;
    void check(HRESULT status) const;

    bool m_needsCommit = false;
};
