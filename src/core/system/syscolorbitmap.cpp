#include <ztlib/ztwinutil.h>

#include <afxext.h>

namespace ZtLib300 {

Int16s LoadSysColorBitmap(const NCHAR* resourceName, CBitmap* bitmap)
{
    const HINSTANCE library = AfxGetResourceHandle();
    const HRSRC resource = ::FindResourceW(library, resourceName, RT_BITMAP);
    return resource && bitmap->Attach(AfxLoadSysColorBitmap(library, resource));
}

} // namespace ZtLib300
