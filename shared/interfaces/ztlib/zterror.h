#pragma once

/// Error chains. An operation that fails returns a code and leaves a chain, newest link first, as
/// the calling thread's current error. The chain lives in the thread's state if it has one and
/// otherwise in the module. Without a module, or without a state in thread-safe mode, no error is
/// kept, but the codes are still returned.

#include <ztlib/ztcodes.h>
#include <ztlib/ztstring.h>

#include <atomic>

class CWnd;

namespace ZtLib300 {

class ZtErrorChain;

/// One link of a chain. Links are shared by reference count, between threads too, and delete
/// themselves when their last holder lets go. A new link has no holder yet.
class ZTLIB_API ZtErrorInfo : public CObject {
    DECLARE_DYNAMIC(ZtErrorInfo)

public:
    ZtErrorInfo(Int32u code, Int32u line, const char* file, ZtErrorInfo* prev,
                const wchar_t* argument);
    ZtErrorInfo(Int32u code, ZtErrorInfo* prev, const wchar_t* argument);
    ~ZtErrorInfo() override;

    /// A new link on top of `prev`; NULL for code 0. Without memory the result is `prev`, or the
    /// link of ZtErrorChain::MemoryFull if there is none.
    static ZtErrorInfo* NewErrorInfo(Int32u code, Int32u line, const char* file, ZtErrorInfo* prev,
                                     const wchar_t* argument);
    static ZtErrorInfo* NewErrorInfo(Int32u code, Int32u line, const char* file,
                                     const ZtErrorChain& prev, const wchar_t* argument);
    static ZtErrorInfo* NewErrorInfo(Int32u code, ZtErrorInfo* prev, const wchar_t* argument);
    static ZtErrorInfo* NewErrorInfo(Int32u code, const ZtErrorChain& prev,
                                     const wchar_t* argument);

    /// A new link with the same contents and the same predecessor.
    virtual ZtErrorInfo* clone() const;

    Int32u getCode() const { return m_code; }
    ZtString getFileName() const { return m_fileName; }
    Int32u getLineNum() const { return m_lineNum; }
    const ZtErrorInfo* getPrev() const { return m_prev; }
    void setPrev(ZtErrorInfo* prev);

    /// Of the oldest link.
    Int32u getFirstCode() const;
    ZtString getFirstErrorString() const;

    void usingInfo();
    void notUsingInfo();

    /// Whether the code occurs here or in an older link; whether the two chains share a code.
    bool operator==(Int32u code) const;
    bool operator==(const ZtErrorInfo& other) const;

    /// The code's message, followed by a detail line if it does not show the argument itself.
    ZtString getErrorString() const;
    ZtString getErrorString(Int32u locale) const;
    /// That detail line alone; empty when the message needs none.
    ZtString getErrorDetailString(Int32u locale) const;
    /// The argument, or the message when there is no argument.
    ZtString getCurrentErrorString() const;

    /// The code and text of the oldest link that has a message, else the oldest code and no text.
    Int32u findErrorCodeWithErrorString(ZtString& text) const;
    Int32u findErrorCodeWithErrorString(Int32u locale, ZtString& text, ZtString& detail) const;

    /// One message box for this link, or one for each link. They show in silent mode too, except
    /// for the out-of-memory box.
    void displayError(CWnd* owner) const;
    void displayChain(CWnd* owner) const;

    /// Does nothing: errors are logged when they are made.
    int log(const wchar_t*) const { return TRUE; }

private:
    const ZtErrorInfo& oldest() const;
    bool dropReference();

    Int32u m_code;
    ZtErrorInfo* m_prev = nullptr;
    ZtString m_fileName;
    Int32u m_lineNum;
    ZtString m_argument;
    std::atomic<Int32u> m_referenceCount = 0;
};

/// A ZtROleError link that keeps its OLE status. The argument is the system's text for the status.
class ZTLIB_API ZtOleErrorInfo : public ZtErrorInfo {
    DECLARE_DYNAMIC(ZtOleErrorInfo)

public:
    explicit ZtOleErrorInfo(HRESULT status);

    /// The clone has no predecessor.
    ZtErrorInfo* clone() const override;

    HRESULT getScode() const { return m_status; }

    /// The oldest such link of `chain`, or NULL. It lives as long as the chain.
    static const ZtOleErrorInfo* FindOleErrorInfo(const ZtErrorChain& chain);

private:
    HRESULT m_status;
};

/// A link with static storage: it holds a reference on itself, so no chain ever deletes it.
class ZTLIB_API ZtStaticErrorInfo : public ZtErrorInfo {
public:
    explicit ZtStaticErrorInfo(Int32u code);
};

/// A counted handle on the newest link of a chain. Empty means no error.
class ZTLIB_API ZtErrorChain {
public:
    static const ZtErrorChain NoError;
    static const ZtErrorChain NotImplemented;
    static const ZtErrorChain MemoryFull;
    static const ZtErrorChain LowSystemResources;
    static const ZtErrorChain ProgrammingError;
    static const ZtErrorChain UserCancelled;
    static const ZtErrorChain BadSchema;

    ZtErrorChain() = default;
    ZtErrorChain(ZtErrorInfo* info);
    ZtErrorChain(const ZtErrorChain& other);
    ~ZtErrorChain();

    ZtErrorChain& operator=(const ZtErrorChain& other);
    ZtErrorChain& operator=(ZtErrorInfo* info);
    /// Converts an MFC exception, which stays the caller's. An unknown class is a ProgrammingError.
    ZtErrorChain& operator=(CException* exception);

    ZtErrorInfo* getErrorInfo() { return m_head; }
    const ZtErrorInfo* getErrorInfo() const { return m_head; }

    /// The newest and the oldest code; 0 when empty.
    Int32u getCode() const;
    Int32u getFirstCode() const;
    ZtString getFirstErrorString() const;

    /// Chains are equal when they share a code, so `chain == MemoryFull` asks whether memory ran
    /// out anywhere in it. An empty chain equals only another empty one and the code 0.
    bool operator==(const ZtErrorChain& other) const;
    bool operator==(const ZtErrorInfo& info) const;
    bool operator==(Int32u code) const;

    /// See ZtErrorInfo::findErrorCodeWithErrorString. An empty chain gives 0 and no text.
    Int32u findErrorCode(ZtString& text) const;
    Int32u findErrorCode(Int32u locale, ZtString& text, ZtString& detail) const;

    /// A chain that shares no link with this one. The caller deletes it.
    ZtErrorChain* deepCopy() const;

    /// One message box for each link, newest first.
    void displayChain(CWnd* owner) const;

    /// Throws the matching MFC exception, or ZtReturnException. An empty chain throws nothing.
    void throwException() const;

    /// Both do nothing: errors are logged when they are made, and need not be acknowledged.
    int log(const wchar_t*) const { return TRUE; }
    void ignoreErrors() const {}

    /// 0 for S_OK, ZtRMemoryFull for the out-of-memory statuses, else ZtRProgrammingError.
    static Int32u ZtReturnFromScode(HRESULT status);

protected:
    void setErrorInfo(ZtErrorInfo* info);

private:
    friend class ZtErrorInfo;

    ZtErrorInfo* m_head = nullptr;
};

/// Carries a chain that has no MFC exception of its own through MFC's code. Thrown by pointer.
class ZTLIB_API ZtReturnException : public CException {
    DECLARE_DYNAMIC(ZtReturnException)

public:
    explicit ZtReturnException(const ZtErrorChain& chain) : m_chain(chain) {}

    const ZtErrorChain& getErrorChain() const { return m_chain; }

private:
    ZtErrorChain m_chain;
};

/// The calling thread's current error.
ZTLIB_API ZtErrorChain GetZtErrorChain();
/// The current error, with a link for `code` pushed on it unless that is its head. 0 clears it.
ZTLIB_API ZtErrorChain GetZtErrorChain(ZtReturn code);
/// Makes `chain` the current error and returns its code.
ZTLIB_API ZtReturn SetZtErrorChain(const ZtErrorChain& chain);

/// Pushes `code` on the chain of `previousCode` (0 starts a new one) or on `prev`, makes that the
/// current error and returns `code`. `argument` may be NULL.
ZTLIB_API ZtReturn ZtRStoreError(ZtReturn code, Int32u line, const char* file,
                                 ZtReturn previousCode, const wchar_t* argument);
ZTLIB_API ZtReturn ZtRStoreError(ZtReturn code, ZtReturn previousCode, const wchar_t* argument);
ZTLIB_API ZtReturn ZtRStoreError(ZtReturn code, Int32u line, const char* file,
                                 const ZtErrorChain& prev, const wchar_t* argument);
ZTLIB_API ZtReturn ZtRStoreError(ZtReturn code, const ZtErrorChain& prev, const wchar_t* argument);

/// As ZtRStoreError, adding the description of the thread's COM error object to the argument.
ZTLIB_API ZtReturn GetCOMError(ZtReturn code, Int32u line, const char* file, ZtReturn previousCode,
                               const ZtString& argument);
ZTLIB_API ZtReturn GetCOMError(ZtReturn code, ZtReturn previousCode, const ZtString& argument);
ZTLIB_API ZtReturn GetCOMError(ZtReturn code, Int32u line, const char* file,
                               const ZtErrorChain& prev, const ZtString& argument);
ZTLIB_API ZtReturn GetCOMError(ZtReturn code, const ZtErrorChain& prev, const ZtString& argument);

/// Makes the exception the current error and returns its code. The caller still deletes it.
ZTLIB_API ZtReturn ZtRStoreException(CException* exception);
/// Throws GetZtErrorChain(code): always for a failure, never for 0.
ZTLIB_API void ZtRThrowException(ZtReturn code);
/// Throws nothing when no error is kept, so prefer ZtRThrowException where the code is at hand.
ZTLIB_API void ZtRThrowCurrentError();
/// Clears the current error.
ZTLIB_API void ZtRIgnoreError();
/// Shows GetZtErrorChain(code) link by link and clears the current error.
ZTLIB_API void DisplayErrorChain(ZtReturn code, CWnd* owner);

using ZtAssertionHook = void (*)(const char* sourceFile, int line, const char* expression);

/// Whether a hook is installed. Checks test it first, so they cost next to nothing while it is off.
extern ZTLIB_API std::atomic<bool> ZtAssertionsEnabled;
/// Installs the receiver of failed checks and switches assertions on; NULL switches them off.
ZTLIB_API void ZtSetAssertionHook(ZtAssertionHook hook);
/// Hands a failed check to the hook, if there is one. Execution goes on either way.
ZTLIB_API void ZtAssertFailed(const char* sourceFile, int line, const char* expression);

} // namespace ZtLib300
