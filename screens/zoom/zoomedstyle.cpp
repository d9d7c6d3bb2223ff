#include "zoomedstyle.h"

#include "zoom.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>

#include <algorithm>

namespace brassolie {

namespace {

qreal zoomFactor() { return Zoom::program().factor(); }

bool isIndicator(QStyle::PrimitiveElement element) {
    return element == QStyle::PE_IndicatorRadioButton || element == QStyle::PE_IndicatorCheckBox;
}

} // namespace

void ZoomedStyle::install(Zoom& zoom) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // In place before any window, so that no control meets a style change midway: a combo box
    // would keep for good the smallest size it was given at the zoom of that moment.
    if (!qobject_cast<ZoomedStyle*>(QApplication::style()))
        QApplication::setStyle(new ZoomedStyle(QApplication::style()->name()));
    // The style keeps what it drew by size, not by zoom: a combo box drawn zoomed lacks the
    // arrow it has at 100 %.
    QObject::connect(&zoom, &Zoom::changed, &zoom, [] { QPixmapCache::clear(); });
}

ZoomedStyle::ZoomedStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
        return Zoom::mapAt(base, zoomFactor());
    default:
        return base;
    }
}

int ZoomedStyle::comboArrowGrowth(const QStyleOptionComplex* option, const QWidget* widget) const {
    const int width = QProxyStyle::subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget).width();
    return Zoom::mapAt(width, zoomFactor()) - width;
}

QRect ZoomedStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                  const QWidget* widget) const {
    QRect r = QProxyStyle::subControlRect(control, option, sub, widget);
    if (control != CC_ComboBox || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField))
        return r;
    // The arrow grows inwards, taken from the text's room.
    const int growth = comboArrowGrowth(option, widget);
    const bool arrowAtRight = option->direction != Qt::RightToLeft;
    if (sub == SC_ComboBoxArrow)
        arrowAtRight ? r.setLeft(r.left() - growth) : r.setRight(r.right() + growth);
    else
        arrowAtRight ? r.setRight(r.right() - growth) : r.setLeft(r.left() + growth);
    return r;
}

QSize ZoomedStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const {
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_ComboBox)
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComplex*>(option))
            s.rwidth() += comboArrowGrowth(combo, widget);
    return s;
}

void ZoomedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!isIndicator(element) || !button || zoomFactor() == 1.0 || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The mark at its 100 % size, magnified to the zoomed rectangle: its lines thicken with it.
    const bool radio = element == PE_IndicatorRadioButton;
    const QSize unzoomed(baseStyle()->pixelMetric(radio ? PM_ExclusiveIndicatorWidth : PM_IndicatorWidth, option, widget),
                         baseStyle()->pixelMetric(radio ? PM_ExclusiveIndicatorHeight : PM_IndicatorHeight, option, widget));
    if (unzoomed.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QStyleOptionButton mark = *button;
    mark.rect = QRect(QPoint(0, 0), unzoomed);
    painter->save();
    painter->translate(option->rect.topLeft());
    painter->scale(qreal(option->rect.width()) / unzoomed.width(), qreal(option->rect.height()) / unzoomed.height());
    QProxyStyle::drawPrimitive(element, &mark, painter, widget);
    painter->restore();
}

void ZoomedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !combo || !(combo->subControls & SC_ComboBoxArrow) || zoomFactor() == 1.0) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The base style draws its arrow at one size whatever the zoom: the box without it, then the
    // arrow at the zoom, its shape and colour as at 100 % (8 pixels by 8 * 8 / 14).
    QStyleOptionComboBox box = *combo;
    box.subControls &= ~SC_ComboBoxArrow;
    QProxyStyle::drawComplexControl(control, &box, painter, widget);

    const QRectF room = proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
    const qreal width = std::min({8 * zoomFactor(), room.width(), room.height()});
    const qreal height = width * 8 / 14;
    const QPointF centre = room.center();
    const QPointF triangle[3] = {{centre.x() - width / 2, centre.y() - height / 2},
                                 {centre.x() + width / 2, centre.y() - height / 2},
                                 {centre.x(), centre.y() + height / 2}};
    QColor colour = combo->palette.buttonText().color();
    colour.setAlpha(160);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawPolygon(triangle, 3);
    painter->restore();
}

} // namespace brassolie
