// The port's attachment, selections, conversions and print jobs.

#include <ztlib/ztport.h>

#include <ztlib/ztfont.h>
#include <ztlib/ztresult.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

constexpr TwipSize squareInch{TwipsPerInch, TwipsPerInch};

template <class Object>
Object* selectOrStock(CDC& dc, Object* object, int stockIndex)
{
    Object* const previous = dc.SelectObject(object);
    if (!previous)
        dc.SelectStockObject(stockIndex);
    return previous;
}

} // namespace

ZtPort::ZtPort() = default;

ZtPort::ZtPort(CDC& dc)
{
    attach(dc);
}

ZtPort::ZtPort(CDC& dc, WORD magNum, WORD magDen)
{
    attach(dc, magNum, magDen);
}

ZtPort::ZtPort(CDC& dc, TwipSize offset)
{
    attach(dc, offset);
}

ZtPort::ZtPort(CDC& dc, WORD magNum, WORD magDen, TwipSize offset)
{
    attach(dc, magNum, magDen, offset);
}

ZtPort::~ZtPort()
{
    if (m_forPrinter)
        changed(beingDestroyed);
    releaseAttributePort();
    dropScriptCache();
    if (m_logicalFont && m_outputDC)
        m_outputDC->SelectObject(::GetStockObject(SYSTEM_FONT));
}

void ZtPort::dependeeChanged(ZtObject* object, WORD what, void*)
{
    if (what != beingDestroyed)
        return;
    ZT_ASSERT(object == m_attributePort);
    if (object == m_attributePort)
        releaseAttributePort();
}

Int16s ZtPort::attach(CDC& dc)
{
    return attach(dc, 1, 1, {});
}

Int16s ZtPort::attach(CDC& dc, WORD magNum, WORD magDen)
{
    return attach(dc, magNum, magDen, {});
}

Int16s ZtPort::attach(CDC& dc, TwipSize offset)
{
    return attach(dc, 1, 1, offset);
}

Int16s ZtPort::attach(CDC& dc, WORD magNum, WORD magDen, TwipSize offset)
{
    ZT_ASSERT(!m_outputDC);
    ZT_ASSERT(!m_attributePort || m_attributePort->getDC() != &dc);
    m_outputDC = &dc;
    m_magNum = magNum;
    m_magDen = magDen;
    m_offset = offset;
    return setupTransform(m_transform, &dc, TRUE);
}

CDC* ZtPort::detach()
{
    if (m_outputDC)
        selectFont(nullptr, 0);
    dropScriptCache();
    releaseAttributePort();
    return std::exchange(m_outputDC, nullptr);
}

Int16s ZtPort::setAttributePort(ZtPort& port)
{
    ZT_ASSERT(!m_attributePort);
    ZT_ASSERT(port.getDC() && port.getDC() != m_outputDC);
    releaseAttributePort();
    if (!port.addDependent(this))
        return FALSE;
    m_attributePort = &port;
    return TRUE;
}

void ZtPort::releaseAttributePort()
{
    if (ZtPort* const port = std::exchange(m_attributePort, nullptr))
        port->removeDependent(this);
}

CDC* ZtPort::getAttributeDC() const
{
    return m_attributePort ? m_attributePort->getDC() : m_outputDC;
}

void ZtPort::setOffset(const TwipSize& offset)
{
    m_offset = offset;
    m_transform.setOffset(offset);
}

void ZtPort::getMagnification(WORD& num, WORD& den) const
{
    num = m_magNum;
    den = m_magDen;
}

Int16s ZtPort::setupTransform(ZtTransform& transform, CDC* dc, Int16s magnified) const
{
    ZT_ASSERT(dc);
    CPoint inch[] = {{0, 0}, {dc->GetDeviceCaps(LOGPIXELSX), dc->GetDeviceCaps(LOGPIXELSY)}};
    ZT_ASSERT(inch[1].x > 0 && inch[1].x < MaxInt16u && inch[1].y > 0 && inch[1].y < MaxInt16u);
    dc->DPtoLP(inch, 2);
    const CSize unitsPerInch = inch[1] - inch[0];

    if (!magnified) {
        transform.setParams(unitsPerInch.cx, TwipsPerInch, unitsPerInch.cy, TwipsPerInch);
        return TRUE;
    }
    const LONGLONG xNum = LONGLONG{m_magNum} * unitsPerInch.cx;
    const LONGLONG yNum = LONGLONG{m_magNum} * unitsPerInch.cy;
    ZT_ASSERT(xNum < MaxInt32s && yNum < MaxInt32s);
    const long den = m_magDen * TwipsPerInch;
    transform.setParams(static_cast<long>(xNum), den, static_cast<long>(yNum), den, m_offset);
    return TRUE;
}

COLORREF ZtPort::setTextColor(COLORREF color)
{
    return m_outputDC->SetTextColor(color);
}

COLORREF ZtPort::setBkColor(COLORREF color)
{
    return m_outputDC->SetBkColor(color);
}

int ZtPort::setBkMode(int mode)
{
    return m_outputDC->SetBkMode(mode);
}

Int16s ZtPort::selectFont(LogicalFont* font, WORD rotation)
{
    if (font == m_logicalFont && rotation == m_rotation)
        return TRUE;
    ZT_ASSERT(m_outputDC);
    if (!m_outputDC)
        return FALSE;

    // The old handle may go only once the device context has let go of it.
    const win::UniqueGdi<HFONT> previous = std::move(m_font);
    dropScriptCache();

    const HFONT handle = font ? realiseFont(*font, rotation) : nullptr;
    const bool selected = handle && m_outputDC->SelectObject(handle);
    if (!selected) {
        m_outputDC->SelectObject(
            ::GetStockObject(m_forPrinter ? DEVICE_DEFAULT_FONT : SYSTEM_FONT));
        m_font.reset();
    }
    m_logicalFont = selected ? font : nullptr;
    m_rotation = selected ? rotation : 0;
    return selected || !font;
}

/// The handle that stands for `font` on this device; one made for the purpose goes into m_font.
HFONT ZtPort::realiseFont(LogicalFont& font, WORD rotation)
{
    ZT_ASSERT(rotation == 0 || rotation == 90 || rotation == 270);
    LOGFONTW description{};
    if (!m_forPrinter) {
        description = font.getMappedLogFont();
        // To GDI a height of 0 is not "tiny" but "the default size".
        if (description.lfHeight > 0)
            description.lfHeight = std::max(m_transform.mapYNoOffset(description.lfHeight), 1);
    } else if (rotation == 0) {
        ZT_ASSERT(!m_attributePort);
        return font.getPrinterFont();
    } else if (!font.getPrinterFont().GetLogFont(&description)) {
        return nullptr;
    }

    description.lfEscapement = description.lfOrientation = rotation * 10;
    m_font.reset(::CreateFontIndirectW(&description));
    return m_font.get();
}

CFont* ZtPort::selectFontObject(CFont* font)
{
    ZT_ASSERT(!m_attributePort);
    dropScriptCache();
    return selectOrStock(*m_outputDC, font, DEVICE_DEFAULT_FONT);
}

CPen* ZtPort::selectPen(CPen* pen)
{
    return selectOrStock(*m_outputDC, pen, BLACK_PEN);
}

CBrush* ZtPort::selectBrush(CBrush* brush)
{
    return selectOrStock(*m_outputDC, brush, WHITE_BRUSH);
}

Int16s ZtPort::selectStockObject(int index)
{
    ZT_ASSERT(index <= NULL_PEN);
    return m_outputDC->SelectObject(::GetStockObject(index)) != nullptr;
}

CPoint ZtPort::docPtToViewPt(const TwipPoint& point, Int16s toDevice) const
{
    CPoint mapped = m_transform.map(point);
    if (toDevice)
        m_outputDC->LPtoDP(&mapped);
    return mapped;
}

void ZtPort::docPtToViewPt(const TwipPoint& point, CPoint& out, Int16s toDevice) const
{
    out = docPtToViewPt(point, toDevice);
}

TwipPoint ZtPort::viewPtToDocPt(const CPoint& point, Int16s fromDevice) const
{
    CPoint logical = point;
    if (fromDevice)
        m_outputDC->DPtoLP(&logical);
    return m_transform.invert(logical);
}

void ZtPort::viewPtToDocPt(const CPoint& point, TwipPoint& out, Int16s fromDevice) const
{
    out = viewPtToDocPt(point, fromDevice);
}

void ZtPort::docRectToViewRect(const TwipRect& rect, CRect& out, Int16s toDevice) const
{
    m_transform.map(rect, out);
    if (toDevice)
        m_outputDC->LPtoDP(&out);
}

void ZtPort::viewRectToDocRect(const CRect& rect, TwipRect& out, Int16s fromDevice) const
{
    CRect logical = rect;
    if (fromDevice)
        m_outputDC->DPtoLP(&logical);
    m_transform.invert(logical, out);
}

TwipSize ZtPort::deviceSize(int horizontalIndex, int verticalIndex, TwipSize detached) const
{
    ZT_ASSERT(m_outputDC);
    if (!m_outputDC)
        return detached;
    return viewSizeToDocSize(CSize(m_outputDC->GetDeviceCaps(horizontalIndex),
                                   m_outputDC->GetDeviceCaps(verticalIndex)));
}

TwipSize ZtPort::getPhysPageSize() const
{
    return deviceSize(PHYSICALWIDTH, PHYSICALHEIGHT, squareInch);
}

TwipSize ZtPort::getPrintableArea() const
{
    return deviceSize(HORZRES, VERTRES, squareInch);
}

TwipSize ZtPort::getPhysicalOffset() const
{
    return deviceSize(PHYSICALOFFSETX, PHYSICALOFFSETY, {});
}

Int16s ZtPort::startDoc(const NCHAR* docName, const NCHAR* output)
{
    ZT_ASSERT(m_forPrinter && m_outputDC);
    const DOCINFOW job{sizeof job, docName, output};
    return m_outputDC->StartDoc(&job) > 0;
}

Int16s ZtPort::endDoc(Int16s abort)
{
    ZT_ASSERT(m_forPrinter && m_outputDC);
    if (!abort)
        return m_outputDC->EndDoc() >= 0;
    m_outputDC->AbortDoc();
    return TRUE;
}

Int16s ZtPort::startPage()
{
    ZT_ASSERT(m_forPrinter && m_outputDC);
    selectFont(nullptr, 0);
    return m_outputDC->StartPage() > 0;
}

Int16s ZtPort::endPage()
{
    ZT_ASSERT(m_forPrinter && m_outputDC);
    selectFont(nullptr, 0);
    return m_outputDC->EndPage() > 0;
}

} // namespace ZtLib300
