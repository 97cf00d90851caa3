// Text and errors on their way between the library and Xerces. Both sides use UTF-16.
#pragma once

#include <ztlib/ztstring.h>

#include <xercesc/dom/DOMError.hpp>
#include <xercesc/dom/DOMErrorHandler.hpp>

namespace ZtLib300 {

static_assert(sizeof(XMLCh) == sizeof(wchar_t));

/// Null gives the empty string.
inline ZtString X2ZtString(const XMLCh* text)
{
    return reinterpret_cast<const wchar_t*>(text);
}

/// The same characters, not a copy. Null stays null.
inline const XMLCh* ZtString2X(const wchar_t* text)
{
    return reinterpret_cast<const XMLCh*>(text);
}

/// Stops the parser at its first complaint, and keeps the message.
class ZtDOMErrorHandler final : public xercesc::DOMErrorHandler {
public:
    bool handleError(const xercesc::DOMError& error) override
    {
        m_sawErrors = TRUE;
        m_errorText = X2ZtString(error.getMessage());
        return false;
    }

    Int16s getSawErrors() const { return m_sawErrors; }
    const ZtString& getErrorString() const { return m_errorText; }
    void resetErrors() { m_sawErrors = FALSE; }

private:
    Int16s m_sawErrors = FALSE;
    ZtString m_errorText;
};

} // namespace ZtLib300
