/*
 * Provides a view for tests that stays hidden and writes down what its document sends it. Updates
 * arrive in OnUpdate and are kept as text, while power messages are caught in WindowProc and
 * answered from userMustDecide.
 */
#pragma once

#include <ztlib/ztchangedata.h>
#include <ztlib/ztdoc.h>
#include <ztlib/ztscrollview.h>
#include <ztlib/ztwindowmessages.h>

#include <string>
#include <vector>

/// A hidden view that notes its updates and its document's power messages.
class RecordingView : public ZtLib300::ZtScrollView {
public:
    explicit RecordingView(ZtLib300::ZtDoc& document)
    {
        // MFC would otherwise delete the document when its last view goes, but here the caller
        // owns it.
        document.m_bAutoDelete = FALSE;
        CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr);
        document.AddView(this);
    }
    // Destroyed here, while the empty PostNcDestroy below is still in force; the one in CView
    // would delete the view a second time.
    ~RecordingView() override { DestroyWindow(); }

    std::vector<std::string> hints;
    std::vector<UINT> powerMessages;
    bool userMustDecide = false;

private:
    void OnUpdate(CView*, LPARAM hint, CObject* data) override
    {
        hints.push_back(std::to_string(hint));
        // The cast depends on this check, as other hints may come with other data or none.
        if (hint == ZtLib300::ChildDocumentChangedHint) {
            const auto* change = static_cast<ZtLib300::ZtChildDocumentChangedData*>(data);
            hints.back() += " for " + std::to_string(change->childHint);
        }
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message < ZtLib300::ZTM_POWER_QUERY_SUSPEND ||
            message > ZtLib300::ZTM_POWER_FILE_MISSING)
            return ZtScrollView::WindowProc(message, wParam, lParam);
        powerMessages.push_back(message);
        return userMustDecide;
    }

    void PostNcDestroy() override {}
    void OnDraw(CDC*) override {}
    short allowOleActivation() override { return FALSE; }
    short getScrollSizes(TwipSize&, TwipSize&, TwipSize&) override { return FALSE; }
};
