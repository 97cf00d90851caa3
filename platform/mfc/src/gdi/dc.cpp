/*
 * Wraps a Windows device context as a pair of handles, m_hDC for output and m_hAttribDC for
 * queries. They are normally the same, but SetOutputDC can part them, for instance to draw into
 * one context while measuring against another. Changes of state go through inBoth so that the two
 * stay in step, drawing uses the output handle, and measuring uses the attribute handle. Attach
 * and Detach also keep the handle map current, which lets FromHandle find the wrapper of a handle.
 * A wrapper deletes the context it still holds when it is destroyed.
 */
#include <mfc/dc.h>

#include <afx.h>
#include <mfc/handlemap.h>

#include <cstdlib>

namespace {

constexpr afx::detail::HandleMap contexts(afx::detail::HandleKind::DeviceContext);

/// Makes a change of state in both handles. The attribute handle's answer is the one that counts.
template <class Function, class... Args>
auto inBoth(const CDC& dc, Function change, Args... args)
{
    // One call is enough when the handles are equal or there is no attribute handle. A second call
    // on the same context would return the value just set as the previous one, and would apply
    // relative changes twice.
    if (!dc.m_hAttribDC || dc.m_hAttribDC == dc.m_hDC)
        return change(dc.m_hDC, args...);
    if (dc.m_hDC)
        change(dc.m_hDC, args...);
    return change(dc.m_hAttribDC, args...);
}

/// For the calls that take a pair of numbers and hand back the previous pair.
template <class Pair, class Function>
Pair exchangePair(const CDC& dc, Function change, int a, int b)
{
    Pair previous;
    // Both calls write to the same variable. The attribute handle comes second, so its previous
    // pair is the one returned.
    inBoth(dc, change, a, b, &previous);
    return previous;
}

template <class Pair, class Function>
Pair queryPair(HDC dc, Function query)
{
    Pair value;
    query(dc, &value);
    return value;
}

HGDIOBJ handleOf(const CGdiObject* object)
{
    return object ? object->m_hObject : nullptr;
}

// Absolute extents keep the sign of the size, so a mapping whose y axis points up does not turn a
// height negative. MulDiv works in 64 bits and rounds to the nearest whole number.
void scaleSize(SIZE& size, CSize to, CSize from)
{
    size.cx = ::MulDiv(size.cx, std::abs(to.cx), std::abs(from.cx));
    size.cy = ::MulDiv(size.cy, std::abs(to.cy), std::abs(from.cy));
}

} // namespace

IMPLEMENT_DYNCREATE(CDC, CObject)

CDC::~CDC()
{
    // A derived class whose context must be released rather than deleted has to detach it in its
    // own destructor, which runs before this one.
    DeleteDC();
}

CDC* CDC::FromHandle(HDC handle)
{
    // A temporary wrapper gets the same handle in both roles.
    return contexts.fromHandle<CDC>(handle,
                                    [](CDC& dc, HDC bound) { dc.m_hDC = dc.m_hAttribDC = bound; });
}

HDC CDC::GetSafeHdc() const
{
    // The volatile copy keeps the optimiser from assuming that this is never null and dropping the
    // test.
    const CDC* volatile self = this;
    return self ? m_hDC : nullptr;
}

BOOL CDC::Attach(HDC handle)
{
    // An object that still holds a context must be detached first, or the old handle would be
    // lost.
    ASSERT(!m_hDC);
    if (!handle)
        return FALSE;
    m_hDC = m_hAttribDC = handle;
    contexts.attach(handle, this);
    return TRUE;
}

HDC CDC::Detach()
{
    if (m_hDC)
        contexts.detach(m_hDC, this);
    // Both handles are cleared, so queries through the wrapper stop working too.
    m_hAttribDC = nullptr;
    return std::exchange(m_hDC, nullptr);
}

void CDC::SetOutputDC(HDC handle)
{
    ReleaseOutputDC();
    m_hDC = handle;
}

// Leaves the attribute handle in place, so measuring goes on without an output context.
void CDC::ReleaseOutputDC()
{
    if (m_hDC)
        contexts.detach(std::exchange(m_hDC, nullptr), this);
}

BOOL CDC::DeleteDC()
{
    // Detach runs first, so the map no longer knows the handle when the system destroys it. With
    // no handle the result is FALSE.
    return m_hDC && ::DeleteDC(Detach());
}

int CDC::SaveDC()
{
    // With two separate handles the caller gets -1, which RestoreDC takes as the most recent save
    // in each context. A failed save still returns 0.
    const int level = inBoth(*this, ::SaveDC);
    // Two handles need not be at the same depth, so only "the latest" names both states.
    return level != 0 && m_hAttribDC != m_hDC ? -1 : level;
}

BOOL CDC::RestoreDC(int level)
{
    return inBoth(*this, ::RestoreDC, level);
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    return inBoth(*this, ::SelectObject, object);
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    // The previous object comes back as a wrapper that does not own it. Callers should use it to
    // restore the selection and not keep it.
    return CGdiObject::FromHandle(SelectObject(handleOf(object)));
}

CPen* CDC::SelectObject(CPen* pen)
{
    return CPen::FromHandle(static_cast<HPEN>(SelectObject(handleOf(pen))));
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return CBrush::FromHandle(static_cast<HBRUSH>(SelectObject(handleOf(brush))));
}

CFont* CDC::SelectObject(CFont* font)
{
    return CFont::FromHandle(static_cast<HFONT>(SelectObject(handleOf(font))));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    // A bitmap can be in only one context at a time.
    return CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, handleOf(bitmap))));
}

CGdiObject* CDC::SelectStockObject(int index)
{
    return CGdiObject::FromHandle(SelectObject(::GetStockObject(index)));
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    return inBoth(*this, ::SetTextColor, color);
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    return inBoth(*this, ::SetBkColor, color);
}

int CDC::SetBkMode(int mode)
{
    return inBoth(*this, ::SetBkMode, mode);
}

int CDC::SetROP2(int mode)
{
    return inBoth(*this, ::SetROP2, mode);
}

int CDC::SetStretchBltMode(int mode)
{
    return inBoth(*this, ::SetStretchBltMode, mode);
}

UINT CDC::SetTextAlign(UINT align)
{
    return inBoth(*this, ::SetTextAlign, align);
}

int CDC::SetTextJustification(int extra, int breakCount)
{
    return inBoth(*this, ::SetTextJustification, extra, breakCount);
}

CPoint CDC::SetBrushOrg(int x, int y)
{
    return exchangePair<CPoint>(*this, ::SetBrushOrgEx, x, y);
}

int CDC::SetMapMode(int mode)
{
    return inBoth(*this, ::SetMapMode, mode);
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    return exchangePair<CPoint>(*this, ::SetViewportOrgEx, x, y);
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    return exchangePair<CPoint>(*this, ::SetWindowOrgEx, x, y);
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    return exchangePair<CSize>(*this, ::SetWindowExtEx, cx, cy);
}

// Scales by window extent over viewport extent and ignores the origins, since a size has no
// position. With a window extent of 1000 and a viewport extent of 200, 50 device units become 50 *
// 1000 / 200 = 250 logical units.
void CDC::DPtoLP(LPSIZE size) const
{
    scaleSize(*size, queryPair<CSize>(m_hAttribDC, ::GetWindowExtEx),
              queryPair<CSize>(m_hAttribDC, ::GetViewportExtEx));
}

// The inverse of DPtoLP: with the same extents, 250 logical units become 250 * 200 / 1000 = 50
// device units.
void CDC::LPtoDP(LPSIZE size) const
{
    scaleSize(*size, queryPair<CSize>(m_hAttribDC, ::GetViewportExtEx),
              queryPair<CSize>(m_hAttribDC, ::GetWindowExtEx));
}

int CDC::SelectClipRgn(CRgn* region, int mode)
{
    // A null region is passed on as a null handle, which with RGN_COPY removes the clipping.
    return inBoth(*this, ::ExtSelectClipRgn, static_cast<HRGN>(handleOf(region)), mode);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    return inBoth(*this, ::IntersectClipRect, left, top, right, bottom);
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    return inBoth(*this, ::ExcludeClipRect, left, top, right, bottom);
}

CPoint CDC::MoveTo(int x, int y)
{
    return exchangePair<CPoint>(*this, ::MoveToEx, x, y);
}

BOOL CDC::LineTo(int x, int y)
{
    // The line is drawn on the output handle alone. Moving the attribute handle to the end point
    // keeps the current position the same in both.
    if (m_hAttribDC && m_hAttribDC != m_hDC)
        ::MoveToEx(m_hAttribDC, x, y, nullptr);
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    return TextOut(x, y, text, text.GetLength());
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    // The string's buffer may be shared, so the system must not write into it.
    return DrawText(text, text.GetLength(), rect, format & ~DT_MODIFYSTRING);
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const
{
    // Uses the font and mapping of the attribute handle, which match the output because selections
    // and mode changes go to both.
    CSize extent;
    ::GetTextExtentPoint32(m_hAttribDC, text, count, &extent);
    return extent;
}

CSize CDC::GetTextExtent(const CString& text) const
{
    return GetTextExtent(text, text.GetLength());
}
