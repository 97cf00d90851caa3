/*
 * Checks how SimpleDialogLayoutManager moves and stretches controls when their window changes
 * size. The window places its controls in one common rectangle, so a result can be given as the
 * shift of each edge. Init must follow the first resize, because the size at that moment is the
 * one later sizes are measured against.
 */
#include <ztlib/ztlayoutmanager.h>

#include "support/host.h"
#include "support/parentwindow.h"

#include <gtest/gtest.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

const CRect Initial(10, 20, 110, 70);

/// The id of each control is its anchor flags plus one.
class Anchored : public ParentWindow, public SimpleDialogLayoutManager<Anchored> {
public:
    Anchored()
    {
        for (const UINT id : {3, 4, 6, 9, 13})
            m_controls[id].Create(L"", WS_CHILD, Initial, this, id);
    }

    static const ControlSizingInfo* GetControlSizingInfos()
    {
        // Id 99 has no control in this window and must be passed over; the pair of zeros closes
        // the table.
        static constexpr ControlSizingInfo table[] = {{99, 2}, {3, 2},   {4, 3}, {6, 5},
                                                      {9, 8},  {13, 12}, {0, 0}};
        return table;
    }

    void resize(int width, int height)
    {
        SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        OnSizeChanged();
    }

    // Gives the shift of left, top, right and bottom. A bottom edge now at 90 gives 90 - 70 = 20.
    std::array<long, 4> movementOf(UINT id)
    {
        CRect rect;
        m_controls[id].GetWindowRect(&rect);
        ScreenToClient(&rect);
        return {rect.left - Initial.left, rect.top - Initial.top, rect.right - Initial.right,
                rect.bottom - Initial.bottom};
    }

private:
    std::map<UINT, CStatic> m_controls;
};

TEST(LayoutManager, MovesAndStretchesControlsButNeverBelowTheInitialSize)
{
    using Movement = std::array<long, 4>;
    // The window grows by 30 and 20. Equal shifts of opposite edges mean a move, a shift of one
    // alone a stretch.
    const std::pair<UINT, Movement> movements[] = {{3, {30, 0, 30, 0}},
                                                   {4, {0, 0, 30, 0}},
                                                   {6, {0, 0, 0, 0}},
                                                   {9, {0, 20, 0, 20}},
                                                   {13, {0, 0, 0, 20}}};
    const TestHost host;
    Anchored window;
    window.resize(300, 200);
    window.Init();

    window.resize(330, 220);
    for (const auto& [id, movement] : movements)
        EXPECT_EQ(window.movementOf(id), movement) << id;

    // Below the initial 300 by 200, controls return to where they began.
    window.resize(150, 100);
    for (const auto& [id, movement] : movements)
        EXPECT_EQ(window.movementOf(id), Movement{}) << id;

    MINMAXINFO limits{};
    BOOL handled = FALSE;
    window.SimpleDialogLayoutManager::OnGetMinMaxInfo(WM_GETMINMAXINFO, 0,
                                                      reinterpret_cast<LPARAM>(&limits), handled);
    EXPECT_TRUE(CPoint(limits.ptMinTrackSize) == CPoint(300, 200));
}

} // namespace
