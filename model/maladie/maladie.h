// The diseases of the disease trees, the modes of heredity a pupil weighs, and how textbooks
// write them: « (N//m) », « (XN//Y) », « [atteint] ». Alleles are numbered 0 (normal) and 1
// (the disease's); looks are 0 (sain) and 1 (atteint).
#pragma once

#include "raisonnement.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brassolie {

enum class Mode : std::uint8_t { AutosomiqueRecessif, AutosomiqueDominant, LieXRecessif, LieXDominant, LieY };
inline constexpr std::array<Mode, 5> kModes{Mode::AutosomiqueRecessif, Mode::AutosomiqueDominant, Mode::LieXRecessif,
                                            Mode::LieXDominant, Mode::LieY};
inline constexpr int kAlleleNormal = 0, kAlleleMalade = 1;
inline constexpr int kSain = 0, kAtteint = 1;

// « autosomique récessif », « lié à l'X, dominant », « lié à l'Y »
std::string_view nomDuMode(Mode m);
bool estDominant(Mode m);  // AD, XD
bool estRecessif(Mode m);  // AR, XR (the Y has one allele: neither)
bool surUnAutosome(Mode m);
bool surLeX(Mode m);

// The genotypes a mode allows, for raisonnement.h.
Hypothese hypotheseDuMode(Mode m);

enum class MaladieId : std::uint8_t { Mucoviscidose, Albinisme, Huntington, Hemophilie, Daltonisme, Duchenne };

struct Maladie {
    MaladieId id;
    std::string_view nom;
    Mode mode;               // the true one
    std::string_view normal; // the allele symbols: « N » and « m »
    std::string_view malade;
    std::string_view description; // one line for a pupil
};
const std::array<Maladie, 6>& maladies();
const Maladie& maladie(MaladieId id);

// A piece of written text, raised or not: « X » then « N » raised.
struct Segment {
    std::string texte;
    bool exposant = false;
    friend bool operator==(const Segment&, const Segment&) = default;
};
// A text both plain (« (XN//Y) ») and in segments a page can draw.
struct Ecrit {
    std::string texte;
    std::vector<Segment> segments;
};

// A genotype of hypotheseDuMode(m) (its index) in the textbook's writing.
Ecrit ecritDuGenotype(const Maladie& maladie, Mode m, int genotype);
// « [atteint] », « [sain] »
Ecrit ecritDeLApparence(bool atteint);

} // namespace brassolie
