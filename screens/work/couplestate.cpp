/*
 * Keeps one couple's child being made in step with its siblings and défis: each new child or gift
 * is passed to the défis, and a child that becomes whole joins the siblings.
 */
#include "couplestate.h"

#include "resolution.h"

namespace brassolie {

CoupleState::CoupleState(const Famille& famille, std::uint32_t graine)
    : famille_(&famille), siblings_(famille, graine), defis_(famille, graine, enfant_) {}

void CoupleState::commencerUnEnfant() {
    enfant_ = {};
    defis_.suivre();
}

std::optional<PhenotypeId> CoupleState::donner(Parent parent, Caractere caractere, const AlleleSurBarre& choix) {
    const std::optional<PhenotypeId> look = brassolie::donner(*famille_, enfant_, parent, caractere, choix);
    defis_.suivre();
    if (enfant_.complet()) {
        siblings_.addByHand(enfant_);
        // The last child is the one just added; putInTree does nothing without a tree or when the
        // tree refuses it.
        siblings_.putInTree(siblings_.fratrie().enfants().size() - 1);
    }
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
