/*
 * Loads documents from files and streams that are sound, damaged, cut short, busy or nested too
 * deeply, and checks the code that comes out. The fixture saves a small tree first; several tests
 * then close it and change the file's bytes or streams before a new document opens it. Failures
 * arrive in two ways: open returns false and leaves codes in reported, while direct calls to the
 * load go through catchAsReturn. The last test works on the record format, where the document's
 * fields are stored apart from its children.
 */
#include "savedtree.h"

#include <ztlib/ztfile.h>
#include <ztlib/ztrecordarchive.h>
#include <ztlib/ztsumminfo.h>

#include <win/com.h>

using namespace ZtLib300;
using namespace zttest;
using testing::ElementsAre;

namespace {

constexpr DWORD Exclusive = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

class ReadOnlyDocument : public TestDocument {
public:
    // Opens the storage itself, with writers denied, instead of going through open. The access
    // mode is set before the load, and a load that throws is turned into a code.
    explicit ReadOnlyDocument(const wchar_t* path)
    {
        m_accessMode = ZtAccessReadOnly;
        EXPECT_EQ(ZtStgOpenStorage(path, nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0,
                                   &m_lpRootStg),
                  S_OK);
        SetPathName(path, FALSE);
        EXPECT_EQ(catchAsReturn([&] { LoadFromStorage(); }), ZtRNoError);
    }
};

// Makes the two child steps callable, since the record test runs them apart from load and store.
class RecordDocument : public TestDocument {
public:
    using TestDocument::loadChildren;
    using TestDocument::storeChildren;
};

class Loading : public SavedTree<> {
protected:
    /// Replaces a stream of the saved file, or without `bytes` removes it.
    void replaceStream(const wchar_t* name, const std::optional<Bytes>& bytes)
    {
        win::ComPtr<IStorage> storage;
        win::ComPtr<IStream> stream;
        // Exclusive access works only after closeFile has let go of the file. The storage is not
        // transacted, so the changes need no Commit.
        ASSERT_EQ(StgOpenStorage(path.c_str(), nullptr, Exclusive, nullptr, 0, &storage), S_OK);
        // CreateStream without STGM_CREATE fails if the name exists, so the old stream goes first.
        // The result is ignored because an earlier call may have removed it already.
        storage->DestroyElement(name);
        if (bytes) {
            ASSERT_EQ(storage->CreateStream(name, Exclusive, 0, 0, &stream), S_OK);
            stream->Write(bytes->data(), static_cast<ULONG>(bytes->size()), nullptr);
        }
    }

    ZtReturn loadWithContents(const std::optional<Bytes>& contents)
    {
        replaceStream(L"Contents", contents);
        TestDocument loaded;
        return loaded.open(path.c_str()) ? ZtRNoError : loaded.reported.at(0);
    }
};

} // namespace

TEST_F(Loading, ReadOnlyDocumentWithChildrenLoadsOnEitherSideOfTheMemoryLimit)
{
    for (const bool large : {false, true}) {
        // The round before closed the file, so the storage is opened again. 600,000 characters of
        // two bytes each take the large file past 1 << 20, or 1,048,576 bytes.
        document.handsOnStorage();
        document.edit(CString(L'x', large ? 600'000 : 1));
        ASSERT_TRUE(document.DoFileSave());
        closeFile();
        ASSERT_EQ(std::filesystem::file_size(path) > 1 << 20, large);
        const Bytes before = readFile(path);

        ReadOnlyDocument loaded(path.c_str());
        EXPECT_TRUE(loaded.outline() == document.outline());
        // Tries to open the file for writing while the document is loaded. This works for the
        // small file and fails for the large one, which is still held with writers denied.
        const win::UniqueFile writer(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                                 nullptr, OPEN_EXISTING, 0, 0));
        EXPECT_EQ(static_cast<bool>(writer), !large) << "Only a small file is left free.";

        EXPECT_EQ(loaded.doSaveCopyAs((tempFolder() / "other.doc").c_str(), 0, 0), ZtRNoError);
        EXPECT_TRUE(loaded.isReadOnly() && loaded.child(0).isReadOnly());
        EXPECT_FALSE(loaded.OnSaveDocument(path.c_str()));
        EXPECT_THAT(loaded.reported, ElementsAre(ZtROleError));
        // Whether this save succeeds is left open; it may change neither the read-only state nor
        // the file.
        succeeds([&] { loaded.OnSaveDocument(nullptr); });
        EXPECT_TRUE(loaded.isReadOnly()) << "Only a new file makes a document writable.";
        EXPECT_TRUE(readFile(path) == before);

        EXPECT_TRUE(loaded.DoSave((tempFolder() / "other.doc").c_str()));
        EXPECT_FALSE(loaded.isReadOnly());
    }
}

TEST_F(Loading, DamagedContentsEndInACodeAndMissingOnesInAnEmptyDocument)
{
    closeFile();
    // Version, then date, time and next stream id of four bytes each, low byte first. In good, one
    // child with id 2, an empty text and no items follow.
    const std::string stamp = "0005 01000000 02000000 01000000";
    const Bytes good = fromHex(stamp + "0100 02000000 00 00000000");
    EXPECT_EQ(loadWithContents(good), ZtRNoError);
    // good has 25 bytes, so the cuts leave 1 to 24. Length 0 is tested below, because an empty
    // stream loads as an empty document.
    for (size_t length = 1; length < good.size(); ++length)
        EXPECT_EQ(loadWithContents(Bytes(good.begin(), good.begin() + length)), AEEndOfFile);

    EXPECT_EQ(loadWithContents(fromHex("0004")), ZtRBadVersion);
    // Id 9 has no storage in the file. The next stream claims 32,767 children but lists only id 2,
    // twice: the second one fails before the ids run out, so children are loaded as their ids are
    // read.
    EXPECT_EQ(loadWithContents(fromHex(stamp + "0100 09000000 00 00000000")), ZtROleError);
    EXPECT_EQ(loadWithContents(fromHex(stamp + "ff7f 02000000 02000000")), ZtROleError);
    EXPECT_NE(loadWithContents(fromHex(stamp + "0000 00 ffffffff")), ZtRNoError);
    EXPECT_EQ(loadWithContents(fromHex(stamp + "ffff 00 00000000")), FEInvalidFile);
    EXPECT_EQ(loadWithContents(Bytes()), ZtRNoError);
    EXPECT_EQ(loadWithContents(std::nullopt), ZtRNoError);
}

TEST_F(Loading, TruncatedFileIsReportedOrLoadsAsEmptyButNeverInPart)
{
    closeFile();
    const Bytes whole = readFile(path);
    for (size_t length = 0; length < whole.size(); length += 250) {
        writeFile(path, Bytes(whole.begin(), whole.begin() + length));
        // Declared inside the loop so that the file is closed before the next round writes it.
        TestDocument loaded;
        if (loaded.open(path.c_str()))
            EXPECT_THAT(loaded.outline(), testing::AnyOf(L"", Outline)) << length;
        else
            EXPECT_EQ(loaded.reported.size(), 1u) << length;
    }
}

TEST_F(Loading, BusyContentsAndAChildThatCannotBeMadeFailTheLoad)
{
    struct Childless : TestDocument {
        ZtDoc* createEmptyChild(DWORD) override { return nullptr; }
        using TestDocument::LoadFromStorage;
    } loaded;
    const auto load = [&] { return catchAsReturn([&] { loaded.LoadFromStorage(); }); };
    // Gives the document the saved tree's own storage, so that the stream held open below stands
    // in its way.
    loaded.saveCompleted(document.getIStorage());

    win::ComPtr<IStream> holder;
    ASSERT_EQ(document.getIStorage()->OpenStream(L"Contents", nullptr, Exclusive, 0, &holder),
              S_OK);
    EXPECT_EQ(load(), FEAccessDenied);
    // With the stream free, the load gets as far as the children, where createEmptyChild returns
    // null.
    holder.Reset();
    EXPECT_EQ(load(), ZtRMemoryFull);
}

TEST_F(Loading, DocumentsNestedTooDeeplyAreRefused)
{
    closeFile();
    const Bytes withOneChild = fromHex("0005 01000000 02000000 01000000 0100 01000000 00 00000000");
    {
        // The block closes all 70 storages before the document opens the file.
        std::vector<win::ComPtr<IStorage>> levels(70);
        ASSERT_EQ(StgCreateDocfile(path.c_str(), STGM_CREATE | Exclusive, 0, &levels[0]), S_OK);
        // Every parent gets contents that name child 1 and a storage for it. The innermost level
        // has no contents, which alone would load as an empty document, so the refusal comes from
        // the depth.
        for (size_t level = 1; level < levels.size(); ++level) {
            IStorage& parent = *levels[level - 1].Get();
            win::ComPtr<IStream> stream;
            ASSERT_EQ(parent.CreateStream(L"Contents", Exclusive, 0, 0, &stream), S_OK);
            stream->Write(withOneChild.data(), static_cast<ULONG>(withOneChild.size()), nullptr);
            ASSERT_EQ(parent.CreateStorage(L"Subdocument 1", Exclusive, 0, 0, &levels[level]),
                      S_OK);
        }
    }
    TestDocument loaded;
    EXPECT_FALSE(loaded.open(path.c_str()));
    EXPECT_THAT(loaded.reported, ElementsAre(FEInvalidFile));
}

TEST_F(Loading, UnreadableSummaryIsReplaced)
{
    // A title is saved first, so that the empty one below shows that the summary was replaced. The
    // four bytes written over it are too few for a property set.
    document.setDocumentTitle(L"Lost");
    ASSERT_TRUE(document.DoFileSave());
    closeFile();
    replaceStream(L"\005SummaryInformation", fromHex("feff 0000"));

    TestDocument loaded;
    ASSERT_TRUE(loaded.open(path.c_str()));
    EXPECT_EQ(loaded.outline(), Outline);
    EXPECT_FALSE(loaded.getModifiedFlag());
    EXPECT_EQ(loaded.getDocumentTitle(), L"");
    EXPECT_EQ(loaded.getSummInfo()->GetRevNum(), L"0");
}

TEST(DocumentRecord, IsStoredAsTheseBytesAndReadWithOrWithoutItsOptionalFields)
{
    const TestHost host;
    const auto path = tempFolder() / "record.bin";
    const auto openArchive = [&](UINT mode) {
        auto file = std::make_unique<ZtFile>();
        EXPECT_EQ(file->open(path.c_str(), mode), ZtRNoError);
        return std::make_unique<ZtRecordArchive>(file.release(), 0x0700, 0);
    };

    RecordDocument saved;
    ASSERT_TRUE(saved.OnNewDocument());
    saved.addChild(L"child");
    saved.setLastModificationDate(0x01020304);
    saved.setLastModificationTime(0x0506);
    saved.setSaveThumbnail(TRUE);
    // The archive is a temporary that owns the file, so both are gone at the end of the statement,
    // before the bytes are read back.
    ASSERT_EQ(saved.store(*openArchive(CFile::modeCreate | CFile::modeReadWrite)), ZtRNoError);
    ASSERT_EQ(saved.storeChildren(0, 0), ZtRNoError);
    // Lets go of the child's storage, which the documents loaded below have to open again.
    saved.child(0).handsOffStorage();

    // These are 18 bytes, high byte first, ending in the child count 1 and the child id 1. The
    // optional fields add four, hence the length 0x0016, or 22.
    const std::string fields = "01020304 00000506 00000001 0001 00000001";
    EXPECT_EQ(readFile(path), fromHex("8000 0016" + fields + "0001 0000"));

    // Length 0x0018 covers two unknown bytes at the end, which are skipped yet counted as read.
    // Without the optional fields the thumbnail is off. 0x0701 is one above the archive's 0x0700,
    // 0065 stands where the document's record should begin, and ffff is no valid child count.
    const struct {
        std::string bytes;
        ZtReturn code;
        Int16s thumbnail;
    } cases[] = {
        {"8000 0018" + fields + "0001 0000 abcd", ZtRNoError, TRUE},
        {"8000 0012" + fields, ZtRNoError, FALSE},
        {"a000 0701 0012" + fields, ZtRBadVersion, FALSE},
        {"0065 8000 0012" + fields, FEStopRecord, FALSE},
        {"8000 000e 01020304 00000506 00000001 ffff", FEInvalidFile, FALSE},
    };
    for (const auto& [bytes, code, thumbnail] : cases) {
        SCOPED_TRACE(bytes);
        writeFile(path, fromHex(bytes));
        RecordDocument loaded;
        // The record holds only the children's ids, so the document also needs the storage they
        // are in.
        loaded.saveCompleted(saved.getIStorage());
        DWORD bytesRead = 0;
        EXPECT_EQ(loaded.load(*openArchive(CFile::modeRead), bytesRead), code);
        EXPECT_EQ(loaded.getSaveThumbnail(), thumbnail);
        if (code == ZtRNoError) {
            EXPECT_EQ(bytesRead, fromHex(bytes).size());
            EXPECT_EQ(loaded.loadChildren(0), ZtRNoError);
            EXPECT_EQ(loaded.outline(), L"(child)");
        }
    }
}
