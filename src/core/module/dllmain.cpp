#include <afxwin.h>
#include <ztlib/ztmodule.h>
#include <ztlib/ztresult.h>

namespace {

AFX_EXTENSION_MODULE extensionModule;

void joinCurrentModuleState()
{
    // The module state takes the object over.
    new CDynLinkLibrary(extensionModule);
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH) {
        return AfxInitExtensionModule(extensionModule, instance) &&
               ZtLib300::succeeds(joinCurrentModuleState);
    }
    if (reason == DLL_PROCESS_DETACH)
        AfxTermExtensionModule(extensionModule, FALSE);
    return TRUE;
}

void InitZTLIB()
{
    joinCurrentModuleState();
}
