#include "recordingview.h"
#include "savedtree.h"

#include "support/modal.h"

#include <ztlib/ztfile.h>

using namespace ZtLib300;
using namespace zttest;
using testing::ElementsAre;

namespace {

class AskingDocument : public TestDocument {
public:
    using TestDocument::getSaveAsFileName;

    int questions = 0;
    ZtReturn decompressResult = ZtRNoError;

private:
    BOOL CDocument_SaveModified() override
    {
        questions += IsModified();
        return !IsModified();
    }
    Int16s areAllStreamsDecompressed() const override { return FALSE; }
    ZtReturn decompressAllStreams() override { return decompressResult; }
};

using Services = SavedTree<AskingDocument>;

} // namespace

TEST_F(Services, ClosingAsksAboutAChangeInAnyChild)
{
    document.m_bAutoDelete = FALSE;
    document.child(1).SetModifiedFlag(TRUE);
    document.closeDocument();
    EXPECT_TRUE(document.child(0).OnCmdMsg(ID_FILE_CLOSE, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(document.questions, 2);
    EXPECT_NE(document.getIStorage(), nullptr);

    document.setSaveable(FALSE);
    document.closeDocument();
    EXPECT_EQ(document.questions, 2);
    EXPECT_EQ(document.getIStorage(), nullptr);
}

TEST_F(Services, UserDecidesOnSleepWhenTheViewSaysSo)
{
    host.SetSilent(FALSE);
    RecordingView view(document);
    Int16s saveFirst = TRUE;
    EXPECT_TRUE(document.child(0).canGoToSleep(TRUE, saveFirst));
    EXPECT_FALSE(saveFirst);

    view.userMustDecide = true;
    EXPECT_FALSE(document.canGoToSleep(FALSE, saveFirst));
    ModalScript script;
    script.expectMessageBox(IDNO);
    EXPECT_FALSE(document.canGoToSleep(TRUE, saveFirst));
    for (const int answer : {IDYES, IDNO}) {
        script.expectMessageBox(IDYES).expectMessageBox(answer);
        EXPECT_TRUE(document.canGoToSleep(TRUE, saveFirst));
        EXPECT_EQ(saveFirst, answer == IDYES);
    }
}

TEST_F(Services, SuspendSavesFirstAndResumeReportsAMissingFile)
{
    ASSERT_FALSE(document.isReportFileAvailableOffline()) << "Wine's shell never knows.";
    RecordingView view(document);
    document.edit(L"changed");
    document.decompressResult = FEDiskFull;
    EXPECT_EQ(document.preparePowerSuspend(FALSE), FEDiskFull);
    EXPECT_TRUE(document.IsModified() && !document.isGoingToSleep());

    document.decompressResult = ZtRNoError;
    EXPECT_EQ(document.child(1).preparePowerSuspend(TRUE), ZtRNoError);
    EXPECT_EQ(outlineOf(path), document.outline());
    EXPECT_TRUE(document.child(0).isGoingToSleep());
    document.resumeFromSuspend();
    EXPECT_FALSE(document.isGoingToSleep());

    closeFile();
    std::filesystem::remove(path);
    ModalScript script;
    script.expectMessageBox();
    document.resumeFromSuspend();
    EXPECT_TRUE(script.boxes().at(0).text.starts_with(path.native() + L": The report's file"));
    EXPECT_THAT(view.powerMessages, ElementsAre(ZTM_POWER_SUSPEND, ZTM_POWER_FILE_MISSING));
}

TEST(DocumentNames, TitleIsCutToAFileNameWithTheTemplatesExtension)
{
    const TestHost host;
    struct Template : CMultiDocTemplate {
        Template() : CMultiDocTemplate(0, nullptr, nullptr, nullptr) {}
        BOOL GetDocString(CString& text, DocStringIndex) const override
        {
            text = L".dat";
            return TRUE;
        }
    } documentTemplate;
    AskingDocument document;
    documentTemplate.AddDocument(&document);

    document.SetTitle(L"Sales: Q1");
    EXPECT_EQ(document.getSaveAsFileName(TRUE), L"Sales.dat");
    EXPECT_EQ(document.getSaveAsFileName(FALSE), L"");
    document.SetTitle(L"Report1.dat");
    EXPECT_EQ(document.getSaveAsFileName(TRUE), L"Report1.dat");

    document.SetTitle(L"My Report");
    SetCurrentDirectoryW(tempFolder().c_str());
    ModalScript script;
    script.expectDialog([](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDOK, 0); });
    EXPECT_EQ(document.getFileName(nullptr, AFX_IDS_SAVEFILE), (tempFolder() / "My.dat").c_str());
    SetCurrentDirectoryW(programFolder().c_str());
}

TEST(DocumentReports, OleFailuresAreWordedByTheirStatus)
{
    const TestHost host;
    const struct {
        HRESULT status;
        BOOL saving;
        UINT message;
    } cases[] = {
        {STG_E_SHAREVIOLATION, FALSE, AFX_IDP_FAILED_ACCESS_READ},
        {STG_E_SHAREVIOLATION, TRUE, AFX_IDP_FAILED_ACCESS_WRITE},
        {STG_E_MEDIUMFULL, TRUE, AFX_IDP_FAILED_DISK_FULL},
    };
    TestDocument document;
    for (const auto& [status, saving, message] : cases) {
        COleException exception;
        exception.m_sc = status;
        ModalScript script;
        script.expectMessageBox();
        document.ZtDoc::ReportSaveLoadException(L"a.doc", &exception, saving, 0);

        CString expected;
        AfxFormatString1(expected, message, L"a.doc");
        EXPECT_EQ(script.boxes().at(0).text, expected.GetString());
        EXPECT_GE(expected.Find(L"a.doc"), 0);
    }
}
