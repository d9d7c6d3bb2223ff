// Défis: the program asks, the pupil answers, and every answer gets its reason. Two kinds:
// « Fabriquer » (make a child with these looks, or say it cannot be made) and « Quelle part ? »
// (what share of the couple's children shows these looks). Everything a défi says is made here,
// from the one look function, the odds and the cross grid; the window only shows it.
#pragma once

#include "enfant.h"
#include "fraction.h"
#include "heredite.h"

#include <array>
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

    // Fabriquer: the first look of the target this couple cannot have (chance 0); none when
    // the target can be made.
    std::optional<PhenotypeId> impossible;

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
    // Empty for Aucun; else starts with kReussi, kPasEncore, kSiPossible or kEtaitImpossible, and
    // ends with kPourTEntrainer once the défi's answer was shown and it no longer counts.
    std::string texte;
    bool gagne() const { return sorte == Sorte::Reussi; }
};
inline constexpr std::string_view kReussi = "Défi réussi !";
inline constexpr std::string_view kPasEncore = "Pas encore :";
inline constexpr std::string_view kSiPossible = "Si, c'est possible :";
inline constexpr std::string_view kEtaitImpossible = "Ce défi était impossible :";
inline constexpr std::string_view kPourTEntrainer = "(pour t'entraîner : ce défi ne compte plus)";
// « Réussis : 2 sur 3 »: k défis won out of n answered.
std::string texteDuScore(int reussis, int repondus);
// How « Réussis : k sur n » counts, in one sentence for the pupil.
inline constexpr std::string_view kCommentCompterLeScore =
    "Le score compte les défis auxquels tu as répondu, et un défi n'est réussi que si tu le gagnes avant "
    "que la bonne réponse soit montrée.";

// Fabriquer, once every character of the target is decided on the child (else Aucun):
// « Défi réussi ! », « Pas encore : » and the first miss's reason, or, on an impossible target,
// « Ce défi était impossible : » and why.
Verdict verdictDeLEnfant(const Famille& famille, const Defi& defi, const Enfant& enfant);
// Fabriquer, the pupil says « C'est impossible »: « Défi réussi ! » and why it is impossible
// (« Le père ne porte ni A ni B : pour le groupe sanguin AB, il faut A de l'un et B de
// l'autre. »), or « Si, c'est possible : » and the alleles to choose.
Verdict verdictDImpossible(const Famille& famille, const Defi& defi);
// Quelle part ?, the pupil picks a share: « Défi réussi ! » or « Pas encore : », then the count.
Verdict verdictDeLaPart(const Defi& defi, Fraction reponse);

// The défis of one couple: the défi shown, its verdict, and the score « Réussis : k sur n ». It
// follows every change of the child being made, whether a window shows it or not.
//
// A verdict answers only what the pupil did after the défi was shown: drawing a défi, changing
// its kind or level never judges nor scores, and a child already whole then is not judged for it.
// n counts the défis answered at least once; k those won before their answer was shown: the first
// answer of a « Quelle part ? » question, a child meeting a « Fabriquer » target or a right « C'est
// impossible » before « Si, c'est possible : » or « Ce défi était impossible : ». After that the
// pupil may still try: the verdicts say it no longer counts.
//
// Each défi is drawn from its own seed (the class's seed, the family, the kind, the level and its
// rank among the défis of that kind and level), so a class on one seed sees the same défis in the
// same order whatever else each pupil clicked. A rank that would ask the same as the last défi
// of its kind and level is skipped, so « défi suivant » never shows the same défi twice in a row.
// What a series needs to stand again as it stood: each défi is drawn again from its rank, so the
// ranks, the score and how far the défi shown was answered are enough. Its verdict is not kept.
struct EtatDeLaSerie {
    static constexpr int kRangMax = 1'000'000; // far beyond a school year of « défi suivant »
    std::uint32_t graine = 0;
    SorteDeDefi sorte = SorteDeDefi::Fabriquer;
    int niveau = kNiveauMin;
    // Défis drawn so far per kind and level, skipped ranks included: [sorte * kNiveauMax + niveau - 1].
    std::array<int, 2 * kNiveauMax> rangs{};
    int reussis = 0;
    int repondus = 0;
    // The défi shown.
    bool decideAuTirage = false;
    bool repondu = false;
    bool gagne = false;
    bool reponseMontree = false;
    friend bool operator==(const EtatDeLaSerie&, const EtatDeLaSerie&) = default;
};
// Why no series can stand in this state (a level or a rank out of bounds, a score that does not
// add up); none when one can.
std::optional<std::string_view> refusDeLEtat(const EtatDeLaSerie& etat);

class SerieDeDefis {
public:
    // The first défi is drawn, its marks showing the child as it stands; no verdict, 0 sur 0.
    SerieDeDefis(const Famille& famille, std::uint32_t graine, const Enfant& enfantActuel = {});
    // The series as it stood in `etat`, which refusDeLEtat() accepts; its marks show the child as it
    // stands now, and no verdict.
    SerieDeDefis(const Famille& famille, const EtatDeLaSerie& etat, const Enfant& enfantActuel);
    EtatDeLaSerie etat() const;

    const Defi& defi() const { return defi_; }
    const Verdict& verdict() const { return verdict_; }
    const std::vector<Marque>& marques() const { return marques_; }
    int reussis() const { return reussis_; }
    int repondus() const { return repondus_; }
    std::string score() const; // « Réussis : 2 sur 3 »

    // A new défi of this kind and level (also when only one of them changes).
    void choisir(SorteDeDefi sorte, int niveau);
    void suivant();

    // The child being made changed (a new allele, or a new child with nothing given). Returns true
    // when the verdict changed. A child with nothing given clears the verdict; a child being made
    // keeps the last verdict (« Si, c'est possible : » stays while the pupil follows it) until its
    // own comes.
    bool suivre(const Enfant& enfant);
    // Fabriquer: « C'est impossible ».
    void direImpossible();
    // Quelle part ?: one of the answer buttons.
    void repondre(Fraction part);

private:
    void tirer(SorteDeDefi sorte, int niveau);
    Defi defiDuRang(SorteDeDefi sorte, int niveau, int rang) const;
    void juger(Verdict verdict);

    const Famille* famille_;
    std::uint32_t graine_;
    std::vector<int> rangs_; // défis drawn so far, per kind and level
    std::vector<std::vector<PhenotypeId>> derniers_; // the looks of the last défi drawn, per kind and level
    Defi defi_;
    Verdict verdict_;
    std::vector<Marque> marques_;
    Enfant enfant_;
    // The target was already decided on the child when the défi was drawn: only finishing that
    // child is an answer.
    bool decideAuTirage_ = false;
    bool repondu_ = false;
    bool gagne_ = false;
    bool reponseMontree_ = false;
    int reussis_ = 0;
    int repondus_ = 0;
};

} // namespace brassolie
