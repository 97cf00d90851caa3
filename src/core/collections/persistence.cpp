// The stored form of the arrays and maps: a 32-bit count, followed by the elements.

#include <ztlib/ztarchive.h>
#include <ztlib/ztarray.h>
#include <ztlib/ztmap.h>

namespace ZtLib300 {

namespace {

template <class Value>
ZtReturn storeElement(ZtArchive& archive, const Value& value)
{
    if constexpr (std::is_pointer_v<Value>)
        return archive.storeObject(value);
    else
        return archive.store(value);
}

template <class Value>
ZtReturn loadElement(ZtArchive& archive, Value& value)
{
    if constexpr (std::is_pointer_v<Value>) {
        CObject* object = nullptr;
        ZT_RETURN_IF_ERROR(archive.loadObject(object, nullptr));

        // The file names the class. A refused object is not deleted: the archive may have handed
        // it to an earlier reader.
        value = dynamic_cast<Value>(object);
        return value || !object ? ZtRNoError : ZT_ERROR(AEBadClass);
    } else {
        return archive.load(value);
    }
}

ZtReturn resultOfAdding(Int16s added)
{
    return added ? ZtRNoError : ZT_ERROR(ZtRMemoryFull);
}

/// The count comes from the file, so it sizes nothing: a collection grows as its elements arrive.
template <class Collection, class LoadOne>
ZtReturn loadCounted(ZtArchive& archive, Collection& collection, LoadOne loadOne)
{
    ZT_ASSERT(collection.size() == 0);
    Int32u count = 0;
    ZT_RETURN_IF_ERROR(archive.load(count));
    if (count > MaxInt32s)
        return ZT_ERROR(ZtRMemoryFull);

    collection.removeAll();
    for (; count > 0; --count)
        ZT_RETURN_IF_ERROR(loadOne());
    return ZtRNoError;
}

template <class Array>
ZtReturn serializeArray(ZtArchive& archive, Array& array)
{
    if (archive.IsLoading()) {
        return loadCounted(archive, array, [&] {
            std::remove_cvref_t<decltype(array[0])> value{};
            ZT_RETURN_IF_ERROR(loadElement(archive, value));
            return resultOfAdding(array.add(value));
        });
    }

    ZT_RETURN_IF_ERROR(archive.store(array.size()));
    for (Int32u index = 0; index < array.size(); ++index)
        ZT_RETURN_IF_ERROR(storeElement(archive, array[static_cast<Int32s>(index)]));
    return ZtRNoError;
}

/// `count` is the true number of associations, which `size` may be too narrow to give.
template <class Key, class Map>
ZtReturn serializeMap(ZtArchive& archive, Map& map, INT_PTR count)
{
    Key key{};
    ZtObject* value = nullptr;
    if (archive.IsLoading()) {
        return loadCounted(archive, map, [&] {
            ZT_RETURN_IF_ERROR(loadElement(archive, key));
            ZT_RETURN_IF_ERROR(loadElement(archive, value));
            return resultOfAdding(map.add(key, value));
        });
    }

    ZT_RETURN_IF_ERROR(archive.store(static_cast<Int32u>(count)));
    for (POSITION position = map.getStartPosition(); position;) {
        map.getNextAssoc(position, key, value);
        ZT_RETURN_IF_ERROR(storeElement(archive, key));
        ZT_RETURN_IF_ERROR(storeElement(archive, value));
    }
    return ZtRNoError;
}

} // namespace

ZtReturn ZtObArray::serialize(ZtArchive& archive)
{
    return serializeArray(archive, *this);
}

ZtReturn ZtStringArray::serialize(ZtArchive& archive)
{
    return serializeArray(archive, *this);
}

ZtReturn ZtWordArray::serialize(ZtArchive& archive)
{
    return serializeArray(archive, *this);
}

ZtReturn ZtDWordArray::serialize(ZtArchive& archive)
{
    return serializeArray(archive, *this);
}

ZtReturn ZtByteArray::serialize(ZtArchive& archive)
{
    return serializeArray(archive, *this);
}

ZtReturn ZtMapObToOb::serialize(ZtArchive& archive)
{
    return serializeMap<ZtObject*>(archive, *this, m_map.GetCount());
}

ZtReturn ZtMapStringToOb::serialize(ZtArchive& archive)
{
    return serializeMap<ZtString>(archive, *this, m_map.GetCount());
}

} // namespace ZtLib300
