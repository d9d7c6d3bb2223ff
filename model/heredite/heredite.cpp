/*
 * Builds, at compile time, the fixed data of the two family screens: each family's allele table,
 * each parent's pair of alleles per character with the names of the bars, labels and access
 * controls that show them, the phenotype texts and the counter names. The allele tables come
 * first. The per-parent rows (Lignes) are then turned into GenotypeParent entries by looking each
 * symbol up in the family's table, so a genotype's allele pointers and the family's span refer to
 * the same array. Every lookup runs in a constant expression, so a symbol missing from a table
 * fails the build. The functions after the anonymous namespace only index these tables by enum
 * value.
 */
#include "heredite.h"

#include <cassert>

namespace brassolie {

namespace {

// Every allele label shares this text colour; the sex chromosomes take the two colours below
// instead, for both bar and text.
constexpr Couleur kTexteAllele = 0xFFFF00;
constexpr Couleur kFondChromosome = 0xFFFFC0;
constexpr Couleur kTexteChromosome = 0x000080;

// Builds an allele label with the shared text colour; the caller gives the symbol, character,
// dominance, back colour and the phenotype a child shows with two copies.
constexpr Allele allele(std::string_view symbole, Caractere c, Dominance d, Couleur fond, PhenotypeId deuxFois) {
    return {symbole, c, d, fond, kTexteAllele, deuxFois};
}

// Sex has no dominance: the count of X and Y decides it. The chromosomes are marked codominant
// since both are counted.
constexpr Allele chromosome(std::string_view symbole, std::optional<PhenotypeId> deuxFois) {
    return {symbole, Caractere::Sexe, Dominance::Codominant, kFondChromosome, kTexteChromosome, deuxFois};
}

using enum Caractere;
using enum Dominance;

// The alleles both families show alike.
constexpr Allele kX = chromosome(" X", PhenotypeId::Fille);
// "Y" has no two-copy phenotype: in both families only the father's rows carry it, so a child can
// get it from one parent at most.
constexpr Allele kY = chromosome("Y", std::nullopt);
// Brown hair "Br" is shared by both families, while the recessive hair allele differs per family
// and is passed to alleles() separately.
constexpr Allele kBrun = allele("Br", Cheveux, Dominant, 0x400000, PhenotypeId::CheveuxBruns);
// The eleven alleles of nose, lips, chin, blood group and Rhesus, identical on both screens;
// alleles() copies them after its six family-specific entries, so its size of 17 is 6 plus these
// 11.
constexpr std::array kCommuns{
    allele("Pt", Nez, Dominant, 0xFFC080, PhenotypeId::NezPetit),
    allele("lg", Nez, Recessif, 0xFFC080, PhenotypeId::NezLong),
    allele("Ep", Levres, Dominant, 0xFF8080, PhenotypeId::LevresEpaisses),
    allele("m", Levres, Recessif, 0xFF8080, PhenotypeId::LevresMinces),
    allele("F", Menton, Dominant, 0x004000, PhenotypeId::MentonFendu),
    allele("nf", Menton, Recessif, 0x004000, PhenotypeId::MentonNonFendu),
    allele("A", GroupeSanguin, Codominant, 0xFF0000, PhenotypeId::GroupeA),
    allele("B", GroupeSanguin, Codominant, 0xFF0000, PhenotypeId::GroupeB),
    allele("O", GroupeSanguin, Recessif, 0xFF0000, PhenotypeId::GroupeO),
    allele("+", Rhesus, Dominant, 0xFF80FF, PhenotypeId::RhesusPositif),
    allele("-", Rhesus, Recessif, 0xFF80FF, PhenotypeId::RhesusNegatif),
};

// One family's alleles: the sex chromosomes, its own hair and eyes, then the shared ones.
constexpr std::array<Allele, 17> alleles(const Allele& cheveux, const Allele& marron, const Allele& bleu) {
    // Slots 0 to 5 take the sex chromosomes, brown hair and the family's three own alleles in that
    // order; the loop fills slots 6 to 16, so a shared allele added to kCommuns needs the array
    // size raised to match.
    std::array<Allele, 17> a{kX, kY, kBrun, cheveux, marron, bleu};
    std::size_t i = 6;
    for (const Allele& x : kCommuns)
        a[i++] = x;
    return a;
}

// Each family shows its own alleles: "bl" is blond hair on family 1 and blue eyes on family 2,
// and the brown-eye "M" has its own colour per screen.
constexpr std::array kAlleles1 = alleles(allele("bl", Cheveux, Recessif, 0x400000, PhenotypeId::CheveuxBlonds),
                                         allele("M", Yeux, Dominant, 0x804040, PhenotypeId::YeuxMarron),
                                         allele("b", Yeux, Recessif, 0x0000FF, PhenotypeId::YeuxBleus));
// In family 2 "bl" is the blue-eye symbol, while in family 1 it is blond hair; lookups key on
// character and symbol together, so the two never collide.
constexpr std::array kAlleles2 = alleles(allele("rx", Cheveux, Recessif, 0x400000, PhenotypeId::CheveuxRoux),
                                         allele("M", Yeux, Dominant, 0x0000FF, PhenotypeId::YeuxMarron),
                                         allele("bl", Yeux, Recessif, 0x0000FF, PhenotypeId::YeuxBleus));

// Unknown symbols stop the compilation: every family table below is evaluated at compile time.
constexpr const Allele* chercher(std::span<const Allele> alleles, Caractere c, std::string_view symbole) {
    // Matches character and symbol together, since one symbol names alleles of different
    // characters across families; the returned pointer points into the span's array, which for
    // both families is a namespace-level constant table.
    for (const Allele& a : alleles) {
        if (a.caractere == c && a.symbole == symbole)
            return &a;
    }
    // Reaching a throw during constant evaluation makes the expression non-constant, which is how
    // an unknown symbol turns into a build error.
    throw "allèle inconnu";
}

// The counter of a symbol follows the caption, whatever the label's name.
constexpr Compteur compteurDuSymbole(Caractere c, std::string_view s) {
    using enum Compteur;
    switch (c) {
    // The X symbol is matched with its leading blank, " X", exactly as kX spells it; a bare "X"
    // would fall through to the throw.
    case Sexe: if (s == " X") return NbX; if (s == "Y") return NbY; break;
    case Cheveux: if (s == "Br") return NbChxBr; if (s == "bl") return NbChxBl; if (s == "rx") return NbChxRx; break;
    // Family 1 spells blue eyes "b" and family 2 spells them "bl"; both count on NbYxBl, so the
    // screens share one counter per eye colour.
    case Yeux: if (s == "M") return NbYxMar; if (s == "b" || s == "bl") return NbYxBl; break;
    case Nez: if (s == "Pt") return NbNezPt; if (s == "lg") return NbNezLg; break;
    case Levres: if (s == "Ep") return NbLvEp; if (s == "m") return NbLvMin; break;
    case Menton: if (s == "F") return NbMentF; if (s == "nf") return NbMentNf; break;
    case GroupeSanguin: if (s == "A") return NbGSA; if (s == "B") return NbGSB; if (s == "O") return NbGSO; break;
    case Rhesus: if (s == "+") return NbRhP; if (s == "-") return NbRhM; break;
    }
    // Reached only for a symbol with no counter for its character, which, as in chercher, fails
    // the build.
    throw "symbole sans compteur";
}

// The names of a parent's two chromosome bars for one character, left then right.
struct Barres {
    std::string_view gauche, droite;
};

// The bars and the way to them are named alike on both screens: [Parent][Caractere].
constexpr std::array<std::array<Barres, kNbCaracteres>, 2> kBarres{{
    {{{"ChrX1", "ChrX2"}, {"ChrMereChxBr", "ChrMereChxBl"}, {"ChrMereYx1", "ChrMereYx2"},
      {"ChrMereNez1", "ChrMereNez2"}, {"ChrMereLev1", "ChrMereLev2"}, {"ChrMereMent1", "ChrMereMent2"},
      {"ChrMereGS1", "ChrMereGS2"}, {"ChrMereRhesus1", "ChrMereRhesus2"}}},
    {{{"ChrX3", "ChrY"}, {"ChrPereChxBl1", "ChrPereChxBl2"}, {"ChrPereYx1", "ChrPereYx2"},
      {"ChrPereNez1", "ChrPereNez2"}, {"ChrPereLev1", "ChrPereLev2"}, {"ChrPereMent1", "ChrPereMent2"},
      {"ChrPereGS1", "ChrPereGS2"}, {"ChrPereRhesus1", "ChrPereRhesus2"}}},
}};

// The control that opens each parent's pair, indexed like kBarres by [Parent][Caractere]; both
// tables rely on Mere and Pere being 0 and 1 and on Caractere's declared order.
constexpr std::array<std::array<std::string_view, kNbCaracteres>, 2> kAcces{{
    {"LblSexeMere", "ImgChxMere", "ImgYxMere", "ImgNezMere", "ImgBoucheMere", "ImgMentonMere", "LblGSMere",
     "LblRhesusMere"},
    {"LblSexePere", "ImgChxPere", "ImgYxPere", "ImgNezPere", "ImgBouchePere", "ImgMentonPere", "LblGSPere",
     "LblRhesusPere"},
}};

// One parent's character as the family tables give it: symbol and label of each bar, and the
// parent's phenotype. The sex bars carry no label of their own: the bar stands for it.
struct Ligne {
    // Each symbol must exist in the family's table under that character and be known to
    // compteurDuSymbole; the sex labels stay empty because genotype() puts the bar names in their
    // place.
    std::string_view symboleGauche, etiquetteGauche, symboleDroite, etiquetteDroite;
    // Empty only on the sex rows; every other row gives the parent's own visible look.
    std::optional<PhenotypeId> phenotype;
};

// Looks up each side's allele and counter from its symbol, then picks the bar and access names by
// parent and character. For family 1, Mere, Cheveux, the row "Br"/"AllBr", "bl"/"AllBl" gives left
// (Br, "AllBr", "ChrMereChxBr", NbChxBr), right (bl, "AllBl", "ChrMereChxBl", NbChxBl) and access
// "ImgChxMere".
constexpr GenotypeParent genotype(std::span<const Allele> alleles, Parent p, Caractere c, const Ligne& l) {
    const Barres& b = kBarres[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)];
    // For the sex the label is the bar itself, so the father's right-hand sex label becomes
    // "ChrY".
    const bool sexe = c == Sexe;
    return {
        {chercher(alleles, c, l.symboleGauche), sexe ? b.gauche : l.etiquetteGauche, b.gauche,
         compteurDuSymbole(c, l.symboleGauche)},
        {chercher(alleles, c, l.symboleDroite), sexe ? b.droite : l.etiquetteDroite, b.droite,
         compteurDuSymbole(c, l.symboleDroite)},
        l.phenotype,
        kAcces[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)],
    };
}

using Lignes = std::array<Ligne, kNbCaracteres>;

// Rows must come in Caractere order, l[0] for the sex through l[7] for Rhesus, because
// Famille::genotype reads the result by the character's value; a row out of place would be looked
// up under the wrong character.
constexpr std::array<GenotypeParent, kNbCaracteres> parent(std::span<const Allele> alleles, Parent p,
                                                            const Lignes& l) {
    return {genotype(alleles, p, Sexe, l[0]),    genotype(alleles, p, Cheveux, l[1]),
            genotype(alleles, p, Yeux, l[2]),    genotype(alleles, p, Nez, l[3]),
            genotype(alleles, p, Levres, l[4]),  genotype(alleles, p, Menton, l[5]),
            genotype(alleles, p, GroupeSanguin, l[6]), genotype(alleles, p, Rhesus, l[7])};
}

using enum PhenotypeId;

// Family 1's mother has two "nf" for the chin and mixed pairs everywhere else; the last column is
// her own look, e.g. codominant "A" with "B" gives GroupeAB.
constexpr Lignes kMere1{{
    {" X", "", " X", "", std::nullopt},
    {"Br", "AllBr", "bl", "AllBl", CheveuxBruns},
    {"M", "AllYxMar", "b", "AllYxBl1", YeuxMarron},
    {"Pt", "AllPtNez", "lg", "AllLgNez", NezPetit},
    {"Ep", "AllLvEp", "m", "AllLvMin", LevresEpaisses},
    {"nf", "AllMentNf", "nf", "AllMentNf2", MentonNonFendu},
    {"A", "AllGSA", "B", "AllGSB", GroupeAB},
    {"+", "AllRhesusP", "-", "AllRhesusM1", RhesusPositif},
}};
// Family 1's father carries the same allele twice on every character except the chin ("nf" with
// "F") and the sex (" X" with "Y").
constexpr Lignes kPere1{{
    {" X", "", "Y", "", std::nullopt},
    {"bl", "AllChxBl2", "bl", "AllChxBl3", CheveuxBlonds},
    {"b", "AllYxBl2", "b", "AllYxBl3", YeuxBleus},
    {"lg", "AllLgNez2", "lg", "AllLgNez3", NezLong},
    {"m", "AllLvMin2", "m", "AllLvMin3", LevresMinces},
    {"nf", "AllMentNf3", "F", "AllMentF", MentonFendu},
    {"O", "AllGSO1", "O", "AllGSO2", GroupeO},
    {"-", "AllRhesusM2", "-", "AllRhesusM3", RhesusNegatif},
}};

// On the second screen many labels carry a symbol their name does not suggest (AllBr shows "rx").
constexpr Lignes kMere2{{
    {" X", "", " X", "", std::nullopt},
    {"rx", "AllBr", "rx", "AllBl", CheveuxRoux},
    {"bl", "AllYxBl1", "bl", "AllYxBl2", YeuxBleus},
    {"Pt", "AllPtNez", "lg", "AllLgNez", NezPetit},
    {"Ep", "AllLvEp", "m", "AllLvMin", LevresEpaisses},
    {"nf", "AllMentNf", "F", "AllMentF", MentonFendu},
    {"A", "AllGSA", "O", "AllGSB", GroupeA},
    {"+", "AllRhesusP", "-", "AllRhesusM1", RhesusPositif},
}};
// In family 2's father the dominant allele wins the mixed pairs: "rx" with "Br" gives brown hair,
// "M" with "bl" brown eyes and "B" with "O" group B.
constexpr Lignes kPere2{{
    {" X", "", "Y", "", std::nullopt},
    {"rx", "AllChxBl2", "Br", "AllChxBl3", CheveuxBruns},
    {"M", "AllYxBl3", "bl", "AllYxBl4", YeuxMarron},
    {"lg", "AllLgNez2", "lg", "AllLgNez3", NezLong},
    {"m", "AllLvMin2", "m", "AllLvMin3", LevresMinces},
    {"nf", "AllMentNf3", "nf", "AllMentNf2", MentonNonFendu},
    {"B", "AllGSO1", "O", "AllGSO2", GroupeB},
    {"+", "AllRhesusM2", "-", "AllRhesusM3", RhesusPositif},
}};

// compteurAbsent names the hair counter with no allele here. Family 1's hair alleles are "Br" and
// "bl", so NbChxRx never rises, and family 2 lacks NbChxBl for the same reason. The genotype
// pointers and the span both refer to kAlleles1, so each allele has one address and can be
// compared by pointer.
constexpr Famille kFamille1{
    1, "Famille1:", Compteur::NbChxRx,
    {parent(kAlleles1, Parent::Mere, kMere1), parent(kAlleles1, Parent::Pere, kPere1)},
    kAlleles1,
};
constexpr Famille kFamille2{
    2, "Famille 2:", Compteur::NbChxBl,
    {parent(kAlleles2, Parent::Mere, kMere2), parent(kAlleles2, Parent::Pere, kPere2)},
    kAlleles2,
};

// Entries must stay in PhenotypeId order, since phenotype() indexes by the id's value and the
// static_assert below checks it. The sex entries have no portrait or recap and are the only ones
// with a plural wording; only blood group and Rhesus have a child label.
constexpr std::array<Phenotype, kNbPhenotypes> kPhenotypes{{
    {Fille, Sexe, "", "", "", {"", "une fille", "une fille", "des filles"}},
    {Garcon, Sexe, "", "", "", {"", "un garçon", "un garçon", "des garçons"}},
    {CheveuxBruns, Cheveux, "cheveux bruns", "cheveux bruns", "",
     {"aux cheveux bruns", "les cheveux bruns", "des cheveux bruns", ""}},
    {CheveuxBlonds, Cheveux, "cheveux blonds", "cheveux blonds", "",
     {"aux cheveux blonds", "les cheveux blonds", "des cheveux blonds", ""}},
    {CheveuxRoux, Cheveux, "cheveux roux", "cheveux roux", "",
     {"aux cheveux roux", "les cheveux roux", "des cheveux roux", ""}},
    {YeuxMarron, Yeux, "yeux marron", "yeux marron", "", {"aux yeux marron", "les yeux marron", "des yeux marron", ""}},
    {YeuxBleus, Yeux, "yeux bleus", "yeux bleus", "", {"aux yeux bleus", "les yeux bleus", "des yeux bleus", ""}},
    {NezPetit, Nez, "petit nez", "nez petit", "", {"au petit nez", "un petit nez", "un petit nez", ""}},
    {NezLong, Nez, "long nez", "nez long", "", {"au nez long", "un nez long", "un nez long", ""}},
    {LevresEpaisses, Levres, "lèvres épaisses", "lèvres épaisses", "",
     {"aux lèvres épaisses", "les lèvres épaisses", "des lèvres épaisses", ""}},
    {LevresMinces, Levres, "lèvres minces", "lèvres minces", "",
     {"aux lèvres minces", "les lèvres minces", "des lèvres minces", ""}},
    {MentonFendu, Menton, "menton fendu", "menton fendu", "",
     {"au menton fendu", "un menton fendu", "un menton fendu", ""}},
    {MentonNonFendu, Menton, "menton non fendu", "menton non fendu", "",
     {"au menton non fendu", "un menton non fendu", "un menton non fendu", ""}},
    {GroupeA, GroupeSanguin, "Groupe sanguin A", "groupe sanguin  A", "Groupe Sanguin A",
     {"au groupe sanguin A", "le groupe sanguin A", "le groupe sanguin A", ""}},
    {GroupeB, GroupeSanguin, "Groupe sanguin B", "groupe sanguin B", "Groupe Sanguin B",
     {"au groupe sanguin B", "le groupe sanguin B", "le groupe sanguin B", ""}},
    {GroupeAB, GroupeSanguin, "Groupe sanguin AB", "groupe sanguin AB", "Groupe Sanguin AB",
     {"au groupe sanguin AB", "le groupe sanguin AB", "le groupe sanguin AB", ""}},
    {GroupeO, GroupeSanguin, "Groupe sanguin O", "groupe sanguin O", "Groupe Sanguin O",
     {"au groupe sanguin O", "le groupe sanguin O", "le groupe sanguin O", ""}},
    {RhesusPositif, Rhesus, "Groupe Rhésus +", "groupe rhésus +", "Groupe rhésus +",
     {"au rhésus +", "le rhésus +", "le rhésus +", ""}},
    {RhesusNegatif, Rhesus, "Groupe Rhésus -", "groupe rhésus -", "Groupe rhésus -",
     {"au rhésus -", "le rhésus -", "le rhésus -", ""}},
}};

// Stops at the first entry whose id differs from its index; through the static_assert, a reordered
// entry becomes a build error.
constexpr bool phenotypesEnOrdre() {
    for (std::size_t i = 0; i < kPhenotypes.size(); ++i) {
        if (static_cast<std::size_t>(kPhenotypes[i].id) != i)
            return false;
    }
    return true;
}
static_assert(phenotypesEnOrdre(), "kPhenotypes is indexed by PhenotypeId");

// One instruction per character in Caractere order: the sex entry asks for a chromosome click, the
// others name the gene and say it has 2 alleles.
constexpr std::array<std::string_view, kNbCaracteres> kDescriptions{
    "Cliquez sur le chromosome de votre choix.",
    "Voici la paire de chromosomes portant le gène pour la couleur des cheveux. Ce gène présente 2 allèles: "
    "choisissez!",
    "Voici la paire de chromosomes portant le gène pour la couleur des yeux. Ce gène présente 2 allèles: "
    "choisissez!",
    "Voici la paire de chromosomes portant le gène pour la taille du nez. Ce gène présente 2 allèles: "
    "choisissez!",
    "Voici la paire de chromosomes portant le gène pour l'épaisseur des lèvres. Ce gène présente 2 allèles: "
    "choisissez!",
    "Voici la paire de chromosomes portant le gène pour la forme du menton. Ce gène présente 2 allèles: "
    "choisissez!",
    "Voici la paire de chromosomes portant le gène pour le groupe sanguin. Ce gène présente 2 allèles: "
    "choisissez!",
    "Voici la paire de chromosomes portant le gène pour le facteur Rhésus. Ce gène présente 2 allèles: "
    "choisissez!",
};

// Names follow Compteur's declared order because nom() reads them by the counter's value; a
// counter added to the enum needs its name at the same place here, as nothing ties the two
// together.
constexpr std::array<std::string_view, kNbCompteurs> kNomsCompteurs{
    "NbSexe", "NbY",     "NbX",     "NbChx",   "NbChxBr", "NbChxBl",  "NbChxRx", "NbYx",    "NbYxMar",
    "NbYxBl", "NbNez",   "NbNezLg", "NbNezPt", "NbLv",    "NbLvEp",   "NbLvMin", "NbMent",  "NbMentF",
    "NbMentNf", "NbGS",  "NbGSA",   "NbGSB",   "NbGSO",   "NbRh",     "NbRhP",   "NbRhM",
};

} // namespace

// Valid for every PhenotypeId because the static_assert guarantees that entry i has id i.
const Phenotype& phenotype(PhenotypeId id) { return kPhenotypes[static_cast<std::size_t>(id)]; }

// The sex entries have empty recap titles, so their names are written here instead.
std::string nomDuPhenotype(PhenotypeId id) {
    if (id == Fille)
        return "fille";
    if (id == Garcon)
        return "garçon";
    // The recap's wording, whose blanks are not always single ("groupe sanguin  A").
    std::string mots;
    // Keeps a blank only when the last kept character is not a blank, which drops leading blanks
    // and collapses runs: "groupe sanguin  A" becomes "groupe sanguin A".
    for (char ch : phenotype(id).recap)
        if (ch != ' ' || (!mots.empty() && mots.back() != ' '))
            mots += ch;
    // A single trailing blank can survive the loop, so it is trimmed here; a recap made only of
    // blanks yields an empty string.
    while (!mots.empty() && mots.back() == ' ')
        mots.pop_back();
    return mots;
}

// Trims blanks at both ends without copying, e.g. " X" gives "X"; the result views the allele's
// own symbol.
std::string_view symbole(const Allele& a) {
    std::string_view s = a.symbole;
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Indexed by the character's value, which kDescriptions follows in Caractere order.
std::string_view description(Caractere c) { return kDescriptions[static_cast<std::size_t>(c)]; }

std::string_view nom(Compteur c) { return kNomsCompteurs[static_cast<std::size_t>(c)]; }

// The counter of all picks for a character; resolution's decider waits until this total reaches 2
// before testing any row.
Compteur compteurTotal(Caractere c) {
    switch (c) {
    case Sexe: return Compteur::NbSexe;
    case Cheveux: return Compteur::NbChx;
    case Yeux: return Compteur::NbYx;
    case Nez: return Compteur::NbNez;
    case Levres: return Compteur::NbLv;
    case Menton: return Compteur::NbMent;
    case GroupeSanguin: return Compteur::NbGS;
    case Rhesus: return Compteur::NbRh;
    }
    return Compteur::NbSexe; // not reached: every Caractere is handled above
}

std::size_t rangDeLaFamille(int numero) {
    assert(numero == 1 || numero == 2);
    // Without assertions a wrong number reads family 1 rather than past the end of a table.
    return numero == 2 ? 1 : 0;
}

// Ordered by rank, so rangDeLaFamille sends 1 to kFamille1 and 2 to kFamille2; the returned
// reference is to static data and stays valid.
const Famille& familleNumero(int numero) {
    static constexpr std::array<const Famille*, kFamilles.size()> kParRang{&kFamille1, &kFamille2};
    return *kParRang[rangDeLaFamille(numero)];
}

} // namespace brassolie
