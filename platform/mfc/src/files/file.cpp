/*
 * Wraps a Win32 file handle as a CFile and turns system errors into CFileException. Open reports
 * failure through its result and an optional exception object, while the other operations throw by
 * way of check. m_hFile equals hFileNull while no file is open, and m_bCloseOnDelete decides
 * whether the destructor closes the handle. Flags are translated to Win32 values in three separate
 * steps: access, sharing and disposition.
 */
#include <mfc/file.h>

#include <utility>

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

constexpr UINT accessMask = 0x03;
constexpr UINT shareMask = 0x70;

DWORD accessOf(UINT openFlags)
{
    // Any value other than write or read-write, including both bits set, opens for reading.
    switch (openFlags & accessMask) {
    case CFile::modeWrite:
        return GENERIC_WRITE;
    case CFile::modeReadWrite:
        return GENERIC_READ | GENERIC_WRITE;
    default:
        return GENERIC_READ;
    }
}

DWORD sharingOf(UINT openFlags)
{
    // The flags name what others are denied, whereas Win32 wants what they are allowed, so denying
    // writes yields FILE_SHARE_READ. Without a share flag the file is opened exclusively.
    switch (openFlags & shareMask) {
    case CFile::shareDenyWrite:
        return FILE_SHARE_READ;
    case CFile::shareDenyRead:
        return FILE_SHARE_WRITE;
    case CFile::shareDenyNone:
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default:
        return 0;
    }
}

DWORD dispositionOf(UINT openFlags)
{
    // modeNoTruncate counts only together with modeCreate: it then keeps an existing file's
    // content, which modeCreate alone would discard.
    if (!(openFlags & CFile::modeCreate))
        return OPEN_EXISTING;
    return (openFlags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
}

bool getFullPath(LPCTSTR fileName, TCHAR (&path)[MAX_PATH])
{
    // On success the call returns the length without the terminator, otherwise the size it needs.
    // A result of MAX_PATH or more therefore means that the path did not fit, and a null name is
    // treated as a failure.
    const DWORD length = fileName ? ::GetFullPathNameW(fileName, MAX_PATH, path, nullptr) : 0;
    return length > 0 && length < MAX_PATH;
}

BOOL refuseOpen(DWORD osError, LPCTSTR fileName, CFileException* error)
{
    if (error) {
        error->m_lOsError = static_cast<LONG>(osError);
        error->m_cause = CFileException::OsErrorToException(error->m_lOsError);
        error->m_strFileName = fileName;
    }
    return FALSE;
}

void check(BOOL succeeded, LPCTSTR fileName)
{
    if (succeeded)
        return;
    // The error code is fetched before anything else can call the system and overwrite it.
    const auto osError = static_cast<LONG>(::GetLastError());
    AfxThrowFileException(CFileException::OsErrorToException(osError), osError, fileName);
}

ULONGLONG moveFilePointer(HANDLE file, LONGLONG offset, DWORD from, LPCTSTR fileName)
{
    LARGE_INTEGER position;
    check(::SetFilePointerEx(file, {.QuadPart = offset}, &position, from), fileName);
    return static_cast<ULONGLONG>(position.QuadPart);
}

} // namespace

CFile::CFile(HANDLE file) : m_hFile(file) {}

CFile::CFile(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!CFile::Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, fileName);
}

CFile::~CFile()
{
    // Abort ignores a failing CloseHandle, so nothing is thrown from the destructor.
    if (m_bCloseOnDelete)
        CFile::Abort();
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    // Opening over an open handle would lose it, so the caller has to close first.
    if (m_hFile != hFileNull)
        return refuseOpen(ERROR_ALREADY_INITIALIZED, fileName, error);

    TCHAR path[MAX_PATH];
    if (!getFullPath(fileName, path))
        return refuseOpen(ERROR_BAD_PATHNAME, fileName, error);
    // The string is built while no handle is open, so running out of memory here cannot leak one.
    const CString fullName = path;

    SECURITY_ATTRIBUTES security{sizeof security, nullptr, !(openFlags & modeNoInherit)};
    m_hFile = ::CreateFileW(fileName, accessOf(openFlags), sharingOf(openFlags), &security,
                            dispositionOf(openFlags), FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_hFile == hFileNull)
        return refuseOpen(::GetLastError(), fileName, error);

    m_bCloseOnDelete = TRUE;
    m_strFileName = fullName;
    return TRUE;
}

void CFile::Close()
{
    // The members are reset before CloseHandle is checked. Even if it fails and throws, the object
    // counts as closed, and the saved name still reaches the exception.
    const CString fileName = std::exchange(m_strFileName, CString());
    const HANDLE file = std::exchange(m_hFile, hFileNull);
    m_bCloseOnDelete = FALSE;
    if (file != hFileNull)
        check(::CloseHandle(file), fileName);
}

void CFile::Abort()
{
    if (m_hFile != hFileNull)
        ::CloseHandle(std::exchange(m_hFile, hFileNull));
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

UINT CFile::Read(void* buffer, UINT count)
{
    DWORD bytesRead = 0;
    // Reaching the end of the file is no error; the caller sees it as a count smaller than
    // requested.
    if (count > 0)
        check(::ReadFile(m_hFile, buffer, count, &bytesRead, nullptr), m_strFileName);
    return bytesRead;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    DWORD written = 0;
    check(::WriteFile(m_hFile, buffer, count, &written, nullptr), m_strFileName);
    // WriteFile can succeed with fewer bytes than asked. As there is no system error to report
    // then, the exception carries -1.
    if (written != count)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

void CFile::Flush()
{
    if (m_hFile != hFileNull)
        check(::FlushFileBuffers(m_hFile), m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    return moveFilePointer(m_hFile, offset, from, m_strFileName);
}

ULONGLONG CFile::GetPosition() const
{
    // A move by zero from the current place changes nothing and returns the position.
    return moveFilePointer(m_hFile, 0, FILE_CURRENT, m_strFileName);
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER length;
    check(::GetFileSizeEx(m_hFile, &length), m_strFileName);
    return static_cast<ULONGLONG>(length.QuadPart);
}

void CFile::SetLength(ULONGLONG length)
{
    // SetEndOfFile cuts or extends at the file pointer, so the position is left at the new end.
    Seek(static_cast<LONGLONG>(length), begin);
    check(::SetEndOfFile(m_hFile), m_strFileName);
}

BOOL CFile::GetStatus(LPCTSTR fileName, CFileStatus& status)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!getFullPath(fileName, status.m_szFullName) ||
        !::GetFileAttributesExW(fileName, GetFileExInfoStandard, &data)) {
        // getFullPath may already have filled in the name, so everything is cleared on failure.
        status = {};
        return FALSE;
    }
    // The size comes in two halves: high 1 and low 5 give 4294967301.
    status.m_size = ULONGLONG{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
    status.m_attribute = data.dwFileAttributes & ~FILE_ATTRIBUTE_NORMAL;
    return TRUE;
}

void CFile::Remove(LPCTSTR fileName)
{
    check(::DeleteFileW(fileName), fileName);
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName)
{
    check(::MoveFileW(oldName, newName), oldName);
}
