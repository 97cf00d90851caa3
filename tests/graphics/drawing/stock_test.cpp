/*
 * Checks the shared GDI objects that ZtStock hands out: bitmaps counted by load and release, and
 * pens, brushes and fonts kept in lasting wrappers. A wrapper's address stays the same while the
 * handle inside it is replaced, so the tests compare pointers and handles separately. Leaks are
 * found by comparing counts of GDI objects.
 */
#include "support/host.h"
#include "support/imports.h"
#include "support/memory.h"
#include "support/surface.h"

#include <ztlib/ztstock.h>

#include <gmock/gmock.h>

using namespace ZtLib300;
using namespace zttest;
using testing::ElementsAre;

namespace {

// The host is built anew for each test and lives until it ends.
class Stock : public testing::Test {
    BareHost m_host;
};

// Reads five pixels of the top row. The bitmap must not be selected into another device context
// meanwhile, as GDI allows just one.
std::vector<COLORREF> pixelsOf(const CBitmap* bitmap)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const win::SelectedObject selected(dc, *bitmap);
    std::vector<COLORREF> pixels;
    for (int x = 0; x < 5; ++x)
        pixels.push_back(dc.GetPixel(x, 0));
    return pixels;
}

LOGPEN describe(const CPen* pen)
{
    LOGPEN description{};
    pen->GetLogPen(&description);
    return description;
}

} // namespace

TEST_F(Stock, SharesBitmapsUntilTheLastRelease)
{
    // A first load and release makes whatever stays allocated after first use, so that it is part
    // of the count below.
    ZtStock::ReleaseBitmap(ZtStock::LoadBitmapW(1, TRUE));
    const int objects = gdiObjectCount();
    const CBitmap* const plain = ZtStock::LoadBitmapW(1, FALSE);
    const CBitmap* const mapped = ZtStock::LoadBitmapW(L"GREYS", TRUE);
    ASSERT_TRUE(plain && mapped);

    // The bitmap is already loaded, so it is shared even though the mapping flag differs. It now
    // needs two releases.
    EXPECT_EQ(ZtStock::LoadBitmapW(1, TRUE), plain);
    EXPECT_TRUE(ZtStock::ReleaseBitmap(plain));
    // Still readable after one of the two releases. Mapping exchanges black, the greys and white
    // for system colours and leaves red alone.
    EXPECT_THAT(pixelsOf(plain), ElementsAre(Black, 0x808080, 0xC0C0C0, White, Red));
    EXPECT_THAT(pixelsOf(mapped),
                ElementsAre(GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNSHADOW),
                            GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNHIGHLIGHT), Red));

    const CBitmap stranger;
    EXPECT_FALSE(ZtStock::ReleaseBitmap(&stranger));
    EXPECT_EQ(ZtStock::LoadBitmapW(2, FALSE), nullptr);
    EXPECT_EQ(ZtStock::LoadBitmapW(L"MISSING", TRUE), nullptr);
    // Null counts as released; the second release of plain is its last.
    EXPECT_TRUE(ZtStock::ReleaseBitmap(nullptr) && ZtStock::ReleaseBitmap(plain) &&
                ZtStock::ReleaseBitmap(mapped));
    EXPECT_EQ(gdiObjectCount(), objects);
}

TEST_F(Stock, FollowsTheColourSchemeInTheSameWrappers)
{
    CPen* const pen = ZtStock::GetDotWndTextPen();
    const CBitmap* const mapped = ZtStock::LoadBitmapW(1, TRUE);
    const HGDIOBJ oldBitmap = mapped->m_hObject;
    EXPECT_EQ(describe(pen).lopnColor, GetSysColor(COLOR_WINDOWTEXT));

    const ReplacedImport scheme(GetSysColor, [](int) { return Green; });
    // A changed system colour does not show until UpdateColorScheme is called.
    EXPECT_NE(describe(ZtStock::GetDotWndTextPen()).lopnColor, Green);
    ZtStock::UpdateColorScheme();

    EXPECT_EQ(ZtStock::GetDotWndTextPen(), pen);
    EXPECT_EQ(describe(pen).lopnColor, Green);
    EXPECT_EQ(describe(pen).lopnStyle, UINT{PS_DOT});
    // The CBitmap that the caller holds stays valid, but gets a new handle. A copy of the old
    // handle must not be used afterwards.
    EXPECT_NE(mapped->m_hObject, oldBitmap);
    EXPECT_EQ(pixelsOf(mapped).back(), Red);
    ZtStock::ReleaseBitmap(mapped);
}

TEST_F(Stock, MakesDestroyedObjectsAgain)
{
    const LONG height = ZtStock::GetControlTextMetrics()->tmHeight;
    CBrush* const brush = ZtStock::GetWindowBrush();
    ZtStock::DestroyObjects();

    // The wrapper outlives DestroyObjects with a null handle, and the next call of the getter
    // fills it again.
    EXPECT_EQ(brush->m_hObject, nullptr);
    EXPECT_NE(ZtStock::GetWindowBrush()->m_hObject, nullptr);
    EXPECT_EQ(ZtStock::GetControlFont()->m_hObject, GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_GT(height, 8);
}

TEST_F(Stock, BlendsEachChannelAndTruncates)
{
    // The factor weighs the first colour: 0 * 0.5 + 255 * 0.5 = 127.5, cut to 0x7F. A factor above
    // 1 gives the first colour unchanged.
    EXPECT_EQ(ZtStock::AlphaBlend(0x0000FF, 0.5f, 0xFFFFFF), 0x7F7FFFu);
    EXPECT_EQ(ZtStock::AlphaBlend(0x102030, 0.25f, 0x000000), 0x04080Cu);
    EXPECT_EQ(ZtStock::AlphaBlend(0x102030, 1.5f, 0xFFFFFF), 0x102030u);
}
