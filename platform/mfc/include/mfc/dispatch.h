// Calling automation objects with plain C++ arguments.
#pragma once

#include <mfc/exception.h>

#include <ole2.h>

// A parameter list is these strings, joined. Each is a VARTYPE, plus 0x40 for a pointer to one.
#define VTS_NONE ""
#define VTS_I2 "\x02"
#define VTS_I4 "\x03"
#define VTS_R4 "\x04"
#define VTS_R8 "\x05"
#define VTS_BSTR "\x08"
#define VTS_DISPATCH "\x09"
#define VTS_BOOL "\x0B"
#define VTS_UI4 "\x13"
#define VTS_PI2 "\x42"
#define VTS_PI4 "\x43"
#define VTS_PR4 "\x44"
#define VTS_PR8 "\x45"
#define VTS_PBSTR "\x48"
#define VTS_PDISPATCH "\x49"
#define VTS_PVARIANT "\x4C"

/// The error that an automation object raised, in the object's own words.
class AFX_API COleDispatchException : public CException {
    DECLARE_DYNAMIC(COleDispatchException)

public:
    COleDispatchException() = default;

    BOOL GetErrorMessage(LPWSTR buffer, UINT size, PUINT helpContext = nullptr) const override;

    WORD m_wCode = 0;
    SCODE m_scError = S_OK;
    CString m_strSource;
    CString m_strDescription;
    CString m_strHelpFile;
    DWORD m_dwHelpContext = 0;
};
