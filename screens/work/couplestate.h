// Everything the program keeps for one couple while the pupil works with it, whatever window is
// open: the child being made, its brothers and sisters, the défis and their score, and which of
// the couple's windows the pupil left open, and where. The family screen is only a view of it:
// « fabriquer un autre enfant » rebuilds the screen and keeps the couple; leaving the couple
// (« changer de parents », the close box, STOP) forgets it in one call.
#pragma once

#include "companionmemory.h"
#include "defisstore.h"
#include "enfant.h"
#include "gametespage.h"
#include "heredite.h"
#include "siblingsstore.h"

#include <array>
#include <cstdint>
#include <utility>
#include <optional>

namespace brassolie {

// The windows that belong to a family screen.
enum class CoupleWindow : std::uint8_t { Siblings, Gametes, Defis };
inline constexpr std::size_t kNbCompanions = 3;

class CoupleState {
public:
    // The children made by chance and the défis follow from the class's seed and the family.
    CoupleState(const Famille& famille, std::uint32_t graine);

    const Famille& famille() const { return *famille_; }
    // The child being made: what each parent gave and what has been decided so far.
    const Enfant& enfant() const { return enfant_; }

    // A new child, nothing given yet.
    void commencerUnEnfant();
    // An opened work's child, as far as it was made; the défis are not told (they are restored
    // after it, already marked against it).
    void reprendre(const Enfant& enfant) { enfant_ = enfant; }
    // A parent gives one of its two alleles for a character. The child joins its brothers and
    // sisters once whole, and the défis judge it, whether their window is open or not.
    // Returns the look this gift decides, if it decides one.
    std::optional<PhenotypeId> donner(Parent parent, Caractere caractere, const AlleleSurBarre& choix);

    SiblingsStore& siblings() { return siblings_; }
    DefisStore& defis() { return defis_; }
    CompanionMemory& window(CoupleWindow which) { return windows_[static_cast<std::size_t>(which)]; }
    // The tab and the grid the pupil left the gametes window on, once it was seen.
    std::optional<GametesPage>& gametesPage() { return gametesPage_; }

    // The couple is left: its child, its children, its défis and its windows go.
    void forget();

    // Where the children the pupil finishes here go, and those put in the tree from the siblings
    // window: the family tree.
    void setTree(SiblingsStore::PutInTree putInTree, SiblingsStore::InTree inTree) {
        siblings_.setTree(std::move(putInTree), std::move(inTree));
    }

private:
    const Famille* famille_;
    Enfant enfant_;
    SiblingsStore siblings_;
    DefisStore defis_;
    std::array<CompanionMemory, kNbCompanions> windows_{};
    std::optional<GametesPage> gametesPage_;
};

} // namespace brassolie
