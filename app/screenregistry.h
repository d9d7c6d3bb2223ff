// The program's screens: at most one window each, created on demand in their initial state.
#pragma once

#include "screenwindow.h"
#include "navigator.h"
#include "companionmemory.h"
#include "siblingsstore.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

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
    ScreenWindow* window(ScreenId id) const { return screens_[index(id)]; }
    int openCount() const;
    // The siblings of family 1 or 2: they belong to the couple, not to its screen.
    SiblingsStore& siblings(int numero) const { return *siblings_[rangDeLaFamille(numero)]; }
    // Whether the gametes window of family 1 or 2 was left open, and where.
    CompanionMemory& gametesMemory(int numero) { return gametesWindows_[rangDeLaFamille(numero)]; }

signals:
    // The last open screen was closed, or the program was ended: time to quit.
    void finished();

private:
    static std::size_t index(ScreenId id) { return static_cast<std::size_t>(id); }
    ScreenWindow* create(ScreenId id);
    void forgetCouple(ScreenId id);

    // Declared first: the screens that use them go before them.
    std::array<std::unique_ptr<SiblingsStore>, 2> siblings_{std::make_unique<SiblingsStore>(familleNumero(1)),
                                                            std::make_unique<SiblingsStore>(familleNumero(2))};
    std::array<CompanionMemory, 2> gametesWindows_{};
    std::array<QPointer<ScreenWindow>, 3> screens_{};
};

} // namespace brassolie
