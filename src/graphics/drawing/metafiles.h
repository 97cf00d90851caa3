// Metafile bytes from documents, checked before GDI follows their record lengths.
#pragma once

#include "graphics/bytes.h"

#include <vector>

namespace ZtLib300 {

inline constexpr DWORD placeableMetafileKey = 0x9AC6CDD7;
inline constexpr int hiMetricPerCentimetre = 1000;

inline constexpr WORD wmfInMemory = 1;
inline constexpr WORD wmfHeaderWords = sizeof(METAHEADER) / sizeof(WORD);
inline constexpr WORD wmfVersion1 = 0x0100;
inline constexpr WORD wmfVersion3 = 0x0300;

/// A copy of the Windows metafile at the start of `bytes`, in a form that every GDI takes. Empty
/// when its records do not fit, or there is no memory.
std::vector<BYTE> playableWmf(ByteSpan bytes);

/// These give nothing for a metafile whose records do not fit into `bytes`.
win::UniqueMetaFile loadWmf(ByteSpan bytes);
win::UniqueEnhMetaFile loadEmf(ByteSpan bytes);

} // namespace ZtLib300
