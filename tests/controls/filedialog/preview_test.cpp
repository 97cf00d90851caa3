/*
 * Checks what ZtPreviewCtrl shows for saved documents, damaged thumbnails and files it cannot
 * read. The tests save documents through saveDocument, hand their paths to the control and choose
 * a mode; shown() then reduces the pane to one string, whichever of its three states it is in.
 * Pixels in the thumbnail's colour tell that a picture was drawn.
 */
#include <ztlib/ztpreview.h>

#include "documents.h"
#include "support/host.h"
#include "support/modal.h"
#include "support/parentwindow.h"
#include "support/screenshot.h"

using namespace ZtLib300;
using namespace zttest;

namespace {

class Preview : public testing::Test {
protected:
    Preview()
    {
        // The frame takes a pixel on each side.
        preview.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 202, 202), &parent, 1);
    }

    /// The summary, the text of the empty pane, or "picture".
    std::wstring shown() const
    {
        // The edit's visibility is tested first, since it tells the summary apart from the two
        // states drawn by the pane itself.
        const HWND edit = FindWindowExW(preview, nullptr, WC_EDITW, nullptr);
        if (IsWindowVisible(edit))
            return windowText(edit);
        const bool hasPicture = Screenshot::ofClient(preview).count(ThumbnailColour) > 0;
        return hasPicture ? L"picture" : windowText(preview);
    }

    // Members are destroyed in reverse order, so the preview goes before its parent and the host
    // goes last.
    TestHost host;
    ParentWindow parent;
    ZtPreviewCtrl preview;
};

TEST_F(Preview, ShowsTheThumbnailInProportionAndTheFilledPropertiesOfASavedDocument)
{
    preview.setFile(saveDocument(L"sales.doc", L"Sales").c_str());
    const Screenshot pane = Screenshot::ofClient(preview);
    // A picture twice as wide as high fills the 200 pixels of width and 100 of height. The same
    // count within rows 50 to 150 shows that it is centred with nothing outside.
    EXPECT_EQ(pane.count(ThumbnailColour), 200 * 100);
    EXPECT_EQ(pane.count(ThumbnailColour, RECT{0, 50, 200, 150}), 200 * 100);

    preview.setMode(previewSummary);
    EXPECT_EQ(shown(), L"Title:\r\nSales\r\n\r\nAuthor:\r\nAnn\r\n\r\n");
    // An empty title has to drop its heading too, not leave "Title:" over a blank line.
    preview.setFile(saveDocument(L"untitled.doc", L"").c_str());
    EXPECT_EQ(shown(), L"Author:\r\nAnn\r\n\r\n");
}

TEST_F(Preview, ReadsTheFileOnlyWhenPathOrModeChange)
{
    const std::wstring path = saveDocument(L"sales.doc", L"Sales");
    preview.setFile(path.c_str());
    // With the file gone any new read must fail, so a picture that is still shown proves that
    // nothing was read again.
    ASSERT_TRUE(DeleteFileW(path.c_str()));

    preview.setFile(path.c_str());
    preview.setMode(previewThumbnail);
    EXPECT_EQ(shown(), L"picture");
    preview.setMode(previewSummary);
    EXPECT_EQ(shown(), L"No summary available");
    preview.setSummaryText(L"From the host");
    EXPECT_EQ(shown(), L"From the host");
}

TEST_F(Preview, ADamagedOrForeignThumbnailIsNone)
{
    const auto cutTo = [](size_t size) {
        Bytes block = thumbnailBlock();
        block.resize(size);
        return block;
    };
    const auto withByte = [](size_t offset, BYTE value) {
        Bytes block = thumbnailBlock();
        block[offset] = value;
        return block;
    };
    // The metafile starts after a 16-byte prefix and opens with its METAHEADER, so this is the
    // offset of the first record's size.
    constexpr size_t firstRecord = 16 + sizeof(METAHEADER);
    // Selects object 5 of a table that has none, just before the end record.
    const auto selectingMissingObject = [] {
        Bytes block = thumbnailBlock();
        const Bytes record = fromHex("04000000 2D01 0500");
        block.insert(block.end() - 6, record.begin(), record.end());
        DWORD words = 0;
        std::memcpy(&words, block.data() + 16 + offsetof(METAHEADER, mtSize), sizeof words);
        // mtSize counts 16-bit words, so the 8-byte record adds 4. Without this the header would
        // be wrong as well, and the block could be refused for that alone.
        words += static_cast<DWORD>(record.size() / sizeof(WORD));
        std::memcpy(block.data() + 16 + offsetof(METAHEADER, mtSize), &words, sizeof words);
        return block;
    };
    // In order: cut inside the prefix, right after it, four bytes into the metafile and before its
    // end; another clipboard format; a first record claiming over eight million words, then one of
    // zero length; and the missing object.
    const Bytes blocks[] = {cutTo(4),
                            cutTo(16),
                            cutTo(20),
                            cutTo(thumbnailBlock().size() - 8),
                            withByte(4, CF_DIB),
                            withByte(firstRecord + 2, 0x7F),
                            withByte(firstRecord, 0),
                            selectingMissingObject()};

    const std::wstring good = saveDocument(L"good.doc", L"Good");
    for (const Bytes& block : blocks) {
        SCOPED_TRACE(&block - blocks);
        // Shows a picture first, so that one left standing would be noticed. It also changes the
        // path in between, without which the repeated "bad.doc" would not be read again.
        preview.setFile(good.c_str());
        preview.setFile(saveDocument(L"bad.doc", L"Bad", block).c_str());
        EXPECT_EQ(shown(), L"No preview available");
    }
}

TEST_F(Preview, AFileThatCannotBeReadLeavesThePaneEmpty)
{
    const std::wstring good = saveDocument(L"good.doc", L"Good");
    const std::wstring locked = saveDocument(L"locked.doc", L"Locked");
    // A share mode of 0 keeps others from opening the file for as long as this handle lives.
    const win::UniqueFile lock(
        CreateFileW(locked.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(lock);
    writeFile(tempFolder() / L"plain.doc", "No compound file");

    for (const auto& path : {tempFolder(), tempFolder() / L"missing.doc",
                             tempFolder() / L"plain.doc", std::filesystem::path(locked)}) {
        SCOPED_TRACE(path.string());
        // The previous pass ended in summary mode, so a readable file and the thumbnail mode are
        // set again before each case.
        preview.setFile(good.c_str());
        preview.setMode(previewThumbnail);
        preview.setFile(path.c_str());
        EXPECT_EQ(shown(), L"No preview available");
        preview.setMode(previewSummary);
        EXPECT_EQ(shown(), L"No summary available");
    }
}

} // namespace
