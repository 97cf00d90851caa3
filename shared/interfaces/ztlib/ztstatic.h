#pragma once

#include <ztlib/ztbase.h>

#include <afxwin.h>

namespace ZtLib300 {

/// A static text with its own font and colours: black on the button face at first. Each setter
/// repaints the window, if there is one yet.
class ZTLIB_API ZtStatic : public CStatic {
    DECLARE_DYNAMIC(ZtStatic)

public:
    ZtStatic();

    /// `heightInTwips` tells whether the record's height is in twips or as GDI takes it.
    void SetTextFont(const LOGFONTW* font, Int16s heightInTwips = FALSE);
    void SetBkColor(COLORREF colour);
    void SetTextColor(COLORREF colour);

protected:
    afx_msg HBRUSH CtlColor(CDC* dc, UINT controlType);

    DECLARE_MESSAGE_MAP()

private:
    void repaint();

    CBrush m_backgroundBrush;
    COLORREF m_backgroundColour = 0;
    COLORREF m_textColour = RGB(0, 0, 0);
    CFont m_font;
};

} // namespace ZtLib300
