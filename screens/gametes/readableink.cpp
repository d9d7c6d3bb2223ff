/*
 * Measures the contrast of two colours from their relative luminances and picks a text colour for
 * a ground: the wanted colour if it reaches kReadableContrast, else black or white.
 */
#include "readableink.h"

#include <algorithm>
#include <cmath>

namespace brassolie {

namespace {

double linear(double channel) {
    // Turns a gamma-encoded sRGB channel (0 to 1) into linear light, with a straight line at the
    // dark end.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableInk(const QColor& ground, const QColor& wanted) {
    if (contrastRatio(wanted, ground) >= kReadableContrast)
        return wanted;
    const QColor black(Qt::black), white(Qt::white);
    // On a tie, black is chosen.
    return contrastRatio(black, ground) >= contrastRatio(white, ground) ? black : white;
}

} // namespace brassolie
