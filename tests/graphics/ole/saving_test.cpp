/*
 * Checks that the items of a document and of its child survive being saved, saved under another
 * name, copied and reopened, and that a failed save does them no harm. The fixture numbers the
 * embedded objects, so a test can compare the numbers held by the open document with those found
 * in a file. Faults are switched on through status fields and a hook of the test objects, a save
 * is tried, and the same document then has to save properly once the fault is gone.
 */
#include "container.h"

using testing::ElementsAre;

namespace {

class ItemSaving : public ContainerTest {
protected:
    /// Gives the document and a child of it a picture and two objects each.
    void populate()
    {
        document.addChild(L"child");
        // The count runs on from the main document to its child: the main one gets 1 and 2, the
        // child 3 and 4. In both, item 0 is the picture.
        LONG value = 0;
        for (Container* each : {&document, &document.child(0)}) {
            ASSERT_TRUE(each->newItem().createFromDIB(twoColourDib()));
            each->addObject(++value);
            each->addObject(++value);
        }
    }

    /// The values of the objects in a populated tree, all of whose items must be in good order.
    static std::vector<LONG> valuesIn(Container& main)
    {
        std::vector<LONG> values;
        // Walks in the order in which populate() numbered the objects, so an untouched tree gives
        // 1, 2, 3, 4. Items behind index 2 are not looked at.
        for (Container* each : {&main, &main.child(0)}) {
            expectPicture(each->item(0));
            for (const size_t index : {1, 2}) {
                EXPECT_TRUE(objectOf(each->item(index)).isUsable()) << values.size();
                values.push_back(objectOf(each->item(index)).value);
            }
        }
        return values;
    }

    static std::vector<LONG> valuesIn(const std::filesystem::path& path)
    {
        // A copy is opened because the document under test may still hold the file itself. A file
        // that does not open gives an empty list, which matches none of the lists of four values
        // that the tests expect.
        const auto copy = tempFolder() / "copy.doc";
        writeFile(copy, readFile(path));
        Container reopened;
        return reopened.open(copy.c_str()) ? valuesIn(reopened) : std::vector<LONG>();
    }

    const std::filesystem::path first = tempFolder() / "first.doc";
    const std::filesystem::path second = tempFolder() / "second.doc";
};

TEST_F(ItemSaving, PicturesSurviveSaveSaveAsAndReopen)
{
    const auto expectPictures = [](Container& holder) {
        ASSERT_EQ(holder.items().size(), 3u);
        for (ZtOleItem* item : holder.items()) {
            SCOPED_TRACE(item->m_dwItemNumber);
            expectPicture(*item);
        }
    };
    {
        Container made;
        ASSERT_TRUE(made.OnNewDocument());
        ASSERT_TRUE(made.newItem().createFromDIB(twoColourDib()));
        ASSERT_TRUE(made.newItem().createFromWMF(twoColourWmf()));
        ASSERT_TRUE(made.newItem().createFromEMF(twoColourEmf()));
        ASSERT_TRUE(made.DoSave(first.c_str()));
        // This save goes to the file that the first one has just made the document's own.
        ASSERT_TRUE(made.DoSave(first.c_str()));
        expectPictures(made);
    }
    {
        // Nothing is drawn here, so the pictures are saved without having been read.
        Container untouched;
        ASSERT_TRUE(untouched.open(first.c_str()));
        // The first save stays in the document's file and the second moves to a new one, so both
        // ways have to carry unread pictures over.
        ASSERT_TRUE(untouched.DoSave(first.c_str()));
        ASSERT_TRUE(untouched.DoSave(second.c_str()));
    }
    for (const auto& path : {first, second}) {
        Container reopened;
        ASSERT_TRUE(reopened.open(path.c_str()));
        expectPictures(reopened);
    }
}

TEST_F(ItemSaving, AFailedSaveLeavesEveryItemUsableAndSaveable)
{
    populate();
    // This item gets no content, so the saves below must cope with a blank one too. It comes
    // fourth, where valuesIn() does not look.
    document.newItem();
    ASSERT_TRUE(document.DoSave(first.c_str()));
    Embedded& last = objectOf(document.child(0).item(2));
    Embedded& outer = objectOf(document.item(2));

    // The faults strike at different points of the save: between child and main document, in an
    // object of the child, and in an object of the main document. The hook fails for the main
    // document alone, and switching it off installs a hook that reports success.
    const std::pair<const char*, std::function<void(bool)>> faults[] = {
        {"after the child has been saved",
         [&](bool on) {
             document.afterText = [on](TestDocument& saved, ZtArchive&) {
                 return on && saved.isMainDocument() ? ZT_ERROR(FEDiskFull) : ZtRNoError;
             };
         }},
        {"in the child's object", [&](bool on) { last.saveStatus = on ? STG_E_MEDIUMFULL : S_OK; }},
        {"in the main object", [&](bool on) { outer.saveStatus = on ? STG_E_MEDIUMFULL : S_OK; }},
    };
    for (const auto& [where, setFault] : faults) {
        SCOPED_TRACE(where);
        // The old value stays in `saved` while the object moves on by one. In the first round the
        // file holds 4 and the open object 5, so the two cannot be confused.
        const LONG saved = last.value++;
        setFault(true);
        // Tries a save in place and one under another name; the open items must keep the new value
        // after both.
        for (const auto& path : {first, second}) {
            EXPECT_FALSE(document.DoSave(path.c_str()));
            EXPECT_THAT(valuesIn(document), ElementsAre(1, 2, 3, saved + 1));
        }
        // The last good file must still hold the value from before the failed saves.
        EXPECT_THAT(valuesIn(first), ElementsAre(1, 2, 3, saved));

        setFault(false);
        EXPECT_TRUE(document.DoSave(first.c_str()));
        EXPECT_THAT(valuesIn(first), ElementsAre(1, 2, 3, saved + 1));
    }
}

TEST_F(ItemSaving, AnObjectThatKeepsItsStorageFailsTheSaveButNotTheNext)
{
    populate();
    ASSERT_TRUE(document.DoSave(first.c_str()));

    for (Container* holder : {&document.child(0), &document}) {
        Embedded& stubborn = objectOf(holder->item(2));
        // From here on the object refuses to let go of its storage.
        stubborn.handsOffStatus = E_FAIL;
        EXPECT_FALSE(document.DoSave(first.c_str()));
        // The document must still count as changed, since the save did not go through.
        EXPECT_TRUE(document.IsModified());
        EXPECT_THAT(valuesIn(document), ElementsAre(1, 2, 3, 4));

        stubborn.handsOffStatus = S_OK;
        EXPECT_TRUE(document.DoSave(first.c_str()));
        EXPECT_THAT(valuesIn(first), ElementsAre(1, 2, 3, 4));
    }
}

TEST_F(ItemSaving, TheTemporaryFileOfAFailedHandsOffGoesWhenTheDocumentLeavesIt)
{
    const auto fileCount = [] {
        return std::ranges::distance(std::filesystem::recursive_directory_iterator(tempFolder()));
    };
    const auto failToSave = [](Container& holder, const std::filesystem::path& path) {
        // The refusal holds for this one save, as later saves of the same object must succeed.
        const win::ScopedValue stubborn(objectOf(holder.item(0)).handsOffStatus, E_FAIL);
        EXPECT_FALSE(holder.DoSave(path.c_str()));
    };
    document.addObject(1);
    ASSERT_TRUE(document.DoSave(first.c_str()));
    const auto before = fileCount();

    // Whatever extra files two failures in a row leave, one good save has to clear away, which
    // brings the count back to where it began.
    failToSave(document, first);
    failToSave(document, first);
    EXPECT_GT(fileCount(), before);
    EXPECT_TRUE(document.DoSave(first.c_str()));
    EXPECT_EQ(fileCount(), before);

    failToSave(document, first);
    EXPECT_TRUE(document.DoSave(second.c_str()));
    // The one new entry is second.doc itself. The temporary file has to go even though the
    // document moved to another path.
    EXPECT_EQ(fileCount(), before + 1);
    {
        // This document reuses first.doc, which the other one has left for second.doc. No good
        // save follows its failed one, so closing it at the end of the block has to remove the
        // temporary file.
        Container closed;
        ASSERT_TRUE(closed.OnNewDocument());
        closed.addObject(2);
        ASSERT_TRUE(closed.DoSave(first.c_str()));
        failToSave(closed, first);
    }
    EXPECT_EQ(fileCount(), before + 1);
}

TEST_F(ItemSaving, ACopyLeavesTheItemsWhereTheyAreAndASaveInPlaceWritesOnlyChanges)
{
    populate();
    ASSERT_TRUE(document.DoSave(first.c_str()));
    // The document must still belong to first.doc afterwards, which the save through its own
    // storage below shows by changing that file.
    ASSERT_EQ(document.doSaveCopyAs(second.c_str(), 0, 0), ZtRNoError);
    EXPECT_THAT(valuesIn(second), ElementsAre(1, 2, 3, 4));

    Embedded& changed = objectOf(document.child(0).item(1));
    Embedded& unchanged = objectOf(document.item(1));
    changed.value = 30;
    // With the flag cleared and the counter at 0, a single write of this object would show.
    unchanged.dirty = false;
    unchanged.saves = 0;
    // TRUE says that the storage is the one the document already lives in, so unchanged objects
    // can be left out.
    ASSERT_EQ(document.save(document.getIStorage(), TRUE), ZtRNoError);
    EXPECT_EQ(unchanged.saves, 0);
    EXPECT_THAT(valuesIn(document), ElementsAre(1, 2, 30, 4));
    EXPECT_THAT(valuesIn(first), ElementsAre(1, 2, 30, 4));
}

TEST_F(ItemSaving, ItemsFollowTheDocumentIntoAStorageOfTheHosts)
{
    populate();
    // The first round goes straight from save to saveCompleted. The second lets go of the storage
    // in between, as a host may do under the rules of IPersistStorage, and takes it up again from
    // the argument of saveCompleted.
    for (const bool handsOff : {false, true}) {
        win::ComPtr<IStorage> storage;
        ASSERT_EQ(StgCreateDocfile((handsOff ? first : second).c_str(),
                                   STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                   &storage),
                  S_OK);
        ASSERT_EQ(document.save(storage.Get(), FALSE), ZtRNoError);
        if (handsOff)
            document.handsOffStorage();
        document.saveCompleted(storage.Get());
        EXPECT_THAT(valuesIn(document), ElementsAre(1, 2, 3, 4));
    }
}

TEST_F(ItemSaving, AnItemIsMadeFromACopyOfAStorage)
{
    ZtOleItem& source = document.addObject(42);
    ASSERT_TRUE(document.DoSave(first.c_str()));
    ZtOleItem& copy = document.newItem();
    ASSERT_TRUE(copy.createFromIStorage(source.m_lpStorage));
    EXPECT_EQ(objectOf(copy).value, 42);
    EXPECT_NE(copy.m_dwItemNumber, source.m_dwItemNumber);

    // Without this stream the object cannot be loaded, so making an item from the storage must
    // fail.
    ASSERT_EQ(source.m_lpStorage->DestroyElement(L"Value"), S_OK);
    ZtOleItem& broken = document.newItem();
    EXPECT_FALSE(broken.createFromIStorage(source.m_lpStorage));
    EXPECT_EQ(broken.GetLastStatus(), STG_E_FILENOTFOUND);
    EXPECT_TRUE(broken.IsBlank());
    // The failed item is the third of the document, and no storage under its number may stay
    // behind.
    EXPECT_EQ(document.getIStorage()->DestroyElement(L"Embedding 3"), STG_E_FILENOTFOUND);
}

TEST_F(ItemSaving, TheRecordHoldsNumberMonikerFlagAndAspect)
{
    // 0x0106 counts as taken, so the next item gets 0x0107.
    document.fixupNextItemNumber(0x0106);
    ZtOleItem& item = document.addObject(5);
    item.m_bMoniker = TRUE;
    item.SetDrawAspect(DVASPECT_ICON);
    ASSERT_TRUE(document.DoSave(first.c_str()));

    ZtOleStreamFile stream;
    ASSERT_TRUE(stream.openStream(document.getIStorage(), L"Items", STGM_SHARE_EXCLUSIVE));
    Bytes bytes(stream.getLength());
    DWORD count = 0;
    stream.read(bytes.data(), stream.getLength(), count);
    // High bytes come first. The length word counts the 12 bytes behind it: the number 0x0107, the
    // moniker flag 1, the aspect 4 for DVASPECT_ICON and a last word of 0.
    EXPECT_FALSE(std::ranges::search(bytes, fromHex("000C 00000107 0001 00000004 0000")).empty());

    writeFile(second, readFile(first));
    Container reopened;
    ASSERT_TRUE(reopened.open(second.c_str()));
    EXPECT_TRUE(reopened.item(0).m_bMoniker);
    EXPECT_EQ(reopened.item(0).GetDrawAspect(), DVASPECT_ICON);
    // Numbering goes on behind the number that was read, 0x0107, so a new item does not collide
    // with a loaded one.
    EXPECT_EQ(reopened.addObject(6).m_dwItemNumber, 0x0108u);
}

} // namespace
