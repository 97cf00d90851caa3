// The viewer, worked by a script in place of a user. It writes into the current folder, and
// expects a default printer that writes "report.ps" there.
#include "../app.h"
#include "../reportview.h"
#include "../resource.h"

#include <ztlib/ztdib.h>
#include <ztlib/ztfile.h>
#include <ztlib/ztsumminfo.h>

#include <cstdio>
#include <stdexcept>

using namespace ZtLib300;

namespace {

void check(bool passed, const char* step)
{
    if (!passed)
        throw std::runtime_error(step);
    std::printf("ok      %s\n", step);
}

/// Fonts belong to one report, so they are compared by their descriptions.
bool sameItem(const Item& first, const Item& second)
{
    const auto fields = [](const Item& item) {
        ZtFontDesc font;
        if (item.font)
            item.font->getFontDesc(font);
        return std::tuple(item.bounds, item.background, item.text, font, item.color,
                          item.alignRight, item.pictureFile, item.subreportID);
    };
    return fields(first) == fields(second);
}

bool sameReport(const Report& first, const Report& second)
{
    if (first.getNChildren() != second.getNChildren())
        return false;
    for (WORD index = 0; index < first.getNChildren(); ++index) {
        if (!sameReport(static_cast<Report&>(*first.getNthChild(index)),
                        static_cast<Report&>(*second.getNthChild(index))))
            return false;
    }
    return std::ranges::equal(first.items(), second.items(), sameItem);
}

bool saveScreenshot(CWnd& window, const wchar_t* path)
{
    window.RedrawWindow(nullptr, nullptr,
                        RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CRect area;
    window.GetWindowRect(area);
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), area.Width(), area.Height(), 1, 24}};
    CBitmap bitmap;
    bitmap.Attach(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, nullptr, nullptr, 0));
    {
        const win::WindowDC screen;
        const win::UniqueDC copy(CreateCompatibleDC(nullptr));
        const win::SelectedObject selected(copy.get(), bitmap.GetSafeHandle());
        BitBlt(copy.get(), 0, 0, area.Width(), area.Height(), screen.get(), area.left, area.top,
               SRCCOPY);
    }
    ZtDIB dib;
    if (dib.createFromDIBSection(bitmap) != ZtRNoError)
        return false;
    dib.saveToFile(path);
    return ZtFile::Exists(path);
}

class SelfCheck : public ViewerApp {
public:
    int Run() override
    {
        SetSilent(TRUE);
        // Inside the message loop everything is running as it is for a user.
        SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR timer, DWORD) {
            KillTimer(nullptr, timer);
            static_cast<SelfCheck*>(AfxGetApp())->checkAndQuit();
        });
        ViewerApp::Run();
        std::puts(m_passed ? "The self-check passed." : "The self-check failed.");
        return m_passed ? 0 : 1;
    }

    /// Nobody is there to answer a message box, so it is a failure.
    int DoMessageBox(LPCTSTR prompt, UINT, UINT) override
    {
        std::printf("FAILED  a message box: %ls\n", prompt);
        m_passed = false;
        return IDCANCEL;
    }

private:
    void checkAndQuit()
    {
        try {
            checkEditing();
            checkFiles();
            checkOutput();
        } catch (const std::exception& failure) {
            std::printf("FAILED  %s\n", failure.what());
            m_passed = false;
        }
        CloseAllDocuments(FALSE);
        command(ID_APP_EXIT);
    }

    void checkEditing()
    {
        check(view().report().getNChildren() == 1, "create a report with a subreport");
        view().select(0);
        command(ID_FORMAT_ITALIC);
        check(view().selectedFont()->isItalic() && view().report().IsModified(),
              "make its title italic");
        command(ID_EDIT_UNDO);
        check(!view().selectedFont()->isItalic(), "undo that");
        command(ID_EDIT_REDO);
        check(view().selectedFont()->isItalic(), "redo it");
    }

    void checkFiles()
    {
        Report& created = view().report();
        check(created.DoSave(L"report.ztr") && !created.IsModified(), "save it");
        command(ID_EDIT_UNDO);
        command(ID_FILE_SAVE);
        check(!created.IsModified(), "change it and save over its file");
        command(ID_FILE_CLOSE);

        auto* const opened = static_cast<Report*>(OpenDocumentFile(L"report.ztr"));
        check(opened && opened->isEncrypted(), "close it and open the encrypted file");
        DWORD thumbnailSize = 0;
        check(opened->getDocumentTitle() == L"Quarterly sales" &&
                  opened->getSummInfo()->getThumbnail(thumbnailSize),
              "find its title and its thumbnail");
        command(ID_FILE_NEW);
        check(&view().report() != opened && sameReport(view().report(), *opened),
              "find every text, font and picture as in a new report");
        command(ID_FILE_CLOSE);
    }

    void checkOutput()
    {
        command(ID_FILE_PRINT_DIRECT);
        check(ZtFile::Exists(L"report.ps"), "print it");
        view().select(0);
        pumpWaitingMessages();
        performIdleTasks();
        check(saveScreenshot(*m_pMainWnd, L"screenshot.bmp"), "take a screenshot");
    }

    void command(UINT id) { m_pMainWnd->SendMessage(WM_COMMAND, id); }

    ReportView& view() const
    {
        CView* const active =
            static_cast<CFrameWnd*>(m_pMainWnd)->GetActiveFrame()->GetActiveView();
        if (!active)
            throw std::runtime_error("no report is open");
        return static_cast<ReportView&>(*active);
    }

    bool m_passed = true;
};

SelfCheck application;

} // namespace
