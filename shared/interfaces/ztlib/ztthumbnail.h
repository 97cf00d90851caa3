#pragma once

#include <ztlib/ztstring.h>

namespace ZtLib300 {

/// Turns the thumbnail of a document's summary information into a picture file. It holds no
/// resource between calls.
class ZTLIB_API ZtThumbnailConverter {
public:
    enum ImageFormat : int { JPEG = 1 };

    ZtThumbnailConverter() = default;
    ZtThumbnailConverter(const ZtThumbnailConverter&) = delete;
    ZtThumbnailConverter& operator=(const ZtThumbnailConverter&) = delete;
    virtual ~ZtThumbnailConverter() = default;

    /// Draws the metafile picture from ZtSummInfo::getThumbnail as large as fits into `width` by
    /// `height` pixels. `outPath` names a temporary file, which the caller removes. It is empty,
    /// and there is no file, after a failure and for null `data`, which is none.
    Int16s convert(const BYTE* data, DWORD size, ZtString& outPath, ImageFormat format, DWORD width,
                   DWORD height);

protected:
    enum class Result : Int32u {
        none = 0,
        noMetafileBits = 2,
        drawingFailed = 4,
        cannotOpenFile = 5,
        jpegSetUpFailed = 8,
        jpegWritingFailed = 9,
        jpegFinishingFailed = 10,
    };

    /// These write to `path`, and leave what they have written when they fail.
    Int16s convertAsMetafile(const BYTE* bits, DWORD size, WORD xExt, WORD yExt, WORD mappingMode,
                             const ZtString& path, ImageFormat format, DWORD width, DWORD height);
    Int16s convertThumbnail(HMETAFILE metafile, WORD mappingMode, WORD xExt, WORD yExt, DWORD width,
                            DWORD height, const ZtString& path, ImageFormat format);

    /// The step at which the last conversion failed. Arguments that are refused have no code.
    Result m_result = Result::none;

private:
    Int16s toJpeg(HDC dc, long width, long height, const ZtString& path);
    Int16s fail(Result result);
};

} // namespace ZtLib300
