// Hash maps.
//
// Adding a key that is present replaces its value. Copies share the pointers. Only `deleteAt`,
// `deleteAll` and the index map's destructor release values: objects through their destructors,
// untyped pointers as raw memory. `add` answers FALSE when memory is short, whereas `setAt` throws
// CMemoryException*. No map is thread-safe.
#pragma once

#include <ztlib/ztobject.h>
#include <ztlib/ztresult.h>

#include <afxcoll.h>

namespace ZtLib300 {

namespace detail {

/// What all the maps have in common.
template <class KeyType, class KeyArgumentType, class Value, class Count>
class Map : public CObject {
public:
    using Key = KeyType;
    using KeyArgument = KeyArgumentType;

    /// Memory is taken for `blockSize` associations at a time.
    explicit Map(Int32s blockSize = 10) : m_map(blockSize) {}
    Map(const Map& other) : CObject() { *this = other; }
    Map& operator=(const Map& other)
    {
        if (this != &other) {
            m_map.RemoveAll();
            other.walk([&](const Key& key, const Value& value) { put(key, value); });
        }
        return *this;
    }

    /// A 16-bit count wraps round.
    Count size() const { return static_cast<Count>(m_map.GetCount()); }
    /// On FALSE `value` is unchanged.
    Int16s lookup(KeyArgument key, Value& value) const { return m_map.Lookup(key, value); }

    /// Null for an empty map. The order of a walk is arbitrary.
    POSITION getStartPosition() const { return m_map.GetStartPosition(); }
    /// Sets `position` to null after the last association, and throws CInvalidArgException* if it
    /// is null already.
    void getNextAssoc(POSITION& position, Key& key, Value& value) const
    {
        m_map.GetNextAssoc(position, key, value);
    }

protected:
    Int16s put(KeyArgument key, const Value& value)
    {
        return succeeds([&] { m_map.SetAt(key, value); });
    }

    template <class Visit>
    void walk(Visit visit) const
    {
        Key key{};
        Value value{};
        for (POSITION position = getStartPosition(); position;) {
            getNextAssoc(position, key, value);
            visit(key, value);
        }
    }

    CMap<Key, KeyArgument, Value, const Value&> m_map;
};

/// What the maps with string keys have in common.
template <class Value>
class StringMap : public Map<ZtString, const wchar_t*, Value, Int32u> {
    using Base = Map<ZtString, const wchar_t*, Value, Int32u>;

public:
    /// Its result is ignored. It must neither add nor remove associations.
    using Callback = Int16s (*)(void* item, void* context);

    using Base::Base;
    StringMap(const StringMap&) = default;
    StringMap& operator=(const StringMap& other)
    {
        if (this != &other) {
            removeAll();
            other.walk([&](const ZtString& key, const Value& value) { add(key, value); });
        }
        return *this;
    }

    virtual Int16s add(ZtString key, Value value) { return this->put(key, value); }
    virtual void setAt(ZtString key, Value value) { this->m_map.SetAt(key, value); }
    virtual void removeAt(const wchar_t* key) { this->m_map.RemoveKey(key); }
    virtual void removeAll() { this->m_map.RemoveAll(); }
    virtual void deleteAt(const wchar_t* key)
    {
        if (Value value{}; this->lookup(key, value))
            removeAt(key);
    }
    virtual void deleteAll() { removeAll(); }

    /// The item is a pointer value itself, or else points to the value in the map, which the
    /// callback may change.
    void forEach(Callback callback, void* context) const
    {
        this->walk([&](const ZtString& key, Value value) {
            if constexpr (std::is_pointer_v<Value>) {
                callback(value, context);
            } else {
                // The key is present, so this finds its node and adds none. The nodes are the
                // map's own allocations, never const objects.
                auto& values = const_cast<decltype(this->m_map)&>(this->m_map);
                callback(&values[key], context);
            }
        });
    }
};

/// Gives typed access to a map of untyped pointers that all point to objects.
template <class Base>
class ObjectValues : public Base {
public:
    using Base::Base;

    Int16s lookup(typename Base::KeyArgument key, ZtObject*& value) const
    {
        void* untyped = value;
        const Int16s found = Base::lookup(key, untyped);
        value = static_cast<ZtObject*>(untyped);
        return found;
    }

    void getNextAssoc(POSITION& position, typename Base::Key& key, ZtObject*& value) const
    {
        void* untyped = nullptr;
        Base::getNextAssoc(position, key, untyped);
        value = static_cast<ZtObject*>(untyped);
    }
};

} // namespace detail

class ZTLIB_API ZtMapPtrToPtr : public detail::Map<const void*, const void*, void*, Int16u> {
public:
    using Map::Map;

    Int16s add(const void* key, void* value) { return put(key, value); }
    void removeAt(const void* key) { m_map.RemoveKey(key); }
    void deleteAt(const void* key);
    virtual void removeAll();
    virtual void deleteAll();
};

/// Keys are never deleted.
class ZTLIB_API ZtMapObToOb : public detail::ObjectValues<ZtMapPtrToPtr> {
public:
    using ObjectValues::ObjectValues;

    Int16s add(const ZtObject* key, ZtObject* value) { return put(key, value); }
    Int16s lookup(const ZtObject* key, ZtObject*& value) const;
    void getNextAssoc(POSITION& position, ZtObject*& key, ZtObject*& value) const;
    void removeAt(const ZtObject* key) { m_map.RemoveKey(key); }
    void deleteAt(const ZtObject* key);
    void deleteAll() override;

    /// Stores a 32-bit count and the pairs of objects, or loads them into an empty map, which
    /// keeps the pairs read before a failure.
    ZtReturn serialize(ZtArchive& archive);
};

class ZTLIB_API ZtMapPtrToWord : public detail::Map<const void*, const void*, Int16u, Int16u> {
public:
    using Map::Map;

    Int16s add(const void* key, Int16u value) { return put(key, value); }
    void setAt(const void* key, Int16u value) { m_map.SetAt(key, value); }
    void removeAt(const void* key) { m_map.RemoveKey(key); }
    virtual void removeAll();
};

class ZTLIB_API ZtMapWordToPtr : public detail::Map<Int16u, Int16u, void*, Int32u> {
public:
    using Map::Map;

    Int16s add(Int16u key, void* value) { return put(key, value); }
    void setAt(Int16u key, void* value) { m_map.SetAt(key, value); }
    /// TRUE when the key was present.
    Int16s removeAt(Int16u key) { return m_map.RemoveKey(key); }
    void removeAll() { m_map.RemoveAll(); }
    virtual void deleteAt(Int16u key);
    virtual void deleteAll();
};

class ZTLIB_API ZtMapWordToOb : public detail::ObjectValues<ZtMapWordToPtr> {
public:
    using ObjectValues::ObjectValues;

    Int16s add(Int16u key, ZtObject* value) { return put(key, value); }
    void setAt(Int16u key, ZtObject* const& value) { m_map.SetAt(key, value); }
    void deleteAt(Int16u key) override;
    void deleteAll() override;
};

class ZtMapStringToWord : public detail::StringMap<Int32s> {
public:
    using StringMap::StringMap;
};

class ZtMapStringToString : public detail::StringMap<ZtString> {
public:
    using StringMap::StringMap;
};

class ZTLIB_API ZtMapStringToPtr : public detail::StringMap<void*> {
public:
    using StringMap::StringMap;

    void deleteAt(const wchar_t* key) override;
    void deleteAll() override;
};

class ZTLIB_API ZtMapStringToOb : public detail::ObjectValues<ZtMapStringToPtr> {
public:
    using ObjectValues::ObjectValues;

    Int16s add(ZtString key, ZtObject* value);
    void setAt(ZtString key, ZtObject* value);
    void deleteAt(const wchar_t* key) override;
    void deleteAll() override;

    /// Stores a 32-bit count and each key and object, or loads them into an empty map, which keeps
    /// the associations read before a failure.
    ZtReturn serialize(ZtArchive& archive);
};

/// A map that owns its objects and also lists them in order.
///
/// An object that is held under several keys is deleted with the last of them. A copy has the
/// source's order and shares its objects, which it never deletes and must not outlast.
class ZTLIB_API ZtIndexMapStringToOb : public ZtMapStringToOb {
public:
    /// TRUE when `added` belongs before `listed`.
    using CompareFunc = Int16s (*)(CObject* listed, CObject* added);

    explicit ZtIndexMapStringToOb(CompareFunc compare = nullptr, Int32s blockSize = 10);
    ZtIndexMapStringToOb(const ZtIndexMapStringToOb& other);
    ZtIndexMapStringToOb& operator=(const ZtIndexMapStringToOb& other);
    ~ZtIndexMapStringToOb() override;

    /// Returns the previous function. What is listed already keeps its place.
    CompareFunc setCompareFunc(CompareFunc compare);
    const CObList& getSortedMap() const { return m_sorted; }

    void removeAt(const wchar_t* key) override;
    void removeAll() override;
    void deleteAt(const wchar_t* key) override;
    void deleteAll() override;

    /// Stores the association and lists the object, as no other way of adding does. FALSE, with
    /// the association stored nonetheless, when there is no order or the object is listed already.
    virtual Int16s add(const wchar_t* key, ZtObject* value);

private:
    void listBefore(POSITION successor, const wchar_t* key, ZtObject* value);
    void unlist(const wchar_t* key);
    bool isShared(const wchar_t* key, const void* value) const;

    CObList m_sorted;
    CMap<ZtString, const wchar_t*, POSITION, POSITION> m_positions;
    CMapStringToPtr m_shared; ///< The associations that were copied from another map.
    CompareFunc m_compare;
};

} // namespace ZtLib300
