#pragma once

#include <mfc/gdiobject.h>

class CString;
class CWnd;

/// Owns a device context and deletes it on destruction.
///
/// Drawing goes to the output handle and questions go to the attribute handle; a change of state
/// goes to both. The two are the same unless SetAttribDC or SetOutputDC separates them.
class AFX_API CDC : public CObject {
    DECLARE_DYNCREATE(CDC)

public:
    CDC() = default;
    ~CDC() override;

    /// The wrapper that the calling thread attached to `handle`, or else a temporary one that owns
    /// nothing and lasts until the thread's next idle time.
    static CDC* FromHandle(HDC handle);
    /// A shared 50 % grey pattern brush.
    static CBrush* GetHalftoneBrush();

    operator HDC() const { return m_hDC; }
    /// May be called through a null pointer.
    HDC GetSafeHdc() const;

    /// Takes ownership; FALSE for a null handle. The wrapper must be empty.
    BOOL Attach(HDC handle);
    HDC Detach();
    BOOL DeleteDC();

    /// Handles set this way are borrowed. The attribute handle is never deleted; release the output
    /// handle before the wrapper is destroyed.
    virtual void SetAttribDC(HDC handle) { m_hAttribDC = handle; }
    virtual void SetOutputDC(HDC handle);
    virtual void ReleaseOutputDC();

    BOOL CreateDC(LPCTSTR driver, LPCTSTR device, LPCTSTR output, const void* mode)
    {
        return Attach(::CreateDC(driver, device, output, static_cast<const DEVMODE*>(mode)));
    }
    BOOL CreateIC(LPCTSTR driver, LPCTSTR device, LPCTSTR output, const void* mode)
    {
        return Attach(::CreateIC(driver, device, output, static_cast<const DEVMODE*>(mode)));
    }
    BOOL CreateCompatibleDC(CDC* dc)
    {
        return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr));
    }

    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hAttribDC, index); }
    BOOL IsPrinting() const { return m_bPrinting; }

    virtual int SaveDC();
    virtual BOOL RestoreDC(int level);

    // Selection. Each returns what was selected before, or null on failure.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    virtual CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    HGDIOBJ SelectObject(HGDIOBJ object);
    virtual CGdiObject* SelectStockObject(int index);

    // Attributes. Each setter returns the previous value.
    COLORREF GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
    COLORREF GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
    UINT GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
    virtual COLORREF SetTextColor(COLORREF color);
    virtual COLORREF SetBkColor(COLORREF color);
    int SetBkMode(int mode);
    int SetROP2(int mode);
    int SetStretchBltMode(int mode);
    UINT SetTextAlign(UINT align);
    int SetTextJustification(int extra, int breakCount);
    CPoint SetBrushOrg(int x, int y);
    CPoint SetBrushOrg(POINT origin) { return SetBrushOrg(origin.x, origin.y); }

    // Mapping.
    virtual int SetMapMode(int mode);
    virtual CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT origin) { return SetViewportOrg(origin.x, origin.y); }
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT origin) { return SetWindowOrg(origin.x, origin.y); }
    virtual CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }

    void DPtoLP(LPPOINT points, int count = 1) const { ::DPtoLP(m_hAttribDC, points, count); }
    void DPtoLP(LPRECT rect) const { DPtoLP(reinterpret_cast<LPPOINT>(rect), 2); }
    void DPtoLP(LPSIZE size) const;
    void LPtoDP(LPPOINT points, int count = 1) const { ::LPtoDP(m_hAttribDC, points, count); }
    void LPtoDP(LPRECT rect) const { LPtoDP(reinterpret_cast<LPPOINT>(rect), 2); }
    void LPtoDP(LPSIZE size) const;

    // Clipping. The integer results are region types.
    virtual int GetClipBox(LPRECT box) const { return ::GetClipBox(m_hDC, box); }
    virtual BOOL RectVisible(LPCRECT rect) const { return ::RectVisible(m_hDC, rect); }
    int SelectClipRgn(CRgn* region, int mode = RGN_COPY);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT r)
    {
        return IntersectClipRect(r->left, r->top, r->right, r->bottom);
    }
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(LPCRECT r) { return ExcludeClipRect(r->left, r->top, r->right, r->bottom); }

    // Lines and shapes.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
    BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    void FillRect(LPCRECT rect, CBrush* brush) { ::FillRect(m_hDC, rect, *brush); }
    void FrameRect(LPCRECT rect, CBrush* brush) { ::FrameRect(m_hDC, rect, *brush); }
    void InvertRect(LPCRECT rect) { ::InvertRect(m_hDC, rect); }
    void DrawFocusRect(LPCRECT rect) { ::DrawFocusRect(m_hDC, rect); }
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags)
    {
        return ::DrawEdge(m_hDC, rect, edge, flags);
    }

    /// These four leave the background colour changed.
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);

    /// Inverts a frame of thickness `size` inside `rect` and, without flicker, takes away the one
    /// drawn before in `lastRect`. Drawing a frame twice removes it. The rectangles are in device
    /// units; the default brush is the halftone brush. Clears the clip region.
    void DrawDragRect(LPCRECT rect, SIZE size, LPCRECT lastRect, SIZE lastSize,
                      CBrush* brush = nullptr, CBrush* lastBrush = nullptr);

    // Bitmaps.
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
    COLORREF SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
    COLORREF SetPixel(POINT point, COLORREF color) { return SetPixel(point.x, point.y, color); }
    BOOL PatBlt(int x, int y, int cx, int cy, DWORD rop)
    {
        return ::PatBlt(m_hDC, x, y, cx, cy, rop);
    }
    BOOL BitBlt(int x, int y, int cx, int cy, CDC* source, int sourceX, int sourceY, DWORD rop)
    {
        return ::BitBlt(m_hDC, x, y, cx, cy, source ? source->m_hDC : nullptr, sourceX, sourceY,
                        rop);
    }
    BOOL StretchBlt(int x, int y, int cx, int cy, CDC* source, int sourceX, int sourceY,
                    int sourceCx, int sourceCy, DWORD rop)
    {
        return ::StretchBlt(m_hDC, x, y, cx, cy, source ? source->m_hDC : nullptr, sourceX, sourceY,
                            sourceCx, sourceCy, rop);
    }

    // Text.
    virtual BOOL TextOut(int x, int y, LPCTSTR text, int count)
    {
        return ::TextOut(m_hDC, x, y, text, count);
    }
    BOOL TextOut(int x, int y, const CString& text);
    virtual BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count,
                            LPINT widths)
    {
        return ::ExtTextOut(m_hDC, x, y, options, rect, text, count, widths);
    }
    virtual int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format)
    {
        return ::DrawText(m_hDC, text, count, rect, format);
    }
    int DrawText(const CString& text, LPRECT rect, UINT format);
    CSize GetTextExtent(LPCTSTR text, int count) const;
    CSize GetTextExtent(const CString& text) const;
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const
    {
        return ::GetTextMetrics(m_hAttribDC, metrics);
    }
    BOOL GetOutputTextMetrics(TEXTMETRIC* metrics) const
    {
        return ::GetTextMetrics(m_hDC, metrics);
    }
    int GetTextFace(int size, LPTSTR name) const { return ::GetTextFace(m_hAttribDC, size, name); }

    // Printing.
    BOOL ResetDC(const DEVMODE* mode) { return ::ResetDC(m_hAttribDC, mode) != nullptr; }
    int StartDoc(const DOCINFO* info) { return ::StartDoc(m_hDC, info); }
    int StartPage() { return ::StartPage(m_hDC); }
    int EndPage() { return ::EndPage(m_hDC); }
    int EndDoc() { return ::EndDoc(m_hDC); }
    int AbortDoc() { return ::AbortDoc(m_hDC); }

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;
    BOOL m_bPrinting = FALSE;
};
