/*
 * Builds the popup listing recent work files for the start screen, coloured with the screens'
 * ground and ink, with the highlighted entry in bright blue. Each entry shows the file's base
 * name, with the full name and its folder in the tooltip, and emits chosen(path) when triggered.
 * An empty list gives a single disabled entry instead. popUnder then opens the menu under its
 * button.
 */
#include "recentworkmenu.h"

#include "controls.h"
#include "fonts.h"
#include "layoutpalette.h"
#include "screenground.h"
#include "zoomedgeometry.h"

#include <QDir>
#include <QFileInfo>

namespace brassolie {

RecentWorkMenu::RecentWorkMenu(const QStringList& paths, QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("MnuRecents"));
    // A new menu is built on each click of the button, so each one deletes itself once closed
    // rather than piling up under its parent.
    setAttribute(Qt::WA_DeleteOnClose);
    setAccessibleName(QStringLiteral("Fichiers récents"));
    setToolTipsVisible(true);
    // The screens' ground; the entry under the pointer as a button under it.
    QPalette pal = palette();
    for (QPalette::ColorRole ground : {QPalette::Window, QPalette::Base, QPalette::Button})
        pal.setColor(ground, kScreenGround);
    for (QPalette::ColorRole ink : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(ink, kScreenInk);
    pal.setColor(QPalette::Highlight, toQColor(layout::kBleuVif));
    pal.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(pal);
    zoomed::setFont(this, uiFont({.points = 9.75, .bold = false}));

    if (paths.isEmpty()) {
        addAction(QStringLiteral("aucun travail enregistré pour l'instant"))->setEnabled(false);
        return;
    }
    for (const QString& path : paths) {
        // The name says which work; the folder, in the tooltip, which of two of the same name.
        const QFileInfo info(path);
        QAction* action = addAction(info.completeBaseName());
        const QString where = QDir::toNativeSeparators(info.absolutePath());
        action->setToolTip(QStringLiteral("%1, dans %2").arg(info.fileName(), where));
        action->setStatusTip(action->toolTip());
        // The path is captured by value, so each entry emits its own file even after the loop
        // moves on.
        connect(action, &QAction::triggered, this, [this, path] { emit chosen(path); });
    }
}

void RecentWorkMenu::popUnder(QWidget* button) {
    // When only the disabled placeholder is shown there is nothing to activate, so no entry is
    // preselected.
    if (!actions().isEmpty() && actions().front()->isEnabled())
        setActiveAction(actions().front());
    // At least as wide as the button, so the menu lines up with it.
    setMinimumWidth(button->width());
    popup(button->mapToGlobal(QPoint(0, button->height())));
}

} // namespace brassolie
