// F1 anywhere in the program opens « Aide », or brings the open one to the front: one help
// window at a time, whichever window had the key.
#pragma once

#include <QObject>
#include <QPointer>

namespace brassolie {

class HelpWindow;

class HelpKey : public QObject {
    Q_OBJECT
public:
    // Watches every key of the application; the help closes when the application quits.
    explicit HelpKey(QObject* application);
    // Opens the help, or raises it if it is open; returns it.
    HelpWindow* showHelp();
    HelpWindow* window() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<HelpWindow> window_;
};

} // namespace brassolie
