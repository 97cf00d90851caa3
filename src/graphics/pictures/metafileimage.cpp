/*
 * Turns the bytes of a placeable, enhanced or plain Windows metafile into one enhanced metafile
 * and wraps it as a picture. Once the conversion is done, size, drawing and handle copies all come
 * from that single handle. Drawing tries GDI+ first for smooth edges and plays the metafile
 * through GDI when GDI+ cannot start. Bytes that give no enhanced metafile give no picture.
 */
#include "graphics/drawing/metafiles.h"
#include "graphics/gdiplus/binding.h"
#include "graphics/pictures/kinds.h"
#include "graphics/pictures/twipsize.h"

#include <afxwin.h>
#include <ztlib/ztdpi.h>
#include <ztlib/ztport.h>

namespace ZtLib300 {

namespace {

using gdiplus::Api;
using gdiplus::call;

class ZtMetafileImage : public ZtImage {
public:
    explicit ZtMetafileImage(win::UniqueEnhMetaFile metafile) : m_metafile(std::move(metafile))
    {
        // m_metafile keeps ownership, because getSize, draw and getMetafileHandle go on using the
        // handle. If GDI+ owned it too, it would be deleted twice.
        constexpr BOOL handOver = FALSE;
        call(&Api::GdipCreateMetafileFromEmf, m_metafile.get(), handOver, m_smoothed.put());
    }

    Int16s getSize(TwipSize& size) override
    {
        ENHMETAHEADER header;
        if (!::GetEnhMetaFileHeader(m_metafile.get(), sizeof header, &header))
            return FALSE;
        const RECTL& frame = header.rclFrame;
        // The frame is in hundredths of a millimetre, so edges at 0 and 2540 are one inch apart.
        // The edges come from the file and their difference may not fit 32 bits, hence the
        // subtraction in 64.
        size = twipsOfHiMetric({saturated(int64_t{frame.right} - frame.left),
                                saturated(int64_t{frame.bottom} - frame.top)});
        return TRUE;
    }

    Int16s draw(ZtPort& port, TwipRect rect) override
    {
        const HDC dc = port.getDC()->GetSafeHdc();
        if (!dc)
            return FALSE;
        CRect target;
        port.docRectToViewRect(rect, target);
        return drawSmoothed(dc, target) || ::PlayEnhMetaFile(dc, m_metafile.get(), &target);
    }

    HGLOBAL getDIB() override { return nullptr; }
    Int16s canRenderMetafile() override { return TRUE; }
    Int16s isMetafileImage() override { return TRUE; }

    HENHMETAFILE getMetafileHandle() override
    {
        // The caller gets a copy in memory that is its own to delete, while the picture keeps its
        // handle.
        return ::CopyEnhMetaFileW(m_metafile.get(), nullptr);
    }

private:
    bool drawSmoothed(HDC dc, const CRect& target) const
    {
        gdiplus::Graphics graphics;
        // False is returned only before anything has been drawn, so the caller can play the whole
        // metafile without drawing it twice.
        if (!m_smoothed || call(&Api::GdipCreateFromHDC, dc, graphics.put()) != Gdiplus::Ok)
            return false;
        call(&Api::GdipSetSmoothingMode, graphics.get(), Gdiplus::SmoothingModeAntiAlias);
        call(&Api::GdipSetPixelOffsetMode, graphics.get(), Gdiplus::PixelOffsetModeHighQuality);
        call(&Api::GdipDrawImageRectI, graphics.get(), m_smoothed.get(), target.left, target.top,
             target.Width(), target.Height());
        return true;
    }

    // Must stay declared before m_smoothed: members are destroyed in reverse order, so the GDI+
    // object goes before the handle it borrows.
    win::UniqueEnhMetaFile m_metafile;
    /// Borrows the metafile. Empty unless GDI+ has been running since this picture was made.
    gdiplus::Object<Gdiplus::GpMetafile, &Api::GdipDisposeImage> m_smoothed;
};

/// A plain metafile states no size, so the result is as large as what it draws.
win::UniqueEnhMetaFile convertWmf(ByteSpan bytes)
{
    const win::UniqueMetaFile source = loadWmf(bytes);
    const HDC recorder =
        source ? ::CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr) : nullptr;
    if (!recorder)
        return {};
    const BOOL played = ::PlayMetaFile(recorder, source.get());
    // Closing comes before the check of the result because it is also what ends the recording
    // device context. If playing failed, the half-recorded metafile is deleted on return.
    win::UniqueEnhMetaFile converted(::CloseEnhMetaFile(recorder));
    if (!played)
        return {};
    return converted;
}

// The first form that fits decides: a placeable file that cannot be converted gives null and is
// not tried as another form.
win::UniqueEnhMetaFile toEnhanced(ByteSpan bytes)
{
    const auto size = static_cast<DWORD>(bytes.size());
    if (ZtImage::IsAPM(size, bytes.data()))
        return win::UniqueEnhMetaFile(PlaceableMetafileToEnhanced(bytes.data(), size));
    if (win::UniqueEnhMetaFile metafile = loadEmf(bytes))
        return metafile;
    return convertWmf(bytes);
}

} // namespace

std::unique_ptr<ZtImage> makeMetafileImage(ByteSpan metafile)
{
    win::UniqueEnhMetaFile enhanced = toEnhanced(metafile);
    return enhanced ? std::make_unique<ZtMetafileImage>(std::move(enhanced)) : nullptr;
}

} // namespace ZtLib300
