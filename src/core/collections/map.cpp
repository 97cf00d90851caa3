#include <ztlib/ztmap.h>

namespace ZtLib300 {

namespace {

const auto freeValue = [](const auto& /*key*/, void* value) { ::operator delete(value); };
const auto deleteValue = [](const auto& /*key*/, void* value) {
    delete static_cast<ZtObject*>(value);
};

/// Removes the association first, so that a value's destructor never finds itself in the map.
template <class Map, class Key, class Release>
void removeAndRelease(Map& map, Key key, Release release)
{
    if (void* value = nullptr; map.lookup(key, value)) {
        map.removeAt(key);
        release(key, value);
    }
}

} // namespace

void ZtMapPtrToPtr::deleteAt(const void* key)
{
    removeAndRelease(*this, key, freeValue);
}

void ZtMapPtrToPtr::removeAll()
{
    m_map.RemoveAll();
}

void ZtMapPtrToPtr::deleteAll()
{
    walk(freeValue);
    removeAll();
}

Int16s ZtMapObToOb::lookup(const ZtObject* key, ZtObject*& value) const
{
    return ObjectValues::lookup(key, value);
}

void ZtMapObToOb::getNextAssoc(POSITION& position, ZtObject*& key, ZtObject*& value) const
{
    const void* untyped = nullptr;
    ObjectValues::getNextAssoc(position, untyped, value);
    key = static_cast<ZtObject*>(const_cast<void*>(untyped));
}

void ZtMapObToOb::deleteAt(const ZtObject* key)
{
    removeAndRelease<ZtMapPtrToPtr>(*this, key, deleteValue);
}

void ZtMapObToOb::deleteAll()
{
    walk(deleteValue);
    removeAll();
}

void ZtMapPtrToWord::removeAll()
{
    m_map.RemoveAll();
}

void ZtMapWordToPtr::deleteAt(Int16u key)
{
    removeAndRelease(*this, key, freeValue);
}

void ZtMapWordToPtr::deleteAll()
{
    walk(freeValue);
    removeAll();
}

void ZtMapWordToOb::deleteAt(Int16u key)
{
    removeAndRelease<ZtMapWordToPtr>(*this, key, deleteValue);
}

void ZtMapWordToOb::deleteAll()
{
    walk(deleteValue);
    removeAll();
}

void ZtMapStringToPtr::deleteAt(const wchar_t* key)
{
    removeAndRelease(*this, key, freeValue);
}

void ZtMapStringToPtr::deleteAll()
{
    walk(freeValue);
    removeAll();
}

Int16s ZtMapStringToOb::add(ZtString key, ZtObject* value)
{
    return static_cast<ZtMapStringToPtr*>(this)->add(std::move(key), value);
}

void ZtMapStringToOb::setAt(ZtString key, ZtObject* value)
{
    ZtMapStringToPtr::setAt(std::move(key), value);
}

void ZtMapStringToOb::deleteAt(const wchar_t* key)
{
    removeAndRelease<ZtMapStringToPtr>(*this, key, deleteValue);
}

void ZtMapStringToOb::deleteAll()
{
    walk(deleteValue);
    removeAll();
}

} // namespace ZtLib300
