#include <ztlib/ztcolourdialog.h>

namespace ZtLib300 {

namespace {

constexpr COLORREF colourBits = RGB(255, 255, 255);

} // namespace

IMPLEMENT_DYNAMIC(ZtColourDialog, CColorDialog)

ZtColourDialog::ZtColourDialog(COLORREF initial, DWORD flags, CWnd* parent)
    : CColorDialog(initial & colourBits, flags, parent)
{
}

} // namespace ZtLib300
