#include <ztlib/ztdpi.h>

#include <afxwin.h>
#include <win/guards.h>

namespace ZtLib300 {

namespace {

float screenFactor()
{
    const win::WindowDC screen;
    return static_cast<float>(::GetDeviceCaps(screen.get(), LOGPIXELSX)) / USER_DEFAULT_SCREEN_DPI;
}

int scaled(int length, float factor)
{
    return static_cast<int>(length * factor);
}

} // namespace

int ScaleByDPI(int length)
{
    return scaled(length, screenFactor());
}

void ScaleByDPI(CBitmap& bitmap)
{
    const float factor = screenFactor();
    BITMAP record{};
    if (factor <= 1 || !bitmap.GetBitmap(&record))
        return;

    if (const HANDLE copy =
            ::CopyImage(bitmap.m_hObject, IMAGE_BITMAP, scaled(record.bmWidth, factor),
                        scaled(record.bmHeight, factor), LR_COPYFROMRESOURCE)) {
        bitmap.DeleteObject();
        bitmap.Attach(copy);
    }
}

HBITMAP ScaleBitmapByDPI(HBITMAP bitmap)
{
    const float factor = screenFactor();
    if (factor <= 1)
        return bitmap;
    BITMAP record{};
    if (!::GetObjectW(bitmap, sizeof record, &record))
        return nullptr;

    const CSize size(scaled(record.bmWidth, factor), scaled(record.bmHeight, factor));
    const win::WindowDC screen;
    win::UniqueGdi<HBITMAP> enlarged(::CreateCompatibleBitmap(screen.get(), size.cx, size.cy));
    const win::UniqueDC from(::CreateCompatibleDC(screen.get()));
    const win::UniqueDC to(::CreateCompatibleDC(screen.get()));
    const win::SelectedObject source(from.get(), bitmap);
    const win::SelectedObject target(to.get(), enlarged.get());
    if (!source || !target ||
        !::StretchBlt(to.get(), 0, 0, size.cx, size.cy, from.get(), 0, 0, record.bmWidth,
                      record.bmHeight, SRCCOPY))
        return nullptr;
    return enlarged.release();
}

} // namespace ZtLib300
