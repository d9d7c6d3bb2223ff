/*
 * Holds one row of wordings per look, in the order of PhenotypeId, and hands a row out by the
 * look's id. The two sex rows leave the « avec » form empty and alone fill the plural. Every other
 * row leaves the plural empty. The rows for nose, chin, blood group and rhesus repeat one wording
 * in the definite and indefinite forms, the blood group and rhesus rows with « le ».
 */
#include "tournures.h"

#include <array>

namespace brassolie {

namespace {

// In the order of PhenotypeId.
constexpr std::array<Tournures, kNbPhenotypes> kTournures{{
    {"", "une fille", "une fille", "des filles"},
    {"", "un garçon", "un garçon", "des garçons"},
    {"aux cheveux bruns", "les cheveux bruns", "des cheveux bruns", ""},
    {"aux cheveux blonds", "les cheveux blonds", "des cheveux blonds", ""},
    {"aux cheveux roux", "les cheveux roux", "des cheveux roux", ""},
    {"aux yeux marron", "les yeux marron", "des yeux marron", ""},
    {"aux yeux bleus", "les yeux bleus", "des yeux bleus", ""},
    {"au petit nez", "un petit nez", "un petit nez", ""},
    {"au nez long", "un nez long", "un nez long", ""},
    {"aux lèvres épaisses", "les lèvres épaisses", "des lèvres épaisses", ""},
    {"aux lèvres minces", "les lèvres minces", "des lèvres minces", ""},
    {"au menton fendu", "un menton fendu", "un menton fendu", ""},
    {"au menton non fendu", "un menton non fendu", "un menton non fendu", ""},
    {"au groupe sanguin A", "le groupe sanguin A", "le groupe sanguin A", ""},
    {"au groupe sanguin B", "le groupe sanguin B", "le groupe sanguin B", ""},
    {"au groupe sanguin AB", "le groupe sanguin AB", "le groupe sanguin AB", ""},
    {"au groupe sanguin O", "le groupe sanguin O", "le groupe sanguin O", ""},
    {"au rhésus +", "le rhésus +", "le rhésus +", ""},
    {"au rhésus -", "le rhésus -", "le rhésus -", ""},
}};

} // namespace

// The id is cast straight to a row index, so the rows above must stay in PhenotypeId's order.
const Tournures& tournures(PhenotypeId id) { return kTournures[static_cast<std::size_t>(id)]; }

} // namespace brassolie
