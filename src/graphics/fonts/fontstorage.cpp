// The stored forms of fonts: the pool in an archive, which is only read, and single font records.

#include <ztlib/ztfontmanager.h>

#include "graphics/fonts/fontbits.h"
#include "graphics/storedforms.h"

#include <ztlib/ztprinter.h>

#include <algorithm>
#include <utility>

namespace ZtLib300 {

IMPLEMENT_SERIAL(FontManager, ZtObject, 0)
IMPLEMENT_SERIAL(TypeFace, ZtObject, 0)
IMPLEMENT_SERIAL(LogicalFont, ZtObject, 0)

namespace {

// Every load in this file starts here: the stored version comes before the fields. A storing
// archive gets ZtRProgrammingError before anything is read or written, since the pool's classes
// can only be loaded.
ZtReturn startLoading(ZtArchive& archive)
{
    ZT_ASSERT(!archive.IsStoring());
    return archive.IsStoring() ? ZT_ERROR(ZtRProgrammingError) : stored::serializeVersion(archive);
}

// Serves only the assertion in TypeFace::serialize, so an unlisted value stops no load where
// assertions are off.
bool isKnownCharSet(int value)
{
    constexpr CharSet known[] = {
        defaultCharSet,    ansiCharSet,    oemCharSet,     symbolCharSet,     shiftJISCharSet,
        hangeulCharSet,    big5CharSet,    gb2312CharSet,  johabCharSet,      hebrewCharSet,
        arabicCharSet,     greekCharSet,   turkishCharSet, vietnameseCharSet, thaiCharSet,
        eastEuropeCharSet, russianCharSet, balticCharSet};
    return std::find(std::begin(known), std::end(known), value) != std::end(known);
}

// Shared by both arrays of the pool. Elements are appended one at a time, so after an error the
// array still holds those read before it, and the callers have to sort out what it may keep.
template <class Element>
ZtReturn serializeElements(ZtArchive& archive, FontPoolArray<Element>& array)
{
    // The qualified call picks the base version; an overridden serialize would lead straight back
    // here.
    if (archive.IsStoring())
        return array.ZtObArray::serialize(archive);

    // Loading appends, so elements already present would end up mixed with the stored ones.
    ZT_ASSERT(array.size() == 0);
    DWORD count = 0;
    ZT_RETURN_IF_ERROR(archive.load(count));
    for (DWORD i = 0; i < count; ++i) {
        Element* element = nullptr;
        ZT_RETURN_IF_ERROR(LoadObject(archive, element));
        // The owner of the array would delete a repeated element twice.
        if (!element || array.indexOf(element) >= 0)
            return ZT_ERROR(AEBadClass);
        if (!array.add(element))
            return ZT_ERROR(ZtRMemoryFull);
    }
    return ZtRNoError;
}

} // namespace

ZtReturn LoadObject(ZtArchive& archive, FontManager*& manager)
{
    return stored::loadChecked(archive, manager);
}

ZtReturn LoadObject(ZtArchive& archive, TypeFace*& face)
{
    return stored::loadChecked(archive, face);
}

ZtReturn LoadObject(ZtArchive& archive, LogicalFont*& font)
{
    return stored::loadChecked(archive, font);
}

ZtReturn FontArray::serialize(ZtArchive& archive)
{
    return serializeElements(archive, *this);
}

ZtReturn FaceArray::serialize(ZtArchive& archive)
{
    return serializeElements(archive, *this);
}

// Reading the face may read its whole font list, this font included, before m_myFace is set.
// TypeFace::loadFonts therefore has to accept fonts whose face is still null.
ZtReturn LogicalFont::serialize(ZtArchive& archive)
{
    ZT_RETURN_IF_ERROR(startLoading(archive));
    ZT_RETURN_IF_ERROR(LoadObject(archive, m_myFace));
    if (!m_myFace)
        return ZT_ERROR(AEBadClass);

    WORD points = 0;
    ZT_RETURN_IF_ERROR(
        stored::loadAll(archive, m_italic, m_underline, m_strikeOut, m_weight, points));
    // This form holds whole points, while m_size is in twips: 12 points become 240.
    m_size = points * TwipsPerPoint;
    return ZtRNoError;
}

// The fonts come last in the stored form, so name, family, pitch and flag are already set when
// they are read.
ZtReturn TypeFace::serialize(ZtArchive& archive)
{
    ZT_RETURN_IF_ERROR(startLoading(archive));

    // Family and pitch are stored apart, in either order.
    Int16s first = 0;
    Int16s second = 0;
    Int16s charSet = 0;
    ZT_RETURN_IF_ERROR(stored::loadAll(archive, m_name, first, second, charSet, m_faceFlag));
    ZT_ASSERT(isKnownCharSet(charSet));
    // Joining both values with OR makes their order irrelevant: 0x10 and 0x02 give 0x12 either way
    // round, and each helper picks out its own part.
    m_family = familyOf(first | second);
    m_pitch = pitchOf(first | second);
    return loadFonts(archive);
}

// Keeps the rule that a face holds only fonts that point back to it. A font that names another
// face fails the load with AEBadClass.
ZtReturn TypeFace::loadFonts(ZtArchive& archive)
{
    ZtReturn result = m_fonts.serialize(archive);

    // A font without a face is still being read, and has led here on its way to its face.
    for (Int32u i = 0; i < m_fonts.size() && result == ZtRNoError; ++i) {
        if (m_fonts[i]->m_myFace && m_fonts[i]->m_myFace != this)
            result = ZT_ERROR(AEBadClass);
    }
    // A face that failed is deleted, and must take only its own fonts along.
    for (Int32s i = m_fonts.size(); result != ZtRNoError && i-- > 0;) {
        // Drops fonts of other faces and those without one, which their own readers still hold.
        // Going backwards keeps the remaining indexes valid after a removal.
        if (m_fonts[i]->m_myFace != this)
            m_fonts.removeAt(i);
    }
    return result;
}

// The check also runs after a failed load, because the faces read up to then are in the array and
// would be deleted with it.
ZtReturn FontManager::loadFaces(ZtArchive& archive)
{
    ZtReturn result = m_faces.serialize(archive);

    // A face that an earlier pool of the archive has taken would be deleted by both.
    for (Int32s i = m_faces.size(); i-- > 0;) {
        // Tests and marks in one step: the first pool finds false and keeps the face, a later one
        // finds true and gives it up.
        if (std::exchange(m_faces[i]->m_pooled, true)) {
            m_faces.removeAt(i);
            // An error from reading the array is the earlier cause and is not overwritten.
            if (result == ZtRNoError)
                result = ZT_ERROR(AEBadClass);
        }
    }
    return result;
}

ZtReturn FontManager::serialize(ZtArchive& archive)
{
    ZT_RETURN_IF_ERROR(startLoading(archive));
    // Read into a local first, so that a failed read leaves m_printer as it was.
    Printer* printer = nullptr;
    ZT_RETURN_IF_ERROR(LoadObject(archive, printer));
    // As for setPrinter: the old printer is its owner's, but its port must let go of our fonts.
    deselectFont();
    m_printer = printer;
    ZT_RETURN_IF_ERROR(loadFaces(archive));
    // Comes last because it needs both the new printer and the loaded faces.
    updateFontMetrics();
    return ZtRNoError;
}

// Writes the fields in the order in which loadFont reads them. The size goes in twice: 250 twips
// are stored as 12 whole points and, at the end, as 250.
ZtReturn FontManager::storeFont(ZtRecordArchive& archive, const LogicalFont* font)
{
    ZT_ASSERT(font);
    if (!font)
        return ZT_ERROR(ZtRProgrammingError);

    ZT_RETURN_IF_ERROR(
        archive.startRecord(stored::fontRecord, stored::recordVersion, sizeof(BYTE)));
    ZT_RETURN_IF_ERROR(archive.store(font->getFaceName().GetString()));
    // The character set is written as the default whatever the font has; loadFont reads it past
    // and does not use it.
    for (const int value :
         std::initializer_list<int>{font->getFamily(), font->getPitch(), defaultCharSet})
        ZT_RETURN_IF_ERROR(archive.storeEnum(value));
    // Older readers know only the whole points.
    ZT_RETURN_IF_ERROR(stored::storeAll(archive, static_cast<WORD>(font->getSize() / TwipsPerPoint),
                                        font->isItalic(), font->isUnderlined(), font->isStruckOut(),
                                        font->getWeight(), font->getSize()));
    return archive.endRecord();
}

// The result is null on every error, as it is cleared first and set only by the search at the end.
ZtReturn FontManager::loadFont(ZtRecordArchive& archive, LogicalFont*& font)
{
    font = nullptr;
    ZT_RETURN_IF_ERROR(stored::openRecord(archive, stored::fontRecord));

    ZtString name;
    ZT_RETURN_IF_ERROR(archive.load(name));
    int family = 0;
    int pitch = 0;
    int charSet = 0;
    for (int* value : {&family, &pitch, &charSet})
        ZT_RETURN_IF_ERROR(archive.loadEnum(*value));

    WORD points = 0;
    Int16s italic = FALSE;
    Int16s underline = FALSE;
    Int16s strikeOut = FALSE;
    WORD weight = 0;
    ZT_RETURN_IF_ERROR(stored::loadAll(archive, points, italic, underline, strikeOut, weight));
    long size = points * TwipsPerPoint;
    // A record that ends after the weight keeps the size worked out from the points; otherwise the
    // exact twips replace it.
    if (archive.getNBytesLeftInRecord() >= sizeof size)
        ZT_RETURN_IF_ERROR(archive.load(size));
    // Passes over fields that a newer writer may have added.
    ZT_RETURN_IF_ERROR(archive.skipRestOfRecord());

    font = findFont(name, static_cast<FontFamily>(family), static_cast<FontPitch>(pitch), size,
                    italic, underline, strikeOut, weight);
    return font ? ZtRNoError : ZT_ERROR(ZtRCannotAddTypeFace);
}

} // namespace ZtLib300
