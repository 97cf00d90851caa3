// Items from picture files, and from the native picture streams of other writers.
#include "container.h"

#include "support/process.h"

#include <imagekit/error.h>
#include <ztlib/ztdib.h>

namespace {

Bytes dibBytes()
{
    const TwoColourDib dib;
    const auto* const start = reinterpret_cast<const BYTE*>(&dib);
    return {start, start + sizeof dib};
}

Bytes emfBytes()
{
    const win::UniqueEnhMetaFile metafile(twoColourEmf());
    Bytes bytes(GetEnhMetaFileBits(metafile.get(), 0, nullptr));
    GetEnhMetaFileBits(metafile.get(), static_cast<UINT>(bytes.size()), bytes.data());
    return bytes;
}

const Bytes truncatedPng = fromHex("89504E470D0A1A0A 0000000D 49484452 00000004 00000001 0802");

Bytes operator+(Bytes front, const Bytes& back)
{
    std::ranges::copy(back, std::back_inserter(front));
    return front;
}

/// Compressed by another zlib than the library's.
Bytes deflated(const Bytes& bytes)
{
    writeFile(tempFolder() / "plain", bytes);
    EXPECT_EQ(runTool("/usr/bin/python3 -c \"import zlib; "
                      "open('packed', 'wb').write(zlib.compress(open('plain', 'rb').read(), 9))\"")
                  .exitCode,
              0);
    return readFile(tempFolder() / "packed");
}

Bytes header(size_t length)
{
    return fromHex("ABCD 0700 0001 0000") + Bytes{HIBYTE(length), LOBYTE(length)};
}

class ItemImages : public ContainerTest {
protected:
    void writeStream(const wchar_t* name, const Bytes& bytes)
    {
        ZtOleStreamFile stream;
        ASSERT_TRUE(stream.createStream(document.getIStorage(), name,
                                        STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE));
        stream.write(bytes.data(), static_cast<DWORD>(bytes.size()));
    }

    /// Loads a record for item 7 that is marked as native and has a field of a later version.
    static ZtReturn loadMarked(ZtOleItem& item, bool allowNative = true, Int32u aspect = 1)
    {
        auto* const file = new ZtMemFile;
        ZtRecordArchive writer(file, recordVersion, 0);
        writer.startRecord(itemRecord, recordVersion, 2);
        writer.store(Int32u{7});
        writer.store(Int16u{0});
        writer.store(aspect);
        writer.store(Int16u{1});
        writer.store(L"picture.bmp");
        writer.store(Int32u{0});
        writer.endRecord();
        writer.setFilePointer(nullptr);

        file->seekToBegin();
        ZtRecordArchive reader(file, recordVersion, 0);
        Int16u version = recordVersion;
        DWORD length = 0, bytesRead = 0;
        EXPECT_EQ(reader.loadNextRecordHeader(itemRecord, version, 0, length), ZtRNoError);
        return item.load(reader, bytesRead, allowNative);
    }

    const std::filesystem::path path = tempFolder() / "picture";
};

TEST_F(ItemImages, APictureFileBecomesAStaticItem)
{
    for (const Bytes& file :
         {fromHex("424D 46000000 00000000 36000000") + dibBytes(), emfBytes()}) {
        writeFile(path, file);
        ZtOleItem& item = document.newItem();
        ASSERT_EQ(item.createFromImageFile(path.c_str()), ZtRNoError);
        expectPicture(item);
    }

    ZtDIB dib;
    ASSERT_TRUE(dib.Attach(twoColourDib()));
    ASSERT_TRUE(document.newItem().createFromDIB(dib));
    EXPECT_EQ(dib.Detach(), nullptr);
    expectPicture(document.item(2));
}

TEST_F(ItemImages, AnyOtherFileLeavesTheItemEmpty)
{
    ZtOleItem& item = document.newItem();
    EXPECT_EQ(item.createFromImageFile(path.c_str()), FEFileNotFound);
    writeFile(path, "This is no picture, but it is longer than any header.");
    EXPECT_EQ(item.createFromImageFile(path.c_str()), ZtRNotImplemented);
    writeFile(path, "BM is how a bitmap starts, but this does not go on like one.");
    EXPECT_EQ(item.createFromImageFile(path.c_str()), ZtRProgrammingError);
    writeFile(path, truncatedPng);
    EXPECT_THROW(item.createFromImageFile(path.c_str()), imagekit::Error);
    EXPECT_TRUE(item.IsBlank());
}

TEST_F(ItemImages, ANativePictureLoadsWithoutTakingTheStorageOfAnItemStillToCome)
{
    document.fixupNextItemNumber(6);
    document.addObject(42);
    ASSERT_TRUE(document.DoSave(path.c_str()));
    delete &document.item(0);
    document.m_dwNextItemNumber = 7;
    writeStream(L"Image7", header(dibBytes().size()) + deflated(dibBytes()));

    ASSERT_EQ(loadMarked(document.newItem()), ZtRNoError);
    expectPicture(document.item(0));
    ASSERT_EQ(loadMarked(document.newItem(), false), ZtRNoError);
    EXPECT_EQ(objectOf(document.item(1)).value, 42);

    const auto saved = tempFolder() / "saved";
    ASSERT_EQ(document.doSaveCopyAs(saved.c_str(), 0, 0), ZtRNoError);
    Container reopened;
    ASSERT_TRUE(reopened.open(saved.c_str()));
    expectPicture(reopened.item(0));
}

TEST_F(ItemImages, ADamagedNativePictureGivesACodeAndNoObject)
{
    const size_t size = dibBytes().size();
    const Bytes body = deflated(dibBytes());
    Bytes corrupt = body;
    corrupt.back() ^= 1;

    const struct {
        const char* what;
        Bytes stream;
        ZtReturn code = ZtRProgrammingError;
    } cases[] = {
        {"empty", {}},
        {"short header", fromHex("0000 0700 0001 00")},
        {"newer", fromHex("0000 0701 0001 00000038") + body, ZtRBadVersion},
        {"no length", fromHex("0000 0700 0000") + body},
        {"length 0", header(0) + deflated({})},
        {"too long", header(size - 1) + body},
        {"too short", header(size + 1) + body},
        {"forged length", fromHex("0000 0700 0001 FFFFFFFF") + body},
        {"cut body", header(size) + Bytes(body.begin(), body.end() - 1)},
        {"bad checksum", header(size) + corrupt},
        {"no picture", header(3) + deflated({1, 2, 3}), ZtRNotImplemented},
        {"undecodable", header(truncatedPng.size()) + deflated(truncatedPng)},
    };
    ZtOleItem& item = document.newItem();
    EXPECT_EQ(loadMarked(item), ZtRProgrammingError) << "no stream";
    EXPECT_EQ(loadMarked(item, false), ZtRProgrammingError) << "no sub-storage";
    for (const auto& each : cases) {
        writeStream(L"Image7", each.stream);
        EXPECT_EQ(loadMarked(item), each.code) << each.what;
        EXPECT_TRUE(item.IsBlank()) << each.what;
    }

    writeStream(L"Image7", header(size) + body);
    EXPECT_EQ(loadMarked(item, true, 0xFFFFFFFF), ZtRProgrammingError) << "no such aspect";
    EXPECT_EQ(loadMarked(item), ZtRNoError);
}

} // namespace
