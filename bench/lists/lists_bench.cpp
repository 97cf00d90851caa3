/*
 * Compares filling the library's list box, which looks after its horizontal extent itself, with
 * filling a plain one while measuring each string and setting the extent by hand. Both lists have
 * the same style, size and font, get the same 10,000 strings and are emptied at the start of each
 * iteration.
 */
#include "support/compare.h"
#include "support/host.h"
#include "support/parentwindow.h"

#include <win/guards.h>
#include <ztlib/ztlistbox.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Without LBS_SORT, strings are appended in the order given, so no time goes into comparing them.
constexpr DWORD listStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL;

std::vector<std::wstring> makeStrings()
{
    std::vector<std::wstring> strings;
    // Appends 0 to 22 letters in turn, so the widths go up and down: index 22 gets 22 of them,
    // index 23 none.
    for (int index = 0; index < 10'000; ++index)
        strings.push_back(L"Field " + std::to_wstring(index) + std::wstring(index % 23, L'x'));
    return strings;
}

// Both sides fill with redrawing off. With it on, any list box repaints its scroll bar for each
// string, which under Wine takes thousands of times as long as the work to be compared.
void fillExtentKeepingList(benchmark::State& state)
{
    const zttest::TestHost host;
    zttest::ParentWindow parent;
    ZtLib300::ZtHSLBox list;
    list.Create(listStyle, CRect(0, 0, 100, 200), &parent, 1);
    // Set before any string is added, since the widths depend on the font.
    list.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)));
    const std::vector<std::wstring> strings = makeStrings();

    for (auto _ : state) {
        list.SetRedraw(FALSE);
        list.ResetContent();
        for (const std::wstring& text : strings)
            list.AddString(text.c_str());
        list.SetRedraw(TRUE);
    }
}

void fillAndMeasureBareList(benchmark::State& state)
{
    const zttest::TestHost host;
    const zttest::ParentWindow parent;
    const HWND list = CreateWindow(WC_LISTBOX, nullptr, listStyle, 0, 0, 100, 200, parent, nullptr,
                                   nullptr, nullptr);
    SendMessage(list, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                FALSE);
    const std::vector<std::wstring> strings = makeStrings();

    for (auto _ : state) {
        SendMessage(list, WM_SETREDRAW, FALSE, 0);
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        const win::WindowDC dc(list);
        // A fresh device context has the system font selected, which would give other widths than
        // the list's own. The guard comes after dc, so the old font is back before the context is
        // released.
        const win::SelectedObject font(dc.get(), GetStockObject(DEFAULT_GUI_FONT));
        LONG widest = 0;
        for (const std::wstring& text : strings) {
            SIZE size{};
            GetTextExtentPoint32(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
            widest = std::max(widest, size.cx);
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        // Needs the widest of all strings, so it has to follow the loop.
        SendMessage(list, LB_SETHORIZONTALEXTENT, widest, 0);
        SendMessage(list, WM_SETREDRAW, TRUE, 0);
    }
}

} // namespace

ZT_COMPARE("list/fill keeping the extent", 1.5, fillExtentKeepingList, fillAndMeasureBareList);
