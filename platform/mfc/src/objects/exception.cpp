/*
 * Builds the messages of the library's exception objects, manages their lifetime and throws them.
 * Exceptions travel as pointers: the simple kinds are static objects thrown by address, while
 * file, archive and OLE exceptions are allocated for the throw. Whoever catches one ends with
 * Delete, which frees the object only if its auto-delete flag is set. ReportError asks
 * GetErrorMessage for text, and the overrides clear their outputs before they look anything up.
 * Process turns an exception into a status code for OLE callers.
 */
#include <afx.h>
#include <mfc/exceptionids.h>
#include <mfc/winapp.h>

#include <iterator>
#include <new>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(COleException, CException)

namespace {

// FALSE turns auto-delete off, so Delete leaves these shared objects alone. Throwing one allocates
// no exception object, which matters most for the memory exception, thrown when the heap has just
// refused a request.
CMemoryException memoryException(FALSE);
CResourceException resourceException(FALSE);
CNotSupportedException notSupportedException(FALSE);
CInvalidArgException invalidArgException(FALSE);
CUserException userException(FALSE);

// All modules share one C++ run-time, so one handler serves every `new` in the process.
class NewHandler {
public:
    // Once this is installed, a failing `new` throws a CMemoryException pointer instead of
    // std::bad_alloc. The object is declared after memoryException, so it is built later and
    // destroyed earlier than the exception it relies on.
    NewHandler() : m_previous(std::set_new_handler(AfxThrowMemoryException)) {}
    ~NewHandler()
    {
        // A handler that someone else installed later must stay, so the previous one is put back
        // only while ours is still current.
        if (std::get_new_handler() == AfxThrowMemoryException)
            std::set_new_handler(m_previous);
    }

private:
    std::new_handler m_previous;
} newHandler;

/// Gives the outputs of GetErrorMessage their "no text" values; false if no text would fit.
bool resetOutputs(LPWSTR buffer, UINT size, PUINT helpContext)
{
    // The help context is cleared even when the buffer is unusable, so a caller never reads a
    // stale value.
    if (helpContext)
        *helpContext = 0;
    if (!buffer || size == 0)
        return false;
    buffer[0] = L'\0';
    return true;
}

// The name is taken by value because an empty one is replaced here by the text for unnamed files.
BOOL describeFile(UINT messageId, CString fileName, LPWSTR buffer, UINT size, PUINT helpContext)
{
    CString text;
    // The outputs are reset first, so they hold their "no text" values even if the string cannot
    // be loaded.
    if (!resetOutputs(buffer, size, helpContext) || !text.LoadString(messageId))
        return FALSE;

    if (fileName.IsEmpty())
        fileName.LoadString(AFX_IDS_UNNAMED_FILE);
    // With the file name a.txt, a string such as "%1 is full" becomes "a.txt is full".
    text.Replace(L"%1", fileName);
    // Copies at most size - 1 units and always terminates, so long text is cut to fit.
    lstrcpynW(buffer, text, static_cast<int>(size));
    if (helpContext)
        *helpContext = messageId;
    return TRUE;
}

} // namespace

void CException::Delete()
{
    // The object may be gone after this call, so the caller must not touch it again.
    if (m_bAutoDelete)
        delete this;
}

BOOL CException::GetErrorMessage(LPWSTR buffer, UINT size, PUINT helpContext) const
{
    resetOutputs(buffer, size, helpContext);
    return FALSE;
}

int CException::ReportError(UINT type, UINT messageId)
{
    wchar_t text[512];
    UINT helpContext = 0;
    // The exception's own text wins; messageId is used only if there is none, and the general
    // message only if messageId is 0 as well.
    if (GetErrorMessage(text, std::size(text), &helpContext))
        return AfxMessageBox(text, type, helpContext);
    return AfxMessageBox(messageId ? messageId : AFX_IDP_NO_ERROR_AVAILABLE, type);
}

BOOL CSimpleException::GetErrorMessage(LPWSTR buffer, UINT size, PUINT helpContext) const
{
    // LoadStringW returns the number of units copied, so a missing or empty string counts as
    // failure.
    return resetOutputs(buffer, size, helpContext) &&
           LoadStringW(AfxFindStringResourceHandle(m_messageId), m_messageId, buffer,
                       static_cast<int>(size)) > 0;
}

CMemoryException::CMemoryException(BOOL autoDelete)
    : CSimpleException(autoDelete, AFX_IDS_MEMORY_EXCEPTION)
{
}

CResourceException::CResourceException(BOOL autoDelete)
    : CSimpleException(autoDelete, AFX_IDS_RESOURCE_EXCEPTION)
{
}

CNotSupportedException::CNotSupportedException(BOOL autoDelete)
    : CSimpleException(autoDelete, AFX_IDS_NOT_SUPPORTED_EXCEPTION)
{
}

CInvalidArgException::CInvalidArgException(BOOL autoDelete)
    : CSimpleException(autoDelete, AFX_IDS_INVALID_ARG_EXCEPTION)
{
}

CUserException::CUserException(BOOL autoDelete)
    : CSimpleException(autoDelete, AFX_IDS_USER_EXCEPTION)
{
}

CFileException::CFileException(int cause, LONG osError, LPCWSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

BOOL CFileException::GetErrorMessage(LPWSTR buffer, UINT size, PUINT helpContext) const
{
    // An unknown cause falls back to genericException, since adding it to the base id would pick
    // an unrelated string. The message ids must therefore follow the order of the causes, starting
    // at none.
    const int cause = m_cause >= none && m_cause <= endOfFile ? m_cause : genericException;
    return describeFile(AFX_IDP_FILE_NONE + cause, m_strFileName, buffer, size, helpContext);
}

CArchiveException::CArchiveException(int cause, LPCWSTR archiveName)
    : m_cause(cause), m_strFileName(archiveName)
{
}

BOOL CArchiveException::GetErrorMessage(LPWSTR buffer, UINT size, PUINT helpContext) const
{
    const int cause = m_cause >= none && m_cause <= bufferFull ? m_cause : genericException;
    return describeFile(AFX_IDP_ARCH_NONE + cause, m_strFileName, buffer, size, helpContext);
}

BOOL COleException::GetErrorMessage(LPWSTR buffer, UINT size, PUINT helpContext) const
{
    // The system refuses a buffer that is too small instead of cutting the text.
    wchar_t text[1024];
    // Inserts are ignored because no arguments are supplied for placeholders in the system's text.
    if (!resetOutputs(buffer, size, helpContext) ||
        !FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, m_sc,
                        0, text, std::size(text), nullptr))
        return FALSE;

    lstrcpynW(buffer, text, static_cast<int>(size));
    return TRUE;
}

SCODE COleException::Process(const CException* exception)
{
    // An OLE exception already carries a status, which is returned as it is. The other kinds map
    // to the nearest standard code, and whatever remains becomes E_UNEXPECTED.
    if (const auto* ole = DYNAMIC_DOWNCAST(COleException, exception))
        return ole->m_sc;
    if (DYNAMIC_DOWNCAST(CMemoryException, exception))
        return E_OUTOFMEMORY;
    if (DYNAMIC_DOWNCAST(CNotSupportedException, exception))
        return E_NOTIMPL;
    if (DYNAMIC_DOWNCAST(CInvalidArgException, exception))
        return E_INVALIDARG;
    return E_UNEXPECTED;
}

void AfxThrowMemoryException()
{
    throw &memoryException;
}

void AfxThrowResourceException()
{
    throw &resourceException;
}

void AfxThrowNotSupportedException()
{
    throw &notSupportedException;
}

void AfxThrowInvalidArgException()
{
    throw &invalidArgException;
}

void AfxThrowUserException()
{
    throw &userException;
}

void AfxThrowFileException(int cause, LONG osError, LPCWSTR fileName)
{
    // Allocated for this throw, so the catcher has to call Delete. If the allocation itself fails,
    // the new handler throws the memory exception instead.
    throw new CFileException(cause, osError, fileName);
}

void AfxThrowArchiveException(int cause, LPCWSTR archiveName)
{
    throw new CArchiveException(cause, archiveName);
}

void AfxThrowOleException(SCODE status)
{
    auto* exception = new COleException;
    exception->m_sc = status;
    throw exception;
}
