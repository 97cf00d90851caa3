/*
 * Verifies that a COleDataSource hands out its cached data as copies that belong to the reader.
 * Small helpers build global blocks, whose ownership passes to the source on caching, and read
 * them back under a lock. Both tests attach a COleDataObject straight to the source's own
 * IDataObject, so the transfer runs through the OLE interface without touching the clipboard.
 */
#include <afxole.h>

#include <win/guards.h>

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

HGLOBAL textBlock(const std::wstring& text)
{
    // Counts the terminator too, since textOf reads up to it: "first" takes 6 wide characters, 12
    // bytes on Windows.
    const size_t size = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    const win::LockedGlobal<wchar_t> contents(block);
    std::memcpy(contents.get(), text.c_str(), size);
    return block;
}

std::wstring textOf(HGLOBAL block)
{
    const win::LockedGlobal<wchar_t> contents(block);
    return contents ? std::wstring(contents.get()) : std::wstring(L"<none>");
}

std::vector<CLIPFORMAT> formatsOf(IDataObject& object)
{
    win::ComPtr<IEnumFORMATETC> list;
    std::vector<CLIPFORMAT> formats;
    // A failed enumeration yields the same empty list as a source without formats.
    if (FAILED(object.EnumFormatEtc(DATADIR_GET, list.GetAddressOf())))
        return formats;
    FORMATETC format{};
    while (list->Next(1, &format, nullptr) == S_OK)
        formats.push_back(format.cfFormat);
    return formats;
}

HGLOBAL metafilePicture()
{
    const HDC recorder = CreateMetaFileW(nullptr);
    Rectangle(recorder, 0, 0, 10, 10);
    const HMETAFILE metafile = CloseMetaFile(recorder);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
    const win::LockedGlobal<METAFILEPICT> picture(block);
    *picture.get() = {MM_ANISOTROPIC, 1000, 1000, metafile};
    return block;
}

TEST(DataTransfer, ACachedBlockIsCopiedForEachReaderAndReplacedWhenCachedAgain)
{
    COleDataSource source;
    source.CacheGlobalData(CF_UNICODETEXT, textBlock(L"first"));
    source.CacheGlobalData(CF_UNICODETEXT, textBlock(L"second"));

    COleDataObject data;
    // FALSE keeps data from releasing the interface when it goes away, as that belongs to the
    // source on the stack.
    data.Attach(&source.m_xDataObject, FALSE);
    EXPECT_TRUE(data.IsDataAvailable(CF_UNICODETEXT));
    EXPECT_FALSE(data.IsDataAvailable(CF_DIB));
    EXPECT_THAT(formatsOf(source.m_xDataObject), ElementsAre(CF_UNICODETEXT));

    // Each reader owns what it gets; freeing it leaves the source's own block intact.
    const HGLOBAL once = data.GetGlobalData(CF_UNICODETEXT);
    EXPECT_EQ(textOf(once), L"second");
    GlobalFree(once);
    const HGLOBAL twice = data.GetGlobalData(CF_UNICODETEXT);
    EXPECT_EQ(textOf(twice), L"second");
    GlobalFree(twice);
    EXPECT_EQ(data.GetGlobalData(CF_DIB), nullptr);

    // data stays attached, so it must see the source's change at once.
    source.Empty();
    EXPECT_FALSE(data.IsDataAvailable(CF_UNICODETEXT));
    EXPECT_THAT(formatsOf(source.m_xDataObject), ElementsAre());
}

TEST(DataTransfer, AMetafilePictureIsCopiedWithItsOwnMetafile)
{
    COleDataSource source;
    STGMEDIUM medium{.tymed = TYMED_MFPICT, .hMetaFilePict = metafilePicture()};
    source.CacheData(CF_METAFILEPICT, &medium);

    COleDataObject data;
    data.Attach(&source.m_xDataObject, FALSE);
    const HGLOBAL copy = data.GetGlobalData(CF_METAFILEPICT);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, medium.hMetaFilePict);
    {
        // The inner scope unlocks both blocks before the copy is released.
        const win::LockedGlobal<METAFILEPICT> copied(copy);
        const win::LockedGlobal<METAFILEPICT> original(medium.hMetaFilePict);
        EXPECT_EQ(copied->xExt, 1000);
        EXPECT_NE(copied->hMF, original->hMF);
        // Without a buffer the call returns the size needed, so this compares lengths, not
        // contents.
        EXPECT_EQ(GetMetaFileBitsEx(copied->hMF, 0, nullptr),
                  GetMetaFileBitsEx(original->hMF, 0, nullptr));
    }
    // GlobalFree would leave the copied metafile behind; ReleaseStgMedium deletes it together with
    // the block that refers to it.
    STGMEDIUM owned{.tymed = TYMED_MFPICT, .hMetaFilePict = copy};
    ReleaseStgMedium(&owned);
}

} // namespace
