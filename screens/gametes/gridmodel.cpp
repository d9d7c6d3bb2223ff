/*
 * Wraps an Echiquier for Qt's item views. show rebuilds the grid from the family and one or two
 * characters inside a full model reset. setEnfant only moves the mark of the child's box,
 * signalling the old box and the new one. data and headerData give the texts, and kThisChildRole
 * marks the child's box for the delegate.
 */
#include "gridmodel.h"

namespace brassolie {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

} // namespace

GridModel::GridModel(const Famille& famille, QObject* parent)
    : QAbstractTableModel(parent), famille_(famille), echiquier_(famille, Caractere::Sexe) {}

void GridModel::show(Caractere premier, std::optional<Caractere> second) {
    beginResetModel();
    echiquier_ = Echiquier(famille_, premier, second);
    // The remembered child is placed again in the new grid, since its box depends on the
    // characters.
    thisChild_ = echiquier_.placeDe(enfant_);
    endResetModel();
}

void GridModel::setEnfant(const Enfant& enfant) {
    enfant_ = enfant;
    const auto place = echiquier_.placeDe(enfant_);
    // The same box, or still none: there is nothing to repaint.
    if (place == thisChild_)
        return;
    const auto changed = [this](std::optional<PlaceDansLEchiquier> p) {
        if (p)
            emit dataChanged(index(p->ligne, p->colonne), index(p->ligne, p->colonne));
    };
    // The old box is signalled only after thisChild_ has moved, so that its data no longer reports
    // this child and its outline goes.
    const auto before = thisChild_;
    thisChild_ = place;
    changed(before);
    changed(thisChild_);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(echiquier_.spermatozoides().size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(echiquier_.ovules().size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const BoiteDEchiquier& boite = echiquier_.boite(index.row(), index.column());
    const bool here = thisChild_ && thisChild_->ligne == index.row() && thisChild_->colonne == index.column();
    switch (role) {
    case Qt::DisplayRole: return qs(boite.texte());
    case Qt::AccessibleTextRole:
        return qs(boite.nom()) + (here ? QStringLiteral(" — cet enfant") : QString());
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case kThisChildRole: return here;
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const auto& cells = orientation == Qt::Horizontal ? echiquier_.ovules() : echiquier_.spermatozoides();
    if (section < 0 || section >= int(cells.size()))
        return {};
    return qs(cells[std::size_t(section)].entete);
}

} // namespace brassolie
