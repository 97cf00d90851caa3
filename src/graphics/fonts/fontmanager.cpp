/*
 * Keeps one shared LogicalFont for each combination of face, size, effects and weight. The manager
 * owns the faces and each face owns its fonts, so callers get borrowed pointers. The findFont
 * overloads reduce their input to the one that takes separate attributes, which searches and then
 * creates what is missing. New fonts are measured on the printer's port if there is one, and all
 * are measured again when the printer changes. That port remembers its last font, so it has to be
 * deselected before fonts are deleted or measured anew.
 */
#include <ztlib/ztfontmanager.h>

#include "graphics/fonts/fontbits.h"

#include <ztlib/ztalert.h>
#include <ztlib/ztprinter.h>
#include <ztlib/ztresult.h>

#include <win/com.h>

#include <ocidl.h>

#include <memory>

namespace ZtLib300 {

namespace {

constexpr long largestSize = 256 * TwipsPerPoint;

} // namespace

TypeFace::TypeFace() = default;

TypeFace::TypeFace(const NCHAR* name, FontFamily family, FontPitch pitch, Int16s faceFlag)
    : m_name(name), m_family(family), m_pitch(pitch), m_faceFlag(faceFlag)
{
}

TypeFace::~TypeFace()
{
    // A font still in use is reported, but deleted all the same.
    for (Int32u i = 0; i < m_fonts.size(); ++i) {
        if (m_fonts[i]->getUseCount() != 0)
            InternalError(nullptr, L"A font of the face %s is deleted while in use",
                          m_name.GetString());
    }
    m_fonts.deleteAll();
}

FontManager::FontManager(Printer* printer) : m_printer(printer) {}

FontManager::~FontManager()
{
    // The port must let go of its font before the faces delete it.
    deselectFont();
    m_faces.deleteAll();
}

/// Null unless there is a valid printer.
ZtPort* FontManager::printerPort() const
{
    ZtPort* const port = m_printer ? &m_printer->getICPort() : nullptr;
    return port && port->getDC() ? port : nullptr;
}

/// The printer's port keeps the font that it last measured with, and would take a new font at the
/// same address, or the same font with a new handle, for that one.
void FontManager::deselectFont()
{
    if (ZtPort* const port = printerPort())
        port->selectFont(nullptr, 0);
}

Int16s FontManager::setPrinter(Printer* printer)
{
    // The old printer's port would otherwise keep a font that is measured anew, or deleted, here.
    deselectFont();
    m_printer = printer;
    return updateFontMetrics();
}

// Returns FALSE without a valid printer, and stops at the first font that cannot be measured,
// leaving the later ones with the metrics they had.
Int16s FontManager::updateFontMetrics()
{
    ZtPort* const port = printerPort();
    if (!port)
        return FALSE;

    deselectFont();
    for (Int32u face = 0; face < m_faces.size(); ++face) {
        const FontArray& fonts = m_faces[face]->m_fonts;
        for (Int32u i = 0; i < fonts.size(); ++i) {
            if (!fonts[i]->addPrinterMetrics(*port))
                return FALSE;
        }
    }
    return TRUE;
}

TypeFace* FontManager::lookupFace(const NCHAR* name) const
{
    for (Int32u i = 0; i < m_faces.size(); ++i) {
        // A null name is looked up as an empty one.
        if (m_faces[i]->getName().equals(name ? name : L""))
            return m_faces[i];
    }
    return nullptr;
}

TypeFace* FontManager::addFace(const NCHAR* name, FontFamily family, FontPitch pitch,
                               Int16s faceFlag)
{
    std::unique_ptr<TypeFace> face;
    // The pointer keeps ownership until the array has accepted the face, so a failed add deletes
    // it again.
    if (!succeeds([&] { face = std::make_unique<TypeFace>(name, family, pitch, faceFlag); }) ||
        !m_faces.add(face.get()))
        return nullptr;
    return face.release();
}

TypeFace* FontManager::findFace(const NCHAR* name, FontFamily family, FontPitch pitch,
                                Int16s faceFlag)
{
    TypeFace* const face = lookupFace(name);
    // Only the name is compared. Family, pitch and flag matter just when the face is new; an
    // existing face keeps its own.
    return face ? face : addFace(name, family, pitch, faceFlag);
}

LogicalFont* FontManager::findFont(const NCHAR* name, FontFamily family, FontPitch pitch, long size,
                                   Int16s italic, Int16s underline, Int16s strikeOut, WORD weight)
{
    TypeFace* const face = findFace(name, family, pitch, 0);
    if (!face) {
        ZtError(ZtRCannotAddTypeFace);
        return nullptr;
    }

    ZT_ASSERT(m_printer);
    FontArray& fonts = face->m_fonts;
    for (Int32u i = 0; i < fonts.size(); ++i) {
        if (fonts[i]->matches(size, italic, underline, strikeOut, weight))
            return fonts[i];
    }

    std::unique_ptr<LogicalFont> font;
    const bool made = succeeds([&] {
        font = std::make_unique<LogicalFont>(face, size, italic, underline, strikeOut, weight);
        // Without a printer the font is kept unmeasured until updateFontMetrics runs. With one, a
        // font that cannot be measured is discarded and the caller gets null.
        if (ZtPort* const port = printerPort(); port && !font->addPrinterMetrics(*port))
            font.reset();
    });
    return made && font && fonts.add(font.get()) ? font.release() : nullptr;
}

LogicalFont* FontManager::findFont(const LOGFONTW* font)
{
    // The height is passed on as the size in twips, so it must be positive, unlike the negative
    // character heights that GDI also accepts, and below 256 points.
    ZT_ASSERT(font && font->lfFaceName[0] && font->lfHeight > 0 && font->lfHeight < largestSize);
    if (!font)
        return nullptr;
    // Font enumeration gives 255 for a flag that is set.
    return findFont(font->lfFaceName, familyOf(font->lfPitchAndFamily),
                    pitchOf(font->lfPitchAndFamily), font->lfHeight, font->lfItalic != 0,
                    font->lfUnderline != 0, font->lfStrikeOut != 0,
                    static_cast<WORD>(font->lfWeight));
}

LogicalFont* FontManager::findFont(const ZtFontDesc& desc)
{
    // An incomplete description is refused, since no defaults are filled in here.
    if ((desc.mask & ZtFontDesc::allParts) != ZtFontDesc::allParts)
        return nullptr;
    const auto has = [&](DWORD effect) { return (desc.effects & effect) != 0; };
    return findFont(desc.faceName, familyOf(desc.pitchAndFamily), pitchOf(desc.pitchAndFamily),
                    desc.size, has(ZtFontDesc::italicPart), has(ZtFontDesc::underlinePart),
                    has(ZtFontDesc::strikeOutPart), static_cast<WORD>(desc.weight));
}

LogicalFont* FontManager::findFont(const ZtFontDesc& desc, const LogicalFont* base)
{
    ZT_ASSERT(base);
    // The base supplies whatever the description lacks. The font type can be 0 because the search
    // does not use it. Without a base, the description must be complete by itself.
    ZtFontDesc complete = base ? describe(*base, 0) : ZtFontDesc();
    complete.merge(desc);
    return findFont(complete);
}

LogicalFont* FontManager::findFont(IFont* font)
{
    win::UniqueBstr name;
    SHORT charSet = 0;
    CY size{};
    BOOL italic = FALSE;
    BOOL underline = FALSE;
    BOOL strikeOut = FALSE;
    SHORT weight = 0;
    USHORT points = 0;
    // A single property that cannot be read makes the whole call return null. The size arrives as
    // a currency value in points and is rounded to whole points, so 8.25 becomes 8.
    if (!font || FAILED(font->get_Name(name.put())) || FAILED(font->get_Charset(&charSet)) ||
        FAILED(font->get_Size(&size)) || FAILED(font->get_Italic(&italic)) ||
        FAILED(font->get_Underline(&underline)) || FAILED(font->get_Strikethrough(&strikeOut)) ||
        FAILED(font->get_Weight(&weight)) || FAILED(::VarUI2FromCy(size, &points)))
        return nullptr;
    return findFont(name.get(), anyFamily, defaultPitch, points * TwipsPerPoint, italic != 0,
                    underline != 0, strikeOut != 0, weight);
}

WORD FontManager::getFontCount() const
{
    Int32u count = 0;
    for (Int32u i = 0; i < m_faces.size(); ++i)
        count += m_faces[i]->m_fonts.size();
    return static_cast<WORD>(count);
}

// Deletes fonts with a use count of 0, then faces left without fonts. A pointer from findFont that
// has not been counted as a use is invalid afterwards.
ZtReturn FontManager::removeUnusedFonts()
{
    deselectFont();
    // Both loops run backwards, so a deletion moves only entries that were already visited. The
    // signed index lets an empty array end the loop at once.
    for (Int32s face = m_faces.size(); face-- > 0;) {
        FontArray& fonts = m_faces[face]->m_fonts;
        for (Int32s i = fonts.size(); i-- > 0;) {
            if (fonts[i]->getUseCount() == 0)
                fonts.deleteAt(i);
        }
        if (fonts.size() == 0)
            m_faces.deleteAt(face);
    }
    return ZtRNoError;
}

void FontManager::GetEnglishFont(const LOGFONTW* source, LOGFONTW* matched)
{
    ZT_ASSERT(source && matched);
    *matched = *source;
}

} // namespace ZtLib300
