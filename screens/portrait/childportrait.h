// A child's portrait as the family screen builds it, painted anywhere: the face with its hair,
// then the eyes, nose, lips and chin that show, each at its place in the family's layout table.
// Drawn straight from the SVG pictures, so it stays vector on a PDF or printer painter and
// crisp at any scale or pixel ratio.
#pragma once

#include "enfant.h"
#include "heredite.h"

#include <QRect>
#include <QSize>

class QPainter;

namespace brassolie {

// Where the family screen shows this child's face, in window coordinates (the girl's or the
// boy's face rectangle). Empty while the child's sex is undecided: there is no face yet.
QRect childFaceRect(const Famille& famille, const Enfant& enfant);

// The portrait's own size: that of the face on the family screen.
inline QSize childPortraitSize(const Famille& famille, const Enfant& enfant) {
    return childFaceRect(famille, enfant).size();
}

// Paints the portrait stretched to `target` (the face fills it exactly; keep the natural
// aspect ratio in the target if the portrait must not look squeezed). Paints nothing while
// the sex is undecided.
void paintChildPortrait(QPainter& painter, const QRectF& target, const Famille& famille, const Enfant& enfant);

} // namespace brassolie
