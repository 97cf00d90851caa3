#pragma once

#include <ztlib/ztbase.h>

class CBitmap;
class CBrush;
class CFont;
class CPen;

namespace ZtLib300 {

/// The brushes, pens, font and bitmaps that the whole process shares, made on first use in the
/// current system colours. The wrappers stay valid until the library unloads and are never deleted
/// by a caller; one that the system could not fill has no handle. Locked in thread-safe mode.
class ZTLIB_API ZtStock {
public:
    ZtStock() = delete;

    static CBrush* GetBtnFaceBrush();
    static CBrush* GetWindowBrush();
    static CPen* GetBtnFacePen();
    static CPen* GetBtnHighlightPen();
    static CPen* GetBtnShadowPen();
    static CPen* GetBtnTextPen();
    static CPen* GetWndFramePen();
    static CPen* GetWndTextPen();
    static CPen* GetDotWndTextPen();
    static CFont* GetControlFont();
    static const TEXTMETRICW* GetControlTextMetrics();

    /// A shared bitmap resource, or null. Match each success with a ReleaseBitmap. The first load
    /// decides whether its greys follow the button colours.
    static const CBitmap* LoadBitmapW(UINT id, Int16s mapSysColours = FALSE);
    static const CBitmap* LoadBitmapW(const NCHAR* name, Int16s mapSysColours = FALSE);
    /// FALSE for a bitmap that is not the stock's; TRUE for null.
    static Int16s ReleaseBitmap(const CBitmap* bitmap);

    /// These two delete handles, so no other thread may be drawing with the stock meanwhile.
    /// The first follows a change of the system colours; the second leaves the bitmaps alone.
    static void UpdateColorScheme();
    static void DestroyObjects();

    /// `colour` over `background` at an opacity from 0 to 1; `colour` itself for any other.
    static COLORREF AlphaBlend(COLORREF colour, float alpha, COLORREF background);
};

} // namespace ZtLib300
