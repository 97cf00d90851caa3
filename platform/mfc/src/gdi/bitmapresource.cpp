/*
 * Loads a bitmap resource by name and returns FALSE if that fails.
 */
#include <afxwin.h>

BOOL CBitmap::LoadBitmap(LPCTSTR name)
{
    return Attach(::LoadBitmap(AfxFindResourceHandle(name, RT_BITMAP), name));
}
