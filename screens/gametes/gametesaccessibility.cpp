/*
 * Registers, once, a factory through which screen readers see ChooserBox and CellView: a box gives
 * its current text as value and description, a cell is a picture, and any other object is left to
 * Qt's other factories.
 */
#include "gametesaccessibility.h"

#include "cellview.h"
#include "chooserbox.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace brassolie {

namespace {

class AccessibleChooser : public QAccessibleWidget {
public:
    explicit AccessibleChooser(ChooserBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    QString text(QAccessible::Text t) const override {
        auto* box = static_cast<ChooserBox*>(widget());
        if (t == QAccessible::Value || t == QAccessible::Description)
            return box->currentText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* gametesControl(const QString&, QObject* object) {
    if (auto* box = qobject_cast<ChooserBox*>(object))
        return new AccessibleChooser(box);
    if (auto* cell = qobject_cast<CellView*>(object))
        return new QAccessibleWidget(cell, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installGametesAccessibility() {
    // The static flag stops a later call, from a window made again, from installing the factory a
    // second time.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(gametesControl);
        installed = true;
    }
}

} // namespace brassolie
