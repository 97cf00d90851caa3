/*
 * Saves a small tree of documents under many kinds of trouble and checks that the file still holds
 * a whole old or new document. FaultyDocument is the main document and breaks chosen steps of the
 * save, while the afterText hook fails inside one document's own data. saveOrKeepEverything runs a
 * save and, if it fails, compares the file, flags, name and storages with the state before;
 * failAtEveryStage repeats that stage by stage. Other tests bring in outside forces: failing
 * allocations, a second process that holds the file or is killed, and file handles that block a
 * step.
 */
#include "savedtree.h"

#include "fixtures/document/richdocument.h"
#include "support/memory.h"
#include "support/modal.h"
#include "support/process.h"

#include <ztlib/ztsumminfo.h>

#include <win/com.h>

#include <random>

using namespace ZtLib300;
using namespace zttest;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

win::ComPtr<IStorage> newMemoryStorage()
{
    win::ComPtr<ILockBytes> bytes;
    win::ComPtr<IStorage> storage;
    // TRUE ties the memory to the byte array, and the storage keeps its own reference to the
    // array, so the caller has to hold only the storage.
    CreateILockBytesOnHGlobal(nullptr, TRUE, &bytes);
    StgCreateDocfileOnILockBytes(bytes.Get(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                                 0, &storage);
    return storage;
}

/// Makes the steps that belong to the main document fail, by way of the real storages.
class FaultyDocument : public TestDocument {
public:
    bool spoilSummary = false;
    bool failCommit = false;
    // Hooks for one use: this one runs once the file has been let go, the next just before it is
    // opened again.
    std::function<void()> whileFileIsClosed;
    std::function<void()> beforeFileIsOpened;

    void handsOnStorage() override
    {
        // Emptied before it is called, so that it runs once even if the hook leads back here.
        if (beforeFileIsOpened)
            std::exchange(beforeFileIsOpened, {})();
        TestDocument::handsOnStorage();
    }

    void handsOffStorage() override
    {
        TestDocument::handsOffStorage();
        if (whileFileIsClosed)
            std::exchange(whileFileIsClosed, {})();
    }

    ZtReturn serialize(ZtArchive& archive, int option) override
    {
        constexpr DWORD mode = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
        // Gives the word count a type but no value, which makes writing the summary fail.
        if (spoilSummary)
            getSummInfo()->Set(FMTID_SummaryInformation, PIDSI_WORDCOUNT, nullptr, VT_I4);
        // The document's own data is written first, so that with failCommit the save gets past
        // this stage and fails later.
        const ZtReturn code = TestDocument::serialize(archive, option);
        // The good storage is parked in m_written, which takes over its reference, because
        // m_lpRootStg is about to be overwritten.
        if (failCommit) {
            // A read-only storage refuses to commit.
            m_written.Attach(m_lpRootStg);
            win::ComPtr<IStorage> created;
            m_parentOfReadOnly->CreateStorage(L"Sub", mode, 0, 0, &created);
            // The new storage is open exclusively, so it has to be let go before it can be opened
            // again for reading.
            created.Reset();
            m_parentOfReadOnly->OpenStorage(L"Sub", nullptr, STGM_TRANSACTED | STGM_SHARE_EXCLUSIVE,
                                            nullptr, 0, &m_lpRootStg);
        }
        return code;
    }

    void saveToStorage(DWORD option, short flag) override
    {
        // Lets go of the parked storage when the save ends, by an exception too. Until then the
        // storage, and any file behind it, stays open.
        const win::ScopeExit letGo([&] { m_written.Reset(); });
        TestDocument::saveToStorage(option, flag);
    }

private:
    win::ComPtr<IStorage> m_written;
    win::ComPtr<IStorage> m_parentOfReadOnly = newMemoryStorage();
};

class Saving : public SavedTree<FaultyDocument> {
protected:
    // The order is the same at each call, which the comparison of storages by index relies on.
    std::vector<TestDocument*> tree()
    {
        return {&document, &document.child(0), &document.child(0).child(0), &document.child(1)};
    }

    static std::vector<std::string> strayFiles()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tempFolder())) {
            // The system keeps a scratch file for each transacted storage that is open.
            if (entry.is_regular_file() && entry.path().extension() != ".doc" &&
                !entry.path().filename().string().starts_with("STO"))
                names.push_back(entry.path().string());
        }
        return names;
    }

    /// Runs a save that may fail. If it does, nothing at all may have changed.
    bool saveOrKeepEverything(const std::function<bool()>& save)
    {
        // The change sits in the innermost document, so a failed save must keep both its flag and
        // the main document's.
        document.child(0).child(0).edit(L"changed");
        const Bytes before = readFile(path);
        std::vector<IStorage*> storages;
        for (const TestDocument* each : tree())
            storages.push_back(each->getIStorage());
        if (save())
            return true;

        EXPECT_TRUE(readFile(path) == before);
        EXPECT_TRUE(document.IsModified() && document.child(0).child(0).IsModified());
        EXPECT_EQ(document.GetPathName(), path.c_str());
        // The very same storage pointers must be in place afterwards, and Stat shows that they
        // still work.
        for (size_t index = 0; const TestDocument* each : tree()) {
            STATSTG status;
            EXPECT_EQ(each->getIStorage(), storages[index++]);
            EXPECT_EQ(each->getIStorage()->Stat(&status, STATFLAG_NONAME), S_OK);
            EXPECT_FALSE(each->doingFullSave() || each->doingSaveCopyAs());
        }
        EXPECT_THAT(strayFiles(), ElementsAre());
        return false;
    }

    void failAtEveryStage(const std::function<bool()>& save)
    {
        const auto expectFailure = [&](const char* stage) {
            SCOPED_TRACE(stage);
            document.reported.clear();
            EXPECT_FALSE(saveOrKeepEverything(save));
            EXPECT_EQ(document.reported.size(), 1u);
        };
        // The hook fails for one document at a time. The tree has four, so with the summary and
        // the commit this makes six failed saves.
        for (const TestDocument* victim : tree()) {
            document.afterText = [&](TestDocument& saved, ZtArchive&) {
                return &saved == victim ? ZT_ERROR(FEDiskFull) : ZtRNoError;
            };
            expectFailure("a document's own data");
        }
        document.afterText = {};
        {
            const win::ScopedValue fault(document.spoilSummary, true);
            expectFailure("summary");
            // Ending the fault does not mend the property already spoiled, so the word count gets
            // a value again before the next stage.
            document.getSummInfo()->SetNumWords(0);
        }
        const win::ScopedValue fault(document.failCommit, true);
        expectFailure("commit");
    }

    std::unique_ptr<ChildProcess> startTool(const wchar_t* mode)
    {
        // The event exists before the tool starts, so the tool finds it by name and its signal
        // cannot be missed.
        const win::UniqueHandle ready(CreateEventW(nullptr, TRUE, FALSE, L"document_tool ready"));
        auto tool =
            std::make_unique<ChildProcess>(L"document_tool " + (mode + (L' ' + path.native())));
        EXPECT_EQ(WaitForSingleObject(ready.get(), 60'000), WAIT_OBJECT_0);
        return tool;
    }

    static constexpr const wchar_t* ChangedOutline = L"main(first(changed) second)";
};

} // namespace

TEST_F(Saving, TreeWithSideDataIsReadByAnotherProcessAndByAnOutsideReader)
{
    document.afterText = transferSideData;
    document.setDocumentTitle(L"\u041e\u0442\u0447\u0451\u0442 \u5831\u544a");
    ASSERT_TRUE(document.DoFileSave());
    // A save over the file writes a new one, into which a stream that the host left in the old one
    // does not follow.
    win::ComPtr<IStream> foreign;
    ASSERT_EQ(document.getIStorage()->CreateStream(
                  L"Foreign", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &foreign),
              S_OK);
    foreign.Reset();
    ASSERT_EQ(document.getIStorage()->Commit(STGC_DEFAULT), S_OK);
    document.child(0).child(0).edit(L"changed");
    // Both values are looked for in the dump below, low byte first: 0x01020304 as 04030201 and
    // 0x0506 as 06050000.
    document.setLastModificationDate(0x01020304);
    document.setLastModificationTime(0x0506);
    ASSERT_TRUE(document.DoFileSave());
    EXPECT_FALSE(document.getModifiedFlag());
    // After a save the storages are open again, down to the grandchild.
    EXPECT_NE(document.child(0).child(0).getIStorage(), nullptr);
    EXPECT_THAT(strayFiles(), ElementsAre());
    closeFile();

    EXPECT_EQ(runProgram(L"document_tool outline " + path.native()).output, toUtf8(ChangedOutline));

    writeFile(tempFolder() / "read.py", R"(
import olefile
file = olefile.OleFileIO('reports/report.doc')
print(sorted('/'.join(name) for name in file.listdir()))
print(file.openstream('Contents').read().hex())
summary = file.getproperties('\x05SummaryInformation')
print(ascii(summary[2].rstrip('\0')), 'revision', summary[9].rstrip('\0'), 'pages', summary[14])
)");
    const std::string output = runTool("/usr/bin/python3 read.py").output;
    for (const char* name : {"'Binary Data 7l'", "'Contents SS 257l'", "'Subdocument 2/Contents'",
                             "'Subdocument 1/Subdocument 1/Binary Data 7l'"})
        EXPECT_THAT(output, HasSubstr(name));
    EXPECT_THAT(output, testing::Not(HasSubstr("Foreign")));
    // Version, date, time, next stream id, two child ids, the host's text, no items.
    EXPECT_THAT(output, HasSubstr("\n0005"
                                  "0403020106050000"
                                  "02010000"
                                  "02000100000002000000"
                                  "fffeff046d00610069006e00"
                                  "00000000\n"));
    EXPECT_THAT(output,
                HasSubstr(R"('\u041e\u0442\u0447\u0451\u0442 \u5831\u544a' revision 3 pages 1)"));
}

TEST_F(Saving, FailureAtAnyStageOfASaveOverItsOwnFileLosesNothing)
{
    const auto save = [&] { return document.DoFileSave() != FALSE; };
    failAtEveryStage(save);
    // The same document then has to save normally, which shows that six failures in a row have
    // left nothing in its way.
    EXPECT_TRUE(saveOrKeepEverything(save));
    EXPECT_EQ(outlineOf(path), ChangedOutline);
}

TEST_F(Saving, NoPlaceForTheTemporaryFileLosesNothing)
{
    const auto nowhere = tempFolder() / "missing";
    EXPECT_FALSE(saveOrKeepEverything([&] {
        const auto folder = tempFolder();
        // TMP is restored when the lambda ends, even by an exception, because saveOrKeepEverything
        // searches the temporary folder afterwards.
        const win::ScopeExit restore([&] { SetEnvironmentVariableW(L"TMP", folder.c_str()); });
        SetEnvironmentVariableW(L"TMP", nowhere.c_str());
        return document.DoFileSave() != FALSE;
    }));
    EXPECT_EQ(document.reported.size(), 1u);
}

TEST_F(Saving, RunningOutOfMemoryAnywhereLeavesAWholeFileAndADocumentThatSaves)
{
    // Reserved so that the list of errors need not grow while allocations are failing.
    document.reported.reserve(1000);
    // Each round grants one more allocation. The loop ends after the first round in which none
    // failed, that is, once a save has run to its end undisturbed.
    for (size_t granted = 0, failures = 1; failures > 0; ++granted) {
        // The text changes from round to round, or the old and the new file could not be told
        // apart.
        document.child(1).edit(granted % 2 ? L"odd" : L"even");
        const std::wstring before = outlineOf(path);
        BOOL saved = FALSE;
        {
            // The block ends the shortage before the checks, which need memory themselves.
            const auto failing = FailingAllocation::after(granted);
            succeeds([&] { saved = document.doFullSave(0); });
            failures = failing.happened();
        }
        SCOPED_TRACE(granted);
        // A failed save may leave either the old or the new tree in the file, but after one that
        // reports success the old tree is not accepted.
        ASSERT_THAT(outlineOf(path), testing::AnyOf(document.outline(), saved ? L"" : before));
        ASSERT_EQ(document.IsModified(), !saved);
        ASSERT_NE(document.child(0).child(0).getIStorage(), nullptr);
    }
    EXPECT_EQ(outlineOf(path), document.outline());
}

TEST_F(Saving, FailedSaveAsLeavesTheFileThatWasThere)
{
    const auto other = tempFolder() / "other.doc";
    const auto saveAs = [&] { return document.DoSave(other.c_str()) != FALSE; };
    // The first pass has no file under the new name and must leave none. The second finds one that
    // is not even a document and must keep its text.
    failAtEveryStage(saveAs);
    EXPECT_FALSE(std::filesystem::exists(other));

    writeFile(other, "somebody's work");
    failAtEveryStage(saveAs);
    EXPECT_EQ(readText(other), "somebody's work");

    EXPECT_TRUE(saveOrKeepEverything(saveAs));
    EXPECT_EQ(outlineOf(other), ChangedOutline);
    // The edits went only to the new file; the old one still has the tree from before them.
    EXPECT_EQ(outlineOf(path), Outline);
    EXPECT_EQ(document.child(1).GetPathName(), other.c_str());
    EXPECT_TRUE(DeleteFileW(path.c_str())) << "The old file is still open.";
    EXPECT_THAT(strayFiles(), ElementsAre());
}

TEST_F(Saving, FailedSaveInPlaceDoesNotReachTheFile)
{
    document.edit(L"changed");
    // Only the main document fails and its children return success, so parts of the tree may
    // already be written when the save breaks off.
    document.afterText = [](TestDocument& saved, ZtArchive&) {
        return saved.isMainDocument() ? ZT_ERROR(FEDiskFull) : ZtRNoError;
    };
    // A null path saves into the storage that is already open. The error comes out as an exception
    // here, not as FALSE.
    EXPECT_EQ(catchAsReturn([&] { document.OnSaveDocument(nullptr); }), FEDiskFull);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(outlineOf(path), Outline);

    document.afterText = {};
    EXPECT_TRUE(document.OnSaveDocument(nullptr));
    EXPECT_EQ(outlineOf(path), L"changed(first(nested) second)");
}

TEST_F(Saving, KilledProcessLeavesAWholeOldOrNewDocument)
{
    // All four documents carry the same text, so a file that mixed two saves would show different
    // ones.
    for (TestDocument* each : tree())
        each->edit(L"0");
    ASSERT_TRUE(document.DoFileSave());
    closeFile();

    std::mt19937 random(1);
    for (int round = 0; round < 25; ++round) {
        const auto saver = startTool(L"save");
        Sleep(random() % 150); // Not a wait for anything: it picks the moment of death.
        // The tool must still be running when it is killed; had it ended by itself, the round
        // would prove nothing.
        ASSERT_FALSE(saver->hasEnded());
        saver->kill();

        const std::wstring outline = outlineOf(path);
        // The text before the first bracket has to recur in all four places: 7(7(7) 7) passes,
        // 8(7(7) 7) does not.
        const std::wstring text = outline.substr(0, outline.find(L'('));
        ASSERT_EQ(outline, text + L'(' + text + L'(' + text + L") " + text + L')');
    }
    EXPECT_NE(outlineOf(path), L"0(0(0) 0)") << "No save ever finished.";
}

TEST_F(Saving, WorkGoesOnUnderTheTemporaryNameWhenAnotherProcessHoldsTheFile)
{
    for (const bool silent : {false, true}) {
        host.SetSilent(silent);
        // The first round ends under a temporary name, so the document is first put back under its
        // own path.
        ASSERT_TRUE(document.DoSave(path.c_str()));
        const Bytes before = readFile(path);
        std::unique_ptr<ChildProcess> holder;
        // The other process takes the file in the gap after the document has let go of it.
        // DoFileSave then returns FALSE, yet the new data is whole in the temporary file and the
        // document goes on under that name.
        document.whileFileIsClosed = [&] { holder = startTool(L"hold"); };
        document.child(0).child(0).edit(L"changed");

        ModalScript script;
        if (!silent)
            script.expectMessageBox();
        EXPECT_FALSE(document.DoFileSave());

        const std::wstring tempName = document.GetPathName().GetString();
        EXPECT_NE(tempName, path.native());
        for (const ShownBox& box : script.boxes())
            EXPECT_THAT(box.text,
                        testing::AllOf(testing::ResultOf(toUtf8, HasSubstr(path.string())),
                                       testing::ResultOf(toUtf8, HasSubstr(toUtf8(tempName)))));
        EXPECT_TRUE(readFile(path) == before);
        EXPECT_EQ(outlineOf(tempName), document.outline());

        // From now on the temporary file is the document's own, so a further change is saved there
        // without complaint.
        document.addChild(L"more");
        EXPECT_TRUE(document.DoFileSave());
        EXPECT_EQ(outlineOf(tempName), document.outline());
    }
}

TEST_F(Saving, FileThatCannotBeRemovedIsWrittenOver)
{
    // Sharing without FILE_SHARE_DELETE keeps the file from being deleted or renamed but still
    // allows writing, so the save has to go through the existing file.
    const win::UniqueFile reader(CreateFileW(path.c_str(), GENERIC_READ,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                             OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(reader);
    EXPECT_TRUE(saveOrKeepEverything([&] { return document.DoFileSave() != FALSE; }));
    EXPECT_EQ(outlineOf(path), ChangedOutline);
    EXPECT_THAT(strayFiles(), ElementsAre());
}

TEST_F(Saving, NewFileThatIsSeizedBeforeItIsOpenedIsOpenedByTheNextSave)
{
    win::UniqueFile scanner;
    // By the time the hook runs, the new data is already in the file. Share mode 0 then shuts
    // everyone else out, so the save fails only at opening the file again.
    document.beforeFileIsOpened = [&] {
        scanner.reset(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, 0));
    };
    document.child(0).child(0).edit(L"changed");
    EXPECT_FALSE(document.DoFileSave());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.getIStorage(), nullptr);

    // The handle has to go first, since it would keep outlineOf from opening the file as well.
    scanner.reset();
    EXPECT_EQ(outlineOf(path), ChangedOutline);
    // The document has no storage at this point. Saving a copy opens the file again and gives the
    // whole tree its storages back.
    EXPECT_EQ(document.doSaveCopyAs((tempFolder() / "other.doc").c_str(), 0, 0), ZtRNoError);
    for (const TestDocument* each : tree())
        EXPECT_NE(each->getIStorage(), nullptr);
}

TEST_F(Saving, ChildDeletedDuringASaveThatFailsIsLeftAlone)
{
    // The extra reference keeps the storage alive past the child. When Release then returns 0,
    // neither the child nor the save was holding another.
    IStorage* const storage = document.child(1).getIStorage();
    storage->AddRef();
    document.afterText = [&](TestDocument& saved, ZtArchive&) {
        if (!saved.isMainDocument())
            return ZtRNoError;
        saved.deleteChild(&saved.child(1));
        EXPECT_EQ(storage->Release(), 0u) << "The save still remembers the child.";
        return ZT_ERROR(FEDiskFull);
    };
    EXPECT_FALSE(document.DoFileSave());
    // The file still has the second child because the save failed after the deletion. Only the
    // next save drops it.
    EXPECT_EQ(outlineOf(path), Outline);

    document.afterText = {};
    EXPECT_TRUE(document.DoFileSave());
    EXPECT_EQ(outlineOf(path), L"main(first(nested))");
}

TEST_F(Saving, CopyLeavesTheDocumentAsItWas)
{
    const auto copy = tempFolder() / "other.doc";
    // The copy succeeds, but returning false sends saveOrKeepEverything through its checks for a
    // failed save, so the file, flags, name and storages must be as before.
    saveOrKeepEverything([&] {
        EXPECT_EQ(document.doSaveCopyAs(copy.c_str(), 0, 0), ZtRNoError);
        return false;
    });
    EXPECT_EQ(outlineOf(copy), ChangedOutline);
    EXPECT_EQ(document.doSaveCopyAs((tempFolder() / "no" / "such.doc").c_str(), 0, 0),
              FESharingViolation);
}

TEST_F(Saving, EmbeddedDocumentMovesBetweenStoragesOfTheHost)
{
    // Reads through a separate document, so that nothing kept in memory can pass for what was
    // written.
    const auto outlineIn = [](IStorage* storage) {
        struct Reader : TestDocument {
            using TestDocument::LoadFromStorage;
        } reader;
        reader.saveCompleted(storage);
        reader.LoadFromStorage();
        return reader.outline();
    };
    const auto first = newMemoryStorage();
    const auto second = newMemoryStorage();
    const auto third = newMemoryStorage();
    {
        // The block ends this document, and with it its hold on the storages, before they are read
        // below.
        TestDocument embedded;
        ASSERT_EQ(embedded.createEmpty(first.Get()), ZtRNoError);
        EXPECT_TRUE(embedded.m_bEmbedded && embedded.IsModified());
        embedded.addChild(L"one");
        EXPECT_EQ(embedded.save(first.Get(), TRUE), ZtRNoError);
        EXPECT_FALSE(embedded.IsModified());

        embedded.child(0).edit(L"two");
        // With FALSE the document writes to the second storage but stays on the first until
        // saveCompleted moves it. So "two" never reaches the first one, which keeps "one".
        EXPECT_EQ(embedded.save(second.Get(), FALSE), ZtRNoError);
        EXPECT_EQ(embedded.getIStorage(), first.Get());
        embedded.saveCompleted(second.Get());
        embedded.child(0).edit(L"two again");
        EXPECT_EQ(embedded.save(second.Get(), TRUE), ZtRNoError);

        embedded.child(0).edit(L"three");
        // saveAs moves the document to the new storage by itself, with no call to saveCompleted.
        EXPECT_EQ(embedded.saveAs(third.Get()), ZtRNoError);
        EXPECT_EQ(embedded.getIStorage(), third.Get());
    }
    EXPECT_EQ(outlineIn(first.Get()), L"(one)");
    EXPECT_EQ(outlineIn(second.Get()), L"(two again)");
    EXPECT_EQ(outlineIn(third.Get()), L"(three)");
}

TEST(EmbeddedDocument, ThatCannotStartIsStillTakenAsChangedAndEmbedded)
{
    const TestHost host;
    struct Refusing : TestDocument {
        // Makes createEmpty fail. The document must be marked embedded and changed all the same,
        // lose its old path name and keep the storage it was given.
        Int16s initDocument() override { return FALSE; }
    } embedded;
    embedded.SetPathName((tempFolder() / "was.doc").c_str(), FALSE);
    const auto storage = newMemoryStorage();
    EXPECT_EQ(embedded.createEmpty(storage.Get()), ZtRMemoryFull);
    EXPECT_TRUE(embedded.m_bEmbedded && embedded.IsModified());
    EXPECT_EQ(embedded.GetPathName(), L"");
    EXPECT_EQ(embedded.getIStorage(), storage.Get());
}
