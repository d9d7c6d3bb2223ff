// Why a child did not get the look a défi asked for, why a couple cannot have a look at all, and
// which alleles give it: one sentence each, reasoned from the parents' alleles and the one look
// function, never typed per case.
#pragma once

#include "heredite.h"

#include <string>

namespace brassolie {

// The child got another look than `voulu` from these two alleles: « Yeux marron : M de la mère
// domine b du père. Pour des yeux bleus, il faut b de chacun. »; for a look the couple cannot
// have, the second sentence says why.
std::string raisonDuRate(const Famille& famille, Caractere c, const Allele& mere, const Allele& pere,
                         PhenotypeId voulu);
// No pair of this couple's alleles gives `voulu`: « La mère ne porte pas l'allèle O : pour le
// groupe sanguin O, il faut O de chacun. » Only alleles this family's screen shows are named; one
// it never shows is named by its look: « Aucun parent ne porte d'allèle pour les cheveux roux : ce
// couple ne peut pas avoir d'enfant aux cheveux roux. »
std::string raisonDImpossible(const Famille& famille, PhenotypeId voulu);
// One choice of alleles that gives `voulu`: « b chez la mère et b chez le père »; empty when
// the couple cannot have it.
std::string allelesAChoisir(const Famille& famille, PhenotypeId voulu);

// The sentence with its first letter in capital: « Yeux marron ».
std::string avecMajuscule(std::string phrase);

} // namespace brassolie
