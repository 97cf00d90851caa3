/*
 * Drives a ZtResizeDialog through real windows and checks where its controls and its frame end up.
 * The test dialog registers its controls with stretch and move factors when it is initialised, and
 * the tests then change its size by mouse, by MoveWindow or by calling the layout object directly.
 * The frame's rectangle travels through the host's profile as four comma-separated numbers,
 * written when a remembering dialog is destroyed and read when one opens. Tests therefore destroy
 * the dialog before they look at the stored entry.
 */
#include "fixtures/dialogs/forms.h"
#include "fixtures/dialogs/profilehost.h"
#include "support/layout.h"
#include "support/pump.h"
#include "support/screenshot.h"

#include <ztlib/ztresizedialog.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

constexpr int GripId = 58777;
constexpr const wchar_t* Section = L"ResizableDialogs";

class Sizable : public ZtResizeDialog {
public:
    // With remember FALSE the dialog neither takes its place from the profile entry nor overwrites
    // it.
    explicit Sizable(bool remember = true) : ZtResizeDialog(IDD_SIZABLE, nullptr, TRUE, remember) {}

    using ZtResizeDialog::AllowSizing;
    using ZtResizeDialog::m_resizeInfo;

    BOOL OnInitDialog() override
    {
        ZtResizeDialog::OnInitDialog();
        // The first two factors are the shares of the growth by which a control gets wider and
        // taller, the last two the shares by which it moves right and down. If the dialog grows by
        // 101 by 60, IDC_COUNT becomes 50 wider, IDC_NOTES 101 wider and 60 taller, and IDOK moves
        // by 101 and 60.
        AddControl(IDC_LABEL, 0, 0, 0, 0, FALSE);
        AddControl(IDC_COUNT, 0.5, 0, 0, 0, TRUE);
        AddControl(GetDlgItem(IDC_NOTES), 1, 1, 0, 0, TRUE);
        AddControl(IDOK, 0, 0, 1, 1, TRUE);
        return TRUE;
    }

    // The assertion leaves just this method when creation fails; the calling test goes on.
    void open()
    {
        ASSERT_TRUE(Create());
        pumpPending();
        activate(m_hWnd);
    }
};

class Resize : public testing::Test {
protected:
    CString stored() { return host.GetProfileString(Section, L"Sizable"); }

    HostWithProfile host;
};

TEST_F(Resize, ControlsFollowTheFrameAndTheDialogComesBackThere)
{
    CRect dragged;
    CRect notes;
    {
        Sizable dialog;
        dialog.open();
        const CRect window = rectOf(dialog);
        const CRect label = placeOf(dialog, IDC_LABEL);
        const CRect count = placeOf(dialog, IDC_COUNT);
        const CRect ok = placeOf(dialog, IDOK);
        notes = placeOf(dialog, IDC_NOTES);

        // Dragging inwards must change nothing, because the size at which the dialog opens is also
        // its smallest.
        dragCorner(dialog, {-40, -40});
        EXPECT_EQ(rectOf(dialog), window);
        dragCorner(dialog, {101, 60});
        dragged = rectOf(dialog);
        // The growth is measured from the window, not taken from the drag. The check that follows
        // makes sure that it is real, since with no growth the comparisons below would also hold
        // for controls that ignore the frame.
        const CSize delta = dragged.Size() - window.Size();
        ASSERT_GT(delta.cx, 90);
        notes.InflateRect(0, 0, delta.cx, delta.cy);

        EXPECT_EQ(placeOf(dialog, IDC_LABEL), label);
        EXPECT_EQ(placeOf(dialog, IDC_COUNT).Size(), count.Size() + CSize(delta.cx / 2, 0));
        EXPECT_EQ(placeOf(dialog, IDOK), ok + delta);
        CRect client;
        dialog.GetClientRect(&client);
        EXPECT_EQ(placeOf(dialog, GripId).BottomRight(), client.BottomRight());
        Screenshot::ofWindow(dialog).save("dialog-resized");
        dialog.DestroyWindow();
    }
    CString expected;
    // The entry holds the corners as left, top, right, bottom, not a position and a size.
    expected.Format(L"%d,%d,%d,%d", dragged.left, dragged.top, dragged.right, dragged.bottom);
    EXPECT_STREQ(stored(), expected);

    // A new object, run modally this time, has to find the stored rectangle and lay out its
    // controls for it at once. The script is set up before DoModal, which returns when the
    // scripted step presses Escape.
    Sizable again;
    ModalScript script;
    script.expectDialog([&](HWND dialog) {
        EXPECT_EQ(rectOf(dialog), dragged);
        EXPECT_EQ(placeOf(dialog, IDC_NOTES), notes);
        pressKey(VK_ESCAPE);
    });
    EXPECT_EQ(again.DoModal(), IDCANCEL);
}

TEST_F(Resize, AHundredResizesDoNotDriftAndAnUnchangedRectangleIsNotStored)
{
    Sizable dialog;
    dialog.open();
    const CRect window = rectOf(dialog);
    const int ids[] = {IDC_LABEL, IDC_COUNT, IDC_NOTES, IDOK, GripId};
    std::vector<CRect> places;
    for (const int id : ids)
        places.push_back(placeOf(dialog, id));
    // The growth jumps up and down within 0 to 50 by 0 to 36: step 7 gives 49 by 21, step 8 gives
    // 5 by 24. Step 100 ends at 37 by 4, so the controls are away from their starting places when
    // the loop is over.
    for (int step = 1; step <= 100; ++step)
        dialog.MoveWindow(
            CRect(window.TopLeft(), window.Size() + CSize(step * 7 % 51, step * 3 % 37)), FALSE);
    // Shows that the resizes did reach the controls; otherwise the comparison after the way back
    // would prove nothing.
    EXPECT_NE(placeOf(dialog, IDC_COUNT), places[1]);
    // Back at the exact starting rectangle, a layout that added up rounded steps would be some
    // pixels off.
    dialog.MoveWindow(window);
    for (size_t index = 0; index < places.size(); ++index)
        EXPECT_EQ(placeOf(dialog, ids[index]), places[index]) << "control " << ids[index];
    dialog.DestroyWindow();
    EXPECT_STREQ(stored(), L"");
}

TEST_F(Resize, ADirectionCanBeFixedAndTheProfileLeftAlone)
{
    // The entry describes a window 700 wide, so a dialog that read it could not be narrower than
    // 700.
    host.WriteProfileString(Section, L"Sizable", L"1,2,701,502");
    Sizable dialog(false);
    // The first argument allows changes of width, the second changes of height. It is called
    // before the window exists.
    dialog.AllowSizing(FALSE, TRUE);
    dialog.open();
    const CRect window = rectOf(dialog);
    EXPECT_LT(window.Width(), 700);
    dragCorner(dialog, {50, 50});
    EXPECT_EQ(rectOf(dialog).Width(), window.Width());
    EXPECT_GT(rectOf(dialog).Height(), window.Height());
    dialog.DestroyWindow();
    EXPECT_STREQ(stored(), L"1,2,701,502");

    // This dialog does read the entry, but as neither direction may change it takes the position
    // (1, 2) and keeps its own size. It also gets no grip.
    Sizable fixed;
    fixed.AllowSizing(FALSE, FALSE);
    fixed.open();
    EXPECT_EQ(rectOf(fixed), CRect(CPoint(1, 2), window.Size()));
    EXPECT_EQ(fixed.GetDlgItem(GripId), nullptr);
}

TEST_F(Resize, StoredValuesAreRefusedOrBroughtOntoTheScreen)
{
    CRect area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    // Serves as a marker in two ways: the output rectangle starts with it, so a refused text must
    // leave that rectangle untouched, and a case that expects it also expects the result FALSE.
    const CRect absent(1, 2, 3, 4);
    // Accepted rectangles keep their size and are shifted to the work area:
    // 50000,50000,50300,50200 is 300 by 200 and lands in the bottom right corner. One that is
    // larger than the area starts at its top left. Empty, incomplete, reversed and non-numeric
    // texts are refused, as are numbers that do not fit into 32 bits.
    const std::pair<const wchar_t*, CRect> cases[] = {
        {L"10,20,310,220", {10, 20, 310, 220}},
        {L"50000,50000,50300,50200", {area.BottomRight() - CSize(300, 200), area.BottomRight()}},
        {L"-2147483000,-900,-2147482700,-700", {area.TopLeft(), CSize(300, 200)}},
        {L"40,40,9040,9040", {area.TopLeft(), CSize(9000, 9000)}},
        {L"", absent},
        {L"0,0,0,0", absent},
        {L"10,20", absent},
        {L"10,20,30,", absent},
        {L"300,20,10,220", absent},
        {L"left,top,right,bottom", absent},
        {L"-99999999999,0,99999999999,10", absent},
    };
    for (const auto& [text, expected] : cases) {
        host.WriteProfileString(Section, L"Sizable", text);
        CRect rect = absent;
        EXPECT_EQ(ZtDialogResizeInfo::LoadDialogPosition(Section, L"Sizable", rect) != FALSE,
                  expected != absent)
            << toUtf8(text);
        EXPECT_EQ(rect, expected) << toUtf8(text);
    }
    EXPECT_FALSE(ZtDialogResizeInfo::StoreDialogPosition(Section, L"", absent));

    // A dialog that opens over such values: garbage leaves it where it would be without one, and
    // a rectangle far off the screen brings it onto the screen whole.
    const auto openedOver = [&](const wchar_t* text) {
        // Written anew before each opening, so that no entry from the previous dialog can
        // influence the next one.
        host.WriteProfileString(Section, L"Sizable", text);
        Sizable dialog;
        dialog.open();
        const CRect opened = rectOf(dialog);
        dialog.DestroyWindow();
        return opened;
    };
    const CRect natural = openedOver(L"");
    for (const wchar_t* garbage : {L"10,20", L"300,20,10,220", L"left,top,right,bottom"})
        EXPECT_EQ(openedOver(garbage), natural) << toUtf8(garbage);
    for (const wchar_t* distant :
         {L"50000,50000,50300,50200", L"-2147483000,-900,-2147482700,-700"}) {
        const CRect opened = openedOver(distant);
        // The intersection equals the rectangle just when all of it lies in the work area. Being
        // different from the natural place shows that the entry was used and not ignored.
        EXPECT_EQ(opened & area, opened) << toUtf8(distant);
        EXPECT_NE(opened, natural) << toUtf8(distant);
    }
}

TEST_F(Resize, ADialogThatOpensAgainForgetsItsEarlierEntries)
{
    Sizable dialog(false);
    dialog.open();
    // TRUE makes the enlarged layout the new reference, which puts IDOK's reference 30 pixels
    // further right and down. Opening the same object again must start from the fresh window
    // instead.
    dialog.m_resizeInfo.Resize({30, 30}, TRUE);
    dialog.DestroyWindow();

    dialog.open();
    CRect reference;
    EXPECT_TRUE(dialog.m_resizeInfo.GetControlInitRect(IDOK, reference));
    EXPECT_EQ(reference, placeOf(dialog, IDOK));
}

TEST_F(Resize, EntriesOutliveTheirWindowsAndFollowTheirIds)
{
    Sizable dialog(false);
    dialog.open();
    ZtDialogResizeInfo& info = dialog.m_resizeInfo;
    const CRect count = placeOf(dialog, IDC_COUNT);
    const CRect ok = placeOf(dialog, IDOK);
    // The entries of these three controls stay behind without windows. The resize has to pass over
    // the missing ones and still place the rest.
    DestroyWindow(GetDlgItem(dialog, IDC_LABEL));
    DestroyWindow(GetDlgItem(dialog, IDC_NOTES));
    DestroyWindow(GetDlgItem(dialog, IDC_COUNT));
    CStatic successor;
    // A different window under the same id takes over the entry, and with it the rectangle of the
    // old control in place of its own 1 by 1.
    successor.Create(L"", WS_CHILD, CRect(0, 0, 1, 1), &dialog, IDC_COUNT);

    info.Resize({-3, 5}, FALSE);
    // Half of -3 is -1.5, which is cut towards zero, so the width shrinks by 1.
    EXPECT_EQ(placeOf(dialog, IDC_COUNT), CRect(count.TopLeft(), count.Size() - CSize(1, 0)));
    EXPECT_EQ(placeOf(dialog, IDOK), ok + CSize(-3, 5));

    // The entry gets a new reference rectangle and just a horizontal move, so growing by 4 and 4
    // turns 10,10,20,20 into 14,10,24,20.
    info.ModifyControl(IDC_COUNT, {10, 10, 20, 20}, 0, 0, 1, 0, FALSE);
    info.RemoveControl(dialog.GetDlgItem(IDOK));
    info.Resize({4, 4}, TRUE);
    CRect reference;
    EXPECT_TRUE(info.GetControlInitRect(IDC_COUNT, reference));
    EXPECT_EQ(reference, CRect(14, 10, 24, 20));
    EXPECT_FALSE(info.GetControlInitRect(IDOK, reference));
    // Once its entry is removed, the button stays where the earlier resize left it.
    EXPECT_EQ(placeOf(dialog, IDOK), ok + CSize(-3, 5));
}

} // namespace
