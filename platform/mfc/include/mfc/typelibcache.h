#pragma once

#include <mfc/base.h>

#include <win/com.h>

#include <vector>

/// Keeps a type library and the type descriptions taken from it, by locale. Thread-safe.
class AFX_API CTypeLibCache : win::Pinned {
public:
    CTypeLibCache() = default;

    /// Counts a user of the cache.
    void Lock();

    /// Counts a user fewer; the last one empties the cache.
    void Unlock();

    /// A hit gives the caller a reference.
    BOOL Lookup(LCID lcid, ITypeLib** ppTypeLib);
    BOOL LookupTypeInfo(LCID lcid, REFGUID guid, ITypeInfo** ppTypeInfo);

    /// The cache takes a reference of its own.
    void Cache(LCID lcid, ITypeLib* pTypeLib);
    void CacheTypeInfo(LCID lcid, REFGUID guid, ITypeInfo* pTypeInfo);

private:
    /// The library itself is filed under GUID_NULL.
    struct Entry {
        LCID locale;
        GUID id;
        win::ComPtr<IUnknown> object;
    };

    IUnknown* find(LCID locale, REFGUID id);
    void keep(LCID locale, REFGUID id, IUnknown* object);

    SRWLOCK m_lock = SRWLOCK_INIT;
    long m_users = 0;
    std::vector<Entry> m_entries;
};

/// The cache for the type library with this id. It lasts as long as the process.
AFX_API CTypeLibCache* AfxGetTypeLibCache(const GUID* pTypeLibID);
