// The cross grid as a table for a QTableView: the father's cells are the rows, the mother's the
// columns, each box the child's pairs and phenotypes. Screen readers read the same texts.
#pragma once

#include "echiquier.h"

#include <QAbstractTableModel>

#include <optional>

namespace brassolie {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // True on the box of the child being made, once the grid's characters are decided.
    static constexpr int kThisChildRole = Qt::UserRole + 1;

    GridModel(const Famille& famille, QObject* parent);

    // The grid of one or two characters.
    void show(Caractere premier, std::optional<Caractere> second);
    void setEnfant(const Enfant& enfant);
    const Echiquier& echiquier() const { return echiquier_; }
    std::optional<PlaceDansLEchiquier> thisChild() const { return thisChild_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Famille& famille_;
    Echiquier echiquier_;
    Enfant enfant_;
    std::optional<PlaceDansLEchiquier> thisChild_;
};

} // namespace brassolie
