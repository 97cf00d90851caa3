// The two looks of selections, handles, ruler highlights and guidelines. Everything here is for the
// user-interface thread, and every rectangle is in pixels.
#pragma once

#include <ztlib/ztbase.h>

#include <atltypes.h>

class CDC;
class CWnd;

namespace ZtLib300 {

/// Paints selection feedback on a device context, which must outlive it.
class ZTLIB_API ZtThemeSelect {
public:
    virtual void drawHatchInside(const CRect& rect) = 0;
    /// Draws a line just outside `rect`.
    virtual void drawBorderLine(const CRect& rect, Int16s dotted) = 0;
    virtual void drawHatchedBorder(const CRect& outer, const CRect& inner) = 0;
    virtual void drawHatchedRect(const CRect& rect) = 0;
    virtual void drawHatchedFrame(const CRect& outer, const CRect& inner) = 0;
    /// The classic look has no glow and no soft frame, and so no border to erase.
    virtual void drawGlowFrame(const CRect& rect) = 0;
    virtual void drawSoftFrame(const CRect& rect) = 0;
    virtual void eraseBorder(const CRect& rect, CWnd* window) = 0;
    virtual void drawHandle(const CRect& rect) = 0;
    virtual ~ZtThemeSelect() = default;
};

/// Highlights a span of a ruler window, which must outlive it.
class ZTLIB_API ZtThemeRulerHilite {
public:
    /// Moves the highlight from `previous` to `current`; either may be empty.
    virtual void draw(const CRect& current, const CRect& previous) = 0;
    virtual ~ZtThemeRulerHilite() = default;
};

class ZTLIB_API ZtThemeGuideline {
public:
    virtual COLORREF firstColor() = 0;
    virtual COLORREF secondColor() = 0;
    virtual COLORREF thirdColor() = 0;
    virtual ~ZtThemeGuideline() = default;
};

/// Makes the painters of the current look. The caller deletes a painter, and does so before the
/// factory is replaced or destroyed. Pastel painters need GDI+, and leave out what it would draw
/// once it has stopped.
class ZTLIB_API ZtThemeFactory {
public:
    enum themeType : int { classic, pastel };

    /// The first use chooses the pastel look if GDI+ is running.
    static ZtThemeFactory* Instance();
    /// FALSE, and no change, for the pastel look without GDI+.
    static Int16s SetTheme(themeType type);
    static themeType GetCurrentTheme();
    static void Destroy();

    /// `colour2` is that of the selected object. CLR_INVALID stands for no colour.
    virtual ZtThemeSelect* createSelect(CDC* dc, COLORREF colour1, COLORREF colour2) = 0;
    virtual ZtThemeRulerHilite* createRulerHilite(CWnd* window) = 0;
    virtual ZtThemeGuideline* createGuideline() = 0;
    virtual ~ZtThemeFactory();
};

/// The same as ZtThemeFactory::Destroy.
ZTLIB_API void UnloadZtThemeLibrary();

} // namespace ZtLib300
