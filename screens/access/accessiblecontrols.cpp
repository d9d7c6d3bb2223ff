/*
 * Gives assistive technology its view of the screens' controls through a factory that Qt consults
 * for each object. TextLabel and ClickZone get an ActingControl, PictureBox a plain graphic, and
 * any other object Qt's default interface, since the factory returns null for it. ActingControl
 * presents a control as a pressable button exactly while its focus policy includes Tab focus, and
 * pressing it emits the control's clicked signal.
 */
#include "accessiblecontrols.h"

#include "controls.h"

#include <QAccessibleWidget>

namespace brassolie {

namespace {

// A control that acts on a click is a button while it takes the focus; its name is its own
// (a label's caption, a zone's tooltip) and pressing it clicks it.
template <typename Control>
class ActingControl : public QAccessibleWidget {
public:
    ActingControl(Control* w, QAccessible::Role otherwise) : QAccessibleWidget(w, otherwise) {}

    QAccessible::Role role() const override {
        return acts() ? QAccessible::Button : QAccessibleWidget::role();
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (auto* label = qobject_cast<QLabel*>(widget()))
                return label->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (acts() && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    // Pressing only emits clicked(). Any other action, or a press on a disabled or non-acting
    // control, goes to Qt's default handling.
    void doAction(const QString& action) override {
        if (action == pressAction() && acts() && widget()->isEnabled()) {
            emit static_cast<Control*>(widget())->clicked();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    // Tab focus is the one test that marks a control as acting, so role, action list and press
    // always agree.
    bool acts() const { return widget()->focusPolicy() & Qt::TabFocus; }
};

QAccessibleInterface* screenControl(const QString&, QObject* object) {
    if (auto* label = qobject_cast<TextLabel*>(object))
        return new ActingControl<TextLabel>(label, QAccessible::StaticText);
    if (auto* zone = qobject_cast<ClickZone*>(object))
        return new ActingControl<ClickZone>(zone, QAccessible::Button);
    if (auto* picture = qobject_cast<PictureBox*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibleControls() {
    // The factory is registered at most once, however many times this is called.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(screenControl);
        installed = true;
    }
}

} // namespace brassolie
