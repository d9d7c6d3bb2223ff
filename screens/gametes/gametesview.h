// « Les gamètes »: the mother's and the father's reproductive cells of the child being made,
// and, under « fécondation », the child's first cell.
#pragma once

#include "enfant.h"

#include <QWidget>

#include <array>

namespace brassolie {

class CellView;

class GametesView : public QWidget {
    Q_OBJECT
public:
    explicit GametesView(QWidget* parent);
    void setEnfant(const Enfant& enfant);
    CellView* cell(int index) const { return cells_[std::size_t(index)]; } // ovule, spermatozoïde, œuf

private:
    std::array<CellView*, 3> cells_{};
};

} // namespace brassolie
