#include "defisdelarbre.h"

#include "allelescommuns.h"
#include "hypotheses.h"
#include "raisonnement.h"

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <map>

namespace brassolie {

namespace {

constexpr std::size_t index(Caractere c) { return static_cast<std::size_t>(c); }

// What a question about alleles names the character by.
constexpr std::array<std::string_view, kNbCaracteres> kNomsDesCaracteres{
    "le sexe", "les cheveux", "les yeux", "le nez", "les lèvres", "le menton", "le groupe sanguin", "le rhésus"};

constexpr std::string_view kFabriquerDesEnfants = "Fabrique d'abord des enfants dans les familles.";
constexpr std::string_view kFormerUnCouple = "Forme d'abord un couple : un enfant de chaque famille, une fille et un garçon.";
constexpr std::string_view kDApresLesPhenotypes = "D'après les phénotypes de l'arbre, ";
constexpr std::string_view kGenerationIConnue = "Les allèles de la génération I sont connus";

// The shares a QuellePart défi offers, as choices 0 to 4 in this order; the next choice, at index
// kParts.size(), is kOnNePeutPasSavoir.
const std::vector<Fraction> kParts{{0, 1}, {1, 4}, {1, 2}, {3, 4}, {1, 1}};

// The sex has no dominance and no hidden allele: the défis leave it out.
constexpr std::array<Caractere, kNbCaracteres - 1> kCaracteresCaches{
    Caractere::Cheveux, Caractere::Yeux, Caractere::Nez, Caractere::Levres,
    Caractere::Menton, Caractere::GroupeSanguin, Caractere::Rhesus};

// Draws one element with equal chance; v must not be empty, since v.size() - 1 is the upper bound.
template <typename T>
const T& unParmi(const std::vector<T>& v, std::mt19937& hasard) {
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(hasard)];
}
bool pileOuFace(std::mt19937& hasard) { return std::uniform_int_distribution<int>(0, 1)(hasard) == 1; }

std::string defini(PhenotypeId id) { return std::string(phenotype(id).tournures.defini); }

// « a, b et c »
std::string enumeration(const std::vector<std::string>& mots, std::string_view et = " et ") {
    // The last item is joined by `et`, the others by commas: {a, b, c} gives « a, b et c », and
    // with « ; » gives « a, b ; c »; one item stands alone, none gives an empty string.
    std::string s;
    for (std::size_t i = 0; i < mots.size(); ++i)
        s += (i == 0 ? "" : i + 1 == mots.size() ? std::string(et) : ", ") + mots[i];
    return s;
}

// The persons of a proof, from the reasoning's indices (the tree's order) to ids.
std::vector<int> idsDe(const Arbre& arbre, const Retenus& indices) {
    // Sorted so the ids come in tree order, generation after generation, left to right.
    std::vector<std::size_t> tries = indices;
    std::sort(tries.begin(), tries.end());
    std::vector<int> ids;
    for (std::size_t i : tries)
        ids.push_back(arbre.personnes()[i].id);
    return ids;
}

// Everyone, the nearest to `cibles` first (parents, children and spouses are one step apart):
// a proof is likeliest among them.
Retenus parProximite(const Arbre& arbre, const std::vector<int>& cibles) {
    const auto& personnes = arbre.personnes();
    const std::size_t n = personnes.size();
    // Ids to positions in personnes(), so links are walked by position.
    std::map<int, std::size_t> indices;
    for (std::size_t i = 0; i < n; ++i)
        indices[personnes[i].id] = i;
    std::vector<std::vector<std::size_t>> voisins(n);
    auto lier = [&](std::size_t a, std::size_t b) {
        voisins[a].push_back(b);
        voisins[b].push_back(a);
    };
    // Links only persons whose two parents are both in the tree: the child to each parent, and the
    // parents to each other, so a couple with no child yet stays unlinked.
    for (std::size_t i = 0; i < n; ++i)
        if (personnes[i].mere && personnes[i].pere && indices.count(*personnes[i].mere) && indices.count(*personnes[i].pere)) {
            lier(i, indices[*personnes[i].mere]);
            lier(i, indices[*personnes[i].pere]);
            lier(indices[*personnes[i].mere], indices[*personnes[i].pere]);
        }
    // n marks unreached: every real distance is below n, the count of persons.
    std::vector<std::size_t> distance(n, n);
    std::deque<std::size_t> file;
    // Breadth-first from all targets at once; unknown ids are skipped, and with no target nobody
    // is reached.
    for (int id : cibles)
        if (indices.count(id)) {
            distance[indices[id]] = 0;
            file.push_back(indices[id]);
        }
    while (!file.empty()) {
        const std::size_t i = file.front();
        file.pop_front();
        for (std::size_t v : voisins[i])
            if (distance[v] == n) {
                distance[v] = distance[i] + 1;
                file.push_back(v);
            }
    }
    Retenus ordre(n);
    for (std::size_t i = 0; i < n; ++i)
        ordre[i] = i;
    // Stable, so equal distances keep tree order; unreached persons come last, and with no target
    // the order is the tree's own.
    std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return distance[a] < distance[b]; });
    return ordre;
}

// How a person of a proof is related to others in it: « fille de I-3 et I-4 », « petit-fils de
// I-1 », « sœur de II-2 »; empty when to none.
std::string parente(const Arbre& arbre, const Personne& p, const std::vector<int>& ids) {
    // Only relatives that are in `ids` count.
    auto dans = [&](std::optional<int> id) { return id && std::find(ids.begin(), ids.end(), *id) != ids.end(); };
    auto noms = [&](const std::vector<int>& qui) {
        std::vector<std::string> n;
        for (int id : qui)
            n.push_back(arbre.numero(id));
        return enumeration(n);
    };
    std::vector<int> parents, grandsParents, freres;
    // A parent in the proof is named; a parent outside it is looked through to its own parents,
    // giving grandparents. Parents win over grandparents, and either over siblings.
    for (const std::optional<int>& parent : {p.mere, p.pere}) {
        if (dans(parent))
            parents.push_back(*parent);
        else if (const Personne* q = parent ? arbre.personne(*parent) : nullptr)
            for (const std::optional<int>& gp : {q->mere, q->pere})
                if (dans(gp))
                    grandsParents.push_back(*gp);
    }
    if (!parents.empty())
        return (p.fille() ? "fille de " : "fils de ") + noms(parents);
    if (!grandsParents.empty())
        return (p.fille() ? "petite-fille de " : "petit-fils de ") + noms(grandsParents);
    // Siblings share both parents; a person with no mother, as in generation I, has none. Each id
    // is read without a check, so it must be in the tree.
    for (int id : ids) {
        const Personne& autre = *arbre.personne(id);
        if (id != p.id && p.mere && autre.mere == p.mere && autre.pere == p.pere)
            freres.push_back(id);
    }
    if (!freres.empty())
        return (p.fille() ? "sœur de " : "frère de ") + noms(freres);
    return {};
}

// What the proof's people show, family by family: « I-3 et I-4 ont le rhésus +, leur enfant II-2
// a le rhésus - », « II-5, fils de I-3, a le groupe sanguin B ». With `allelesDeLaGenerationI`,
// generation I is said by its alleles instead (« I-1 porte Br bl »), in `connus`.
struct Faits {
    std::vector<std::string> connus, montres;
};
Faits ceQuIlsMontrent(const Arbre& arbre, const std::vector<int>& ids, Caractere c, bool allelesDeLaGenerationI) {
    struct Phrase {
        std::size_t rang; // of its first person in the tree
        std::string texte;
    };
    std::vector<Phrase> phrases;
    Faits faits;
    auto rang = [&](int id) {
        const auto& p = arbre.personnes();
        return std::size_t(std::find_if(p.begin(), p.end(), [id](const Personne& x) { return x.id == id; }) - p.begin());
    };
    // Every person said by look must show one for c: the optional is read without a check.
    auto look = [&](int id) { return *arbre.personne(id)->phenotype(c); };
    std::vector<int> reste;
    for (int id : ids) {
        const Personne& p = *arbre.personne(id);
        if (allelesDeLaGenerationI && p.generation == 1)
            faits.connus.push_back(arbre.numero(id) + " porte " + ecriture(p.genotype(c), p.famille));
        else
            reste.push_back(id);
    }
    auto dans = [&](std::optional<int> id) { return id && std::find(reste.begin(), reste.end(), *id) != reste.end(); };
    std::vector<int> dits;
    // One sentence per couple whose two parents are both in `reste`, made at the first of their
    // children met; `dits` keeps the children and parents already said so none of them gets a
    // sentence alone later. A person can still be a child in one couple sentence and a parent in
    // another.
    for (int id : reste) {
        const Personne& enfant = *arbre.personne(id);
        if (std::find(dits.begin(), dits.end(), id) != dits.end() || !dans(enfant.mere) || !dans(enfant.pere))
            continue;
        // The couple and, by look, those of their children in the proof.
        std::array<int, 2> parents{*enfant.mere, *enfant.pere};
        // The parent placed earlier in the tree is named first.
        if (rang(parents[1]) < rang(parents[0]))
            std::swap(parents[0], parents[1]);
        std::string texte = look(parents[0]) == look(parents[1])
                                ? arbre.numero(parents[0]) + " et " + arbre.numero(parents[1]) + " ont " + defini(look(parents[0]))
                                : arbre.numero(parents[0]) + " a " + defini(look(parents[0])) + " et " +
                                      arbre.numero(parents[1]) + " a " + defini(look(parents[1]));
        // Children grouped by look in order of first appearance: two with look l and one with m
        // give « , leurs enfants II-1 et II-3 ont l, leur enfant II-2 a m ».
        std::vector<std::pair<PhenotypeId, std::vector<std::string>>> parLook;
        for (int autre : reste) {
            const Personne& e = *arbre.personne(autre);
            if (e.mere != enfant.mere || e.pere != enfant.pere)
                continue;
            dits.push_back(autre);
            auto it = std::find_if(parLook.begin(), parLook.end(), [&](const auto& l) { return l.first == look(autre); });
            if (it == parLook.end())
                parLook.push_back({look(autre), {arbre.numero(autre)}});
            else
                it->second.push_back(arbre.numero(autre));
        }
        for (const auto& [l, qui] : parLook)
            texte += qui.size() == 1 ? ", leur enfant " + qui.front() + " a " + defini(l)
                                     : ", leurs enfants " + enumeration(qui) + " ont " + defini(l);
        dits.insert(dits.end(), parents.begin(), parents.end());
        phrases.push_back({rang(parents[0]), texte});
    }
    // Whoever is left is said alone, with their kinship to others in the proof when there is some.
    for (int id : reste)
        if (std::find(dits.begin(), dits.end(), id) == dits.end()) {
            const std::string lien = parente(arbre, *arbre.personne(id), ids);
            phrases.push_back({rang(id), arbre.numero(id) + (lien.empty() ? "" : ", " + lien + ",") + " a " + defini(look(id))});
        }
    // Stable sort by each sentence's first person, so the text reads in tree order.
    std::stable_sort(phrases.begin(), phrases.end(), [](const Phrase& a, const Phrase& b) { return a.rang < b.rang; });
    for (const Phrase& p : phrases)
        faits.montres.push_back(p.texte);
    return faits;
}

// « Les allèles de la génération I sont connus : I-2 porte bl bl. II-1, fille de I-2, a les
// cheveux bruns. »
std::string connuEtMontre(const Arbre& arbre, const std::vector<int>& preuve, Caractere c) {
    const Faits faits = ceQuIlsMontrent(arbre, preuve, c, true);
    std::string texte(kGenerationIConnue);
    // The colon and list only when the proof holds someone of generation I; the opening sentence
    // is always said.
    if (!faits.connus.empty())
        texte.append(" : ").append(enumeration(faits.connus));
    texte += ".";
    // Shown facts joined by enumeration(), with « ; » before the last one.
    if (!faits.montres.empty())
        texte.append(" ").append(enumeration(faits.montres, " ; ")).append(".");
    return texte;
}

// --- Which allele dominates -------------------------------------------------------------------

// A pair of looks, each shown by one allele twice, and what the tree's looks leave possible.
struct Paire {
    Caractere caractere;
    PhenotypeId premier, second;
    std::vector<Relation> possibles; // in kRelations order
};

// For each hidden character, every unordered pair of distinct looks someone in the tree shows,
// with the relations a Raisonnement on looks alone still finds possible. One relation left means
// the tree proves it; none or several means it doesn't say.
std::vector<Paire> pairesDeLooks(const Arbre& arbre) {
    std::vector<Paire> paires;
    for (Caractere c : kCaracteresCaches) {
        // The looks someone shows, each coming from one allele twice: AB against A asks nothing.
        std::vector<PhenotypeId> looks;
        for (const Personne& p : arbre.personnes()) {
            const auto l = p.phenotype(c);
            if (l && alleleDuPhenotype(*l) && std::find(looks.begin(), looks.end(), *l) == looks.end())
                looks.push_back(*l);
        }
        // Sorted by id, so each pair appears once, the lower id first.
        std::sort(looks.begin(), looks.end());
        const std::vector<Individu> individus = individusDeLArbre(arbre.personnes(), c, false);
        for (std::size_t i = 0; i < looks.size(); ++i)
            for (std::size_t j = i + 1; j < looks.size(); ++j) {
                Paire paire{c, looks[i], looks[j], {}};
                // Each relation is tested as its own hypothesis about the two looks' alleles.
                for (Relation r : kRelations)
                    if (Raisonnement(individus, hypotheseDeLaRelation(c, *alleleDuPhenotype(looks[i]),
                                                                      *alleleDuPhenotype(looks[j]), r))
                            .possible())
                        paire.possibles.push_back(r);
                paires.push_back(paire);
            }
    }
    return paires;
}

const Paire& paireTiree(const std::vector<Paire>& toutes, std::mt19937& hasard) {
    std::vector<const Paire*> prouvees;
    for (const Paire& p : toutes)
        if (p.possibles.size() == 1)
            prouvees.push_back(&p);
    // Half the time a pair the tree proves, when there is one: else most answers would be « ne
    // permet pas ».
    return !prouvees.empty() && pileOuFace(hasard) ? *unParmi(prouvees, hasard) : unParmi(toutes, hasard);
}

DefiDeLArbre defiDeLaPaire(const Arbre& arbre, const Paire& paire) {
    const Caractere c = paire.caractere;
    const std::string x = defini(paire.premier), y = defini(paire.second);

    DefiDeLArbre d;
    d.sorte = SorteDeDefiDeLArbre::QuelAlleleDomine;
    d.caractere = c;
    d.enonce = "Quel allèle domine : celui pour " + x + " ou celui pour " + y + " ?";
    // The answer index below is the relation's index in kRelations, so the first three choices
    // stand for its relations in its order; choice 3 is kLArbreNeLeDitPas.
    d.choix = {nomDuPhenotype(paire.premier), nomDuPhenotype(paire.second), std::string(kIlsSontCodominants),
               std::string(kLArbreNeLeDitPas)};
    // Not exactly one relation left: the answer is choice 3, and the explanation lists what stays
    // possible, with both dominances folded into one clause.
    if (paire.possibles.size() != 1) {
        d.bonneReponse = 3;
        const auto peut = [&](Relation r) {
            return std::find(paire.possibles.begin(), paire.possibles.end(), r) != paire.possibles.end();
        };
        std::vector<std::string> restent;
        if (peut(Relation::PremierDomine) && peut(Relation::SecondDomine))
            restent.push_back("l'allèle pour " + x + " peut dominer celui pour " + y + ", ou l'inverse");
        else if (peut(Relation::PremierDomine))
            restent.push_back("l'allèle pour " + x + " peut dominer celui pour " + y);
        else if (peut(Relation::SecondDomine))
            restent.push_back("l'allèle pour " + y + " peut dominer celui pour " + x);
        if (peut(Relation::Codominants))
            restent.push_back("ils peuvent être codominants");
        d.explication = std::string(kDApresLesPhenotypes) + enumeration(restent, ", ou ") + " : " +
                        std::string(kLArbreNeLeDitPas) + ".";
        return d;
    }

    // The fewest people whose looks rule out both other answers.
    const Relation vraie = paire.possibles.front();
    d.bonneReponse = std::size_t(std::find(kRelations.begin(), kRelations.end(), vraie) - kRelations.begin());
    const std::vector<Individu> individus = individusDeLArbre(arbre.personnes(), c, false);
    std::vector<Raisonnement> exclues;
    for (Relation r : kRelations)
        if (r != vraie)
            exclues.emplace_back(individus, hypotheseDeLaRelation(c, *alleleDuPhenotype(paire.premier),
                                                                  *alleleDuPhenotype(paire.second), r));
    // The proof is the smallest set of persons under which every other relation is impossible;
    // with no target, candidates keep tree order.
    const auto preuve = plusPetitePreuve(parProximite(arbre, {}), [&](const Retenus& s) {
        return std::none_of(exclues.begin(), exclues.end(), [&](const Raisonnement& r) { return r.possible(&s); });
    });
    d.preuve = idsDe(arbre, *preuve);
    const std::string faits = enumeration(ceQuIlsMontrent(arbre, d.preuve, c, false).montres, " ; ");
    d.explication = std::string(kDApresLesPhenotypes) + faits + " : " +
                    (vraie == Relation::Codominants
                         ? "les allèles pour " + x + " et pour " + y + " sont codominants."
                         : "l'allèle pour " + (vraie == Relation::PremierDomine ? y : x) + " est récessif.");
    return d;
}

// --- Which alleles a person carries ----------------------------------------------------------

struct QuestionDAlleles {
    // Position in personnes(), also used as the person's index in the reasoning.
    std::size_t personne;
    Caractere caractere;
    // Indices into the reasoning's hypothesis genotypes, one per pair still possible.
    std::vector<int> possibles;
};
struct QuestionsDAlleles {
    std::map<Caractere, Raisonnement> raisonnements; // generation I's alleles known
    std::vector<QuestionDAlleles> toutes;
};

// One Raisonnement per hidden character with generation I's alleles known, kept in the result so
// each défi reads the same reasoning; one question per character for each person outside
// generation I.
QuestionsDAlleles questionsDAlleles(const Arbre& arbre) {
    QuestionsDAlleles q;
    const auto& personnes = arbre.personnes();
    for (Caractere c : kCaracteresCaches) {
        const Raisonnement& r =
            q.raisonnements.try_emplace(c, individusDeLArbre(personnes, c, true), hypotheseDuCaractere(c)).first->second;
        const auto possibles = r.genotypesPossibles();
        for (std::size_t i = 0; i < personnes.size(); ++i)
            if (personnes[i].generation != 1) // the pupil saw their alleles on the family screens
                q.toutes.push_back({i, c, possibles[i]});
    }
    return q;
}

const QuestionDAlleles& questionDAllelesTiree(const std::vector<QuestionDAlleles>& toutes, std::mt19937& hasard) {
    std::vector<const QuestionDAlleles*> fixees, ouvertes;
    for (const QuestionDAlleles& q : toutes)
        (q.possibles.size() == 1 ? fixees : ouvertes).push_back(&q);
    // Half the time a pair the tree fixes, half the time one it leaves open, when there are both:
    // knowing generation I fixes most.
    const bool fixee = ouvertes.empty() || (!fixees.empty() && pileOuFace(hasard));
    return fixee ? *unParmi(fixees, hasard) : *unParmi(ouvertes, hasard);
}

DefiDeLArbre defiDAlleles(const Arbre& arbre, const QuestionDAlleles& q, const Raisonnement& r) {
    const auto& personnes = arbre.personnes();
    const Personne& p = personnes[q.personne];
    const std::string qui = arbre.numero(p.id);
    auto ecrit = [&](int g) { return ecriture(genotypeDuCaractere(q.caractere, r.hypothese().genotypes[std::size_t(g)]), p.famille); };

    DefiDeLArbre d;
    d.sorte = SorteDeDefiDeLArbre::QuelsAlleles;
    d.caractere = q.caractere;
    d.concernes = {p.id};
    d.enonce = "Quels allèles porte " + qui + " pour " + std::string(kNomsDesCaracteres[index(q.caractere)]) + " ?";
    // Choices are every pair of the character in genotypesDu() order, written in the person's
    // family notation, then kOnNePeutPasSavoir at index genotypes.size().
    const std::vector<Genotype> genotypes = genotypesDu(q.caractere);
    for (Genotype g : genotypes)
        d.choix.push_back(ecriture(g, p.famille));
    d.choix.emplace_back(kOnNePeutPasSavoir);
    std::vector<std::string> possibles;
    for (int g : q.possibles)
        possibles.push_back(ecrit(g));
    if (q.possibles.size() != 1) {
        d.bonneReponse = genotypes.size();
        d.explication = std::string(kGenerationIConnue) + ", mais l'arbre laisse plusieurs paires possibles à " + qui +
                        " : " + enumeration(possibles, " ou ") + ".";
        return d;
    }
    const Genotype vraie = genotypeDuCaractere(q.caractere, r.hypothese().genotypes[std::size_t(q.possibles.front())]);
    d.bonneReponse = std::size_t(std::find(genotypes.begin(), genotypes.end(), vraie) - genotypes.begin());
    // Smallest set of persons, nearest to the asked person first, under which the reasoning leaves
    // exactly the same pairs to that person.
    const auto preuve = plusPetitePreuve(parProximite(arbre, {p.id}), [&](const Retenus& s) {
        return r.genotypesPossibles(q.personne, &s) == q.possibles;
    });
    d.preuve = idsDe(arbre, *preuve);
    d.explication = connuEtMontre(arbre, d.preuve, q.caractere) + " Seule paire possible pour " + qui + " : " +
                    possibles.front() + ".";
    return d;
}

// --- What share of a couple's children shows a look ------------------------------------------

std::vector<PhenotypeId> looksDu(Caractere c) {
    // Every look of character c, in id order, found by scanning all phenotype ids.
    std::vector<PhenotypeId> looks;
    for (std::size_t i = 0; i < kNbPhenotypes; ++i)
        if (phenotype(PhenotypeId(i)).caractere == c)
            looks.push_back(PhenotypeId(i));
    return looks;
}

DefiDeLArbre defiDePart(const Arbre& arbre, const CoupleDeLArbre& couple, Caractere c, PhenotypeId look,
                        const Raisonnement& r) {
    // Read without a check: both members are taken to be in the reasoning.
    const std::size_t mere = *r.indice(couple.mere), pere = *r.indice(couple.pere);
    // Each share the couple's children could show, over every pair assignment the tree allows the
    // two parents.
    const std::vector<Fraction> parts = r.partsPossibles(mere, pere, int(look));

    DefiDeLArbre d;
    d.sorte = SorteDeDefiDeLArbre::QuellePart;
    d.caractere = c;
    d.concernes = {couple.mere, couple.pere};
    d.enonce = "Quelle part des enfants de " + arbre.numero(couple.mere) + " et " + arbre.numero(couple.pere) + " aura " +
               defini(look) + " ?";
    d.parts = kParts;
    for (Fraction f : kParts)
        d.choix.push_back(enChiffres(f));
    d.choix.emplace_back(kOnNePeutPasSavoir);
    std::vector<std::string> enMots;
    for (Fraction f : parts)
        enMots.push_back(enChiffres(f));
    // Several shares possible: the answer is kOnNePeutPasSavoir, at index kParts.size().
    if (parts.size() != 1) {
        d.bonneReponse = kParts.size();
        d.explication = std::string(kGenerationIConnue) + ", mais selon les paires que l'arbre laisse possibles à " +
                        arbre.numero(couple.mere) + " et " + arbre.numero(couple.pere) + ", la part peut être " +
                        enumeration(enMots, " ou ") + ".";
        return d;
    }
    const Fraction part = parts.front();
    d.bonneReponse = std::size_t(std::find(kParts.begin(), kParts.end(), part) - kParts.begin());
    // Smallest set, nearest to the couple first, that leaves the same list of shares.
    const auto preuve = plusPetitePreuve(parProximite(arbre, d.concernes), [&](const Retenus& s) {
        return r.partsPossibles(mere, pere, int(look), &s) == parts;
    });
    d.preuve = idsDe(arbre, *preuve);
    std::string texte = connuEtMontre(arbre, d.preuve, c);
    // The couple's pairs, when the proof fixes them.
    const auto couples = r.couplesPossibles(mere, pere, &*preuve);
    if (couples.size() == 1) {
        auto ecrit = [&](int id, int g) {
            return ecriture(genotypeDuCaractere(c, r.hypothese().genotypes[std::size_t(g)]), arbre.personne(id)->famille);
        };
        texte += " " + arbre.numero(couple.mere) + " porte " + ecrit(couple.mere, couples[0][0]) + " et " +
                 arbre.numero(couple.pere) + " porte " + ecrit(couple.pere, couples[0][1]) + ".";
    }
    // Shares are quarters of the grid: 3/4 gives 3 * 4 / 4 = 3 boxes, 1/2 gives 2, and 0 gives the
    // « Aucune case » sentence.
    const auto cases = part.numerateur() * 4 / part.denominateur();
    texte += cases == 0 ? " Aucune case de l'échiquier ne donne " + defini(look) + " : 0."
                        : " " + std::to_string(cases) +
                              (cases == 1 ? " case sur 4 de l'échiquier donne " : " cases sur 4 de l'échiquier donnent ") +
                              defini(look) + " : " + enChiffres(part) + ".";
    d.explication = texte;
    return d;
}

} // namespace

std::optional<std::string_view> ceQuIlFautDAbord(const Arbre& arbre, SorteDeDefiDeLArbre sorte) {
    // A share défi needs a couple; the other sorts need someone in generation II.
    if (sorte == SorteDeDefiDeLArbre::QuellePart)
        return arbre.couples().empty() ? std::optional(kFormerUnCouple) : std::nullopt;
    return arbre.generation(2).empty() ? std::optional(kFabriquerDesEnfants) : std::nullopt;
}

std::optional<DefiDeLArbre> tirerDefiDeLArbre(const Arbre& arbre, SorteDeDefiDeLArbre sorte, std::mt19937& hasard) {
    // A missing prerequisite means no défi.
    if (ceQuIlFautDAbord(arbre, sorte))
        return std::nullopt;
    switch (sorte) {
    case SorteDeDefiDeLArbre::QuelAlleleDomine: return defiDeLaPaire(arbre, paireTiree(pairesDeLooks(arbre), hasard));
    case SorteDeDefiDeLArbre::QuelsAlleles: {
        const QuestionsDAlleles q = questionsDAlleles(arbre);
        const QuestionDAlleles& tiree = questionDAllelesTiree(q.toutes, hasard);
        return defiDAlleles(arbre, tiree, q.raisonnements.at(tiree.caractere));
    }
    case SorteDeDefiDeLArbre::QuellePart: {
        // The gate above ensures couples() isn't empty.
        const CoupleDeLArbre& couple = unParmi(arbre.couples(), hasard);
        const Caractere c = unParmi(std::vector<Caractere>(kCaracteresCaches.begin(), kCaracteresCaches.end()), hasard);
        // The look is drawn among all the character's looks, not only those shown in the tree.
        const PhenotypeId look = unParmi(looksDu(c), hasard);
        // Built with generation I's alleles known, as for the allele questions.
        return defiDePart(arbre, couple, c, look, Raisonnement(individusDeLArbre(arbre.personnes(), c, true), hypotheseDuCaractere(c)));
    }
    }
    // Reached only for a sorte none of the cases handles.
    return std::nullopt;
}

std::vector<DefiDeLArbre> tousLesDefisDeLArbre(const Arbre& arbre, SorteDeDefiDeLArbre sorte) {
    std::vector<DefiDeLArbre> defis;
    if (ceQuIlFautDAbord(arbre, sorte))
        return defis;
    switch (sorte) {
    case SorteDeDefiDeLArbre::QuelAlleleDomine:
        for (const Paire& p : pairesDeLooks(arbre))
            defis.push_back(defiDeLaPaire(arbre, p));
        break;
    case SorteDeDefiDeLArbre::QuelsAlleles: {
        const QuestionsDAlleles q = questionsDAlleles(arbre);
        for (const QuestionDAlleles& question : q.toutes)
            defis.push_back(defiDAlleles(arbre, question, q.raisonnements.at(question.caractere)));
        break;
    }
    case SorteDeDefiDeLArbre::QuellePart:
        for (Caractere c : kCaracteresCaches) {
            // One reasoning per character, shared by every couple and look.
            const Raisonnement r(individusDeLArbre(arbre.personnes(), c, true), hypotheseDuCaractere(c));
            for (const CoupleDeLArbre& couple : arbre.couples())
                for (PhenotypeId look : looksDu(c))
                    defis.push_back(defiDePart(arbre, couple, c, look, r));
        }
        break;
    }
    return defis;
}

Verdict verdictDeLArbre(const DefiDeLArbre& defi, std::size_t choisi) {
    // Right or wrong, the explanation follows the verdict's word.
    if (choisi == defi.bonneReponse)
        return {Verdict::Sorte::Reussi, std::string(kReussi) + " " + defi.explication};
    return {Verdict::Sorte::PasEncore, std::string(kPasEncore) + " " + defi.explication};
}

} // namespace brassolie
