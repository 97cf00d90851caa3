/*
 * Draws an item of a report and carries it to and from its record in a file. store and load mirror
 * each other field by field, so a change to one needs the same change in the other. Colour,
 * alignment and font are present just when the text is not empty, and the bytes of the picture run
 * to the record's end without a count of their own. load decodes those bytes at once, because draw
 * works with the decoded picture alone.
 */
#include "item.h"

#include <imagekit/error.h>
#include <ztlib/ztport.h>
#include <ztlib/ztresult.h>

#include <algorithm>

using namespace ZtLib300;

namespace {

constexpr Int16u ItemRecord = 1000;
constexpr Int16u ItemVersion = 1;
// In twips, 1440 to the inch, so this is a twelfth of an inch.
constexpr long TextPadding = 120;
constexpr Int32u PictureChunk = 1 << 16;

} // namespace

ZtReturn Item::decodePicture()
{
    // The decoder takes a global memory handle, hence the copy. The block is freed on every way
    // out of the method.
    const win::UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE, pictureFile.size()));
    if (!block)
        return ZT_ERROR(ZtRMemoryFull);
    std::ranges::copy(pictureFile, win::LockedGlobal<BYTE>(block.get()).get());
    try {
        // An exception of the image library ends here and becomes an error code, which is what
        // load passes on.
        picture.reset(ZtImage::CreateImage(block.get(), FALSE, FALSE));
    } catch (const imagekit::Error&) {
        picture.reset();
    }
    return picture ? ZtRNoError : ZT_ERROR(FEInvalidFile);
}

void Item::draw(ZtPort& port, const TwipRect& area) const
{
    if (background != CLR_NONE) {
        CBrush brush(background);
        port.fillRect(area, brush);
    }
    if (picture)
        picture->draw(port, area);
    if (font && port.selectFont(font, 0)) {
        // The font has to be selected before the text is measured. With a right edge of 10000 and
        // a text 1500 wide, x is 10000 - 120 - 1500 = 8380.
        const long x = alignRight ? area.right - TextPadding - port.getTextExtent(text).cx
                                  : area.left + TextPadding;
        // Centres the line: between 1000 and 1600, a height of 240 gives y = 1180, with 180 free
        // above and below.
        const long y = (area.top + area.bottom - font->getHeight()) / 2;
        port.setTextColor(color);
        port.setBkMode(TRANSPARENT);
        port.drawString(x, y, ETO_CLIPPED, area, text, text.GetLength(), TA_LEFT);
    }
}

ZtReturn Item::store(ZtRecordArchive& archive, FontManager& fonts) const
{
    ZT_RETURN_IF_ERROR(archive.startRecord(ItemRecord, ItemVersion, sizeof(Int32u)));
    ZT_RETURN_IF_ERROR(archive.store(bounds));
    ZT_RETURN_IF_ERROR(archive.store(background));
    ZT_RETURN_IF_ERROR(archive.store(subreportID));
    ZT_RETURN_IF_ERROR(archive.store(text));
    if (!text.IsEmpty()) {
        ZT_RETURN_IF_ERROR(archive.store(color));
        ZT_RETURN_IF_ERROR(archive.store(alignRight));
        // A font is null without a text, so this must stay inside the condition.
        ZT_RETURN_IF_ERROR(fonts.storeFont(archive, font));
    }
    if (picture)
        ZT_RETURN_IF_ERROR(archive.storeBlock(pictureFile.data(), pictureFile.size()));
    return archive.endRecord();
}

ZtReturn Item::load(ZtRecordArchive& archive, FontManager& fonts)
{
    Int16u version = ItemVersion;
    Int32u length = 0;
    ZT_RETURN_IF_ERROR(archive.loadNextRecordHeader(ItemRecord, version, StopRecordType, length));
    ZT_RETURN_IF_ERROR(archive.load(bounds));
    ZT_RETURN_IF_ERROR(archive.load(background));
    ZT_RETURN_IF_ERROR(archive.load(subreportID));
    ZT_RETURN_IF_ERROR(archive.load(text));
    if (!text.IsEmpty()) {
        ZT_RETURN_IF_ERROR(archive.load(color));
        ZT_RETURN_IF_ERROR(archive.load(alignRight));
        ZT_RETURN_IF_ERROR(fonts.loadFont(archive, font));
    }
    // The picture grows as its bytes arrive, so a record that claims more than the file holds
    // fails at the file's end instead of reserving what it claims.
    while (const Int32u rest = archive.getNBytesLeftInRecord()) {
        // A picture of 150000 bytes arrives in steps of 65536, 65536 and 18928; then nothing is
        // left and the loop ends.
        const size_t start = pictureFile.size();
        pictureFile.resize(start + std::min(rest, PictureChunk));
        ZT_RETURN_IF_ERROR(archive.loadBlock(pictureFile.data() + start,
                                             static_cast<Int32u>(pictureFile.size() - start)));
    }
    if (!pictureFile.empty())
        ZT_RETURN_IF_ERROR(decodePicture());
    return archive.skipRestOfRecord();
}
