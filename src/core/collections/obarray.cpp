#include <ztlib/ztobarray.h>

#include <ztlib/ztresult.h>

#include <algorithm>

namespace ZtLib300 {

ZtObArray::ZtObArray(Int32s initialSize, Int32s growBy)
{
    setSize(initialSize, growBy);
}

ZtObArray::ZtObArray(const ZtObArray& other) : ZtObject()
{
    *this = other;
}

ZtObArray& ZtObArray::operator=(const ZtObArray& other)
{
    if (this != &other && setSize(other.m_count))
        std::copy_n(other.m_elements, m_count, m_elements);
    return *this;
}

ZtObArray::~ZtObArray()
{
    delete[] m_elements;
}

CObject*& ZtObArray::spareSlot()
{
    thread_local CObject* slot;
    slot = nullptr;
    return slot;
}

void ZtObArray::reallocate(Int32s capacity)
{
    CObject** elements = capacity > 0 ? new CObject*[capacity] : nullptr;
    std::copy_n(m_elements, m_count, elements);
    delete[] std::exchange(m_elements, elements);
    m_capacity = capacity;
}

// The first block fits exactly. Later ones double, which keeps a run of additions linear.
void ZtObArray::makeRoom(LONGLONG count)
{
    if (count <= m_capacity)
        return;
    if (count > MaxInt32s)
        AfxThrowMemoryException();

    constexpr Int32s leastStep = 4;
    const LONGLONG step = m_capacity == 0 ? 0 : std::max({m_growBy, m_capacity, leastStep});
    reallocate(static_cast<Int32s>(std::clamp<LONGLONG>(m_capacity + step, count, MaxInt32s)));
}

Int16s ZtObArray::setSize(Int32s newSize, Int32s growBy)
{
    if (newSize < 0)
        return FALSE;
    if (growBy != -1)
        m_growBy = growBy;

    makeRoom(newSize);
    if (newSize > m_count)
        std::fill(m_elements + m_count, m_elements + newSize, nullptr);
    m_count = newSize;
    if (newSize == 0)
        freeExtra();
    return TRUE;
}

void ZtObArray::freeExtra()
{
    if (m_capacity > m_count)
        reallocate(m_count);
}

Int32s ZtObArray::indexOf(const CObject* element) const
{
    const auto index =
        static_cast<Int32s>(std::find(m_elements, m_elements + m_count, element) - m_elements);
    return holds(index) ? index : -1;
}

Int16s ZtObArray::add(CObject* element)
{
    if (m_count == m_capacity && !succeeds([&] { makeRoom(m_count + LONGLONG{1}); }))
        return FALSE;
    m_elements[m_count++] = element;
    return TRUE;
}

Int16s ZtObArray::insert(CObject* element, Int32s index)
{
    if (index == -1 || index >= m_count)
        return add(element);
    if (index < 0)
        return FALSE;

    makeRoom(m_count + LONGLONG{1});
    std::copy_backward(m_elements + index, m_elements + m_count, m_elements + m_count + 1);
    m_elements[index] = element;
    ++m_count;
    return TRUE;
}

void ZtObArray::setAt(CObject* element, Int32s index)
{
    if (holds(index))
        m_elements[index] = element;
}

Int16s ZtObArray::setAtGrow(CObject* element, Int32s index)
{
    if (index < 0)
        return FALSE;
    if (index >= m_count) {
        makeRoom(index + LONGLONG{1});
        setSize(index + 1);
    }
    m_elements[index] = element;
    return TRUE;
}

void ZtObArray::removeAt(Int32s index)
{
    if (!holds(index))
        return;
    std::copy(m_elements + index + 1, m_elements + m_count, m_elements + index);
    --m_count;
}

void ZtObArray::detach(CObject* element, Int16s deleteIt)
{
    const Int32s index = indexOf(element);
    if (index >= 0 && deleteIt)
        deleteAt(index);
    else
        removeAt(index);
}

void ZtObArray::removeAll()
{
    setSize(0);
}

void ZtObArray::deleteAt(Int32s index)
{
    ZT_ASSERT(holds(index));
    if (CObject* element = std::as_const(*this)[index]) {
        removeAt(index);
        delete element;
    }
}

// An object may take itself, or others, out of the array as it is destroyed.
void ZtObArray::deleteAll()
{
    while (m_count > 0)
        delete m_elements[--m_count];
    removeAll();
}

ZtObject* ZtObjectArray::findMember(const ZtObject* probe) const
{
    for (Int32u index = 0; index < size(); ++index) {
        auto* element = static_cast<ZtObject*>((*this)[index]);
        ZT_ASSERT(element != nullptr);
        if (element && element->isEqual(*probe))
            return element;
    }
    return nullptr;
}

} // namespace ZtLib300
