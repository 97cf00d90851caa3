// How a document's failures reach the host and the user.
#include <ztlib/ztdoc.h>

#include <ztlib/ztresult.h>

namespace ZtLib300 {
namespace {

/// 0 when MFC has no document message for the status.
UINT messageFor(HRESULT status, bool saving)
{
    switch (status) {
    case STG_E_FILENOTFOUND:
    case STG_E_PATHNOTFOUND:
        return AFX_IDP_FAILED_INVALID_PATH;
    case STG_E_ACCESSDENIED:
    case STG_E_SHAREVIOLATION:
    case STG_E_LOCKVIOLATION:
        return saving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
    case STG_E_WRITEFAULT:
        return AFX_IDP_FAILED_IO_ERROR_WRITE;
    case STG_E_READFAULT:
        return AFX_IDP_FAILED_IO_ERROR_READ;
    case STG_E_MEDIUMFULL:
        return AFX_IDP_FAILED_DISK_FULL;
    default:
        return 0;
    }
}

} // namespace

// Tries three sources in turn: the MFC message for the status, then the exception's own text, then
// a general message about saving or opening. Only the first and the last name the path.
ZtString GetOleExceptionMessage(COleException* exception, const wchar_t* path, Int16s saving)
{
    UINT id = messageFor(exception->m_sc, saving);
    if (id == 0) {
        wchar_t ownText[256] = L"";
        // GetErrorMessage can succeed and still give an empty text, which would show the user a
        // blank box.
        if (exception->GetErrorMessage(ownText, ARRAYSIZE(ownText)) && *ownText)
            return ownText;
        id = saving ? AFX_IDP_FAILED_TO_SAVE_DOC : AFX_IDP_FAILED_TO_OPEN_DOC;
    }
    ZtString text;
    AfxFormatString1(text, id, path);
    return text;
}

void ZtDoc::ReportSaveLoadException(LPCTSTR path, CException* exception, BOOL saving,
                                    UINT defaultID)
{
    // A null exception must not reach IsKindOf. It goes to MFC with the other kinds, which then
    // falls back on defaultID.
    if (exception && exception->IsKindOf(RUNTIME_CLASS(COleException))) {
        auto* const oleException = static_cast<COleException*>(exception);
        AfxMessageBox(GetOleExceptionMessage(oleException, path, saving != FALSE),
                      MB_ICONEXCLAMATION, defaultID);
    } else {
        CDocument::ReportSaveLoadException(path, exception, saving, defaultID);
    }
}

Int16s ZtDoc::recordError(ZtReturn code)
{
    const bool hasSink = m_errorSink;
    if (hasSink)
        m_errorSink->recordError(code);
    // A statement of its own, so that the parent hears of the error even when this document has a
    // sink. The call climbs to the main document, and the result is true if any document on the
    // way has a sink.
    const bool parentHasSink = m_parent && m_parent->recordError(code);
    return hasSink || parentHasSink;
}

Int16s ZtDoc::recordError(ZtReturn code, Int16s& flag)
{
    const bool hasSink = m_errorSink;
    // The own sink gets a separate flag, which is added to the result only after the parents have
    // had theirs. The answers of all the sinks are thus joined, and none overwrites another.
    Int16s ownFlag = FALSE;
    if (hasSink)
        m_errorSink->recordError(code, ownFlag);
    const bool parentHasSink = m_parent && m_parent->recordError(code, flag);
    flag |= ownFlag;
    return hasSink || parentHasSink;
}

void ZtDoc::setErrorSink(ZtErrorSink* sink)
{
    ZT_ASSERT(sink);
    m_errorSink = sink;
}

void ZtDoc::resetErrorSink(ZtErrorSink* sink)
{
    // A sink can take away only itself. If another has been set in the meantime, a late call from
    // the old one leaves the new one in place.
    if (m_errorSink == sink)
        m_errorSink = nullptr;
}

} // namespace ZtLib300
