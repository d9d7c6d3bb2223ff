// Défis: the program asks, the pupil answers, and every answer gets its reason. Two kinds:
// « Fabriquer » (make a child with these looks, or say it cannot be made) and « Quelle part ? »
// (what share of the couple's children shows these looks). Everything a défi says is made here,
// from the one look function, the odds and the cross grid; the window only shows it.
#pragma once

#include "enfant.h"
#include "fraction.h"
#include "heredite.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace brassolie {

enum class SorteDeDefi : std::uint8_t { Fabriquer, QuellePart };
inline constexpr int kNiveauMin = 1;
inline constexpr int kNiveauMax = 3;

struct Defi {
    SorteDeDefi sorte = SorteDeDefi::Fabriquer;
    int niveau = 1;
    // The looks asked for, one per character, in the recap's order. Fabriquer: one look at level 1
    // (the sex may be it), the sex and two others at level 2, all eight at level 3. Quelle part ?:
    // one look at levels 1 and 2 (the blood group or the Rhesus at level 2), two looks of two
    // characters at level 3.
    std::vector<PhenotypeId> phenotypes;
    // « Fabrique une fille aux yeux bleus et au groupe sanguin O. » /
    // « Parmi les enfants de ce couple, quelle part aura les yeux bleus ? »
    std::string enonce;
    // The looks in the recap's wording, « , » between two: « fille, yeux bleus, groupe sanguin O ».
    std::string description;

    // Fabriquer: every look of the target has a chance above zero for this couple.
    bool possible = true;

    // Quelle part ?: the share of the couple's children with every look asked, as the grid counts
    // it, and the answer buttons in increasing order (five for one look, six for two), the right
    // share among them exactly once.
    Fraction reponse;
    std::vector<Fraction> choix;
    // « 2 cases sur 4 de l'échiquier ont des yeux bleus : 1/2. »
    std::string comptage;

    std::vector<Caractere> caracteres() const; // the characters of `phenotypes`, same order
};

// Draws a défi of this kind and level for this couple. Fabriquer: about one target in four is
// impossible (at least one look of chance 0), the others possible. `hasard` is the only source
// of chance, so one seed gives one défi.
Defi tirerDefi(const Famille& famille, SorteDeDefi sorte, int niveau, std::mt19937& hasard);

// One character of a Fabriquer target as the child being made shows it.
struct Marque {
    Caractere caractere;
    PhenotypeId voulu;
    std::optional<bool> reussi; // none until the child's phenotype for it is decided
    std::string raison;         // for a miss, one sentence: « Yeux marron : M de la mère domine b du
                                // père. Pour des yeux bleus, il faut b de chacun. »
};
std::vector<Marque> marquer(const Famille& famille, const Defi& defi, const Enfant& enfant);

struct Verdict {
    enum class Sorte : std::uint8_t { Aucun, Reussi, PasEncore, SiPossible, EtaitImpossible };
    Sorte sorte = Sorte::Aucun;
    std::string texte; // empty for Aucun; else starts with kReussi, kPasEncore, kSiPossible or kEtaitImpossible
    bool gagne() const { return sorte == Sorte::Reussi; }
};
inline constexpr std::string_view kReussi = "Défi réussi !";
inline constexpr std::string_view kPasEncore = "Pas encore :";
inline constexpr std::string_view kSiPossible = "Si, c'est possible :";
inline constexpr std::string_view kEtaitImpossible = "Ce défi était impossible :";

// Fabriquer, once every character of the target is decided on the child (else Aucun):
// « Défi réussi ! », « Pas encore : » and the first miss's reason, or, on an impossible target,
// « Ce défi était impossible : » and why.
Verdict verdictDeLEnfant(const Famille& famille, const Defi& defi, const Enfant& enfant);
// Fabriquer, the pupil says « C'est impossible »: « Défi réussi ! » and why it is impossible
// (« Aucun des parents ne porte l'allèle rx : ce couple ne peut pas avoir d'enfant aux cheveux
// roux. »), or « Si, c'est possible : » and the alleles to choose.
Verdict verdictDImpossible(const Famille& famille, const Defi& defi);
// Quelle part ?, the pupil picks a share: « Défi réussi ! » or « Pas encore : », then the count.
Verdict verdictDeLaPart(const Defi& defi, Fraction reponse);

// The défis of one couple since its window first opened: the défi shown, its verdict, and the
// score « Réussis : k sur n » (n the défis answered at least once, k those won, a retry that wins
// included). Each défi is drawn from its own seed (the class's seed, the family, the kind, the
// level and its rank among the défis of that kind and level), so a class on one seed sees the
// same défis in the same order whatever else each pupil clicked.
class SerieDeDefis {
public:
    SerieDeDefis(const Famille& famille, std::uint32_t graine);

    const Defi& defi() const { return defi_; }
    const Verdict& verdict() const { return verdict_; }
    const std::vector<Marque>& marques() const { return marques_; }
    int reussis() const { return reussis_; }
    int repondus() const { return repondus_; }
    std::string score() const; // « Réussis : 2 sur 3 »

    // A new défi of this kind and level (also when only one of them changes).
    void choisir(SorteDeDefi sorte, int niveau);
    void suivant();

    // Fabriquer: the child being made changed (a new allele, or a new child with nothing given).
    // Returns true when the verdict changed. A child with nothing given clears the marks and the
    // verdict; a child being made keeps the last verdict (« Si, c'est possible : » stays while
    // the pupil follows it) until its own verdict comes.
    bool suivre(const Enfant& enfant);
    // Fabriquer: « C'est impossible ».
    void direImpossible();
    // Quelle part ?: one of the answer buttons.
    void repondre(Fraction part);

private:
    void tirer();
    void compter(const Verdict& verdict);

    const Famille* famille_;
    std::uint32_t graine_;
    std::vector<int> rangs_; // défis drawn so far, per kind and level
    Defi defi_;
    Verdict verdict_;
    std::vector<Marque> marques_;
    bool repondu_ = false;
    bool gagne_ = false;
    int reussis_ = 0;
    int repondus_ = 0;
};

} // namespace brassolie
