#pragma once

#include <ztlib/ztbase.h>

#include <afxext.h>

namespace ZtLib300 {

class ZtPort;

/// A selection rectangle in the look of the current theme, which the user moves and sizes with the
/// mouse and the arrow keys. Coordinates are client pixels of the window it is tracked in.
///
/// Tracking runs a message loop until the left button is released or Enter accepts, or until Escape
/// or the right button cancels. It answers TRUE when the rectangle has changed.
class ZTLIB_API ZtTracker : public CRectTracker {
public:
    // Style bits beside those of CRectTracker.
    static constexpr UINT hatchedRect = 64;   ///< Implies hatchInside.
    static constexpr UINT hatchedFrame = 128; ///< Implies hatchedBorder.

    /// Stands for the system's highlight colour as `color1` and its window colour as `color2`.
    static constexpr COLORREF defaultColor = 0xFFFFFFFF;

    ZtTracker();
    ZtTracker(COLORREF color1, COLORREF color2);
    /// The colours go to the theme's painter as they are.
    ZtTracker(LPCRECT rect, UINT style, COLORREF color1, COLORREF color2);

    void Draw(CDC* dc) const;
    void draw(ZtPort& port) const;
    /// For WM_SETCURSOR: TRUE when the pointer is over the tracker and the cursor has been set.
    BOOL SetCursor(CWnd* window, UINT hitTest, short allowResize = TRUE) const;

    /// Drags the handle at `point`; FALSE at once when there is none. The feedback is drawn in
    /// `clipTo`, or in `window` without one.
    BOOL Track(CWnd* window, CPoint point, BOOL allowInvert = FALSE, CWnd* clipTo = nullptr);
    /// Drags out a new rectangle from `point`.
    BOOL TrackRubberBand(CWnd* window, CPoint point, BOOL allowInvert = TRUE);
    /// Moves the rectangle as if it had been grabbed just inside its top left corner.
    BOOL trackPosition(CWnd* window, BOOL allowInvert = FALSE, CWnd* clipTo = nullptr);

    /// Whether Shift keeps the aspect ratio while a corner is dragged.
    void setIsResizing(BOOL resizing) { m_aspectAllowed = resizing; }
    /// Has an effect only during tracking, whose start clears it.
    void setKeepAspectRatio(BOOL keep) { m_keepAspect = keep; }
    short isPositionChanged() const { return m_positionChanged; }

    void DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* window) override;
    UINT GetHandleMask() const override;
    /// For the host's drop tests; TRUE by default.
    virtual short canDrop(CPoint point);

protected:
    class Drag;

    BOOL TrackHandle(int handle, CWnd* window, CPoint point, CWnd* clipTo);
    /// Moves the rectangle and the pointer by 10 pixels, or by 1 while Shift is down.
    void handleArrowKey(int handle, CWnd* window, CWnd* clipTo, UINT key, CDC* drawDC);
    /// Width over height; a zero height counts as 1, and a null size gives 1.
    double calcAspectRatio(CRect& rect);

    COLORREF m_color1;
    COLORREF m_color2;
    BOOL m_keepAspect = FALSE;
    BOOL m_aspectAllowed = FALSE;
    float m_aspectRatio = 1;
    /// The direction of the last step.
    short m_movedUp = FALSE;
    short m_movedLeft = FALSE;
    short m_movedDown = FALSE;
    short m_movedRight = FALSE;
    /// Set by a derived class to have one release of the left button ignored.
    short m_skipButtonUp = FALSE;
    /// FALSE while a step is being applied, before the feedback shows it.
    short m_feedbackCurrent = FALSE;
    short m_positionChanged = FALSE;
    short m_cancelled = FALSE;

private:
    void onMouseStep(Drag& drag, const MSG& message);
    void onKeyDown(Drag& drag, UINT key);
    void keepAspectRatio(Drag& drag);
};

/// Places a new object. In phase one the host draws the feedback; a press of the left button starts
/// phase two, with the usual feedback. Enter on an empty rectangle puts one of the default size at
/// the pointer, the arrow keys move the pointer, and any other key cancels and empties it.
class ZTLIB_API ZtTwoPhaseTracker : public ZtTracker {
public:
    ZtTwoPhaseTracker();
    ZtTwoPhaseTracker(COLORREF color1, COLORREF color2);
    ZtTwoPhaseTracker(LPCRECT rect, UINT style, COLORREF color1, COLORREF color2);

    BOOL track(CWnd* window, CPoint point, BOOL allowInvert = FALSE, CWnd* clipTo = nullptr);
    BOOL trackRubberBand(CWnd* window, CPoint point, BOOL allowInvert = TRUE);

    void DrawTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* window) override;
    /// Draws nothing by default.
    virtual void drawPhaseOneTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* window);
    virtual void drawPhaseTwoTrackerRect(LPCRECT rect, CWnd* clipTo, CDC* dc, CWnd* window);
    /// Lets the host change the rectangle between the phases.
    virtual void adjustRectOnLButtonDown(int handle, LPRECT rect);

    /// Only its size counts.
    CRect m_defaultRect;

protected:
    BOOL trackHandle(int handle, CWnd* window, CPoint point, CWnd* clipTo);
    /// Moves `cursor`, in screen coordinates, by one key step and puts the pointer there.
    void handleArrowKey(UINT key, CPoint& cursor);

    short m_phaseOne = FALSE;

private:
    void startPhaseTwo(Drag& drag);
    void onKeyDown(Drag& drag, UINT key);
};

} // namespace ZtLib300
