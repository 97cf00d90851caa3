// The paper of a mode.
#pragma once

#include <ztlib/ztpage.h>

namespace ZtLib300 {

inline constexpr DWORD paperDimensions = DM_PAPERLENGTH | DM_PAPERWIDTH;

/// Whether `mode` has a paper code that says what size the paper is.
bool hasStandardPaper(const DEVMODEW& mode);
void dropPaperDimensions(DEVMODEW& mode);

/// The page that `mode` describes, as it is turned; Letter where it says nothing.
PageSize pageSizeOf(const DEVMODEW* mode);

/// Replaces dimensions by the first standard code that fits them within a millimetre.
void matchStandardPaper(DEVMODEW& mode);

/// Checks the paper code of `mode` against the papers that a printer offers. False when the mode
/// has no code, or when the printer does not tell its papers, which also sets `deviceFailed`.
bool setPaperSizeForPrinter(const NCHAR* printerName, const NCHAR* port, DEVMODEW& mode,
                            Int16s& deviceFailed);

} // namespace ZtLib300
