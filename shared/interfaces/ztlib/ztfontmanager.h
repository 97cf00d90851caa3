// The pool of a document's fonts. Nothing here is thread-safe.
#pragma once

#include <ztlib/ztfont.h>
#include <ztlib/ztobarray.h>

namespace ZtLib300 {

class Printer;

/// A typed array that deletes none of its elements.
template <class Element>
class FontPoolArray : public ZtObjectArray {
public:
    using ZtObjectArray::ZtObjectArray;

    Element* operator[](Int32s index) const
    {
        return static_cast<Element*>(ZtObArray::operator[](index));
    }
    Element*& operator[](Int32s index)
    {
        return reinterpret_cast<Element*&>(ZtObArray::operator[](index));
    }
    Element* findMember(const Element* probe) const
    {
        return static_cast<Element*>(ZtObjectArray::findMember(probe));
    }
};

/// Loading refuses an element that is null, of another class or in the array already.
class ZTLIB_API FontArray : public FontPoolArray<LogicalFont> {
public:
    using FontPoolArray::FontPoolArray;
    ZtReturn serialize(ZtArchive& archive) override;
};

/// One face name and the fonts in use under it, which it owns.
class ZTLIB_API TypeFace : public ZtObject {
    DECLARE_SERIAL(TypeFace)

public:
    TypeFace();
    TypeFace(const NCHAR* name, FontFamily family, FontPitch pitch, Int16s faceFlag);
    ~TypeFace() override;

    /// Only loads.
    ZtReturn serialize(ZtArchive& archive) override;

    const ZtString& getName() const { return m_name; }
    FontFamily getFamily() const { return m_family; }
    FontPitch getPitch() const { return m_pitch; }

private:
    friend class FontManager;

    ZtReturn loadFonts(ZtArchive& archive);

    ZtString m_name;
    FontFamily m_family = anyFamily;
    FontPitch m_pitch = defaultPitch;
    Int16s m_faceFlag = 0;
    FontArray m_fonts;
    /// Set once a manager has loaded the face, and so owns it.
    bool m_pooled = false;
};

/// Loads as strictly as a FontArray.
class ZTLIB_API FaceArray : public FontPoolArray<TypeFace> {
public:
    using FontPoolArray::FontPoolArray;
    ZtReturn serialize(ZtArchive& archive) override;
};

/// Finds or makes the one font for each face, size and style, measured on the document's printer.
/// It owns the faces and their fonts. The printer is borrowed, also when it was loaded with the
/// manager, and must outlive it or be replaced.
class ZTLIB_API FontManager : public ZtObject {
    DECLARE_SERIAL(FontManager)

public:
    explicit FontManager(Printer* printer = nullptr);
    ~FontManager() override;

    /// Only loads.
    ZtReturn serialize(ZtArchive& archive) override;

    /// Both measure every font anew; FALSE when the printer is not valid or a font fails. Ports
    /// other than the printer's own must not have any of the fonts selected meanwhile.
    Int16s setPrinter(Printer* printer);
    Int16s updateFontMetrics();

    /// Null on failure. The font has no new holder: take one with LogicalFont::SetFont. Names are
    /// told apart by case; `family` and `pitch` matter only for a new face. Sizes are in twips.
    /// While the printer is not valid, a new font has no metrics.
    LogicalFont* findFont(const NCHAR* name, FontFamily family, FontPitch pitch, long size,
                          Int16s italic, Int16s underline, Int16s strikeOut, WORD weight);
    /// lfHeight is the size in twips.
    LogicalFont* findFont(const LOGFONTW* font);
    /// Null unless every part is valid.
    LogicalFont* findFont(const ZtFontDesc& desc);
    /// The parts that are not valid come from `base`.
    LogicalFont* findFont(const ZtFontDesc& desc, const LogicalFont* base);
    /// The size is rounded to whole points.
    LogicalFont* findFont(IFont* font);

    WORD getFontCount() const;
    /// Deletes the fonts without a holder, and the faces left without a font. Cannot fail.
    ZtReturn removeUnusedFonts();

    ZtReturn storeFont(ZtRecordArchive& archive, const LogicalFont* font);
    /// `font` is null on failure.
    ZtReturn loadFont(ZtRecordArchive& archive, LogicalFont*& font);

    /// Copies the record unchanged.
    static void GetEnglishFont(const LOGFONTW* source, LOGFONTW* matched);

protected:
    TypeFace* lookupFace(const NCHAR* name) const;
    /// Null when memory is short.
    TypeFace* addFace(const NCHAR* name, FontFamily family, FontPitch pitch, Int16s faceFlag);
    TypeFace* findFace(const NCHAR* name, FontFamily family, FontPitch pitch, Int16s faceFlag);

private:
    ZtPort* printerPort() const;
    void deselectFont();
    ZtReturn loadFaces(ZtArchive& archive);

    Printer* m_printer;
    FaceArray m_faces;
};

/// Read an object with its class tag. The pointer is null on failure, as for another class.
ZTLIB_API ZtReturn LoadObject(ZtArchive& archive, FontManager*& manager);
ZTLIB_API ZtReturn LoadObject(ZtArchive& archive, TypeFace*& face);
ZTLIB_API ZtReturn LoadObject(ZtArchive& archive, LogicalFont*& font);

} // namespace ZtLib300
