// An array that keeps very many objects in order.
#pragma once

#include <ztlib/ztobarray.h>

#include <memory>
#include <vector>

namespace ZtLib300 {

class ZTLIB_API ZtSortedSubArrayBase : public ZtObjectArray {
public:
    using ZtObjectArray::ZtObjectArray;
};

/// One sorted block of a ZtSortedObArray.
class ZTLIB_API ZtSortedSubArray : public ZtSortedSubArrayBase {
public:
    using ZtSortedSubArrayBase::ZtSortedSubArrayBase;

    /// Inserts behind every element that `object` does not sort before.
    virtual Int16s insertSorted(ZtSortableObject* object);
    /// These give the element found and its index, or null and the index to insert at.
    virtual ZtSortableObject* findByKey(Int32u key, Int32u& index) const;
    virtual ZtSortableObject* findByObject(const ZtSortableObject* object, Int32u& index) const;
    /// A negative index means `insertSorted`.
    virtual Int16s insertAt(ZtSortableObject* object, Int32s index);
};

/// Pointers in the order of `sortsBefore`, spread over blocks so that an insertion moves few of
/// them. Objects that are `isEqual` must sort alike. The array deletes an object only in `deleteAt`
/// and `deleteAll`; copies share the objects. Growing throws CMemoryException*. Not thread-safe.
class ZTLIB_API ZtSortedObArray : public ZtObject {
public:
    static constexpr Int32u MaxBlockSize = 5064;

    ZtSortedObArray() = default;
    ZtSortedObArray(const ZtSortedObArray& other);
    ZtSortedObArray& operator=(const ZtSortedObArray& other);
    ~ZtSortedObArray() override;

    Int32u size() const { return m_count; }
    /// Null for an index outside the array.
    ZtSortableObject* operator[](Int32u index) const;
    /// For an index outside the array, a null slot whose new value is forgotten.
    ZtSortableObject*& operator[](Int32u index);

    /// Inserts just before an equal element, unless `unique` makes that FALSE.
    Int16s add(ZtSortableObject* object, Int16s unique = FALSE);
    /// Inserts at a place that the caller knows to be right. Some wrong places are refused with
    /// FALSE, but not all.
    Int16s insert(ZtSortableObject* object, Int32u index);

    /// TRUE with the place of an equal element, or FALSE with the place to insert at.
    Int16s indexOf(const ZtSortableObject* object, Int32u& block, Int32u& offset) const;
    /// An equal element and its index, or null and the index to insert at.
    ZtSortableObject* findMember(const ZtSortableObject* probe, Int32u& index) const;
    Int16s hasMember(const ZtSortableObject* probe) const;

    /// Does nothing for an index outside the array.
    void removeAt(Int32u index);
    void removeAll();
    /// A null element stays where it is.
    void deleteAt(Int32u index);
    void deleteAll();

private:
    Int16s mapIndex(Int32u index, Int32u& block, Int32u& offset) const;
    ZtSortableObject* locate(const ZtSortableObject* probe, Int32u& block, Int32u& offset) const;
    void ensureBlock();
    void splitArray(Int32u block);
    void place(ZtSortableObject* object, Int32u block, Int32u offset);

    std::vector<std::unique_ptr<ZtSortedSubArray>> m_blocks; ///< Only a sole one may be empty.
    Int32u m_count = 0;
};

} // namespace ZtLib300
