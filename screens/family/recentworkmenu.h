// « Fichiers récents »: the last works saved or opened, by name, under the start screen's button.
#pragma once

#include <QMenu>
#include <QStringList>

namespace brassolie {

class RecentWorkMenu : public QMenu {
    Q_OBJECT
public:
    // One entry per file, the latest first; a single entry that says so when there is none.
    RecentWorkMenu(const QStringList& paths, QWidget* parent);
    // Shown under the button, the first file ready for Enter; the menu goes once it closes.
    void popUnder(QWidget* button);
signals:
    void chosen(const QString& path);
};

} // namespace brassolie
