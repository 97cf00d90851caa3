#pragma once

#include <ztlib/twips.h>
#include <ztlib/ztobject.h>

namespace ZtLib300 {

class ZtPort;

/// A picture in memory, counted by its users. Used by one thread at a time.
class ZTLIB_API ZtImage : public ZtObject {
public:
    /// Makes a picture of a packed DIB, a metafile (enhanced, placeable or plain), an OLE 1 object
    /// or a BMP, JPEG, PNG or TIFF file; null when `block` holds none. The block stays the
    /// caller's. The picture has no user yet: call `usingImage`, or delete it.
    ///
    /// A JPEG is turned upright by its EXIF orientation as `rotate` says when `callerDecides`, and
    /// otherwise unless the machine's setting "AutoRotateJPGImage" is "no".
    ///
    /// A JPEG, PNG or TIFF file that cannot be decoded throws imagekit::Error, the std::exception
    /// of <imagekit/error.h>.
    static ZtImage* CreateImage(HGLOBAL block, Int16s callerDecides, Int16s rotate);

    /// These go by signatures and headers, so `CreateImage` may still fail.
    static Int16s IsImage(HGLOBAL block);
    static Int16s IsJpegImage(HGLOBAL block);
    /// A placeable metafile.
    static Int16s IsAPM(DWORD size, const BYTE* data);
    static Int16s IsEMF(DWORD size, const BYTE* data);
    /// A plain Windows metafile of version 0x0100, and no other.
    static Int16s IsWMF(DWORD size, const BYTE* data);

    ~ZtImage() override;

    void usingImage();
    /// Deletes the picture when this was its last user.
    void notUsingImage();

    /// The natural size; FALSE when it is not known.
    virtual Int16s getSize(TwipSize& size) = 0;
    /// Stretches the picture over `rect`.
    virtual Int16s draw(ZtPort& port, TwipRect rect) = 0;
    /// A packed DIB that the caller owns, or null when the picture has none.
    virtual HGLOBAL getDIB() = 0;
    virtual Int16s canRenderMetafile() = 0;
    virtual Int16s isMetafileImage();
    /// A copy that the caller owns; null unless `isMetafileImage`.
    virtual HENHMETAFILE getMetafileHandle();

protected:
    ZtImage() = default;

private:
    Int32u m_referenceCount = 0;
};

} // namespace ZtLib300
