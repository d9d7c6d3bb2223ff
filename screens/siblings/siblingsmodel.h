// The couple's children as rows for the gallery: the caption under each portrait, its chance
// as a tooltip, and what a screen reader says of it (« Enfant 3 » and its description).
#pragma once

#include "siblingsstore.h"

#include <QAbstractListModel>

namespace brassolie {

class SiblingsModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit SiblingsModel(SiblingsStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    const EnfantDeLaFratrie* sibling(const QModelIndex& index) const;

    // « 3. fille, au hasard », « groupe sanguin A », « groupe rhésus + ».
    static QStringList captionLines(int number, const EnfantDeLaFratrie& sibling);
    // « 1 chance sur 256 »: the chance of exactly this child.
    static QString chance(const Famille& famille, const EnfantDeLaFratrie& sibling);

private:
    SiblingsStore& store_;
    int rows_ = 0;
};

} // namespace brassolie
