#pragma once

#include <mfc/controls.h>
#include <mfc/gdiobject.h>

/// An owner-drawn button with a bitmap for each state. A derived class supplies the bitmaps; the
/// normal one stands in for any that is missing.
class AFX_API CBitmapButton : public CButton {
    DECLARE_DYNAMIC(CBitmapButton)

public:
    /// Gives the window the size of the normal bitmap.
    void SizeToContent();

protected:
    void DrawItem(LPDRAWITEMSTRUCT item) override;

    CBitmap m_bitmap;
    CBitmap m_bitmapSel;
    CBitmap m_bitmapFocus;
    CBitmap m_bitmapDisabled;

private:
    HBITMAP bitmapFor(UINT itemState) const;
};
