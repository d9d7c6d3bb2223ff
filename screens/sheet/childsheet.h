// The child's sheet: one A4 page the pupil keeps in the notebook. Title, family and date, the
// portrait, the parents' and the child's alleles, and one sentence per character saying why.
// Painted with vectors on any painter: a printer, a PDF file or an image.
#pragma once

#include "enfant.h"
#include "heredite.h"

#include <QDate>
#include <QPageLayout>
#include <QRectF>

class QPainter;

namespace brassolie {

class ChildSheet {
public:
    ChildSheet(const Famille& famille, const Enfant& enfant, QDate date);

    // Paints the whole page into `paper`, the sheet of paper in the painter's coordinates:
    // an A4 page fills it, any other paper gets the A4 page scaled to fit and centred.
    void paint(QPainter& painter, const QRectF& paper) const;
    // Writes the page as a one-page PDF file; false when the file cannot be written.
    bool writePdf(const QString& fileName) const;

    // A4 portrait, no margins of its own: the page keeps clear of the edges itself.
    static QPageLayout pageLayout();
    // "fiche-famille-1": the document's name, and the file name the print dialog suggests.
    QString documentName() const;

private:
    const Famille* famille_;
    Enfant enfant_;
    QDate date_;
};

} // namespace brassolie
