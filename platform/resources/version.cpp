#include <ztres/version.h>

extern "C" __declspec(dllexport) unsigned long GetResDllVersion()
{
    return ZTRES_VERSION;
}
