// The click rules of the family screens that the heredity model does not already hold:
// which recap token each allele label moves, the child's cells, and what each outcome
// changes on the child's portrait.
#pragma once

#include "heredite.h"

#include <array>
#include <span>
#include <string_view>

namespace brassolie {

struct TokenMove {
    std::string_view label; // allele label on a parent's bar
    std::string_view token; // recap token it moves into the child's cell
};
std::span<const TokenMove> tokenMoves(const Famille& famille);
std::string_view tokenFor(const Famille& famille, std::string_view label); // "" when none

struct Cell {
    int x, y; // token's left and top inside the recap panel
};
// The father's allele goes to the left cell of a character's row, the mother's to the right one.
Cell childCell(Caractere c, Parent p);

// What one decided character changes on one child.
struct ChildChange {
    std::string_view holder;                  // the face takes this holder's picture ("" = no change)
    std::array<std::string_view, 2> pictures; // part pictures shown, in this order
    std::string_view resultLabel;             // captioned with the result wording, then shown
};

struct PortraitRule {
    PhenotypeId phenotype;
    ChildChange fille;
    ChildChange garcon;
};
// nullptr when the outcome changes nothing on the child (an uncleft chin).
const PortraitRule* portraitRule(PhenotypeId phenotype);

// The screen's command buttons and what each one does.
enum class Command : std::uint8_t {
    OpenRecap, ShortenRecap, LengthenRecap, CloseRecap, AnotherChild, ChangeParents, EndProgram, ShowSiblings, ShowGametes, ShowDefis, ShowTree,
    PrintSheet
};
struct CommandButton {
    std::string_view name;
    Command command;
};
std::span<const CommandButton> commandButtons();

inline constexpr std::string_view kFaceFille = "PctFille";
inline constexpr std::string_view kFaceGarcon = "PctGarcon";
inline constexpr std::string_view kConsignes = "LblConsignes";

} // namespace brassolie
