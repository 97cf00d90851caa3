// The kinds of picture. Each copies or decodes what it needs, and is null for unusable bytes.
#pragma once

#include "graphics/bytes.h"
#include "graphics/pictures/autorotate.h"

#include <ztlib/ztimage.h>

#include <memory>

namespace ZtLib300 {

std::unique_ptr<ZtImage> makeDibImage(ByteSpan packedDib);
std::unique_ptr<ZtImage> makeBmpFileImage(ByteSpan file);
std::unique_ptr<ZtImage> makeMetafileImage(ByteSpan metafile);
std::unique_ptr<ZtImage> makeOleImage(ByteSpan block);
/// Throws imagekit::Error instead of giving null.
std::unique_ptr<ZtImage> makeRasterImage(ByteSpan file, Rotation rotation);

} // namespace ZtLib300
