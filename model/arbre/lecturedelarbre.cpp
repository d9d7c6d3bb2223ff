/*
 * Works out from the rule table alone how the tree marks and names each look. looksDu orders a
 * character's looks as genotypesDu() lists its pairs, and codominant() decides whether symbols
 * follow that order or carry letters; the fill, the legend and the text under the symbol all go
 * through both, so they agree. The persons' texts add the tree's numbers and each family's writing
 * of the alleles.
 */
#include "lecturedelarbre.h"

#include <algorithm>

namespace brassolie {

namespace {

// The looks of a character from the strongest allele's to the weakest's, as its pairs come in
// the rule table.
std::vector<PhenotypeId> looksDu(Caractere c) {
    std::vector<PhenotypeId> looks;
    // A look is kept where it first appears; pairs with no look are skipped.
    for (const Genotype& g : genotypesDu(c))
        if (const auto look = phenotypeDe(g); look && std::find(looks.begin(), looks.end(), *look) == looks.end())
            looks.push_back(*look);
    return looks;
}

// Some pair shows a look that neither of its alleles shows alone: the alleles share the look,
// and no look is stronger than another.
bool codominant(Caractere c) {
    // A pair of A and B shows AB, neither AA's look nor BB's, so this answers true; brown with
    // blue shows brown and does not.
    for (const Genotype& g : genotypesDu(c))
        if (g.premier != g.second && phenotypeDe(g) != phenotypeDeLaPaire(g.premier, g.premier) &&
            phenotypeDe(g) != phenotypeDeLaPaire(g.second, g.second))
            return true;
    return false;
}

std::string apres(std::string_view mot, const std::string& phrase) {
    // The last match counts; without one the whole phrase is returned.
    const auto at = phrase.rfind(mot);
    return at == std::string::npos ? phrase : phrase.substr(at + mot.size());
}

} // namespace

Remplissage remplissageDuLook(Caractere c, PhenotypeId look) {
    // Any such pair makes every look of the character written, not only the shared one.
    if (codominant(c))
        return Remplissage::Ecrit;
    const std::vector<PhenotypeId> looks = looksDu(c);
    // With three looks the first is empty, the middle half filled, the last filled; with a single
    // look, empty.
    if (looks.size() < 2 || look == looks.front())
        return Remplissage::Vide;
    return look == looks.back() ? Remplissage::Plein : Remplissage::Moitie;
}

// The group's letters: the look's name after its last blank (« groupe sanguin AB » -> « AB »).
std::string ecritSousLeSymbole(Caractere c, PhenotypeId look) {
    return remplissageDuLook(c, look) == Remplissage::Ecrit ? apres(" ", nomDuPhenotype(look)) : std::string();
}

std::vector<EntreeDeLegende> legendeDuCaractere(Caractere c) {
    std::vector<EntreeDeLegende> legende;
    if (c == Caractere::Sexe)
        return legende;
    for (PhenotypeId look : looksDu(c))
        legende.push_back({look, remplissageDuLook(c, look), nomDuPhenotype(look), ecritSousLeSymbole(c, look)});
    constexpr auto ordre = [](Remplissage m) {
        switch (m) {
        case Remplissage::Plein: return 0;
        case Remplissage::Moitie: return 1;
        case Remplissage::Vide: return 2;
        case Remplissage::Ecrit: return 3;
        }
        return 3;
    };
    // A stable sort keeps looksDu() order within each fill.
    std::stable_sort(legende.begin(), legende.end(),
                     [&](const EntreeDeLegende& a, const EntreeDeLegende& b) { return ordre(a.remplissage) < ordre(b.remplissage); });
    return legende;
}

std::string noteDesEcritures(Caractere c) {
    std::string note;
    for (AlleleCommun a : allelesDu(c)) {
        // Alleles written alike are left out; the others are joined with « ; ».
        if (ecriture(a, 1) == ecriture(a, 2))
            continue;
        if (!note.empty())
            note += " ; ";
        note += std::string(ecriture(a, 1)) + " (famille 1) et " + std::string(ecriture(a, 2)) +
                " (famille 2) : le même allèle";
    }
    return note;
}

std::string allelesEcrits(const Personne& p, Caractere c) { return ecriture(p.genotype(c), p.famille); }

std::string lectureDeLaPersonne(const Arbre& arbre, int id, Caractere c, bool avecAlleles) {
    const Personne* p = arbre.personne(id);
    // An unknown id gives an empty text.
    if (!p)
        return {};
    std::string phrase = arbre.numero(id) + ", " + nomDuPhenotype(p->fille() ? PhenotypeId::Fille : PhenotypeId::Garcon);
    if (c != Caractere::Sexe)
        if (const auto look = p->phenotype(c))
            phrase += ", " + nomDuPhenotype(*look);
    if (avecAlleles) {
        // Alleles come in the genotype's order, not mother then father, each in the person's own
        // family's writing.
        const Genotype g = p->genotype(c);
        phrase += ", allèles " + std::string(ecriture(g.premier, p->famille)) + " et " +
                  std::string(ecriture(g.second, p->famille));
    }
    // Parents are named only when both are in the tree, never in generation I.
    if (p->mere && p->pere)
        phrase += std::string(p->fille() ? ", fille de " : ", fils de ") + arbre.numero(*p->mere) + " et " +
                  arbre.numero(*p->pere);
    return phrase;
}

} // namespace brassolie
