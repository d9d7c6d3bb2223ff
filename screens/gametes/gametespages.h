// The printed pages of the gametes window, drawn with vectors on one A4 page: the three cells
// of the child being made, or the cross grid with its lines.
#pragma once

#include "echiquier.h"

#include <QRectF>

class QPainter;

namespace brassolie {

class GametesPages {
public:
    static void paintGametes(QPainter& painter, const QRectF& paper, const Famille& famille, const Enfant& enfant);
    static void paintGrid(QPainter& painter, const QRectF& paper, const Famille& famille, const Echiquier& echiquier,
                          std::optional<PlaceDansLEchiquier> thisChild);
};

} // namespace brassolie
