// The sections of a set and the properties of a section are both owned through a CObList.
#pragma once

#include <afxcoll.h>

#include <memory>

namespace ZtLib300 {

template <class Element, class Predicate>
Element* findIn(const CObList& list, Predicate matches)
{
    for (POSITION position = list.GetHeadPosition(); position;) {
        auto* const element = static_cast<Element*>(list.GetNext(position));
        if (matches(*element))
            return element;
    }
    return nullptr;
}

template <class Element>
Element* handOver(CObList& list, std::unique_ptr<Element> element)
{
    list.AddTail(element.get());
    return element.release();
}

/// Does nothing for null.
inline void deleteFrom(CObList& list, CObject* element)
{
    const std::unique_ptr<CObject> owner(element);
    if (element)
        list.RemoveAt(list.Find(element));
}

inline void deleteAllFrom(CObList& list)
{
    while (!list.IsEmpty())
        deleteFrom(list, list.GetHead());
}

} // namespace ZtLib300
