#pragma once

#include <mfc/exception.h>
#include <mfc/object.h>
#include <mfc/string.h>

/// What `CFile::GetStatus` reports of a file or folder.
struct CFileStatus {
    ULONGLONG m_size = 0;
    DWORD m_attribute = 0;
    TCHAR m_szFullName[MAX_PATH] = {};
};

/// An unbuffered disk file, and the base of every other kind of file. Apart from `Open`,
/// `GetStatus` and `Abort`, an operation that fails throws `CFileException*`.
class AFX_API CFile : public CObject {
    DECLARE_DYNAMIC(CFile)

public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };

    enum SeekPosition { begin = FILE_BEGIN, current = FILE_CURRENT, end = FILE_END };

    static const HANDLE hFileNull;

    CFile() = default;
    /// Works on an open handle, which `Close` and `Abort` close but the destructor does not.
    explicit CFile(HANDLE file);
    /// Opens the file, or throws.
    CFile(LPCTSTR fileName, UINT openFlags);
    ~CFile() override;

    operator HANDLE() const { return m_hFile; }

    /// On failure `error`, when given, receives the cause. The object must not be open already.
    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    virtual void Close();
    /// Closes without reporting failure.
    virtual void Abort();

    /// Returns fewer than `count` bytes only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    /// Writes all the bytes, or throws.
    virtual void Write(const void* buffer, UINT count);
    virtual void Flush();

    /// Returns the new position, which may lie behind the end.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG length);

    /// The full path of a file opened by name; otherwise empty.
    virtual CString GetFilePath() const { return m_strFileName; }

    static BOOL GetStatus(LPCTSTR fileName, CFileStatus& status);
    static void Remove(LPCTSTR fileName);
    /// Fails when `newName` exists.
    static void Rename(LPCTSTR oldName, LPCTSTR newName);

    HANDLE m_hFile = INVALID_HANDLE_VALUE;

protected:
    BOOL m_bCloseOnDelete = FALSE;
    CString m_strFileName;
};

/// A text file. Text is stored in the ANSI code page with CR LF line ends, or as UTF-16 without
/// any translation when the file was opened with `typeBinary`.
class AFX_API CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)

public:
    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;

    /// Adds no line end of its own.
    virtual void WriteString(LPCTSTR text);

private:
    bool m_binary = false;
};
