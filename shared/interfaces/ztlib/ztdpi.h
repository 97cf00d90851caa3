#pragma once

#include <ztlib/ztbase.h>

class CBitmap;

namespace ZtLib300 {

/// A length designed at 96 pixels per inch, in pixels of this screen, truncated.
ZTLIB_API int ScaleByDPI(int length);

/// Enlarges `bitmap` on a screen of more than 96 pixels per inch, deleting its previous handle.
/// It is unchanged on failure.
ZTLIB_API void ScaleByDPI(CBitmap& bitmap);

/// An enlarged copy that the caller owns, or null on failure; `bitmap` itself at 96 pixels per
/// inch or fewer.
ZTLIB_API HBITMAP ScaleBitmapByDPI(HBITMAP bitmap);

/// Converts the bytes of a placeable metafile; null for anything else. The caller owns the result.
ZTLIB_API HENHMETAFILE PlaceableMetafileToEnhanced(const BYTE* data, DWORD size);

} // namespace ZtLib300
