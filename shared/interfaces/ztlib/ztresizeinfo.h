#pragma once

#include <ztlib/ztstring.h>

#include <afxwin.h>

#include <memory>
#include <vector>

namespace ZtLib300 {

/// How one control follows the size of its parent. Rectangles are in the parent's client area.
class ZTLIB_API ZtCtrlItemState : public CObject {
public:
    /// For an entry with an id, the window that had the id when it was last looked for.
    HWND m_window = nullptr;
    /// 0 for an entry that was registered by its window.
    UINT m_controlId = 0;
    CRect m_referenceRect;
    CRect m_currentRect;
    double m_widthFactor = 0;
    double m_heightFactor = 0;
    double m_xMoveFactor = 0;
    double m_yMoveFactor = 0;
    /// Non-zero when the control paints all of its rectangle.
    Int16s m_flags = 0;
};

/// Lays out the controls of a resizable window. The four factors of a control are the shares of the
/// window's change in size by which it grows wider, grows taller, moves right and moves down.
/// Entries whose window is gone are passed over.
class ZTLIB_API ZtDialogResizeInfo {
public:
    ZtDialogResizeInfo();
    ZtDialogResizeInfo(const ZtDialogResizeInfo&) = delete;
    ZtDialogResizeInfo& operator=(const ZtDialogResizeInfo&) = delete;
    ~ZtDialogResizeInfo();

    /// `owner` must outlive this object. Entries left from an earlier window of it are dropped.
    void SetOwnerWindow(CWnd* owner);

    /// The entry follows whichever child has the id. Nothing is added when none has it now.
    void AddControl(UINT id, double widthFactor, double heightFactor, double xMoveFactor,
                    double yMoveFactor, Int16s flags);
    /// Without `reference` the control's present rectangle is the reference.
    void AddControl(CWnd* control, double widthFactor, double heightFactor, double xMoveFactor,
                    double yMoveFactor, Int16s flags, const CRect* reference = nullptr);
    void RemoveControl(CWnd* control);
    /// Changes an entry that was registered by its id; never adds one.
    void ModifyControl(UINT id, CRect reference, double widthFactor, double heightFactor,
                       double xMoveFactor, double yMoveFactor, Int16s flags);

    Int16s GetControlInitRect(UINT id, CRect& reference);
    CWnd* GetItemWindow(ZtCtrlItemState* item);

    /// Takes the controls' present rectangles as their references.
    void UpdateResizeInfo();
    /// Places all controls at once. `delta` is the whole change since the references were taken.
    void Resize(CSize delta, BOOL updateReference);
    /// Clips out the visible controls that paint all of their rectangle.
    void ExcludeItemRects(CDC* dc);

    /// A window rectangle from the application's profile, moved into the nearest work area. FALSE,
    /// with `rect` unchanged, unless the value is four numbers that make a possible rectangle.
    static Int16s LoadDialogPosition(const ZtString& section, const ZtString& entry, CRect& rect);
    static Int16s StoreDialogPosition(const ZtString& section, const ZtString& entry,
                                      const CRect& rect);

protected:
    ZtCtrlItemState* searchItem(UINT id);

private:
    HWND childWithId(UINT id) const;
    HWND windowOf(ZtCtrlItemState& item) const;

    CWnd* m_owner = nullptr;
    std::vector<std::unique_ptr<ZtCtrlItemState>> m_items;
};

} // namespace ZtLib300
