/*
 * Keeps the process-wide list of class records and gives CObject its default behaviour. Each
 * ClassRegistration links itself in when built and out when destroyed; FromName searches the same
 * list, and all three hold registryLock. Type tests need no lock, because they follow the
 * base-class getters from record to record until one returns null.
 */
#include <afx.h>

#include <cstring>
#include <mutex>

namespace {

// Modules register their classes while their statics are built, in no particular order, so the
// list and its lock need no construction and no memory of their own.
class RegistryLock {
public:
    void lock() { AcquireSRWLockExclusive(&m_lock); }
    void unlock() { ReleaseSRWLockExclusive(&m_lock); }

private:
    SRWLOCK m_lock = SRWLOCK_INIT;
};

constinit RegistryLock registryLock;
constinit afx::detail::ClassRegistration* newestClass = nullptr;

// The root has a getter that returns null, so IsDerivedFrom can call the getter of each record
// without testing it.
CRuntimeClass* noBaseClass()
{
    return nullptr;
}

const afx::detail::ClassRegistration rootRegistration(CObject::classCObject);

} // namespace

namespace afx::detail {

ClassRegistration::ClassRegistration(const CRuntimeClass& record) noexcept : m_record(record)
{
    const std::lock_guard lock(registryLock);
    // New entries go in front, so if two classes share a name FromName finds the one registered
    // last.
    m_older = std::exchange(newestClass, this);
}

ClassRegistration::~ClassRegistration()
{
    const std::lock_guard lock(registryLock);
    // Walking the links rather than the entries lets the head be removed like any other entry. The
    // loop has no end test: it relies on the constructor having put this entry in the list.
    ClassRegistration** link = &newestClass;
    while (*link != this)
        link = &(*link)->m_older;
    *link = m_older;
}

} // namespace afx::detail

CObject* CRuntimeClass::CreateObject() const
{
    // A class without a creation function gives null, and so does running out of memory below.
    // Other exceptions pass through to the caller.
    if (!m_pfnCreateObject)
        return nullptr;

    try {
        return m_pfnCreateObject();
    } catch (CMemoryException* exception) {
        exception->Delete();
        return nullptr;
    }
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // The walk starts at the class itself, so a class counts as derived from itself.
    for (const CRuntimeClass* record = this; record; record = record->m_pfnGetBaseClass()) {
        if (record == base)
            return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR className)
{
    if (!className)
        return nullptr;

    const std::lock_guard lock(registryLock);
    for (const auto* entry = newestClass; entry; entry = entry->m_older) {
        if (std::strcmp(entry->m_record.m_lpszClassName, className) == 0)
            return const_cast<CRuntimeClass*>(&entry->m_record);
    }
    return nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(LPCWSTR className)
{
    // The conversion fails, and the lookup gives null, if the name with its terminator needs more
    // than 256 bytes in UTF-8.
    char narrow[256];
    if (!WideCharToMultiByte(CP_UTF8, 0, className, -1, narrow, sizeof narrow, nullptr, nullptr))
        return nullptr;
    return FromName(narrow);
}

CDumpContext& CDumpContext::operator<<(LPCWSTR text)
{
    OutputDebugStringW(text ? text : L"(null)");
    return *this;
}

CDumpContext& CDumpContext::operator<<(LPCSTR text)
{
    OutputDebugStringA(text ? text : "(null)");
    return *this;
}

CDumpContext& CDumpContext::operator<<(const void* address)
{
    CString text;
    text.Format(L"%p", address);
    return *this << text;
}

// Constant initialization makes this record ready before any registration runs. Its noSchema value
// is what makes IsSerializable answer false.
constinit const CRuntimeClass CObject::classCObject{"CObject", sizeof(CObject),
                                                    CRuntimeClass::noSchema, nullptr, noBaseClass};

CRuntimeClass* CObject::GetThisClass()
{
    return const_cast<CRuntimeClass*>(&classCObject);
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return GetThisClass();
}

void CObject::Serialize(CArchive&) {}

void CObject::AssertValid() const
{
    ASSERT(IsKindOf(RUNTIME_CLASS(CObject)));
}

void CObject::Dump(CDumpContext& context) const
{
    context << GetRuntimeClass()->m_lpszClassName << " at " << this << "\n";
}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != CRuntimeClass::noSchema;
}

CObject* AfxDynamicDownCast(const CRuntimeClass* runtimeClass, const CObject* object)
{
    // A null object gives null, as does an object of an unrelated class.
    return object && object->IsKindOf(runtimeClass) ? const_cast<CObject*>(object) : nullptr;
}
