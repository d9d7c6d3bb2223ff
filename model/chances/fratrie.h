// A couple's children side by side: those the pupil made by hand and those chance made, and
// how often each phenotype came up among the children made by chance.
#pragma once

#include "enfant.h"
#include "chances.h"
#include "heredite.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brassolie {

struct EnfantDeLaFratrie {
    Enfant enfant;    // every allele given, every phenotype decided
    bool auHasard;    // made by chance rather than by the pupil's hand
    // The same child in the family tree (its id there), once put in it: one child, never two
    // copies of it in the tree.
    std::optional<int> dansLArbre = std::nullopt;
    friend bool operator==(const EnfantDeLaFratrie&, const EnfantDeLaFratrie&) = default;
};

class Fratrie {
public:
    // The children a couple keeps, at most: the largest work the program makes still fits in its
    // file (see kTailleMaxDUnTravail), whatever the pupil does.
    static constexpr std::size_t kEnfantsMax = 10'000;

    explicit Fratrie(const Famille& famille) : famille_(&famille) {}
    // The children restored in the order made, the counts following from them; none when one of
    // them is not whole or could not be a child of this couple (see refusDeLEnfant()).
    static std::optional<Fratrie> depuis(const Famille& famille, const std::vector<EnfantDeLaFratrie>& enfants,
                                         std::string* erreur = nullptr);

    const Famille& famille() const { return *famille_; }
    const std::vector<EnfantDeLaFratrie>& enfants() const { return enfants_; }

    // How many more children the couple can keep.
    std::size_t placesRestantes() const { return kEnfantsMax - std::min(kEnfantsMax, enfants_.size()); }
    // The child the pupil finished on the family screen; ignored while an allele is missing, or
    // when there is no place left.
    void ajouterALaMain(const Enfant& enfant);
    // As many as there are places left, up to `nombre`.
    template <std::uniform_random_bit_generator Hasard>
    void ajouterAuHasard(int nombre, Hasard& hasard) {
        const std::size_t n = std::min(placesRestantes(), std::size_t(std::max(nombre, 0)));
        enfants_.reserve(enfants_.size() + n);
        for (std::size_t i = 0; i < n; ++i)
            ajouter(enfantAuHasard(*famille_, hasard), true);
    }
    // The child at `rang` is in the family tree under this id.
    void relierALArbre(std::size_t rang, int id) {
        if (rang < enfants_.size())
            enfants_[rang].dansLArbre = id;
    }
    // The couple is left: its children are forgotten.
    void oublier();

    // Among the children made by chance: how many, and how many show this phenotype.
    int nombreAuHasard() const { return auHasard_; }
    int observes(PhenotypeId phenotype) const { return observes_[static_cast<std::size_t>(phenotype)]; }

private:
    void ajouter(const Enfant& enfant, bool auHasard);

    const Famille* famille_;
    std::vector<EnfantDeLaFratrie> enfants_;
    std::array<int, kNbPhenotypes> observes_{};
    int auHasard_ = 0;
};

// Why this child, whole or half made, could not have been made on this family's screen: an allele
// that is not on the bar it is said to come from, a side given without its allele, or looks
// that its alleles do not decide. None when it could.
std::optional<std::string_view> refusDeLEnfant(const Famille& famille, const Enfant& enfant);

// One line per phenotype the couple's children can show, character by character:
// "cheveux bruns : observé 52 sur 100, attendu 1/2".
std::vector<std::string> lignesDesChances(const Fratrie& fratrie);

} // namespace brassolie
