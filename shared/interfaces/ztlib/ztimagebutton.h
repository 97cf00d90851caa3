#pragma once

#include <ztlib/dc16.h>
#include <ztlib/ztstring.h>

#include <afxwin.h>
#include <win/guards.h>

#include <array>
#include <memory>
#include <optional>

namespace ZtLib300 {

class ButtonTheme;

/// The style bits of a ZtImageButton, each with the option letter that sets it.
enum : UINT {
    CIB_LookStandard = 0x1,
    CIB_LookBump = 0x2, ///< Bump and etched edges instead of raised and sunken ones.
    CIB_LookMask = 0xF,

    // Without one of these the caption is not drawn.
    CIB_ImageTop = 0x10,    ///< T
    CIB_ImageBottom = 0x20, ///< B
    CIB_ImageLeft = 0x40,   ///< L
    CIB_ImageRight = 0x80,  ///< R
    CIB_ImagePositionMask = 0xF0,

    CIB_StyleNoShift = 0x100, ///< The content stays in place while the button is pressed.
    CIB_StyleNoFocusRect = 0x200,
    CIB_StyleFixedSize = 0x400,      ///< Z clears it: the button then takes its content's size.
    CIB_StyleHostFlag = 0x800,       ///< S; kept for the host, without effect.
    CIB_StyleNoEdge = 0x4000,        ///< N
    CIB_StyleWideMargin = 0x8000,    ///< W
    CIB_StyleNoCorners = 0x10000,    ///< C
    CIB_StyleNoFill = 0x20000,       ///< F
    CIB_StyleFlatFrame = 0x40000,    ///< O
    CIB_StyleRadioButton = 0x80000,  ///< A
    CIB_StyleStateless = 0x100000,   ///< X; never looks pushed or disabled.
    CIB_StyleEdgeOnImage = 0x200000, ///< U
    CIB_StyleKeepBlanks = 0x400000,  ///< D; the caption is not trimmed.

    CIB_StyleDefault = CIB_LookStandard | CIB_StyleFixedSize,
};

/// An owner-drawn push button with a bitmap, or one cell of it, and a caption.
///
/// Its text in the dialog template reads "options;bitmap name;caption". The options are the letters
/// of the style bits, in any case, and: I to draw the image transparently, M to draw it opaquely,
/// and P with four or five numbers for `SetTiling`, as in "LZP1,16,16,2".
class ZTLIB_API ZtImageButton : public CButton {
    DECLARE_DYNAMIC(ZtImageButton)

public:
    explicit ZtImageButton(UINT style = CIB_StyleDefault, const DWORD* colours = nullptr);
    ~ZtImageButton() override;

    BOOL PreTranslateMessage(MSG* message) override;
    void DrawItem(LPDRAWITEMSTRUCT item) override;

    /// Replaces the image by a bitmap of the current resource module, and lays the button out.
    /// After FALSE the button has no image and draws nothing.
    virtual BOOL LoadBitmaps(const NCHAR* name);
    /// Subclasses the control `id` of `parent` and configures it from its text. Without a parent
    /// the button must have its window already.
    virtual BOOL AutoLoad(UINT id, CWnd* parent);
    virtual BOOL AutoLoadEx(UINT id, CWnd* parent, UINT style, const DWORD* colours);
    virtual void SizeToContent();
    /// `colours` is a colour table for CDC16; null stands for the system's button colours.
    virtual void SetStyle(UINT style, const DWORD* colours);
    /// As CDC16::SetTiling. The layout follows a new cell size at the next `LoadBitmaps`.
    virtual void SetTiling(Int16s state, Int16s cellWidth, Int16s cellHeight, Int16s indexOrRow,
                           Int16s column);

    /// Radio mode needs CIB_StyleRadioButton. The host pushes and releases the buttons of a group.
    virtual void setRadioMode(Int16s radioMode) { m_radioMode = radioMode; }
    virtual void setRadioPushed(Int16s pushed);
    virtual Int16s getRadioMode() { return m_radioMode; }
    virtual Int16s getRadioPushed() { return m_radioPushed; }

protected:
    bool hasStyle(UINT bits) const { return (m_style & bits) != 0; }
    bool looksDisabled(const DRAWITEMSTRUCT& item) const;
    /// The flags for CDC16::DrawImage in the classic look.
    UINT imageFlags(const DRAWITEMSTRUCT& item) const;

    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
    afx_msg void OnKeyUp(UINT key, UINT repeatCount, UINT flags);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg LRESULT OnThemeChanged();

    DECLARE_MESSAGE_MAP()

    ZtString m_bitmapName;
    ZtString m_caption;
    win::UniqueGdi<HBITMAP> m_image;
    BOOL m_iconStyle = FALSE;
    UINT m_style = 0;
    std::array<COLORREF, CDC16::colourCount> m_colours{};
    DWORD m_windowStyle = 0;
    DWORD m_extendedStyle = 0;

    // In client coordinates.
    CRect m_frameRect{0, 0, 0, 0};
    CRect m_contentRect{0, 0, 0, 0};
    CRect m_focusRect{0, 0, 0, 0};
    CRect m_imageRect{0, 0, 0, 0};
    CRect m_textRect{0, 0, 0, 0};

private:
    struct Tiling {
        Int16s state = CDC16::wholeBitmap;
        Int16s cellWidth = 0;
        Int16s cellHeight = 0;
        Int16s indexOrRow = 0;
        Int16s column = 0;
    };

    void applyOptions(CString options);
    void applyTilingOption(const NCHAR* numbers);
    void sendClick();

    CSize captionSize();
    void placeHorizontally();
    void placeVertically();
    void addMargins(CRect& rect) const;

    CDC16 painterFor(CDC* dc) const;
    bool looksPushed(const DRAWITEMSTRUCT& item) const;
    int themeStateOf(const DRAWITEMSTRUCT& item) const;
    void drawThemed(CDC16& painter, const DRAWITEMSTRUCT& item);
    CSize drawClassic(CDC16& painter, const DRAWITEMSTRUCT& item) const;

    Tiling m_tiling;
    bool m_hover = false;
    Int16s m_radioMode = FALSE;
    Int16s m_radioPushed = FALSE;
    /// The state of the themed background that lies under the image, if that is known.
    std::optional<int> m_lastThemeState;
    std::unique_ptr<ButtonTheme> m_theme;
};

/// The WM_NOTIFY code of a ZtDropDownButton, and the record that comes with it.
inline constexpr UINT ZTN_DROP_DOWN_BUTTON = 1147;

struct ZtDropDownNotification {
    static constexpr UINT noCommand = 0xFFFFFFFF;

    NMHDR header;
    Int16s fromMenu;
    UINT command; ///< `noCommand` for a click on the face, Space or Enter.
};

/// An image button with an arrow at its right. The arrow and the Down key open a menu.
class ZTLIB_API ZtDropDownButton : public ZtImageButton {
    DECLARE_DYNAMIC(ZtDropDownButton)

public:
    /// The first submenu of the resource `menuId` is the one shown.
    ZtDropDownButton(UINT menuId, const ZtString& arrowBitmapName);

    BOOL PreTranslateMessage(MSG* message) override;
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    BOOL AutoLoad(UINT id, CWnd* parent) override;
    void SizeToContent() override;

    void removeMenuItem(UINT command);

protected:
    void displayMenu();
    void dropDownNotify(Int16s fromMenu, UINT command);

    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnKeyUp(UINT key, UINT repeatCount, UINT flags);
    afx_msg void OnPickMenuItem(UINT id);

    DECLARE_MESSAGE_MAP()

    UINT m_menuId;
    CMenu m_menu;
    ZtString m_arrowBitmapName;
    win::UniqueGdi<HBITMAP> m_arrowBitmap;
    CRect m_arrowRect{0, 0, 0, 0};

private:
    bool m_pressedOnFace = false;
};

} // namespace ZtLib300
