// The root of the library's classes. Objects with dependants are in <ztlib/ztdependents.h>, and
// objects with names in <ztlib/ztobjectname.h>.
#pragma once

#include <ztlib/ztbase.h>

#include <afx.h>

namespace ZtLib300 {

class ZtArchive;
class ZtRecordArchive;

class ZTLIB_API ZtObject : public CObject {
    DECLARE_DYNAMIC(ZtObject)

    ZtObject() = default;

    /// Runs `serialize` and throws its failure. `archive` must be a ZtArchive.
    void Serialize(CArchive& archive) override;

    /// Called when an object that this one depends on has changed.
    virtual void dependeeChanged(ZtObject* dependee, Int16u what, void* data);
    virtual Int16s isSortable() const;
    /// Identity, unless overridden.
    virtual Int16s isEqual(const ZtObject& other) const;
    /// Stores or loads the object's data, as the archive's direction says. The root has none.
    virtual ZtReturn serialize(ZtArchive& archive);
    /// Writes the object's records. The root has none.
    virtual ZtReturn store(ZtRecordArchive& archive);
};

/// An element of a sorted array.
class ZTLIB_API ZtSortableObject : public ZtObject {
    DECLARE_DYNAMIC(ZtSortableObject)

    Int16s isSortable() const override;
    /// TRUE when this object belongs strictly before `other`.
    virtual Int16s sortsBefore(const ZtSortableObject& other) const = 0;
    /// 0 unless overridden. For searches by key, the keys must be ordered as the objects are.
    virtual Int32u getKey() const;
};

} // namespace ZtLib300
