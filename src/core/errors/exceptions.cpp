// Conversions between error chains and MFC exceptions.

#include <ztlib/zterror.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtReturnException, CException)

namespace {

// The MFC cause is an offset from the first code of its range: cause 3 becomes firstCode + 3, and
// throwException subtracts it again. This also clears the current error.
ZtErrorChain chainOfCause(ZtReturn firstCode, int cause)
{
    ZtRIgnoreError();
    return ZtErrorInfo::NewErrorInfo(firstCode + cause, __LINE__, __FILE__, nullptr, L"error");
}

ZtErrorChain chainOfStatus(HRESULT status)
{
    // MemoryFull stands in if the OLE link cannot be allocated.
    ZtErrorChain chain = ZtErrorChain::MemoryFull;
    succeeds([&] { chain = new ZtOleErrorInfo(status); });
    return chain;
}

// Only reads the exception; deleting it remains the task of whoever caught it.
ZtErrorChain chainOf(const CException* exception)
{
    if (!exception)
        return {};
    if (exception->IsKindOf(RUNTIME_CLASS(CMemoryException)))
        return ZtErrorChain::MemoryFull;
    if (exception->IsKindOf(RUNTIME_CLASS(CResourceException)))
        return ZtErrorChain::LowSystemResources;
    if (exception->IsKindOf(RUNTIME_CLASS(CNotSupportedException)))
        return ZtErrorChain::NotImplemented;
    if (const auto* archive = DYNAMIC_DOWNCAST(CArchiveException, exception))
        return chainOfCause(AENone, archive->m_cause);
    if (const auto* file = DYNAMIC_DOWNCAST(CFileException, exception))
        return chainOfCause(FENone, file->m_cause);
    if (const auto* ole = DYNAMIC_DOWNCAST(COleException, exception))
        return chainOfStatus(ole->m_sc);

    // Brings back the whole chain that throwException packed. Classes not handled above assert and
    // count as a programming error.
    const auto* carrier = DYNAMIC_DOWNCAST(ZtReturnException, exception);
    ZT_ASSERT(carrier);
    return carrier ? carrier->getErrorChain() : ZtErrorChain::ProgrammingError;
}

} // namespace

ZtErrorChain& ZtErrorChain::operator=(CException* exception)
{
    return *this = chainOf(exception);
}

void ZtErrorChain::throwException() const
{
    if (!m_head)
        return;

    // These three comparisons match any link, so memory shortage deep in a chain decides what is
    // thrown. The tests after them look at the head alone.
    if (*this == ZtRMemoryFull)
        AfxThrowMemoryException();
    if (*this == ZtRLowSystemResources)
        AfxThrowResourceException();
    if (*this == ZtRNotImplemented)
        AfxThrowNotSupportedException();

    const ZtReturn code = getCode();
    if (code >= AENone && code <= AEOther)
        AfxThrowArchiveException(static_cast<int>(code - AENone));
    if (const auto* ole = DYNAMIC_DOWNCAST(ZtOleErrorInfo, m_head))
        AfxThrowOleException(ole->getScode());
    if (code >= FENone && code <= FERecordNotFound)
        AfxThrowFileException(static_cast<int>(code - FENone));
    // Thrown by pointer, as MFC does, so the handler must call Delete on it.
    throw new ZtReturnException(*this);
}

ZtReturn ZtRStoreException(CException* exception)
{
    return SetZtErrorChain(chainOf(exception));
}

void ZtRThrowException(ZtReturn code)
{
    // With ZtRNoError the chain is empty, so this clears the current error and returns normally.
    GetZtErrorChain(code).throwException();
}

void ZtRThrowCurrentError()
{
    GetZtErrorChain().throwException();
}

} // namespace ZtLib300
