// The zoom keys, for every window of the program at once: Ctrl++ (or Ctrl+=), Ctrl+-, Ctrl+0
// and Ctrl+wheel. Installed on the application, so a window added later needs nothing to get them.
#pragma once

#include <QObject>

namespace brassolie {

class Zoom;

class ZoomKeys : public QObject {
    Q_OBJECT
public:
    ZoomKeys(Zoom& zoom, QObject* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);
    bool wheelTurned(int angleDelta, Qt::KeyboardModifiers modifiers);

    Zoom& zoom_;
    int wheelRest_ = 0; // eighths of a degree turned and not used yet (fine-grained wheels)
};

} // namespace brassolie
