#include <ztlib/ztmap.h>

#include <win/guards.h>

#include <unordered_map>
#include <unordered_set>

namespace ZtLib300 {

ZtIndexMapStringToOb::ZtIndexMapStringToOb(CompareFunc compare, Int32s blockSize)
    : ZtMapStringToOb(blockSize), m_compare(compare)
{
}

ZtIndexMapStringToOb::ZtIndexMapStringToOb(const ZtIndexMapStringToOb& other)
    : ZtIndexMapStringToOb()
{
    *this = other;
}

ZtIndexMapStringToOb& ZtIndexMapStringToOb::operator=(const ZtIndexMapStringToOb& other)
{
    if (this == &other)
        return *this;

    removeAll();
    m_compare = other.m_compare;

    std::unordered_map<POSITION, ZtString> listedKeys;
    other.walk([&](const ZtString& key, void* value) {
        // Marked first, so that a copy that memory cuts short still deletes nothing.
        m_shared.SetAt(key, value);
        m_map.SetAt(key, value);
        if (POSITION position = nullptr; other.m_positions.Lookup(key, position))
            listedKeys.emplace(position, key);
    });

    for (POSITION position = other.m_sorted.GetHeadPosition(); position;) {
        const ZtString& key = listedKeys[position];
        listBefore(nullptr, key, static_cast<ZtObject*>(other.m_sorted.GetNext(position)));
    }
    return *this;
}

ZtIndexMapStringToOb::~ZtIndexMapStringToOb()
{
    succeeds([&] { deleteAll(); });
}

ZtIndexMapStringToOb::CompareFunc ZtIndexMapStringToOb::setCompareFunc(CompareFunc compare)
{
    return std::exchange(m_compare, compare);
}

Int16s ZtIndexMapStringToOb::add(const wchar_t* key, ZtObject* value)
{
    if (!put(key, value) || !m_compare)
        return FALSE;

    POSITION successor = m_sorted.GetHeadPosition();
    for (; successor; m_sorted.GetNext(successor)) {
        CObject* listed = m_sorted.GetAt(successor);
        if (listed == value)
            return FALSE;
        if (m_compare(listed, value))
            break;
    }
    return succeeds([&] { listBefore(successor, key, value); });
}

// A null successor appends. The node that the key had before is dropped.
void ZtIndexMapStringToOb::listBefore(POSITION successor, const wchar_t* key, ZtObject* value)
{
    POSITION spare = successor ? m_sorted.InsertBefore(successor, value) : m_sorted.AddTail(value);
    const win::ScopeExit dropSpare([&] {
        if (spare)
            m_sorted.RemoveAt(spare);
    });
    std::swap(m_positions[key], spare);
}

void ZtIndexMapStringToOb::unlist(const wchar_t* key)
{
    if (POSITION position = nullptr; m_positions.Lookup(key, position)) {
        m_sorted.RemoveAt(position);
        m_positions.RemoveKey(key);
    }
}

bool ZtIndexMapStringToOb::isShared(const wchar_t* key, const void* value) const
{
    void* shared = nullptr;
    return m_shared.Lookup(key, shared) && shared == value;
}

void ZtIndexMapStringToOb::removeAt(const wchar_t* key)
{
    unlist(key);
    m_shared.RemoveKey(key);
    ZtMapStringToOb::removeAt(key);
}

void ZtIndexMapStringToOb::removeAll()
{
    m_sorted.RemoveAll();
    m_positions.RemoveAll();
    m_shared.RemoveAll();
    ZtMapStringToOb::removeAll();
}

void ZtIndexMapStringToOb::deleteAt(const wchar_t* key)
{
    ZtObject* value = nullptr;
    if (!lookup(key, value))
        return;

    bool keep = isShared(key, value);
    removeAt(key);
    walk([&](const ZtString&, const void* held) { keep = keep || held == value; });
    if (keep)
        return;

    // The object may still be listed under a key whose value has since been replaced.
    walk([&](const ZtString& otherKey, const void*) {
        POSITION position = nullptr;
        if (m_positions.Lookup(otherKey, position) && m_sorted.GetAt(position) == value)
            unlist(otherKey);
    });
    delete value;
}

void ZtIndexMapStringToOb::deleteAll()
{
    std::unordered_set<void*> owned;
    walk([&](const ZtString&, void* value) { owned.insert(value); });
    walk([&](const ZtString& key, void* value) {
        if (isShared(key, value))
            owned.erase(value);
    });

    removeAll();
    for (void* value : owned)
        delete static_cast<ZtObject*>(value);
}

} // namespace ZtLib300
