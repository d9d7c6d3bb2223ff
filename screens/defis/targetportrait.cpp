/*
 * Draws one child as a fixed-size widget whose height is a set number of text lines, its width
 * scaled to keep the picture's own proportions. setEnfant stores the child, then asks for a new
 * layout and a repaint; paintEvent draws at the size sizeHint gives, and a font change relayouts.
 */
#include "targetportrait.h"

#include "childportrait.h"

#include <QEvent>
#include <QPainter>

namespace brassolie {

namespace {
constexpr int kLinesHigh = 8; // as the gallery's portraits
}

TargetPortrait::TargetPortrait(const Famille& famille, QWidget* parent) : QWidget(parent), famille_(famille) {
    setObjectName(QStringLiteral("PctCible"));
    // Clicks pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TargetPortrait::setEnfant(const Enfant& enfant) {
    enfant_ = enfant;
    updateGeometry();
    update();
}

QSize TargetPortrait::sizeHint() const {
    const QSize natural = childPortraitSize(famille_, enfant_);
    // An empty natural size also keeps the division below from using a zero height.
    if (natural.isEmpty())
        return {0, 0};
    // Example: a natural size of 60×90 and a line spacing of 15 give a height of 120 and a width
    // of 60·120/90 = 80, the division truncating.
    const int height = kLinesHigh * fontMetrics().lineSpacing();
    return {natural.width() * height / natural.height(), height};
}

void TargetPortrait::paintEvent(QPaintEvent*) {
    const QSize size = sizeHint();
    if (size.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintChildPortrait(painter, QRectF(QPointF(0, 0), size), famille_, enfant_);
}

void TargetPortrait::changeEvent(QEvent* e) {
    // A new font changes the line spacing, and with it the hinted size.
    if (e->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(e);
}

} // namespace brassolie
