// Insert Object, Paste Special and Convert.
#include "dialogtest.h"

using testing::ElementsAre;

namespace {

class OleCommands : public OleDialogTest {
protected:
    void insert(REFCLSID classId, UINT answer = OLEUI_OK)
    {
        dialogs->insertObject = [&](OLEUIINSERTOBJECTW& dialog) {
            dialog.clsid = classId;
            return answer;
        };
        view.OnInsertObject();
    }

    void paste(CLIPFORMAT format)
    {
        dialogs->pasteSpecial = [&](OLEUIPASTESPECIALW& dialog) -> UINT {
            if (!dialog.lpSrcDataObj)
                OleGetClipboard(&dialog.lpSrcDataObj);
            for (int index = 0; index < dialog.cPasteEntries; ++index) {
                if (dialog.arrPasteEntries[index].fmtetc.cfFormat == format)
                    return dialog.nSelectedIndex = index, OLEUI_OK;
            }
            return OLEUI_CANCEL;
        };
        view.OnEditPasteSpecial();
    }

    void expectFailureToCreate(const std::function<void()>& command)
    {
        ModalScript script;
        script.expectMessageBox();
        command();
        EXPECT_EQ(script.boxes().at(0).text, messageText(AFX_IDP_FAILED_TO_CREATE));
        EXPECT_THAT(document.items(), ElementsAre());
    }

    StackFrame frame;
    ContainerView& view = ContainerView::openOn(document, frame);
};

TEST_F(OleCommands, InsertObjectKeepsAndShowsOnlyAnItemThatWasMadeAndAccepted)
{
    insert(objectClass, OLEUI_CANCEL);
    expectFailureToCreate([&] { insert(IID_IStream); });
    view.makesItems = false;
    expectFailureToCreate([&] { insert(objectClass); });

    view.makesItems = true;
    view.acceptsItems = false;
    insert(objectClass);
    EXPECT_THAT(document.items(), ElementsAre());

    view.acceptsItems = true;
    view.allowsActivation = false;
    insert(objectClass);
    view.allowsActivation = true;
    insert(objectClass);
    ASSERT_EQ(document.items().size(), 2u);
    EXPECT_EQ(document.GetInPlaceActiveItem(&view), &document.item(1));
    document.item(1).Close();
}

TEST_F(OleCommands, PasteSpecialTakesAPrivateFormatOrMakesAnItemOfTheChosenOne)
{
    auto* const source = new COleDataSource;
    source->CacheGlobalData(CF_DIB, twoColourDib());
    source->SetClipboard();
    const win::ScopeExit emptyClipboard([] { OleSetClipboard(nullptr); });

    paste(CF_PRIVATEFIRST);
    EXPECT_THAT(view.pastedFormats, ElementsAre(CF_PRIVATEFIRST));
    expectFailureToCreate([&] { paste(CF_METAFILEPICT); });

    paste(CF_DIB);
    ASSERT_EQ(document.items().size(), 1u);
    expectPicture(document.item(0));
}

TEST_F(OleCommands, PasteSpecialEmbedsAnObject)
{
    ZtOleItem& copied = document.addObject(42);
    ASSERT_TRUE(document.DoSave((tempFolder() / "saved.doc").c_str()));
    const auto embedded = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"Embedded Object"));
    STGMEDIUM medium{.tymed = TYMED_ISTORAGE, .pstg = copied.m_lpStorage};
    medium.pstg->AddRef();
    auto* const source = new COleDataSource;
    source->CacheData(embedded, &medium);
    source->SetClipboard();
    const win::ScopeExit emptyClipboard([] { OleSetClipboard(nullptr); });

    paste(embedded);
    ASSERT_EQ(document.items().size(), 2u);
    EXPECT_EQ(objectOf(document.item(1)).value, 42);
}

TEST_F(OleCommands, ConvertGivesTheSelectedItemAnotherClass)
{
    const auto convert = [&] { view.OnCmdMsg(ID_OLE_EDIT_CONVERT, CN_COMMAND, nullptr, nullptr); };
    ZtOleItem& item = document.addObject(42);
    convert();

    view.selection = &item;
    dialogs->convert = [](OLEUICONVERTW& dialog) -> UINT {
        EXPECT_TRUE(dialog.dwFlags & CF_SELECTCONVERTTO);
        dialog.clsidNew = otherClass;
        return OLEUI_OK;
    };
    convert();
    EXPECT_EQ(objectOf(item).classId, otherClass);
    EXPECT_EQ(objectOf(item).value, 42);
    EXPECT_NE(item.m_dwConnection, 0u);

    objectOf(item).traits = OLEMISC_STATIC;
    item.fixAfterConvert();
    EXPECT_EQ(item.m_dwConnection, 0u);
}

} // namespace
