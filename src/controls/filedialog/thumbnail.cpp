#include "controls/filedialog/thumbnail.h"

#include "graphics/drawing/metafiles.h"

#include <cmath>
#include <cstring>

namespace ZtLib300 {
namespace {

constexpr DWORD WindowsFormatFollows = 0xFFFFFFFF;

struct ThumbnailHeader {
    DWORD formatKind;
    DWORD clipboardFormat;
    WORD mappingMode;
    WORD xExtent;
    WORD yExtent;
    WORD unusedHandle;
};

template <class Value>
Value readAtStart(std::span<const BYTE> bytes)
{
    Value value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

CSize fittedSize(CSize bounds, CSize extent)
{
    if (bounds.cx == 0 || bounds.cy == 0 || extent.cx == 0 || extent.cy == 0)
        return bounds;
    const double ratio = static_cast<double>(extent.cx) / extent.cy;
    if (bounds.cx > bounds.cy * ratio)
        return CSize(std::lround(bounds.cy * ratio), bounds.cy);
    return CSize(bounds.cx, std::lround(bounds.cx / ratio));
}

win::UniqueGdi<HBITMAP> render(HMETAFILE metafile, CSize extent, CSize size)
{
    const win::WindowDC screen(nullptr);
    const win::UniqueDC dc(::CreateCompatibleDC(screen.get()));
    win::UniqueGdi<HBITMAP> bitmap(::CreateCompatibleBitmap(screen.get(), size.cx, size.cy));
    if (!dc || !bitmap)
        return {};

    const win::SelectedObject selected(dc.get(), bitmap.get());
    ::PatBlt(dc.get(), 0, 0, size.cx, size.cy, WHITENESS);
    ::SetMapMode(dc.get(), MM_ISOTROPIC);
    ::SetWindowExtEx(dc.get(), extent.cx, extent.cy, nullptr);
    ::SetViewportExtEx(dc.get(), size.cx, size.cy, nullptr);
    ::PlayMetaFile(dc.get(), metafile);
    return bitmap;
}

} // namespace

win::UniqueGdi<HBITMAP> renderThumbnail(std::span<const BYTE> block, CSize bounds)
{
    if (block.size() <= sizeof(ThumbnailHeader))
        return {};
    const auto header = readAtStart<ThumbnailHeader>(block);
    const auto bits = block.subspan(sizeof header);
    if (header.formatKind != WindowsFormatFollows || header.clipboardFormat != CF_METAFILEPICT)
        return {};

    // GDI follows the lengths and object numbers of the records unchecked.
    const win::UniqueMetaFile metafile = loadWmf(bits);
    if (!metafile)
        return {};
    const CSize extent(header.xExtent, header.yExtent);
    return render(metafile.get(), extent, fittedSize(bounds, extent));
}

} // namespace ZtLib300
