/*
 * Resolves palette entries to colours and converts between RGB and hue, saturation and value.
 * ZtColorPalette copies its table but takes some entries from the system colours. In ZtHueSatValue
 * each constructor and modifier ends in set(), which wraps the hue and limits the other parts to 0
 * to 1. toArgb() relies on those ranges, and both forms of toRGB() build on it.
 */
#include <ztlib/ztcolor.h>

#include <ztlib/ztresult.h>

#include <algorithm>
#include <cmath>

namespace ZtLib300 {

namespace {

constexpr double fullCircle = 360;
/// The hues between a primary colour and the next secondary one.
constexpr double sector = 60;

constexpr bool isFraction(double value)
{
    return value >= 0 && value <= 1;
}

double toFraction(BYTE channel)
{
    return channel / 255.0;
}

BYTE toByte(double fraction)
{
    // Rounding instead of truncating brings a byte back unchanged from toFraction(), even if the
    // product lands just below a whole number. The fraction must lie within 0 to 1.
    return static_cast<BYTE>(std::lround(fraction * 255));
}

/// Also turns what is not a number into 0.
double limited(double value)
{
    return value > 0 ? std::min(value, 1.0) : 0;
}

} // namespace

ZtColorPalette::ZtColorPalette(std::span<const ZtArgb> table)
    : m_colours(table.begin(), table.end())
{
}

ZtArgb ZtColorPalette::getColor(int index) const
{
    // An index outside the table yields a default colour, even if it names one of the system
    // colours below.
    if (index < 0 || index >= std::ssize(m_colours))
        return {};

    const ZtArgb entry = m_colours[index];
    // These entries use only the alpha of the table. The rest is read from Windows at each call,
    // so a change of the system colours shows at the next one.
    switch (index) {
    case hatchedBorder:
    case lightHatchedBorder:
    case handle:
    case hatchInside:
        return ZtArgb::Opaque(::GetSysColor(COLOR_HIGHLIGHT)).withAlpha(entry.alpha);
    case hatchedFrame:
        return ZtArgb::Opaque(::GetSysColor(COLOR_GRAYTEXT)).withAlpha(entry.alpha);
    default:
        return entry;
    }
}

ZtHueSatValue::ZtHueSatValue(double hue, double saturation, double value, double alpha)
{
    set(hue, saturation, value, alpha);
}

ZtHueSatValue::ZtHueSatValue(COLORREF colour) : ZtHueSatValue(ZtArgb::Opaque(colour)) {}

ZtHueSatValue::ZtHueSatValue(ZtArgb colour)
{
    const double red = toFraction(colour.red);
    const double green = toFraction(colour.green);
    const double blue = toFraction(colour.blue);
    const auto [low, high] = std::minmax({red, green, blue});
    const double spread = high - low;

    // Greys have no hue, and both divisions below would be by zero. Black ends here too, so `high`
    // is above 0 afterwards.
    if (spread == 0) {
        set(0, 0, high, toFraction(colour.alpha));
        return;
    }
    // The strongest channel picks the third of the circle, and the difference of the other two
    // shifts the hue by up to 60 degrees either way. Red 255 with green 128 gives about 30. Red
    // 255 with blue 128 gives about -30, which set() turns into 330.
    const double hue = high == red     ? sector * (green - blue) / spread
                       : high == green ? sector * (blue - red) / spread + 2 * sector
                                       : sector * (red - green) / spread + 4 * sector;
    set(hue, spread / high, high, toFraction(colour.alpha));
}

ZtHueSatValue::~ZtHueSatValue() = default;

void ZtHueSatValue::set(double hue, double saturation, double value, double alpha)
{
    ZT_ASSERT(isFraction(saturation) && isFraction(value) && isFraction(alpha));
    // Wraps by one turn only, so 370 becomes 10.
    if (hue >= fullCircle)
        hue -= fullCircle;
    else if (hue < 0)
        hue += fullCircle;

    // Catches what a single turn did not bring into range, such as 800, and what is not a number.
    // A tiny negative hue also ends here, because adding 360 rounds to 360 itself.
    m_hue = hue > 0 && hue < fullCircle ? hue : 0;
    m_saturation = limited(saturation);
    m_value = limited(value);
    m_alpha = limited(alpha);
}

void ZtHueSatValue::setHue(double hue)
{
    set(hue, m_saturation, m_value, m_alpha);
}

void ZtHueSatValue::setSaturation(double saturation)
{
    set(m_hue, saturation, m_value, m_alpha);
}

void ZtHueSatValue::setValue(double value)
{
    set(m_hue, m_saturation, value, m_alpha);
}

void ZtHueSatValue::setAlpha(double alpha)
{
    set(m_hue, m_saturation, m_value, alpha);
}

void ZtHueSatValue::get(double& hue, double& saturation, double& value, double& alpha) const
{
    hue = m_hue;
    saturation = m_saturation;
    value = m_value;
    alpha = m_alpha;
}

void ZtHueSatValue::rotateHue(double degrees)
{
    // A full turn or more could leave the range that set() can wrap.
    ZT_ASSERT(std::abs(degrees) < fullCircle);
    setHue(m_hue + degrees);
}

void ZtHueSatValue::brighten(double f)
{
    // `f` is the part of the remaining distance to 1: a value of 0.6 with f = 0.5 becomes 0.8.
    // saturate() works alike.
    setValue(m_value + (1 - m_value) * f);
}

void ZtHueSatValue::darken(double f)
{
    // `f` is the part taken away, so 0.6 with f = 0.5 becomes 0.3. desaturate() works alike.
    setValue(m_value - f * m_value);
}

void ZtHueSatValue::saturate(double f)
{
    setSaturation(m_saturation + (1 - m_saturation) * f);
}

void ZtHueSatValue::desaturate(double f)
{
    setSaturation(m_saturation - f * m_saturation);
}

Int16s ZtHueSatValue::isDark() const
{
    return m_value < 0.4;
}

Int16s ZtHueSatValue::isVivid() const
{
    return m_saturation > 0.75;
}

Int16s ZtHueSatValue::isSimilar(const ZtHueSatValue& other) const
{
    return std::abs(m_hue - other.m_hue) < sector &&
           std::abs(m_saturation - other.m_saturation) < 0.5 &&
           std::abs(m_value - other.m_value) < 0.5;
}

// Inverts the conversion in the constructor. Within each sector one channel is at its highest, one
// at its lowest and the third rises or falls with `f`. Hue 90 at full saturation and value gives
// index 1 and f = 0.5, so red is 128, green 255 and blue 0.
ZtArgb ZtHueSatValue::toArgb() const
{
    // The hue is below 360, so the index is at most 5, which the default case handles.
    const int index = static_cast<int>(m_hue / sector);
    const double f = m_hue / sector - index;
    const BYTE alpha = toByte(m_alpha);
    const BYTE high = toByte(m_value);
    const BYTE low = toByte(m_value * (1 - m_saturation));
    const BYTE falling = toByte(m_value * (1 - m_saturation * f));
    const BYTE rising = toByte(m_value * (1 - m_saturation * (1 - f)));

    switch (index) {
    case 0:
        return {alpha, high, rising, low};
    case 1:
        return {alpha, falling, high, low};
    case 2:
        return {alpha, low, high, rising};
    case 3:
        return {alpha, low, falling, high};
    case 4:
        return {alpha, rising, low, high};
    default:
        return {alpha, high, low, falling};
    }
}

void ZtHueSatValue::toRGB(BYTE& red, BYTE& green, BYTE& blue) const
{
    BYTE alpha = 0;
    toRGB(red, green, blue, alpha);
}

void ZtHueSatValue::toRGB(BYTE& red, BYTE& green, BYTE& blue, BYTE& alpha) const
{
    const ZtArgb colour = toArgb();
    red = colour.red;
    green = colour.green;
    blue = colour.blue;
    alpha = colour.alpha;
}

} // namespace ZtLib300
