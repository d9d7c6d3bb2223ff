// A couple's children side by side: those the pupil made by hand and those chance made, and
// how often each phenotype came up among the children made by chance.
#pragma once

#include "enfant.h"
#include "chances.h"
#include "heredite.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brassolie {

struct EnfantDeLaFratrie {
    Enfant enfant;    // every allele given, every phenotype decided
    bool auHasard;    // made by chance rather than by the pupil's hand
};

class Fratrie {
public:
    explicit Fratrie(const Famille& famille) : famille_(&famille) {}
    // The children restored in the order made, the counts following from them; none when one of
    // them is not whole or could not be a child of this couple (see refusDeLEnfant()).
    static std::optional<Fratrie> depuis(const Famille& famille, const std::vector<EnfantDeLaFratrie>& enfants,
                                         std::string* erreur = nullptr);

    const Famille& famille() const { return *famille_; }
    const std::vector<EnfantDeLaFratrie>& enfants() const { return enfants_; }

    // The child the pupil finished on the family screen; ignored while an allele is missing.
    void ajouterALaMain(const Enfant& enfant);
    template <std::uniform_random_bit_generator Hasard>
    void ajouterAuHasard(int nombre, Hasard& hasard) {
        enfants_.reserve(enfants_.size() + std::size_t(nombre));
        for (int i = 0; i < nombre; ++i)
            ajouter(enfantAuHasard(*famille_, hasard), true);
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
