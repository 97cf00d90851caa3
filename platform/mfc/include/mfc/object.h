#pragma once

#include <mfc/base.h>

class CArchive;
class CObject;

/// An opaque place in a list or map; null is the end.
using POSITION = struct AFX_POSITION_TAG*;

/// The run-time record of a class, made by the IMPLEMENT_ macros below.
struct AFX_API CRuntimeClass {
    /// The schema of a class that cannot be stored in an archive.
    static constexpr UINT noSchema = 0xFFFF;

    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();       ///< Null unless the class is creatable.
    CRuntimeClass* (*m_pfnGetBaseClass)(); ///< Gives null for CObject.

    /// A new object that the caller owns; null if the class is not creatable or memory is short.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;

    /// Searches every loaded module, the most recently loaded first. The record lives as long as
    /// its module stays loaded. Null for an unknown name. Any thread may call these.
    static CRuntimeClass* FromName(LPCSTR className);
    static CRuntimeClass* FromName(LPCWSTR className);

    /// Writes the schema, the length of the name and the name.
    void Store(CArchive& archive) const;
    /// Reads what Store wrote; null if no loaded module has a class of that name.
    static CRuntimeClass* Load(CArchive& archive, UINT* schema);
};

/// Added to a schema number when the class can also load objects stored under other schemas.
inline constexpr UINT VERSIONABLE_SCHEMA = 0x80000000;

/// Sends diagnostic text to the debugger.
class AFX_API CDumpContext {
public:
    CDumpContext& operator<<(LPCWSTR text);
    CDumpContext& operator<<(LPCSTR text);
    CDumpContext& operator<<(const void* address);
};

/// The root of all classes that have a run-time record. Not copyable.
class AFX_API CObject {
public:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    /// Stores or loads the object's data; the root has none.
    virtual void Serialize(CArchive& archive);
    /// Asserts the object's invariants.
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& context) const;

    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;
    BOOL IsSerializable() const;

    static const CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass();

protected:
    CObject() = default;
};

/// `object` if it is of the given class, else null. `object` may be null.
AFX_API CObject* AfxDynamicDownCast(const CRuntimeClass* runtimeClass, const CObject* object);

/// Only null is recognised as invalid: probing memory would disturb guard pages.
inline BOOL AfxIsValidAddress(const void* address, UINT_PTR /*size*/, BOOL /*writable*/ = TRUE)
{
    return address != nullptr;
}

inline BOOL AfxIsValidString(LPCWSTR text, int /*length*/ = -1)
{
    return text != nullptr;
}

namespace afx::detail {

/// Makes a class known by name for as long as the module that defines it stays loaded.
class AFX_API ClassRegistration {
public:
    explicit ClassRegistration(const CRuntimeClass& record) noexcept;
    ~ClassRegistration();
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;

private:
    friend struct ::CRuntimeClass;

    const CRuntimeClass& m_record;
    ClassRegistration* m_older = nullptr;
};

} // namespace afx::detail

#define RUNTIME_CLASS(Class) (Class::GetThisClass())
#define DYNAMIC_DOWNCAST(Class, object) \
    static_cast<Class*>(AfxDynamicDownCast(RUNTIME_CLASS(Class), object))

/// These leave the access at `public`.
#define DECLARE_DYNAMIC(Class)               \
public:                                      \
    static const CRuntimeClass class##Class; \
    static CRuntimeClass* _GetBaseClass();   \
    static CRuntimeClass* GetThisClass();    \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(Class) \
    DECLARE_DYNAMIC(Class)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(Class) DECLARE_DYNCREATE(Class)

/// `Base` only names the base record: it need not be the C++ base of `Class`.
#define IMPLEMENT_RUNTIMECLASS(Class, Base, schema, create)          \
    constinit const CRuntimeClass Class::class##Class {              \
#Class, sizeof(Class), schema, create, &Class::_GetBaseClass \
    };                                                               \
    CRuntimeClass* Class::_GetBaseClass()                            \
    {                                                                \
        return RUNTIME_CLASS(Base);                                  \
    }                                                                \
    CRuntimeClass* Class::GetThisClass()                             \
    {                                                                \
        return const_cast<CRuntimeClass*>(&class##Class);            \
    }                                                                \
    CRuntimeClass* Class::GetRuntimeClass() const                    \
    {                                                                \
        return GetThisClass();                                       \
    }                                                                \
    static ::afx::detail::ClassRegistration afxRegistrationOf##Class{Class::class##Class};

#define IMPLEMENT_DYNAMIC(Class, Base) \
    IMPLEMENT_RUNTIMECLASS(Class, Base, CRuntimeClass::noSchema, nullptr)

#define IMPLEMENT_SERIAL(Class, Base, schema) \
    CObject* Class::CreateObject()            \
    {                                         \
        return new Class;                     \
    }                                         \
    IMPLEMENT_RUNTIMECLASS(Class, Base, schema, &Class::CreateObject)

#define IMPLEMENT_DYNCREATE(Class, Base) IMPLEMENT_SERIAL(Class, Base, CRuntimeClass::noSchema)
