// Text that reads on its ground: an allele keeps its own colours where they contrast enough,
// else its ground (what the pupil recognises it by) takes dark or light text.
#pragma once

#include <QColor>

namespace brassolie {

// The contrast asked of any text in the window, as measured by contrastRatio.
inline constexpr double kReadableContrast = 4.5;

// (L1 + 0.05) / (L2 + 0.05) of the two colours' relative luminances, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);
// `wanted` where it reaches kReadableContrast on `ground`, else black or white, whichever reads
// better there.
QColor readableInk(const QColor& ground, const QColor& wanted);

} // namespace brassolie
