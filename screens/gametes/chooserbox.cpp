/*
 * Builds a combo box with its own accessible name, and tells screen readers its description
 * changed each time the chosen item changes.
 */
#include "chooserbox.h"

#include "gametesaccessibility.h"

#include <QAccessible>

namespace brassolie {

ChooserBox::ChooserBox(const QString& accessibleName, QWidget* parent) : QComboBox(parent) {
    installGametesAccessibility();
    setAccessibleName(accessibleName);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    });
}

} // namespace brassolie
