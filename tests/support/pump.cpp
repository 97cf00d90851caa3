/*
 * Runs the thread's message queue on behalf of a test. pumpPending() empties the queue and
 * returns, and pumpUntil() alternates that with a look at the condition and a short sleep.
 */
#include "support/pump.h"

#include <afxdlgs.h>

namespace zttest {
namespace {

bool translatesItsOwnKeys(HWND dialog)
{
    // Null for a window without a lasting MFC object, and then both casts fail.
    const CWnd* const window = CWnd::FromHandlePermanent(dialog);
    return dynamic_cast<const CDialog*>(window) || dynamic_cast<const CPropertySheet*>(window);
}

/// Stands in for the loop of a system dialog, which has no dialog object to translate its keys.
bool translateForDialog(MSG& message)
{
    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    return root && GetClassLongPtrW(root, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG) &&
           !translatesItsOwnKeys(root) && IsDialogMessageW(root, &message);
}

} // namespace

void pumpPending()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // PM_REMOVE has taken the message out, so it is posted again for an outer loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (!AfxPreTranslateMessage(&message) && !translateForDialog(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    constexpr DWORD pollInterval = 5;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (pumpPending(); !condition(); pumpPending()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Input ends the sleep early. The 5 ms limit catches conditions that change without a
        // message, such as a process ending.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, pollInterval, QS_ALLINPUT);
    }
    return true;
}

} // namespace zttest
