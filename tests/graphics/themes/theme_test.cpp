#include "support/host.h"
#include "support/imports.h"
#include "support/memory.h"
#include "support/surface.h"

#include <ztlib/ztgdiplus.h>
#include <ztlib/ztstock.h>
#include <ztlib/zttheme.h>

#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

using Select = std::unique_ptr<ZtThemeSelect>;

const CRect inner(20, 20, 60, 50);
const CRect outer(15, 15, 65, 55);

class Theme : public testing::Test {
protected:
    ~Theme() override
    {
        UnloadZtThemeLibrary();
        destroyGdiPlus();
    }

    Select painter(COLORREF objectColour = CLR_INVALID)
    {
        return Select(ZtThemeFactory::Instance()->createSelect(&dc, CLR_INVALID, objectColour));
    }

    /// What one call of a new painter leaves on a white surface.
    template <class... Params, class... Args>
    CRect inkOf(void (ZtThemeSelect::*draw)(Params...), Args... args)
    {
        dc.clear();
        (*painter().*draw)(args...);
        return dc.ink();
    }

    /// Every kind of feedback, on light, dark and vivid objects.
    void saveSampler(std::string_view name)
    {
        Surface sheet(560, 210);
        for (int row = 0; const COLORREF object : {White, RGB(20, 20, 60), Red}) {
            sheet.FillSolidRect(0, row * 70, 560, 70, object);
            sheet.SetBkColor(White);
            const Select select(
                ZtThemeFactory::Instance()->createSelect(&sheet, CLR_INVALID, object));
            const auto at = [&](const CRect& rect, int column) {
                return rect + CSize(column * 80, row * 70);
            };
            select->drawHatchInside(at(inner, 0));
            select->drawBorderLine(at(inner, 0), FALSE);
            select->drawHatchedBorder(at(outer, 1), at(inner, 1));
            select->drawHatchedRect(at(inner, 2));
            select->drawHatchedFrame(at(outer, 3), at(inner, 3));
            select->drawGlowFrame(at(inner, 4));
            select->drawSoftFrame(at(inner, 5));
            select->drawBorderLine(at(inner, 6), TRUE);
            select->drawHandle(at({16, 16, 23, 23}, 6));
            ++row;
        }
        sheet.shot().save(name);
    }

    BareHost host;
    Surface dc{80, 70};
};

class Ruler : public CWnd {
public:
    Ruler()
    {
        CreateEx(WS_EX_TOPMOST,
                 AfxRegisterWndClass(0, nullptr, HBRUSH(GetStockObject(WHITE_BRUSH))), L"",
                 WS_POPUP | WS_VISIBLE, 600, 10, 100, 20, nullptr, nullptr);
        UpdateWindow();
    }
    ~Ruler() override { DestroyWindow(); }

    CRect ink() const { return Screenshot::ofClientAsIs(m_hWnd).inkBounds(); }
    CRect invalid() const
    {
        CRect rect;
        ::GetUpdateRect(m_hWnd, rect, FALSE);
        return rect;
    }
};

void expectNear(COLORREF actual, COLORREF expected)
{
    for (const int shift : {0, 8, 16})
        EXPECT_NEAR(actual >> shift & 0xFF, expected >> shift & 0xFF, 2)
            << std::hex << actual << " for " << expected;
}

} // namespace

TEST_F(Theme, PastelNeedsGdiPlus)
{
    {
        const ReplacedImport missing(LoadLibraryW, [](const wchar_t*) { return HMODULE{}; });
        initializeGdiPlus();
    }
    destroyGdiPlus();
    ZtThemeFactory* const classic = ZtThemeFactory::Instance();
    EXPECT_FALSE(ZtThemeFactory::SetTheme(ZtThemeFactory::pastel));
    EXPECT_TRUE(ZtThemeFactory::SetTheme(ZtThemeFactory::classic));
    EXPECT_EQ(ZtThemeFactory::Instance(), classic);

    initializeGdiPlus();
    initializeGdiPlus();
    EXPECT_EQ(ZtThemeFactory::GetCurrentTheme(), ZtThemeFactory::classic);
    EXPECT_FALSE(ZtThemeFactory::SetTheme(static_cast<ZtThemeFactory::themeType>(2)));
    EXPECT_TRUE(ZtThemeFactory::SetTheme(ZtThemeFactory::pastel));
    EXPECT_EQ(std::unique_ptr<ZtThemeGuideline>(ZtThemeFactory::Instance()->createGuideline())
                  ->firstColor(),
              RGB(0x02, 0x3E, 0x80));

    destroyGdiPlus();
    EXPECT_EQ(GetModuleHandleW(L"gdiplus.dll"), nullptr);
}

TEST_F(Theme, APastelPainterEndsWithItsGdiPlusSession)
{
    initializeGdiPlus();
    const Select survivor = painter();
    destroyGdiPlus();
    survivor->drawHandle(inner);
    painter()->drawGlowFrame(inner);

    initializeGdiPlus();
    survivor->drawHandle(inner);
    EXPECT_TRUE(dc.ink().IsRectEmpty());
    EXPECT_EQ(inkOf(&ZtThemeSelect::drawHandle, inner), inner);
}

TEST_F(Theme, ClassicHatchesInSystemColours)
{
    EXPECT_EQ(inkOf(&ZtThemeSelect::drawBorderLine, inner, FALSE), CRect(19, 19, 61, 51));
    EXPECT_EQ(dc.shot().count(Black), 42 * 32 - 40 * 30);

    EXPECT_EQ(inkOf(&ZtThemeSelect::drawHatchedBorder, outer, inner), outer);
    EXPECT_EQ(dc.shot().count(White, inner), 40 * 30);
    EXPECT_EQ(dc.shot().count(GetSysColor(COLOR_HIGHLIGHT), CRect(16, 16, 56, 20)), 40);

    EXPECT_EQ(inkOf(&ZtThemeSelect::drawHatchInside, inner), CRect(21, 21, 59, 49));
    EXPECT_EQ(dc.shot().count(RGB(0x77, 0x77, 0x77), CRect(24, 24, 32, 32)), 16);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);

    EXPECT_TRUE(inkOf(&ZtThemeSelect::drawSoftFrame, inner).IsRectEmpty());
    saveSampler("theme-classic");
}

TEST_F(Theme, PastelShapesAreTranslucent)
{
    initializeGdiPlus();
    EXPECT_EQ(inkOf(&ZtThemeSelect::drawHandle, inner), inner);
    expectNear(dc.GetPixel(30, 30),
               ZtStock::AlphaBlend(GetSysColor(COLOR_HIGHLIGHT), 0xC8 / 255.f, White));

    EXPECT_EQ(inkOf(&ZtThemeSelect::drawBorderLine, inner, FALSE), CRect(19, 19, 61, 51));
    EXPECT_EQ(inkOf(&ZtThemeSelect::drawHatchInside, inner), CRect(21, 21, 60, 50));
    EXPECT_EQ(inkOf(&ZtThemeSelect::drawHatchedRect, inner), CRect(21, 21, 59, 49));
    EXPECT_EQ(inkOf(&ZtThemeSelect::drawHatchedFrame, outer, inner), outer);

    EXPECT_EQ(inkOf(&ZtThemeSelect::drawHatchedBorder, outer, inner), CRect(15, 15, 66, 56));
    EXPECT_EQ(dc.shot().count(White, CRect(15, 15, 66, 56)), 39 * 29);
    EXPECT_EQ(dc.shot().count(dc.GetPixel(17, 17)), 49 * 39 - 41 * 31);

    EXPECT_EQ(inkOf(&ZtThemeSelect::drawGlowFrame, inner), CRect(20, 20, 61, 51));
    for (const CPoint onSide : {CPoint(40, 20), CPoint(60, 35), CPoint(40, 50), CPoint(20, 35)})
        EXPECT_LT(GetBValue(dc.GetPixel(onSide)), 0x80);
    EXPECT_EQ(dc.GetPixel(20, 20), White);

    EXPECT_EQ(inkOf(&ZtThemeSelect::drawSoftFrame, inner), CRect(17, 17, 64, 54));
    expectNear(dc.GetPixel(30, 18), ZtStock::AlphaBlend(RGB(0xFF, 0x8B, 0x2C), 100 / 255.f, White));
    saveSampler("theme-pastel");
}

TEST_F(Theme, PastelFillsStandOutOnTheirObject)
{
    initializeGdiPlus();
    for (const COLORREF object : {White, Black, Red, GetSysColor(COLOR_HIGHLIGHT)}) {
        dc.FillSolidRect(outer, object);
        painter(object)->drawHatchInside(inner);
        const COLORREF filled = dc.GetPixel(30, 30);
        const int difference = std::abs(GetRValue(filled) - GetRValue(object)) +
                               std::abs(GetGValue(filled) - GetGValue(object)) +
                               std::abs(GetBValue(filled) - GetBValue(object));
        EXPECT_GT(difference, object == White ? 40 : 120) << std::hex << object;
    }
}

TEST_F(Theme, NeitherLookLeaksGdiObjects)
{
    initializeGdiPlus();
    const auto drawInBothLooks = [&] {
        for (const auto look : {ZtThemeFactory::classic, ZtThemeFactory::pastel}) {
            ZtThemeFactory::SetTheme(look);
            const Select select = painter();
            select->drawHatchedRect(inner);
            select->drawHatchedFrame(outer, inner);
            select->drawBorderLine(inner, TRUE);
        }
    };
    drawInBothLooks();
    const int objects = gdiObjectCount();
    for (int i = 0; i < 50; ++i)
        drawInBothLooks();
    EXPECT_EQ(gdiObjectCount(), objects);
}

TEST_F(Theme, TheRulerHighlightMovesInBothLooks)
{
    initializeGdiPlus();
    const CRect first(10, 0, 50, 20);
    const CRect second(30, 0, 70, 20);
    for (const auto look : {ZtThemeFactory::classic, ZtThemeFactory::pastel}) {
        ZtThemeFactory::SetTheme(look);
        Ruler ruler;
        const std::unique_ptr<ZtThemeRulerHilite> hilite(
            ZtThemeFactory::Instance()->createRulerHilite(&ruler));
        hilite->draw(first, CRect());
        hilite->draw(second, first);
        EXPECT_EQ(ruler.invalid(), look == ZtThemeFactory::pastel ? CRect(10, 0, 30, 20) : CRect());
        ruler.UpdateWindow();
        EXPECT_EQ(ruler.ink(), second);

        painter()->eraseBorder(first, &ruler);
        EXPECT_EQ(ruler.invalid(), look == ZtThemeFactory::pastel ? first : CRect());
    }
}
