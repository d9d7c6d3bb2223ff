// The whole of a pupil's work as plain data: what a file keeps and gives back. The program's live
// objects are restored from it (Arbre::depuis, Fratrie::depuis, the SerieDeDefis of an état); the
// windows' places are not part of it.
#pragma once

#include "arbre.h"
#include "defis.h"
#include "enfant.h"
#include "fratrie.h"
#include "personne.h"
#include "seriedelarbre.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace brassolie {

enum class EcranOuvert : std::uint8_t { Depart, Famille1, Famille2, Arbre };

// One family screen's couple: its children side by side, the child being made, its défis (none
// until their window first opened), its défis on the tree (none until one was drawn, except in an
// exercise, which keeps their seed for the whole class) and whether its défis window shows those.
struct TravailDUneFamille {
    std::vector<EnfantDeLaFratrie> fratrie; // in the order made
    Enfant enfantEnCours;                   // possibly half made, or empty
    std::optional<EtatDeLaSerie> defis;
    std::optional<EtatDeLaSerieDeLArbre> defisDeLArbre;
    bool arbreChoisi = false;
};

struct Travail {
    static constexpr int kZoomMin = 100; // percent
    static constexpr int kZoomMax = 300;

    // The family tree, as Arbre::personnes() and Arbre::couples() give it: generation I alone in a
    // new work.
    std::vector<Personne> personnes = Arbre().personnes();
    std::vector<CoupleDeLArbre> couples;
    std::array<TravailDUneFamille, kFamilles.size()> familles; // by rangDeLaFamille()
    EcranOuvert ecran = EcranOuvert::Depart;
    int zoom = 100;
    // A teacher's prepared exercise: its tree shown with the alleles hidden, and fixed.
    bool exercice = false;
};

} // namespace brassolie
