/*
 * Builds the family screen's child one allele at a time, letting the couple's défis follow each
 * change and handing a complete child to the siblings; forget clears all of it.
 */
#include "couplestate.h"

#include "chances.h"
#include "resolution.h"

namespace brassolie {

CoupleState::CoupleState(const Famille& famille, std::uint32_t graine)
    : famille_(&famille), siblings_(famille, graine), defis_(famille, graine, enfant_) {}

void CoupleState::commencerUnEnfant() {
    enfant_ = {};
    defis_.suivre(enfant_);
}

std::optional<PhenotypeId> CoupleState::donner(Parent parent, Caractere caractere, const AlleleSurBarre& choix) {
    const auto c = static_cast<std::size_t>(caractere);
    const auto p = static_cast<std::size_t>(parent);
    enfant_.alleles[c][p] = choix.allele;
    // Compares addresses, so choix must be a reference into the family's genotype: true only when
    // it is that genotype's right-hand allele.
    enfant_.aDroite[c][p] = &choix == &famille_->genotype(parent, caractere).droite;
    const std::optional<PhenotypeId> look = phenotypeDeLEnfant(*famille_, enfant_, caractere);
    enfant_.phenotypes[c] = look;
    defis_.suivre(enfant_);
    if (tousDonnes(enfant_))
        siblings_.addByHand(enfant_);
    return look;
}

void CoupleState::forget() {
    enfant_ = {};
    siblings_.forget();
    defis_.forget();
    windows_.fill({});
    gametesPage_.reset();
}

} // namespace brassolie
