// Interface maps and connection maps: how a command target offers COM interfaces and events.
#pragma once

#include <mfc/base.h>

#include <ole2.h>

#include <bit>
#include <cstddef>

class CCmdTarget;

struct AFX_INTERFACEMAP_ENTRY {
    const IID* piid; ///< Null ends the table.
    IUnknown* (*pfnGetPart)(CCmdTarget& target);
};

struct AFX_INTERFACEMAP {
    const AFX_INTERFACEMAP* (*pfnGetBaseMap)(); ///< Null in the map of CCmdTarget.
    const AFX_INTERFACEMAP_ENTRY* pEntry;
};

struct AFX_CONNECTIONMAP_ENTRY {
    const IID* piid; ///< The interface of the sinks. Null ends the table.
    size_t nOffset;  ///< Bytes from the owner's CCmdTarget to the embedded connection point.
};

struct AFX_CONNECTIONMAP {
    const AFX_CONNECTIONMAP* (*pfnGetBaseMap)(); ///< Null in the map of CCmdTarget.
    const AFX_CONNECTIONMAP_ENTRY* pEntry;
};

namespace afx::detail {

inline constexpr AFX_INTERFACEMAP_ENTRY noInterfaces{};
inline constexpr AFX_INTERFACEMAP rootInterfaceMap{nullptr, &noInterfaces};
inline constexpr AFX_CONNECTIONMAP_ENTRY noConnections{};
inline constexpr AFX_CONNECTIONMAP rootConnectionMap{nullptr, &noConnections};

/// offsetof for classes with virtual functions. In the C++ ABI of this toolchain a pointer to a
/// data member is the member's offset.
template <class Owner, class Part, class Declarer>
std::ptrdiff_t memberOffset(Part Declarer::*member)
{
    return std::bit_cast<std::ptrdiff_t>(static_cast<Part Owner::*>(member));
}

template <class Owner, class Part, class Declarer>
Owner* ownerOfPart(void* part, Part Declarer::*member)
{
    return reinterpret_cast<Owner*>(static_cast<BYTE*>(part) - memberOffset<Owner>(member));
}

/// Bytes from the `Base` inside an `Owner` to one of the owner's members.
template <class Base, class Owner, class Part, class Declarer>
size_t offsetFromBase(Part Declarer::*member)
{
    // Converting to a base that is not virtual only adjusts the address; nothing is read.
    alignas(Owner) static BYTE place[sizeof(Owner)];
    const Base* base = reinterpret_cast<const Owner*>(place);
    return static_cast<size_t>(place + memberOffset<Owner>(member) -
                               reinterpret_cast<const BYTE*>(base));
}

} // namespace afx::detail

// clang-format off

#define DECLARE_INTERFACE_MAP()                           \
protected:                                                \
    static const AFX_INTERFACEMAP* GetThisInterfaceMap(); \
    const AFX_INTERFACEMAP* GetInterfaceMap() const override;

#define AFX_BEGIN_PART_TABLE(Table, Kind, theClass, theBase)                       \
    const Table* theClass::Get##Kind##Map() const { return GetThis##Kind##Map(); } \
    const Table* theClass::GetThis##Kind##Map()                                    \
    {                                                                              \
        using MapType = Table;                                                     \
        const auto baseMap = &theBase::GetThis##Kind##Map;                         \
        static const Table##_ENTRY entries[] = {

#define AFX_END_PART_TABLE()                        \
            {}};                                    \
        static const MapType map{baseMap, entries}; \
        return &map;                                \
    }

/// The first entry of the most derived map that has any is the object's IUnknown.
#define BEGIN_INTERFACE_MAP(theClass, theBase) \
    AFX_BEGIN_PART_TABLE(AFX_INTERFACEMAP, Interface, theClass, theBase)

#define INTERFACE_PART(theClass, iid, localClass)                    \
    {&(iid), [](CCmdTarget& target) -> IUnknown* {                   \
         return &static_cast<theClass&>(target).m_x##localClass;     \
     }},

#define END_INTERFACE_MAP() AFX_END_PART_TABLE()

/// Opens the nested class X<localClass>, whose one object m_x<localClass> implements an interface.
#define BEGIN_INTERFACE_PART(localClass, baseClass)                                    \
    class X##localClass : public baseClass {                                           \
    public:                                                                            \
        ULONG STDMETHODCALLTYPE AddRef() override;                                     \
        ULONG STDMETHODCALLTYPE Release() override;                                    \
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;

#define END_INTERFACE_PART(localClass) } m_x##localClass;

/// In a method of an interface part: declares `pThis`, the object that holds the part.
#define METHOD_PROLOGUE_(theClass, localClass) \
    [[maybe_unused]] theClass* const pThis =   \
        afx::detail::ownerOfPart<theClass>(this, &theClass::m_x##localClass);

/// As METHOD_PROLOGUE_, and makes that object's module state current until the method returns.
#define METHOD_PROLOGUE(theClass, localClass) \
    METHOD_PROLOGUE_(theClass, localClass)    \
    AFX_MANAGE_STATE(pThis->m_pModuleState)

#define DECLARE_CONNECTION_MAP()                            \
protected:                                                  \
    static const AFX_CONNECTIONMAP* GetThisConnectionMap(); \
    const AFX_CONNECTIONMAP* GetConnectionMap() const override;

#define BEGIN_CONNECTION_MAP(theClass, theBase) \
    AFX_BEGIN_PART_TABLE(AFX_CONNECTIONMAP, Connection, theClass, theBase)

/// Lists the connection point that the class holds as its member m_x<localClass>.
#define CONNECTION_PART(theClass, iid, localClass) \
    {&(iid), afx::detail::offsetFromBase<CCmdTarget, theClass>(&theClass::m_x##localClass)},

#define END_CONNECTION_MAP() AFX_END_PART_TABLE()

// clang-format on
