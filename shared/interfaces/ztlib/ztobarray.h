// Arrays of object pointers.
#pragma once

#include <ztlib/ztobject.h>

namespace ZtLib300 {

/// A growable array of pointers, which may be null. It deletes an object only in `deleteAt`,
/// `deleteAll` and `detach`; copies share the objects. Not thread-safe.
class ZTLIB_API ZtObArray : public ZtObject {
public:
    /// `growBy` is the least number of slots that growth makes room for; 0 leaves it to the array.
    explicit ZtObArray(Int32s initialSize = 0, Int32s growBy = 0);
    ZtObArray(const ZtObArray& other);
    ZtObArray& operator=(const ZtObArray& other);
    ~ZtObArray() override;

    /// Loading needs an empty array, and keeps the objects read before a failure.
    ZtReturn serialize(ZtArchive& archive) override;

    Int32u size() const { return m_count; }
    /// New slots are null; a `growBy` of -1 keeps the step. FALSE for a negative size; throws
    /// CMemoryException*.
    Int16s setSize(Int32s newSize, Int32s growBy = -1);
    void freeExtra();

    /// Null for an index outside the array.
    CObject* operator[](Int32s index) const { return holds(index) ? m_elements[index] : nullptr; }
    /// For an index outside the array, a null slot whose new value is forgotten.
    CObject*& operator[](Int32s index) { return holds(index) ? m_elements[index] : spareSlot(); }
    /// -1 when absent.
    Int32s indexOf(const CObject* element) const;

    /// FALSE when memory is short.
    Int16s add(CObject* element);
    /// -1 or an index past the end appends as `add` does; any other negative index gives FALSE.
    /// Inserting throws CMemoryException*.
    Int16s insert(CObject* element, Int32s index);
    Int16s addAt(CObject* element, Int32s index) { return insert(element, index); }
    /// Does nothing for an index outside the array.
    void setAt(CObject* element, Int32s index);
    /// FALSE for a negative index; throws CMemoryException*.
    Int16s setAtGrow(CObject* element, Int32s index);

    /// Does nothing for an index outside the array.
    void removeAt(Int32s index);
    void remove(CObject* element) { detach(element, FALSE); }
    /// Takes out the first occurrence, if there is one.
    void detach(CObject* element, Int16s deleteIt);
    void removeAll();
    /// Removes the slot and deletes its object; a null element stays where it is.
    void deleteAt(Int32s index);
    /// Deletes from the last object to the first.
    void deleteAll();

private:
    bool holds(Int32s index) const { return index >= 0 && index < m_count; }
    static CObject*& spareSlot();
    void reallocate(Int32s capacity);
    void makeRoom(LONGLONG count);

    CObject** m_elements = nullptr;
    Int32s m_count = 0;
    Int32s m_capacity = 0;
    Int32s m_growBy = 0;
};

/// An array of ZtObject pointers that can be searched with `isEqual`.
class ZTLIB_API ZtObjectArray : public ZtObArray {
public:
    using ZtObArray::ZtObArray;

    /// The first element that is equal to `probe`, or null.
    ZtObject* findMember(const ZtObject* probe) const;
    Int16s hasMember(const ZtObject* probe) const { return findMember(probe) != nullptr; }
};

/// An object array with typed access.
class ZTLIB_API ZtObjectList : public ZtObjectArray {
public:
    using ZtObjectArray::ZtObjectArray;

    ZtObject* operator[](Int32s index) const
    {
        return static_cast<ZtObject*>(ZtObArray::operator[](index));
    }
    ZtObject*& operator[](Int32s index)
    {
        return reinterpret_cast<ZtObject*&>(ZtObArray::operator[](index));
    }
};

} // namespace ZtLib300
