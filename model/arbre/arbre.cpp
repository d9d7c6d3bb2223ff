/*
 * Keeps the family tree as one sorted list of people plus the couples of generation II, and
 * rebuilds a tree from saved lists after checking them. Additions go through ajouter(), which
 * refuses a child once its parents have kEnfantsParCouple children or ids have passed kIdMax, then
 * sorts again with ranger(). The refusDUnEnfant() overloads let callers ask the same question
 * beforehand. depuis() decides the phenotypes, then runs refusDeLArbre(), whose checks each return
 * one message. Only if every check passes does it fill a tree, setting the next id past every id
 * read and sorting the list.
 */
#include "arbre.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

namespace brassolie {

namespace {

// Index 0 stays unused, since numero() rejects generations outside 1 to 3.
constexpr std::array<std::string_view, 4> kRomains{"", "I", "II", "III"};

} // namespace

Arbre::Arbre() {
    for (int numero : kFamilles)
        for (Parent p : kParents) {
            Personne personne = Personne::parentDeLaFamille(familleNumero(numero), p);
            personne.id = prochainId_++;
            personnes_.push_back(personne);
        }
}

const Personne* Arbre::personne(int id) const {
    const auto i = std::find_if(personnes_.begin(), personnes_.end(), [id](const Personne& p) { return p.id == id; });
    return i == personnes_.end() ? nullptr : &*i;
}

std::vector<int> Arbre::generation(int numero) const {
    std::vector<int> ids;
    for (const Personne& p : personnes_)
        if (p.generation == numero)
            ids.push_back(p.id);
    return ids;
}

std::string Arbre::numero(int id) const {
    const Personne* p = personne(id);
    if (!p || p->generation < 1 || p->generation > 3)
        return {};
    const std::vector<int> ids = generation(p->generation);
    // 1-based position within the sorted generation; for example, the third person of generation
    // II reads "II-3".
    const auto place = std::find(ids.begin(), ids.end(), id) - ids.begin() + 1;
    return std::string(kRomains[std::size_t(p->generation)]) + "-" + std::to_string(place);
}

std::optional<int> Arbre::ajouterEnfantDeLaFamille(const Famille& famille, const Enfant& enfant) {
    // A couple of the tree makes its children through ajouterEnfantALaMain().
    if (!enfant.complet() || !estUneFamille(famille.numero))
        return std::nullopt;
    Personne personne = Personne::enfantDeLaFamille(famille, enfant);
    // Generation I holds each family's mother then father, family 1 first.
    const std::size_t mere = 2 * rangDeLaFamille(famille);
    personne.mere = personnes_[mere].id;
    personne.pere = personnes_[mere + 1].id;
    // Gives nullopt when ajouter() refuses, so a full family adds nobody.
    return ajouter(std::move(personne));
}

// The checks run in this order and the first failing one is the refusal reported; a missing
// person, or one outside generation II, gives kPasDeLaGenerationII before anything else.
std::optional<std::string_view> Arbre::refusDuCouple(int a, int b) const {
    const Personne* pa = personne(a);
    const Personne* pb = personne(b);
    if (!pa || !pb || pa->generation != 2 || pb->generation != 2)
        return kPasDeLaGenerationII;
    if (pa->famille == pb->famille)
        return kMemeFamille;
    if (pa->fille() == pb->fille())
        return kMemeSexe;
    if (coupleDe(a) || coupleDe(b))
        return kDejaEnCouple;
    if (couples_.size() >= kCouplesMax)
        return kTropDeCouples;
    return std::nullopt;
}

std::optional<std::size_t> Arbre::formerCouple(int a, int b) {
    if (refusDuCouple(a, b))
        return std::nullopt;
    const bool aEstLaMere = personne(a)->fille();
    // Stored mother first, whatever order a and b came in.
    couples_.push_back({aEstLaMere ? a : b, aEstLaMere ? b : a});
    ranger();
    return couples_.size() - 1;
}

std::vector<int> Arbre::enfantsDuCouple(std::size_t couple) const {
    std::vector<int> ids;
    if (couple >= couples_.size())
        return ids;
    for (const Personne& p : personnes_)
        if (p.mere == couples_[couple].mere && p.pere == couples_[couple].pere)
            ids.push_back(p.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::optional<std::size_t> Arbre::coupleDe(int id) const {
    for (std::size_t k = 0; k < couples_.size(); ++k)
        if (couples_[k].mere == id || couples_[k].pere == id)
            return k;
    return std::nullopt;
}

std::optional<int> Arbre::ajouterEnfantALaMain(std::size_t couple, std::uint16_t choix) {
    if (couple >= couples_.size())
        return std::nullopt;
    const CoupleDeLArbre c = couples_[couple];
    // Spouses are dereferenced unchecked: the only removal in this class is nouvelArbre(), which
    // also clears every couple.
    return ajouter(Personne::enfantDe(*personne(c.mere), *personne(c.pere), choix));
}

void Arbre::nouvelArbre() {
    // prochainId_ is left as it is, so later children never reuse an id.
    std::erase_if(personnes_, [](const Personne& p) { return p.generation > 1; });
    couples_.clear();
}

std::optional<std::string_view> Arbre::refusDUnEnfantDe(int mere, int pere) const {
    // Counts every person with this mother and father, whatever their generation; reaching
    // kEnfantsParCouple is refused, so no pair of parents gets more children than that through
    // ajouter().
    const auto freres = std::count_if(personnes_.begin(), personnes_.end(),
                                      [&](const Personne& p) { return p.mere == mere && p.pere == pere; });
    if (std::size_t(freres) >= kEnfantsParCouple)
        return kTropDEnfants;
    // Once prochainId_ has passed kIdMax, no new id is handed out.
    if (prochainId_ > kIdMax)
        return kArbrePlein;
    return std::nullopt;
}

std::optional<std::string_view> Arbre::refusDUnEnfant(const Famille& famille) const {
    // A number that is not a family is refused with kTropDEnfants.
    if (!estUneFamille(famille.numero))
        return kTropDEnfants;
    const std::size_t mere = 2 * rangDeLaFamille(famille);
    return refusDUnEnfantDe(personnes_[mere].id, personnes_[mere + 1].id);
}

std::optional<std::string_view> Arbre::refusDUnEnfant(std::size_t couple) const {
    // A couple index out of range is also refused with kTropDEnfants.
    if (couple >= couples_.size())
        return kTropDEnfants;
    return refusDUnEnfantDe(couples_[couple].mere, couples_[couple].pere);
}

std::optional<int> Arbre::ajouter(Personne personne) {
    // A person lacking either parent is refused. refusDUnEnfantDe() is asked again here, so
    // callers that skip the refusDUnEnfant() overloads still meet the limits.
    if (!personne.mere || !personne.pere || refusDUnEnfantDe(*personne.mere, *personne.pere))
        return std::nullopt;
    personne.id = prochainId_++;
    const int id = personne.id;
    personnes_.push_back(std::move(personne));
    ranger();
    return id;
}

void Arbre::ranger() {
    // The place of a person within its generation, then the order made.
    constexpr int kSeulsDeLaFamille2 = 1000;
    // In generation II, family 1's singles sit at 0 and couple k's spouses at 1+2k and 2+2k, with
    // the family-2 spouse second; family 2's singles sit at 1000. Generation III takes its
    // couple's index; everyone else gets 0.
    auto place = [this](const Personne& p) {
        if (p.generation == 2) {
            if (const auto k = coupleDe(p.id))
                return 1 + 2 * int(*k) + (p.famille == 2 ? 1 : 0);
            return p.famille == 1 ? 0 : kSeulsDeLaFamille2;
        }
        if (p.generation == 3)
            for (std::size_t k = 0; k < couples_.size(); ++k)
                if (p.mere == couples_[k].mere && p.pere == couples_[k].pere)
                    return int(k);
        return 0;
    };
    // Ids are unique, so the id in the key makes the order total and the same list always sorts
    // the same way.
    std::stable_sort(personnes_.begin(), personnes_.end(), [&](const Personne& a, const Personne& b) {
        return std::tuple(a.generation, place(a), a.id) < std::tuple(b.generation, place(b), b.id);
    });
}

namespace {

// The checks of a restored tree, each with what it says when it fails.
constexpr std::string_view kTropGrand = "l'arbre a plus de personnes, de couples ou d'enfants que le programme n'en fait";
constexpr std::string_view kTropProfond = "l'arbre a plus de trois générations";
constexpr std::string_view kNumeros = "deux personnes ont le même numéro, ou un numéro est faux";
constexpr std::string_view kAlleleManquant = "une personne n'a pas tous ses allèles";
constexpr std::string_view kParentsManquants = "un enfant n'a pas ses deux parents dans l'arbre";
constexpr std::string_view kCycle = "un enfant est parmi ses propres ancêtres";
constexpr std::string_view kSexeDesParents = "un enfant a une mère qui n'est pas une fille ou un père qui n'est pas un garçon";
constexpr std::string_view kMauvaisParents = "un enfant n'a pas les parents de sa génération et de sa famille";
constexpr std::string_view kParentsDesFamilles = "les parents des deux familles ne sont pas ceux du programme";
constexpr std::string_view kMauvaisCouple = "un couple n'est pas une fille et un garçon de familles différentes de la génération II";
constexpr std::string_view kAlleleImpossible = "un enfant a un allèle que son parent ne pouvait pas lui donner";

std::size_t indexDe(Caractere c) { return static_cast<std::size_t>(c); }

// Pointers are compared, not symbols: the allele must be one of the two objects the parent carries
// for c.
bool aLAllele(const Personne& parent, Caractere c, const Allele* allele) {
    const auto& paire = parent.alleles[indexDe(c)];
    return allele == paire[0] || allele == paire[1];
}

// Kahn's order over the parent links: whoever is left never loses all its parents to it.
bool sansCycle(const std::vector<Personne>& personnes) {
    const std::size_t n = personnes.size();
    // Maps an id to its index, or to n when there is no parent or the id is not in the list, so
    // such links are not counted.
    auto indice = [&](std::optional<int> id) {
        for (std::size_t k = 0; k < n; ++k)
            if (id && personnes[k].id == *id)
                return k;
        return n;
    };
    std::vector<std::size_t> liensRestants(n, 0);
    for (std::size_t k = 0; k < n; ++k)
        liensRestants[k] = (indice(personnes[k].mere) < n ? 1u : 0u) + (indice(personnes[k].pere) < n ? 1u : 0u);
    std::vector<std::size_t> prets;
    for (std::size_t k = 0; k < n; ++k)
        if (liensRestants[k] == 0)
            prets.push_back(k);
    std::size_t ranges = 0;
    while (!prets.empty()) {
        const std::size_t k = prets.back();
        prets.pop_back();
        ++ranges;
        // Taking k frees one link in every person naming k as mother or father. For example, if
        // A's mother is B and B's mother is A, both start at 1, neither is ever ready, and ranges
        // ends at 0 of 2.
        for (std::size_t e = 0; e < n; ++e)
            for (const std::optional<int>& parent : {personnes[e].mere, personnes[e].pere})
                if (parent == personnes[k].id && --liensRestants[e] == 0)
                    prets.push_back(e);
    }
    return ranges == n;
}

std::optional<std::string_view> refusDeLArbre(const std::vector<Personne>& personnes,
                                             const std::vector<CoupleDeLArbre>& couples) {
    // Four parents of generation I, then each family's children, then each couple's children; with
    // 6 children per couple and 3 couples this would be 4 + 12 + 18 = 34.
    constexpr std::size_t kPersonnesMax = 4 + 2 * Arbre::kEnfantsParCouple + Arbre::kCouplesMax * Arbre::kEnfantsParCouple;
    if (personnes.size() > kPersonnesMax || couples.size() > Arbre::kCouplesMax)
        return kTropGrand;
    auto trouver = [&](std::optional<int> id) -> const Personne* {
        for (const Personne& p : personnes)
            if (id && p.id == *id)
                return &p;
        return nullptr;
    };
    for (const Personne& p : personnes) {
        // trouver() returns the first person with this id, so for a duplicate id the later person
        // is not the one found and fails. INT_MAX is refused because depuis() sets the next id to
        // the largest plus one.
        if (p.id <= 0 || p.id == std::numeric_limits<int>::max() || trouver(p.id) != &p)
            return kNumeros;
        if (p.generation > 3)
            return kTropProfond;
        // A generation below 1 is reported as kMauvaisParents.
        if (p.generation < 1)
            return kMauvaisParents;
        for (Caractere c : kCaracteres)
            for (const Allele* a : p.alleles[indexDe(c)])
                if (!a || a->caractere != c)
                    return kAlleleManquant;
    }
    // Must pass before sansCycle() and the dereferences below, which assume every child's two
    // parents are found.
    for (const Personne& p : personnes)
        if (p.generation > 1 && (!trouver(p.mere) || !trouver(p.pere)))
            return kParentsManquants;
    if (!sansCycle(personnes))
        return kCycle;
    for (const Personne& p : personnes)
        if (p.generation > 1 && (!trouver(p.mere)->fille() || trouver(p.pere)->fille()))
            return kSexeDesParents;

    // Generation I: each family's mother then father, in the order of their numbers.
    std::vector<const Personne*> premiers;
    for (const Personne& p : personnes)
        if (p.generation == 1)
            premiers.push_back(&p);
    // Sorted by id, as ranger() will place them. Index k is then matched to family kFamilles[k/2]
    // and parent kParents[k%2], with no parents of its own and exactly the program's alleles.
    std::sort(premiers.begin(), premiers.end(), [](const Personne* a, const Personne* b) { return a->id < b->id; });
    if (premiers.size() != 2 * kFamilles.size())
        return kParentsDesFamilles;
    for (std::size_t k = 0; k < premiers.size(); ++k) {
        const Personne attendu = Personne::parentDeLaFamille(familleNumero(kFamilles[k / 2]), kParents[k % 2]);
        if (premiers[k]->mere || premiers[k]->pere || premiers[k]->famille != attendu.famille ||
            premiers[k]->alleles != attendu.alleles)
            return kParentsDesFamilles;
    }

    for (const CoupleDeLArbre& c : couples) {
        const Personne* mere = trouver(c.mere);
        const Personne* pere = trouver(c.pere);
        if (!mere || !pere || mere->generation != 2 || pere->generation != 2 || mere->famille == pere->famille ||
            !mere->fille() || pere->fille())
            return kMauvaisCouple;
        // Compared by address, so two couples sharing a mother or a father are refused, an exact
        // duplicate included.
        for (const CoupleDeLArbre& autre : couples)
            if (&autre != &c && (autre.mere == c.mere || autre.pere == c.pere))
                return kMauvaisCouple;
    }

    for (const Personne& p : personnes) {
        if (p.generation == 1)
            continue;
        const Personne& mere = *trouver(p.mere);
        const Personne& pere = *trouver(p.pere);
        const bool bonsParents =
            p.generation == 2
                ? p.famille >= 1 && p.famille <= 2 && mere.id == premiers[2 * rangDeLaFamille(p.famille)]->id &&
                      pere.id == premiers[2 * rangDeLaFamille(p.famille) + 1]->id
                : p.famille == 0 && std::find(couples.begin(), couples.end(), CoupleDeLArbre{mere.id, pere.id}) !=
                                        couples.end();
        if (!bonsParents)
            return kMauvaisParents;
        // Each allele the child holds from one side must be one of that parent's two for the same
        // character.
        for (Caractere c : kCaracteres)
            if (!aLAllele(mere, c, p.allele(c, Parent::Mere)) || !aLAllele(pere, c, p.allele(c, Parent::Pere)))
                return kAlleleImpossible;
        const auto freres = std::count_if(personnes.begin(), personnes.end(), [&](const Personne& f) {
            return f.generation == p.generation && f.mere == p.mere && f.pere == p.pere;
        });
        // Siblings are counted within the same generation and parents; more than kEnfantsParCouple
        // makes the tree too large.
        if (std::size_t(freres) > Arbre::kEnfantsParCouple)
            return kTropGrand;
    }
    return std::nullopt;
}

} // namespace

std::optional<Arbre> Arbre::depuis(std::vector<Personne> personnes, std::vector<CoupleDeLArbre> couples,
                                   std::string* erreur) {
    // Phenotypes are decided only for people whose every pair is complete; the others are left for
    // refusDeLArbre() to reject with kAlleleManquant.
    for (Personne& p : personnes)
        if (std::all_of(p.alleles.begin(), p.alleles.end(), [](const auto& paire) { return paire[0] && paire[1]; }))
            p.deciderLesPhenotypes();
    if (const auto refus = refusDeLArbre(personnes, couples)) {
        if (erreur)
            *erreur = *refus;
        return std::nullopt;
    }
    // Not the default constructor, which would add the program's four parents on top of those
    // restored.
    Arbre arbre{SansPersonne{}};
    for (const Personne& p : personnes)
        arbre.prochainId_ = std::max(arbre.prochainId_, p.id + 1);
    arbre.personnes_ = std::move(personnes);
    arbre.couples_ = std::move(couples);
    // Sorting restores the order that numero() and ajouterEnfantDeLaFamille() rely on.
    arbre.ranger();
    return arbre;
}

} // namespace brassolie
