#pragma once

#include <ztlib/ztfontdesc.h>
#include <ztlib/ztobject.h>

#include <afxwin.h>

#include <usp10.h>

struct IFont;

namespace ZtLib300 {

class TypeFace;
class ZtPort;

enum CharSet : int {
    ansiCharSet = ANSI_CHARSET,
    defaultCharSet = DEFAULT_CHARSET,
    symbolCharSet = SYMBOL_CHARSET,
    shiftJISCharSet = SHIFTJIS_CHARSET,
    hangeulCharSet = HANGEUL_CHARSET,
    johabCharSet = JOHAB_CHARSET,
    gb2312CharSet = GB2312_CHARSET,
    big5CharSet = CHINESEBIG5_CHARSET,
    greekCharSet = GREEK_CHARSET,
    turkishCharSet = TURKISH_CHARSET,
    vietnameseCharSet = VIETNAMESE_CHARSET,
    hebrewCharSet = HEBREW_CHARSET,
    arabicCharSet = ARABIC_CHARSET,
    balticCharSet = BALTIC_CHARSET,
    russianCharSet = RUSSIAN_CHARSET,
    thaiCharSet = THAI_CHARSET,
    eastEuropeCharSet = EASTEUROPE_CHARSET,
    oemCharSet = OEM_CHARSET,
};

enum FontFamily : int {
    anyFamily = FF_DONTCARE,
    roman = FF_ROMAN,
    swiss = FF_SWISS,
    modern = FF_MODERN,
    script = FF_SCRIPT,
    decorative = FF_DECORATIVE,
};

enum FontPitch : int {
    defaultPitch = DEFAULT_PITCH,
    fixedPitch = FIXED_PITCH,
    variablePitch = VARIABLE_PITCH,
};

/// One face at one size and style, measured on the document's printer and shared by everything
/// that is set in it. It belongs to its TypeFace; holders only count themselves, through SetFont.
/// All lengths are in twips. Not thread-safe.
class ZTLIB_API LogicalFont : public ZtObject {
    DECLARE_SERIAL(LogicalFont)

public:
    LogicalFont();
    LogicalFont(TypeFace* face, long size, Int16s italic, Int16s underline, Int16s strikeOut,
                WORD weight);
    ~LogicalFont() override;

    /// Only loads. The font has no metrics afterwards.
    ZtReturn serialize(ZtArchive& archive) override;

    long getSize() const { return m_size; }
    long getAscent() const { return m_ascent; }
    long getDescent() const { return m_descent; }
    long getHeight() const { return m_height; }
    long getExtLeading() const { return m_extLeading; }
    long getAvgCharWidth() const { return m_avgCharWidth; }
    long getMaxCharWidth() const { return m_maxCharWidth; }
    Int16s isItalic() const { return m_italic; }
    Int16s isUnderlined() const { return m_underline; }
    Int16s isStruckOut() const { return m_strikeOut; }
    Int16s isDeviceFont() const { return m_deviceFont; }
    WORD getWeight() const { return m_weight; }
    CharSet getNotionalCharSet() const { return m_notionalCharSet; }
    CFont& getPrinterFont() { return m_printerFont; }
    /// For the host's own use of the script engine; freed whenever the font is measured.
    SCRIPT_CACHE& getScriptCache(Int16s forPrinter);

    // The rest of the description needs a face.
    FontFamily getFamily() const;
    FontPitch getPitch() const;
    const ZtString& getFaceName() const;
    /// The face that the printer uses for this font.
    const ZtString& getMappedFaceName() const;
    /// lfHeight is the cell height in twips.
    LOGFONTW getLogFont() const { return getLogFont(FALSE); }
    LOGFONTW getMappedLogFont() const { return getLogFont(TRUE); }
    /// Both leave fontType alone, and on failure everything.
    Int16s getFontDesc(ZtFontDesc& desc) const;
    Int16s getMappedFontDesc(ZtFontDesc& desc) const;
    /// A new OLE font for the screen, which the caller releases; null on failure.
    IFont* getIFont() const;

    Int16s matches(long size, Int16s italic, Int16s underline, Int16s strikeOut, WORD weight) const;

    WORD getUseCount() const;
    void usingFont();
    void notUsingFont();
    /// Moves `holder` from its present font to `font`; either may be null.
    static void SetFont(LogicalFont*& holder, LogicalFont* font);

    /// Measures the font on `printerPort` and replaces its printer font, which must not be
    /// selected in any port.
    Int16s addPrinterMetrics(ZtPort& printerPort);
    void setPrinterMetrics(ZtPort& printerPort, const TEXTMETRICW* metrics);

protected:
    LOGFONTW getLogFont(Int16s mapped) const;

private:
    friend class TypeFace;

    LOGFONTW requestFor(const ZtPort& port) const;
    void freeScriptCaches();

    Int32u m_nUses = 0;
    TypeFace* m_myFace = nullptr;
    Int16s m_italic = FALSE;
    Int16s m_underline = FALSE;
    Int16s m_strikeOut = FALSE;
    WORD m_weight = FW_NORMAL;
    long m_size = 0;
    long m_ascent = 0;
    long m_descent = 0;
    long m_height = 0;
    long m_extLeading = 0;
    long m_avgCharWidth = 0;
    long m_maxCharWidth = 0;
    CharSet m_notionalCharSet = defaultCharSet;
    Int16s m_deviceFont = FALSE;
    CFont m_printerFont;
    ZtString m_mappedFaceName;
    SCRIPT_CACHE m_printerScriptCache = nullptr;
    SCRIPT_CACHE m_displayScriptCache = nullptr;
};

} // namespace ZtLib300
