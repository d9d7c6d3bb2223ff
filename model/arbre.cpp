#include "arbre.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace brassolie {

namespace {

// Index 0 is never read, because numero() only names generations 1 to 3.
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
    // The place is the 1-based position within the sorted generation; for example, the third
    // person of generation II reads "II-3". It can change whenever ranger() moves people.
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
    // Generation is ranger()'s first key and nouvelArbre() keeps only generation I, so indices 2r
    // and 2r+1, with r the family's rank, still hold this family's parents.
    personne.mere = personnes_[mere].id;
    personne.pere = personnes_[mere + 1].id;
    return ajouter(std::move(personne));
}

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
    // The couple is stored mother first, whatever order a and b came in; refusDuCouple() has
    // already checked that their sexes differ.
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
    // Both spouses are dereferenced unchecked; ajouter() only ever removes someone without a
    // spouse, so a couple's members stay in the tree.
    return ajouter(Personne::enfantDe(*personne(c.mere), *personne(c.pere), choix));
}

void Arbre::nouvelArbre() {
    // prochainId_ is not reset, so children added afterwards get ids never used before.
    std::erase_if(personnes_, [](const Personne& p) { return p.generation > 1; });
    couples_.clear();
}

int Arbre::ajouter(Personne personne) {
    // Brothers and sisters: the same generation, family and parents. Beyond the limit the oldest
    // without a spouse leaves: a spouse keeps its couple and its children.
    std::vector<int> freres, sansConjoint;
    for (const Personne& p : personnes_)
        if (p.generation == personne.generation && p.famille == personne.famille && p.mere == personne.mere &&
            p.pere == personne.pere) {
            freres.push_back(p.id);
            if (!coupleDe(p.id))
                sansConjoint.push_back(p.id);
        }
    // Once the group already holds kEnfantsParCouple, the sibling without a spouse that has the
    // lowest id leaves. If every sibling has a spouse, nobody leaves and the group grows past the
    // limit.
    if (freres.size() >= kEnfantsParCouple && !sansConjoint.empty()) {
        const int plusAncien = *std::min_element(sansConjoint.begin(), sansConjoint.end());
        std::erase_if(personnes_, [&](const Personne& p) { return p.id == plusAncien; });
    }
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
    // the family-2 spouse second; family 2's singles sit at 1000. For example, couple 1 gives 3
    // and 4. Generation III follows its couple's index; everyone else gets 0, so id alone orders
    // them.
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
    std::stable_sort(personnes_.begin(), personnes_.end(), [&](const Personne& a, const Personne& b) {
        return std::tuple(a.generation, place(a), a.id) < std::tuple(b.generation, place(b), b.id);
    });
}

} // namespace brassolie
