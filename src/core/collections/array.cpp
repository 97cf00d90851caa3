#include <ztlib/ztarray.h>

namespace ZtLib300 {

Int32s ZtStringArray::indexOf(const ZtString& text, Int16s caseSensitive) const
{
    if (caseSensitive)
        return ValueArray::indexOf(text);
    return firstIndex([&](const CString& element) { return element.CollateNoCase(text) == 0; });
}

Int16s ZtStringArray::hasMember(const ZtString& text, Int16s caseSensitive) const
{
    return indexOf(text, caseSensitive) >= 0;
}

void ZtPtrArray::detach(void* pointer, Int16s deleteIt)
{
    if (const Int32s index = indexOf(pointer); index >= 0)
        deleteIt ? deleteAt(index) : removeAt(index);
}

void ZtPtrArray::deleteAt(Int32s index)
{
    if (void* pointer = (*this)[index]) {
        removeAt(index);
        ::operator delete(pointer);
    }
}

void ZtPtrArray::deleteAll()
{
    for (INT_PTR index = elements().GetUpperBound(); index >= 0; --index)
        ::operator delete(elements()[index]);
    removeAll();
}

ZtDWordPairArray& ZtDWordPairArray::operator=(const ZtDWordPairArray& other)
{
    m_values = other.m_values;
    return *this;
}

Int32s ZtDWordPairArray::indexOfPair(Int32s n) const
{
    if (static_cast<Int32u>(n) >= size())
        AfxThrowInvalidArgException();
    return 2 * n;
}

Int16s ZtDWordPairArray::setSize(Int32s pairs, Int32s growBy)
{
    return pairs >= 0 && pairs <= MaxInt32s / 2 && m_values.setSize(2 * pairs, growBy);
}

void ZtDWordPairArray::getNthPair(Int32s n, Int32u& first, Int32u& second) const
{
    const Int32s index = indexOfPair(n);
    first = m_values[index];
    second = m_values[index + 1];
}

void ZtDWordPairArray::setNthPair(Int32s n, Int32u first, Int32u second)
{
    const Int32s index = indexOfPair(n);
    m_values[index] = first;
    m_values[index + 1] = second;
}

Int16s ZtDWordPairArray::addPair(Int32u first, Int32u second)
{
    return insertPair(static_cast<Int32s>(size()), first, second);
}

Int16s ZtDWordPairArray::insertPair(Int32s n, Int32u first, Int32u second)
{
    const auto index = static_cast<Int32s>(2 * std::min(static_cast<Int32u>(n), size()));
    if (!m_values.insert(first, index))
        return FALSE;
    if (m_values.insert(second, index + 1))
        return TRUE;

    // Half a pair would shift all the pairs behind it.
    m_values.removeAt(index);
    return FALSE;
}

void ZtDWordPairArray::removeAt(Int32s n)
{
    const Int32s index = indexOfPair(n);
    m_values.removeAt(index + 1);
    m_values.removeAt(index);
}

BOOL ZtDateArray::setSize(Int32s newSize, Int32s growBy)
{
    return succeeds([&] { SetSize(newSize, growBy); });
}

} // namespace ZtLib300
