// The viewer, worked by a script in place of a user. It writes into the current folder, and
// expects a default printer that writes "report.ps" there.
#include "../app.h"
#include "../reportview.h"
#include "../resource.h"

#include <ztlib/ztdib.h>
#include <ztlib/ztfile.h>
#include <ztlib/ztrecordarchive.h>
#include <ztlib/ztsumminfo.h>

#include <psapi.h>

#include <cstdio>
#include <stdexcept>

using namespace ZtLib300;

namespace {

// A failed step throws, so none of the steps after it run; checkAndQuit catches the exception,
// prints the step and still closes the program.
void check(bool passed, const char* step)
{
    if (!passed)
        throw std::runtime_error(step);
    std::printf("ok      %s\n", step);
}

/// Fonts belong to one report, so they are compared by their descriptions.
bool sameItem(const Item& first, const Item& second)
{
    // The decoded picture is left out, because each report has an object of its own for it. The
    // bytes it was decoded from are compared in its place.
    const auto fields = [](const Item& item) {
        ZtFontDesc font;
        if (item.font)
            item.font->getFontDesc(font);
        return std::tuple(item.bounds, item.background, item.text, font, item.color,
                          item.alignRight, item.pictureFile, item.subreportID);
    };
    return fields(first) == fields(second);
}

// Children are compared by position, each with its own children in turn, so their order counts at
// every level.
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

// The pixels are copied from the screen, not from the window, so anything that lies over the
// window ends up in the picture.
bool saveScreenshot(CWnd& window, const wchar_t* path)
{
    window.RedrawWindow(nullptr, nullptr,
                        RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CRect area;
    window.GetWindowRect(area);
    // A positive height makes a bottom-up bitmap, and the fields left out are zero, which means
    // uncompressed.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), area.Width(), area.Height(), 1, 24}};
    CBitmap bitmap;
    bitmap.Attach(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, nullptr, nullptr, 0));
    {
        // This scope deselects the bitmap and lets go of both device contexts before ZtDIB reads
        // it.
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

// Run sets a timer and enters the normal message loop. The timer starts the checks, which end with
// the exit command, and Run then turns m_passed into the exit code.
class SelfCheck : public ViewerApp {
public:
    int Run() override
    {
        SetSilent(TRUE);
        // Inside the message loop everything is running as it is for a user.
        SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR timer, DWORD) {
            // A timer repeats until it is killed. checkOutput pumps messages, so a timer still
            // alive could start the checks a second time inside the first.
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
        // Nothing is thrown here, so the step that raised the box carries on, but the run as a
        // whole counts as failed even if every later check passes.
        m_passed = false;
        return IDCANCEL;
    }

private:
    void checkAndQuit()
    {
        try {
            // The order matters. checkFiles saves what checkEditing has changed, and leaves open
            // the report that the last two checks use.
            checkEditing();
            checkFiles();
            checkOutput();
            checkForgedItem();
        } catch (const std::exception& failure) {
            std::printf("FAILED  %s\n", failure.what());
            m_passed = false;
        }
        // Documents are closed without a question about unsaved changes, so the exit command finds
        // none to ask about. This runs after a failure too.
        CloseAllDocuments(FALSE);
        command(ID_APP_EXIT);
    }

    void checkEditing()
    {
        check(view().report().getNChildren() == 1, "create a report with a subreport");
        // Item 0 has to hold a text, since its font is used without a test for null.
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
        // Undoing the italics marks the report as modified, so there is something to save. It also
        // puts the file back to the unedited sample, which the comparison with a new report below
        // depends on.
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
        // Without the first condition a failed New command would go unnoticed, as the opened
        // report would be compared with itself.
        check(&view().report() != opened && sameReport(view().report(), *opened),
              "find every text, font and picture as in a new report");
        // This closes the new report and leaves the opened one active for the next checks.
        command(ID_FILE_CLOSE);
    }

    void checkOutput()
    {
        command(ID_FILE_PRINT_DIRECT);
        check(ZtFile::Exists(L"report.ps"), "print it");
        view().select(0);
        pumpWaitingMessages();
        // MFC updates its bars in idle time, so the font of the item just selected shows in the
        // font bar only after this.
        performIdleTasks();
        check(saveScreenshot(*m_pMainWnd, L"screenshot.bmp"), "take a screenshot");
    }

    /// A picture whose record claims far more bytes than the file holds.
    void checkForgedItem()
    {
        Report& report = view().report();
        auto* const file = new ZtMemFile;
        ZtRecordArchive writer(file, 1, 0);
        check(report.items()[2].store(writer, report.fonts()) == ZtRNoError &&
                  writer.setFilePointer(nullptr) == ZtRNoError,
              "store the chart alone");

        Int32u size = 0;
        file->seekToEnd(size);
        std::vector<BYTE> bytes(size);
        Int32u got = 0;
        file->seekToBegin();
        file->read(bytes.data(), size, got);
        // A record starts with a word of type and flags; the top two bits of 3 say that a length
        // of four bytes follows, stored big-endian like every value.
        const auto wordAt = [&](size_t at) { return Int32u{bytes[at]} << 8 | bytes[at + 1]; };
        // The size is tested first, so that the words read after it exist. A first word of 0xC3E8
        // gives 3 in the top bits and 1000 in the low ten. In a file of 70006 bytes the length is
        // 70000, read as the words 1 and 4464: 1 * 65536 + 4464.
        const bool patched = size > 6 && wordAt(0) >> 14 == 3 && (wordAt(0) & 0x03FF) == 1000 &&
                             (wordAt(2) << 16 | wordAt(4)) == size - 6;
        // Only the lowest byte of the length survives, so 0x00011170 becomes 0xFFFFFF70, a claim
        // of almost 4 GiB.
        std::fill_n(&bytes[2], 3, BYTE{0xFF});
        file->seekToBegin();
        file->write(bytes.data(), size);
        file->seekToBegin();

        const auto peakMemory = [] {
            PROCESS_MEMORY_COUNTERS counters{sizeof counters};
            GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
            // The peak never falls, so memory that load took and gave back before returning still
            // shows up.
            return counters.PeakWorkingSetSize;
        };
        const size_t peakBefore = peakMemory();
        ZtRecordArchive reader(file, 1, 0);
        Item item;
        // The limit is 64 MiB: far above the 64 KiB steps in which load grows its buffer, and far
        // below the forged claim.
        check(patched && item.load(reader, report.fonts()) != ZtRNoError && !item.picture &&
                  peakMemory() - peakBefore < (size_t{64} << 20),
              "refuse a picture that claims more than its file holds, reserving none of it");
    }

    // SendMessage returns after the command's handler has run, so a check can follow on the next
    // line.
    void command(UINT id) { m_pMainWnd->SendMessage(WM_COMMAND, id); }

    ReportView& view() const
    {
        // With no report open, GetActiveFrame returns the main frame itself, which has no active
        // view.
        CView* const active =
            static_cast<CFrameWnd*>(m_pMainWnd)->GetActiveFrame()->GetActiveView();
        if (!active)
            throw std::runtime_error("no report is open");
        return static_cast<ReportView&>(*active);
    }

    bool m_passed = true;
};

// MFC finds the application through this global object and allows one per program, so it stands in
// place of the ViewerApp in main.cpp.
SelfCheck application;

} // namespace
