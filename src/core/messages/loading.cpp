#include <ztlib/ztmessage.h>

#include <kelvane/kelvane.h>
#include <ztlib/ztmodule.h>
#include <ztlib/zttext.h>

#include <vector>

namespace ZtLib300 {

namespace {

constexpr int maxMessageLength = 2000;
constexpr UINT usualStringSize = 256;

HANDLE currentSession()
{
    const ZtModule* module = ZtModule::GetModule();
    return module ? module->getResourceManagerSession() : nullptr;
}

wchar_t* loadExpanded(HINSTANCE library, UINT id, va_list args)
{
    wchar_t messageTemplate[maxMessageLength];
    wchar_t message[maxMessageLength + 1];
    if (LoadStringW(library, LOWORD(id), messageTemplate, maxMessageLength) == 0 ||
        !ExpandMessageArgs(message, std::size(message), messageTemplate, args))
        return nullptr;
    return StrDup(message);
}

} // namespace

wchar_t* LoadMessage(UINT id, va_list args)
{
    return loadExpanded(AfxGetResourceHandle(), id, args);
}

wchar_t* LoadMessage(UINT id, ...)
{
    va_list args;
    va_start(args, id);
    wchar_t* message = LoadMessage(id, args);
    va_end(args);
    return message;
}

wchar_t* LoadLocalizedMessage(UINT id, DWORD locale, va_list args)
{
    const HINSTANCE library = RMGetResDLLInstance(currentSession(), locale);
    return loadExpanded(library ? library : AfxGetResourceHandle(), id, args);
}

wchar_t* LoadLocalizedMessage(UINT id, DWORD locale, ...)
{
    va_list args;
    va_start(args, locale);
    wchar_t* message = LoadLocalizedMessage(id, locale, args);
    va_end(args);
    return message;
}

BOOL LoadResourceString(WORD id, wchar_t* buffer, WORD bufferChars)
{
    // With a size of 0 the system would store a pointer in the buffer.
    return bufferChars > 0 && LoadStringW(AfxGetResourceHandle(), id, buffer, bufferChars) > 0;
}

Int32u ZtLoadResourceString(UINT id, Int32u language, CString& text)
{
    for (UINT size = usualStringSize;; size *= 2) {
        std::vector<wchar_t> buffer(size);
        const UINT length = RMLoadString(currentSession(), id, language, buffer.data(), size);
        const bool mayBeCut = length == size - 1;
        if (mayBeCut)
            continue;
        if (length != 0)
            text = buffer.data();
        return length;
    }
}

} // namespace ZtLib300
