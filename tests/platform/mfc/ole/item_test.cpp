/*
 * Checks OLE items inside a document: saving and loading, conversion, storage names, in-place
 * activation, links and the dialogs. Fake objects and links are registered under made-up class
 * numbers, so no real server is needed, and objectOf reaches into them to set or read their state.
 * Pictures come from a COleDataSource and are judged by drawing them. ModalScript prepares the
 * answer to a message box or dialog before the call that opens it, because that call blocks.
 */
#include <afxext.h>
#include <afxodlgs.h>

#include "fixtures/ole/fakeoleobject.h"
#include "fixtures/ole/pictures.h"
#include "support/files.h"
#include "support/modal.h"
#include "support/screenshot.h"

#include <gmock/gmock.h>

using namespace zttest;

namespace {

constexpr CLSID objectClass = {0x5A7B0001, 0, 0, {1}};
constexpr CLSID linkClass = {0x5A7B0002, 0, 0, {2}};
const CRect itemPlace(5, 10, 85, 50);

// The document may be left out because loading creates items through their class record, without
// arguments. The fixed position is what the activation test later expects of the in-place window.
class Item : public COleClientItem {
    DECLARE_SERIAL(Item)

public:
    explicit Item(COleDocument* document = nullptr) : COleClientItem(document) {}
    void OnGetItemPosition(CRect& position) override { position = itemPlace; }
};

IMPLEMENT_SERIAL(Item, COleClientItem, 1)

class Document : public COleDocument {
public:
    explicit Document(BOOL compound = TRUE)
    {
        EnableCompoundFile(compound);
        // The tests keep documents on the stack, so closing must not delete them.
        m_bAutoDelete = FALSE;
    }

    // The constructor adds the item to the document, which then owns and deletes it.
    Item& addItem() { return *new Item(this); }

    // Sets the path only after saving, since OnSaveDocument compares the new path with the current
    // one to tell Save from Save As.
    bool saveAs(const std::filesystem::path& path)
    {
        const bool saved = OnSaveDocument(path.c_str());
        SetPathName(path.c_str(), FALSE);
        return saved;
    }

    std::vector<COleClientItem*> items() const
    {
        std::vector<COleClientItem*> list;
        POSITION position = GetStartPosition();
        while (COleClientItem* item = GetNextClientItem(position))
            list.push_back(item);
        return list;
    }
};

class View : public CView {
    void OnDraw(CDC*) override {}
};

template <class Fake = FakeOleObject<>>
Fake& objectOf(const COleClientItem& item)
{
    // Throws if the item holds another kind of fake, so a wrong template argument ends the test.
    return dynamic_cast<Fake&>(*item.m_lpObject);
}

void offerDib(COleDataSource& source)
{
    source.CacheGlobalData(CF_DIB, twoColourDib());
}

void offerEmf(COleDataSource& source)
{
    const win::WindowDC screen;
    const auto himetric = [&](int millimetres, int pixels) {
        // The frame of a metafile is given in hundredths of a millimetre. On a screen 480 mm and
        // 1920 pixels wide, 100 pixels are 100 * 48000 / 1920 = 2500.
        return MulDiv(100, GetDeviceCaps(screen.get(), millimetres) * 100,
                      GetDeviceCaps(screen.get(), pixels));
    };
    const RECT frame{0, 0, himetric(HORZSIZE, HORZRES), himetric(VERTSIZE, VERTRES)};
    const HDC recorder = CreateEnhMetaFileW(screen.get(), nullptr, &frame, nullptr);
    STGMEDIUM medium{.tymed = TYMED_ENHMF,
                     .hEnhMetaFile = CloseEnhMetaFile(withTwoColours(recorder))};
    // Hands the metafile over to the source, which frees it.
    source.CacheData(CF_ENHMETAFILE, &medium);
}

bool insertPicture(Item& item, void (*offer)(COleDataSource&))
{
    COleDataSource source;
    offer(source);
    COleDataObject data;
    // FALSE leaves the reference with source, which lives on the stack and outlasts data.
    data.Attach(&source.m_xDataObject, FALSE);
    return item.CreateStaticFromData(&data);
}

void expectRedBesideBlue(COleClientItem& item)
{
    EXPECT_EQ(item.GetType(), OT_STATIC);
    expectTwoColours([&](CDC* dc, const RECT* area) { return item.Draw(dc, area); });
}

bool hasSubStorage(IStorage* root, const wchar_t* name)
{
    win::ComPtr<IStorage> storage;
    // Other errors count as found: a storage that is already open refuses a second opening but
    // does exist.
    return root->OpenStorage(name, nullptr, STGM_SHARE_EXCLUSIVE, nullptr, 0,
                             storage.GetAddressOf()) != STG_E_FILENOTFOUND;
}

// Runs OLE for the whole suite and registers the two fake classes for each test. TearDown runs
// after the test's own documents are gone, so a live count above zero means that an item or
// document kept a reference.
class OleItems : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(AfxOleInit()); }
    static void TearDownTestSuite() { AfxOleTerm(); }
    void TearDown() override { EXPECT_EQ(FakeOleObject<>::liveCount + FakeOleLink::liveCount, 0); }

    CWinApp app;
    RegisteredClass objects{objectClass, [] { return win::makeCom<FakeOleObject<>>(objectClass); }};
    RegisteredClass links{linkClass, [] { return win::makeCom<FakeOleLink>(linkClass); }};
    const std::filesystem::path first = tempFolder() / "first.doc";
    const std::filesystem::path second = tempFolder() / "second.doc";
};

TEST_F(OleItems, SurviveSaveSaveAsAndReopenInBothForms)
{
    for (const BOOL compound : {TRUE, FALSE}) {
        SCOPED_TRACE(compound ? "compound file" : "plain file");
        {
            Document document(compound);
            ASSERT_TRUE(document.OnNewDocument());
            ASSERT_TRUE(insertPicture(document.addItem(), offerDib));
            // Stays blank throughout; saving must skip it without upsetting the items around it.
            document.addItem();
            ASSERT_TRUE(document.saveAs(first));

            ASSERT_TRUE(insertPicture(document.addItem(), offerEmf));
            Item& embedded = document.addItem();
            ASSERT_TRUE(embedded.CreateNewItem(objectClass, OLERENDER_NONE));
            objectOf(embedded).value = 42;
            // The same path as before makes this a plain Save over existing storages; the next
            // line is a Save As, which has to carry every item to a new file.
            ASSERT_TRUE(document.saveAs(first));
            ASSERT_TRUE(document.saveAs(second));
            expectRedBesideBlue(*document.items().at(0));
        }
        for (const auto& path : {first, second}) {
            Document document(compound);
            ASSERT_TRUE(document.OnOpenDocument(path.c_str()));
            const auto items = document.items();
            ASSERT_EQ(items.size(), 3u) << "the blank item is not saved";
            expectRedBesideBlue(*items[0]);
            expectRedBesideBlue(*items[1]);
            EXPECT_EQ(items[2]->GetType(), OT_EMBEDDED);
            EXPECT_EQ(objectOf(*items[2]).value, 42);
            // Loading and drawing must not mark the document as changed.
            EXPECT_FALSE(document.IsModified());
        }
    }
}

TEST_F(OleItems, APictureThatWasNeverDrawnSurvivesSaveAs)
{
    {
        Document document;
        ASSERT_TRUE(insertPicture(document.addItem(), offerDib));
        ASSERT_TRUE(document.saveAs(first));
    }
    {
        Document document;
        ASSERT_TRUE(document.OnOpenDocument(first.c_str()));
        // The item has not been drawn or otherwise used since loading, so its picture has to reach
        // the new file from the stored data.
        ASSERT_TRUE(document.saveAs(second));
    }
    Document document;
    ASSERT_TRUE(document.OnOpenDocument(second.c_str()));
    expectRedBesideBlue(*document.items().at(0));
}

TEST_F(OleItems, ConversionChangesTheClassAndAFailedOneKeepsTheObject)
{
    constexpr CLSID otherClass = {0x5A7B0003, 0, 0, {3}};
    const RegisteredClass others{otherClass,
                                 [&] { return win::makeCom<FakeOleObject<>>(otherClass); }};
    Document document;
    Item& item = document.addItem();
    ASSERT_TRUE(item.CreateNewItem(objectClass, OLERENDER_NONE));
    objectOf(item).value = 7;

    // No class is registered under this number, so the conversion fails and the old object must
    // still answer.
    EXPECT_FALSE(item.ConvertTo({0x5A7B0004, 0, 0, {4}}));
    EXPECT_EQ(objectOf(item).classId, objectClass);

    COleConvertDialog dialog(&item);
    // Sets the choice directly, as if the dialog had been shown and closed.
    dialog.m_cv.clsidNew = otherClass;
    ASSERT_TRUE(dialog.DoConvert(&item));
    EXPECT_EQ(objectOf(item).classId, otherClass);
    EXPECT_EQ(objectOf(item).value, 7);
    // The flag in the storage tells the new class that the data was written by another one.
    EXPECT_EQ(GetConvertStg(item.m_lpStorage), S_OK);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(OleItems, AMissingSubStorageFailsTheLoadAndLeavesNoItem)
{
    {
        Document document;
        ASSERT_TRUE(document.addItem().CreateNewItem(objectClass, OLERENDER_NONE));
        ASSERT_TRUE(document.addItem().CreateNewItem(objectClass, OLERENDER_NONE));
        ASSERT_TRUE(document.saveAs(first));
        // Releases the items so that none holds its storage open when the element is destroyed.
        document.DeleteContents();
        ASSERT_EQ(document.m_lpRootStg->DestroyElement(L"Embedding 2"), S_OK);
        ASSERT_EQ(document.m_lpRootStg->Commit(STGC_DEFAULT), S_OK);
    }
    ModalScript script;
    script.expectMessageBox();
    Document document;
    EXPECT_FALSE(document.OnOpenDocument(first.c_str()));
    // The first item was intact, but a failed load must not leave a partial document.
    EXPECT_TRUE(document.items().empty());
}

TEST_F(OleItems, ANewItemTakesNoStorageOfAnotherAndAFailedOneLeavesNone)
{
    Document document;
    ASSERT_TRUE(document.OnNewDocument());
    Item& notLoadedYet = document.addItem();
    ASSERT_TRUE(insertPicture(notLoadedYet, offerDib));
    // Plain delete removes the object but leaves its storage "Embedding 1" behind, unlike Delete()
    // further down.
    delete &notLoadedYet;
    // Winds the counter back to a number whose storage exists. The next item must pass over 1 and
    // take 2; after its failure the retry takes 3.
    document.m_dwNextItemNumber = 1;

    Item& item = document.addItem();
    EXPECT_FALSE(insertPicture(item, [](COleDataSource&) {}));
    EXPECT_EQ(item.GetLastStatus(), DV_E_FORMATETC);
    EXPECT_EQ(item.m_dwItemNumber, 2u);
    EXPECT_FALSE(hasSubStorage(document.m_lpRootStg, L"Embedding 2"));

    ASSERT_TRUE(insertPicture(item, offerDib));
    EXPECT_TRUE(hasSubStorage(document.m_lpRootStg, L"Embedding 3"));
    item.Delete();
    EXPECT_FALSE(hasSubStorage(document.m_lpRootStg, L"Embedding 3"));
    EXPECT_TRUE(hasSubStorage(document.m_lpRootStg, L"Embedding 1"));
}

TEST_F(OleItems, InPlaceActivationBorrowsTheFrameAndGivesItBack)
{
    Document document;
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, L"", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
    // The frame and view delete themselves with their windows, so destroying the frame is the only
    // cleanup. It runs before document ends.
    const win::ScopeExit closeFrame([&] { frame->DestroyWindow(); });
    auto* view = new View;
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), frame,
                             AFX_IDW_PANE_FIRST));
    // Lets the view fill the frame, so that its top edge shows any space taken for tools.
    frame->RecalcLayout();
    const auto viewTop = [&] {
        CRect place;
        view->GetWindowRect(&place);
        return place.top;
    };
    const int topBefore = viewTop();

    Item& item = document.addItem();
    ASSERT_TRUE(item.CreateNewItem(objectClass, OLERENDER_NONE));
    ASSERT_TRUE(item.DoVerb(OLEIVERB_SHOW, view));
    EXPECT_EQ(item.GetItemState(), COleClientItem::activeUIState);
    EXPECT_EQ(document.GetInPlaceActiveItem(view), &item);
    CRect place;
    item.GetInPlaceWindow()->GetWindowRect(&place);
    view->ScreenToClient(&place);
    EXPECT_EQ(place, itemPlace);

    const BORDERWIDTHS tools{0, 30, 0, 0};
    // Plays the server asking for 30 pixels of tool space at the top, which must push the view
    // down by as much.
    EXPECT_EQ(objectOf(item).frame->SetBorderSpace(&tools), S_OK);
    EXPECT_EQ(viewTop(), topBefore + 30);
    objectOf(item).viewSink->OnViewChange(DVASPECT_CONTENT, -1);
    EXPECT_TRUE(document.IsModified());

    item.Close();
    EXPECT_EQ(viewTop(), topBefore);
    EXPECT_EQ(item.GetItemState(), COleClientItem::loadedState);
    EXPECT_EQ(item.GetActiveView(), nullptr);
}

TEST_F(OleItems, LinksAreNumberedByPlaceAndAMissingSourceIsReported)
{
    Document document;
    ASSERT_TRUE(document.addItem().CreateNewItem(objectClass, OLERENDER_NONE));
    Item& link = document.addItem();
    ASSERT_TRUE(link.CreateNewItem(linkClass, OLERENDER_NONE));
    COleUILinkInfo info(&document);
    // Links go by their place among the items: the embedding is 1, the link is 2, and 0 both
    // starts and ends the walk.
    EXPECT_EQ(info.GetNextLink(0), 2u);
    EXPECT_EQ(info.GetNextLink(2), 0u);
    EXPECT_EQ(info.UpdateLink(3, TRUE, FALSE), E_INVALIDARG);

    ModalScript script;
    script.expectMessageBox();
    objectOf<FakeOleLink>(link).updateStatus = MK_E_CANTOPENFILE;
    // Only the second call asks for an error message, which matches the one box the script
    // expects.
    EXPECT_EQ(info.UpdateLink(2, FALSE, FALSE), MK_E_CANTOPENFILE);
    EXPECT_EQ(info.UpdateLink(2, TRUE, FALSE), MK_E_CANTOPENFILE);

    win::UniqueCoTaskMem<wchar_t> name;
    ULONG fileNameLength = 0;
    // Starts as TRUE so that the FALSE below must have been written by the call.
    BOOL available = TRUE;
    EXPECT_EQ(
        info.GetLinkSource(2, name.put(), &fileNameLength, nullptr, nullptr, &available, nullptr),
        S_OK);
    EXPECT_STREQ(name.get(), L"C:\\source.dat");
    EXPECT_EQ(fileNameLength, 13u);
    EXPECT_FALSE(available);

    EXPECT_EQ(info.SetLinkUpdateOptions(2, OLEUPDATE_ONCALL), S_OK);
    // The link was just set to update on call, so the dialog has nothing to do and ends without
    // being shown.
    EXPECT_EQ(COleUpdateDialog(&document).DoModal(), IDCANCEL) << "no link is automatic";
}

TEST_F(OleItems, ThePasteDialogOffersThePictureOnTheClipboard)
{
    EXPECT_FALSE(COleClientItem::CanPasteLink());
    // On the heap because the clipboard keeps a reference to it after this call; emptying the
    // clipboard at the end lets it go.
    auto* source = new COleDataSource;
    offerDib(*source);
    source->SetClipboard();
    EXPECT_TRUE(COleClientItem::CanPaste());

    COlePasteSpecialDialog dialog;
    dialog.AddStandardFormats();
    ModalScript script;
    // Posted, not sent, so that this callback returns before the dialog starts to close.
    script.expectDialog([](HWND window) { PostMessageW(window, WM_COMMAND, IDOK, 0); });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSelectionType(), COlePasteSpecialDialog::pasteStatic);

    Document document;
    COleDataObject data;
    // The dialog keeps its own reference to the data, so it must outlive this object.
    data.Attach(dialog.m_ps.lpSrcDataObj, FALSE);
    Item& item = document.addItem();
    ASSERT_TRUE(item.CreateStaticFromData(&data));
    expectRedBesideBlue(item);
    OleSetClipboard(nullptr);
}

TEST_F(OleItems, TheInsertDialogGivesTheChosenFile)
{
    COleInsertDialog dialog;
    // The file must exist before the dialog will accept its name.
    ASSERT_TRUE(Document().saveAs(first));
    ModalScript script;
    script.expectDialog([&](HWND window) {
        // Sent, so the dialog has switched to its file page before the name is entered; the OK
        // that follows is posted.
        SendMessageW(FindWindowExW(window, nullptr, L"Button", L"Create From File"), BM_CLICK, 0,
                     0);
        SetWindowTextW(FindWindowExW(window, nullptr, L"Edit", nullptr), first.c_str());
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSelectionType(), COleInsertDialog::insertFromFile);
    EXPECT_STREQ(dialog.GetPathName(), first.c_str());
}

} // namespace
