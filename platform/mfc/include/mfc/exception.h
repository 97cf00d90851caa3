#pragma once

#include <mfc/object.h>
#include <mfc/string.h>

/// The root of the layer's exceptions. They are thrown by pointer; whoever catches one and does
/// not throw it on calls Delete, never `delete`.
class AFX_API CException : public CObject {
    DECLARE_DYNAMIC(CException)

    /// With `autoDelete` FALSE the exception is not on the heap and Delete leaves it alone.
    explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}

    void Delete();

    /// Writes a terminated description, cut to `size` units. FALSE (and empty) if there is none.
    virtual BOOL GetErrorMessage(LPWSTR buffer, UINT size, PUINT helpContext = nullptr) const;
    /// Shows the description, or else string `messageId`, and returns the button chosen.
    virtual int ReportError(UINT type = MB_OK, UINT messageId = 0);

protected:
    BOOL m_bAutoDelete;
};

/// An exception that a fixed text describes. Throwing one allocates no object.
class AFX_API CSimpleException : public CException {
    DECLARE_DYNAMIC(CSimpleException)

    BOOL GetErrorMessage(LPWSTR buffer, UINT size, PUINT helpContext = nullptr) const override;

protected:
    CSimpleException(BOOL autoDelete, UINT messageId)
        : CException(autoDelete), m_messageId(messageId)
    {
    }

private:
    UINT m_messageId;
};

/// Also thrown by `new`, in every module of the process, while the layer is loaded.
class AFX_API CMemoryException : public CSimpleException {
    DECLARE_DYNAMIC(CMemoryException)

    explicit CMemoryException(BOOL autoDelete = TRUE);
};

class AFX_API CResourceException : public CSimpleException {
    DECLARE_DYNAMIC(CResourceException)

    explicit CResourceException(BOOL autoDelete = TRUE);
};

class AFX_API CNotSupportedException : public CSimpleException {
    DECLARE_DYNAMIC(CNotSupportedException)

    explicit CNotSupportedException(BOOL autoDelete = TRUE);
};

class AFX_API CInvalidArgException : public CSimpleException {
    DECLARE_DYNAMIC(CInvalidArgException)

    explicit CInvalidArgException(BOOL autoDelete = TRUE);
};

/// Ends an operation whose failure the user has already been told of.
class AFX_API CUserException : public CSimpleException {
    DECLARE_DYNAMIC(CUserException)

    explicit CUserException(BOOL autoDelete = TRUE);
};

class AFX_API CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)

    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG osError = -1, LPCWSTR fileName = nullptr);

    BOOL GetErrorMessage(LPWSTR buffer, UINT size, PUINT helpContext = nullptr) const override;

    /// The cause that stands for a Windows error code.
    static int OsErrorToException(LONG osError);
    /// Throws unless the code is 0.
    static void ThrowOsError(LONG osError, LPCWSTR fileName = nullptr);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class AFX_API CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)

    enum {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema,
        bufferFull
    };

    explicit CArchiveException(int cause = none, LPCWSTR archiveName = nullptr);

    BOOL GetErrorMessage(LPWSTR buffer, UINT size, PUINT helpContext = nullptr) const override;

    int m_cause;
    CString m_strFileName;
};

class AFX_API COleException : public CException {
    DECLARE_DYNAMIC(COleException)

    COleException() = default;

    /// The system's description of the status.
    BOOL GetErrorMessage(LPWSTR buffer, UINT size, PUINT helpContext = nullptr) const override;

    /// The status that stands for any exception at a COM boundary.
    static SCODE Process(const CException* exception);

    SCODE m_sc = S_OK;
};

[[noreturn]] AFX_API void AfxThrowMemoryException();
[[noreturn]] AFX_API void AfxThrowResourceException();
[[noreturn]] AFX_API void AfxThrowNotSupportedException();
[[noreturn]] AFX_API void AfxThrowInvalidArgException();
[[noreturn]] AFX_API void AfxThrowUserException();
[[noreturn]] AFX_API void AfxThrowFileException(int cause, LONG osError = -1,
                                                LPCWSTR fileName = nullptr);
[[noreturn]] AFX_API void AfxThrowArchiveException(int cause, LPCWSTR archiveName = nullptr);
[[noreturn]] AFX_API void AfxThrowOleException(SCODE status);
