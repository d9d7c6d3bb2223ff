// The family tree on one A4 page, as vectors: a heading with the character shown, the lines for
// the pupil's name and class, then the tree with its legend as the window draws it, in black.
// A copy of the tree: what is on screen may change while the print dialog is open.
#pragma once

#include "arbre.h"
#include "heredite.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace brassolie {

class TreePage {
public:
    TreePage(const Arbre& arbre, Caractere caractere, bool allelesShown);

    // The whole page into `paper` (see PagePainter).
    void paint(QPainter& painter, const QRectF& paper) const;
    QString documentName() const { return QStringLiteral("arbre-de-famille"); }

private:
    Arbre arbre_;
    Caractere caractere_;
    bool allelesShown_;
};

} // namespace brassolie
