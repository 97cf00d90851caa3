/*
 * Checks the scaling of lengths and bitmaps at the ordinary resolution and at a pretended 144 dots
 * per inch, and then the conversion of placeable metafiles. Resolution is faked by replacing
 * GetDeviceCaps, so the tests do not depend on the real screen for the enlarged case.
 */
#include "support/files.h"
#include "support/imports.h"
#include "support/memory.h"
#include "support/surface.h"

#include <ztlib/ztdpi.h>

#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

int widthOf(HGDIOBJ bitmap)
{
    BITMAP record{};
    GetObjectW(bitmap, sizeof record, &record);
    return record.bmWidth;
}

/// A box of 1000 by 500 units, at 1000 to the inch, with one rectangle.
Bytes placeableMetafile()
{
    return fromHex("D7CDC69A 0000 0000 0000 E803 F401 E803 00000000 0000"
                   "0100 0900 0003 13000000 0000 07000000 0000"
                   "07000000 1B04 F401 E803 0000 0000  03000000 0000");
}

} // namespace

TEST(Dpi, ChangesNothingOnAnOrdinaryScreen)
{
    Surface surface(16, 16);
    CBitmap& bitmap = surface.finish();
    const HBITMAP handle = bitmap;
    ScaleByDPI(bitmap);
    // The same handle shows that no copy was made, in place or otherwise.
    EXPECT_EQ(bitmap.m_hObject, handle);
    EXPECT_EQ(ScaleBitmapByDPI(handle), handle);
    EXPECT_EQ(ScaleByDPI(15), 15);
}

TEST(Dpi, EnlargesLengthsAndBitmapsWithoutLeaking)
{
    const ReplacedImport screen(GetDeviceCaps, [](HDC, int) { return 144; });
    // 144 / 96 is 1.5, and 22.5 is cut to 22.
    EXPECT_EQ(ScaleByDPI(15), 22);

    Surface surface(16, 16);
    surface.FillSolidRect(8, 8, 8, 8, Red);
    CBitmap& bitmap = surface.finish();
    const win::UniqueGdi<HBITMAP> copy(ScaleBitmapByDPI(bitmap));
    EXPECT_EQ(widthOf(bitmap), 16);
    CDC view;
    view.CreateCompatibleDC(nullptr);
    const win::SelectedObject selected(view, copy.get());
    // The red quarter began at 8 and now begins at 12, in a copy of 24 by 24; the source stays 16
    // wide.
    EXPECT_EQ(CRect(Screenshot::ofDC(view, {0, 0, 24, 24}).inkBounds()), CRect(12, 12, 24, 24));

    // Counted after the copy was made. Scaling in place must delete the old bitmap, or the count
    // would rise by one.
    const int objects = gdiObjectCount();
    ScaleByDPI(bitmap);
    EXPECT_EQ(widthOf(bitmap), 24);
    EXPECT_EQ(gdiObjectCount(), objects);
}

TEST(PlaceableMetafile, GetsTheExtentOfItsHeader)
{
    const Bytes bytes = placeableMetafile();
    const win::UniqueEnhMetaFile metafile(PlaceableMetafileToEnhanced(bytes.data(), bytes.size()));
    ENHMETAHEADER header{};
    ASSERT_TRUE(GetEnhMetaFileHeader(metafile.get(), sizeof header, &header));
    // The frame is in hundredths of a millimetre: 1000 units are one inch, or 2540, and 500 units
    // are 1270.
    EXPECT_EQ(header.rclFrame.right, 2540);
    EXPECT_EQ(header.rclFrame.bottom, 1270);
}

TEST(PlaceableMetafile, IsRefusedWhenShortForeignOrWithoutAScale)
{
    Bytes bytes = placeableMetafile();
    // The placeable header takes 22 bytes, so 21 cuts it short, 22 leaves no metafile behind it
    // and 30 ends within the metafile's own header.
    for (const DWORD size : {0, 5, 21, 22, 30})
        EXPECT_EQ(PlaceableMetafileToEnhanced(bytes.data(), size), nullptr) << size;
    EXPECT_EQ(PlaceableMetafileToEnhanced(bytes.data() + 1, bytes.size() - 1), nullptr);
    // Clears the units per inch, without which no size can be worked out.
    bytes[14] = bytes[15] = 0;
    EXPECT_EQ(PlaceableMetafileToEnhanced(bytes.data(), bytes.size()), nullptr);
}
