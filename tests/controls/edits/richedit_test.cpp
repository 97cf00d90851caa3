/*
 * Checks the rich edit wrapper in three respects: loading its system library, formatting together
 * with undo and redo, and the exact messages that it sends. A derived control notes the message it
 * handled last, so a test can call a wrapper method and compare the parameters right afterwards.
 * Each test has to create the control itself, because creation is part of what is tested.
 */
#include "editfixture.h"
#include "support/imports.h"

#include <ztlib/ztricheditctrl.h>

using namespace zttest;

namespace {

/// Records the last message that it is sent.
class WatchedRichEdit : public ZtRichEditCtrl {
public:
    std::tuple<UINT, WPARAM, LPARAM> last;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The message is recorded after the base class has handled it. Messages that arrive nested
        // in that handling are thus overwritten by the outer one, which is the one a test asks
        // about.
        const LRESULT result = ZtRichEditCtrl::WindowProc(message, wParam, lParam);
        last = {message, wParam, lParam};
        return result;
    }
};

class RichEdit : public EditTest {
protected:
    bool create(ZtRichEditCtrl& control)
    {
        return control.create(&parent, CRect(0, 0, 300, 100), WS_VISIBLE | ES_MULTILINE, fieldId);
    }

    WatchedRichEdit editor;
};

TEST_F(RichEdit, LoadsItsLibraryOnceAndKeepsTheHostsErrorMode)
{
    // Sets a known mode and remembers the previous one. The call at the end restores that one and
    // at the same time returns the mode in force, which creating controls must not have changed.
    const UINT usual = SetErrorMode(SEM_FAILCRITICALERRORS);
    const auto missing = [](const wchar_t*) { return HMODULE{}; };
    {
        // Creation fails while the library cannot be loaded, and succeeds once the replacement is
        // gone, so a failure is not remembered. This needs a process in which the library has not
        // been loaded yet, which is why the test has to run before others that create the control.
        const ReplacedImport noLibrary(LoadLibraryW, missing);
        EXPECT_FALSE(create(editor));
    }
    EXPECT_TRUE(create(editor));

    // With loading blocked again, the second control can only succeed by using the library that is
    // already there.
    const ReplacedImport noLibrary(LoadLibraryW, missing);
    ZtRichEditCtrl second;
    EXPECT_TRUE(create(second));
    EXPECT_EQ(SetErrorMode(usual), UINT{SEM_FAILCRITICALERRORS});
}

TEST_F(RichEdit, FormatsAndRedoes)
{
    ASSERT_TRUE(create(editor));
    editor.ReplaceSel(L"words", TRUE);
    // The point lies to the right of the text, so the answer is the position behind its fifth
    // character.
    EXPECT_EQ(editor.charFromPos({290, 5}), 5);
    editor.Undo();
    EXPECT_TRUE(editor.canRedo());
    editor.redo();
    EXPECT_EQ(windowText(editor), L"words");

    editor.SetSel(0, 2);
    CHARFORMAT2W character{};
    editor.getSelectionCharFormat(character);
    // Narrowing the mask limits the change to the bold attribute; the other members filled in by
    // the query are ignored.
    character.dwMask = CFM_BOLD;
    character.dwEffects = CFE_BOLD;
    EXPECT_TRUE(editor.setSelectionCharFormat(character));
    character.dwMask = CFM_ITALIC;
    character.dwEffects = CFE_ITALIC;
    EXPECT_TRUE(editor.setDefaultCharFormat(character));
    character = {};
    editor.getSelectionCharFormat(character);
    EXPECT_TRUE(character.dwEffects & CFE_BOLD);

    PARAFORMAT2 paragraph{};
    editor.getParaFormat(paragraph);
    paragraph.dwMask = PFM_ALIGNMENT;
    paragraph.wAlignment = PFA_CENTER;
    EXPECT_TRUE(editor.setParaFormat(paragraph));
    paragraph = {};
    editor.getParaFormat(paragraph);
    EXPECT_EQ(paragraph.wAlignment, PFA_CENTER);
}

TEST_F(RichEdit, SendsZoomAndOptionsInTheControlsTerms)
{
    using Sent = decltype(editor.last);
    ASSERT_TRUE(create(editor));
    editor.setZoom(3, 2);
    // The larger number is scaled to 64 and the other in proportion, cut to a whole number: 2 * 64
    // / 3 gives 42. A ratio of 0 to 0 is refused.
    EXPECT_EQ(editor.last, Sent(EM_SETZOOM, 64, 42));
    editor.setZoom(1, 4);
    EXPECT_EQ(editor.last, Sent(EM_SETZOOM, 16, 64));
    EXPECT_FALSE(editor.setZoom(0, 0));

    editor.setLangOptions(IMF_AUTOFONT);
    EXPECT_EQ(editor.last, Sent(EM_SETLANGOPTIONS, 0, IMF_AUTOFONT));
    editor.setTypographyOptions(1, 3);
    EXPECT_EQ(editor.last, Sent(EM_SETTYPOGRAPHYOPTIONS, 1, 3));
}

} // namespace
