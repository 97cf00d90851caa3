/*
 * Gives button tests a parent window, the test program's own resources and a switch for the themed
 * look. Tests make a raw control with addControl, let a library class take it over and then look
 * for known colours in a screenshot. The replaced import leads queries for the theme to `themed`,
 * which is read at each call, so a derived fixture can still set it after the constructor here has
 * cleared it.
 */
#pragma once

#include "fixtures/buttons/buttons.h"
#include "support/host.h"
#include "support/imports.h"
#include "support/input.h"
#include "support/parentwindow.h"
#include "support/pump.h"
#include "support/surface.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zttest {

inline constexpr COLORREF Magenta = RGB(255, 0, 255);

/// A window for buttons, with the resources of buttons.rc. The look is classic unless a test sets
/// `themed`.
class ButtonTest : public testing::Test {
protected:
    static constexpr UINT buttonId = 7;
    static constexpr POINT besideButtons{490, 390};
    /// The pixels of the square in a picture.
    static constexpr int squareArea = 64;

    ButtonTest()
    {
        // The flag is static and would otherwise carry over from the test before.
        themed = false;
        // The initializer of m_libraryResources has saved the old handle before this body runs,
        // and the destructor puts it back.
        AfxSetResourceHandle(GetModuleHandle(nullptr));
        activate(parent);
        // A pointer left over the buttons would let a test begin with one of them already hot.
        Input().moveTo(toScreen(parent, besideButtons)).send();
    }
    ~ButtonTest() override { AfxSetResourceHandle(m_libraryResources); }

    /// A button as a dialog template would leave it.
    HWND addControl(const wchar_t* text, CRect rect = CRect(20, 20, 120, 60), UINT id = buttonId)
    {
        const HWND control = CreateWindow(WC_BUTTON, text, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                                          rect.left, rect.top, rect.Width(), rect.Height(), parent,
                                          reinterpret_cast<HMENU>(UINT_PTR{id}), nullptr, nullptr);
        SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                    FALSE);
        return control;
    }

    /// The bounds of the pixels of one colour.
    static CRect boundsOf(COLORREF colour, HWND window)
    {
        const Screenshot shot = Screenshot::ofClient(window);
        // A union with an empty rectangle yields the other one, so starting at (0, 0) does not
        // pull the bounds into the corner. Pixels at (13, 13) and (20, 20) give (13, 13, 21, 21),
        // and a missing colour gives an empty rectangle.
        CRect bounds(0, 0, 0, 0);
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixel(x, y) == colour)
                    bounds |= CRect(x, y, x + 1, y + 1);
            }
        }
        return bounds;
    }

    static CRect squareAt(int x, int y) { return {x, y, x + 8, y + 8}; }

    static CSize sizeOf(HWND window)
    {
        CRect rect;
        GetWindowRect(window, &rect);
        return rect.Size();
    }

    // Static because isAppThemed is called through a bare function pointer and has no fixture to
    // ask.
    static inline bool themed = false;
    TestHost host;
    ParentWindow parent;

private:
    static BOOL WINAPI isAppThemed() { return themed; }

    HINSTANCE m_libraryResources = AfxGetResourceHandle();
    ReplacedImport m_styles{
        GetProcAddress, [](HMODULE module, const char* name) {
            // The name may be an ordinal packed into the pointer, which must be ruled out before
            // it is read as a string.
            return !IS_INTRESOURCE(name) && std::string_view(name) == "IsAppThemed"
                       ? reinterpret_cast<FARPROC>(reinterpret_cast<void*>(isAppThemed))
                       : GetProcAddress(module, name);
        }};
};

} // namespace zttest
