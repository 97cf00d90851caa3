#pragma once

#include <ztlib/ztbase.h>

#include <atltypes.h>

#include <array>

class CDC;

namespace ZtLib300 {

/// The constants of CDC16. Those of an exported class could not be bound to a reference.
struct CDC16Constants {
    /// Entries of the colour table.
    enum Colour {
        faceColour,
        pressedColour,
        outerLightColour,
        innerLightColour,
        innerDarkColour,
        outerDarkColour,
        textColour,
        frameColour,
        colourCount = 16,
    };

    /// Which part of a bitmap is drawn.
    enum Tiling { wholeBitmap, cellByIndex, cellByRowAndColumn, cellResolved };

    /// Modes of GetBitmapSize.
    enum SizeMode { cellSize, bitmapSize, cellBounds };

    /// Styles of DrawBitmap.
    enum BitmapStyle { plainStyle, silhouetteStyle, disabledStyle, embossedStyle };

    /// Flags of DrawLine.
    static constexpr UINT lineThick = 0x0080;
    static constexpr UINT lineDiagonal = 0x0200;
    static constexpr UINT lineNoCorners = 0x0400;
    static constexpr UINT lineBottom = 0x1000;
    static constexpr UINT lineTop = 0x2000;
    static constexpr UINT lineRight = 0x4000;
    static constexpr UINT lineLeft = 0x8000;
    static constexpr UINT lineAllSides = lineLeft | lineRight | lineTop | lineBottom;

    /// Flags of DrawEdge, beside BF_LEFT, BF_TOP, BF_RIGHT and BF_BOTTOM.
    static constexpr UINT edgeDiagonal = 0x0010;
    static constexpr UINT edgeFrame = 0x0040;
    static constexpr UINT edgeNoCorners = 0x0080;
    static constexpr UINT edgeFillPressed = 0x0100;
    static constexpr UINT edgeFillFace = 0x0200;
    static constexpr UINT edgeSystemColours = 0x0400;
    static constexpr UINT edgeThick = 0x1000;
    static constexpr UINT edgeBlack = 0x8000;

    /// Flags of DrawImage: one type, and for bitmaps a style.
    static constexpr UINT imageText = 1;
    static constexpr UINT imagePrefixText = 2;
    static constexpr UINT imageIcon = 3;
    static constexpr UINT imageBitmap = 4;
    static constexpr UINT imageTypeMask = 0x0F;
    static constexpr UINT imageDisabled = 0x10;
    static constexpr UINT imageEmbossed = 0x20;
    static constexpr UINT imageSilhouette = 0x80;
};

/// Draws the parts of owner-drawn buttons, in pixels and in the colours of a table of its own, on
/// a borrowed device context. Without one it draws nothing.
class ZTLIB_API CDC16 : public CDC16Constants {
public:
    /// `colours` has 16 entries; without it the system's button colours of the moment are used.
    explicit CDC16(CDC* dc = nullptr, const COLORREF* colours = nullptr);
    CDC16(const CDC16&) = default;
    CDC16& operator=(const CDC16&) = default;
    virtual ~CDC16();

    /// `state` is a Tiling. Cells are numbered row by row.
    void SetTiling(Int16s state, Int16s cellWidth, Int16s cellHeight, Int16s indexOrRow,
                   Int16s column);
    void SetEdgeColors(const COLORREF* colours);

    void FrameRect(const CRect* rect, COLORREF colour);
    void FillRect(const CRect* rect, COLORREF colour);
    /// Unlike everywhere else, the right and bottom of `rect` are drawn on.
    void DrawLine(const CRect* rect, COLORREF colour, UINT flags);
    /// `edges` takes the BDR_ values. `rect` comes back as that of the inner edge.
    int DrawEdge(CRect* rect, UINT edges, UINT flags);
    /// `item` is a text or an HBITMAP. Returns 0 without a device context.
    int DrawImage(CRect* rect, const void* item, UINT flags);
    /// A transparent bitmap's background is the colour of its top-left pixel.
    void DrawBitmap(const CRect* rect, HBITMAP bitmap, UINT transparent, UINT style);

    /// Loads from the module that was current at construction. The caller owns the result.
    HBITMAP LoadBitmapW(const NCHAR* name);
    /// `mode` is a SizeMode. Non-zero when the bitmap's own record had to be read, and was.
    /// `out` is unchanged when the cells do not fit the bitmap.
    int GetBitmapSize(HBITMAP bitmap, CRect* out, Int16s mode);

    /// Copies all but the background, with the greys turned into the system's button colours.
    static void DrawTransparentIcon(CDC* source, CRect sourceRect, CDC* target, long x, long y);
    /// Draws the dark pixels as an etched shape.
    static void DrawEmbossedIcon(CDC* source, CRect sourceRect, CDC* target, long x, long y);

    using ColourTable = std::array<COLORREF, colourCount>;
    /// The system's button colours of the moment; the unnamed entries are black.
    static ColourTable SystemColours();

    CDC* m_hDC;

private:
    void drawSides(const CRect& rect, UINT flags, COLORREF topLeft, COLORREF bottomRight);

    HINSTANCE m_instance;
    Int16s m_tiling = wholeBitmap;
    Int16s m_cellWidth = 0;
    Int16s m_cellHeight = 0;
    Int16s m_cellTop = 0;  ///< The index or the row, until the cell is resolved.
    Int16s m_cellLeft = 0; ///< The column, until then.
    ColourTable m_colours;
};

} // namespace ZtLib300
