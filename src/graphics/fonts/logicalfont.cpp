/*
 * Describes a font by face, size in twips, style and weight, and records what a device makes of
 * that request. A trial selection into a device context gives the metrics and the face name that
 * the device really uses. addPrinterMetrics keeps both for the printer, and the mapped name, the
 * log font and the mapped description are then drawn from them, so they depend on its having run.
 * Holders share a font through a use count, which SetFont keeps in step. Family, pitch and name
 * come from the face, with neutral values if there is none.
 */
#include <ztlib/ztfont.h>

#include "graphics/fonts/fontbits.h"
#include "graphics/text/uniscribe.h"

#include <ztlib/ztfontmanager.h>
#include <ztlib/ztport.h>
#include <ztlib/ztresult.h>
#include <ztlib/zttext.h>

#include <olectl.h>

#include <algorithm>
#include <optional>

namespace ZtLib300 {

namespace {

/// What a device made of a requested font.
struct Realisation {
    TEXTMETRICW metrics;
    NCHAR faceName[LF_FACESIZE];
};

// Gives nothing if the font cannot be created or selected, or if either query fails.
std::optional<Realisation> realise(HDC dc, const LOGFONTW& request)
{
    const win::UniqueGdi<HFONT> font(::CreateFontIndirectW(&request));
    // Declared after the font, so it is destroyed first: GDI cannot properly delete a font that is
    // still selected.
    const win::SelectedObject selected(dc, font.get());
    Realisation realised{};
    if (!selected || !::GetTextMetricsW(dc, &realised.metrics) ||
        !::GetTextFaceW(dc, LF_FACESIZE, realised.faceName))
        return std::nullopt;
    return realised;
}

// The height follows the LOGFONT rule: a negative value asks for an em height, a positive one for
// a cell height that includes the internal leading.
LOGFONTW proofFont(const NCHAR* faceName, BYTE pitchAndFamily, long height, long weight,
                   bool italic, bool underline, bool strikeOut)
{
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfItalic = italic;
    font.lfUnderline = underline;
    font.lfStrikeOut = strikeOut;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = PROOF_QUALITY;
    font.lfPitchAndFamily = pitchAndFamily;
    LStrCpy(font.lfFaceName, LF_FACESIZE, faceName);
    return font;
}

LOGFONTW describeRealised(const Realisation& realised)
{
    const TEXTMETRICW& metrics = realised.metrics;
    // Despite its name, the flag is set for a font of variable pitch.
    const FontPitch pitch =
        metrics.tmPitchAndFamily & TMPF_FIXED_PITCH ? variablePitch : fixedPitch;
    // Cell height less internal leading is the em height, made negative here: a height of 16 with
    // a leading of 3 gives -13.
    return proofFont(realised.faceName, pitchAndFamilyOf(pitch, familyOf(metrics.tmPitchAndFamily)),
                     metrics.tmInternalLeading - metrics.tmHeight, metrics.tmWeight,
                     metrics.tmItalic, metrics.tmUnderlined, metrics.tmStruckOut);
}

} // namespace

LogicalFont::LogicalFont() = default;

LogicalFont::LogicalFont(TypeFace* face, long size, Int16s italic, Int16s underline,
                         Int16s strikeOut, WORD weight)
    : m_myFace(face), m_italic(italic), m_underline(underline), m_strikeOut(strikeOut),
      m_weight(weight), m_size(size)
{
}

LogicalFont::~LogicalFont()
{
    freeScriptCaches();
}

// Uniscribe fills a cache for one font on one device, so printer and display must not share one.
SCRIPT_CACHE& LogicalFont::getScriptCache(Int16s forPrinter)
{
    return forPrinter ? m_printerScriptCache : m_displayScriptCache;
}

void LogicalFont::freeScriptCaches()
{
    uniscribe::freeCache(m_printerScriptCache);
    uniscribe::freeCache(m_displayScriptCache);
}

FontFamily LogicalFont::getFamily() const
{
    ZT_ASSERT(m_myFace);
    return m_myFace ? m_myFace->getFamily() : anyFamily;
}

FontPitch LogicalFont::getPitch() const
{
    ZT_ASSERT(m_myFace);
    return m_myFace ? m_myFace->getPitch() : defaultPitch;
}

const ZtString& LogicalFont::getFaceName() const
{
    // Static because the function returns a reference, which must outlive the call.
    static const ZtString noName;
    ZT_ASSERT(m_myFace);
    return m_myFace ? m_myFace->getName() : noName;
}

// An empty mapped name means that the printer uses the font's own name, or that no printer has
// been measured yet.
const ZtString& LogicalFont::getMappedFaceName() const
{
    return m_mappedFaceName.IsEmpty() ? getFaceName() : m_mappedFaceName;
}

// The height is the printer's cell height in document units, as setPrinterMetrics left it, and not
// the nominal size; requestFor replaces it for that reason.
LOGFONTW LogicalFont::getLogFont(Int16s mapped) const
{
    return proofFont(mapped ? getMappedFaceName() : getFaceName(),
                     pitchAndFamilyOf(getPitch(), getFamily()), m_height, m_weight, m_italic,
                     m_underline, m_strikeOut);
}

/// The font as it is asked of a device: by its own name, and by its em height.
LOGFONTW LogicalFont::requestFor(const ZtPort& port) const
{
    LOGFONTW request = getLogFont();
    // Where 240 twips come to 16 device units, the request is for -16, an em height of 16.
    request.lfHeight = -port.docSizeToViewSize({0, m_size}).cy;
    return request;
}

// The type in the description is input and is carried over; the rest is overwritten. Without a
// face name the description stays as it was.
Int16s LogicalFont::getFontDesc(ZtFontDesc& desc) const
{
    if (getFaceName().IsEmpty())
        return FALSE;
    desc = describe(*this, desc.fontType);
    return TRUE;
}

// Reads back the font that addPrinterMetrics built, so that has to succeed first. The size is
// still the nominal one, as the log font holds only device units.
Int16s LogicalFont::getMappedFontDesc(ZtFontDesc& desc) const
{
    LOGFONTW font;
    if (!m_printerFont.GetLogFont(&font))
        return FALSE;
    desc = ZtFontDesc(ZtFontDesc::allParts, font.lfFaceName, font.lfPitchAndFamily, desc.fontType,
                      m_size, effectsOf(font.lfItalic, font.lfUnderline, font.lfStrikeOut),
                      font.lfWeight);
    return TRUE;
}

IFont* LogicalFont::getIFont() const
{
    // OLE font sizes are currency values, scaled by 10000 to the point. One twip is therefore 500
    // units, and 240 twips give 120000, which is 12 points.
    constexpr LONGLONG currencyUnitsPerTwip = 10000 / TwipsPerPoint;

    CWindowDC screen(nullptr);
    // The screen's own choice of face supplies the name for the OLE font.
    std::optional<Realisation> realised = realise(screen, requestFor(ZtPort(screen)));
    if (!realised)
        return nullptr;

    // The description only points to the name, so the realised font must live until the OLE font
    // is made.
    FONTDESC desc{sizeof desc, realised->faceName};
    desc.cySize.int64 = m_size * currencyUnitsPerTwip;
    desc.sWeight = static_cast<SHORT>(m_weight);
    desc.sCharset = DEFAULT_CHARSET;
    desc.fItalic = m_italic;
    desc.fUnderline = m_underline;
    desc.fStrikethrough = m_strikeOut;

    void* font = nullptr;
    const HRESULT status = ::OleCreateFontIndirect(&desc, IID_IFont, &font);
    ZT_ASSERT(SUCCEEDED(status));
    return SUCCEEDED(status) ? static_cast<IFont*>(font) : nullptr;
}

// Flags are compared as numbers, so two different non-zero values do not match.
Int16s LogicalFont::matches(long size, Int16s italic, Int16s underline, Int16s strikeOut,
                            WORD weight) const
{
    return m_size == size && m_italic == italic && m_underline == underline &&
           m_strikeOut == strikeOut && m_weight == weight;
}

WORD LogicalFont::getUseCount() const
{
    // A count that wrapped round to 0 would get a font deleted under its holders.
    return static_cast<WORD>(std::min<Int32u>(m_nUses, MaxInt16u));
}

void LogicalFont::usingFont()
{
    ++m_nUses;
}

void LogicalFont::notUsingFont()
{
    ZT_ASSERT(m_nUses > 0);
    if (m_nUses > 0)
        --m_nUses;
}

// The new font is counted before the old one is let go. Setting the same font again takes its
// count from 1 to 2 and back, never through 0.
void LogicalFont::SetFont(LogicalFont*& holder, LogicalFont* font)
{
    if (font)
        font->usingFont();
    if (LogicalFont* const previous = std::exchange(holder, font))
        previous->notUsingFont();
}

// Everything tied to the previous printer goes first. After a failure to realise the font there is
// no mapped name or printer font, but the metrics are still the earlier ones.
Int16s LogicalFont::addPrinterMetrics(ZtPort& printerPort)
{
    ZT_ASSERT(m_myFace && printerPort.getDC());
    freeScriptCaches();
    m_printerFont.DeleteObject();
    m_mappedFaceName.Empty();

    const CDC* const dc = printerPort.getDC();
    const auto realised = dc ? realise(*dc, requestFor(printerPort)) : std::nullopt;
    if (!realised)
        return FALSE;
    setPrinterMetrics(printerPort, &realised->metrics);
    if (!getFaceName().equals(realised->faceName))
        m_mappedFaceName = realised->faceName;

    // Built from what the device chose, not from the request, so a substituted font is described
    // as itself.
    const LOGFONTW printerFont = describeRealised(*realised);
    return m_printerFont.CreateFontIndirect(&printerFont) != FALSE;
}

// Turns device units into document units. The metrics are lengths and not positions, hence the
// conversions without an offset.
void LogicalFont::setPrinterMetrics(ZtPort& printerPort, const TEXTMETRICW* metrics)
{
    const ZtTransform& device = printerPort.getTransform();
    m_ascent = device.invertYNoOffset(metrics->tmAscent);
    m_descent = device.invertYNoOffset(metrics->tmDescent);
    m_height = device.invertYNoOffset(metrics->tmHeight);
    m_extLeading = device.invertYNoOffset(metrics->tmExternalLeading);
    m_maxCharWidth = device.invertXNoOffset(metrics->tmMaxCharWidth);
    m_avgCharWidth = device.invertXNoOffset(metrics->tmAveCharWidth);
    // An average that comes out below 1 gives way to the widest character, so the width is not
    // left at 0.
    if (m_avgCharWidth < 1)
        m_avgCharWidth = m_maxCharWidth;
    m_notionalCharSet = static_cast<CharSet>(metrics->tmCharSet);
    m_deviceFont = (metrics->tmPitchAndFamily & TMPF_DEVICE) != 0;
}

} // namespace ZtLib300
