#pragma once

#include <ztlib/ztbase.h>

#include <span>
#include <vector>

namespace ZtLib300 {

/// A colour with an opacity. The default is transparent black.
struct ZtArgb {
    BYTE alpha = 0;
    BYTE red = 0;
    BYTE green = 0;
    BYTE blue = 0;

    static constexpr ZtArgb Opaque(COLORREF colour)
    {
        return {0xFF, GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    }

    constexpr ZtArgb withAlpha(BYTE newAlpha) const { return {newAlpha, red, green, blue}; }
    constexpr COLORREF toColorRef() const { return RGB(red, green, blue); }
    /// 0xAARRGGBB, as GDI+ takes it.
    constexpr DWORD packed() const { return DWORD{alpha} << 24 | red << 16 | green << 8 | blue; }

    friend bool operator==(const ZtArgb&, const ZtArgb&) = default;
};

/// The colours of the pastel look.
class ZTLIB_API ZtColorPalette {
public:
    enum Entry {
        borderLine = 0,
        outerGlow = 1,
        hatchedBorder = 4,
        lightHatchedBorder = 5,
        handle = 6,
        hatchInside = 7,
        rulerHilite = 8,
        glow = 9,
        hatchedFrame = 10,
        firstGuideline = 11,
        secondGuideline = 12,
    };

    explicit ZtColorPalette(std::span<const ZtArgb> table);

    /// Transparent black outside the table. The entries of selections take only their opacity from
    /// the table, and their colour from the system's highlight or grey text of the moment.
    ZtArgb getColor(int index) const;

private:
    std::vector<ZtArgb> m_colours;
};

/// A colour as a hue in degrees, from 0 to below 360, and a saturation, value and opacity from
/// 0 to 1. Every change brings the four back into range.
class ZTLIB_API ZtHueSatValue {
public:
    ZtHueSatValue() = default;
    ZtHueSatValue(double hue, double saturation, double value, double alpha = 1.0);
    explicit ZtHueSatValue(ZtArgb colour);
    explicit ZtHueSatValue(COLORREF colour);
    virtual ~ZtHueSatValue();

    void set(double hue, double saturation, double value, double alpha = 1.0);
    void setHue(double hue);
    void setSaturation(double saturation);
    void setValue(double value);
    void setAlpha(double alpha);

    void get(double& hue, double& saturation, double& value, double& alpha) const;
    double getHue() const { return m_hue; }
    double getSaturation() const { return m_saturation; }
    double getValue() const { return m_value; }
    double getAlpha() const { return m_alpha; }

    /// Turns by less than a full circle either way.
    void rotateHue(double degrees);
    /// Each goes the fraction `f` of the way to its extreme.
    void brighten(double f);
    void darken(double f);
    void saturate(double f);
    void desaturate(double f);

    Int16s isDark() const;
    Int16s isVivid() const;
    /// Hues on either side of 0 count as far apart.
    Int16s isSimilar(const ZtHueSatValue& other) const;

    ZtArgb toArgb() const;
    COLORREF toColorRef() const { return toArgb().toColorRef(); }
    void toRGB(BYTE& red, BYTE& green, BYTE& blue) const;
    void toRGB(BYTE& red, BYTE& green, BYTE& blue, BYTE& alpha) const;

private:
    double m_hue = 0;
    double m_saturation = 0;
    double m_value = 0;
    double m_alpha = 1.0;
};

} // namespace ZtLib300
