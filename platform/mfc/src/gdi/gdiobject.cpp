/*
 * Wraps GDI handles in typed objects for pens, brushes, fonts, bitmaps and regions. Attach and
 * Detach record in the handle map which object stands for a handle, and the FromHandle functions
 * look it up there or get a temporary wrapper. Creation functions hand the new handle to Attach,
 * which turns a null handle into FALSE. The wrapper owns what it holds and deletes it on
 * destruction, so a handle that belongs elsewhere must be detached first.
 */
#include <mfc/gdiobject.h>

#include <afx.h>
#include <mfc/dc.h>
#include <mfc/handlemap.h>
#include <win/guards.h>

#include <cstdlib>

namespace {

constexpr afx::detail::HandleMap gdiObjects(afx::detail::HandleKind::GdiObject);

/// The typed wrappers add no state, so the one wrapper of a handle serves under any of their names.
template <class Wrapper>
Wrapper* wrapperOf(HGDIOBJ handle)
{
    // The cast in the next statement may give a wrapper the name of a sibling class, which depends
    // on no typed class adding a field.
    static_assert(sizeof(Wrapper) == sizeof(CGdiObject));
    return static_cast<Wrapper*>(gdiObjects.fromHandle<Wrapper>(
        handle, [](Wrapper& wrapper, HGDIOBJ bound) { wrapper.m_hObject = bound; }));
}

/// Gives a temporary wrapper the class of the object behind the handle.
CGdiObject* typedWrapperOf(HGDIOBJ handle)
{
    // Matters when the caller knows only the bare handle, as after selecting a generic object.
    // Kinds not listed, and invalid handles, get the plain base class.
    switch (::GetObjectType(handle)) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        return wrapperOf<CPen>(handle);
    case OBJ_BRUSH:
        return wrapperOf<CBrush>(handle);
    case OBJ_FONT:
        return wrapperOf<CFont>(handle);
    case OBJ_BITMAP:
        return wrapperOf<CBitmap>(handle);
    case OBJ_REGION:
        return wrapperOf<CRgn>(handle);
    default:
        return wrapperOf<CGdiObject>(handle);
    }
}

} // namespace

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

CGdiObject::~CGdiObject()
{
    // Does nothing once the handle has been detached.
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle)
{
    return typedWrapperOf(handle);
}

HGDIOBJ CGdiObject::GetSafeHandle() const
{
    // Volatile for the same reason as in CDC::GetSafeHdc, so that the null test is not optimised
    // away.
    const CGdiObject* volatile self = this;
    return self ? m_hObject : nullptr;
}

BOOL CGdiObject::Attach(HGDIOBJ handle)
{
    // Attaching over a live handle would leak it.
    ASSERT(!m_hObject);
    if (!handle)
        return FALSE;
    m_hObject = handle;
    gdiObjects.attach(handle, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    if (m_hObject)
        gdiObjects.detach(m_hObject, this);
    return std::exchange(m_hObject, nullptr);
}

BOOL CGdiObject::DeleteObject()
{
    // The handle leaves the map and the member before it is deleted, so no lookup can return a
    // wrapper for a dead handle, even if deletion fails.
    return m_hObject && ::DeleteObject(Detach());
}

CPen::CPen(int style, int width, COLORREF color)
{
    // A constructor cannot return FALSE, so failure becomes an exception. Code that would rather
    // test a result can default-construct and call CreatePen.
    if (!CreatePen(style, width, color))
        AfxThrowResourceException();
}

CPen* CPen::FromHandle(HPEN handle)
{
    return wrapperOf<CPen>(handle);
}

CBrush::CBrush(COLORREF color)
{
    if (!CreateSolidBrush(color))
        AfxThrowResourceException();
}

CBrush* CBrush::FromHandle(HBRUSH handle)
{
    return wrapperOf<CBrush>(handle);
}

BOOL CBrush::CreatePatternBrush(CBitmap* pattern)
{
    return Attach(::CreatePatternBrush(*pattern));
}

CFont* CFont::FromHandle(HFONT handle)
{
    return wrapperOf<CFont>(handle);
}

BOOL CFont::CreatePointFont(int tenths, LPCTSTR faceName, CDC* dc)
{
    LOGFONT font{};
    // The height holds tenths of a point for now, and CreatePointFontIndirect converts it. A face
    // name longer than LF_FACESIZE - 1 characters is cut off by the copy.
    font.lfHeight = tenths;
    font.lfCharSet = DEFAULT_CHARSET;
    ::lstrcpyn(font.lfFaceName, faceName, LF_FACESIZE);
    return CreatePointFontIndirect(&font, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* font, CDC* dc)
{
    constexpr int tenthsPerInch = 720;
    const win::WindowDC screen(nullptr);
    // Without a context the screen's resolution and mapping decide the size.
    const HDC device = dc ? dc->m_hAttribDC : screen.get();

    // There are 720 tenths of a point to an inch, so 120 tenths at 96 pixels per inch give 120 *
    // 96 / 720 = 16 pixels. Two points are converted because DPtoLP also applies the origins, and
    // taking the difference cancels them.
    POINT span[] = {
        {0, 0}, {0, ::MulDiv(font->lfHeight, ::GetDeviceCaps(device, LOGPIXELSY), tenthsPerInch)}};
    ::DPtoLP(device, span, 2);

    LOGFONT sized = *font;
    // A negative height asks for the character height without internal leading, which is what a
    // point size means. Taking the absolute value first keeps the sign right whichever way the y
    // axis points.
    sized.lfHeight = -std::abs(span[1].y - span[0].y);
    return CreateFontIndirect(&sized);
}

CBitmap* CBitmap::FromHandle(HBITMAP handle)
{
    return wrapperOf<CBitmap>(handle);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    // A new memory context holds a monochrome bitmap, so passing one here gives a monochrome
    // bitmap. Pass the window's context to get colour.
    return Attach(::CreateCompatibleBitmap(dc->m_hDC, width, height));
}

CRgn* CRgn::FromHandle(HRGN handle)
{
    return wrapperOf<CRgn>(handle);
}
