#include <ztlib/ztobject.h>

#include <ztlib/ztarchive.h>
#include <ztlib/ztresult.h>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtObject, CObject)
IMPLEMENT_DYNAMIC(ZtSortableObject, ZtObject)

void ZtObject::Serialize(CArchive& archive)
{
    if (const ZtReturn failure = serialize(static_cast<ZtArchive&>(archive)))
        ZtRThrowException(failure);
}

void ZtObject::dependeeChanged(ZtObject*, Int16u, void*) {}

Int16s ZtObject::isSortable() const
{
    return FALSE;
}

Int16s ZtObject::isEqual(const ZtObject& other) const
{
    return this == &other;
}

ZtReturn ZtObject::serialize(ZtArchive&)
{
    return ZtRNoError;
}

ZtReturn ZtObject::store(ZtRecordArchive&)
{
    return ZtRNoError;
}

Int16s ZtSortableObject::isSortable() const
{
    return TRUE;
}

Int32u ZtSortableObject::getKey() const
{
    return 0;
}

} // namespace ZtLib300
