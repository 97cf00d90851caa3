#pragma once

#include <mfc/exception.h>

#include <algorithm>
#include <vector>

/// A growable array. A bad index or count throws CInvalidArgException*; a failed allocation
/// throws CMemoryException* and changes nothing. New elements are zero or default-constructed.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_elements.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_elements.empty(); }

    /// `growBy` is the least number of elements that later growth makes room for; -1 keeps it.
    void SetSize(INT_PTR size, INT_PTR growBy = -1)
    {
        require(size >= 0);
        if (growBy >= 0)
            m_growBy = static_cast<size_t>(growBy);
        if (size == 0)
            return RemoveAll();
        makeRoom(size);
        m_elements.resize(size);
    }
    void FreeExtra() { m_elements.shrink_to_fit(); }
    void RemoveAll() { m_elements = std::vector<TYPE>(); }

    const TYPE& GetAt(INT_PTR index) const { return m_elements[checked(index)]; }
    TYPE& GetAt(INT_PTR index) { return m_elements[checked(index)]; }
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
    TYPE& operator[](INT_PTR index) { return GetAt(index); }
    void SetAt(INT_PTR index, ARG_TYPE element) { GetAt(index) = element; }
    const TYPE* GetData() const { return m_elements.data(); }
    TYPE* GetData() { return m_elements.data(); }

    /// Returns the index of the new element.
    INT_PTR Add(ARG_TYPE element)
    {
        TYPE copy(element);
        makeRoom(m_elements.size() + 1);
        m_elements.push_back(std::move(copy));
        return GetUpperBound();
    }

    void SetAtGrow(INT_PTR index, ARG_TYPE element)
    {
        TYPE copy(element);
        if (index >= GetSize())
            SetSize(index + 1);
        GetAt(index) = std::move(copy);
    }

    /// An index past the end first grows the array up to it.
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1)
    {
        require(index >= 0 && count > 0);
        const TYPE copy(element);
        const size_t size = std::max(index, GetSize());
        makeRoom(size + count);
        m_elements.resize(size);
        m_elements.insert(m_elements.begin() + index, count, copy);
    }

    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        require(index >= 0 && count >= 0 && count <= GetSize() - index);
        m_elements.erase(m_elements.begin() + index, m_elements.begin() + index + count);
    }

    void Copy(const CArray& source) { m_elements = source.m_elements; }

private:
    static void require(bool condition)
    {
        if (!condition)
            AfxThrowInvalidArgException();
    }

    size_t checked(INT_PTR index) const
    {
        require(index >= 0 && index < GetSize());
        return static_cast<size_t>(index);
    }

    void makeRoom(size_t size)
    {
        const size_t capacity = m_elements.capacity();
        if (size <= capacity)
            return;
        const size_t wanted = std::max(size, capacity + std::max(m_growBy, capacity / 2));
        if (wanted > m_elements.max_size())
            AfxThrowMemoryException();
        m_elements.reserve(wanted);
    }

    std::vector<TYPE> m_elements;
    size_t m_growBy = 0;
};
