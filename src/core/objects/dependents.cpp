#include <ztlib/ztdependents.h>

#include <ztlib/ztresult.h>

#include <algorithm>

namespace ZtLib300 {

IMPLEMENT_DYNAMIC(ZtObjectWithDependencies, ZtObject)
IMPLEMENT_DYNAMIC(ZtObjectWithID, ZtObjectWithDependencies)

ZtObjectWithDependencies::~ZtObjectWithDependencies()
{
    ZT_ASSERT(m_dependents.size() == 0);
}

Int16s ZtObjectWithDependencies::addDependent(ZtObject* dependent)
{
    ZT_ASSERT(dependent != nullptr && m_dependents.indexOf(dependent) < 0);
    return m_dependents.add(dependent);
}

void ZtObjectWithDependencies::removeDependent(ZtObject* dependent)
{
    ZT_ASSERT(m_dependents.indexOf(dependent) >= 0);
    m_dependents.remove(dependent);
}

void ZtObjectWithDependencies::changed(Int16u what, void* data)
{
    // The list may shrink during each call.
    for (Int32u left = m_dependents.size(); left > 0; left = std::min(left, m_dependents.size()))
        m_dependents[static_cast<Int32s>(--left)]->dependeeChanged(this, what, data);
}

} // namespace ZtLib300
