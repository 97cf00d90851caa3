#include <mfc/typelibcache.h>

#include <list>

namespace {

class Locked : win::Pinned {
public:
    explicit Locked(SRWLOCK& lock) : m_lock(lock) { ::AcquireSRWLockExclusive(&lock); }
    ~Locked() { ::ReleaseSRWLockExclusive(&m_lock); }

private:
    SRWLOCK& m_lock;
};

struct NamedCache {
    explicit NamedCache(const GUID& libraryId) : id(libraryId) {}

    GUID id;
    CTypeLibCache cache;
};

} // namespace

void CTypeLibCache::Lock()
{
    const Locked locked(m_lock);
    ++m_users;
}

void CTypeLibCache::Unlock()
{
    std::vector<Entry> releasedOutsideLock;
    const Locked locked(m_lock);
    if (m_users > 0)
        --m_users;
    if (m_users == 0)
        releasedOutsideLock.swap(m_entries);
}

BOOL CTypeLibCache::Lookup(LCID lcid, ITypeLib** ppTypeLib)
{
    *ppTypeLib = static_cast<ITypeLib*>(find(lcid, GUID_NULL));
    return *ppTypeLib != nullptr;
}

BOOL CTypeLibCache::LookupTypeInfo(LCID lcid, REFGUID guid, ITypeInfo** ppTypeInfo)
{
    *ppTypeInfo = guid == GUID_NULL ? nullptr : static_cast<ITypeInfo*>(find(lcid, guid));
    return *ppTypeInfo != nullptr;
}

void CTypeLibCache::Cache(LCID lcid, ITypeLib* pTypeLib)
{
    keep(lcid, GUID_NULL, pTypeLib);
}

void CTypeLibCache::CacheTypeInfo(LCID lcid, REFGUID guid, ITypeInfo* pTypeInfo)
{
    if (guid != GUID_NULL)
        keep(lcid, guid, pTypeInfo);
}

IUnknown* CTypeLibCache::find(LCID locale, REFGUID id)
{
    const Locked locked(m_lock);
    for (const Entry& entry : m_entries) {
        if (entry.locale == locale && entry.id == id) {
            entry.object->AddRef();
            return entry.object.Get();
        }
    }
    return nullptr;
}

void CTypeLibCache::keep(LCID locale, REFGUID id, IUnknown* object)
{
    const Locked locked(m_lock);
    std::erase_if(m_entries,
                  [&](const Entry& entry) { return entry.locale == locale && entry.id == id; });
    m_entries.push_back({locale, id, object});
}

CTypeLibCache* AfxGetTypeLibCache(const GUID* pTypeLibID)
{
    // Never destroyed: when the layer is unloaded, OLE may be gone already.
    static auto& caches = *new std::list<NamedCache>;
    static SRWLOCK lock = SRWLOCK_INIT;

    const Locked locked(lock);
    for (NamedCache& named : caches) {
        if (named.id == *pTypeLibID)
            return &named.cache;
    }
    return &caches.emplace_back(*pTypeLibID).cache;
}
