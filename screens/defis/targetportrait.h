// The target child of a défi that asks for every character, drawn from the same pictures as the
// siblings' gallery, at the height of a few lines of text so that it follows the zoom.
#pragma once

#include "enfant.h"
#include "heredite.h"

#include <QWidget>

namespace brassolie {

class TargetPortrait : public QWidget {
    Q_OBJECT
public:
    TargetPortrait(const Famille& famille, QWidget* parent);
    // The looks to draw; an empty child draws nothing.
    void setEnfant(const Enfant& enfant);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    const Famille& famille_;
    Enfant enfant_;
};

} // namespace brassolie
