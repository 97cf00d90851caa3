/*
 * A background thread looks for visible dialogs of the process at short intervals and offers each
 * new one to the current script, which claims it if its next step is of the same kind. A step with
 * an action is posted to the script's own thread, to run inside the dialog's message loop; one
 * without is performed on the background thread. Unclaimed message boxes and modal dialogs fail
 * the test and are dismissed. What has been done with a dialog is kept in properties on its
 * window.
 */
#include "support/modal.h"

#include "support/files.h"
#include "support/pump.h"

#include <gtest/gtest.h>

#include <mutex>

namespace zttest {
namespace {

constexpr int BoxTextId = 0xFFFF;
constexpr int BoxIconId = 1088;
constexpr DWORD PollInterval = 20;

// Window properties: the dialog has been dealt with; the tick by which it should have closed.
constexpr const wchar_t* SeenProperty = L"zttest.seen";
constexpr const wchar_t* DeadlineProperty = L"zttest.deadline";

// Guards currentScript and the steps and boxes of that script. Posted actions run without it,
// because they may add steps or open a dialog that the watcher has to claim meanwhile.
std::mutex scriptLock;
ModalScript* currentScript = nullptr;

/// Sends no message, so it is safe while the window's thread is busy.
std::wstring storedText(HWND window)
{
    std::wstring text(8192, L'\0');
    text.resize(InternalGetWindowText(window, text.data(), static_cast<int>(text.size())));
    return text;
}

bool isMessageBox(HWND dialog)
{
    // Any dialog can have a label with the id of a box's text, but hardly the box's icon as well.
    const LONG iconStyle = GetWindowLongW(GetDlgItem(dialog, BoxIconId), GWL_STYLE);
    // Without an icon control the style reads as 0, whose type is not SS_ICON, so the dialog is
    // not taken for a box.
    return GetDlgItem(dialog, BoxTextId) && (iconStyle & SS_TYPEMASK) == SS_ICON;
}

bool blocksItsOwner(HWND dialog)
{
    const HWND owner = GetWindow(dialog, GW_OWNER);
    GUITHREADINFO thread{sizeof thread};
    // A disabled owner is not enough: a modeless dialog may share it with a modal one, but only
    // one window of a thread is active.
    return owner && !IsWindowEnabled(owner) &&
           GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread) &&
           thread.hwndActive == dialog;
}

std::vector<HWND> visibleDialogs()
{
    std::vector<HWND> dialogs;
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, WC_DIALOG, nullptr));) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId() && IsWindowVisible(window))
            dialogs.push_back(window);
    }
    return dialogs;
}

void markSeen(HWND dialog)
{
    SetPropW(dialog, SeenProperty, dialog);
}

void setDeadline(HWND dialog)
{
    SetPropW(dialog, DeadlineProperty,
             reinterpret_cast<HANDLE>(GetTickCount64() + DefaultPatience.count()));
}

void press(HWND dialog, int button)
{
    // Posted, not sent, so that the watcher never waits for a busy thread while it holds the lock.
    PostMessageW(dialog, WM_COMMAND, button, reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

void failAndDismiss(HWND dialog, const char* reason)
{
    ADD_FAILURE() << reason << " \"" << toUtf8(storedText(dialog))
                  << "\": " << toUtf8(storedText(GetDlgItem(dialog, BoxTextId)));
    // Without a deadline the same dialog is not reported again in the next round.
    RemovePropW(dialog, DeadlineProperty);
    // The most harmless answer comes first. A Yes/No box has no Cancel button, so it gets IDNO.
    for (const int button : {IDCANCEL, IDNO, IDABORT, IDOK}) {
        if (IsWindowVisible(GetDlgItem(dialog, button)))
            return press(dialog, button);
    }
    PostMessageW(dialog, WM_CLOSE, 0, 0);
}

} // namespace

ModalScript::ModalScript()
    : m_receiver([this](UINT, LPARAM step) { perform(*reinterpret_cast<const Step*>(step)); })
{
    for (const HWND dialog : visibleDialogs())
        markSeen(dialog);
    const std::scoped_lock lock(scriptLock);
    EXPECT_EQ(std::exchange(currentScript, this), nullptr) << "Another script is still alive.";
}

ModalScript::~ModalScript()
{
    const std::scoped_lock lock(scriptLock);
    currentScript = nullptr;
    EXPECT_EQ(m_nextStep, m_steps.size()) << "An expected dialog or message box never appeared.";
}

ModalScript& ModalScript::expectDialog(Action action)
{
    return expectMessageBox(0, std::move(action));
}

ModalScript& ModalScript::expectMessageBox(int button, Action action)
{
    const std::scoped_lock lock(scriptLock);
    // A deque leaves references to its elements valid when it grows at the end, so an action may
    // add steps while its own is in use.
    m_steps.push_back({button, std::move(action)});
    return *this;
}

std::vector<ShownBox> ModalScript::boxes() const
{
    const std::scoped_lock lock(scriptLock);
    return m_boxes;
}

bool ModalScript::claim(HWND dialog)
{
    const bool box = isMessageBox(dialog);
    // The caller holds scriptLock. If the next step has button IDYES and a plain dialog appears,
    // the kinds differ and the step stays next in line.
    if (m_nextStep == m_steps.size() || box != (m_steps[m_nextStep].button != 0))
        return false;

    Step& step = m_steps[m_nextStep++];
    step.window = dialog;
    if (box)
        m_boxes.push_back({storedText(dialog), storedText(GetDlgItem(dialog, BoxTextId))});

    // The script's thread may be waiting, without a message loop, for the one that shows the box.
    if (step.action)
        PostMessageW(m_receiver.handle(), WM_APP, 0, reinterpret_cast<LPARAM>(&step));
    else
        perform(step);
    return true;
}

void ModalScript::perform(const Step& step)
{
    if (step.action) {
        SetForegroundWindow(step.window);
        pumpPending();
        step.action(step.window);
    }
    if (step.button)
        press(step.window, step.button);
    // Set last, so the time that the action takes does not count against the dialog.
    setDeadline(step.window);
}

DialogWatcher::DialogWatcher() : m_stop(CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
    m_thread = std::thread([this] {
        while (WaitForSingleObject(m_stop.get(), PollInterval) == WAIT_TIMEOUT) {
            for (const HWND dialog : visibleDialogs())
                inspect(dialog);
        }
    });
}

DialogWatcher::~DialogWatcher()
{
    SetEvent(m_stop.get());
    m_thread.join();
}

void DialogWatcher::inspect(HWND dialog)
{
    const std::scoped_lock lock(scriptLock);
    if (const auto deadline = reinterpret_cast<ULONGLONG>(GetPropW(dialog, DeadlineProperty))) {
        // A dialog disabled by one that it opened cannot close yet, so its time starts anew.
        if (!IsWindowEnabled(dialog))
            setDeadline(dialog);
        else if (GetTickCount64() > deadline)
            failAndDismiss(dialog, "The script left open");
    }
    if (GetPropW(dialog, SeenProperty) || !IsWindowEnabled(dialog) || !IsWindowVisible(dialog))
        return;

    if (currentScript && currentScript->claim(dialog)) {
        markSeen(dialog);
    } else if (isMessageBox(dialog) || blocksItsOwner(dialog)) {
        markSeen(dialog);
        failAndDismiss(dialog, "Unexpected dialog");
    }
}

std::wstring windowText(HWND window)
{
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

} // namespace zttest
