#pragma once

#include <ztlib/ztcombobox.h>

#include <afxext.h>

#include <vector>

namespace ZtLib300 {

/// A flat toolbar with small and large images, drop-down arrows and room for child controls. Its
/// layout measures each button as the toolbar control reports it.
///
/// A child control sits over a placeholder: a separator with the control's id. It follows the
/// placeholder when a layout is committed and when the button size changes.
class ZTLIB_API ZtToolBar : public CToolBar {
    DECLARE_DYNAMIC(ZtToolBar)

public:
    BOOL Create(CWnd* parent, UINT id);

    /// Finds the image wells, both in the same module: 16 by 15 pixels an image for small buttons
    /// and, optionally, 32 by 32 for large ones. FALSE when a named one is missing. They take
    /// effect with `setLargeButtons`.
    Int16s loadBitmaps(const NCHAR* smallName, const NCHAR* largeName = nullptr);
    Int16s loadBitmaps(UINT smallId, UINT largeId = 0);
    /// FALSE, with the bar unchanged, when the image well cannot be loaded. The frame must lay its
    /// bars out again afterwards.
    Int16s setLargeButtons(Int16s large);

    void enableDropDownArrows(UINT command);
    void deleteButton(long index);

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    CSize CalcDynamicLayout(int length, DWORD mode) override;

    /// Paints the background over every button that a child control overlaps.
    virtual void HideSeparators(CDC* dc);
    /// The temporary wrapper of the window class's brush; null when there is none.
    virtual CBrush* GetBackgroundBrush();

protected:
    void enableToolbarDropDownArrows(Int16s enable);

    CSize CalcLayout(DWORD mode, int length = -1);
    /// Wraps the records so that they fit `length`, which is a height when `vertical` is set.
    void SizeToolBar(TBBUTTON* buttons, int count, int length, BOOL vertical = FALSE);
    CSize CalcSize(TBBUTTON* buttons, int count);
    /// In these records TBSTATE_ENABLED means that the button is disabled.
    void _GetButton(int index, TBBUTTON* button);
    void _SetButton(int index, TBBUTTON* button);

    afx_msg int OnCreate(LPCREATESTRUCT creation);
    afx_msg void OnSettingChange(UINT flags, LPCTSTR section);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);

    DECLARE_MESSAGE_MAP()

private:
    struct PlacedControl {
        HWND window;
        int placeholder;
        CSize offset;
    };

    CRect reportedItemRect(int index) const;
    std::vector<PlacedControl> placedControls() const;
    void moveToPlaceholders(const std::vector<PlacedControl>& controls);

    void wrapForMode(std::vector<TBBUTTON>& buttons, DWORD mode, int length);
    void wrapToWidth(TBBUTTON* buttons, int count, int width);
    void wrapToHeight(TBBUTTON* buttons, int count, int height);
    void commit(std::vector<TBBUTTON>& buttons);

    HRSRC m_smallImageWell = nullptr;
    HRSRC m_largeImageWell = nullptr;
    HINSTANCE m_imageWellModule = nullptr;
};

/// A combo box for a toolbar. It has the shared control font and no selection while disabled.
class ZTLIB_API ZtToolbarCombo : public ZtComboBox {
public:
    /// The selected item, else the text of the edit field.
    void GetTheText(CString& text);
    /// Selects the first item that equals the text or, without `exact`, begins with it. When none
    /// does, the text goes into the edit field.
    void SetTheText(const NCHAR* text, BOOL exact = FALSE);
    BOOL LimitText(int limit);
    /// Whether the combo or its edit field has the keyboard focus.
    BOOL HasFocus();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT creation);
    afx_msg void OnEnable(BOOL enable);

    DECLARE_MESSAGE_MAP()

    /// The last limit that the control accepted.
    int m_textLimit = 0;
};

} // namespace ZtLib300
