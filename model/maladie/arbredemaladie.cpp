/*
 * Looks up, numbers, checks and describes the people of a disease family tree. People are found by
 * id, named by generation numeral and rank ("II-3"), and linked through couples and their
 * children. defautDeLArbre validates the whole tree, and nomAccessible words one person for a
 * screen reader. Every lookup is a linear scan of personnes or couples, and ranks depend on the
 * order of personnes, which defautDeLArbre requires to run by non-decreasing generation.
 */
#include "arbredemaladie.h"

#include <algorithm>
#include <set>

namespace brassolie {

namespace {

// One numeral per generation, starting from I; numero() reads entry generation minus 1 only after
// checking the range.
constexpr std::array<std::string_view, kGenerationsMax> kRomains{"I", "II", "III", "IV"};

} // namespace

// Returns the first position holding the id; once defautDeLArbre passes, ids are unique, so it is
// the only one.
std::optional<std::size_t> ArbreDeMaladie::indice(int id) const {
    for (std::size_t i = 0; i < personnes.size(); ++i)
        if (personnes[i].id == id)
            return i;
    return std::nullopt;
}

const PersonneMalade* ArbreDeMaladie::personne(int id) const {
    const auto i = indice(id);
    return i ? &personnes[*i] : nullptr;
}

std::string ArbreDeMaladie::numero(int id) const {
    const PersonneMalade* p = personne(id);
    if (!p || p->generation < 1 || p->generation > kGenerationsMax)
        return {};
    // Counts people of the same generation up to and including this one in personnes' order: with
    // generations 1, 1, 2, 2, 2 and the fifth person's id, the result is "II-3". An unknown id or
    // out-of-range generation gives an empty string.
    int rang = 0;
    for (const PersonneMalade& q : personnes) {
        if (q.generation == p->generation)
            ++rang;
        if (q.id == id)
            break;
    }
    return std::string(kRomains[std::size_t(p->generation - 1)]) + "-" + std::to_string(rang);
}

// The inverse of numero(), rebuilding each person's number in turn, so every call scans personnes
// once per person.
std::optional<int> ArbreDeMaladie::idDuNumero(const std::string& n) const {
    for (const PersonneMalade& p : personnes)
        if (numero(p.id) == n)
            return p.id;
    return std::nullopt;
}

// Returns the other member of the first couple naming this id, so a person in several couples only
// gets the first partner.
std::optional<int> ArbreDeMaladie::conjointDe(int id) const {
    for (const CoupleMalade& c : couples) {
        if (c.mere == id)
            return c.pere;
        if (c.pere == id)
            return c.mere;
    }
    return std::nullopt;
}

// Children are the people whose mother and father both match the couple's, in personnes' order.
std::vector<int> ArbreDeMaladie::enfantsDe(const CoupleMalade& c) const {
    std::vector<int> enfants;
    for (const PersonneMalade& p : personnes)
        if (p.mere == c.mere && p.pere == c.pere)
            enfants.push_back(p.id);
    return enfants;
}

// Returns the first fault found as a French message, or an empty string when the tree passes. The
// checks run in this order: size; ids, generation range and order in one pass; couples; the "?"
// couple index; then each person's parents.
std::string defautDeLArbre(const ArbreDeMaladie& arbre) {
    if (arbre.personnes.size() > kPersonnesMax)
        return "L'arbre a plus de 40 personnes.";
    std::set<int> ids;
    int generation = 1;
    for (const PersonneMalade& p : arbre.personnes) {
        if (!ids.insert(p.id).second)
            return "Deux personnes ont le même numéro.";
        if (p.generation < 1 || p.generation > kGenerationsMax)
            return "L'arbre a plus de 4 générations.";
        // generation holds the last generation seen, so a person of generation 1 listed after one
        // of generation 2 fails here.
        if (p.generation < generation)
            return "Les personnes ne sont pas rangées par génération.";
        generation = p.generation;
    }
    for (const CoupleMalade& c : arbre.couples) {
        const PersonneMalade *m = arbre.personne(c.mere), *p = arbre.personne(c.pere);
        if (!m || !p || !m->femme || p->femme)
            return "Un couple n'est pas formé d'une femme et d'un homme de l'arbre.";
    }
    // coupleEnQuestion is an index into couples, so it must be below their count.
    if (arbre.coupleEnQuestion && *arbre.coupleEnQuestion >= arbre.couples.size())
        return "Le couple « ? » n'est pas dans l'arbre.";
    for (const PersonneMalade& p : arbre.personnes) {
        if (p.mere.has_value() != p.pere.has_value())
            return "Une personne n'a qu'un parent dans l'arbre.";
        if (p.porteurConnu && p.atteint)
            return "Un porteur connu doit être sain.";
        // A spouse from outside the family may have no parents here, and the first generation
        // cannot hold one.
        if (p.conjoint && (p.mere || p.generation == 1))
            return "Un conjoint vient d'une autre famille : il n'a pas de parents dans l'arbre.";
        if (!p.mere)
            continue;
        const PersonneMalade *m = arbre.personne(*p.mere), *pe = arbre.personne(*p.pere);
        const bool enCouple = std::any_of(arbre.couples.begin(), arbre.couples.end(), [&](const CoupleMalade& c) {
            return c.mere == *p.mere && c.pere == *p.pere;
        });
        // Both parents must exist, be listed together as a couple, and sit exactly one generation
        // above the child.
        if (!m || !pe || !enCouple || m->generation + 1 != p.generation || pe->generation + 1 != p.generation)
            return "Les parents d'une personne ne forment pas un couple de la génération au-dessus.";
    }
    return {};
}

std::string nomAccessible(const ArbreDeMaladie& arbre, int id) {
    const PersonneMalade* p = arbre.personne(id);
    if (!p)
        return {};
    std::string nom = arbre.numero(id) + (p->femme ? ", fille, " : ", garçon, ");
    // Gives "atteinte" or "atteint" when affected, and otherwise "saine" or "sain".
    nom += p->atteint ? (p->femme ? "atteinte" : "atteint") : "sain" + std::string(p->femme ? "e" : "");
    if (p->porteurConnu)
        nom += p->femme ? ", porteuse connue" : ", porteur connu";
    if (p->mere) {
        // The parents from the left, as the tree shows them.
        std::array<int, 2> parents{*p->pere, *p->mere};
        if (arbre.indice(parents[1]) < arbre.indice(parents[0]))
            std::swap(parents[0], parents[1]);
        nom += (p->femme ? ", fille de " : ", fils de ") + arbre.numero(parents[0]) + " et " + arbre.numero(parents[1]);
    } else if (p->conjoint) {
        if (const auto autre = arbre.conjointDe(id))
            nom += ", conjoint" + std::string(p->femme ? "e" : "") + " de " + arbre.numero(*autre);
    }
    return nom;
}

} // namespace brassolie
