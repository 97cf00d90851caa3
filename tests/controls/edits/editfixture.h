#pragma once

#include "support/host.h"
#include "support/input.h"
#include "support/modal.h"
#include "support/parentwindow.h"

#include <kelvane/kelvane.h>

#include <gtest/gtest.h>

namespace zttest {

/// A window for edit fields, in a product whose decimal separator is the comma.
class EditTest : public testing::Test {
protected:
    static constexpr UINT fieldId = 7;
    static constexpr LCID german = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);

    EditTest() { SetProductLocale(german); }
    ~EditTest() override { SetProductLocale(0); }

    void create(CEdit& field)
    {
        field.Create(WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 200, 34), &parent, fieldId);
        activate(field);
    }

    /// Replaces the text of the field through the clipboard.
    void paste(CEdit& field, const wchar_t* text)
    {
        CEdit source;
        source.Create(ES_AUTOHSCROLL, CRect(0, 0, 50, 20), &parent, fieldId + 1);
        source.SetWindowText(text);
        source.SetSel(0, -1);
        source.SendMessage(WM_COPY);
        field.SetSel(0, -1);
        pressKey('V', {VK_CONTROL});
    }

    TestHost host;
    ParentWindow parent;
};

} // namespace zttest
