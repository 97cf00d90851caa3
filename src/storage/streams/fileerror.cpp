#include <ztlib/ztfilebase.h>

#include <ztlib/ztcodes.h>

namespace ZtLib300 {

FileError FileErrorFromHRESULT(HRESULT status)
{
    switch (status) {
    case S_OK:
    case STG_S_CONVERTED:
        return ZtRNoError;
    case STG_E_FILENOTFOUND:
        return FEFileNotFound;
    case STG_E_PATHNOTFOUND:
    case __HRESULT_FROM_WIN32(ERROR_INVALID_DRIVE):
    case __HRESULT_FROM_WIN32(ERROR_NOT_READY):
        return FEBadPath;
    case STG_E_TOOMANYOPENFILES:
        return FETooManyOpenFiles;
    case STG_E_ACCESSDENIED:
    case STG_E_DISKISWRITEPROTECTED:
    case STG_E_INUSE:
        return FEAccessDenied;
    case STG_E_INVALIDHANDLE:
    case STG_E_INVALIDPOINTER:
    case STG_E_INVALIDHEADER:
    case STG_E_INVALIDNAME:
        return FEInvalidFile;
    case STG_E_SHAREVIOLATION:
    case STG_E_SHAREREQUIRED:
        return FESharingViolation;
    case STG_E_LOCKVIOLATION:
        return FELockViolation;
    case STG_E_MEDIUMFULL:
        return FEDiskFull;
    case STG_E_FILEALREADYEXISTS:
        return FEFileExists;
    case STG_E_NOMOREFILES:
        return FENoMoreFiles;
    case STG_E_UNIMPLEMENTEDFUNCTION:
        return ZtRNotImplemented;
    case STG_E_INSUFFICIENTMEMORY:
        return ZtRMemoryFull;
    default:
        return FEGeneric;
    }
}

} // namespace ZtLib300
