#include "zoomedgeometry.h"

#include "zoom.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace brassolie::zoomed {

namespace {

constexpr const char* kRect = "brassolieLogicalRect";
constexpr const char* kPixelSize = "brassolieLogicalPixelSize";

void applyTo(QWidget* w, const Zoom& zoom) {
    if (const QVariant rect = w->property(kRect); rect.isValid())
        w->setGeometry(zoom.map(rect.toRect()));
    if (const QVariant px = w->property(kPixelSize); px.isValid()) {
        QFont font = w->font();
        font.setPixelSize(std::max(1, zoom.map(px.toInt())));
        w->setFont(font);
    }
}

} // namespace

void setGeometry(QWidget* w, const QRect& logical) {
    w->setProperty(kRect, logical);
    w->setGeometry(Zoom::program().map(logical));
}

QRect geometry(const QWidget* w) {
    const QVariant rect = w->property(kRect);
    return rect.isValid() ? rect.toRect() : w->geometry();
}

void move(QWidget* w, QPoint logical) { setGeometry(w, QRect(logical, geometry(w).size())); }

void resize(QWidget* w, QSize logical) { setGeometry(w, QRect(geometry(w).topLeft(), logical)); }

void setFont(QWidget* w, const QFont& logical) {
    w->setProperty(kPixelSize, logical.pixelSize());
    QFont font = logical;
    font.setPixelSize(std::max(1, Zoom::program().map(logical.pixelSize())));
    w->setFont(font);
}

int lineWidth() { return std::max(1, Zoom::program().map(1)); }

void apply(QWidget* window) {
    const Zoom& zoom = Zoom::program();
    // Fonts are set child by child: a font given to the window would spread to all of them.
    for (QWidget* w : window->findChildren<QWidget*>())
        applyTo(w, zoom);
    window->update();
}

void follow(QWidget* window) {
    QObject::connect(&Zoom::program(), &Zoom::changed, window, [window] { apply(window); });
}

} // namespace brassolie::zoomed
