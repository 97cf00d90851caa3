/*
 * Implements the reference-counted links that error chains are made of. m_prev leads from a newer
 * error to the older one behind it, and a link counts a reference on that one through setPrev.
 * NewErrorInfo logs an error and then allocates its link, falling back on an existing link when
 * memory is short. Links delete themselves when their last reference goes, so they must live on
 * the heap, except for ZtStaticErrorInfo, which holds a reference to itself.
 */
#include "core/logging/runtimeinfo.h"
#include "core/text/codepage.h"
#include "core/text/heaptext.h"

#include <kelvane/kelvane.h>
#include <ztlib/zterror.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtErrorInfo, CObject)
IMPLEMENT_DYNAMIC(ZtOleErrorInfo, ZtErrorInfo)

namespace {

ZtString describeStatus(HRESULT status)
{
    win::UniqueLocal<wchar_t> message;
    // The system allocates the buffer, which message frees. IGNORE_INSERTS is needed because no
    // values are passed for placeholders in the text.
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, status, 0, reinterpret_cast<LPWSTR>(message.put()), 0, nullptr);
    ZtString text = message.get();
    // System texts end in a line break, which is trimmed. Status 0x80041234 without a system text
    // gives "OLE Error 0x80041234".
    if (text.TrimRight().IsEmpty())
        text.Format(L"OLE Error 0x%08X", status);
    return text;
}

/// Codes that end a loop or steer a reader, and so are no news.
bool isRoutine(Int32u code)
{
    return code == FEEndOfFile || code == FENoMoreFiles || code == FERecordNotFound ||
           code == FEStopRecord || code == ZtRHostExpectedError;
}

void logNewError(Int32u code, Int32u line, const char* file, const wchar_t* argument)
{
    DiagnosticLogger event;
    // Loading the message is worth its cost only if one of the two logs wants it.
    if (!event.isLoggingEnabled() && !(file && ZtShouldLogRuntimeInfo(ZtLibraryInfoLevel)))
        return;

    ZtString message;
    message.loadLocalizedMessage(code, GetProcessLocale(), argument);
    event.InitDiagnosticLogger(ZT_HERE, L"Creating new error object", TRUE);
    event.addInformation(ZT_HERE, L"Code", code);
    event.addInformation(ZT_HERE, L"Error message", message);
    if (file)
        ZT_RUNTIME_INFO(L"Error %u (%s, %u): %s: %s", code, ZtString(file), line, message,
                        argument);
}

} // namespace

ZtErrorInfo::ZtErrorInfo(Int32u code, Int32u line, const char* file, ZtErrorInfo* prev,
                         const wchar_t* argument)
    : m_code(code), m_fileName(file), m_lineNum(line), m_argument(argument)
{
    setPrev(prev);
}

ZtErrorInfo::ZtErrorInfo(Int32u code, ZtErrorInfo* prev, const wchar_t* argument)
    : ZtErrorInfo(code, 0, nullptr, prev, argument)
{
}

ZtErrorInfo::~ZtErrorInfo()
{
    // A chain may be longer than the stack is deep, so the links do not delete each other in turn.
    for (ZtErrorInfo* link = m_prev; link && link->dropReference();)
        delete std::exchange(link, std::exchange(link->m_prev, nullptr));
}

ZtErrorInfo* ZtErrorInfo::NewErrorInfo(Int32u code, Int32u line, const char* file,
                                       ZtErrorInfo* prev, const wchar_t* argument)
{
    if (!isRoutine(code))
        succeeds([&] { logNewError(code, line, file, argument ? argument : L""); });
    if (code == ZtRNoError)
        return nullptr;

    // The result if the allocation fails: the older error, or the shared MemoryFull link if there
    // is none. A caller that needs a link of its own must check for both, as unsharedClone does.
    ZtErrorInfo* info = prev ? prev : ZtErrorChain::MemoryFull.m_head;
    succeeds([&] { info = new ZtErrorInfo(code, line, file, prev, argument); });
    return info;
}

ZtErrorInfo* ZtErrorInfo::NewErrorInfo(Int32u code, Int32u line, const char* file,
                                       const ZtErrorChain& prev, const wchar_t* argument)
{
    return NewErrorInfo(code, line, file, prev.m_head, argument);
}

ZtErrorInfo* ZtErrorInfo::NewErrorInfo(Int32u code, ZtErrorInfo* prev, const wchar_t* argument)
{
    return NewErrorInfo(code, 0, nullptr, prev, argument);
}

ZtErrorInfo* ZtErrorInfo::NewErrorInfo(Int32u code, const ZtErrorChain& prev,
                                       const wchar_t* argument)
{
    return NewErrorInfo(code, prev.m_head, argument);
}

ZtErrorInfo* ZtErrorInfo::clone() const
{
    // The constructor takes a narrow file name, so the stored one is converted back. The clone
    // shares the older links through m_prev.
    const std::string file = toCodePage(textView(m_fileName), CP_THREAD_ACP);
    return NewErrorInfo(m_code, m_lineNum, file.c_str(), m_prev, m_argument);
}

void ZtErrorInfo::setPrev(ZtErrorInfo* prev)
{
    // Counted before the old link is released, since that may be the only holder of the new one.
    if (prev)
        prev->usingInfo();
    if (ZtErrorInfo* old = std::exchange(m_prev, prev))
        old->notUsingInfo();
}

Int32u ZtErrorInfo::getFirstCode() const
{
    return oldest().m_code;
}

void ZtErrorInfo::usingInfo()
{
    ++m_referenceCount;
}

void ZtErrorInfo::notUsingInfo()
{
    // The object may be gone after this call, so callers must not touch it again.
    if (dropReference())
        delete this;
}

bool ZtErrorInfo::operator==(Int32u code) const
{
    const ZtErrorInfo* link = this;
    while (link && link->m_code != code)
        link = link->m_prev;
    return link != nullptr;
}

bool ZtErrorInfo::operator==(const ZtErrorInfo& other) const
{
    const ZtErrorInfo* link = &other;
    // True if any code of the other list occurs in this one.
    while (link && *this != link->m_code)
        link = link->m_prev;
    return link != nullptr;
}

const ZtErrorInfo& ZtErrorInfo::oldest() const
{
    const ZtErrorInfo* link = this;
    while (link->m_prev)
        link = link->m_prev;
    return *link;
}

bool ZtErrorInfo::dropReference()
{
    ZT_ASSERT(m_referenceCount > 0);
    // True just when the count falls from 1 to 0. A count already at 0 stays there instead of
    // wrapping round.
    return m_referenceCount > 0 && --m_referenceCount == 0;
}

ZtOleErrorInfo::ZtOleErrorInfo(HRESULT status)
    : ZtErrorInfo(ZtROleError, nullptr, describeStatus(status)), m_status(status)
{
}

ZtErrorInfo* ZtOleErrorInfo::clone() const
{
    // Unlike the base version, this leaves out the older links and lets a failed allocation throw.
    return new ZtOleErrorInfo(m_status);
}

const ZtOleErrorInfo* ZtOleErrorInfo::FindOleErrorInfo(const ZtErrorChain& chain)
{
    const ZtOleErrorInfo* found = nullptr;
    for (const ZtErrorInfo* link = chain.getErrorInfo(); link; link = link->getPrev()) {
        // The walk goes on after a match, so the oldest OLE link wins; without one the result is
        // null.
        if (const auto* oleLink = DYNAMIC_DOWNCAST(ZtOleErrorInfo, link))
            found = oleLink;
    }
    return found;
}

ZtStaticErrorInfo::ZtStaticErrorInfo(Int32u code) : ZtErrorInfo(code, nullptr, nullptr)
{
    // This reference is never given back, so the count cannot reach zero and delete is never
    // applied to a static object.
    usingInfo();
}

} // namespace ZtLib300
