// The port's text measurement and output.

#include <ztlib/ztport.h>

#include "graphics/text/shapedline.h"

#include <ztlib/ztfont.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztsystem.h>

#include <algorithm>
#include <cwchar>

namespace ZtLib300 {

namespace {

constexpr UINT wholeText = MaxInt32u;
constexpr UINT verticalAlignment = TA_BOTTOM | TA_BASELINE;
constexpr UINT horizontalAlignment = TA_UPDATECP | TA_RIGHT | TA_CENTER;
constexpr UINT rectOptions = ETO_CLIPPED | ETO_OPAQUE;
/// How far, in device units, characters count as fitting when all of them are measured.
constexpr int widestFit = MaxInt16s;

/// A value for each character and one more, on the stack unless the text is unusually long.
template <class T>
class PerCharacter : win::Pinned {
public:
    explicit PerCharacter(size_t count)
        : m_heap(count < std::size(m_stack) ? nullptr : new T[count + 1])
    {
    }

    T* get() { return m_heap ? m_heap.get() : m_stack; }

private:
    T m_stack[2048 + 1];
    std::unique_ptr<T[]> m_heap;
};

/// Turns count + 1 edges into the `count` widths between them; the last edge stays.
template <class T>
void edgesToWidths(T* values, int count)
{
    for (int i = 0; i < count; ++i)
        values[i] = values[i + 1] - values[i];
}

/// That system cannot put glyphs into metafiles or print them, and does not clip text reliably.
bool drawOnWindows95(CDC& dc, std::wstring_view text, const int* widths, CPoint at, UINT align,
                     UINT options, const CRect& rect)
{
    const win::SavedDC saved(dc);
    ::SetTextAlign(dc, align);
    ::IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    return uniscribe::AnalysedString(dc, text, SSA_METAFILE,
                                     uniscribe::Settings::WithDigitSubstitution(), widths)
        .draw(at, options, rect);
}

} // namespace

ZtPort& ZtPort::measuringPort()
{
    ZtPort* port = this;
    for (; port->m_attributePort; port = port->m_attributePort)
        port->m_attributePort->selectFont(port->m_logicalFont, port->m_rotation);
    return *port;
}

TwipSize ZtPort::getTextExtent(const ZtString& text)
{
    return getTextExtent(text, text.GetLength());
}

TwipSize ZtPort::getTextExtent(const NCHAR* text, int count)
{
    const ZtPort& port = measuringPort();
    return port.m_outputDC ? port.viewSizeToDocSize(port.m_outputDC->GetTextExtent(text, count))
                           : TwipSize{};
}

int ZtPort::getNumFittingCharacters(const NCHAR* text, int count, int width, int& fittingWidth)
{
    fittingWidth = 0;
    ZT_ASSERT(!IsWindows95());
    if (IsWindows95() || count < 0)
        return -1;

    const ZtPort& port = count > 0 ? measuringPort() : *this;
    PerCharacter<int> edges(count);
    int fit = 0;
    SIZE size;
    if (!port.m_outputDC ||
        !::GetTextExtentExPointW(*port.m_outputDC, text, count,
                                 port.m_transform.mapXNoOffset(width), &fit, edges.get(), &size))
        return -1;
    if (fit > 0 && fit <= count)
        fittingWidth = port.m_transform.invertXNoOffset(edges.get()[fit - 1]);
    return fit;
}

Int16s ZtPort::getTextExtentExPoint(const NCHAR* text, int count, int, int* fit, long* widths,
                                    TwipSize* size, Int16s perCharacter)
{
    ZT_ASSERT(!IsWindows95());
    if (IsWindows95() || count < 0 || !widths)
        return FALSE;
    const ZtPort& port = count > 0 ? measuringPort() : *this;
    if (!port.m_outputDC)
        return FALSE;

    PerCharacter<int> buffer(count);
    int* const edges = buffer.get();
    edges[0] = 0;
    CSize deviceSize;
    port.m_outputDC->SetTextJustification(0, 0);
    // Asked how many characters fit, the system would measure no further than those.
    if (!::GetTextExtentExPointW(*port.m_outputDC, text, count, 0, nullptr, edges + 1, &deviceSize))
        return FALSE;

    if (fit) {
        const int* const beyond =
            std::find_if(edges + 1, edges + 1 + count, [](int edge) { return edge > widestFit; });
        *fit = static_cast<int>(beyond - (edges + 1));
    }
    if (size)
        *size = port.viewSizeToDocSize(deviceSize);
    port.m_transform.invertXNoOffset(edges, widths, count + 1);
    if (perCharacter)
        edgesToWidths(widths, count);
    return TRUE;
}

/// How far below the given top the device's own top of the text has to be.
long ZtPort::baselineShift(const TwipRect& rect, UINT align, long lineHeight) const
{
    TEXTMETRICW metrics;
    if (!m_logicalFont || !m_outputDC->GetOutputTextMetrics(&metrics))
        return 0;

    LONGLONG baseline = m_logicalFont->getAscent();
    const LONGLONG spare = LONGLONG{rect.bottom} - rect.top - lineHeight;
    if (lineHeight > 0 && spare > 0) {
        const UINT vertical = align & ~horizontalAlignment;
        baseline += vertical == TA_BOTTOM ? spare : vertical == TA_BASELINE ? spare / 2 : 0;
    }
    return static_cast<long>(baseline - m_transform.invertYNoOffset(metrics.tmAscent));
}

Int16s ZtPort::extTextOut(long x, long y, UINT options, const TwipRect& rect, const NCHAR* text,
                          UINT count, const int* deviceWidths, UINT align, long lineHeight,
                          const ZtRotation* rotation)
{
    if (!text || count == 0 || !*text)
        return TRUE;
    const std::wstring_view run(text, count == wholeText ? std::wcslen(text) : count);
    ZT_ASSERT(!(options & ~rectOptions));

    TwipPoint top{x, y};
    TwipRect bounds = rect;
    if (rotation) {
        rotation->apply(top, top);
        rotation->apply(rect, bounds);
    }
    const LONGLONG shift = baselineShift(rect, align, lineHeight);
    const WORD angle = rotation ? rotation->getRotation() : 0;
    top.x = static_cast<long>(top.x + (angle == 90 ? shift : angle == 270 ? -shift : 0));
    top.y = static_cast<long>(top.y + (angle == 0 ? shift : 0));

    const CPoint at = docPtToViewPt(top);
    CRect viewBounds;
    docRectToViewRect(bounds, viewBounds);
    limitRect(viewBounds);
    options &= rectOptions;
    align &= ~verticalAlignment;

    if (IsWindows95())
        return drawOnWindows95(*m_outputDC, run, deviceWidths, at, align, options, viewBounds);
    return ShapedLine(*m_outputDC, scriptCache(), run, deviceWidths)
        .draw(at, m_rotation, align, options, viewBounds);
}

void ZtPort::mapAlongText(const long* twips, int* device, int count, bool cumulative,
                          TwipPoint start) const
{
    if (m_rotation == 0)
        m_transform.mapXNoOffset(twips, device, count, cumulative, start.x);
    else
        m_transform.mapYNoOffset(twips, device, count, cumulative, start.y);
}

Int16s ZtPort::drawString(long x, long y, UINT options, const TwipRect& rect, const NCHAR* text,
                          UINT count, UINT align, const long* twipWidths,
                          const ZtRotation* rotation)
{
    if (count >= MaxInt32s)
        return FALSE;
    if (!text || (!twipWidths && (m_forPrinter || IsWindows95())))
        return extTextOut(x, y, options, rect, text, count, nullptr, align, 0, rotation);

    const int length = static_cast<int>(count);
    PerCharacter<int> advances(count);
    TwipSize size;
    if (twipWidths) {
        mapAlongText(twipWidths, advances.get(), length, true, {x, y});
    } else {
        PerCharacter<long> edges(count);
        if (!getTextExtentExPoint(text, length, 0, nullptr, edges.get(), &size, FALSE))
            return FALSE;
        mapAlongText(edges.get(), advances.get(), length + 1, false, {});
        edgesToWidths(advances.get(), length);
    }
    return extTextOut(x, y, options, rect, text, count, advances.get(), align, size.cy, rotation);
}

/// The cache holds sizes, so it serves one font handle, whoever has selected that.
void** ZtPort::scriptCache()
{
    const HGDIOBJ font = ::GetCurrentObject(*m_outputDC, OBJ_FONT);
    if (std::exchange(m_scriptCacheFont, font) != font)
        dropScriptCache();
    return &m_scriptCache;
}

void ZtPort::dropScriptCache()
{
    uniscribe::freeCache(m_scriptCache);
}

} // namespace ZtLib300
