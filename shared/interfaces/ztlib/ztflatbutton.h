#pragma once

#include <ztlib/ztbase.h>

#include <afxwin.h>

#include <memory>

namespace ZtLib300 {

class ButtonTheme;

/// An owner-drawn button with one image, in which the colour of the bottom-left pixel is
/// transparent. The setters do not repaint it.
class ZTLIB_API ZtFlatButton : public CButton {
public:
    ZtFlatButton();
    ~ZtFlatButton() override;

    void DrawItem(LPDRAWITEMSTRUCT item) override;

    /// A flat button, as a new one is, has no edge until the mouse is over it.
    void setFlatButton(BOOL flat) { m_flat = flat; }
    void setStretch(BOOL stretch) { m_stretch = stretch; }
    void setDrawFocusRect(BOOL draw) { m_drawFocusRect = draw; }
    /// From then on the button keeps its colours when the system's change.
    void setButtonFaceColor(COLORREF colour);
    /// The transparent colour of an image whose corner cannot be read.
    void setBmpMaskColor(COLORREF colour) { m_maskColour = colour; }
    /// Lets the parent's background show through. The window must exist.
    void setTransparent(BOOL transparent);

    // Without a disabled image the normal one is embossed. A disabled image has the outline of the
    // normal one. When the normal image does not load, only the frame is drawn.

    /// Enlarges the images for the screen's resolution.
    void setImage(int bitmapId, int disabledBitmapId = 0);
    void setImage(const NCHAR* name, const NCHAR* disabledName = nullptr);
    /// Copies `bitmap`, which stays the caller's.
    void setImage(HBITMAP bitmap);
    void clearButton();

protected:
    /// Fills the empty `image` with `source`, black where that is transparent, and the empty `mask`
    /// with ones there.
    void transparentBitmap(CBitmap& source, CBitmap& image, CBitmap& mask);
    void destroyBitmaps();
    void closeTheme();

    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnThemeChanged();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);

    DECLARE_MESSAGE_MAP()

private:
    void loadImages(const NCHAR* name, const NCHAR* disabledName, bool scaled);
    int themeStateOf(UINT itemState) const;
    void fillFace(CDC& dc, const CRect& rect) const;
    void drawFrame(CDC& dc, CRect rect, UINT itemState);
    CRect imageTarget(CRect rect, UINT itemState) const;
    void drawImage(CDC& dc, CRect target, bool disabled) const;

    bool m_stretch = false;
    bool m_drawFocusRect = false;
    bool m_flat = true;
    bool m_hover = false;
    bool m_customFaceColour = false;
    bool m_transparent = false;
    COLORREF m_shadowColour;
    COLORREF m_faceColour;
    COLORREF m_highlightColour;
    COLORREF m_maskColour = RGB(0, 255, 0);
    CBitmap m_image;
    CBitmap m_mask;
    CBitmap m_disabledImage;
    std::unique_ptr<ButtonTheme> m_theme;
};

} // namespace ZtLib300
