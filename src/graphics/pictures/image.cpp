/*
 * Recognises what kind of picture a global block holds and has the matching image object made for
 * it. Both CreateImage and IsImage rely on kindOf, so they agree on what counts as a picture. The
 * rest is the common base of images: a reference count by which an image deletes itself, and
 * answers for images that are not metafiles.
 */
#include <ztlib/ztimage.h>

#include "graphics/drawing/metafiles.h"
#include "graphics/pictures/diblayout.h"
#include "graphics/pictures/kinds.h"

#include <ztlib/ztdib.h>
#include <ztlib/ztresult.h>

#include <array>

namespace ZtLib300 {

namespace {

constexpr WORD oleBlockSignature = 0x1C15;

enum class Kind { none, dib, bmpFile, metafile, ole, raster };

/// Whether `signature` lies at `offset`, with at least one more byte behind it.
template <class Signature>
bool hasSignature(DWORD size, const BYTE* data, size_t offset, Signature signature)
{
    // The strict comparison demands a byte beyond the signature, so a block of nothing but the
    // signature does not count.
    return data && size > offset + sizeof signature &&
           valueAt<Signature>({data, size}, offset) == signature;
}

Kind kindOf(HGLOBAL block, ByteSpan bytes)
{
    // The signature tests take a DWORD; a block whose size does not survive the conversion is
    // refused rather than judged by a truncated one.
    const auto size = static_cast<DWORD>(bytes.size());
    if (size != bytes.size())
        return Kind::none;
    // The order matters: the full DIB check goes first, then the signatures, and imagekit is asked
    // last about what nothing else has claimed.
    if (ZtDIB::IsDIB(block))
        return Kind::dib;
    if (valueAt<WORD>(bytes) == bmpFileSignature)
        return Kind::bmpFile;
    if (ZtImage::IsAPM(size, bytes.data()) || ZtImage::IsEMF(size, bytes.data()) ||
        ZtImage::IsWMF(size, bytes.data()))
        return Kind::metafile;
    if (valueAt<WORD>(bytes) == oleBlockSignature)
        return Kind::ole;
    return imagekit::detectFileType(bytes) == imagekit::FileType::Unknown ? Kind::none
                                                                          : Kind::raster;
}

std::unique_ptr<ZtImage> makeImage(HGLOBAL block, Rotation rotation)
{
    // Has to stay locked until the image is made, because `bytes` points straight into the block.
    const win::LockedGlobal<> locked(block);
    const ByteSpan bytes = bytesOf(locked);
    switch (kindOf(block, bytes)) {
    case Kind::dib:
        return makeDibImage(bytes);
    case Kind::bmpFile:
        return makeBmpFileImage(bytes);
    case Kind::metafile:
        return makeMetafileImage(bytes);
    case Kind::ole:
        return makeOleImage(bytes);
    case Kind::raster:
        return makeRasterImage(bytes, rotation);
    case Kind::none:
        break;
    }
    return nullptr;
}

} // namespace

// `rotate` counts only if `callerDecides` is set; otherwise the registry setting applies. The
// result is null when the kind is unknown or making the image fails.
ZtImage* ZtImage::CreateImage(HGLOBAL block, Int16s callerDecides, Int16s rotate)
{
    const Rotation chosen = rotate ? Rotation::always : Rotation::never;
    std::unique_ptr<ZtImage> image;
    succeeds([&] { image = makeImage(block, callerDecides ? chosen : Rotation::bySetting); });
    return image.release();
}

// Recognition is no promise: a block that merely begins with the BMP signature passes here, yet
// CreateImage returns null for it.
Int16s ZtImage::IsImage(HGLOBAL block)
{
    const win::LockedGlobal<> locked(block);
    return kindOf(block, bytesOf(locked)) != Kind::none;
}

Int16s ZtImage::IsJpegImage(HGLOBAL block)
{
    const win::LockedGlobal<> locked(block);
    return imagekit::detectFileType(bytesOf(locked)) == imagekit::FileType::Jpeg;
}

Int16s ZtImage::IsAPM(DWORD size, const BYTE* data)
{
    return hasSignature(size, data, 0, placeableMetafileKey);
}

Int16s ZtImage::IsEMF(DWORD size, const BYTE* data)
{
    // The signature is not at the start of an enhanced metafile but inside its header, hence the
    // offset.
    return hasSignature<DWORD>(size, data, offsetof(ENHMETAHEADER, dSignature), ENHMETA_SIGNATURE);
}

Int16s ZtImage::IsWMF(DWORD size, const BYTE* data)
{
    // Compares the first three header fields as one run, since a plain WMF has no unique
    // signature.
    return size > sizeof(METAHEADER) &&
           hasSignature(size, data, 0, std::array{wmfInMemory, wmfHeaderWords, wmfVersion1});
}

ZtImage::~ZtImage()
{
    ZT_ASSERT(m_referenceCount == 0);
}

void ZtImage::usingImage()
{
    ++m_referenceCount;
}

// The last release deletes the object, so the caller must not touch it afterwards, and it must
// have been created with new. A surplus call on a count of 0 changes nothing in release builds.
void ZtImage::notUsingImage()
{
    ZT_ASSERT(m_referenceCount > 0);
    if (m_referenceCount > 0 && --m_referenceCount == 0)
        delete this;
}

// The answer for image classes that do not override it, ZtDIBImage among them.
Int16s ZtImage::isMetafileImage()
{
    return FALSE;
}

HENHMETAFILE ZtImage::getMetafileHandle()
{
    return nullptr;
}

} // namespace ZtLib300
