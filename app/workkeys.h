// The work's keys, for every window of the program at once: Ctrl+S saves, Ctrl+Shift+S saves
// under another name, Ctrl+O opens, wherever the layout puts S and O. Installed on the
// application, like the zoom keys.
#pragma once

#include <QObject>

namespace brassolie {

class WorkFile;

class WorkKeys : public QObject {
    Q_OBJECT
public:
    WorkKeys(WorkFile& file, QObject* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WorkFile& file_;
};

} // namespace brassolie
