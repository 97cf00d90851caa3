// Arrays of values. Arrays of objects are in <ztlib/ztobarray.h>, which comes with this header.
//
// An operation that gives a flag answers FALSE when memory is short, and then changes nothing. An
// index outside the array throws CInvalidArgException*. No array is thread-safe.
#pragma once

#include <ztlib/ztobarray.h>
#include <ztlib/ztresult.h>

#include <afxcoll.h>

namespace ZtLib300 {

namespace detail {

/// The two ways in which an array keeps its MFC array: as a member, or as its base.
template <class MfcArray>
class HasArray : public CObject {
protected:
    MfcArray& elements() { return m_elements; }
    const MfcArray& elements() const { return m_elements; }

private:
    MfcArray m_elements;
};

template <class MfcArray>
class IsArray : public MfcArray {
protected:
    MfcArray& elements() { return *this; }
    const MfcArray& elements() const { return *this; }
};

/// What the arrays of values have in common.
template <class Value, class Storage>
class ValueArray : public Storage {
public:
    /// Without memory, constructing and copying leave the array empty.
    explicit ValueArray(Int32s initialSize = 0, Int32s growBy = 0) { setSize(initialSize, growBy); }
    ValueArray(const ValueArray& other) : Storage() { *this = other; }
    ValueArray& operator=(const ValueArray& other)
    {
        if (this != &other) {
            removeAll();
            succeeds([&] { elements().Copy(other.elements()); });
        }
        return *this;
    }

    Int32u size() const { return static_cast<Int32u>(elements().GetSize()); }
    /// New elements are zero or empty; a `growBy` of -1 keeps the step.
    Int16s setSize(Int32s newSize, Int32s growBy = -1)
    {
        return succeeds([&] { elements().SetSize(newSize, growBy); });
    }
    void freeExtra() { elements().FreeExtra(); }

    Value operator[](Int32s index) const { return elements()[index]; }
    Value& operator[](Int32s index) { return elements()[index]; }
    void setAt(const Value& value, Int32s index) { elements().SetAt(index, value); }

    Int16s add(const Value& value)
    {
        return succeeds([&] { elements().Add(value); });
    }
    /// Any index outside the array appends.
    Int16s insert(const Value& value, Int32s index)
    {
        if (index < 0 || index >= elements().GetSize())
            return add(value);
        return succeeds([&] { elements().InsertAt(index, value); });
    }

    /// The first index of the value, or -1.
    Int32s indexOf(const Value& value) const
    {
        return firstIndex([&](const Value& element) { return element == value; });
    }
    Int32s findMember(const Value& value) const { return indexOf(value); }
    Int16s hasMember(const Value& value) const { return indexOf(value) >= 0; }

    void removeAt(Int32s index) { elements().RemoveAt(index); }
    /// Removes the first occurrence, if there is one.
    void detach(const Value& value)
    {
        if (const Int32s index = indexOf(value); index >= 0)
            removeAt(index);
    }
    void removeAll() { elements().RemoveAll(); }

protected:
    using Storage::elements;

    template <class Predicate>
    Int32s firstIndex(Predicate matches) const
    {
        const Value* first = elements().GetData();
        const Value* match = std::find_if(first, first + size(), matches);
        return match == first + size() ? -1 : static_cast<Int32s>(match - first);
    }
};

} // namespace detail

// Each `serialize` stores a 32-bit count and the elements, or loads them into an empty array,
// which keeps the elements read before a failure.

class ZTLIB_API ZtStringArray
    : public detail::ValueArray<ZtString, detail::HasArray<CArray<ZtString>>> {
public:
    using ValueArray::ValueArray;

    Int32s indexOf(const ZtString& text, Int16s caseSensitive = TRUE) const;
    Int16s hasMember(const ZtString& text, Int16s caseSensitive = TRUE) const;

    ZtReturn serialize(ZtArchive& archive);
};

class ZTLIB_API ZtWordArray : public detail::ValueArray<Int16u, detail::HasArray<CWordArray>> {
public:
    using ValueArray::ValueArray;

    ZtReturn serialize(ZtArchive& archive);
};

class ZTLIB_API ZtDWordArray : public detail::ValueArray<Int32u, detail::HasArray<CDWordArray>> {
public:
    using ValueArray::ValueArray;

    ZtReturn serialize(ZtArchive& archive);
};

class ZTLIB_API ZtByteArray : public detail::ValueArray<BYTE, detail::IsArray<CByteArray>> {
public:
    using ValueArray::ValueArray;

    const BYTE* getData() const { return GetData(); }
    BYTE* getData() { return GetData(); }

    ZtReturn serialize(ZtArchive& archive);
};

/// Deleting an element here releases its memory with `operator delete`; no destructor runs.
class ZTLIB_API ZtPtrArray : public detail::ValueArray<void*, detail::HasArray<CPtrArray>> {
public:
    using ValueArray::ValueArray;

    Int16s addAt(void* pointer, Int32s index) { return insert(pointer, index); }
    /// The pointer itself, or null when it is absent.
    void* findMember(void* pointer) const { return hasMember(pointer) ? pointer : nullptr; }

    void remove(void* pointer) { detach(pointer, FALSE); }
    void detach(void* pointer, Int16s deleteIt);
    /// A null element stays where it is.
    void deleteAt(Int32s index);
    void deleteAll();
};

class ZTLIB_API ZtDWordPairArray : public CObject {
public:
    ZtDWordPairArray() = default;
    ZtDWordPairArray(const ZtDWordPairArray& other) : CObject(), m_values(other.m_values) {}
    ZtDWordPairArray& operator=(const ZtDWordPairArray& other);

    Int32u size() const { return m_values.size() / 2; }
    Int32u getNPairs() const { return size(); }
    /// `growBy` counts single values, not pairs.
    Int16s setSize(Int32s pairs, Int32s growBy = -1);

    void getNthPair(Int32s n, Int32u& first, Int32u& second) const;
    void setNthPair(Int32s n, Int32u first, Int32u second);
    Int16s addPair(Int32u first, Int32u second);
    /// Any index outside the array appends.
    Int16s insertPair(Int32s n, Int32u first, Int32u second);

    void removeAt(Int32s n);
    void removeAll() { m_values.removeAll(); }

private:
    Int32s indexOfPair(Int32s n) const;

    ZtDWordArray m_values;
};

/// Date numbers, as in <ztlib/datetime.h>.
class ZTLIB_API ZtDateArray : protected CDWordArray {
public:
    using CDWordArray::Serialize;

    Int32s size() const { return static_cast<Int32s>(GetSize()); }
    BOOL setSize(Int32s newSize, Int32s growBy = -1);

    Int32s getAt(Int32s index) const { return static_cast<Int32s>(GetAt(index)); }
    Int32s operator[](Int32s index) const { return getAt(index); }
    void setAt(Int32s index, Int32s date) { SetAt(index, static_cast<DWORD>(date)); }
    const Int32s* getData() const { return reinterpret_cast<const Int32s*>(GetData()); }
    Int32s* getData() { return reinterpret_cast<Int32s*>(GetData()); }
};

/// Bits, packed from the least significant bit of the first byte on.
class ZTLIB_API ZtBitArray : public ZtObject {
public:
    /// Stores the bit count, the byte count and the bytes. This does not override the root's
    /// operation, so `Serialize` neither stores nor loads the bits.
    virtual ZtReturn serialize(CArchive& archive);

    Int32s size() const { return m_bitCount; }
    /// New bytes are zero; a `growByBits` below 1 keeps the step.
    BOOL setSize(Int32s bits, Int32s growByBits = -1);
    BOOL set(const ZtBitArray& other);
    void removeAll();

    Int32s getAt(Int32s index) const;
    Int32s operator[](Int32s index) const { return getAt(index); }
    void setAt(Int32s index, Int32s value);
    /// Copies `count` bits; the two ranges may overlap.
    BOOL shiftData(Int32s fromIndex, Int32s toIndex, Int32s count);

    void getData(Int32s* byteCount, const BYTE** bytes) const;
    void getData(Int32s* byteCount, BYTE** bytes);
    /// Replaces the bytes and leaves the bit count alone.
    BOOL setData(Int32s byteCount, const BYTE* bytes);

private:
    Int32s m_bitCount = 0;
    ZtByteArray m_bytes;
};

} // namespace ZtLib300
