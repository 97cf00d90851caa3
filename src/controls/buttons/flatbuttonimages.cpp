// ZtFlatButton: preparing and drawing its images.
#include <ztlib/ztflatbutton.h>

#include "controls/buttons/buttonsupport.h"
#include "graphics/drawing/rasterops.h"

#include <ztlib/ztresult.h>

#include <vector>

namespace ZtLib300 {

namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF white = RGB(255, 255, 255);

/// A device context in memory with one bitmap selected.
class BitmapDC {
public:
    BitmapDC(HDC like, const CBitmap& bitmap)
        : m_dc(::CreateCompatibleDC(like)), m_selected(m_dc.get(), bitmap.m_hObject)
    {
    }

    operator HDC() const { return m_dc.get(); }

private:
    win::UniqueDC m_dc;
    win::SelectedObject m_selected;
};

bool loadInto(CBitmap& bitmap, const NCHAR* name, bool scaled)
{
    if (!name || !bitmap.LoadBitmap(name))
        return false;
    if (scaled) {
        win::UniqueGdi<HBITMAP> loaded(static_cast<HBITMAP>(bitmap.Detach()));
        bitmap.Attach(enlargedForScreen(std::move(loaded)).release());
    }
    return true;
}

/// Goes through the bits, because `bitmap` may be selected elsewhere or have another format.
HBITMAP copyForDevice(HDC dc, HBITMAP bitmap)
{
    const CSize size = sizeOfBitmap(bitmap);
    BITMAPINFO format{{sizeof(BITMAPINFOHEADER), size.cx, size.cy, 1, 32, BI_RGB}};
    std::vector<RGBQUAD> pixels(static_cast<size_t>(size.cx) * size.cy);
    if (pixels.empty() ||
        !::GetDIBits(dc, bitmap, 0, size.cy, pixels.data(), &format, DIB_RGB_COLORS))
        return nullptr;
    return ::CreateDIBitmap(dc, &format.bmiHeader, CBM_INIT, pixels.data(), &format,
                            DIB_RGB_COLORS);
}

} // namespace

void ZtFlatButton::setImage(int bitmapId, int disabledBitmapId)
{
    loadImages(MAKEINTRESOURCE(bitmapId), MAKEINTRESOURCE(disabledBitmapId), true);
}

void ZtFlatButton::setImage(const NCHAR* name, const NCHAR* disabledName)
{
    loadImages(name, disabledName, false);
}

void ZtFlatButton::setImage(HBITMAP bitmap)
{
    ZT_ASSERT(::IsWindow(m_hWnd));
    destroyBitmaps();
    if (CBitmap copy; copy.Attach(copyForDevice(win::WindowDC(m_hWnd).get(), bitmap)))
        transparentBitmap(copy, m_image, m_mask);
}

void ZtFlatButton::loadImages(const NCHAR* name, const NCHAR* disabledName, bool scaled)
{
    destroyBitmaps();
    CBitmap normal;
    if (!loadInto(normal, name, scaled))
        return;
    transparentBitmap(normal, m_image, m_mask);

    if (CBitmap disabled, unusedMask; loadInto(disabled, disabledName, scaled))
        transparentBitmap(disabled, m_disabledImage, unusedMask);
}

void ZtFlatButton::clearButton()
{
    destroyBitmaps();
}

void ZtFlatButton::destroyBitmaps()
{
    m_image.DeleteObject();
    m_mask.DeleteObject();
    m_disabledImage.DeleteObject();
}

void ZtFlatButton::transparentBitmap(CBitmap& source, CBitmap& image, CBitmap& mask)
{
    const win::WindowDC window(m_hWnd);
    const CSize size = sizeOfBitmap(source.m_hObject);
    image.Attach(::CreateCompatibleBitmap(window.get(), size.cx, size.cy));
    mask.CreateBitmap(size.cx, size.cy, 1, 1, nullptr);

    const BitmapDC sourceDC(window.get(), source);
    const BitmapDC imageDC(window.get(), image);
    const BitmapDC maskDC(window.get(), mask);

    // A copy to monochrome turns the source's background colour into ones.
    const COLORREF corner = ::GetPixel(sourceDC, 0, size.cy - 1);
    ::SetBkColor(sourceDC, corner != CLR_INVALID ? corner : m_maskColour);
    ::BitBlt(maskDC, 0, 0, size.cx, size.cy, sourceDC, 0, 0, SRCCOPY);

    ::BitBlt(imageDC, 0, 0, size.cx, size.cy, sourceDC, 0, 0, SRCCOPY);
    ::BitBlt(imageDC, 0, 0, size.cx, size.cy, maskDC, 0, 0, keepUnderDark);
}

CRect ZtFlatButton::imageTarget(CRect rect, UINT itemState) const
{
    if (itemState & ODS_SELECTED)
        rect.OffsetRect(1, 1);
    if (m_stretch)
        return grownBy(rect, -1);

    const CSize size = sizeOfBitmap(m_image.m_hObject);
    return {
        CPoint(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2),
        size};
}

void ZtFlatButton::drawImage(CDC& dc, CRect target, bool disabled) const
{
    dc.SetBkColor(white);
    dc.SetTextColor(black);
    dc.SetStretchBltMode(COLORONCOLOR);

    const auto draw = [&](const CBitmap& bitmap, DWORD operation, int shift = 0) {
        CRect to = target + CSize(shift, shift);
        dc.DPtoLP(to);
        const CSize size = sizeOfBitmap(bitmap.m_hObject);
        ::StretchBlt(dc, to.left, to.top, to.Width(), to.Height(), BitmapDC(dc, bitmap), 0, 0,
                     size.cx, size.cy, operation);
    };
    const auto drawShape = [&](int systemColour, int shift) {
        const win::SelectedObject brush(dc, ::GetSysColorBrush(systemColour));
        draw(m_mask, brushThroughDark, shift);
    };

    if (disabled && !m_disabledImage.m_hObject) {
        drawShape(COLOR_BTNHIGHLIGHT, 1);
        drawShape(COLOR_BTNSHADOW, 0);
    } else {
        draw(m_mask, SRCAND);
        draw(disabled ? m_disabledImage : m_image, SRCPAINT);
    }
}

} // namespace ZtLib300
