#include "cellview.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

#include <cmath>

namespace brassolie {

CellView::CellView(CellKind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setObjectName(QStringLiteral("Img") + CellPicture::name(kind).section(QLatin1Char('-'), 0, 0));
    setAccessibleName(CellPicture::name(kind));
    setAccessibleDescription(CellPicture::description(kind, enfant_));
    // A picture is part of the background: a move over it restores the buttons' colour.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CellView::setEnfant(const Enfant& enfant) {
    enfant_ = enfant;
    setAccessibleDescription(CellPicture::description(kind_, enfant_));
    update();
}

double CellView::unit() const { return QFontMetricsF(font()).height(); }

QSize CellView::sizeHint() const {
    const QSizeF s = CellPicture::size(kind_, unit());
    return QSize(int(std::ceil(s.width())) + 1, int(std::ceil(s.height())) + 1);
}

void CellView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QSizeF s = CellPicture::size(kind_, unit());
    const QPointF at((width() - s.width()) / 2, (height() - s.height()) / 2);
    CellPicture::paint(p, kind_, enfant_, at, unit(), font(), palette().color(QPalette::WindowText));
}

void CellView::changeEvent(QEvent* e) {
    // The zoom changes the font: the cell grows with it.
    if (e->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(e);
}

} // namespace brassolie
