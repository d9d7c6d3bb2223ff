/*
 * Lays out the gametes tab: the ovule and the sperm cell side by side, the fertilisation arrow,
 * the egg centred under them, then the sentence. setEnfant passes the child to all three cells.
 */
#include "gametesview.h"

#include "cellview.h"
#include "gametes.h"
#include "screenground.h"

#include <QBoxLayout>
#include <QLabel>

namespace brassolie {

namespace {

QLabel* line(const char* name, const QString& text, QWidget* parent) {
    QLabel* label = backgroundText(name, parent);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

GametesView::GametesView(QWidget* parent) : QWidget(parent) {
    for (CellKind kind : {CellKind::Ovule, CellKind::Spermatozoide, CellKind::Oeuf})
        cells_[std::size_t(kind)] = new CellView(kind, this);

    auto* parents = new QHBoxLayout;
    parents->addStretch();
    parents->addWidget(cells_[0]);
    // The gap between the parents is one line of text, so it grows with the zoomed font.
    parents->addSpacing(fontMetrics().height());
    parents->addWidget(cells_[1]);
    parents->addStretch();
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(parents);
    whole->addWidget(line("LblFecondation", QStringLiteral("↓ fécondation ↓"), this));
    whole->addWidget(cells_[2], 0, Qt::AlignHCenter);
    whole->addWidget(line("LblGametes", QString::fromUtf8(kPhraseDesGametes.data(), qsizetype(kPhraseDesGametes.size())), this));
    whole->addStretch();
}

void GametesView::setEnfant(const Enfant& enfant) {
    for (CellView* cell : cells_)
        cell->setEnfant(enfant);
}

} // namespace brassolie
