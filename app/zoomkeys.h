// The zoom keys, for every window of the program at once: Ctrl++ (or Ctrl+=), Ctrl+-, Ctrl+0
// and Ctrl+wheel, read on whatever key the layout puts them (Ctrl+à is Ctrl+0 on AZERTY). The
// window in front moved to a smaller screen steps the zoom down to what that screen shows. Installed on the application, so a window added later needs nothing to get them.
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
    // Acts on a key pressed with Ctrl; false when it is no zoom key.
    bool keyPressed(int key);
    bool wheelTurned(int angleDelta, Qt::KeyboardModifiers modifiers);

    Zoom& zoom_;
    int wheelRest_ = 0; // eighths of a degree turned and not used yet (fine-grained wheels)
};

} // namespace brassolie
