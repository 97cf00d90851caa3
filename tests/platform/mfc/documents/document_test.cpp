/*
 * Tests the life of a document on disk: saving, opening, failed saves and loads, closing with
 * changes, and opening or printing at the request of the shell. The tests drive the small notes
 * application through its menu commands, window messages and application object, then compare the
 * file's bytes, the message boxes and the number of living documents. Where a box or dialog is
 * due, its ModalScript is set up before the call that opens it, because that call returns only
 * once the box is closed.
 */
#include "notes.h"

#include "support/files.h"
#include "support/input.h"
#include "support/modal.h"
#include "support/printer.h"
#include "support/pump.h"

#include <dde.h>

using namespace zttest;

namespace {

class Documents : public Notes {
protected:
    /// Leaves a note with the text "kept" in the file at `path`.
    void writeNote()
    {
        NoteDocument& note = newNote();
        note.text = L"kept";
        // A failed ASSERT returns from this helper only, and the calling test goes on. Closing the
        // note afterwards means that a later open has to read the file.
        ASSERT_TRUE(note.DoSave(path));
        note.OnCloseDocument();
    }

    NoteDocument* open() { return dynamic_cast<NoteDocument*>(app.OpenDocumentFile(path)); }

    const CString path = (tempFolder() / "first.note").c_str();
};

TEST_F(Documents, ASavedDocumentOpensAgainButOnlyOnce)
{
    writeNote();

    NoteDocument* note = open();
    ASSERT_TRUE(note);
    EXPECT_STREQ(note->text, L"kept");
    EXPECT_STREQ(note->GetTitle(), L"first.note");

    // Another note becomes active first, so the last check proves that opening brings the old one
    // forward. The upper-case path must still match the open document, since file names ignore
    // case here.
    newNote();
    EXPECT_EQ(app.OpenDocumentFile(CString(path).MakeUpper()), note);
    EXPECT_EQ(activeView().GetDocument(), note);
}

TEST_F(Documents, AFailedSaveLeavesTheFileAndTheChanges)
{
    writeNote();
    const Bytes before = readFile(path.GetString());
    NoteDocument* note = open();
    note->text = L"changed";
    note->SetModifiedFlag();
    // Serialize throws only after it has flushed the new text, so the failure comes when data has
    // already been written.
    note->failsWhileStoring = true;

    ModalScript script;
    script.expectMessageBox();
    command(ID_FILE_SAVE);

    EXPECT_EQ(script.boxes().at(0).text, L"The disk has no room for " + std::wstring(path) + L".");
    EXPECT_TRUE(note->IsModified());
    EXPECT_EQ(readFile(path.GetString()), before);
    // The note is the only entry, so the failed save left no temporary file behind.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(tempFolder())), 1);
}

TEST_F(Documents, AMissingOrDamagedFileIsReportedAndLeavesNoDocument)
{
    ModalScript script;
    script.expectMessageBox().expectMessageBox();

    EXPECT_FALSE(open());
    // The header announces a wide string of 0x40 = 64 characters, but only one, the letter A,
    // follows.
    writeFile(path.GetString(), fromHex("fffeff 40 4100"));
    EXPECT_FALSE(open());

    EXPECT_NE(script.boxes().at(0).text.find(L"could not be found"), std::wstring::npos);
    EXPECT_NE(script.boxes().at(1).text.find(L"is damaged"), std::wstring::npos);
    EXPECT_EQ(NoteDocument::alive, 0);
    // The MDI client has no child window, so the frame made for the failed document is gone too.
    EXPECT_FALSE(GetWindow(frame->m_hWndMDIClient, GW_CHILD));
}

TEST_F(Documents, ClosingTheApplicationOffersToSaveUnderAChosenName)
{
    NoteDocument& note = newNote();
    note.text = L"A";
    note.SetModifiedFlag();
    // The frame object deletes itself along with its window, so the handle is copied while the
    // pointer is still valid.
    const HWND mainWindow = *frame;

    ModalScript script;
    script.expectMessageBox(IDCANCEL);
    frame->SendMessage(WM_CLOSE);
    ASSERT_TRUE(IsWindowVisible(mainWindow));

    // Yes leads on to the file dialog, as the note has no path yet. The name is typed without an
    // extension, and the file is later found as first.note.
    script.expectMessageBox(IDYES).expectDialog([](HWND) {
        typeText((tempFolder() / "first").c_str());
        pressKey(VK_RETURN);
    });
    frame->SendMessage(WM_CLOSE);

    EXPECT_FALSE(IsWindow(mainWindow));
    EXPECT_EQ(readFile(path.GetString()), fromHex("fffeff 01 4100"));
}

TEST_F(Documents, TheShellOpensAFileByDde)
{
    writeNote();
    app.EnableShellOpen();
    struct Shell : CWnd {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // The comparison adds 1 for an acknowledgement and 0 for other messages.
            acknowledgements += message == WM_DDE_ACK;
            return CWnd::WindowProc(message, wParam, lParam);
        }
        int acknowledgements = 0;
    } shell;
    ASSERT_TRUE(shell.CreateEx(0, L"static", nullptr, WS_POPUP, CRect(), nullptr, 0));
    const int& acknowledgements = shell.acknowledgements;
    const auto from = reinterpret_cast<WPARAM>(shell.m_hWnd);

    // An atom that is not the application's own must get no answer. The right one gets the first
    // acknowledgement.
    frame->SendMessage(WM_DDE_INITIATE, from, MAKELPARAM(app.m_atomApp + 1, app.m_atomSystemTopic));
    EXPECT_EQ(acknowledgements, 0);
    frame->SendMessage(WM_DDE_INITIATE, from, MAKELPARAM(app.m_atomApp, app.m_atomSystemTopic));
    EXPECT_EQ(acknowledgements, 1);

    const CString text = L"[open(\"" + path + L"\")]";
    // The extra character holds the terminating null. The block stays owned by this test, so it
    // has to live until the posted command has been acknowledged below.
    const win::UniqueGlobal block(GlobalAlloc(GHND, (text.GetLength() + 1) * sizeof(wchar_t)));
    lstrcpyW(win::LockedGlobal<wchar_t>(block.get()).get(), text);
    frame->PostMessage(WM_DDE_EXECUTE, from, reinterpret_cast<LPARAM>(block.get()));

    ASSERT_TRUE(pumpUntil([&] { return acknowledgements == 2; }));
    EXPECT_STREQ(activeView().GetDocument()->GetPathName(), path);

    // These are, in turn, an argument without quotes, an unclosed quote, an unknown command, a
    // printto with too few arguments, and an empty text.
    for (CString bad : {L"[open(x)]", L"[open(\"x)]", L"[erase(\"x\")]", L"[printto(\"x\")]", L""})
        EXPECT_FALSE(app.OnDDECommand(bad.GetBuffer())) << bad.GetString();
}

TEST_F(Documents, TheCommandLineOpensOrPrints)
{
    writeNote();
    const TestPrinter printer;
    // The printer's dialog is given the relative name job.ps, which therefore lands in the
    // temporary folder. The current folder belongs to the whole process and is set back after the
    // printing.
    std::filesystem::current_path(tempFolder());
    CCommandLineInfo info;
    info.m_strFileName = path;

    info.m_nShellCommand = CCommandLineInfo::FilePrint;
    {
        // The printer's port asks for the name of the file.
        ModalScript script;
        script.expectDialog([](HWND) {
            typeText(L"job.ps");
            pressKey(VK_RETURN);
        });
        // FALSE tells the caller not to go on running: after printing from the command line, the
        // application is meant to end.
        EXPECT_FALSE(app.ProcessShellCommand(info));
    }
    EXPECT_EQ(NoteView::printedPages, (std::vector<UINT>{1, 2}));
    EXPECT_NE(readText("job.ps").find("%%Pages: 2"), std::string::npos);
    EXPECT_EQ(NoteDocument::alive, 0);
    std::filesystem::current_path(programFolder());

    info.m_nShellCommand = CCommandLineInfo::FileOpen;
    EXPECT_TRUE(app.ProcessShellCommand(info));
    EXPECT_STREQ(activeView().GetDocument()->GetPathName(), path);
}

} // namespace
