// The cross grid (« échiquier de croisement ») of one or two characters: the mother's possible
// reproductive cells across the top, the father's down the side, and in each box the child
// their meeting makes. Each box is one chance in (number of boxes): counting the boxes of a phenotype
// gives its share among the couple's children.
#pragma once

#include "enfant.h"
#include "fraction.h"
#include "heredite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brassolie {

// A reproductive cell along one edge of the grid: one allele of each pair the grid shows.
struct BordDEchiquier {
    std::vector<const AlleleSurBarre*> alleles; // one per character of the grid, in its order
    std::vector<bool> aDroite;                  // taken from the parent's right-hand bar
    std::string entete;                         // "ovule Br", "spermatozoïde X", "ovule Br A"
};

// One box: the pairs the child carries (mother's allele first) and the phenotypes they show.
struct BoiteDEchiquier {
    std::vector<std::string> paires;                    // one per character of the grid: "Br bl", "A O"
    std::vector<std::optional<PhenotypeId>> phenotypes; // one per character of the grid
    std::vector<std::string> noms;                      // the phenotypes' names: "cheveux bruns", "groupe sanguin A"
    std::string nom() const;   // read aloud: "Br bl, A O : cheveux bruns, groupe sanguin A"
    std::string texte() const; // drawn: the pairs on one line, then one name a line
};

// How many boxes show one combination of phenotypes, and the share that makes.
struct PartDEchiquier {
    std::vector<PhenotypeId> phenotypes;
    int cases = 0;
    Fraction part;
    std::string ligne; // "cheveux bruns : 2 cases sur 4, soit 1/2"
};

struct PlaceDansLEchiquier {
    int ligne;   // the father's cell
    int colonne; // the mother's cell
    friend bool operator==(PlaceDansLEchiquier, PlaceDansLEchiquier) = default;
};

class Echiquier {
public:
    // One character, or two (in any order: the grid follows the recap's order). A second
    // character equal to the first is ignored.
    Echiquier(const Famille& famille, Caractere premier, std::optional<Caractere> second = std::nullopt);

    const std::vector<Caractere>& caracteres() const { return caracteres_; }
    int taille() const { return int(ovules_.size()); } // 2 or 4 boxes along each edge
    const std::vector<BordDEchiquier>& ovules() const { return ovules_; }                 // columns
    const std::vector<BordDEchiquier>& spermatozoides() const { return spermatozoides_; } // rows
    const BoiteDEchiquier& boite(int ligne, int colonne) const {
        return boites_[std::size_t(ligne * taille() + colonne)];
    }
    // One per combination of phenotypes with at least one box, in the order of the phenotypes.
    const std::vector<PartDEchiquier>& parts() const { return parts_; }
    std::vector<std::string> lignes() const;

    // The box of this child, once it has every character of the grid decided.
    std::optional<PlaceDansLEchiquier> placeDe(const Enfant& enfant) const;

private:
    std::vector<Caractere> caracteres_;
    std::vector<BordDEchiquier> ovules_;
    std::vector<BordDEchiquier> spermatozoides_;
    std::vector<BoiteDEchiquier> boites_;
    std::vector<PartDEchiquier> parts_;
};

// What a grid of one or two characters counts: its boxes and its shares. For the program's two
// couples every grid is counted once (the défis and the siblings' odds read them again and
// again); null for a couple of neither family.
struct ComptesDEchiquier {
    int boites = 0;
    std::vector<PartDEchiquier> parts;
};
const ComptesDEchiquier* comptesDuCouple(const Famille& famille, Caractere premier, Caractere second);
// The same counts for any couple: read from the cache for the two families', counted for others.
ComptesDEchiquier comptesDeLEchiquier(const Famille& famille, Caractere premier, Caractere second);

// Said under a grid of two characters.
inline constexpr std::string_view kPhraseDIndependance =
    "Les deux paires se séparent chacune de leur côté : chaque allèle de l'une peut aller avec "
    "chaque allèle de l'autre.";

} // namespace brassolie
