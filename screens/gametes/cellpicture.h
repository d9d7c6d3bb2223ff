// The drawing of one cell of the gametes view: the mother's « ovule » and the father's
// « spermatozoïde », each holding one chromosome of each pair, and the child's first cell,
// the « cellule-œuf », holding the pairs. Sizes are counted in a unit, the height of a line of
// text, so that the same drawing serves the screen at every zoom and the printed page.
#pragma once

#include "enfant.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

class QPainter;

namespace brassolie {

enum class CellKind { Ovule, Spermatozoide, Oeuf };

class CellPicture {
public:
    static QSizeF size(CellKind kind, double unit);
    // Draws the cell with its top-left corner at `at`; `font` gives the face (its size is set
    // from the unit) and `ink` the outlines and the caption.
    static void paint(QPainter& painter, CellKind kind, const Enfant& enfant, QPointF at, double unit,
                      QFont font, const QColor& ink);

    // « Ovule », « Spermatozoïde », « Cellule-œuf »: what a screen reader calls the cell.
    static QString name(CellKind kind);
    // Its chromosomes in the recap's order: "X, Br, b, ?, ...", "X X, Br bl, b ?, ...".
    static QString description(CellKind kind, const Enfant& enfant);
};

} // namespace brassolie
