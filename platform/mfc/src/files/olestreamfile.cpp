/*
 * Implements CFile on a COM IStream, either opened from a storage or attached by the caller. Calls
 * reach the stream through stream(), which throws when there is none, and their HRESULTs go
 * through check, which throws a CFileException made by causeOf. Write and SetLength note that a
 * commit is due, and Flush carries it out. Close flushes before releasing the stream, while Abort
 * releases it without a commit.
 */
#include <mfc/olestreamfile.h>

#include <win/guards.h>

#include <utility>

IMPLEMENT_DYNAMIC(COleStreamFile, CFile)

namespace {

int causeOf(HRESULT status)
{
    switch (status) {
    case STG_E_FILENOTFOUND:
        return CFileException::fileNotFound;
    case STG_E_PATHNOTFOUND:
    case STG_E_INVALIDNAME:
        return CFileException::badPath;
    case STG_E_TOOMANYOPENFILES:
        return CFileException::tooManyOpenFiles;
    case STG_E_ACCESSDENIED:
    case STG_E_DISKISWRITEPROTECTED:
    case STG_E_FILEALREADYEXISTS:
        return CFileException::accessDenied;
    case STG_E_INVALIDHANDLE:
    case STG_E_INVALIDHEADER:
    case STG_E_REVERTED:
        return CFileException::invalidFile;
    case STG_E_SEEKERROR:
        return CFileException::badSeek;
    case STG_E_READFAULT:
    case STG_E_WRITEFAULT:
        return CFileException::hardIO;
    case STG_E_INUSE:
    case STG_E_SHAREREQUIRED:
    case STG_E_SHAREVIOLATION:
        return CFileException::sharingViolation;
    case STG_E_LOCKVIOLATION:
        return CFileException::lockViolation;
    case STG_E_MEDIUMFULL:
        return CFileException::diskFull;
    default:
        // An HRESULT that wraps a Win32 error is unwrapped: 0x80070005 has the Win32 facility and
        // code 5, which OsErrorToException then translates.
        return HRESULT_FACILITY(status) == FACILITY_WIN32
                   ? CFileException::OsErrorToException(HRESULT_CODE(status))
                   : CFileException::genericException;
    }
}

} // namespace

COleStreamFile::COleStreamFile(IStream* stream) : m_lpStream(stream) {}

COleStreamFile::~COleStreamFile()
{
    // Changes not yet flushed are not committed here; call Close to commit them and learn of
    // errors.
    if (m_bCloseOnDelete)
        COleStreamFile::Abort();
}

BOOL COleStreamFile::OpenStream(IStorage* storage, LPCTSTR name, DWORD openFlags,
                                CFileException* error)
{
    // A second open is refused while a stream is held, since overwriting the pointer would leak
    // its reference.
    const HRESULT status = storage && !m_lpStream
                               ? storage->OpenStream(name, nullptr, openFlags, 0, &m_lpStream)
                               : STG_E_INVALIDHANDLE;
    return finishOpening(status, name, error);
}

BOOL COleStreamFile::CreateStream(IStorage* storage, LPCTSTR name, DWORD openFlags,
                                  CFileException* error)
{
    const HRESULT status = storage && !m_lpStream
                               ? storage->CreateStream(name, openFlags, 0, 0, &m_lpStream)
                               : STG_E_INVALIDHANDLE;
    return finishOpening(status, name, error);
}

BOOL COleStreamFile::finishOpening(HRESULT status, LPCTSTR name, CFileException* error)
{
    if (SUCCEEDED(status)) {
        m_bCloseOnDelete = TRUE;
        m_strFileName = name;
    } else if (error) {
        // m_lOsError receives the whole HRESULT, not a Win32 error code.
        error->m_cause = causeOf(status);
        error->m_lOsError = status;
        error->m_strFileName = name;
    }
    return SUCCEEDED(status);
}

void COleStreamFile::Attach(IStream* stream)
{
    ASSERT(!m_lpStream);
    // There is no AddRef, yet Close and Abort call Release. The caller thus gives up its reference
    // unless it takes the stream back with Detach.
    m_lpStream = stream;
}

IStream* COleStreamFile::Detach()
{
    // A commit still due is forgotten, not carried out, so flush first if the changes matter. The
    // reference passes to the caller.
    m_bCloseOnDelete = FALSE;
    m_needsCommit = false;
    m_strFileName.Empty();
    return std::exchange(m_lpStream, nullptr);
}

void COleStreamFile::Close()
{
    // The stream is released even when the commit in Flush throws.
    const win::ScopeExit release([this] { COleStreamFile::Abort(); });
    Flush();
}

void COleStreamFile::Abort()
{
    if (IStream* const released = Detach())
        released->Release();
}

UINT COleStreamFile::Read(void* buffer, UINT count)
{
    ULONG bytesRead = 0;
    if (count > 0)
        check(stream().Read(buffer, count, &bytesRead));
    return bytesRead;
}

void COleStreamFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    ULONG written = 0;
    check(stream().Write(buffer, count, &written));
    // This is set before the count is checked, so that a partial write is still committed by a
    // later Flush.
    m_needsCommit = true;
    if (written != count)
        check(STG_E_MEDIUMFULL);
}

void COleStreamFile::Flush()
{
    // Without changes the stream is not touched, which lets Close succeed on an object that has
    // none.
    if (!m_needsCommit)
        return;
    // A stream that keeps nothing back need not implement Commit.
    if (const HRESULT status = stream().Commit(STGC_DEFAULT); status != E_NOTIMPL)
        check(status);
    // The mark stays set when Commit fails, so Flush can be tried again.
    m_needsCommit = false;
}

ULONGLONG COleStreamFile::Seek(LONGLONG offset, UINT from)
{
    ULARGE_INTEGER position;
    // The CFile origins begin, current and end have the same values, 0 to 2, as the STREAM_SEEK
    // constants, so they pass through unchanged.
    check(stream().Seek({.QuadPart = offset}, from, &position));
    return position.QuadPart;
}

ULONGLONG COleStreamFile::GetPosition() const
{
    ULARGE_INTEGER position;
    check(stream().Seek({}, STREAM_SEEK_CUR, &position));
    return position.QuadPart;
}

ULONGLONG COleStreamFile::GetLength() const
{
    STATSTG status;
    // STATFLAG_NONAME keeps Stat from allocating a name that would have to be freed here.
    check(stream().Stat(&status, STATFLAG_NONAME));
    return status.cbSize.QuadPart;
}

void COleStreamFile::SetLength(ULONGLONG length)
{
    // SetSize leaves the seek pointer alone, so unlike CFile::SetLength this does not move the
    // position.
    check(stream().SetSize({.QuadPart = length}));
    m_needsCommit = true;
}

IStream& COleStreamFile::stream() const
{
    if (!m_lpStream)
        check(STG_E_INVALIDHANDLE);
    return *m_lpStream;
}

void COleStreamFile::check(HRESULT status) const
{
    // Success codes other than S_OK, such as S_FALSE, pass without an exception.
    if (FAILED(status))
        AfxThrowFileException(causeOf(status), status, m_strFileName);
}
