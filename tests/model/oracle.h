// A textbook Mendelian oracle for the model tests. It reads allele captions as a pupil would,
// gives each meaning a dominance of its own and derives the child's phenotype from the two
// meanings alone: it never looks at the rule tables or at the counters.
#pragma once

#include "heredite.h"

#include <optional>
#include <string_view>

namespace oracle {

using brassolie::Caractere;
using brassolie::PhenotypeId;

enum class Sens {
    X, Y,
    Brun, Blond, Roux,
    Marron, Bleu,
    Petit, Long,
    Epaisses, Minces,
    Fendu, NonFendu,
    A, B, O,
    Plus, Moins,
};

// What a caption means on the given family's screen; none when it means nothing there.
// Blue eyes are written "b" on the first screen and "bl" on the second, where "bl" is not blond hair.
inline std::optional<Sens> sens(int famille, Caractere c, std::string_view s) {
    switch (c) {
    case Caractere::Sexe:
        if (s == " X") return Sens::X;
        if (s == "Y") return Sens::Y;
        break;
    case Caractere::Cheveux:
        if (s == "Br") return Sens::Brun;
        if (s == "bl" && famille == 1) return Sens::Blond;
        if (s == "rx" && famille == 2) return Sens::Roux;
        break;
    case Caractere::Yeux:
        if (s == "M") return Sens::Marron;
        if (s == (famille == 1 ? "b" : "bl")) return Sens::Bleu;
        break;
    case Caractere::Nez:
        if (s == "Pt") return Sens::Petit;
        if (s == "lg") return Sens::Long;
        break;
    case Caractere::Levres:
        if (s == "Ep") return Sens::Epaisses;
        if (s == "m") return Sens::Minces;
        break;
    case Caractere::Menton:
        if (s == "F") return Sens::Fendu;
        if (s == "nf") return Sens::NonFendu;
        break;
    case Caractere::GroupeSanguin:
        if (s == "A") return Sens::A;
        if (s == "B") return Sens::B;
        if (s == "O") return Sens::O;
        break;
    case Caractere::Rhesus:
        if (s == "+") return Sens::Plus;
        if (s == "-") return Sens::Moins;
        break;
    }
    return std::nullopt;
}

struct Trait {
    Caractere caractere;
    bool dominant;           // shows over any recessive partner
    PhenotypeId seul;        // what a homozygote (or the dominant partner) shows
};

inline Trait trait(Sens s) {
    using enum Caractere;
    using enum PhenotypeId;
    switch (s) {
    case Sens::X: return {Sexe, false, Fille};
    case Sens::Y: return {Sexe, true, Garcon};
    case Sens::Brun: return {Cheveux, true, CheveuxBruns};
    case Sens::Blond: return {Cheveux, false, CheveuxBlonds};
    case Sens::Roux: return {Cheveux, false, CheveuxRoux};
    case Sens::Marron: return {Yeux, true, YeuxMarron};
    case Sens::Bleu: return {Yeux, false, YeuxBleus};
    case Sens::Petit: return {Nez, true, NezPetit};
    case Sens::Long: return {Nez, false, NezLong};
    case Sens::Epaisses: return {Levres, true, LevresEpaisses};
    case Sens::Minces: return {Levres, false, LevresMinces};
    case Sens::Fendu: return {Menton, true, MentonFendu};
    case Sens::NonFendu: return {Menton, false, MentonNonFendu};
    case Sens::A: return {GroupeSanguin, true, GroupeA};
    case Sens::B: return {GroupeSanguin, true, GroupeB};
    case Sens::O: return {GroupeSanguin, false, GroupeO};
    case Sens::Plus: return {Rhesus, true, RhesusPositif};
    case Sens::Moins: return {Rhesus, false, RhesusNegatif};
    }
    return {Sexe, false, Fille};
}

// The phenotype of a child carrying a and b: complete dominance, with A and B codominant
// (together they give AB). Y with an X makes a boy, two X a girl. None for a pair no rule covers.
inline std::optional<PhenotypeId> enfant(Sens a, Sens b) {
    const Trait ta = trait(a);
    const Trait tb = trait(b);
    if (ta.caractere != tb.caractere)
        return std::nullopt;
    if (ta.caractere == Caractere::Sexe && a == Sens::Y && b == Sens::Y)
        return std::nullopt;
    if (a == b)
        return ta.seul;
    if (ta.dominant != tb.dominant)
        return ta.dominant ? ta.seul : tb.seul;
    if ((a == Sens::A && b == Sens::B) || (a == Sens::B && b == Sens::A))
        return PhenotypeId::GroupeAB;
    return std::nullopt; // two different recessives, or two different dominants other than A and B
}

// Textbook dominance of a meaning, as the allele table should state it (sex excluded).
inline brassolie::Dominance dominance(Sens s) {
    if (s == Sens::A || s == Sens::B)
        return brassolie::Dominance::Codominant;
    return trait(s).dominant ? brassolie::Dominance::Dominant : brassolie::Dominance::Recessif;
}

} // namespace oracle
