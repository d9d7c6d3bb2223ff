// The program's screens: at most one window each, created on demand in their initial state.
#pragma once

#include "screenwindow.h"
#include "navigator.h"
#include "companionmemory.h"
#include "defisstore.h"
#include "siblingsstore.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

namespace brassolie {

class ScreenRegistry : public QObject, public Navigator {
    Q_OBJECT
public:
    // One seed for everything drawn by chance: the défis and the children made by chance. The
    // same seed and the same clicks give the same défis and the same siblings.
    explicit ScreenRegistry(std::uint32_t graine = graineAuHasard());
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
    // The défis of family 1 or 2 and their score, kept for the couple.
    DefisStore& defis(int numero) { return defis_[rangDeLaFamille(numero)]; }
    std::uint32_t graine() const { return graine_; }

    // A fresh seed for a run given none.
    static std::uint32_t graineAuHasard();

signals:
    // The last open screen was closed, or the program was ended: time to quit.
    void finished();

private:
    static std::size_t index(ScreenId id) { return static_cast<std::size_t>(id); }
    ScreenWindow* create(ScreenId id);
    void forgetCouple(ScreenId id);

    // Declared first: the screens that use them go before them.
    std::uint32_t graine_;
    std::array<std::unique_ptr<SiblingsStore>, 2> siblings_{
        std::make_unique<SiblingsStore>(familleNumero(1), graine_),
        std::make_unique<SiblingsStore>(familleNumero(2), graine_)};
    std::array<CompanionMemory, 2> gametesWindows_{};
    std::array<DefisStore, 2> defis_{DefisStore(familleNumero(1), graine_), DefisStore(familleNumero(2), graine_)};
    std::array<QPointer<ScreenWindow>, 3> screens_{};
};

} // namespace brassolie
