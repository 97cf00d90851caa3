/*
 * Checks what a document does besides loading and saving its contents: its encryption key, child
 * and stream ids, the modified flag, error sinks and its end of life. The tests on the fixture
 * start from the saved tree main(first(nested) second), whose children have the ids 1 and 2.
 * Changes and errors climb from a child to the main document, so those tests act on a child and
 * look at its ancestors.
 */
#include "savedtree.h"

#include <ztlib/datetime.h>
#include <ztlib/ztfile.h>
#include <ztlib/ztregkey.h>

#include <win/com.h>

using namespace ZtLib300;
using namespace zttest;
using testing::ElementsAre;

namespace {

using DocumentTree = SavedTree<>;

Bytes keyOf(const ZtDoc& document)
{
    Bytes key(ZtDoc::EncryptionKeySize);
    document.getEncryptionKey(key.data());
    return key;
}

bool hasElement(IStorage* storage, const wchar_t* name)
{
    win::ComPtr<IEnumSTATSTG> elements;
    storage->EnumElements(0, nullptr, 0, &elements);
    // Next hands over the name's memory, so the wrapper takes it inside the condition and frees it
    // on both paths.
    for (STATSTG element; elements->Next(1, &element, nullptr) == S_OK;) {
        if (win::UniqueCoTaskMem<wchar_t>(element.pwcsName).get() == std::wstring(name))
            return true;
    }
    return false;
}

} // namespace

TEST(DocumentKey, ComesFromTheUsersSettingThenTheMachinesAndPassesToChildren)
{
    // Reads the key through a new document after each change. The values stay in place between
    // calls, which is how the user's key later meets the machine's.
    const auto configure = [](HKEY root, const Bytes& key) {
        RegSetKeyValueW(root, ZtProductKey, L"DocumentKey", REG_BINARY, key.data(),
                        static_cast<DWORD>(key.size()));
        return keyOf(TestDocument());
    };
    EXPECT_EQ(keyOf(TestDocument()), Bytes(16, 0));
    // Only a value of exactly 16 bytes counts; 15 and 17 are ignored as if nothing were set.
    EXPECT_EQ(configure(HKEY_LOCAL_MACHINE, Bytes(15, 1)), Bytes(16, 0));
    EXPECT_EQ(configure(HKEY_LOCAL_MACHINE, Bytes(17, 1)), Bytes(16, 0));
    EXPECT_EQ(configure(HKEY_LOCAL_MACHINE, Bytes(16, 1)), Bytes(16, 1));
    EXPECT_EQ(configure(HKEY_CURRENT_USER, Bytes(16, 2)), Bytes(16, 2));

    TestDocument parent;
    parent.setEncryptionKey(Bytes(16, 3).data());
    EXPECT_EQ(keyOf(TestDocument(&parent, 0)), Bytes(16, 3));
}

TEST_F(DocumentTree, ChildrenTakeFreshIdsAndGoWithOrWithoutTheirStorage)
{
    // The constructor attaches the child to its parent. The next id is then 8, one above the
    // highest, though 3 to 6 are free.
    new TestDocument(&document, 7);
    EXPECT_EQ(document.addChild(L"next").getID(), 8u);
    EXPECT_EQ(document.childFromID(8)->GetPathName(), path.c_str());

    // Only direct children can be removed, so a grandchild is refused.
    EXPECT_FALSE(document.removeChild(&document.child(0).child(0)));
    // deleteChild leaves the child's storage in place, while removeChild destroys it too. Children
    // 7 and 8 remain.
    EXPECT_TRUE(document.deleteChild(document.childFromID(1)));
    EXPECT_TRUE(document.removeChild(document.childFromID(2)));
    EXPECT_EQ(document.getNChildren(), 2);
    EXPECT_TRUE(hasElement(document.getIStorage(), L"Subdocument 1"));
    EXPECT_FALSE(hasElement(document.getIStorage(), L"Subdocument 2"));
}

TEST_F(DocumentTree, StreamIdsStayAboveThoseSeenUntilTheyWrap)
{
    const auto create = [&](DWORD id, const wchar_t* prefix = nullptr) {
        constexpr UINT mode = CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive;
        return std::unique_ptr<ZtOleStreamFile>(document.openStream(id, mode, prefix)) != nullptr;
    };
    EXPECT_TRUE(create(12));
    EXPECT_EQ(document.assignStreamID(), 13u);
    EXPECT_TRUE(document.removeStream(12));
    EXPECT_FALSE(document.removeStream(12));

    // Compound file element names hold at most 31 characters. With 26 taken by the prefix, id 100
    // still fits and 99,998 does not.
    const std::wstring longPrefix(26, L'p');
    EXPECT_TRUE(create(100, longPrefix.c_str()));
    EXPECT_FALSE(create(99'998, longPrefix.c_str()));
    // The failed open still counted as seen, so 99,999 follows and then the counter wraps to 1.
    // After that a higher id no longer raises it: stream 5 is opened, yet the next id is 2.
    EXPECT_EQ(document.assignStreamID(), 99'999u);
    EXPECT_EQ(document.assignStreamID(), 1u);
    EXPECT_TRUE(create(5));
    EXPECT_EQ(document.assignStreamID(), 2u);
}

TEST_F(DocumentTree, ChangesClimbToTheMainDocumentAndStampItOnTheWay)
{
    TestDocument& child = document.child(1);
    document.setLastModificationDate(0);
    child.setLastModificationDate(0);

    // getModifiedFlag also takes the children into account, IsModified only the document's own
    // flag, which this call leaves alone.
    child.SetModifiedFlag(TRUE);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(document.getModifiedFlag());

    child.SetModifiedFlag(TRUE, FALSE, FALSE);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.getLastModificationDate(), 0);

    // Taken before the change, so a run across midnight still passes.
    const long today = GetTodayDate();
    child.SetModifiedFlag(TRUE, TRUE, TRUE);
    EXPECT_EQ(child.getLastModificationDate(), 0);
    EXPECT_GE(document.getLastModificationDate(), today);
}

TEST_F(DocumentTree, ErrorsReachEverySinkOnTheWayUp)
{
    struct Sink : ZtErrorSink {
        explicit Sink(Int16s toSet) : flagToSet(toSet) {}
        void recordError(ZtReturn code) override { codes.push_back(code); }
        void recordError(ZtReturn code, Int16s& flag) override
        {
            // Each sink must be handed a cleared flag. The top sink answers FALSE and the middle
            // one TRUE, and the caller must still end up with TRUE.
            EXPECT_EQ(std::exchange(flag, flagToSet), FALSE);
            recordError(code);
        }
        Int16s flagToSet;
        std::vector<ZtReturn> codes;
    } top(FALSE), middle(TRUE);
    TestDocument& grandchild = document.child(0).child(0);
    EXPECT_FALSE(grandchild.recordError(1));

    document.setErrorSink(&top);
    EXPECT_TRUE(grandchild.recordError(2));
    document.child(0).setErrorSink(&middle);
    // Resetting with a sink that is not the current one does nothing, or the middle sink would
    // miss code 3.
    document.child(0).resetErrorSink(&top);
    Int16s flag = FALSE;
    EXPECT_TRUE(grandchild.recordError(3, flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(document.OnSaveDocument((tempFolder() / "no" / "such.doc").c_str()));

    EXPECT_THAT(top.codes, ElementsAre(2, 3, ZtROleError));
    EXPECT_THAT(middle.codes, ElementsAre(3));
    // The sinks are locals and the fixture's document outlives them, so they are taken off first.
    document.resetErrorSink(&top);
    document.child(0).resetErrorSink(&middle);
}

TEST(DocumentLifetime, LastReleaseDeletesTheDocumentWithItsTemporaryFileAndTellsListeners)
{
    const TestHost host;
    struct Listener : ZtDoc::EventListener {
        void commandStackChanged(ZtDoc*) override {}
        void documentDestroyed(ZtDoc* document) override
        {
            // The listener takes itself off during the notification, so the document's pass over
            // its listeners has to bear a removal.
            document->removeListener(this);
            ++calls;
        }
        int calls = 0;
    } first, second;
    struct Temporary : TestDocument {
        explicit Temporary(const wchar_t* name) { m_tempFileName = name; }
    };

    const auto path = tempFolder() / "download.doc";
    auto* const document = new Temporary(path.c_str());
    ASSERT_EQ(document->stgCreateDocFile(path.c_str(), STGM_READWRITE | STGM_SHARE_EXCLUSIVE),
              S_OK);
    document->addChild(L"child");
    // The first listener is added twice but must be called once.
    for (Listener* listener : {&first, &second, &first})
        document->addListener(listener);
    document->addRef();
    document->addRef();

    // The count starts at zero: two references were taken, so the second release deletes the
    // document.
    document->release();
    EXPECT_EQ(first.calls, 0);
    document->release();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(std::filesystem::exists(path));
}
