#pragma once

#include <ztlib/ztdialog.h>
#include <ztlib/ztformatbar.h>

#include <optional>

namespace ZtLib300 {

/// The styles of one face, each name once: by weight, and upright before italic. It must be an
/// unsorted drop-down list or simple combo box.
class ZTLIB_API ZtFontStyleCombo : public ZtComboBox {
public:
    /// Lists the styles that `dc` has of `face`, and selects the one closest to the previous
    /// choice. A face with none, or only a plain one, gets the four that GDI simulates.
    void updateStyles(CDC* dc, const NCHAR* face, ULONG fontType);

    /// Normal and upright while nothing is selected.
    void getStyle(ULONG& weight, Int16s& italic) const;
    void getStyle(ZtFontDesc& description) const;
    /// Selects within the lightest weight that reaches `weight`, or else within the heaviest.
    void setStyle(ULONG weight, Int16s italic);
    /// Clears the selection unless both weight and italic are valid.
    void setStyle(const ZtFontDesc& description);

    /// Callbacks for EnumFontFamilies; `combo` is the ZtFontStyleCombo to fill.
    static int CALLBACK EnumStylesProc(const LOGFONTW* font, const TEXTMETRICW*, DWORD fontType,
                                       LPARAM combo);
    static int CALLBACK EnumStylesProcA(const LOGFONTA* font, const TEXTMETRICA*, DWORD fontType,
                                        LPARAM combo);

protected:
    int enumStylesProc(ZtString name, ULONG weight, Int16s italic, int fontType);
    void addStyle(const ZtString& name, ULONG weight, Int16s italic);
    void insertStyle(int index, const ZtString& name, ULONG weight, Int16s italic);
    /// Normal and upright for an index outside the list.
    void getItemStyle(int index, ULONG& weight, Int16s& italic) const;
    void addStandardStyles();

private:
    struct Style {
        ULONG weight;
        bool italic;

        auto operator<=>(const Style&) const = default;
    };

    Style styleAt(int index) const;
    /// The index of the first item that is not before `style`, or the count.
    int placeOf(Style style) const;

    bool m_updating = false;
    ULONG m_faceType = 0;
};

/// The face box for a dialog: it leaves keys and notifications to the dialog. A simple combo box
/// does not draw the faces in their own font.
class ZTLIB_API ZtFaceNameCombo : public ZtFaceNameToolbarCombo {
public:
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

/// The size box for a dialog. Its owner gets ZTM_FONT_SIZE_CHANGED whenever a positive size is
/// typed or picked, and when the box is emptied.
class ZTLIB_API ZtFontSizeCombo : public ZtFontSizeToolbarCombo {
public:
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void notifyFontSizeChange(ZtString text);

    afx_msg void OnEditChange();
    afx_msg void OnSelChange();

    DECLARE_MESSAGE_MAP()
};

/// Chooses a font from those of a printer.
class ZTLIB_API ZtFontDialog : public ZtDialog {
public:
    /// `font` and `printer` must outlive the dialog. The height of `font` is in twips.
    ///
    /// `font` follows the dialog while that is open, so a caller that wants to honour Cancel passes
    /// a copy. Its height ends as ZtFontSizeCombo::emptySize or invalidSize if the box holds no
    /// number.
    ZtFontDialog(CWnd* parent, LOGFONT* font, CDC* printer);
    ~ZtFontDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    void UpdateStyleCombo();
    void UpdateFontTypePrompt();
    void UpdateSample();
    void setSampleFont();

    afx_msg void OnSelchangeFaceName();
    afx_msg void OnSelchangeFontStyle();
    afx_msg LRESULT OnFontSizeChanged(WPARAM twips, LPARAM);
    afx_msg void OnDropdownFontSize();
    afx_msg void OnFontStrikeout();
    afx_msg void OnFontUnderline();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

    ZtFontStyleCombo m_styleCombo;
    ZtFaceNameCombo m_faceCombo;
    ZtFontSizeCombo m_sizeCombo;
    CStatic m_sample;
    int m_strikeOut = FALSE;
    int m_underline = FALSE;
    CString m_trueTypePrompt;
    CString m_devicePrompt;
    CString m_otherPrompt;
    LOGFONT* m_font;
    CDC* m_printer;
    CFont m_sampleFont;

private:
    /// A size that was put into the box, which rounds it to whole points.
    struct ShownSize {
        int exact;
        int rounded;
    };

    void showFont();
    void storeFont();
    const ZtFontDesc* selectedFace() const;
    void showSize(const NCHAR* face, int twips);
    int chosenSize();

    /// Empty once the user has entered another.
    std::optional<ShownSize> m_shownSize;
};

} // namespace ZtLib300
