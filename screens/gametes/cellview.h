// One cell of the gametes view on screen, for the eyes (CellPicture) and for screen readers
// (its name and the list of its chromosomes).
#pragma once

#include "cellpicture.h"

#include <QWidget>

namespace brassolie {

class CellView : public QWidget {
    Q_OBJECT
public:
    CellView(CellKind kind, QWidget* parent);
    void setEnfant(const Enfant& enfant);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    double unit() const;

    CellKind kind_;
    Enfant enfant_;
};

} // namespace brassolie
