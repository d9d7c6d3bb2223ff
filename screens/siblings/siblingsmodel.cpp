/*
 * Presents the store's siblings as list rows for the gallery. rows_ is the model's own count,
 * changed only between beginInsertRows/endInsertRows or beginResetModel/endResetModel in answer to
 * the store's signals, so views see the count change inside those calls even though the store's
 * vector has already changed. data turns each sibling into its caption, its chance, and what a
 * screen reader says of it.
 */
#include "siblingsmodel.h"

#include "controls.h"
#include "descriptions.h"

namespace brassolie {

namespace {

// An empty string when the child has no look for that character.
QString phenotypeName(const Enfant& enfant, Caractere c) {
    const auto look = enfant.phenotype(c);
    return look ? QString::fromStdString(nomDuPhenotype(*look)) : QString();
}

} // namespace

SiblingsModel::SiblingsModel(SiblingsStore& store, QObject* parent)
    : QAbstractListModel(parent), store_(store), rows_(int(store.fratrie().enfants().size())) {
    connect(&store, &SiblingsStore::childrenAdded, this, [this](int first, int last) {
        beginInsertRows({}, first, last);
        // Rows are appended: with 5 rows and 10 children added, first is 5, last is 14 and rows_
        // becomes 15.
        rows_ = last + 1;
        endInsertRows();
    });
    connect(&store, &SiblingsStore::forgotten, this, [this] {
        beginResetModel();
        rows_ = 0;
        endResetModel();
    });
}

int SiblingsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

const EnfantDeLaFratrie* SiblingsModel::sibling(const QModelIndex& index) const {
    const auto& enfants = store_.fratrie().enfants();
    // Both bounds are checked, so a row the view still knows but the store no longer has gives
    // null rather than a read past the vector.
    if (!index.isValid() || index.row() >= rows_ || std::size_t(index.row()) >= enfants.size())
        return nullptr;
    return &enfants[std::size_t(index.row())];
}

QStringList SiblingsModel::captionLines(int number, const EnfantDeLaFratrie& sibling) {
    return {QStringLiteral("%1. %2, %3")
                .arg(number)
                .arg(phenotypeName(sibling.enfant, Caractere::Sexe),
                     sibling.auHasard ? QStringLiteral("au hasard") : QStringLiteral("à la main")),
            phenotypeName(sibling.enfant, Caractere::GroupeSanguin), phenotypeName(sibling.enfant, Caractere::Rhesus)};
}

QString SiblingsModel::chance(const Famille& famille, const EnfantDeLaFratrie& sibling) {
    // Computed afresh on each call from the family and this child's alleles.
    return QString::fromStdString(enChances(chanceDeLEnfant(famille, sibling.enfant)));
}

QVariant SiblingsModel::data(const QModelIndex& index, int role) const {
    const EnfantDeLaFratrie* f = sibling(index);
    if (!f)
        return {};
    // The caption and the spoken name both number rows from 1.
    const int number = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return captionLines(number, *f).join(QLatin1Char('\n'));
    case Qt::ToolTipRole:
        return chance(store_.fratrie().famille(), *f);
    case Qt::AccessibleTextRole:
        return QStringLiteral("Enfant %1").arg(number);
    // The spoken description is the chance, then each look, then how the child was made.
    case Qt::AccessibleDescriptionRole: {
        QStringList looks;
        for (const std::string& look : descriptionEnfant(f->enfant))
            looks << QString::fromStdString(look);
        looks << (f->auHasard ? QStringLiteral("fait au hasard") : QStringLiteral("fait à la main"));
        return chance(store_.fratrie().famille(), *f) + QStringLiteral(" : ") + looks.join(QStringLiteral(", "));
    }
    default:
        return {};
    }
}

} // namespace brassolie
