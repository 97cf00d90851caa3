#pragma once

#include <ztlib/ztbase.h>

#include <afxext.h>

#include <array>

namespace ZtLib300 {

/// A button with a bitmap for each state, all shared through ZtStock. With `mapColours` their
/// greys follow the system's button colours.
class ZTLIB_API ZtBitmapButton : public CBitmapButton {
public:
    /// Without `keepFocus` a click hands the focus on to the frame window.
    explicit ZtBitmapButton(Int16s keepFocus = TRUE);
    ~ZtBitmapButton() override;

    /// Subclasses the control, loads the bitmaps named after its text and takes their size. Only
    /// the normal bitmap has to exist.
    Int16s autoLoad(UINT id, CWnd* parent, Int16s mapColours = FALSE);
    /// Loads `name` with the suffixes U, D, F and X, for up, down, focused and disabled.
    Int16s loadBitmapArray(const NCHAR* name, Int16s mapColours = FALSE);
    /// FALSE when a named bitmap is missing. The others stay loaded, unless it is the normal one.
    Int16s loadBitmaps(const NCHAR* normal, const NCHAR* selected = nullptr,
                       const NCHAR* focused = nullptr, const NCHAR* disabled = nullptr,
                       Int16s mapColours = FALSE);

protected:
    Int16s autoLoadBitmaps(Int16s mapColours);

    afx_msg void OnSysColorChange();
    afx_msg void OnLButtonUp(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    /// A bitmap of the base class, which only borrows the handle of the stock's.
    struct Slot {
        bool load(const NCHAR* name, Int16s mapColours);
        void refresh();
        void release();

        CBitmap& borrower;
        const CBitmap* shared = nullptr;
    };

    Int16s m_keepFocus;
    std::array<Slot, 4> m_slots{{{m_bitmap}, {m_bitmapSel}, {m_bitmapFocus}, {m_bitmapDisabled}}};
};

} // namespace ZtLib300
