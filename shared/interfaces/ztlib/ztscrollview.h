#pragma once

#include <ztlib/twips.h>
#include <ztlib/ztwindowmessages.h>

#include <afxcoll.h>
#include <afxwin.h>

#include <memory>

class COleClientItem;
class COleDataObject;
class COlePasteSpecialDialog;

namespace ZtLib300 {

class ZtOleItem;

/// The command that ends in-place editing; hosts bind it to Escape.
inline constexpr UINT ID_CANCEL_EDIT_CNTR = 32768;

/// A private clipboard format that a view can paste.
struct ZtClipboardFormat {
    WORD format;
    DWORD tymed;
    /// A string with the format's name, a line feed, and what pasting it gives.
    WORD descriptionId;
    short enableIcon;
    short link;
};

/// The pop-up that shows the panning marker over a picture of the page. A key or the wheel makes
/// it send ZTM_STOP_PANNING to its owner.
class ZTLIB_API ZtPanningBmpWnd : public CWnd {
public:
    BOOL PreTranslateMessage(MSG* message) override;
};

/// The base of every document view: a scroll view whose sizes are in twips and which is shown at a
/// magnification. It also shows and hides the tool windows that belong to it, inserts and pastes
/// OLE objects, and pans with the middle mouse button.
class ZTLIB_API ZtScrollView : public CScrollView {
    DECLARE_DYNAMIC(ZtScrollView)

public:
    enum MagnificationStyle {
        magnifyByRatio,
        magnifyToFill, ///< The page fills the window one way and scrolls the other.
        magnifyToFit   ///< The whole page fits the window.
    };

    /// The hint of the OnUpdate that follows a change of magnification.
    static constexpr LPARAM magnificationChanged = 1;

    ~ZtScrollView() override;

    /// The two fitting styles follow the window's size, between 1 % and 100 %.
    void setMagnification(MagnificationStyle style);
    void setMagnification(WORD numerator, WORD denominator);
    void getMagnification(WORD& numerator, WORD& denominator) const;
    /// A step with a zero component is no step at all.
    void setScrollSizes(TwipSize total, TwipSize page, TwipSize line);
    short isActiveView() const { return m_active; }

    /// Pumps messages until the left button is up, for at most the double-click time.
    static void FlushMouseMessages();

    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnScroll(UINT scrollCode, UINT position, BOOL doScroll = TRUE) override;
    BOOL OnScrollBy(CSize distance, BOOL doScroll = TRUE) override;
    void OnInitialUpdate() override;

    /// 1 and 2 select magnifyToFill and magnifyToFit; any other factor is a percentage.
    virtual void setZoomFactor(WORD factor);
    virtual short canActivateOleObject();
    virtual short canPaste();
    virtual short canZoom();
    /// TRUE when the view has gone, and left its document's list; FALSE when it refuses.
    virtual short closeView();
    /// For a document that has taken the view off its list.
    virtual void disconnectDocument();
    /// The frame was minimised, maximised or restored; `sizeType` is that of its WM_SIZE.
    virtual void onSizeFrame(UINT sizeType);

protected:
    ZtScrollView();

    /// A new, empty item of the host's class, made with `new`; null by default.
    virtual ZtOleItem* createOleItem();
    /// Places a filled item in the document, which then owns it. After FALSE the view deletes it.
    virtual short insertOleItem(ZtOleItem* item);
    virtual short allowOleActivation() = 0;
    virtual COleClientItem* getInPlaceActiveItem();
    /// The document's size and its scroll steps. FALSE leaves sizes and magnification as they are.
    virtual short getScrollSizes(TwipSize& total, TwipSize& page, TwipSize& line) = 0;
    virtual void onActivatingView(BOOL activate, CView* activated, CView* deactivated);
    virtual short isPrivateFormatAvailable(COleDataObject& data);
    virtual void addPrivateFormats(COlePasteSpecialDialog& dialog);
    virtual short isPrivateFormat(WORD format);
    /// Pastes a private format. FALSE has the data pasted as an OLE item instead.
    virtual short doPasteSpecial(IDataObject* data, WORD format);
    /// `format` is 0 when the user did not choose one.
    virtual void pasteObject(COleDataObject& data, WORD format);
    /// Whether the wheel and the middle button do anything; FALSE by default.
    virtual short canActivateIntelliMouse();
    /// The wheel was turned with Shift held, over this client point.
    virtual DWORD doDataZooming(CPoint point);
    /// Fills `bitmap` with the whole scrollable area in device pixels, for the panning marker to be
    /// shown over. After FALSE, the default, the marker is drawn with XOR.
    virtual short getPageBitmap(CBitmap& bitmap);
    /// Gives the window of an active OLE object, which then gets the old drivers' wheel messages.
    virtual short isOleObjectActive(HWND& window);

    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;

    void updateScrollSizes();
    void calcMagnification(TwipSize total);

    /// Adds or replaces the tool window with that 16-bit id. The view destroys the window with its
    /// own, but never deletes the object.
    short registerOwnedWindow(UINT id, CWnd* window);
    CWnd* lookupOwnedWindow(UINT id) const;
    /// With `show` and `broadcast`, all other views hide their owned windows.
    void showOwnedWindows(short show, short broadcast);

    void updateInPlaceActiveItem();

    // For the overrides of the three virtual operations, over the host's table of formats.
    short isPrivateFormatAvailable(COleDataObject& data, const ZtClipboardFormat* table,
                                   WORD count);
    void addPrivateFormats(COlePasteSpecialDialog& dialog, const ZtClipboardFormat* table,
                           WORD count);
    short isPrivateFormat(WORD format, const ZtClipboardFormat* table, WORD count);

    /// Does nothing when the whole document is in sight.
    void startPanning(CPoint point);
    /// One tick: scrolls the faster the farther the pointer is from the marker.
    void panningView();
    void stopPanning();
    void drawTransparentBitmap();

    // For the host's message map, under its own command ids.
    afx_msg void OnInsertObject();
    afx_msg void OnEditPaste();
    afx_msg void OnEditPasteSpecial();
    afx_msg void OnUpdateEditPaste(CCmdUI* ui);

    afx_msg void OnCancelEditCntr();
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnMButtonDown(UINT flags, CPoint point);
    afx_msg void OnMButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg LRESULT OnMouseWheel(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDestroyOwnedWindow(WPARAM id, LPARAM);
    afx_msg LRESULT OnHideAllOwnedWindows(WPARAM, LPARAM keeper);
    afx_msg LRESULT OnSizeFrame(WPARAM, LPARAM sizeType);
    afx_msg LRESULT OnStopPanning(WPARAM, LPARAM);

    MagnificationStyle m_magnificationStyle = magnifyByRatio;
    WORD m_numerator = 1;
    WORD m_denominator = 1;

    // Shared by all views, and loaded when one first pans.
    static HCURSOR twoDPan, pan, scroll, north, south, east, west, ne, nw, se, sw;
    static CBitmap twoDPanBmp, panBmp, scrollBmp, inv2DPanBmp, invPanBmp, invScrollBmp;
    static short isIntelliMouseResourceLoaded;

    DECLARE_MESSAGE_MAP()

private:
    struct Panning;

    bool takeHostScrollSizes();
    void zoomByWheel(bool in);
    COleClientItem* uiActiveItem();
    static void loadPanningResources();
    bool createMarkerWindow();
    bool invertMarker();
    HCURSOR panningCursor(CPoint point) const;

    short m_active = FALSE;
    CMapWordToOb m_ownedWindows;
    int m_wheelDelta = 0;
    /// Null unless the view is being panned.
    std::unique_ptr<Panning> m_panning;
};

} // namespace ZtLib300
