#pragma once

#include <ztlib/ztbase.h>

#include <array>

namespace ZtLib300 {

/// Finds a palette for bitmaps by octree quantisation. Used by one thread at a time.
class ZTLIB_API ZtQuantizer {
public:
    static constexpr UINT maxColorBits = 8;

    /// The palette has at most `maxColors` entries, but may always have one. Colours are told apart
    /// by the first `colorBits` bits of each component.
    ZtQuantizer(UINT maxColors, UINT colorBits);
    ZtQuantizer(const ZtQuantizer&) = delete;
    ZtQuantizer& operator=(const ZtQuantizer&) = delete;
    virtual ~ZtQuantizer();

    /// Adds the colours of a DIB section: all its pixels up to 8 bits, and otherwise one in nine.
    /// FALSE for any other handle.
    int ProcessImage(HANDLE image);

    UINT GetColorCount() const { return m_leafCount; }
    /// `table` must have room for GetColorCount entries.
    void GetColorTable(RGBQUAD* table) const;

protected:
    struct QNode;

    /// Drops the colour when memory runs out.
    void AddColor(BYTE red, BYTE green, BYTE blue);
    /// Folds the newest of the deepest branches into a leaf. The tree must have a branch.
    void ReduceTree();
    QNode* CreateNode(UINT level);
    /// Returns the entry behind the last one written.
    static RGBQUAD* GetPaletteColors(const QNode* tree, RGBQUAD* next);
    static void DeleteTree(QNode*& tree);
    /// The shifts that move the bits under `mask` to the bottom, and then to the top of a byte.
    static int GetRightShiftCount(DWORD mask);
    static int GetLeftShiftCount(DWORD mask);

private:
    bool addIndexedPixels(HBITMAP bitmap, const BITMAPINFOHEADER& header);
    void addSampledPixels(const DIBSECTION& section);
    void addPixel(BYTE red, BYTE green, BYTE blue);

    QNode* m_root = nullptr;
    UINT m_leafCount = 0;
    /// For each level, its branches from the newest on.
    std::array<QNode*, maxColorBits + 1> m_reducibleNodes{};
    UINT m_maxColors;
    UINT m_colorBits;
};

} // namespace ZtLib300
