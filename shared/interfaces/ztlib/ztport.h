#pragma once

#include <ztlib/ztdependents.h>
#include <ztlib/zttransform.h>

#include <win/guards.h>

class CBitmap;
class CBrush;
class CDC;
class CFont;
class CPen;
class CRgn;

namespace ZtLib300 {

class LogicalFont;
class ZtDIB;
class ZtString;

/// Draws in twips on a borrowed device context, which must outlive the attachment.
///
/// Text is measured on the attribute port when there is one, normally the printer's, so that a
/// page is laid out alike on every device. Drawing and text calls need an attached port. Failures
/// are plain results and leave the current error alone. A port belongs to one thread.
class ZTLIB_API ZtPort : public ZtObjectWithDependencies {
public:
    /// The change that a printer port announces to its dependants when it is destroyed.
    enum : WORD { beingDestroyed = 2 };

    ZtPort();
    explicit ZtPort(CDC& dc);
    ZtPort(CDC& dc, WORD magNum, WORD magDen);
    ZtPort(CDC& dc, TwipSize offset);
    ZtPort(CDC& dc, WORD magNum, WORD magDen, TwipSize offset);
    ~ZtPort() override;

    void dependeeChanged(ZtObject* object, WORD what, void* data) override;

    /// The port must be detached. It works on top of the mapping mode that `dc` has now.
    Int16s attach(CDC& dc);
    Int16s attach(CDC& dc, WORD magNum, WORD magDen);
    Int16s attach(CDC& dc, TwipSize offset);
    Int16s attach(CDC& dc, WORD magNum, WORD magDen, TwipSize offset);
    /// Lets go of the font, the attribute port and the device context, which it returns.
    CDC* detach();

    /// `port` must be attached to another device context, and must outlive this port unless it is
    /// marked for a printer.
    Int16s setAttributePort(ZtPort& port);
    ZtPort* getAttributePort() const { return m_attributePort; }
    CDC* getDC() const { return m_outputDC; }
    CDC* getAttributeDC() const;

    void setForPrinter(Int16s forPrinter) { m_forPrinter = forPrinter; }
    Int16s isForPrinter() const { return m_forPrinter; }

    void setTransform(ZtTransform transform) { m_transform = transform; }
    const ZtTransform& getTransform() const { return m_transform; }
    void setOffset(const TwipSize& offset);
    void getMagnification(WORD& num, WORD& den) const;

    /// Each returns the previous value.
    COLORREF setTextColor(COLORREF color);
    COLORREF setBkColor(COLORREF color);
    int setBkMode(int mode);

    /// Selects `font`, or none for null, turned by 0, 90 or 270 degrees. The font must stay alive
    /// while it is selected. After a failure a stock font is in the device context.
    Int16s selectFont(LogicalFont* font, WORD rotation);
    /// These return the previous object; on failure they select a stock one and return null.
    /// A font object is only for a port without an attribute port.
    CFont* selectFontObject(CFont* font);
    CPen* selectPen(CPen* pen);
    CBrush* selectBrush(CBrush* brush);
    /// `index` names a stock brush or pen.
    Int16s selectStockObject(int index);

    /// The view side is in the logical units of the device context, or in its device units when
    /// the flag is set.
    CPoint docPtToViewPt(const TwipPoint& point, Int16s toDevice = FALSE) const;
    void docPtToViewPt(const TwipPoint& point, CPoint& out, Int16s toDevice = FALSE) const;
    TwipPoint viewPtToDocPt(const CPoint& point, Int16s fromDevice = FALSE) const;
    void viewPtToDocPt(const CPoint& point, TwipPoint& out, Int16s fromDevice = FALSE) const;
    void docRectToViewRect(const TwipRect& rect, CRect& out, Int16s toDevice = FALSE) const;
    void viewRectToDocRect(const CRect& rect, TwipRect& out, Int16s fromDevice = FALSE) const;
    CSize docSizeToViewSize(const TwipSize& size) const { return m_transform.map(size); }
    void docSizeToViewSize(const TwipSize& size, CSize& out) const { out = m_transform.map(size); }
    TwipSize viewSizeToDocSize(const CSize& size) const { return m_transform.invert(size); }
    void viewSizeToDocSize(const CSize& size, TwipSize& out) const
    {
        out = m_transform.invert(size);
    }

    /// A detached port reports a page of one square inch without an offset.
    TwipSize getPhysPageSize() const;
    TwipSize getPrintableArea() const;
    TwipSize getPhysicalOffset() const;

    void setPixel(TwipPoint point, COLORREF color, const ZtRotation* rotation = nullptr);
    Int16s rectangle(long left, long top, long right, long bottom);
    Int16s rectangle(const TwipRect& rect);
    void fillRect(const TwipRect& rect, CBrush& brush);
    /// Returns the previous position.
    TwipPoint moveTo(long x, long y);
    TwipPoint moveTo(TwipPoint point);
    Int16s lineTo(long x, long y);
    Int16s lineTo(TwipPoint point);
    Int16s drawUnscaledBitmap(CBitmap* bitmap, TwipPoint topLeft);
    Int16s drawScaledBitmap(CBitmap* bitmap, TwipSize size, TwipPoint topLeft);
    Int16s drawDIB(ZtDIB* dib, TwipRect rect);
    /// Takes the drag frame away from around `oldRect` and shows it around `newRect`; either may
    /// be null.
    void drawDragRect(const TwipRect* newRect, const TwipRect* oldRect);

    /// Gives the empty `region` the clip box, in device units.
    Int16s getClipRgn(CRgn& region) const;
    Int16s setClipRgn(const CRgn& region);
    /// Returns the type of the new clip region.
    int intersectClipRect(long left, long top, long right, long bottom);
    int intersectClipRect(const TwipRect& rect);
    Int16s isRectVisible(const TwipRect& rect) const;
    Int16s getVisibleRect(TwipRect& rect) const;
    /// Keeps coordinates within the 16 bits of Windows 95; elsewhere changes nothing.
    void limitRect(CRect& rect) const;
    void limitRect(TwipPoint& topLeft, TwipPoint& bottomRight) const;
    void limitRect(TwipRect& rect) const;

    /// For printer ports. `output` names a file, or is null for the printer. Starting and ending
    /// a page deselects the font.
    Int16s startDoc(const NCHAR* docName, const NCHAR* output);
    Int16s endDoc(Int16s abort);
    Int16s startPage();
    Int16s endPage();

    TwipSize getTextExtent(const ZtString& text);
    TwipSize getTextExtent(const NCHAR* text, int count);
    /// How many leading characters fit in `width`, and their width; -1 on failure.
    int getNumFittingCharacters(const NCHAR* text, int count, int width, int& fittingWidth);
    /// Fills `widths` with count + 1 values: the edges of the characters from 0 on or, per
    /// character, their widths and then the total. `maxExtent` is not consulted: `fit` counts the
    /// characters within 32,767 device units. `fit` and `size` may be null.
    Int16s getTextExtentExPoint(const NCHAR* text, int count, int maxExtent, int* fit, long* widths,
                                TwipSize* size, Int16s perCharacter);

    /// Draws a run whose top is at (x, y), with its baseline where the printer would put it.
    ///
    /// `options` takes ETO_CLIPPED and ETO_OPAQUE, which refer to `rect`. A `count` of MaxInt32u
    /// stands for the whole text. `deviceWidths` holds an advance for each character, or is null.
    /// When `rect` is taller than a non-zero `lineHeight`, TA_BOTTOM in `align` puts the line at
    /// its bottom and TA_BASELINE in its middle. `rotation` turns the position and the rectangle;
    /// the glyphs turn with the selected font.
    Int16s extTextOut(long x, long y, UINT options, const TwipRect& rect, const NCHAR* text,
                      UINT count, const int* deviceWidths, UINT align, long lineHeight,
                      const ZtRotation* rotation = nullptr);
    /// As extTextOut, with advances in twips and an explicit count. Without them the characters
    /// go where the measuring port puts them.
    Int16s drawString(long x, long y, UINT options, const TwipRect& rect, const NCHAR* text,
                      UINT count, UINT align, const long* twipWidths = nullptr,
                      const ZtRotation* rotation = nullptr);

protected:
    /// Fits `transform` to the logical units of `dc`, with or without this port's magnification
    /// and offset.
    Int16s setupTransform(ZtTransform& transform, CDC* dc, Int16s magnified) const;

private:
    void releaseAttributePort();
    HFONT realiseFont(LogicalFont& font, WORD rotation);
    TwipSize deviceSize(int horizontalIndex, int verticalIndex, TwipSize detached) const;
    Int16s drawBitmap(CBitmap* bitmap, TwipPoint topLeft, const TwipSize* size);
    ZtPort& measuringPort();
    long baselineShift(const TwipRect& rect, UINT align, long lineHeight) const;
    void mapAlongText(const long* twips, int* device, int count, bool cumulative,
                      TwipPoint start) const;
    void** scriptCache();
    void dropScriptCache();

    CDC* m_outputDC = nullptr;
    ZtPort* m_attributePort = nullptr;
    WORD m_magNum = 0;
    WORD m_magDen = 0;
    TwipSize m_offset;
    ZtTransform m_transform;
    Int16s m_forPrinter = FALSE;
    LogicalFont* m_logicalFont = nullptr;
    win::UniqueGdi<HFONT> m_font;
    WORD m_rotation = 0;
    /// What the script engine has learnt about m_scriptCacheFont.
    void* m_scriptCache = nullptr;
    HGDIOBJ m_scriptCacheFont = nullptr;
};

// Text with font fallback on a plain device context, in its own units.

ZTLIB_API Int16s ZtTextOut(HDC dc, int x, int y, const NCHAR* text, const RECT* clip, UINT options);

/// The stops count from `x`; `tabOrigin` is not consulted. Returns the width, or 0 on failure.
ZTLIB_API long ZtTabbedTextOut(HDC dc, int x, int y, const NCHAR* text, int count, int tabCount,
                               const int* tabStops, int tabOrigin, UINT options);

/// (0, 0) on failure.
ZTLIB_API SIZE ZtGetTabbedTextExtent(HDC dc, const NCHAR* text, int count, int tabCount,
                                     const int* tabStops);

/// Loads the script engine from the suite's folder, the office folders or the system, whichever
/// has it first. The caller owns the reference; null when there is none.
ZTLIB_API HINSTANCE LoadUniscribe();

} // namespace ZtLib300
