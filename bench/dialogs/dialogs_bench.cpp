/*
 * Compares the library's resizing of a window's controls with moving them by hand in one deferred
 * batch. Both sides create the same form of 50 labels and ask it for a new change of size in each
 * iteration.
 */
#include "support/compare.h"
#include "support/pump.h"

#include <ztlib/ztresizeinfo.h>

#include <vector>

using namespace ZtLib300;

namespace {

constexpr int ControlCount = 50;
constexpr int FirstId = 1000;

// Lays the labels out in five columns and ten rows: index 7 is in column 2 of row 1, so its corner
// is at (10 + 140, 10 + 26) = (150, 36).
CRect homeOf(int index)
{
    return {CPoint(10 + index % 5 * 70, 10 + index / 5 * 26), CSize(60, 20)};
}

struct Form : CWnd {
    Form()
    {
        CreateEx(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 340, nullptr, nullptr);
        for (int index = 0; index < ControlCount; ++index) {
            const CRect home = homeOf(index);
            controls.push_back(CreateWindowW(WC_STATIC, L"Label", WS_CHILD | WS_VISIBLE, home.left,
                                             home.top, home.Width(), home.Height(), m_hWnd,
                                             reinterpret_cast<HMENU>(INT_PTR{FirstId + index}),
                                             nullptr, nullptr));
        }
        // The first painting of a process loads fonts, which would count against one side only.
        RedrawWindow(nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        zttest::pumpPending();
    }

    /// Another change of size on every call.
    CSize nextDelta()
    {
        // Runs from 1 to 20 and starts over, as 20 % 20 + 1 is 1. Two successive values differ, so
        // no call repeats the size before it.
        step = step % 20 + 1;
        return {step, step};
    }

    std::vector<HWND> controls;
    int step = 0;
};

void resizeByFactors(benchmark::State& state)
{
    Form form;
    ZtDialogResizeInfo layout;
    layout.SetOwnerWindow(&form);
    for (int index = 0; index < ControlCount; ++index)
        layout.AddControl(FirstId + index, 0, 0, 1, 1, FALSE);
    for (auto _ : state)
        layout.Resize(form.nextDelta(), FALSE);
}

void resizeByHand(benchmark::State& state)
{
    Form form;
    for (auto _ : state) {
        const CSize delta = form.nextDelta();
        HDWP batch = BeginDeferWindowPos(ControlCount);
        for (int index = 0; index < ControlCount; ++index) {
            // Adding a CSize moves the rectangle and keeps its size. Starting from the home
            // position stops the moves from adding up.
            const CRect place = homeOf(index) + delta;
            // The call may return a different handle, which has to replace the one passed in.
            batch = DeferWindowPos(batch, form.controls[index], nullptr, place.left, place.top,
                                   place.Width(), place.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        }
        EndDeferWindowPos(batch);
    }
}

ZT_COMPARE("dialogs/resize 50 controls", 1.3, resizeByFactors, resizeByHand);

} // namespace
