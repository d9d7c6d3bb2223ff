// A combo box that screen readers call by its own name (« Caractère », « avec ») and whose
// choice they read as its description, as they read the screens' controls. Qt 6.4 names a combo
// box after its current text, which would lose what the box is for.
#pragma once

#include <QComboBox>

namespace brassolie {

class ChooserBox : public QComboBox {
    Q_OBJECT
public:
    ChooserBox(const QString& accessibleName, QWidget* parent);
};

} // namespace brassolie
