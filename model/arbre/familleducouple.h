// A couple of the family tree seen as a family, so that the cross grid and the gametes work for
// it as for the program's two couples: the mother's and the father's two alleles per character
// (left: the one from their own mother, right: from their father), each in its family's writing.
// Its looks are decided by the rule table of both families' alleles (allelescommuns.h).
#pragma once

#include "arbre.h"
#include "heredite.h"
#include "personne.h"

#include <string>
#include <vector>

namespace brassolie {

class FamilleDuCouple {
public:
    // Any two whole persons; `titre` names them: « II-2 et II-5 ».
    FamilleDuCouple(const Personne& mere, const Personne& pere, std::string titre);
    // The couple of that rank in arbre.couples() (which must have it), named by the tree's
    // numbers as they are now.
    FamilleDuCouple(const Arbre& arbre, std::size_t couple);
    // The family refers to this object's own title and alleles.
    FamilleDuCouple(const FamilleDuCouple&) = delete;
    FamilleDuCouple& operator=(const FamilleDuCouple&) = delete;

    const Famille& famille() const { return famille_; } // numero 0
    const std::string& titre() const { return titre_; }

private:
    FamilleDuCouple(const Arbre& arbre, const CoupleDeLArbre& couple);

    std::string titre_;
    std::vector<Allele> alleles_;
    Famille famille_;
};

// How the pupil names the couple: « Famille 1 », « Famille 2 », or the tree's « II-2 et II-5 ».
std::string nomDuCouple(const Famille& famille);

} // namespace brassolie
