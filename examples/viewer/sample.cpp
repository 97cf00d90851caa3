// What a new report holds. All lengths are in twips.
#include "report.h"
#include "resource.h"

#include <ztlib/zterror.h>
#include <ztlib/ztsumminfo.h>

using namespace ZtLib300;

namespace {

constexpr COLORREF Navy = RGB(23, 55, 94);
constexpr COLORREF Ink = RGB(40, 44, 52);
constexpr COLORREF Mist = RGB(234, 240, 247);
constexpr COLORREF White = RGB(255, 255, 255);

constexpr long Left = 900;
constexpr long Right = Report::PageSize.cx - Left;
constexpr long RowHeight = 400;

constexpr const wchar_t* Sales[][5] = {
    {L"Region", L"July", L"August", L"September", L"Quarter"},
    {L"North", L"41,200", L"46,800", L"55,300", L"143,300"},
    {L"Coast", L"52,600", L"61,400", L"58,900", L"172,900"},
    {L"Valley", L"28,300", L"30,100", L"37,700", L"96,100"},
    {L"Islands", L"19,500", L"24,900", L"21,200", L"65,600"},
    {L"Total", L"141,600", L"163,200", L"173,100", L"477,900"},
};
// The heading and the totals count too, which makes 6. A region added to the array makes both the
// table and its place on the page grow.
constexpr long Rows = std::size(Sales);
constexpr long Columns = std::size(Sales[0]);

// Throws when no font is found, so the font of a returned item is not null.
Item label(FontManager& fonts, TwipRect bounds, const wchar_t* text, int points, WORD weight,
           COLORREF color)
{
    LogicalFont* const font = fonts.findFont(L"Liberation Sans", swiss, variablePitch,
                                             points * TwipsPerPoint, FALSE, FALSE, FALSE, weight);
    if (!font)
        AfxThrowResourceException();
    return {.bounds = bounds, .text = text, .font = font, .color = color};
}

Item chart(TwipRect bounds)
{
    // A null module stands for the program's own executable, which must contain the picture. The
    // locked bytes belong to the loaded module and are not freed.
    const HRSRC resource = FindResource(nullptr, MAKEINTRESOURCE(IDR_CHART), RT_RCDATA);
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, resource)));
    Item item{.bounds = bounds, .pictureFile{bytes, bytes + SizeofResource(nullptr, resource)}};
    ZtRThrowException(item.decodePicture());
    return item;
}

// Cells are placed from the subreport's own top left corner, not the page's, and come row by row.
std::vector<Item> salesTable(FontManager& fonts)
{
    // In whole twips, so the division may leave up to 4 of them unused at the right edge.
    constexpr long width = (Right - Left) / Columns;
    std::vector<Item> cells;
    for (long row = 0; row < Rows; ++row) {
        const bool heading = row == 0;
        const WORD weight = heading || row == Rows - 1 ? FW_BOLD : FW_NORMAL;
        for (long column = 0; column < Columns; ++column) {
            const TwipRect bounds{column * width, row * RowHeight, (column + 1) * width,
                                  (row + 1) * RowHeight};
            Item cell = label(fonts, bounds, Sales[row][column], 10, weight, heading ? White : Ink);
            // Row 5, the totals, is odd and so gets Mist like rows 1 and 3.
            cell.background = heading ? Navy : row % 2 ? Mist : White;
            cell.alignRight = column > 0;
            cells.push_back(cell);
        }
    }
    return cells;
}

} // namespace

short Report::initDocument()
{
    // A subreport returns from this branch, so it does not create a child of its own.
    if (!isMainDocument()) {
        m_items = salesTable(fonts());
        return TRUE;
    }
    // Comes before the items because the last of them needs the child's ID.
    const ZtDoc* const table = createChild();
    if (!table)
        return FALSE;

    // The last item is 6 * 400 = 2400 twips high and ends at 9650, just what the rows of
    // salesTable take up.
    m_items = {
        label(fonts(), {Left, 600, Right, 1300}, L"Quarterly sales", 26, FW_BOLD, Navy),
        label(fonts(), {Left, 1360, Right, 1760},
              L"July to September: every region ended the quarter above where it began.", 11,
              FW_NORMAL, Ink),
        chart({Left, 2100, Right, 6450}),
        label(fonts(), {Left, 6700, Right, 7150}, L"Sales by region", 14, FW_BOLD, Navy),
        {.bounds = {Left, 7250, Right, 7250 + Rows * RowHeight}, .subreportID = table->getID()},
    };
    setDocumentTitle(L"Quarterly sales");
    getSummInfo()->SetSubject(L"July to September");
    setSaveThumbnail(TRUE);
    return TRUE;
}
