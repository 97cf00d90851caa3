/*
 * Checks rectangle arithmetic, the selection and ownership of drawing objects, and output through
 * device contexts. The drawing tests work on small Surface bitmaps and judge the result by colour,
 * by counted pixels or by the rectangle that ink() reports.
 */
#include "support/memory.h"
#include "support/surface.h"

#include <gtest/gtest.h>

using namespace zttest;

TEST(Geometry, RectanglesMoveGrowAndCombine)
{
    // The corners come reversed, so the rectangle is empty until normalised to (10, 20, 30, 40).
    // Inflating by 1, 2, 3, 4 then gives (9, 18, 33, 44), which is 24 by 26.
    CRect rect(CPoint(30, 40), CPoint(10, 20));
    EXPECT_TRUE(rect.IsRectEmpty());
    rect.NormalizeRect();
    rect.InflateRect(1, 2, 3, 4);
    rect.MoveToXY(0, 0);
    EXPECT_EQ(rect, CRect(0, 0, 24, 26));
    EXPECT_TRUE(rect.PtInRect({0, 25}));
    EXPECT_FALSE(rect.PtInRect({24, 0}));
    EXPECT_EQ(rect & (rect + CSize(20, 20)), CRect(20, 20, 24, 26));
    EXPECT_EQ(rect | (rect - CPoint(5, 0)), CRect(-5, 0, 24, 26));
    EXPECT_TRUE(CPoint(MAKELPARAM(-3, 7)) == CPoint(-3, 7));
}

TEST(GdiObjects, SelectionGivesBackTheOwnerOrATemporaryOfTheRightClass)
{
    Surface dc(4, 4);
    CPen pen(PS_SOLID, 1, Red);
    CPen* const stock = dc.SelectObject(&pen);

    EXPECT_EQ(stock->m_hObject, GetStockObject(BLACK_PEN));
    // Puts the stock pen back before pen, declared after dc and so destroyed first, deletes its
    // handle.
    EXPECT_EQ(dc.SelectObject(stock), &pen);
    EXPECT_TRUE(dc.SelectStockObject(NULL_BRUSH)->IsKindOf(RUNTIME_CLASS(CBrush)));
    EXPECT_EQ(dc.SelectObject(static_cast<CFont*>(nullptr)), nullptr);
    EXPECT_EQ(CDC::FromHandle(dc.m_hDC), &dc);
}

TEST(GdiObjects, OnlyOwnersDeleteTheirHandles)
{
    CBrush brush(Red);
    const win::UniqueGdi<HGDIOBJ> detached(brush.Detach());
    // The system keeps the screen's context once it has made one.
    ReleaseDC(nullptr, GetDC(nullptr));
    const int before = gdiObjectCount();

    AfxLockTempMaps();
    EXPECT_NE(CGdiObject::FromHandle(detached.get()), &brush);
    AfxUnlockTempMaps();
    {
        CFont font;
        Surface surface(4, 4);
        ASSERT_TRUE(font.CreatePointFont(120, L"Tahoma", &surface));
        LOGFONT made;
        font.GetLogFont(&made);
        // 120 tenths of a point at 96 dots per inch are 120 * 96 / 720 = 16 pixels; the minus sign
        // means character height.
        EXPECT_EQ(made.lfHeight, -16);
    }

    EXPECT_EQ(GetObjectType(detached.get()), DWORD{OBJ_BRUSH});
    EXPECT_EQ(gdiObjectCount(), before);
}

TEST(DeviceContext, DrawsOnTheOutputHandleAndAsksTheAttributeHandle)
{
    Surface output(8, 8);
    Surface attributes(8, 8);
    attributes.SetTextColor(Green);
    attributes.SetMapMode(MM_ANISOTROPIC);
    attributes.SetWindowExt(4, -4);

    CDC both;
    both.SetOutputDC(output);
    both.SetAttribDC(attributes);
    const int level = both.SaveDC();
    EXPECT_EQ(both.SetTextColor(Red), Green);
    EXPECT_EQ(output.GetTextColor(), Red);
    both.RestoreDC(level);
    EXPECT_EQ(output.GetTextColor(), Black);
    EXPECT_EQ(attributes.GetTextColor(), Green);

    CSize size(2, 3);
    both.DPtoLP(&size);
    // One device unit spans 4 logical units, so 2 by 3 becomes 8 by 12, and the negative window
    // height leaves no sign on a size.
    EXPECT_TRUE(size == CSize(8, 12));
    both.SetPixel(1, 1, Blue);
    both.ReleaseOutputDC();
    EXPECT_EQ(output.ink(), CRect(1, 1, 2, 2));
    EXPECT_EQ(attributes.GetPixel(1, -1), White);
}

TEST(DeviceContext, ADragFrameMovesWithoutResidue)
{
    Surface dc(60, 60);
    const CRect first(5, 5, 30, 30);
    const CRect second(7, 12, 50, 40);
    CBrush solid(Red);

    dc.DrawDragRect(first, CSize(2, 2), nullptr, CSize());
    EXPECT_EQ(dc.shot().count(Black), (25 * 25 - 21 * 21) / 2);
    dc.DrawDragRect(second, CSize(4, 4), first, CSize(2, 2));
    EXPECT_EQ(dc.ink(), second);
    // The brushes belong to the new and the old frame, in that order. Inverting twice restores the
    // pixels only with the same pattern, so the old frame needs the brush that drew it.
    dc.DrawDragRect(first, CSize(1, 1), second, CSize(4, 4), &solid, CDC::GetHalftoneBrush());
    EXPECT_EQ(dc.ink(), first);
    dc.DrawDragRect(first, CSize(1, 1), nullptr, CSize(), &solid);
    EXPECT_TRUE(dc.ink().IsRectEmpty());

    dc.SelectClipRgn(nullptr);
    dc.Draw3dRect(first, Red, Blue);
    // Top and left take 24 + 24 - 1 pixels; bottom and right take 25 + 25 - 1, since they own both
    // corners where the colours meet.
    EXPECT_EQ(dc.shot().count(Red), 47);
    EXPECT_EQ(dc.shot().count(Blue), 49);
}
