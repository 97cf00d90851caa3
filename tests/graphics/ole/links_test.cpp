#include "dialogtest.h"

#include "support/imports.h"

#include <ztlib/ztolelinks.h>

namespace {

class Links : public OleDialogTest {
protected:
    static Link& addLink(Container& holder)
    {
        return objectOf<Link>(holder.addObject(0, linkClass));
    }
};

/// Runs silent, and with the dialogs.
class LinksInBothModes : public Links, public testing::WithParamInterface<bool> {};

TEST_P(LinksInBothModes, AChangedClassIsAcceptedAndAMissingSourceReportedOnce)
{
    const bool silent = GetParam();
    host.SetSilent(silent);
    document.addObject(1);
    Link& changed = addLink(document);
    Link& manual = addLink(document);
    Link& missing = addLink(document);
    Link& after = addLink(document);
    changed.classChanged = true;
    manual.updateOptions = OLEUPDATE_ONCALL;
    missing.updateStatus = MK_E_NOOBJECT;
    document.item(1).m_bLinkUnavail = TRUE;

    ModalScript script;
    script.expectMessageBox();
    EXPECT_EQ(document.updateOleLinks(), !silent);
    EXPECT_TRUE(document.updateOleLinks()) << "the second call does nothing";

    EXPECT_EQ(script.boxes().at(0).text, messageText(AFX_IDP_FAILED_TO_CONNECT));
    EXPECT_EQ(dialogs->updateRuns, silent ? 0 : 1);
    EXPECT_EQ(changed.calls, "update bind update unbind ");
    EXPECT_EQ(manual.calls, "");
    EXPECT_EQ(missing.calls, "update ");
    EXPECT_EQ(after.calls, silent ? "" : "update ");
    EXPECT_FALSE(document.item(1).m_bLinkUnavail);
    EXPECT_TRUE(document.item(3).m_bLinkUnavail);
}

TEST_P(LinksInBothModes, TheMainDocumentUpdatesThoseOfItsChildren)
{
    host.SetSilent(GetParam());
    document.addChild(L"child");
    Link& link = addLink(document.child(0));
    EXPECT_TRUE(document.child(0).updateOleLinks());
    EXPECT_EQ(link.calls, "");
    EXPECT_TRUE(document.updateOleLinks());
    EXPECT_EQ(link.calls, "update ");
}

INSTANTIATE_TEST_SUITE_P(Silent, LinksInBothModes, testing::Bool());

TEST_F(Links, AnUpdateDialogThatFailsOffersTheLinksDialog)
{
    host.SetSilent(FALSE);
    dialogs->canUpdate = false;
    const struct {
        int button;
        UINT linksDialog;
        bool result;
    } cases[] = {{IDOK, OLEUI_OK, false},
                 {IDC_PU_LINKS, OLEUI_OK, true},
                 {IDC_PU_LINKS, OLEUI_CANCEL, false}};
    for (const auto& each : cases) {
        Container holder;
        ASSERT_TRUE(holder.OnNewDocument());
        addLink(holder);
        dialogs->editLinks = [&](OLEUIEDITLINKSW&) { return each.linksDialog; };
        dialogs->promptUser = [&](int dialogTemplate) {
            EXPECT_EQ(dialogTemplate, IDD_CANNOTUPDATELINK);
            return each.button;
        };
        EXPECT_EQ(holder.updateOleLinks(), each.result);
    }
}

TEST_F(Links, Windows95IsPromptedInAnsi)
{
    const ReplacedImport version = pretendWindows95();
    host.SetSilent(FALSE);
    addLink(document);
    dialogs->canUpdate = false;
    dialogs->editLinks = [](OLEUIEDITLINKSW&) { return OLEUI_OK; };
    dialogs->promptUserInAnsi = [](int dialogTemplate, const char* appName) {
        EXPECT_EQ(dialogTemplate, IDD_CANNOTUPDATELINK);
        EXPECT_STREQ(ZtString(appName), AfxGetAppName());
        return IDC_PU_LINKS;
    };
    EXPECT_TRUE(document.updateOleLinks());
}

TEST_F(Links, AreFoundByTheirPlaceAmongAllItems)
{
    ZtString source;
    EXPECT_FALSE(document.addObject(1).getLinkSource(source));
    Link& link = addLink(document);
    EXPECT_TRUE(document.item(1).getLinkSource(source));
    EXPECT_STREQ(source, link.source.c_str());

    ZtOleUILinkInfo info(&document, 0);
    EXPECT_EQ(info.UpdateLink(0, FALSE, FALSE), E_POINTER);
    EXPECT_EQ(info.UpdateLink(3, FALSE, FALSE), E_POINTER);
    link.classChanged = true;
    link.updateStatus = E_FAIL;
    EXPECT_EQ(info.UpdateLink(2, FALSE, FALSE), E_FAIL);
    EXPECT_EQ(link.calls, "update bind update unbind ");
}

} // namespace
