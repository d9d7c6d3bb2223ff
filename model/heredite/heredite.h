// The heredity model: characters, alleles, phenotypes and the two families.
// Plain constant data, no user-interface code. Texts are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brassolie {

// The eight characters, always in this order (it is the recap panel's order).
enum class Caractere : std::uint8_t { Sexe, Cheveux, Yeux, Nez, Levres, Menton, GroupeSanguin, Rhesus };
inline constexpr std::size_t kNbCaracteres = 8;
inline constexpr std::array<Caractere, kNbCaracteres> kCaracteres{
    Caractere::Sexe,   Caractere::Cheveux,       Caractere::Yeux,  Caractere::Nez,
    Caractere::Levres, Caractere::Menton, Caractere::GroupeSanguin, Caractere::Rhesus};

enum class Dominance : std::uint8_t { Dominant, Recessif, Codominant };
enum class Parent : std::uint8_t { Mere, Pere };
inline constexpr std::array<Parent, 2> kParents{Parent::Mere, Parent::Pere};
constexpr Parent autreParent(Parent p) { return p == Parent::Mere ? Parent::Pere : Parent::Mere; }

using Couleur = std::uint32_t; // 0xRRGGBB

enum class PhenotypeId : std::uint8_t {
    Fille, Garcon,
    CheveuxBruns, CheveuxBlonds, CheveuxRoux,
    YeuxMarron, YeuxBleus,
    NezPetit, NezLong,
    LevresEpaisses, LevresMinces,
    MentonFendu, MentonNonFendu,
    GroupeA, GroupeB, GroupeAB, GroupeO,
    RhesusPositif, RhesusNegatif,
};
inline constexpr std::size_t kNbPhenotypes = 19;

// One allele as the pupil sees it on a chromosome bar.
struct Allele {
    std::string_view symbole;  // exact caption: "Br", "bl", " X", "Y", ...
    Caractere caractere;
    Dominance dominance;
    Couleur fond;              // label back colour (bar colour for X and Y)
    Couleur texte;             // label text colour
    // What a child with this allele twice shows; none for Y, which never comes twice.
    std::optional<PhenotypeId> phenotypeDeuxFois;
};
// The allele as read on its chromosome, without the blanks some captions carry: "X".
std::string_view symbole(const Allele& a);

// How a look is worded inside a sentence, next to the recap's bare title: « aux yeux bleus »,
// « les yeux bleus », « des yeux bleus ». The sex is a noun, not a look one has: « une fille ».
struct Tournures {
    std::string_view avec;     // after a child: « un enfant aux yeux bleus »; empty for the sex
    std::string_view defini;   // « aura les yeux bleus », « pour les yeux bleus »; the sex: « une fille »
    std::string_view indefini; // « ont des yeux bleus », « pour des yeux bleus »; the sex: « une fille »
    std::string_view pluriel;  // the sex only: « sont des filles »
};

// The visible form of a character, with its three distinct wordings (empty where it has none)
// and the words a sentence uses for it.
struct Phenotype {
    PhenotypeId id;
    Caractere caractere;
    std::string_view portrait; // parent's click-zone tooltip or parent label caption
    std::string_view recap;    // title on the recap panel
    std::string_view etiquetteEnfant; // child's result label (blood group and Rhesus only)
    Tournures tournures;
};
const Phenotype& phenotype(PhenotypeId id);
// The phenotype as a pupil writes it, blanks evened out: "fille", "cheveux bruns", "groupe sanguin A".
std::string nomDuPhenotype(PhenotypeId id);

// Text written into the instruction label when a parent's pair of this character is opened.
std::string_view description(Caractere c);
// The instruction label's text when a family screen opens and once the child's sex is decided.
inline constexpr std::string_view kConsigneCercle = "Cliquez lorsque la flèche de la souris se transforme en cercle.";

// The choice counters of a family screen. NbChxBl exists on family 1 only, NbChxRx on family 2 only.
enum class Compteur : std::uint8_t {
    NbSexe, NbY, NbX,
    NbChx, NbChxBr, NbChxBl, NbChxRx,
    NbYx, NbYxMar, NbYxBl,
    NbNez, NbNezLg, NbNezPt,
    NbLv, NbLvEp, NbLvMin,
    NbMent, NbMentF, NbMentNf,
    NbGS, NbGSA, NbGSB, NbGSO,
    NbRh, NbRhP, NbRhM,
};
inline constexpr std::size_t kNbCompteurs = 26; // both screens use 25 of them
std::string_view nom(Compteur c);
Compteur compteurTotal(Caractere c); // NbSexe, NbChx, NbYx, ...

// One allele on one of a parent's bars, with the controls that show it.
struct AlleleSurBarre {
    const Allele* allele;
    std::string_view etiquette; // allele label ("AllBr"); for the sex, the bar itself ("ChrX1")
    std::string_view barre;     // chromosome bar ("ChrMereChxBr", "ChrX1")
    Compteur compteur;          // symbol counter raised when this allele is chosen
};

// What one parent carries for one character.
struct GenotypeParent {
    AlleleSurBarre gauche;
    AlleleSurBarre droite;
    std::optional<PhenotypeId> phenotype; // none for the sex
    std::string_view acces;               // way to the pair: "ImgChxMere", "LblGSPere", "LblSexeMere"
};

struct Famille {
    int numero;                 // 1 or 2; 0 for a couple of the family tree (see familleducouple.h)
    std::string_view titre;     // window title, "Famille1:" / "Famille 2:"; « II-2 et II-5 » for the tree's
    Compteur compteurAbsent;    // the hair counter the other family has and this one lacks
    std::array<std::array<GenotypeParent, kNbCaracteres>, 2> genotypes; // [Parent][Caractere]
    std::span<const Allele> alleles; // every allele this family shows, X and Y included

    const GenotypeParent& genotype(Parent p, Caractere c) const {
        return genotypes[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)];
    }
    bool aCompteur(Compteur c) const { return c != compteurAbsent; }
};

inline constexpr std::array<int, 2> kFamilles{1, 2};
// One of the program's two families, whose screens, rows and cached counts exist.
constexpr bool estUneFamille(int numero) { return numero == 1 || numero == 2; }
// The one place a family number becomes an index: the family's place in any table of the two
// families, 0 for family 1 and 1 for family 2. Any other number is a programming error.
std::size_t rangDeLaFamille(int numero);
inline std::size_t rangDeLaFamille(const Famille& famille) { return rangDeLaFamille(famille.numero); }
const Famille& familleNumero(int numero); // 1 or 2

} // namespace brassolie
