#include <ztlib/ztobjectname.h>

#include "core/logging/runtimeinfo.h"

#include <ztlib/ztarchive.h>
#include <ztlib/ztdoc.h>
#include <ztlib/ztrecordarchive.h>
#include <ztlib/ztresult.h>

#include <win/guards.h>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtObjectWithName, ZtObjectWithDependencies)

ZtObjectNameManager* ZtObjectWithName::getNameManager()
{
    return getDocument();
}

ZtReturn ZtObjectWithName::saveContentsIn(ZtArchive& archive)
{
    return catchAsReturn([&] { return archive.store(ZtString(getName())); });
}

ZtReturn ZtObjectWithName::loadFrom(ZtArchive& archive)
{
    ZtString name;
    ZT_RETURN_IF_ERROR(archive.load(name));
    return catchAsReturn([&] { setName(name); });
}

ZtReturn ZtObjectWithName::store(ZtRecordArchive& archive)
{
    return catchAsReturn([&] { return archive.store(getName()); });
}

ZtReturn ZtObjectWithName::load(ZtRecordArchive& archive, Int32u& bytesRead)
{
    ZtString name;
    ZT_RETURN_IF_ERROR(archive.load(name, bytesRead));
    if (name.IsEmpty()) {
        clearName();
        return ZtRNoError;
    }

    ZtObjectNameManager* manager =
        archive.getDocument() ? archive.getDocument() : attachedManager();
    return catchAsReturn([&] {
        ZT_RETURN_IF_ERROR(repairName(name, manager));
        delist();
        m_manager = manager;
        internalSetName(name);
        enlist();
        return ZtRNoError;
    });
}

// The object stays with the manager that it has until the name is known to suit the new one.
ZtReturn ZtObjectWithName::repairName(ZtString& name, ZtObjectNameManager* manager)
{
    const win::ScopedValue judge(m_manager, manager);
    if (checkName(name))
        return ZtRNoError;

    ZT_RUNTIME_INFO(L"An object with name '%s' already exists. Attempting to generate unique name.",
                    name);
    const ZtReturn code = fixName(name);
    if (code == ZtRNoError)
        ZT_RUNTIME_INFO(L"Successfully generated a valid unique name '%s' for object.", name);
    else
        ZT_RUNTIME_INFO(L"Failed to generate a valid unique name");
    return code;
}

} // namespace ZtLib300
