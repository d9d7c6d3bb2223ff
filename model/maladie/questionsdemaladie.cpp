/*
 * Builds the pupil's multiple-choice questions on a disease tree from a DeductionDeMaladie: which
 * group of modes is left, a person's genotype, and a couple's risk. Each question holds its
 * choices, the index of the right one, the ids it rests on and a three-line explanation (Je
 * relève, J'explique, Je conclus). faits gives the explanation's facts, admis its assumptions, and
 * raison or the risk's pairs its reasons. Sentences are assembled in French and agree in gender
 * and number with the persons named. verdictDeMaladie only compares a choice with the stored
 * answer and passes that explanation on.
 */
#include "questionsdemaladie.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace brassolie {

namespace {

// Joins with commas and « et » before the last: {a, b, c} gives « a, b et c », one word stands
// alone and none gives an empty string.
std::string liste(const std::vector<std::string>& mots) {
    std::string s;
    for (std::size_t k = 0; k < mots.size(); ++k)
        s += (k == 0 ? "" : k + 1 == mots.size() ? " et " : ", ") + mots[k];
    return s;
}

std::string numeros(const ArbreDeMaladie& arbre, const std::vector<int>& ids) {
    std::vector<std::string> n;
    for (int id : ids)
        n.push_back(arbre.numero(id));
    return liste(n);
}

std::string etat(const PersonneMalade& p) {
    return std::string(p.atteint ? "atteint" : "sain") + (p.femme ? "e" : "");
}
// Two persons together: « sains », « atteintes ».
std::string etatDesDeux(const PersonneMalade& a, const PersonneMalade& b) {
    // Uses the feminine plural only when both are women, so a man and a woman give « sains ».
    return std::string(a.atteint ? "atteint" : "sain") + (a.femme && b.femme ? "es" : "s");
}
std::string enfant(const PersonneMalade& p) { return p.femme ? "fille" : "fils"; }
// Only an ASCII lower-case first byte is raised; an accented letter or a digit is left as it is.
std::string capitale(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = char(s[0] - 'a' + 'A');
    return s;
}

// False for an absent id, so a founder's missing parent is never found in a list.
bool dans(const std::vector<int>& ids, std::optional<int> id) {
    return id && std::find(ids.begin(), ids.end(), *id) != ids.end();
}

// « II-1 et II-2 sont sains, leur fils III-1 est atteint ; II-5 est saine (conjointe) »: the
// looks of these persons, each child beside its parents.
std::string faits(const ArbreDeMaladie& arbre, const std::vector<int>& ids) {
    std::vector<std::string> phrases;
    std::vector<int> dits;
    // In the first pass, each person whose mother and father are both listed yields one sentence,
    // with the father named first, and all three are marked as said.
    for (int id : ids) {
        const PersonneMalade& c = *arbre.personne(id);
        if (!dans(ids, c.mere) || !dans(ids, c.pere))
            continue;
        const PersonneMalade &m = *arbre.personne(*c.mere), &p = *arbre.personne(*c.pere);
        const std::string n = arbre.numero(c.id);
        // With the same look, the parents share one plural clause (« II-1 et II-2 sont sains »);
        // with different looks, each parent gets a clause.
        if (m.atteint == p.atteint)
            phrases.push_back(arbre.numero(p.id) + " et " + arbre.numero(m.id) + " sont " + etatDesDeux(p, m) + ", leur " +
                              enfant(c) + " " + n + " est " + etat(c));
        else
            phrases.push_back(arbre.numero(p.id) + " est " + etat(p) + ", " + arbre.numero(m.id) + " est " + etat(m) +
                              ", leur " + enfant(c) + " " + n + " est " + etat(c));
        for (int x : {c.id, m.id, p.id})
            dits.push_back(x);
    }
    // In the second pass, in the given order, persons not yet said get their look, and their
    // parents are named when the mother is not among the ids. Known carriers and conjoints get
    // that fact added, even when a trio already named them.
    for (int id : ids) {
        const PersonneMalade& p = *arbre.personne(id);
        std::string s;
        if (!dans(dits, id))
            s = arbre.numero(id) + (p.mere && !dans(ids, p.mere) ? ", " + enfant(p) + " de " + arbre.numero(*p.pere) +
                                                                          " et " + arbre.numero(*p.mere) + ","
                                                                    : std::string()) +
                " est " + etat(p);
        // porteurConnu is checked first, so a known carrier who married in is described only as a
        // carrier.
        if (p.porteurConnu)
            s = (s.empty() ? arbre.numero(id) : s + " et") + (p.femme ? " est porteuse connue" : " est porteur connu");
        else if (p.conjoint)
            s = (s.empty() ? arbre.numero(id) + " est" : s + ",") + (p.femme ? " venue" : " venu") + " d'une autre famille";
        if (!s.empty())
            phrases.push_back(s);
    }
    std::string t;
    for (std::size_t k = 0; k < phrases.size(); ++k)
        t += (k ? " ; " : "") + phrases[k];
    // Clauses are joined by « ; »; only the first letter of the whole text is raised, and a full
    // stop ends it.
    return capitale(t) + ".";
}

std::string admis(const ArbreDeMaladie& arbre) {
    std::vector<int> conjoints, porteurs;
    bool conjointAtteint = false;
    // Known carriers are listed apart from conjoints, as in individusDuMode, where porteurConnu
    // wins over conjoint.
    for (const PersonneMalade& p : arbre.personnes) {
        if (p.porteurConnu)
            porteurs.push_back(p.id);
        else if (p.conjoint) {
            conjoints.push_back(p.id);
            conjointAtteint = conjointAtteint || p.atteint;
        }
    }
    std::string s;
    // The clause about what the disease requires is added when any listed conjoint is affected.
    if (!conjoints.empty())
        s = "On admet que " + std::string(conjoints.size() > 1 ? "les personnes venues" : "la personne venue") +
            " d'une autre famille (" + numeros(arbre, conjoints) + ") ne " + (conjoints.size() > 1 ? "portent" : "porte") +
            " pas l'allèle de la maladie" + (conjointAtteint ? ", sauf ce que sa maladie exige." : ".");
    if (!porteurs.empty())
        s += std::string(s.empty() ? "" : " ") + "On sait que " + numeros(arbre, porteurs) +
             (porteurs.size() > 1 ? " portent" : " porte") + " l'allèle de la maladie sans être malade.";
    // With neither carriers nor conjoints, the fallback says that only the looks are known.
    return s.empty() ? "On ne sait rien d'autre que les phénotypes." : s;
}

// Why these persons exclude mode m: the textbook's sentence for the first pattern among them
// that excludes it alone, else that no genotype explains them all.
std::string raison(const ArbreDeMaladie& arbre, Mode m, const std::vector<int>& preuve) {
    // Uses the same reasoning deduire ran for m. exclut asks whether it stays impossible with only
    // the named persons kept, so a sentence is given only when those few persons exclude m on
    // their own.
    const Raisonnement r(individusDuMode(arbre, m), hypotheseDuMode(m));
    const auto exclut = [&](std::initializer_list<int> ids) {
        Retenus s;
        for (int id : ids)
            s.push_back(*arbre.indice(id));
        return !r.possible(&s);
    };
    const auto n = [&](const PersonneMalade& p) { return arbre.numero(p.id); };
    const bool x = surLeX(m), dominant = estDominant(m);
    // The conditional opening shared by the sentences below; it names the X when the mode is on
    // it.
    const std::string si = x ? std::string("Si le gène était sur l'X et l'allèle ") + (dominant ? "dominant" : "récessif")
                             : std::string("Si l'allèle de la maladie était ") + (dominant ? "dominant" : "récessif");
    // Single-person patterns are tried over the whole proof before any parent–child pattern.
    for (int id : preuve) {
        const PersonneMalade& p = *arbre.personne(id);
        if (m == Mode::LieY && p.femme && p.atteint && exclut({id}))
            return "Si le gène était sur l'Y, seuls des garçons seraient atteints ; or " + n(p) + " est une fille atteinte.";
        if (dominant && p.porteurConnu && exclut({id}))
            return si + ", " + n(p) + ", qui le porte, serait " + (p.femme ? "atteinte" : "atteint") + " ; or " +
                   (p.femme ? "elle" : "il") + " est " + etat(p) + ".";
    }
    // Next, each child in the proof is tried with its parents, in a fixed order of patterns. The
    // first pattern that holds and excludes on its own gives the sentence.
    for (int id : preuve) {
        const PersonneMalade& c = *arbre.personne(id);
        if (!c.mere)
            continue;
        const PersonneMalade &mere = *arbre.personne(*c.mere), &pere = *arbre.personne(*c.pere);
        const bool avecMere = dans(preuve, c.mere), avecPere = dans(preuve, c.pere);
        if (m == Mode::LieY && !c.femme && avecPere && c.atteint != pere.atteint && exclut({c.id, pere.id}))
            return "Si le gène était sur l'Y, " + n(pere) + " donnerait son Y à son fils " + n(c) +
                   ", qui aurait son phénotype ; or l'un est atteint, l'autre sain.";
        // The patterns below are built for the other four modes, so under the Y mode the loop
        // moves on to the next child.
        if (m == Mode::LieY)
            continue;
        // Dominant case: two healthy parents have no disease allele to pass on, for example II-1
        // and II-2 sains with III-1 atteint.
        if (dominant && avecMere && avecPere && c.atteint && !mere.atteint && !pere.atteint &&
            exclut({c.id, mere.id, pere.id}))
            return si + ", " + n(pere) + " et " + n(mere) + ", " + etatDesDeux(pere, mere) +
                   ", n'auraient pas d'allèle de la maladie à transmettre ; or leur " + enfant(c) + " " + n(c) + " est " +
                   etat(c) + ".";
        // Recessive mirror of the case above: two affected parents carry only the disease allele.
        if (!dominant && avecMere && avecPere && !c.atteint && mere.atteint && pere.atteint &&
            exclut({c.id, mere.id, pere.id}))
            return si + ", " + n(pere) + " et " + n(mere) + ", " + etatDesDeux(pere, mere) +
                   ", n'auraient que des allèles de la maladie à transmettre ; or leur " + enfant(c) + " " + n(c) +
                   " est " + etat(c) + ".";
        if (x && dominant && c.femme && !c.atteint && avecPere && pere.atteint && exclut({c.id, pere.id}))
            return si + ", " + n(pere) + ", atteint, donnerait son X à sa fille " + n(c) +
                   ", qui serait atteinte ; or elle est saine.";
        if (x && dominant && !c.femme && c.atteint && avecMere && !mere.atteint && exclut({c.id, mere.id}))
            return si + ", " + n(c) + ", atteint, tiendrait son X de sa mère " + n(mere) +
                   ", qui serait atteinte ; or elle est saine.";
        if (x && !dominant && c.femme && c.atteint && avecPere && !pere.atteint && exclut({c.id, pere.id}))
            return si + ", " + n(c) + ", atteinte, aurait reçu de son père " + n(pere) +
                   " un X porteur de l'allèle de la maladie ; or " + n(pere) + " est sain.";
        if (x && !dominant && !c.femme && !c.atteint && avecMere && mere.atteint && exclut({c.id, mere.id}))
            return si + ", " + n(mere) + ", atteinte, n'a que des X porteurs de l'allèle de la maladie et en donne un à son fils " +
                   n(c) + " ; or il est sain.";
        // Rests on what admis states: a healthy conjoint not marked as a carrier is taken to carry
        // no disease allele.
        if (x && !dominant && !c.femme && c.atteint && avecMere && mere.conjoint && !mere.porteurConnu && !mere.atteint &&
            exclut({c.id, mere.id}))
            return si + ", " + n(c) + ", atteint, aurait reçu de sa mère " + n(mere) +
                   " un X porteur de l'allèle de la maladie ; or " + n(mere) + ", venue d'une autre famille, n'en porte pas.";
        // Autosomal recessive only: either parent may be the healthy conjoint who cannot give the
        // second allele.
        if (!x && !dominant && c.atteint)
            for (const PersonneMalade* parent : {&mere, &pere})
                if (dans(preuve, parent->id) && parent->conjoint && !parent->porteurConnu && !parent->atteint &&
                    exclut({c.id, parent->id}))
                    return si + ", " + n(c) + ", " + etat(c) + ", aurait reçu un allèle de la maladie de chacun de ses parents ; or " +
                           n(*parent) + (parent->femme ? ", venue" : ", venu") + " d'une autre famille, n'en porte pas.";
    }
    // Fallback when no pattern excludes on its own: it says only that no genotype fits all of the
    // proof's persons together.
    return "Si le mode était « " + std::string(nomDuMode(m)) + " », aucun génotype n'expliquerait à la fois ce que l'on sait de " +
           numeros(arbre, preuve) + ".";
}

// The question whose answer is the group of modes left: dominant or recessive, autosome or X.
std::optional<QuestionDeMaladie> questionDesGroupes(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d,
                                                    SorteDeQuestion sorte) {
    const auto restants = d.restants();
    const bool dominance = sorte == SorteDeQuestion::DominantOuRecessif;
    // premier answers choice 0 and second answers choice 1: dominant and recessive for dominance,
    // autosome and X for chromosomes.
    const std::function<bool(Mode)> premier = dominance ? estDominant : surUnAutosome;
    const std::function<bool(Mode)> second = dominance ? estRecessif : surLeX;
    // The Y mode is in neither group for either question, so with only it left there is nothing to
    // ask.
    if (restants.empty() || (restants.size() == 1 && restants[0] == Mode::LieY))
        return std::nullopt;
    QuestionDeMaladie q;
    q.sorte = sorte;
    q.enonce = dominance ? kQuestionDominance : kQuestionChromosome;
    q.admis = admis(arbre);
    q.choix = dominance ? std::vector<std::string>{"dominant", "récessif", std::string(kNeLeDitPas)}
                        : std::vector<std::string>{"autosome", "chromosome X", std::string(kNeLeDitPas)};
    const bool tousPremier = std::all_of(restants.begin(), restants.end(), premier);
    const bool tousSecond = std::all_of(restants.begin(), restants.end(), second);
    // The answer is « ne le dit pas » (index 2) when a mode outside both groups (the Y) is left or
    // when modes of both groups are left.
    q.bonneReponse = tousPremier ? 0 : tousSecond ? 1 : 2;
    if (q.bonneReponse == 2) {
        // Two modes left that answer differently.
        const auto a = std::find_if(restants.begin(), restants.end(), [&](Mode m) { return !second(m); });
        const auto b = std::find_if(restants.begin(), restants.end(), [&](Mode m) { return !premier(m) && m != *a; });
        const Mode ma = *a, mb = b != restants.end() ? *b : *std::find_if(restants.begin(), restants.end(), second);
        q.explication = {"Je relève : aucune personne de l'arbre ne contredit les modes « " + std::string(nomDuMode(ma)) +
                             " » et « " + std::string(nomDuMode(mb)) + " ».",
                         "J'explique : chacun de ces deux modes donne des génotypes qui expliquent tous les phénotypes de l'arbre.",
                         "Je conclus : " + std::string(kNeLeDitPas) + "."};
        return q;
    }
    // All five modes outside the answered group are excluded, the Y mode included, because every
    // mode left is in that group. One proof must exclude them all together.
    std::vector<Mode> exclus;
    for (Mode m : kModes)
        if (!(q.bonneReponse == 0 ? premier(m) : second(m)))
            exclus.push_back(m);
    // An empty list stands when the search finds no proof.
    q.preuve = preuveDExclusion(arbre, exclus).value_or(std::vector<int>{});
    std::vector<std::string> raisons;
    for (Mode m : exclus) {
        const std::string r = raison(arbre, m, q.preuve);
        // Different excluded modes can yield identical sentences; each is said once.
        if (std::find(raisons.begin(), raisons.end(), r) == raisons.end())
            raisons.push_back(r);
    }
    std::string explique;
    for (const std::string& r : raisons)
        explique += (explique.empty() ? "" : " ") + r;
    if (!explique.empty())
        explique[0] = 's'; // every reason starts « Si »
    q.explication = {"Je relève : " + faits(arbre, q.preuve), "J'explique : " + explique,
                     "Je conclus : " +
                         std::string(dominance ? (q.bonneReponse == 0 ? "l'allèle de la maladie est dominant."
                                                                      : "l'allèle de la maladie est récessif.")
                                               : (q.bonneReponse == 0 ? "le gène est sur un autosome."
                                                                      : "le gène est sur le chromosome X."))};
    return q;
}

// Joins the written genotypes with commas and « ou » before the last.
std::string ecrits(const std::vector<Ecrit>& e) {
    std::vector<std::string> t;
    for (const Ecrit& x : e)
        t.push_back(x.texte);
    std::string s;
    for (std::size_t k = 0; k < t.size(); ++k)
        s += (k == 0 ? "" : k + 1 == t.size() ? " ou " : ", ") + t[k];
    return s;
}

} // namespace

std::optional<QuestionDeMaladie> questionDominance(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d) {
    return questionDesGroupes(arbre, d, SorteDeQuestion::DominantOuRecessif);
}

std::optional<QuestionDeMaladie> questionChromosome(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d) {
    return questionDesGroupes(arbre, d, SorteDeQuestion::AutosomeOuX);
}

std::optional<QuestionDeMaladie> questionGenotype(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d, int id) {
    const auto restants = d.restants();
    const auto i = arbre.indice(id);
    // Needs exactly one mode left and an id that is in the tree.
    if (restants.size() != 1 || !i)
        return std::nullopt;
    const Mode m = restants[0];
    const Maladie& mal = maladie(arbre.maladie);
    const PersonneMalade& p = arbre.personnes[*i];
    const Hypothese h = hypotheseDuMode(m);
    QuestionDeMaladie q;
    q.sorte = SorteDeQuestion::Genotype;
    q.enonce = "Quel est le génotype de " + arbre.numero(id) + " ?";
    q.admis = admis(arbre);
    q.concernes = {id};
    const std::vector<int>& possibles = d.genotypes[*i][std::size_t(m)];
    // The choices are every genotype of the hypothesis that fits the person's sex, in hypothesis
    // order, then « pas savoir ». The right index is set here only when the deduction leaves a
    // single genotype.
    for (std::size_t g = 0; g < h.genotypes.size(); ++g) {
        if (!(p.femme ? h.genotypes[g].chezUneFemme : h.genotypes[g].chezUnHomme))
            continue;
        if (possibles.size() == 1 && possibles[0] == int(g))
            q.bonneReponse = q.choix.size();
        q.ecrits.push_back(ecritDuGenotype(mal, m, int(g)));
        q.choix.push_back(q.ecrits.back().texte);
    }
    q.choix.emplace_back(kPasSavoir);
    std::vector<Ecrit> ecritsPossibles;
    for (int g : possibles)
        ecritsPossibles.push_back(ecritDuGenotype(mal, m, g));
    const std::string mode = "le mode est « " + std::string(nomDuMode(m)) + " »";
    // With several genotypes left, « pas savoir » is the right answer and the explanation lists
    // them all.
    if (possibles.size() != 1) {
        q.bonneReponse = q.choix.size() - 1;
        q.explication = {"Je relève : " + faits(arbre, {id}),
                         "J'explique : " + mode + " ; " + arbre.numero(id) + " peut être " + ecrits(ecritsPossibles) +
                             " : chacun de ces génotypes explique tout l'arbre.",
                         "Je conclus : " + std::string(kPasSavoir) + "."};
        return q;
    }
    const Raisonnement r(individusDuMode(arbre, m), h);
    // A set proves when, with only those persons kept, the person's possible genotypes are still
    // exactly that single one.
    const std::function<bool(const Retenus&)> prouve = [&](const Retenus& s) {
        return r.genotypesPossibles(*i, &s) == possibles;
    };
    // The person comes first among the candidates, then everyone else in tree order.
    Retenus candidats{*i};
    for (std::size_t k = 0; k < arbre.personnes.size(); ++k)
        if (k != *i)
            candidats.push_back(k);
    if (const auto preuve = plusPetitePreuve(candidats, prouve)) {
        for (std::size_t k : *preuve)
            q.preuve.push_back(arbre.personnes[k].id);
        // Comparing the optional indices sorts the ids by tree position.
        std::sort(q.preuve.begin(), q.preuve.end(),
                  [&](int a, int b) { return arbre.indice(a) < arbre.indice(b); });
    }
    // With no proof found, the facts fall back to the person alone.
    const std::vector<int> releves = q.preuve.empty() ? std::vector<int>{id} : q.preuve;
    q.explication = {"Je relève : " + faits(arbre, releves),
                     "J'explique : " + mode + " ; seul le génotype " + ecritsPossibles[0].texte + " de " + arbre.numero(id) +
                         " explique ce que l'on sait de " + numeros(arbre, releves) + ".",
                     "Je conclus : " + arbre.numero(id) + " est " + ecritsPossibles[0].texte + "."};
    return q;
}

std::optional<QuestionDeMaladie> questionRisque(const ArbreDeMaladie& arbre, const DeductionDeMaladie& d,
                                                std::size_t couple) {
    // No mode left, a couple index out of range, or too many open founders gives no question.
    if (d.restants().empty() || couple >= arbre.couples.size())
        return std::nullopt;
    const RisqueDuCouple risque = risqueDuCouple(arbre, d, couple);
    if (!risque.calcule)
        return std::nullopt;
    const CoupleMalade& c = arbre.couples[couple];
    const PersonneMalade &mere = *arbre.personne(c.mere), &pere = *arbre.personne(c.pere);
    // From the left, as the tree shows them.
    std::array<int, 2> deux{c.pere, c.mere};
    if (arbre.indice(c.mere) < arbre.indice(c.pere))
        std::swap(deux[0], deux[1]);
    QuestionDeMaladie q;
    q.sorte = SorteDeQuestion::Risque;
    q.enonce = "Quel est le risque que le prochain enfant de " + arbre.numero(deux[0]) + " et " + arbre.numero(deux[1]) +
               " soit atteint ?";
    q.admis = admis(arbre);
    q.concernes = {c.mere, c.pere};

    // The right share among the textbook's usual ones, its nearest neighbours beside it.
    std::vector<Fraction> usuelles{{0, 1}, {1, 8}, {1, 6}, {1, 4}, {1, 3}, {1, 2}, {2, 3}, {3, 4}, {1, 1}};
    std::vector<Fraction> parts;
    if (risque.risque) {
        parts.push_back(*risque.risque);
        // The usual shares are ranked by distance from the risk, and stable_sort keeps the list's
        // own order among equal distances. Shares equal to one already taken are skipped until
        // five are gathered, the risk among them.
        std::stable_sort(usuelles.begin(), usuelles.end(), [&](Fraction a, Fraction b) {
            return std::abs(a.valeur() - risque.risque->valeur()) < std::abs(b.valeur() - risque.risque->valeur());
        });
        for (Fraction f : usuelles)
            if (parts.size() < 5 && std::find(parts.begin(), parts.end(), f) == parts.end())
                parts.push_back(f);
    } else {
        // With the risk unknown, five fixed shares are offered, none of them right; « pas savoir »
        // becomes the answer below.
        parts = {{0, 1}, {1, 4}, {1, 2}, {3, 4}, {1, 1}};
    }
    // Choices are shown in increasing value, with « pas savoir » after them.
    std::sort(parts.begin(), parts.end(), [](Fraction a, Fraction b) { return a.valeur() < b.valeur(); });
    for (Fraction f : parts) {
        if (risque.risque == f)
            q.bonneReponse = q.choix.size();
        q.choix.push_back(enChiffres(f));
    }
    q.choix.emplace_back(kPasSavoir);
    if (!risque.risque)
        q.bonneReponse = q.choix.size() - 1;

    // The facts are the couple plus each one's parents, put back in tree order.
    std::vector<int> releves;
    for (int id : deux) {
        const PersonneMalade& p = *arbre.personne(id);
        releves.push_back(id);
        if (p.mere) {
            releves.push_back(*p.pere);
            releves.push_back(*p.mere);
        }
    }
    std::sort(releves.begin(), releves.end(), [&](int a, int b) { return arbre.indice(a) < arbre.indice(b); });
    q.preuve = releves;
    std::string explique, conclus;
    if (!risque.risque) {
        explique = "le risque dépend du mode ou de génotypes que l'arbre ne permet pas de connaître.";
        conclus = std::string(kPasSavoir) + ".";
    } else if (risque.mode) {
        const Maladie& mal = maladie(arbre.maladie);
        const auto ecrit = [&](int g) { return ecritDuGenotype(mal, *risque.mode, g).texte; };
        // Each one's genotypes with their chances, then the share each pair gives.
        std::vector<std::string> phrases;
        // The father's sentence comes first, then the mother's. A genotype that appears in several
        // pairs gets its chances summed; for example, a father (N//m) in two pairs of chance 1/3
        // each reads (N//m) with 2/3.
        for (const bool deLaMere : {false, true}) {
            std::vector<std::pair<int, Fraction>> chances;
            for (const auto& paire : risque.paires) {
                const int g = deLaMere ? paire.mere : paire.pere;
                auto it = std::find_if(chances.begin(), chances.end(), [&](const auto& x) { return x.first == g; });
                if (it == chances.end())
                    chances.emplace_back(g, paire.chance);
                else
                    it->second = it->second + paire.chance;
            }
            std::string s = arbre.numero(deLaMere ? mere.id : pere.id) + " est ";
            for (std::size_t k = 0; k < chances.size(); ++k)
                s += (k == 0 ? "" : k + 1 == chances.size() ? " ou " : ", ") + ecrit(chances[k].first) +
                     (chances.size() > 1 ? " avec la probabilité " + enChiffres(chances[k].second) : "");
            phrases.push_back(s);
        }
        std::vector<std::string> termes;
        for (const auto& paire : risque.paires) {
            // Pairs that give no affected child add neither a clause nor a term.
            if (paire.part.nulle())
                continue;
            phrases.push_back("un couple " + ecrit(paire.mere) + " × " + ecrit(paire.pere) +
                              " a un enfant atteint avec la probabilité " + enChiffres(paire.part));
            // A certain pair shows its share alone; any other shows chance × share. For example,
            // with the mother (N//m) for sure and the father (N//m) at 2/3 or (N//N) at 1/3, only
            // the first pair counts: 2/3 × 1/4, with 1/6 as the result.
            termes.push_back(paire.chance == Fraction(1) ? enChiffres(paire.part)
                                                         : enChiffres(paire.chance) + " × " + enChiffres(paire.part));
        }
        explique = phrases[0];
        for (std::size_t k = 1; k < phrases.size(); ++k)
            explique += " ; " + phrases[k];
        explique += ".";
        std::string calcul;
        for (std::size_t k = 0; k < termes.size(); ++k)
            calcul += (k ? " + " : "") + termes[k];
        const std::string resultat = enChiffres(*risque.risque);
        // No term means no pair gives an affected child, so the risk is stated as 0. When the
        // sum's text already equals the result, the « = » step is left out.
        conclus = termes.empty() ? "aucun de leurs enfants ne peut être atteint : le risque est 0."
                  : calcul == resultat ? "le risque est " + resultat + "."
                                       : "le risque est " + calcul + " = " + resultat + ".";
    } else {
        // The risk is known, but the pairs differ between cases or modes, so only the fact that
        // the risk does not change is stated.
        explique = "quel que soit le mode qui reste et le génotype des personnes dont l'arbre ne dit rien, ce risque est le même.";
        conclus = "le risque est " + enChiffres(*risque.risque) + ".";
    }
    q.explication = {"Je relève : " + faits(arbre, releves), "J'explique : " + explique,
                     "Je conclus : " + conclus};
    return q;
}

// at() throws if the stored answer index lies outside the choices. The explanation is returned
// whether or not the choice is right.
VerdictDeMaladie verdictDeMaladie(const QuestionDeMaladie& q, std::size_t choisi) {
    VerdictDeMaladie v;
    v.reussi = choisi == q.bonneReponse;
    v.titre = v.reussi ? "Bravo !" : "Pas encore : la bonne réponse est « " + q.choix.at(q.bonneReponse) + " ».";
    v.lignes = q.explication;
    return v;
}

} // namespace brassolie
