#pragma once

#include <ztlib/zttoolbar.h>

namespace ZtLib300 {

class ZtScrollView;

/// The editable zoom box of a ZtZoomToolBar, which must be its parent.
class ZTLIB_API ZtZoomCombo : public ZtToolbarCombo {
public:
    /// The text as a factor for `ZtScrollView::setZoomFactor`: 1 or 2 for the two fit modes, else
    /// a percentage limited to 25 to 400. A text that is no number gives -1, and is replaced with
    /// the saved text.
    Int16s getZoomFactor();
    void saveText(ZtString text) { m_savedText = text; }

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    ZtString m_savedText;
};

/// A toolbar with a box that shows and sets the magnification of its frame's active scroll view.
class ZTLIB_API ZtZoomToolBar : public ZtToolBar {
    DECLARE_DYNAMIC(ZtZoomToolBar)

public:
    /// Creates the box in the place of a button, which becomes its placeholder.
    BOOL createZoomCombo(UINT buttonIndex, UINT controlId);
    void positionZoomCombos(UINT buttonIndex, UINT controlId);

    /// Null when the active view is of another kind, or there is none.
    ZtScrollView* getZtScrollView();
    void syncToView();

    void onZoomComboCloseUp();
    /// Applies the value of the box to the view.
    void onZoomComboKillFocus();

    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    /// Gives the box its lowest field and returns the box's height.
    virtual int getMinHeight();

protected:
    ZtZoomCombo m_zoomCombo;
};

} // namespace ZtLib300
