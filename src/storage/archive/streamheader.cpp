// A stream header needs a document for its key, and there is no document class to give one yet.
#include <ztlib/ztrecordarchive.h>

#include <ztlib/ztcodes.h>

namespace ZtLib300 {

ZtReturn ZtRecordArchive::storeStreamHeader()
{
    return ZtRProgrammingError;
}

ZtReturn ZtRecordArchive::loadStreamHeader()
{
    return ZtRProgrammingError;
}

} // namespace ZtLib300
