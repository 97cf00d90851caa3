// Where windows lie, and whether a dialog's controls fit.
#pragma once

#include "support/files.h"
#include "support/input.h"
#include "support/modal.h"
#include "support/rects.h"

#include <afxwin.h>
#include <gtest/gtest.h>
#include <win/guards.h>

namespace zttest {

inline CRect rectOf(HWND dialog, int id)
{
    return rectOf(GetDlgItem(dialog, id));
}

/// In the client coordinates of `dialog`.
inline CRect placeOf(HWND dialog, int id)
{
    return rectOf(dialog, id) - CPoint(toScreen(dialog, {0, 0}));
}

inline LOGFONT fontOf(HWND window)
{
    LOGFONT font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

/// Drags the bottom right corner of a sizing frame.
inline void dragCorner(HWND window, CSize distance)
{
    const CPoint corner = rectOf(window).BottomRight() - CSize(2, 2);
    Input().moveTo(corner).down().moveTo(corner + distance).up().play();
}

/// Replaces the text of an edit control by typing.
inline void retype(HWND edit, std::wstring_view text)
{
    click(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    typeText(text);
}

inline bool isOfClass(HWND window, const wchar_t* className)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, std::size(name));
    return _wcsicmp(name, className) == 0;
}

inline bool textFits(HWND control)
{
    const win::WindowDC dc(control);
    const win::SelectedObject font(
        dc.get(), reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    const CSize room = rectOf(control).Size();
    CRect text(CPoint(), room);
    const std::wstring label = windowText(control);
    DrawTextW(dc.get(), label.c_str(), -1, &text, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL);
    return label.empty() || (text.right <= room.cx && text.bottom <= room.cy);
}

/// Fails the test when a visible control of `dialog`, or of a page in it, is cut off, overlaps
/// another or is too small for its label.
inline void expectCleanLayout(HWND dialog)
{
    const auto clientOf = [](HWND window) {
        CRect client;
        GetClientRect(window, &client);
        return CRect(client + CPoint(toScreen(window, {0, 0})));
    };
    const CRect visible = clientOf(dialog) & clientOf(GetAncestor(dialog, GA_ROOT));

    std::vector<CRect> taken;
    for (HWND child = GetTopWindow(dialog); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const CRect rect = rectOf(child);
        const bool isPage = isOfClass(child, L"#32770");
        const bool isLabelled = isOfClass(child, WC_BUTTON) || isOfClass(child, WC_STATIC);
        const bool isField = isOfClass(child, WC_EDIT) || isOfClass(child, WC_COMBOBOX);
        const bool isLine = rect.Height() <= 4;
        if (!IsWindowVisible(child) || isLine || !(isPage || isLabelled || isField))
            continue;

        SCOPED_TRACE(std::to_string(GetDlgCtrlID(child)) + " " + toUtf8(windowText(child)));
        if (isPage)
            expectCleanLayout(child);
        else
            EXPECT_EQ(rect & visible, rect);
        EXPECT_TRUE(!isLabelled || textFits(child));
        // Scaling rounds outwards, so neighbours that touched may share one line of pixels.
        for (const CRect& other : taken)
            EXPECT_LE(std::min((rect & other).Width(), (rect & other).Height()), 1);
        taken.push_back(rect);
    }
}

} // namespace zttest
