// ZtOleItem: static pictures from the library's picture classes.
#include <ztlib/ztoleitem.h>

#include <ztlib/ztdib.h>
#include <ztlib/ztfile.h>
#include <ztlib/ztimage.h>
#include <ztlib/ztresult.h>

#include <win/guards.h>

namespace ZtLib300 {

BOOL ZtOleItem::createFromDIB(ZtDIB& dib)
{
    // Detach takes the handle away from the picture object, so that the item becomes its only
    // owner.
    return createFromDIB(dib.Detach());
}

// A block that is no known image is refused with ZtRNotImplemented. Metafiles go in as enhanced
// metafiles and other images as bitmaps; exceptions on the way become return codes.
ZtReturn ZtOleItem::createFromImageData(HGLOBAL block)
{
    if (!ZtImage::IsImage(block))
        return ZT_ERROR(ZtRNotImplemented);

    return catchAsReturn([&] {
        const std::unique_ptr<ZtImage> image(ZtImage::CreateImage(block, FALSE, FALSE));
        const bool created =
            image && (image->isMetafileImage() ? createFromEMF(image->getMetafileHandle())
                                               : createFromDIB(image->getDIB()));
        return created ? ZtRNoError : ZT_ERROR(ZtRProgrammingError);
    });
}

ZtReturn ZtOleItem::createFromImageFile(ZtString path)
{
    ZtFile file;
    // Keeps the block until the image has been read from it, and frees it on every return.
    win::UniqueGlobal block;
    ZT_RETURN_IF_ERROR(file.open(path, CFile::modeRead | CFile::shareDenyWrite));
    ZT_RETURN_IF_ERROR(file.createAndFillGlobalBufferWithFileData(*block.put()));
    file.abort();
    return createFromImageData(block.get());
}

} // namespace ZtLib300
