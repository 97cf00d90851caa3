#pragma once

#include <ztlib/ztbase.h>

#include <afxdlgs.h>

namespace ZtLib300 {

/// The system's colour picker.
class ZTLIB_API ZtColourDialog : public CColorDialog {
    DECLARE_DYNAMIC(ZtColourDialog)

public:
    /// The high byte of `initial`, which marks a palette colour, is ignored.
    explicit ZtColourDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
};

} // namespace ZtLib300
