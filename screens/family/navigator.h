// How a screen asks for another screen: the four switching operations, the tree, and the work.
#pragma once

#include "heredite.h"
#include "workactions.h"

#include <optional>

namespace brassolie {

enum class ScreenId { Accueil, Famille1, Famille2 };

// The screen of a family: the family screens follow the start screen in family order.
inline ScreenId familyScreen(const Famille& famille) {
    return static_cast<ScreenId>(static_cast<int>(ScreenId::Famille1) + static_cast<int>(rangDeLaFamille(famille)));
}

class Navigator {
public:
    virtual ~Navigator() = default;
    // Creates the screen in its initial state if it is closed, then brings it to the front.
    virtual void show(ScreenId id) = 0;
    // Destroys the screen's window and everything done on it. Safe from the screen's own handlers.
    virtual void close(ScreenId id) = 0;
    // Close, then show again in its initial state, on another child of the same couple.
    virtual void reopen(ScreenId id) = 0;
    // Every window disappears at once and the program stops.
    virtual void endProgram() = 0;
    // « Arbre de famille »: the program's one tree window, made if needed, brought to the front.
    virtual void showTree() = 0;
    // « Gamètes et échiquier » of a couple of the tree (ids of the tree's people), on the grid of
    // a character when one is given.
    virtual void showTreeGametes(int mere, int pere, std::optional<Caractere> grid) = 0;
    // The work's file; none in a program run without one (the screens' own tests).
    virtual WorkActions* work() = 0;
};

} // namespace brassolie
