#pragma once

#include <ztlib/ztcomobject.h>

/// Defines the IUnknown of an interface part as that of the ZtCOMObject that holds it.
#define ZT_DELEGATE_IUNKNOWN(theClass, localClass)                             \
    ULONG theClass::X##localClass::AddRef()                                    \
    {                                                                          \
        METHOD_PROLOGUE(theClass, localClass)                                  \
        return pThis->externalAddRef();                                        \
    }                                                                          \
    ULONG theClass::X##localClass::Release()                                   \
    {                                                                          \
        METHOD_PROLOGUE(theClass, localClass)                                  \
        return pThis->externalRelease();                                       \
    }                                                                          \
    HRESULT theClass::X##localClass::QueryInterface(REFIID iid, void** object) \
    {                                                                          \
        METHOD_PROLOGUE(theClass, localClass)                                  \
        return pThis->externalQueryInterface(iid, object);                     \
    }
