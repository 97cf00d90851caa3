#include "container.h"

#include "support/modal.h"

namespace {

class ItemActivation : public ContainerTest {
protected:
    StackFrame frame;
    ContainerView& view = ContainerView::openOn(document, frame);
};

TEST_F(ItemActivation, OneItemOfAViewIsActiveAtATimeAndOnlyIfTheViewAllowsIt)
{
    ZtOleItem& first = document.addObject(1);
    ZtOleItem& second = document.addObject(2);
    EXPECT_TRUE(first.DoVerb(OLEIVERB_SHOW, &view));
    EXPECT_TRUE(first.IsInPlaceActive());

    objectOf(first).verbStatus = E_FAIL;
    EXPECT_TRUE(first.DoVerb(OLEIVERB_PRIMARY, &view)) << "a running object is not asked";

    EXPECT_TRUE(second.DoVerb(OLEIVERB_SHOW, &view));
    EXPECT_FALSE(first.IsInPlaceActive());
    EXPECT_EQ(document.GetInPlaceActiveItem(&view), &second);

    second.Close();
    view.allowsActivation = false;
    EXPECT_FALSE(succeeds([&] { second.Activate(OLEIVERB_SHOW, &view); }));
    EXPECT_FALSE(second.IsInPlaceActive());
}

TEST_F(ItemActivation, LosingTheUserInterfaceDeactivatesAllButInsideOutObjects)
{
    for (const bool insideOut : {false, true}) {
        ZtOleItem& item = document.addObject(1);
        objectOf(item).traits = insideOut ? OLEMISC_INSIDEOUT : 0;
        ASSERT_TRUE(item.DoVerb(OLEIVERB_SHOW, &view));
        item.DeactivateUI();
        EXPECT_EQ(item.IsInPlaceActive(), insideOut);
        item.Close();
    }
}

TEST_F(ItemActivation, AVerbAcceptsAChangedClassAndReportsAnyOtherFailureOnce)
{
    ZtOleItem& item = document.addObject(0, linkClass);
    Link& link = objectOf<Link>(item);
    link.classChanged = true;
    EXPECT_TRUE(item.DoVerb(OLEIVERB_SHOW, &view));
    EXPECT_EQ(link.calls, "verb bind verb ");

    const std::pair<HRESULT, UINT> failures[] = {{MK_E_NOOBJECT, AFX_IDP_FAILED_TO_CONNECT},
                                                 {E_FAIL, AFX_IDP_FAILED_TO_LAUNCH},
                                                 {E_OUTOFMEMORY, AFX_IDP_FAILED_TO_LAUNCH}};
    for (const auto& [status, message] : failures) {
        link.classChanged = true;
        link.updateStatus = status;
        ModalScript script;
        script.expectMessageBox();
        EXPECT_FALSE(item.DoVerb(OLEIVERB_SHOW, &view));
        EXPECT_EQ(script.boxes().at(0).text, messageText(message));
    }
}

TEST_F(ItemActivation, DrawingIsHalftonedNotReenteredAndThrowsNothing)
{
    ZtOleItem& item = document.addObject(1);
    CClientDC dc(&view);
    const RECT area{3, 5, 40, 40};
    const int modeBefore = GetStretchBltMode(dc.m_hDC);
    int calls = 0;
    objectOf(item).onDraw = [&](HDC target) {
        POINT origin{};
        GetBrushOrgEx(target, &origin);
        EXPECT_EQ(CPoint(origin), CPoint(3, 5));
        EXPECT_EQ(GetStretchBltMode(target), HALFTONE);
        EXPECT_TRUE(item.draw(&dc, &area));
        return ++calls == 1 ? VIEW_E_DRAW : S_OK;
    };

    EXPECT_FALSE(item.draw(&dc, &area));
    EXPECT_TRUE(item.draw(&dc, &area));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(GetStretchBltMode(dc.m_hDC), modeBefore);
}

} // namespace
