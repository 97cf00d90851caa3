/*
 * Saves a document to a compound file and loads it again, running a callback on the main archive
 * after the document's text so that a test can store to or load from numbered side streams. The
 * tests then look at the values loaded, at the stream inside the file, and at whether a failing
 * side stream makes the whole save fail.
 */
#include "support/document.h"
#include "support/host.h"
#include "support/streams.h"

using namespace ZtLib300;
using namespace zttest;

namespace {

class SlipStreams : public testing::Test {
protected:
    SlipStreams() { ::OleInitialize(nullptr); }

    /// Saves a document for which `use` runs on the main archive.
    bool save(const std::function<void(ZtMainArchive&)>& use)
    {
        TestDocument document;
        document.afterText = hook(use);
        return document.OnNewDocument() && document.OnSaveDocument(path.c_str());
    }

    bool load(const std::function<void(ZtMainArchive&)>& use)
    {
        TestDocument document;
        document.afterText = hook(use);
        return document.open(path.c_str());
    }

    TestHost host;
    const std::filesystem::path path = tempFolder() / "report.doc";

private:
    static decltype(TestDocument::afterText) hook(const std::function<void(ZtMainArchive&)>& use)
    {
        // The callback is captured by reference, which holds because it outlives the document in
        // save and load.
        return [&](TestDocument&, ZtArchive& archive) {
            use(static_cast<ZtMainArchive&>(archive));
            return ZtRNoError;
        };
    }
};

TEST_F(SlipStreams, LieBesideTheMainStream)
{
    ASSERT_TRUE(save([](ZtMainArchive& archive) {
        // The second 257 continues the stream of the first. Storing under 5 succeeds too, but
        // loading finds no stream for it.
        for (const WORD id : {257, 5, 257})
            ASSERT_OK(archive.getSlipStream(id)->store(id));
    }));

    WORD loaded = 0;
    ASSERT_TRUE(load([&](ZtMainArchive& archive) {
        EXPECT_EQ(archive.getSlipStream(5), nullptr);
        EXPECT_OK(archive.getSlipStream(257)->load(loaded));
    }));
    EXPECT_EQ(loaded, 257);

    win::ComPtr<IStorage> storage;
    ASSERT_HRESULT_SUCCEEDED(::StgOpenStorage(path.c_str(), nullptr, STGM_SHARE_EXCLUSIVE, nullptr,
                                              0, storage.GetAddressOf()));
    ZtOleStreamFile stream;
    ASSERT_TRUE(stream.openStream(storage.Get(), L"Contents SS 257l", STGM_SHARE_EXCLUSIVE));
    // Asking for 9 bytes and getting 4 shows that the stream holds the two words and nothing else.
    EXPECT_EQ(readBytes(stream, 9), fromHex("0101 0101"));
}

TEST_F(SlipStreams, OneThatWasNeverStoredIsNull)
{
    ASSERT_TRUE(save([](ZtMainArchive&) {}));
    bool isNull = false;
    ASSERT_TRUE(load([&](ZtMainArchive& archive) { isNull = !archive.getSlipStream(257); }));
    EXPECT_TRUE(isNull);
}

TEST_F(SlipStreams, AFullDiskFailsTheSave)
{
    const auto full = win::makeCom<FakeStream>();
    full->capacity = 0;
    EXPECT_FALSE(save([&](ZtMainArchive& archive) {
        ZtArchive& slip = *archive.getSlipStream(257);
        auto& file = static_cast<COleStreamFile&>(*slip.GetFile());
        file.Close();
        // Attach takes the pointer without adding a reference, but the file releases it later, so
        // one is added for it.
        full->AddRef();
        file.Attach(full.Get());
        // The four bytes fit in the archive's buffer, so this succeeds. The full disk shows when
        // the buffer is written out, and the save has to pass that on.
        EXPECT_OK(slip.store(1L));
    }));
}

} // namespace
