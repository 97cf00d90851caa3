/*
 * Runs the document properties dialog on a test document and checks what reaches the summary
 * information. Each script is registered before DoModal, which blocks until the script, run while
 * the dialog is open, has closed it. The results are then read back from the document. Both tests
 * start from a new document titled Sales with its thumbnail option off.
 */
#include "support/document.h"
#include "support/host.h"
#include "support/layout.h"
#include "support/screenshot.h"

#include <ztlib/ztdocproperties.h>
#include <ztlib/ztsumminfo.h>
#include <ztres/documents.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

class DocProperties : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(document.OnNewDocument());
        summary().SetTitle(L"Sales");
        document.setSaveThumbnail(FALSE);
    }

    ZtSummInfo& summary() { return *document.getSummInfo(); }

    // The fields are children of the page, not of the sheet, so the lookup goes through the page
    // that is active at the time. Switch pages before asking for a control of the other one.
    static HWND item(HWND sheet, int id)
    {
        return GetDlgItem(PropSheet_GetCurrentPageHwnd(sheet), id);
    }

    TestHost host;
    TestDocument document;
    ModalScript script;
};

TEST_F(DocProperties, StoresWhatTheUserTypedOnlyWhenConfirmed)
{
    ZtDocPropertiesDialog dialog(&document, nullptr, TRUE);
    script.expectDialog([](HWND sheet) {
        retype(item(sheet, IDC_SUMMARY_TITLE), L"Discarded");
        // The page is changed before Escape, so cancelling must also discard text on a page that
        // has already been left.
        pressKey(VK_TAB, {VK_CONTROL});
        pressKey(VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), FALSE);
    EXPECT_STREQ(summary().GetTitle(), L"Sales");

    // The same dialog object runs again and must show the stored title, not the one that was
    // discarded.
    script.expectDialog([&](HWND sheet) {
        EXPECT_EQ(dialog.GetPageCount(), 2);
        EXPECT_EQ(windowText(item(sheet, IDC_SUMMARY_TITLE)), L"Sales");
        EXPECT_EQ(windowText(item(sheet, IDC_SUMMARY_APPLICATION)), AfxGetAppName());
        retype(item(sheet, IDC_SUMMARY_TITLE), L"Продажи");
        // Each Tab moves to the next field, so the words land by tab order: subject, author,
        // keywords, comments, template. Changing that order in the dialog template breaks the
        // checks after DoModal.
        for (const wchar_t* text : {L"Quarter", L"Ada", L"north", L"Draft", L"Plain"}) {
            pressKey(VK_TAB);
            typeText(text);
        }
        // SetUp switched the option off, so one click turns it on.
        click(item(sheet, IDC_SUMMARY_THUMBNAIL));
        expectCleanLayout(sheet);
        Screenshot::ofWindow(sheet).save("properties-summary");

        pressKey(VK_TAB, {VK_CONTROL});
        EXPECT_EQ(windowText(item(sheet, IDC_STATISTICS_CREATED)),
                  summary().GetCreateDate().GetString());
        EXPECT_TRUE(windowText(item(sheet, IDC_STATISTICS_EDIT_TIME)).ends_with(L" minutes"));
        expectCleanLayout(sheet);
        Screenshot::ofWindow(sheet).save("properties-statistics");
        click(GetDlgItem(sheet, IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), TRUE);
    EXPECT_STREQ(summary().GetTitle(), L"Продажи");
    EXPECT_STREQ(summary().GetSubject(), L"Quarter");
    EXPECT_STREQ(summary().GetAuthor(), L"Ada");
    EXPECT_STREQ(summary().GetKeywords(), L"north");
    EXPECT_STREQ(summary().GetComments(), L"Draft");
    EXPECT_STREQ(summary().GetTemplate(), L"Plain");
    EXPECT_TRUE(document.getSaveThumbnail());
}

TEST_F(DocProperties, TakesNoInputUnlessEditable)
{
    // Leaves the title and the editing time empty, so anything that gets through the read-only
    // dialog shows.
    summary().initialize();
    script.expectDialog([](HWND sheet) {
        retype(item(sheet, IDC_SUMMARY_TITLE), L"Refused");
        click(item(sheet, IDC_SUMMARY_THUMBNAIL));
        PropSheet_SetCurSel(sheet, nullptr, 1);
        EXPECT_EQ(windowText(item(sheet, IDC_STATISTICS_EDIT_TIME)), L"");
        click(GetDlgItem(sheet, IDOK));
    });
    // OK still reports success in a dialog that is not editable; only the typed title and the
    // click on the check box must have had no effect.
    EXPECT_EQ(ZtDocPropertiesDialog(&document, nullptr, FALSE).DoModal(), TRUE);
    EXPECT_STREQ(summary().GetTitle(), L"");
    EXPECT_FALSE(document.getSaveThumbnail());
}

} // namespace
