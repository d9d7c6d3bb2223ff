/*
 * Holds the family screens' fixed tables and looks them up: which recap token each allele label
 * moves (per family), the child's cells in the recap, the portrait change for each phenotype, and
 * the command buttons. tokenMoves picks a table by the family's rank. tokenFor and portraitRule
 * scan linearly and return an empty view or nullptr when nothing matches. childCell turns a
 * character and a parent into a position in the recap panel.
 */
#include "familyrules.h"

namespace brassolie {

namespace {

// On family 1 both of the father's Rhesus labels move the same token; AlRhesusM3 never moves.
constexpr std::array<TokenMove, 28> kTokens1{{
    {"AllBr", "AlBr"},           {"AllBl", "Albl"},           {"AllChxBl2", "AlChxbl2"},
    {"AllChxBl3", "AlChxBl3"},   {"AllYxMar", "AlYxMar"},     {"AllYxBl1", "AlYxBl1"},
    {"AllYxBl2", "AlYxBl2"},     {"AllYxBl3", "AlYxBl3"},     {"AllPtNez", "AlPtNez"},
    {"AllLgNez", "AlLgNez"},     {"AllLgNez2", "AlLgNez2"},   {"AllLgNez3", "AlLgNez3"},
    {"AllLvEp", "AlLvEp"},       {"AllLvMin", "AlLvMin"},     {"AllLvMin2", "AlLvMin2"},
    {"AllLvMin3", "AlLvMin3"},   {"AllMentNf", "AlMentNf"},   {"AllMentNf2", "AlMentNf2"},
    {"AllMentNf3", "AlMentNf3"}, {"AllMentF", "AlMentF"},     {"AllGSA", "AlGSA"},
    {"AllGSB", "AlGSB"},         {"AllGSO1", "AlGSO1"},       {"AllGSO2", "AlGSO2"},
    {"AllRhesusP", "AlRhesusP"}, {"AllRhesusM1", "AlRhesusM1"}, {"AllRhesusM2", "AlRhesusM2"},
    {"AllRhesusM3", "AlRhesusM2"}, // meant as written: not AlRhesusM3, which stays where it is
}};

// Family 2 pairs some labels with other tokens than family 1 does: AllYxBl3 moves AlYxMar,
// AllYxBl4 moves AlYxBl3, and AllRhesusM3 moves its own AlRhesusM3.
constexpr std::array<TokenMove, 28> kTokens2{{
    {"AllBr", "AlBr"},           {"AllBl", "Albl"},           {"AllChxBl2", "AlChxbl2"},
    {"AllChxBl3", "AlChxBl3"},   {"AllYxBl1", "AlYxBl1"},     {"AllYxBl2", "AlYxBl2"},
    {"AllYxBl3", "AlYxMar"},     {"AllYxBl4", "AlYxBl3"},     {"AllPtNez", "AlPtNez"},
    {"AllLgNez", "AlLgNez"},     {"AllLgNez2", "AlLgNez2"},   {"AllLgNez3", "AlLgNez3"},
    {"AllLvEp", "AlLvEp"},       {"AllLvMin", "AlLvMin"},     {"AllLvMin2", "AlLvMin2"},
    {"AllLvMin3", "AlLvMin3"},   {"AllMentNf", "AlMentNf"},   {"AllMentF", "AlMentF"},
    {"AllMentNf3", "AlMentNf3"}, {"AllMentNf2", "AlMentNf2"}, {"AllGSA", "AlGSA"},
    {"AllGSB", "AlGSB"},         {"AllGSO1", "AlGSO1"},       {"AllGSO2", "AlGSO2"},
    {"AllRhesusP", "AlRhesusP"}, {"AllRhesusM1", "AlRhesusM1"}, {"AllRhesusM2", "AlRhesusM2"},
    {"AllRhesusM3", "AlRhesusM3"},
}};

// Rows 56 px apart (64 between blood group and Rhesus), the two cells of a row 24 px apart.
struct CellRow {
    // top is the token's top in the recap panel; fatherLeft is the left of the father's cell, and
    // the mother's cell is 24 px to its right.
    int top, fatherLeft;
};
// Indexed by the Caractere value, so the rows must follow that enum's order.
constexpr std::array<CellRow, kNbCaracteres> kCells{{
    {0, 0}, // the sex has no token
    {176, 304}, {232, 360}, {288, 416}, {344, 472}, {400, 528}, {456, 592}, {520, 664},
}};

// Each rule gives the girl's change, then the boy's. Hair only swaps the face's holder picture.
// Eyes show two pictures for the girl but one for the boy. Blood group and Rhesus only caption and
// show a result label.
constexpr std::array<PortraitRule, 16> kPortrait{{
    {PhenotypeId::CheveuxBruns, {"PctYokBr", {}, {}}, {"PctTintBr", {}, {}}},
    {PhenotypeId::CheveuxBlonds, {"PctYokBl", {}, {}}, {"PctTintBl", {}, {}}},
    {PhenotypeId::CheveuxRoux, {"PctYokRx", {}, {}}, {"PctTintRx", {}, {}}},
    {PhenotypeId::YeuxBleus, {{}, {"PctYokYxBlD", "PctYokYxBlG"}, {}}, {{}, {"PctTintYxBl"}, {}}},
    {PhenotypeId::YeuxMarron, {{}, {"PctYokYxMarD", "PctYokYxMarG"}, {}}, {{}, {"PctTintYxMar"}, {}}},
    {PhenotypeId::NezLong, {{}, {"PctYokLgNez"}, {}}, {{}, {"PctTintLgNez"}, {}}},
    {PhenotypeId::NezPetit, {{}, {"PctYokPtNez"}, {}}, {{}, {"PctTintPtNez"}, {}}},
    {PhenotypeId::LevresMinces, {{}, {"PctYokLvMin"}, {}}, {{}, {"PctTintLvMin"}, {}}},
    {PhenotypeId::LevresEpaisses, {{}, {"PctYokLvEp"}, {}}, {{}, {"PctTintLvEp"}, {}}},
    {PhenotypeId::MentonFendu, {{}, {"PctYokMentFend"}, {}}, {{}, {"PctTintMentFend"}, {}}},
    {PhenotypeId::GroupeO, {{}, {}, "LblGSFille"}, {{}, {}, "LblGSGarcon"}},
    {PhenotypeId::GroupeA, {{}, {}, "LblGSFille"}, {{}, {}, "LblGSGarcon"}},
    {PhenotypeId::GroupeB, {{}, {}, "LblGSFille"}, {{}, {}, "LblGSGarcon"}},
    {PhenotypeId::GroupeAB, {{}, {}, "LblGSFille"}, {{}, {}, "LblGSGarcon"}},
    {PhenotypeId::RhesusNegatif, {{}, {}, "LblRhesusFille"}, {{}, {}, "LblRhesusGarcon"}},
    {PhenotypeId::RhesusPositif, {{}, {}, "LblRhesusFille"}, {{}, {}, "LblRhesusGarcon"}},
}};

// Pairs each button's objectName, as the layout records spell it, with the command it triggers.
constexpr std::array<CommandButton, 12> kCommands{{
    {"CmdRecap", Command::OpenRecap},
    {"CmdVoir", Command::ShortenRecap},
    {"CmdCacher", Command::LengthenRecap},
    {"Command1", Command::CloseRecap},
    {"Command2", Command::AnotherChild},
    {"CmdRetour", Command::ChangeParents},
    {"CmdFin", Command::EndProgram},
    {"CmdFratrie", Command::ShowSiblings},
    {"CmdEchiquier", Command::ShowGametes},
    {"CmdDefis", Command::ShowDefis},
    {"CmdArbre", Command::ShowTree},
    {"CmdImprimer", Command::PrintSheet},
}};

} // namespace

std::span<const TokenMove> tokenMoves(const Famille& famille) {
    // rangDeLaFamille must give 0 or 1, since it indexes this two-entry array unchecked.
    static constexpr std::array<std::span<const TokenMove>, 2> kTokens{kTokens1, kTokens2};
    return kTokens[rangDeLaFamille(famille)];
}

std::string_view tokenFor(const Famille& famille, std::string_view label) {
    // The first move with a matching label wins; an unknown label falls through to the empty view.
    for (const TokenMove& move : tokenMoves(famille))
        if (move.label == label)
            return move.token;
    return {};
}

Cell childCell(Caractere c, Parent p) {
    const CellRow& row = kCells[static_cast<std::size_t>(c)];
    // Any parent other than Pere takes the right cell. For example, for the character at index 2
    // the father's cell is (360, 232) and the mother's is (384, 232).
    return {p == Parent::Pere ? row.fatherLeft : row.fatherLeft + 24, row.top};
}

std::span<const CommandButton> commandButtons() { return kCommands; }

// An uncleft chin has no rule: the plain face already shows it.
const PortraitRule* portraitRule(PhenotypeId phenotype) {
    // The pointer is into a static table, so it stays valid while the program runs.
    for (const PortraitRule& rule : kPortrait)
        if (rule.phenotype == phenotype)
            return &rule;
    return nullptr;
}

} // namespace brassolie
