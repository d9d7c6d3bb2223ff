#include "allelescommuns.h"

#include <array>
#include <cassert>

namespace brassolie {

namespace {

using enum AlleleCommun;
using enum Caractere;
using enum PhenotypeId;

// One row per allele. `rang`: within a character the higher rank hides the lower; two different
// alleles of equal rank are codominant (their look is in kCodominants). `seul` is the look the
// allele shows when it wins or comes twice; `deuxFois` is false for Y, which never comes twice.
struct RegleDAllele {
    AlleleCommun allele;
    Caractere caractere;
    std::string_view famille1, famille2; // how each screen writes it
    int rang;
    PhenotypeId seul;
    bool deuxFois = true;
};

// The rule table. Hair: Br hides bl and rx, bl hides rx; blood groups: A and B codominant, O hidden.
constexpr std::array<RegleDAllele, kNbAllelesCommuns> kRegles{{
    {X, Sexe, " X", " X", 0, Fille},
    {Y, Sexe, "Y", "Y", 1, Garcon, false},
    {Brun, Cheveux, "Br", "Br", 2, CheveuxBruns},
    {Blond, Cheveux, "bl", "bl", 1, CheveuxBlonds},
    {Roux, Cheveux, "rx", "rx", 0, CheveuxRoux},
    {Marron, Yeux, "M", "M", 1, YeuxMarron},
    {Bleu, Yeux, "b", "bl", 0, YeuxBleus},
    {Petit, Nez, "Pt", "Pt", 1, NezPetit},
    {Long, Nez, "lg", "lg", 0, NezLong},
    {Epaisses, Levres, "Ep", "Ep", 1, LevresEpaisses},
    {Minces, Levres, "m", "m", 0, LevresMinces},
    {Fendu, Menton, "F", "F", 1, MentonFendu},
    {NonFendu, Menton, "nf", "nf", 0, MentonNonFendu},
    {A, GroupeSanguin, "A", "A", 1, GroupeA},
    {B, GroupeSanguin, "B", "B", 1, GroupeB},
    {O, GroupeSanguin, "O", "O", 0, GroupeO},
    {Plus, Rhesus, "+", "+", 1, RhesusPositif},
    {Moins, Rhesus, "-", "-", 0, RhesusNegatif},
}};

struct Codominance {
    AlleleCommun premier, second;
    PhenotypeId phenotype;
};
constexpr std::array kCodominants{Codominance{A, B, GroupeAB}};

constexpr bool reglesEnOrdre() {
    for (std::size_t i = 0; i < kRegles.size(); ++i)
        if (static_cast<std::size_t>(kRegles[i].allele) != i)
            return false;
    return true;
}
static_assert(reglesEnOrdre(), "kRegles is indexed by AlleleCommun");

const RegleDAllele& regle(AlleleCommun a) { return kRegles[static_cast<std::size_t>(a)]; }

// The alleles of each character, in the table's order.
const std::array<std::vector<AlleleCommun>, kNbCaracteres>& parCaractere() {
    static const auto kParCaractere = [] {
        std::array<std::vector<AlleleCommun>, kNbCaracteres> p;
        for (const RegleDAllele& r : kRegles)
            p[static_cast<std::size_t>(r.caractere)].push_back(r.allele);
        return p;
    }();
    return kParCaractere;
}

} // namespace

AlleleCommun alleleCommun(const Allele& allele) {
    // Both families' captions are in the table; the blanks of " X" are part of the caption.
    for (const RegleDAllele& r : kRegles)
        if (r.caractere == allele.caractere && (r.famille1 == allele.symbole || r.famille2 == allele.symbole))
            return r.allele;
    assert(false && "allele of neither family");
    return X;
}

Caractere caractereDe(AlleleCommun a) { return regle(a).caractere; }

std::span<const AlleleCommun> allelesDu(Caractere c) { return parCaractere()[static_cast<std::size_t>(c)]; }

std::string_view ecriture(AlleleCommun a, int famille) {
    std::string_view s = famille == 2 ? regle(a).famille2 : regle(a).famille1;
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

std::string ecriture(Genotype g, int famille) {
    return std::string(ecriture(g.premier, famille)) + " " + std::string(ecriture(g.second, famille));
}

std::optional<PhenotypeId> phenotypeDeLaPaire(AlleleCommun a, AlleleCommun b) {
    const RegleDAllele& ra = regle(a);
    const RegleDAllele& rb = regle(b);
    if (ra.caractere != rb.caractere)
        return std::nullopt;
    if (a == b)
        return ra.deuxFois ? std::optional(ra.seul) : std::nullopt;
    if (ra.rang != rb.rang)
        return ra.rang > rb.rang ? ra.seul : rb.seul;
    for (const Codominance& c : kCodominants)
        if (Genotype::de(a, b) == Genotype::de(c.premier, c.second))
            return c.phenotype;
    return std::nullopt;
}

std::vector<Genotype> genotypesDu(Caractere c) {
    std::vector<Genotype> g;
    const auto alleles = allelesDu(c);
    for (std::size_t i = 0; i < alleles.size(); ++i)
        for (std::size_t j = i; j < alleles.size(); ++j)
            if (phenotypeDeLaPaire(alleles[i], alleles[j]))
                g.push_back({alleles[i], alleles[j]});
    return g;
}

} // namespace brassolie
