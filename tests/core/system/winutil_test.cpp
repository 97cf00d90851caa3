#include <ztlib/ztwinutil.h>

#include "support/imports.h"
#include "support/parentwindow.h"

#include <afxole.h>
#include <ztlib/ztresult.h>

#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr UINT plainFontDialog = 101;
constexpr UINT fontlessDialog = 102;
constexpr UINT courierDialog = 103;
constexpr UINT greysBitmap = 104;

TEST(WindowFunctions, FindTheMdiClient)
{
    ParentWindow frame;
    CreateWindowW(L"Static", L"", WS_CHILD, 0, 0, 9, 9, frame, nullptr, nullptr, nullptr);
    EXPECT_FALSE(IsMDIFrame(frame) || GetMDIClient(frame));
    CLIENTCREATESTRUCT create{};
    const HWND client =
        CreateWindowW(L"MDIClient", L"", WS_CHILD, 0, 0, 9, 9, frame, nullptr, nullptr, &create);
    EXPECT_TRUE(IsMDIFrame(frame));
    EXPECT_EQ(GetMDIClient(frame), client);
}

TEST(WindowFunctions, SystemFontReplacesNoFontOrAPlainOneOnDoubleByteSystems)
{
    const auto getsFont = [](UINT id) {
        const win::UniqueGlobal copy(SetDlgTemplateFont(LoadDlgTemplate(id)));
        const win::LockedGlobal<DLGTEMPLATE> changed(copy.get());
        return changed && (changed->style & DS_SETFONT);
    };
    EXPECT_FALSE(LoadDlgTemplate(999) || getsFont(999) || getsFont(plainFontDialog));
    EXPECT_TRUE(getsFont(fontlessDialog));

    const ReplacedImport doubleByte(GetSystemMetrics, [](int) { return TRUE; });
    EXPECT_TRUE(getsFont(plainFontDialog));
    EXPECT_FALSE(getsFont(courierDialog));
}

TEST(WindowFunctions, FocusMovesOnFromADisabledControl)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(plainFontDialog));
    const win::ScopeExit close([&] { dialog.DestroyWindow(); });
    CWnd* const middle = dialog.GetDlgItem(12);
    middle->EnableWindow(FALSE);
    const auto focusAfter = [&](BOOL previous) {
        SetFocusToNextEnabledCtrl(&dialog, middle, previous);
        return GetDlgCtrlID(SetFocus(nullptr));
    };
    SetFocus(GetDlgItem(dialog, 11));
    EXPECT_EQ(focusAfter(FALSE), 11) << "A focus that exists stays.";
    EXPECT_EQ(focusAfter(FALSE), 13);
    EXPECT_EQ(focusAfter(TRUE), 11);

    dialog.EnableWindow(FALSE);
    EXPECT_EQ(focusAfter(FALSE), 0) << "Nothing takes it, and the walk ends.";
}

TEST(WindowFunctions, BitmapTakesTheButtonColoursForItsGreys)
{
    const int indexes[] = {COLOR_BTNTEXT, COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNHIGHLIGHT};
    CBitmap bitmap;
    EXPECT_FALSE(LoadSysColorBitmap(L"missing", &bitmap));
    ASSERT_TRUE(LoadSysColorBitmap(MAKEINTRESOURCE(greysBitmap), &bitmap));

    const win::UniqueDC memory(CreateCompatibleDC(nullptr));
    const win::SelectedObject selected(memory.get(), bitmap.m_hObject);
    int x = 0;
    for (const int index : indexes)
        EXPECT_EQ(GetPixel(memory.get(), x++, 0), GetSysColor(index)) << index;
    EXPECT_EQ(GetPixel(memory.get(), x, 0), RGB(255, 0, 0));
}

TEST(Formats, ClipboardTextIsCachedWithItsTerminator)
{
    COleDataSource source;
    ASSERT_TRUE(CacheClipboardText(L"Gr\u00FC\u00DFe", source));
    COleDataObject data;
    data.Attach(static_cast<IDataObject*>(source.GetInterface(&IID_IDataObject)), FALSE);
    const win::UniqueGlobal block(data.GetGlobalData(CF_UNICODETEXT));
    EXPECT_STREQ(win::LockedGlobal<wchar_t>(block.get()).get(), L"Gr\u00FC\u00DFe");
    EXPECT_EQ(GetCfRTF(), RegisterClipboardFormatW(L"Rich Text Format"));
    EXPECT_EQ(GetCfHTML(), RegisterClipboardFormatW(L"HTML Format"));
}

TEST(Formats, ValuesAreConverted)
{
    EXPECT_EQ(CyToTwips({.int64 = 10'5000}), 210);
    EXPECT_EQ(CyToTwips({.int64 = 400}), 1);
    EXPECT_FALSE(succeeds([] { CyToTwips({.int64 = MAXLONGLONG}); }));
    EXPECT_EQ(TwipsToCy(-1).int64, -500);
    EXPECT_STREQ(ColorToHtmlString(RGB(0, 0x80, 0xFF)), L"#0080ff");
    EXPECT_STREQ(EncodeXMLEntityString(L"a<b&c>'\"&lt;"), L"a&lt;b&amp;c&gt;&apos;&quot;&amp;lt;");
}

} // namespace
