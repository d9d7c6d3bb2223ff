// The program's screens: at most one window each, created on demand in their initial state.
#pragma once

#include "navigator.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>

namespace brassolie {

class ScreenRegistry : public QObject, public Navigator {
    Q_OBJECT
public:
    ScreenRegistry() = default;
    ~ScreenRegistry() override;

    void show(ScreenId id) override;
    void close(ScreenId id) override;
    void reopen(ScreenId id) override;
    void endProgram() override;

    // The open window of a screen, or nullptr when the screen is closed.
    QWidget* window(ScreenId id) const { return screens_[index(id)]; }
    int openCount() const;

signals:
    // The last open screen was closed, or the program was ended: time to quit.
    void finished();

private:
    static std::size_t index(ScreenId id) { return static_cast<std::size_t>(id); }
    QWidget* create(ScreenId id);

    std::array<QPointer<QWidget>, 3> screens_{};
};

} // namespace brassolie
