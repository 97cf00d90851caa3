#pragma once

#include <ztlib/ztfontdesc.h>
#include <ztlib/zttoolbar.h>

#include <memory>
#include <vector>

namespace ZtLib300 {

/// The keyboard rules of the boxes on a ZtFormatBar: Tab moves on, Enter returns to the host's
/// window, Escape does so after restoring the boxes, the arrows open the list, Delete is ignored.
class ZTLIB_API ZtFormatbarCombo : public ZtToolbarCombo {
public:
    BOOL PreTranslateMessage(MSG* message) override;
};

/// The owner-drawn list of a device's faces. Each item's data is a `ZtFontDesc*` that the item
/// owns, so items must be removed through this class's `ResetContent`.
class ZTLIB_API ZtFaceNameToolbarCombo : public ZtFormatbarCombo {
public:
    ZtFaceNameToolbarCombo();
    ~ZtFaceNameToolbarCombo() override;

    /// Lists the faces of `dc`, each once, and keeps the current text.
    void EnumFontFamiliesExW(CDC* dc);
    /// Records a font for the list being filled. Of the fonts of one face, TrueType is preferred
    /// to a device font and that to a raster font.
    void AddFont(const NCHAR* face, BYTE pitchAndFamily, BYTE charSet, DWORD fontType);
    /// Selects the item of exactly this face, or else shows the name in the edit field.
    void MatchFont(const NCHAR* face);

    /// Takes effect when the list is next filled.
    void allowFixedPitchOnly(Int16s fixedOnly) { m_fixedPitchOnly = fixedOnly; }
    void checkFaceNameOnly(Int16s nameOnly) { m_faceNameOnly = nameOnly; }

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;
    int CompareItem(LPCOMPAREITEMSTRUCT items) override;

    virtual void ResetContent();
    /// Whether items are drawn in their own face. Set it before the window exists.
    virtual void enableFontPreview(Int16s preview) { m_fontPreview = preview; }
    virtual Int16s getFontPreview() { return m_fontPreview; }
    /// Draws the name in its face or, when that cannot spell it, followed by a sample of the face.
    virtual void ShowFontPreview(CDC* dc, DRAWITEMSTRUCT* item, CRect rect, CString text);

protected:
    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    void Initialize();
    /// Whether the font selected into `dc` is `face` itself, with the ANSI character set.
    BOOL logicalFontRealized(CDC* dc, ZtString face, ZtString text);
    /// A few characters for which the font selected into `dc` has glyphs.
    ZtString stringSampleForFont(CDC* dc);

    afx_msg int OnCreate(LPCREATESTRUCT creation);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

    Int16s m_fontPreview = TRUE;
    Int16s m_fixedPitchOnly = FALSE;
    /// For derived classes; it governs nothing here.
    Int16s m_faceNameOnly = FALSE;

private:
    void drawFontType(CDC& dc, const CRect& rect, DWORD fontType);

    /// Empty except while the list is being filled.
    std::vector<std::unique_ptr<ZtFontDesc>> m_fontDescriptions;
    CBitmap m_fontTypeBitmap;
};

/// The list of a face's sizes. It shows points and reports twips.
class ZTLIB_API ZtFontSizeToolbarCombo : public ZtFormatbarCombo {
public:
    /// What `GetTwipSize` gives in place of a size.
    static constexpr int emptySize = -1;
    static constexpr int invalidSize = -2;

    /// Lists the sizes that `dc` has of a raster face, and the standard sizes for any other face
    /// or for none.
    void EnumFontSizes(CDC* dc, const NCHAR* face);
    /// Inserts, in order and once, the size of a raster font of the device last enumerated.
    void InsertSize(int pixelHeight);
    /// Whole points, rounded; empty for a negative size. `bufferSize` counts characters.
    void TwipsToPointString(NCHAR* buffer, size_t bufferSize, int twips);

    void SetTwipSize(int twips);
    /// A negative number reads as 0.
    int GetTwipSize();
    /// The size last given to `SetTwipSize`.
    int getTwipsLast() const { return m_twipsLast; }

    /// The font-type bits of the face last enumerated.
    int getFontType() const { return m_fontType; }
    void setFontType(int fontType) { m_fontType = fontType; }

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    int m_pixelsPerInch = USER_DEFAULT_SCREEN_DPI;
    int m_twipsLast = 0;
    int m_fontType = 0;

private:
    void addStandardSizes();
    CString pointText(int twips);
};

/// A toolbar with boxes for a font's face and size. The host derives from it, creates it, loads
/// buttons of which the first and the third are to become the boxes, and calls `CreateCombo`.
class ZTLIB_API ZtFormatBar : public ZtToolBar {
    DECLARE_DYNAMIC(ZtFormatBar)

public:
    ZtFormatBar();
    ~ZtFormatBar() override;

    ZtFaceNameToolbarCombo* getFaceNameCombo() { return &m_faceCombo; }
    ZtFontSizeToolbarCombo* getFontSizeCombo() { return &m_sizeCombo; }

    virtual BOOL CreateCombo();
    virtual void PositionCombos();

    /// Escape was pressed: the host puts the boxes back to the current font.
    virtual void onComboEscape(CDC* dc) = 0;
    /// The host applies the size or the face.
    virtual void onFontSizeComboKillFocus() = 0;
    virtual void onFaceNameComboKillFocus() = 0;
    /// The host fills the size list, typically with `EnumFontSizes`.
    virtual void onFontSizeComboDropDown() = 0;
    virtual void onComboCloseUp() = 0;
    /// The device whose fonts the boxes list.
    virtual CDC* getFontEnumDC() = 0;
    /// The window that gets the focus when the user is done with a box.
    virtual CWnd* getFocusWindow() = 0;

protected:
    /// Fills the face list again.
    virtual void OnPrinterChanged();
    virtual int getMinHeight();

    /// The average character width and the height of the shared control font.
    CSize m_baseUnits;
    ZtFaceNameToolbarCombo m_faceCombo;
    ZtFontSizeToolbarCombo m_sizeCombo;
    /// For the host. `CreateCombo` clears it and nothing here reads it.
    void* m_hostData = nullptr;

private:
    void placeCombo(CWnd& combo, int buttonIndex, int height);
};

} // namespace ZtLib300
