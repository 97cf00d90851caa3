// What the classes that move data between objects share.
#pragma once

#include <win/com.h>

namespace afx::detail {

/// `given` when there is one, with `format` in place of its own unless that is 0. Otherwise the
/// content aspect of `format` in the media named.
FORMATETC formatOrDefault(const FORMATETC* given, CLIPFORMAT format, DWORD media);

/// A data object that offers just the picture of `source`, in a form that a static object can
/// hold, and that form. A `wanted` format of 0 takes the best there is. Throws when there is none.
win::ComPtr<IDataObject> pictureOf(IDataObject& source, CLIPFORMAT wanted, FORMATETC& form);

/// A METAFILEPICT block that takes over the metafile of `picture`. Null when that is null or memory
/// is short.
HGLOBAL makeMetafilePicture(const METAFILEPICT& picture);

/// Frees a METAFILEPICT block together with its metafile. Null is ignored.
void freeMetafilePicture(HGLOBAL picture);

} // namespace afx::detail
