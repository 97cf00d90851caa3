// A small application with several documents, each of which holds one text.
#pragma once

#include "notesids.h"

#include <afxext.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// Who has been offered ID_RELAY, in order. Everyone declines it.
extern std::vector<std::string> relayed;

class NoteDocument : public CDocument {
    DECLARE_DYNCREATE(NoteDocument)

public:
    // The constructor and destructor keep a count of living documents, by which tests notice one
    // that was not closed.
    NoteDocument() { ++alive; }
    ~NoteDocument() override { --alive; }

    void Serialize(CArchive& ar) override;

    static inline int alive = 0;
    CString text;
    // Makes storing end in a disk-full exception after the text has gone out.
    bool failsWhileStoring = false;
    // Decides whether the ID_SWITCHED item is enabled the next time it is updated.
    bool switchedOn = false;

private:
    BOOL OnRelay(UINT);
    void OnSwitched() { text = L"switched"; }
    void OnUpdateSwitched(CCmdUI* ui) { ui->Enable(switchedOn); }
    void OnUpdateIndicator(CCmdUI* ui) { ui->SetText(text); }

    DECLARE_MESSAGE_MAP()
};

class NoteView : public CScrollView {
    DECLARE_DYNCREATE(NoteView)

public:
    // Static, because the view that prints from the command line is gone by the time a test looks
    // at the pages.
    static inline std::vector<UINT> printedPages;

private:
    void OnDraw(CDC* dc) override { dc->TextOut(0, 0, L"A note"); }
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    BOOL OnRelay(UINT);

    DECLARE_MESSAGE_MAP()
};

class MainFrame : public CMDIFrameWnd {
public:
    CStatusBar statusBar;

private:
    int OnCreate(LPCREATESTRUCT cs);
    BOOL OnRelay(UINT);

    DECLARE_MESSAGE_MAP()
};

class NotesApp : public CWinApp {
public:
    NotesApp() : CWinApp(L"Notes") {}

private:
    BOOL OnRelay(UINT);

    DECLARE_MESSAGE_MAP()
};

class Notes : public testing::Test {
protected:
    Notes();
    ~Notes() override;

    NoteDocument& newNote();
    NoteView& activeView() const;
    // SendMessage returns after the handler has run, so its effects can be checked at once.
    void command(UINT id) const { frame->SendMessage(WM_COMMAND, id); }

    NotesApp app;
    // Not deleted by the fixture: a frame window made with new deletes itself when its window is
    // destroyed.
    MainFrame* frame = new MainFrame;
};
