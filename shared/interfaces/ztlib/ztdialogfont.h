#pragma once

#include <ztlib/ztstring.h>

class CFont;
class CWnd;

namespace ZtLib300 {

/// The font that stands in for the one of every dialog template, for the whole process. Set it at
/// start-up: it is not locked, and dialogs that exist already keep their font.
class ZTLIB_API SingletonDialogFont {
public:
    static SingletonDialogFont* Instance();

    /// Needs the resource library, whose reference dialog it measures. There is no way back.
    void setDialogFont(ZtString face, int points);

    static BOOL FontChanged();
    static ZtString getFontName();
    static WORD getFontSize();

    /// The factors by which the font changes the width and the height of a dialog.
    static double geXRatio();
    static double geYRatio();

    /// A copy of `source` in the substitute size but its own face, which the caller frees with
    /// GlobalFree. Null when there is nothing to change.
    DLGTEMPLATE* changeTemplateFont(const DLGTEMPLATE* source);

    /// Gives `font` to a live window and its direct children. When the substitute font is the
    /// larger one the children are scaled, and with `resize` the window's client area too.
    static void ChangeDialogFont(CWnd* window, CFont* font, BOOL resize);

    /// The LOGFONT height of a point size on the display.
    static int GetFontHeight(int points);

protected:
    SingletonDialogFont() = default;

    void calcRatio();

private:
    static ZtString m_fontName;
    static WORD m_fontSize;
    static BOOL m_bFontChanged;
    static double m_xRatio;
    static double m_yRatio;
};

} // namespace ZtLib300
