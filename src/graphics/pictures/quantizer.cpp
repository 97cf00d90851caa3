/*
 * Picks a palette for images by sorting their colours into an octree. Each pixel descends one
 * level per colour bit to a leaf that sums its colours, and whenever there are more leaves than
 * colours allowed, the deepest branches are merged. The palette is the mean colour of each leaf.
 * Successive images add to the same tree, so one palette can serve several; the table passed in
 * needs room for as many entries as there are leaves.
 */
#include <ztlib/ztquantizer.h>

#include <imagekit/bitmap.h>
#include <ztlib/ztresult.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace ZtLib300 {

// A leaf holds the sums of its pixels; a branch holds children, and its own sums stay zero until
// it is reduced. nextReducible chains the branches of one level. The sums have 64 bits because 32
// would overflow after some 16.8 million pixels of full intensity.
struct ZtQuantizer::QNode {
    bool isLeaf;
    uint64_t pixelCount;
    uint64_t redSum;
    uint64_t greenSum;
    uint64_t blueSum;
    QNode* children[8];
    QNode* nextReducible;
};

namespace {

// Direct-colour images are sampled at every third pixel of every third row, about one pixel in
// nine.
constexpr int samplingStep = 3;

using Masks = std::array<DWORD, 3>;

/// Red, green and blue.
Masks masksOf(const DIBSECTION& section)
{
    if (section.dsBmih.biCompression == BI_BITFIELDS)
        return std::to_array(section.dsBitfields);
    // Without masks of its own, a 16-bit DIB has five bits for each colour and its top bit unused.
    if (section.dsBmih.biBitCount == 16)
        return {0x7C00, 0x03E0, 0x001F};
    return {0xFF0000, 0x00FF00, 0x0000FF};
}

} // namespace

// At least one colour must be allowed, since merging always leaves one leaf and a limit of zero
// could never be met.
ZtQuantizer::ZtQuantizer(UINT maxColors, UINT colorBits)
    : m_maxColors(std::max(maxColors, 1u)), m_colorBits(std::min(colorBits, maxColorBits))
{
    ZT_ASSERT(colorBits <= maxColorBits);
}

ZtQuantizer::~ZtQuantizer()
{
    DeleteTree(m_root);
}

int ZtQuantizer::ProcessImage(HANDLE image)
{
    DIBSECTION section{};
    // GDI fills the whole structure only for a DIB section; other bitmaps return a smaller size
    // and are refused.
    if (::GetObjectW(image, sizeof section, &section) != sizeof section || !section.dsBm.bmBits)
        return FALSE;

    switch (section.dsBmih.biBitCount) {
    case 1:
    case 4:
    case 8:
        return addIndexedPixels(static_cast<HBITMAP>(image), section.dsBmih);
    case 16:
    case 24:
    case 32:
        addSampledPixels(section);
        return TRUE;
    default:
        return FALSE;
    }
}

bool ZtQuantizer::addIndexedPixels(HBITMAP bitmap, const BITMAPINFOHEADER& header)
{
    // GDI looks the palette indexes up and delivers 32-bit colours, one row at a time. If a row
    // fails, the pixels of earlier rows stay in the tree.
    BITMAPINFO format{{sizeof(BITMAPINFOHEADER), header.biWidth, header.biHeight, 1, 32, BI_RGB}};
    std::vector<RGBQUAD> row(header.biWidth);
    const win::WindowDC screen;
    for (LONG y = 0; y < header.biHeight; ++y) {
        if (!::GetDIBits(screen.get(), bitmap, y, 1, row.data(), &format, DIB_RGB_COLORS))
            return false;
        for (const RGBQUAD& pixel : row)
            addPixel(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
    }
    return true;
}

void ZtQuantizer::addSampledPixels(const DIBSECTION& section)
{
    const BITMAPINFOHEADER& header = section.dsBmih;
    const size_t stride = imagekit::rowStride(header.biWidth, header.biBitCount);
    const size_t pixelSize = header.biBitCount / CHAR_BIT;
    const Masks masks = masksOf(section);
    // Brings a masked component to eight bits. Green of 31 under 0x03E0 is shifted down by 5 and
    // up by 3, giving 248; a ten-bit 1023 is shifted down by 2, giving 255.
    const auto level = [](DWORD pixel, DWORD mask) {
        const DWORD bits = (pixel & mask) >> GetRightShiftCount(mask);
        const int shift = GetLeftShiftCount(mask);
        return static_cast<BYTE>(shift >= 0 ? bits << shift : bits >> -shift);
    };

    ::GdiFlush();
    for (LONG y = 0; y < header.biHeight; y += samplingStep) {
        const BYTE* const row = static_cast<const BYTE*>(section.dsBm.bmBits) + y * stride;
        // Staggers the samples so that they do not all fall in the same columns: rows 0, 3 and 6
        // start at columns 0, 1 and 2, and row 9 at 0 again.
        for (LONG x = y / samplingStep % samplingStep; x < header.biWidth; x += samplingStep) {
            DWORD pixel = 0;
            // Copies just the bytes of one pixel: a 24-bit pixel may be unaligned, and reading
            // four bytes could run past the last row.
            std::memcpy(&pixel, row + x * pixelSize, pixelSize);
            addPixel(level(pixel, masks[0]), level(pixel, masks[1]), level(pixel, masks[2]));
        }
    }
}

void ZtQuantizer::addPixel(BYTE red, BYTE green, BYTE blue)
{
    AddColor(red, green, blue);
    // A loop, because merging a branch with a single child removes one leaf and makes another,
    // leaving the count as it was.
    while (m_leafCount > m_maxColors)
        ReduceTree();
}

void ZtQuantizer::AddColor(BYTE red, BYTE green, BYTE blue)
{
    QNode** slot = &m_root;
    // Creates missing nodes on the way down. If memory runs out, the loop ends and the pixel is
    // left out.
    for (UINT level = 0; *slot || (*slot = CreateNode(level)); ++level) {
        QNode& node = **slot;
        if (node.isLeaf) {
            ++node.pixelCount;
            node.redSum += red;
            node.greenSum += green;
            node.blueSum += blue;
            return;
        }
        const auto bit = [&](BYTE component) {
            return component >> (maxColorBits - 1 - level) & 1;
        };
        // The bits of red, green and blue at this level form the child's index, highest bits
        // first: 1, 0 and 1 choose child 5.
        slot = &node.children[bit(red) * 4 + bit(green) * 2 + bit(blue)];
    }
}

ZtQuantizer::QNode* ZtQuantizer::CreateNode(UINT level)
{
    auto* const node =
        static_cast<QNode*>(::HeapAlloc(::GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(QNode)));
    if (!node)
        return nullptr;
    node->isLeaf = level == m_colorBits;
    // Leaves are counted and branches put at the head of their level's list, so ReduceTree takes
    // the newest first.
    if (node->isLeaf)
        ++m_leafCount;
    else
        node->nextReducible = std::exchange(m_reducibleNodes[level], node);
    return node;
}

void ZtQuantizer::ReduceTree()
{
    // Starts at the deepest level that has branches. Their children are all leaves, as a child
    // that was a branch would be listed one level further down. A branch with three leaves thus
    // lowers the count by two.
    UINT level = m_colorBits - 1;
    while (level > 0 && !m_reducibleNodes[level])
        --level;
    QNode& node = *m_reducibleNodes[level];
    // Unlinked here because the node becomes a leaf and must not be reduced again.
    m_reducibleNodes[level] = node.nextReducible;

    for (QNode*& child : node.children) {
        if (!child)
            continue;
        node.pixelCount += child->pixelCount;
        node.redSum += child->redSum;
        node.greenSum += child->greenSum;
        node.blueSum += child->blueSum;
        DeleteTree(child);
        --m_leafCount;
    }
    node.isLeaf = true;
    ++m_leafCount;
}

void ZtQuantizer::GetColorTable(RGBQUAD* table) const
{
    GetPaletteColors(m_root, table);
}

// Writes the leaves in child order and returns the place after the last entry, from which the next
// subtree continues.
RGBQUAD* ZtQuantizer::GetPaletteColors(const QNode* tree, RGBQUAD* next)
{
    if (!tree)
        return next;
    if (tree->isLeaf) {
        // A branch that ran out of memory before its first pixel becomes a leaf without any.
        const auto mean = [&](uint64_t sum) {
            return static_cast<BYTE>(sum / std::max<uint64_t>(tree->pixelCount, 1));
        };
        *next = {mean(tree->blueSum), mean(tree->greenSum), mean(tree->redSum), 0};
        return next + 1;
    }
    for (const QNode* child : tree->children)
        next = GetPaletteColors(child, next);
    return next;
}

// Clears the caller's pointer as well, so a reduced node keeps no dangling children. The leaf
// count and the reducible lists are left to the caller.
void ZtQuantizer::DeleteTree(QNode*& tree)
{
    if (!tree)
        return;
    for (QNode*& child : tree->children)
        DeleteTree(child);
    ::HeapFree(::GetProcessHeap(), 0, std::exchange(tree, nullptr));
}

int ZtQuantizer::GetRightShiftCount(DWORD mask)
{
    return mask ? std::countr_zero(mask) : 0;
}

// Negative for masks of more than eight bits, which tells the caller to shift right instead.
// Counting bits gives the width only if the mask's bits are adjacent.
int ZtQuantizer::GetLeftShiftCount(DWORD mask)
{
    return CHAR_BIT - std::popcount(mask);
}

} // namespace ZtLib300
