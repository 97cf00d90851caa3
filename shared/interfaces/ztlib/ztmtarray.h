#pragma once

#include <afxtempl.h>
#include <ztlib/syncobjs.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

/// An array without duplicates that threads may share in thread-safe mode. Its owner empties it
/// before destroying it. Every operation gives FALSE to a thread that already holds the lock.
template <class T, class ARG>
class ZtMTArray : public CObject {
public:
    ZtMTArray() { m_rwLock.createLock(); }
    ~ZtMTArray() override { ZT_ASSERT(m_nElements == 0); }

    /// Appends `element` unless it is present, which `*pbExisted` tells. FALSE without memory.
    BOOL mt_add(ARG element, BOOL* pbExisted)
    {
        ZtConditionalRWLock lock(&m_rwLock);
        if (!lock.writeLock())
            return FALSE;
        *pbExisted = indexOf(element) >= 0;
        if (*pbExisted)
            return TRUE;
        if (!succeeds([&] { m_elements.Add(element); }))
            return FALSE;
        ++m_nElements;
        return TRUE;
    }

    BOOL mt_find(ARG element)
    {
        ZtConditionalRWLock lock(&m_rwLock);
        return lock.readLock() && indexOf(element) >= 0;
    }

    /// FALSE when it is absent.
    BOOL mt_remove(ARG element)
    {
        ZtConditionalRWLock lock(&m_rwLock);
        const INT_PTR index = lock.writeLock() ? indexOf(element) : -1;
        if (index < 0)
            return FALSE;
        m_elements.RemoveAt(index);
        --m_nElements;
        return TRUE;
    }

protected:
    ZtRWLock m_rwLock;
    LONG m_nElements = 0;      ///< Elements added and not removed.
    CArray<T, ARG> m_elements; ///< Guarded by m_rwLock, through a ZtConditionalRWLock.

private:
    INT_PTR indexOf(ARG element) const
    {
        for (INT_PTR index = 0; index < m_elements.GetSize(); ++index) {
            if (m_elements[index] == element)
                return index;
        }
        return -1;
    }
};

} // namespace ZtLib300
