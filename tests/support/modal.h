#pragma once

#include "support/messagewindow.h"

#include <deque>
#include <string>
#include <thread>
#include <vector>

namespace zttest {

struct ShownBox {
    std::wstring caption;
    std::wstring text;
};

/// Plays the user for the dialogs and message boxes that a test expects, in the order in which
/// they appear. Set it up before the call that blocks:
///
///     ModalScript script;
///     script.expectDialog([](HWND dialog) { click(GetDlgItem(dialog, IDOK)); });
///     script.expectMessageBox(IDYES);
///     EXPECT_EQ(dialog.DoModal(), IDOK);
///
/// A step that is left over at the end fails the test. One script exists at a time.
class ModalScript : win::Pinned {
public:
    using Action = std::function<void(HWND dialog)>;

    ModalScript();
    ~ModalScript();

    /// `action` runs on this thread, inside the dialog's message loop, and must see to it that the
    /// dialog closes. A dialog that it opens in turn is the script's next step.
    ModalScript& expectDialog(Action action);

    /// Records the next message box, runs `action` if there is one, and presses `button`.
    ModalScript& expectMessageBox(int button = IDOK, Action action = {});

    /// The message boxes shown so far.
    std::vector<ShownBox> boxes() const;

private:
    friend class DialogWatcher;

    struct Step {
        int button; ///< 0 for a dialog.
        Action action;
        HWND window = nullptr;
    };

    bool claim(HWND dialog);
    void perform(const Step& step);

    std::deque<Step> m_steps;
    size_t m_nextStep = 0;
    std::vector<ShownBox> m_boxes;
    MessageWindow m_receiver;
};

/// Hands the dialogs of the process to the current script. A message box or modal dialog that no
/// script expects fails the test and is dismissed. The harness keeps one around each test.
class DialogWatcher : win::Pinned {
public:
    DialogWatcher();
    ~DialogWatcher();

private:
    static void inspect(HWND dialog);

    win::UniqueHandle m_stop;
    std::thread m_thread;
};

/// The text of a window or control.
std::wstring windowText(HWND window);

} // namespace zttest
