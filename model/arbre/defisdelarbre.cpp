#include "defisdelarbre.h"

#include "allelescommuns.h"
#include "croisement.h"
#include "deduction.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace brassolie {

namespace {

constexpr std::size_t index(Caractere c) { return static_cast<std::size_t>(c); }

// What a question about alleles names the character by.
constexpr std::array<std::string_view, kNbCaracteres> kNomsDesCaracteres{
    "le sexe", "les cheveux", "les yeux", "le nez", "les lèvres", "le menton", "le groupe sanguin", "le rhésus"};

constexpr std::string_view kFabriquerDesEnfants = "Fabrique d'abord des enfants dans les familles.";
constexpr std::string_view kFormerUnCouple = "Forme d'abord un couple : un enfant de chaque famille, une fille et un garçon.";

const std::vector<Fraction> kParts{{0, 1}, {1, 4}, {1, 2}, {3, 4}, {1, 1}};

// The sex has no dominance and no hidden allele: the défis leave it out.
constexpr std::array<Caractere, kNbCaracteres - 1> kCaracteresCaches{
    Caractere::Cheveux, Caractere::Yeux, Caractere::Nez, Caractere::Levres,
    Caractere::Menton, Caractere::GroupeSanguin, Caractere::Rhesus};

template <typename T>
const T& unParmi(const std::vector<T>& v, std::mt19937& hasard) {
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(hasard)];
}
bool pileOuFace(std::mt19937& hasard) { return std::uniform_int_distribution<int>(0, 1)(hasard) == 1; }

std::string_view defini(PhenotypeId id) { return phenotype(id).tournures.defini; }

// One question on dominance: two looks of a character, and the proof the tree gives, if any.
struct Paire {
    Caractere caractere;
    PhenotypeId premier, second;
    std::optional<PreuveDeDominance> preuve;
};

std::vector<Paire> pairesDeLooks(const Arbre& arbre) {
    std::vector<Paire> paires;
    for (Caractere c : kCaracteresCaches) {
        const auto preuves = preuvesDeDominance(arbre.personnes(), c);
        // The looks someone shows, each coming from one allele twice: AB against A asks nothing.
        std::vector<PhenotypeId> looks;
        for (const Personne& p : arbre.personnes()) {
            const auto l = p.phenotype(c);
            const bool parUnAllele = std::any_of(allelesDu(c).begin(), allelesDu(c).end(),
                                                 [&](AlleleCommun a) { return phenotypeDeLaPaire(a, a) == l; });
            if (l && parUnAllele && std::find(looks.begin(), looks.end(), *l) == looks.end())
                looks.push_back(*l);
        }
        std::sort(looks.begin(), looks.end());
        for (std::size_t i = 0; i < looks.size(); ++i)
            for (std::size_t j = i + 1; j < looks.size(); ++j) {
                Paire paire{c, looks[i], looks[j], std::nullopt};
                for (const PreuveDeDominance& p : preuves)
                    if ((p.dominant == looks[i] && p.recessif == looks[j]) || (p.dominant == looks[j] && p.recessif == looks[i]))
                        paire.preuve = p;
                paires.push_back(paire);
            }
    }
    return paires;
}

DefiDeLArbre quelAlleleDomine(const Arbre& arbre, std::mt19937& hasard) {
    const std::vector<Paire> toutes = pairesDeLooks(arbre);
    std::vector<Paire> prouvees;
    std::copy_if(toutes.begin(), toutes.end(), std::back_inserter(prouvees), [](const Paire& p) { return p.preuve.has_value(); });
    // Half the time a pair the tree proves, when there is one: else most answers would be « ne
    // permet pas ».
    const Paire& paire = !prouvees.empty() && pileOuFace(hasard) ? unParmi(prouvees, hasard) : unParmi(toutes, hasard);

    DefiDeLArbre d;
    d.sorte = SorteDeDefiDeLArbre::QuelAlleleDomine;
    d.caractere = paire.caractere;
    d.enonce = "Quel allèle domine : celui pour " + std::string(defini(paire.premier)) + " ou celui pour " +
               std::string(defini(paire.second)) + " ?";
    d.choix = {nomDuPhenotype(paire.premier), nomDuPhenotype(paire.second), std::string(kLArbreNeLeDitPas)};
    if (const auto& p = paire.preuve) {
        d.bonneReponse = p->dominant == paire.premier ? 0 : 1;
        d.preuve = {p->mere, p->pere, p->enfant};
        d.explication = arbre.numero(p->mere) + " et " + arbre.numero(p->pere) + " ont " + std::string(defini(p->dominant)) +
                        ", leur enfant " + arbre.numero(p->enfant) + " a " + std::string(defini(p->recessif)) +
                        " : l'allèle pour " + std::string(defini(p->recessif)) + " est récessif.";
    } else {
        d.bonneReponse = 2;
        d.explication = "Il faudrait deux parents qui ont " + std::string(defini(paire.premier)) + " et un enfant qui a " +
                        std::string(defini(paire.second)) + ", ou l'inverse : l'arbre n'en montre pas.";
    }
    return d;
}

DefiDeLArbre quelsAlleles(const Arbre& arbre, std::mt19937& hasard) {
    struct Question {
        std::size_t personne;
        Caractere caractere;
        std::vector<Genotype> possibles;
    };
    std::vector<Question> toutes, fixees;
    const auto& personnes = arbre.personnes();
    for (Caractere c : kCaracteresCaches) {
        const auto possibles = genotypesPossibles(personnes, c);
        for (std::size_t i = 0; i < personnes.size(); ++i) {
            if (personnes[i].generation == 1)
                continue; // the pupil saw their alleles on the family screens
            toutes.push_back({i, c, possibles[i]});
            if (possibles[i].size() == 1)
                fixees.push_back(toutes.back());
        }
    }
    // Half the time a pair the tree fixes, when there is one.
    const Question& q = !fixees.empty() && pileOuFace(hasard) ? unParmi(fixees, hasard) : unParmi(toutes, hasard);
    const Personne& p = personnes[q.personne];
    const std::string qui = arbre.numero(p.id);

    DefiDeLArbre d;
    d.sorte = SorteDeDefiDeLArbre::QuelsAlleles;
    d.caractere = q.caractere;
    d.concernes = {p.id};
    d.enonce = "Quels allèles porte " + qui + " pour " + std::string(kNomsDesCaracteres[index(q.caractere)]) + " ?";
    const std::vector<Genotype> genotypes = genotypesDu(q.caractere);
    for (Genotype g : genotypes)
        d.choix.push_back(ecriture(g, p.famille));
    d.choix.emplace_back(kOnNePeutPasSavoir);
    std::vector<std::string> possibles;
    for (Genotype g : q.possibles)
        possibles.push_back(ecriture(g, p.famille));
    if (q.possibles.size() == 1) {
        d.bonneReponse = std::size_t(std::find(genotypes.begin(), genotypes.end(), q.possibles.front()) - genotypes.begin());
        d.explication = "L'arbre ne laisse qu'une paire possible à " + qui + " : " + possibles.front() + ".";
    } else {
        d.bonneReponse = genotypes.size();
        std::string liste;
        for (std::size_t i = 0; i < possibles.size(); ++i)
            liste += (i == 0 ? "" : i + 1 == possibles.size() ? " ou " : ", ") + possibles[i];
        d.explication = "L'arbre laisse plusieurs paires possibles à " + qui + " : " + liste + ".";
    }
    return d;
}

DefiDeLArbre quellePart(const Arbre& arbre, std::mt19937& hasard) {
    const CoupleDeLArbre& couple = unParmi(arbre.couples(), hasard);
    const Caractere c = unParmi(std::vector<Caractere>(kCaracteresCaches.begin(), kCaracteresCaches.end()), hasard);
    std::vector<PhenotypeId> looks;
    for (std::size_t i = 0; i < kNbPhenotypes; ++i)
        if (phenotype(PhenotypeId(i)).caractere == c)
            looks.push_back(PhenotypeId(i));
    const PhenotypeId look = unParmi(looks, hasard);
    const Fraction part = partDuPhenotype(*arbre.personne(couple.mere), *arbre.personne(couple.pere), look);
    const auto cases = part.numerateur() * 4 / part.denominateur();

    DefiDeLArbre d;
    d.sorte = SorteDeDefiDeLArbre::QuellePart;
    d.caractere = c;
    d.concernes = {couple.mere, couple.pere};
    d.enonce = "Quelle part des enfants de " + arbre.numero(couple.mere) + " et " + arbre.numero(couple.pere) + " aura " +
               std::string(defini(look)) + " ?";
    d.parts = kParts;
    for (Fraction f : kParts)
        d.choix.push_back(enChiffres(f));
    d.bonneReponse = std::size_t(std::find(kParts.begin(), kParts.end(), part) - kParts.begin());
    d.explication = cases == 0 ? "Aucune case de l'échiquier ne donne " + std::string(defini(look)) + " : 0."
                               : std::to_string(cases) + (cases == 1 ? " case sur 4 de l'échiquier donne " : " cases sur 4 de l'échiquier donnent ") +
                                     std::string(defini(look)) + " : " + enChiffres(part) + ".";
    return d;
}

} // namespace

std::optional<std::string_view> ceQuIlFautDAbord(const Arbre& arbre, SorteDeDefiDeLArbre sorte) {
    if (sorte == SorteDeDefiDeLArbre::QuellePart)
        return arbre.couples().empty() ? std::optional(kFormerUnCouple) : std::nullopt;
    return arbre.generation(2).empty() ? std::optional(kFabriquerDesEnfants) : std::nullopt;
}

std::optional<DefiDeLArbre> tirerDefiDeLArbre(const Arbre& arbre, SorteDeDefiDeLArbre sorte, std::mt19937& hasard) {
    if (ceQuIlFautDAbord(arbre, sorte))
        return std::nullopt;
    switch (sorte) {
    case SorteDeDefiDeLArbre::QuelAlleleDomine: return quelAlleleDomine(arbre, hasard);
    case SorteDeDefiDeLArbre::QuelsAlleles: return quelsAlleles(arbre, hasard);
    case SorteDeDefiDeLArbre::QuellePart: return quellePart(arbre, hasard);
    }
    return std::nullopt;
}

Verdict verdictDeLArbre(const DefiDeLArbre& defi, std::size_t choisi) {
    if (choisi == defi.bonneReponse)
        return {Verdict::Sorte::Reussi, std::string(kReussi) + " " + defi.explication};
    return {Verdict::Sorte::PasEncore, std::string(kPasEncore) + " " + defi.explication};
}

} // namespace brassolie
