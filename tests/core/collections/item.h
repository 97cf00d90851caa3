#pragma once

#include <ztlib/ztobject.h>

/// Sorts and compares by its key, and counts how many of its kind exist.
struct Item : ZtLib300::ZtSortableObject {
    explicit Item(ZtLib300::Int32u number = 0) : key(number) { ++alive; }
    ~Item() override { --alive; }

    static ZtLib300::Int32u keyOf(const CObject* item)
    {
        return static_cast<const Item*>(item)->key;
    }

    ZtLib300::Int16s isEqual(const ZtObject& other) const override { return key == keyOf(&other); }
    ZtLib300::Int16s sortsBefore(const ZtSortableObject& other) const override
    {
        return key < keyOf(&other);
    }
    ZtLib300::Int32u getKey() const override { return key; }

    static inline int alive = 0;
    ZtLib300::Int32u key;
};
