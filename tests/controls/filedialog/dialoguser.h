// Working a running file dialog as its user would.
#pragma once

#include "support/files.h"
#include "support/host.h"
#include "support/input.h"
#include "support/layout.h"
#include "support/modal.h"
#include "support/pump.h"
#include "support/rects.h"
#include "support/screenshot.h"

#include <ztlib/ztfiledialog.h>
#include <ztlib/ztsettings.h>
#include <ztres/filedialog.h>

#include <gtest/gtest.h>

#include <dlgs.h>
#include <shlobj.h>

namespace zttest {

// Pairs of description and patterns, separated by bars and closed by a double one. The doubled
// semicolon puts an empty pattern between the two of the first entry.
inline constexpr const wchar_t* ReportFilter = L"Reports|*.doc;;*.dot|Texts|*.txt||";
inline constexpr int UpCommand = 40961;
inline constexpr int ListCommand = 40963;
inline constexpr int DetailsCommand = 40964;

// Returned without a trailing backslash, so that it can be compared with, or joined to, other
// paths; a drive's root loses its backslash too.
inline std::wstring specialFolder(int id)
{
    ZtLib300::ZtString path;
    EXPECT_TRUE(ZtLib300::GetSpecialFolder(id, path));
    path.TrimRight(L"\\");
    return path.GetString();
}

// Holds nothing but the dialog's handle and looks each control up when it is needed, so controls
// that the dialog creates or replaces while it runs are still found. It does not own the window.
class DialogUser {
public:
    explicit DialogUser(HWND dialog) : m_dialog(dialog) {}

    HWND dialog() const { return m_dialog; }
    HWND item(int id) const { return GetDlgItem(m_dialog, id); }
    // Walks through the dialog's direct children of the button class until one has the id IDOK, so
    // a child of another class with that id is not taken. The result is null when there is none.
    HWND ok() const
    {
        HWND button = nullptr;
        while ((button = child(WC_BUTTONW, button)) && GetDlgCtrlID(button) != IDOK) {
        }
        return button;
    }
    // The name is typed into an edit control or, where the dialog has none, into a combo box.
    HWND nameField() const { return item(edt1) ? item(edt1) : item(cmb13); }
    // The places bar belongs to a dialog nested in the file dialog, so it is not among the direct
    // children.
    HWND placesBar() const { return GetDlgItem(child(WC_DIALOG), IDC_PLACES_BAR); }
    HWND toolBar() const
    {
        // A toolbar with the id ctl1 can come first. It is not the one wanted, so the search goes
        // on behind it.
        const HWND first = child(TOOLBARCLASSNAMEW);
        return GetDlgCtrlID(first) == ctl1 ? child(TOOLBARCLASSNAMEW, first) : first;
    }
    HWND diskList() const { return GetWindow(item(lst2), GW_CHILD); }
    HWND webList() const { return child(WC_LISTVIEWW); }
    HWND preview() const
    {
        // Finds the preview by its structure: it is the first static control that has a child
        // window.
        HWND pane = nullptr;
        while ((pane = child(WC_STATICW, pane)) && !GetWindow(pane, GW_CHILD)) {
        }
        return pane;
    }

    void choosePlace(int command) const { clickButton(placesBar(), command); }
    void clickTool(int command) const { clickButton(toolBar(), command); }
    bool isChecked(int tool) const { return SendMessage(toolBar(), TB_ISBUTTONCHECKED, tool, 0); }
    bool isEnabled(int tool) const { return SendMessage(toolBar(), TB_ISBUTTONENABLED, tool, 0); }

    std::vector<int> pressedPlaces() const
    {
        std::vector<int> pressed;
        for (int command = ID_PLACE_HISTORY; command <= ID_PLACE_WEB_FOLDERS; ++command) {
            // Comparing with 0 treats a negative answer like a button that is not pressed. The
            // loop relies on the place commands being numbered without gaps.
            if (SendMessage(placesBar(), TB_ISBUTTONPRESSED, command, 0) > 0)
                pressed.push_back(command);
        }
        return pressed;
    }

    /// Types a name over the present one and presses Enter.
    void enter(std::wstring_view name) const
    {
        // Emptied first, so that wherever the click puts the caret, the typed name is all that the
        // field contains.
        SetWindowTextW(nameField(), L"");
        click(nameField());
        typeText(name);
        pressKey(VK_RETURN);
    }

    void cancel() const { click(item(IDCANCEL)); }

    void resizeBy(int dx, int dy) const { dragCorner(m_dialog, CSize(dx, dy)); }

    // Returns the texts in the order of the rows, each cut to MAX_PATH - 1 characters. The list
    // writes into this function's buffer, so it has to belong to the same process.
    static std::vector<std::wstring> rows(HWND list, int column = 0)
    {
        std::vector<std::wstring> texts;
        for (int row = 0; row < ListView_GetItemCount(list); ++row) {
            wchar_t text[MAX_PATH] = {};
            ListView_GetItemText(list, row, column, text, MAX_PATH);
            texts.emplace_back(text);
        }
        return texts;
    }

    static POINT pointOfRow(HWND list, std::wstring_view name)
    {
        const auto names = rows(list);
        const auto row = std::ranges::find(names, name);
        EXPECT_NE(row, names.end()) << toUtf8(name);
        // LVM_GETITEMRECT reads from the left member which part of the item is wanted and then
        // overwrites the rectangle. The centre of the icon is a point that hits the row in the
        // different views, in the list's client coordinates.
        CRect rect(LVIR_ICON, 0, 0, 0);
        SendMessage(list, LVM_GETITEMRECT, row - names.begin(), reinterpret_cast<LPARAM>(&rect));
        return rect.CenterPoint();
    }
    static void select(HWND list, std::wstring_view name) { click(list, pointOfRow(list, name)); }
    static void open(HWND list, std::wstring_view name)
    {
        doubleClick(list, pointOfRow(list, name));
    }

    /// Every visible control lies inside the dialog and clear of the others.
    void expectTidy(std::string_view screenshotName) const
    {
        SCOPED_TRACE(screenshotName);
        Screenshot::ofWindow(m_dialog).save(screenshotName);

        // The places bar is added by hand because the loop sees direct children only. The nested
        // dialog that contains it is left out below, as it would count as overlapping its own bar.
        std::vector<HWND> controls{placesBar()};
        for (HWND control = nullptr; (control = child(nullptr, control));) {
            // The system's own template lets its look-in label and its size grip touch others.
            const bool mayTouch = control == item(stc4) || control == child(WC_SCROLLBARW);
            if (IsWindowVisible(control) && control != child(WC_DIALOG) && !mayTouch)
                controls.push_back(control);
        }

        CRect client;
        GetClientRect(m_dialog, &client);
        // Moved to screen coordinates to match the rectangles of the controls.
        client.OffsetRect(toScreen(m_dialog, {0, 0}));
        for (size_t index = 0; index < controls.size(); ++index) {
            const CRect rect = rectOf(controls[index]);
            const int id = GetDlgCtrlID(controls[index]);
            // A control lies inside when cutting it with the client area leaves it unchanged.
            EXPECT_TRUE((rect & client) == rect) << id << " sticks out";
            // Comparing with the earlier controls alone covers each pair once and keeps a control
            // from being compared with itself.
            for (size_t other = 0; other < index; ++other)
                EXPECT_TRUE((rect & rectOf(controls[other])).IsRectEmpty())
                    << id << " overlaps " << GetDlgCtrlID(controls[other]);
        }
    }

private:
    HWND child(const wchar_t* className, HWND after = nullptr) const
    {
        return FindWindowExW(m_dialog, after, className, nullptr);
    }

    static void clickButton(HWND bar, int command)
    {
        CRect rect;
        // The button is found by its command, and the rectangle is in the bar's own client
        // coordinates. If the bar has no such button, the assertion returns before anything is
        // clicked.
        ASSERT_TRUE(SendMessage(bar, TB_GETRECT, command, reinterpret_cast<LPARAM>(&rect)));
        click(bar, rect.CenterPoint());
    }

    HWND m_dialog;
};

class FileDialogFixture : public testing::Test {
protected:
    /// Runs the dialog in the test's folder. `steps` must close it; the given number of message
    /// boxes are dismissed on the way and kept in `boxes`.
    INT_PTR run(CFileDialog& dialog, const std::function<void(const DialogUser&)>& steps,
                int boxCount = 0)
    {
        // The dialog receives just a pointer, which stays valid because the folder is a member
        // that outlives the call.
        dialog.m_ofn.lpstrInitialDir = folder.c_str();
        // All expectations are registered before DoModal, which does not return until the steps
        // have closed the dialog. The boxes are copied to the fixture afterwards, since the script
        // ends with this function.
        ModalScript script;
        script.expectDialog([&](HWND window) { steps(DialogUser(window)); });
        for (int box = 0; box < boxCount; ++box)
            script.expectMessageBox();
        const INT_PTR result = dialog.DoModal();
        boxes = script.boxes();
        return result;
    }

    TestHost host;
    const std::wstring folder = tempFolder();
    std::vector<ShownBox> boxes;

private:
    // The dialog changes it, and the test's folder could then not be removed.
    const std::filesystem::path m_workingFolder = std::filesystem::current_path();
    // Runs before the fixture's members are destroyed, so the process has already left the test's
    // folder by then.
    void TearDown() override { std::filesystem::current_path(m_workingFolder); }
};

} // namespace zttest
