#include <ztlib/zttabctrl.h>

#include <ztlib/ztresult.h>

#include <iterator>

namespace ZtLib300 {

namespace {

constexpr int stripMargin = 3;
constexpr int usualStripHeight = 21;
constexpr int minimumWidth = 100;
constexpr RECT paneBorders{2, 1, 4, 4};

} // namespace

BEGIN_MESSAGE_MAP(ZtTabCtrl, CTabCtrl)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int ZtTabCtrl::OnCreate(LPCREATESTRUCT creation)
{
    return CTabCtrl::OnCreate(creation) == -1 ? -1 : 0;
}

int ZtTabCtrl::GetHeight() const
{
    const bool hasTabs = GetItemCount() > 0;
    ZT_ASSERT(hasTabs);
    if (!hasTabs)
        return usualStripHeight;

    CRect tab;
    GetItemRect(0, &tab);
    return tab.Height() * GetRowCount() + stripMargin;
}

CSize ZtTabCtrl::getMinSize() const
{
    return {minimumWidth, GetHeight()};
}

void ZtTabCtrl::getMaxClientRect(CRect* rect) const
{
    GetWindowRect(rect);
    rect->top += GetHeight();
    rect->DeflateRect(paneBorders.left, paneBorders.top, paneBorders.right, paneBorders.bottom);
}

long ZtTabCtrl::insertTextItem(int index, const NCHAR* text, LPARAM)
{
    ZT_ASSERT(AfxIsValidString(text));
    return InsertItem(index, text);
}

ZtString ZtTabCtrl::GetItemCaption(int index) const
{
    NCHAR buffer[256] = {};
    TCITEM item{.mask = TCIF_TEXT, .pszText = buffer, .cchTextMax = std::size(buffer)};
    // The control may point to a text of its own instead of filling the buffer.
    return GetItem(index, &item) ? ZtString(item.pszText) : ZtString();
}

Int16s ZtTabCtrl::RemoveTab(int index)
{
    return static_cast<Int16s>(DeleteItem(index));
}

} // namespace ZtLib300
