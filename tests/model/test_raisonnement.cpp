// The reasoning on a tree: a table of small trees solved by hand (what proves a dominance, a
// codominance, nothing; what generation I's alleles fix; when a share cannot be known; a gene on
// the X and on the Y), then the défis of 1,000 random trees of the program, each verdict and each
// proof checked against a plain search over assignments written here.
#include "arbre.h"
#include "chances.h"
#include "defisdelarbre.h"
#include "hypotheses.h"
#include "raisonnement.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <random>
#include <set>

using namespace brassolie;

namespace {

// Returns the first phenotype whose name equals `nom` exactly, or nullopt if none does. Callers
// dereference the result, so every look written in a test row must spell a phenotype name
// character for character.
std::optional<PhenotypeId> lookNomme(const QString& nom) {
    for (std::size_t i = 0; i < kNbPhenotypes; ++i)
        if (QString::fromStdString(nomDuPhenotype(PhenotypeId(i))) == nom)
            return PhenotypeId(i);
    return std::nullopt;
}

// Gives the position of `a` in its character's allele list. That position is the allele number
// used in `Paire` and in `Individu::alleles`. If `a` is not in the list, std::find returns end and
// the result equals the list size.
int numeroDansLeCaractere(AlleleCommun a) {
    const auto alleles = allelesDu(caractereDe(a));
    return int(std::find(alleles.begin(), alleles.end(), a) - alleles.begin());
}

// « f groupe sanguin O <0,1> =O O »: a woman (f) or a man (h) with that look (« ? »: unknown),
// whose mother and father are persons 0 and 1, known to carry O O (family 1's writing).
std::vector<Individu> arbreALaMain(Caractere c, const QStringList& lignes) {
    // Each line becomes one person, and its id is its position in the list. So « <0,1> » refers to
    // the first two lines.
    std::vector<Individu> individus;
    for (const QString& ligne : lignes) {
        Individu p;
        p.id = int(individus.size());
        QString reste = ligne;
        // The « =x y » suffix is parsed and cut off first, so the parent and look parsing below
        // never see it. Each of the two tokens is compared with every allele's writing
        // `ecriture(a, 1)`. For example, « +=+ - » yields the tokens "+" and "-". A token that
        // matches nothing leaves its slot at 0 from the zeroed array.
        if (const auto egal = reste.indexOf('='); egal >= 0) {
            const QStringList paire = reste.mid(egal + 1).split(' ');
            std::array<int, 2> alleles{};
            for (int k = 0; k < 2; ++k)
                for (AlleleCommun a : allelesDu(c))
                    if (QString::fromUtf8(ecriture(a, 1).data(), qsizetype(ecriture(a, 1).size())) == paire[k])
                        alleles[std::size_t(k)] = numeroDansLeCaractere(a);
            p.alleles = alleles;
            reste = reste.left(egal);
        }
        // The text between '<' and '>' is « mother,father ». For example, « f groupe sanguin
        // O<0,1> » gives mere 0 and pere 1. The chevron is then cut so that only the sex and the
        // look remain.
        if (const auto chevron = reste.indexOf('<'); chevron >= 0) {
            const QStringList parents = reste.mid(chevron + 1, reste.indexOf('>') - chevron - 1).split(',');
            p.mere = parents[0].toInt();
            p.pere = parents[1].toInt();
            reste = reste.left(chevron);
        }
        // The first character gives the sex. `mid(2)` skips « f » or « h » and the space, so the
        // rest is the look name, e.g. « groupe sanguin O ».
        p.femme = reste.startsWith('f');
        const QString look = reste.mid(2).trimmed();
        // « ? » leaves `apparence` unset, so the person's look is unknown to the reasoning.
        if (look != "?")
            p.apparence = int(*lookNomme(look));
        individus.push_back(p);
    }
    return individus;
}

// Joins indices with commas, e.g. {0,1,2} gives "0,1,2". An empty vector gives "", which matches
// the empty `preuve` column.
QString enTexte(const std::vector<std::size_t>& v) {
    QStringList l;
    for (std::size_t x : v)
        l << QString::number(x);
    return l.join(',');
}

// --- A plain search, independent of the reasoning -----------------------------------------------

using Paire = std::array<int, 2>; // allele numbers within the character, in order
// Pairs are stored sorted, so the order of the two alleles never matters. For example, paire(2,0)
// gives {0,2}, the same form as the a <= b enumeration in lireLeCas.
Paire paire(int a, int b) { return a <= b ? Paire{a, b} : Paire{b, a}; }

// The look of a pair when the alleles x and y (each with those the rule table makes codominant
// with it alone) are in relation r: 0 x dominates, 1 y dominates, 2 codominant; -1 the rule table.
std::optional<int> lookSous(Caractere c, int r, AlleleCommun x, AlleleCommun y, int i, int j) {
    // Maps allele numbers i and j to the character's alleles and reads the rule table's look for
    // the pair. Like pairs, and any call with r < 0, use the table directly, so x and y are
    // ignored then.
    const auto alleles = allelesDu(c);
    const AlleleCommun a = alleles[std::size_t(i)], b = alleles[std::size_t(j)];
    const auto table = phenotypeDeLaPaire(a, b);
    if (a == b || r < 0)
        return table ? std::optional(int(*table)) : std::nullopt;
    // u and v are codominant when their mixed pair shows neither u's homozygous look nor v's.
    auto codominants = [](AlleleCommun u, AlleleCommun v) {
        const auto l = phenotypeDeLaPaire(u, v);
        return u != v && l != phenotypeDeLaPaire(u, u) && l != phenotypeDeLaPaire(v, v);
    };
    // Puts an allele on x's side (1) if it is x, or codominant with x but not with y. It goes on
    // y's side (2) symmetrically, and on neither side (0) otherwise.
    auto cote = [&](AlleleCommun z) {
        if (z == x || (z != y && codominants(z, x) && !codominants(z, y)))
            return 1;
        if (z == y || (z != x && codominants(z, y) && !codominants(z, x)))
            return 2;
        return 0;
    };
    // The relation of a to b taken from the rule table: 2 if codominant, 0 if the mixed pair looks
    // like a a, otherwise 1.
    int rel = codominants(a, b) ? 2 : table == phenotypeDeLaPaire(a, a) ? 0 : 1; // a against b
    // The hypothesis r overrides the table only for a pair that straddles the two sides. If the
    // sides are reversed, 0 and 1 swap and 2 stays. For example, with r = 0 (x dominates), a on
    // y's side and b on x's side give rel 1, so the pair shows b b's look.
    if (cote(a) == 1 && cote(b) == 2)
        rel = r;
    else if (cote(a) == 2 && cote(b) == 1)
        rel = r == 2 ? 2 : 1 - r;
    if (rel == 0)
        return int(*phenotypeDeLaPaire(a, a));
    if (rel == 1)
        return int(*phenotypeDeLaPaire(b, b));
    // This is reached with rel 2. The table's mixed look is used only if the table itself makes a
    // and b codominant. Otherwise a synthetic look results, e.g. i=1, j=3 gives 1103. No person's
    // phenotype equals it, so an observed person can never keep that pair.
    if (codominants(a, b))
        return int(*table);
    return 1000 + 100 * std::min(i, j) + std::max(i, j); // a look nobody shows
}

// One character of a tree as the search reads it: the persons kept (observed or asked about,
// and their ancestors), and the pairs each may carry.
struct Cas {
    std::vector<int> mere, pere; // places among the persons kept, -1 for generation I
    // For each kept person, by place, the sorted pairs still allowed, in order of a, then b.
    std::vector<std::vector<Paire>> domaine;
    std::vector<std::size_t> ordre; // parents before children, childless persons last
    std::map<int, std::size_t> place; // id -> place
};

// The child pair e must take one allele from each parent, in either order, because pairs are
// sorted. For example, m={0,1} and p={2,2} give e={1,2} but not e={0,1}, since the father has
// neither 0 nor 1.
bool donne(const Paire& m, const Paire& p, const Paire& e) {
    auto porte = [](const Paire& x, int a) { return x[0] == a || x[1] == a; };
    return (porte(m, e[0]) && porte(p, e[1])) || (porte(m, e[1]) && porte(p, e[0]));
}

// `observes`: ids whose look (and, with `premiersConnus`, generation I's alleles) is used.
Cas lireLeCas(const Arbre& arbre, Caractere c, const std::set<int>& observes, const std::set<int>& demandes,
              bool premiersConnus, const std::function<std::optional<int>(int, int)>& look) {
    const auto& personnes = arbre.personnes();
    std::set<int> gardes;
    // A depth-first walk from the observed and asked ids adds both parents of each person. The
    // kept set is therefore closed upward. A failed `insert` skips a person already seen.
    std::vector<int> pile(observes.begin(), observes.end());
    pile.insert(pile.end(), demandes.begin(), demandes.end());
    while (!pile.empty()) {
        const int id = pile.back();
        pile.pop_back();
        if (!gardes.insert(id).second)
            continue;
        const Personne& p = *arbre.personne(id);
        // A mother is taken to mean both parents are present, and both are pushed.
        if (p.mere)
            pile.insert(pile.end(), {*p.mere, *p.pere});
    }
    Cas cas;
    const int n = int(allelesDu(c).size());
    // Places are given in `personnes()` order. Parents must come before their children there, so
    // that `place` already holds them at the lookups below.
    for (const Personne& p : personnes) {
        if (!gardes.count(p.id))
            continue;
        cas.place[p.id] = cas.domaine.size();
        std::vector<Paire> d;
        for (int a = 0; a < n; ++a)
            for (int b = a; b < n; ++b) {
                // A pair with no look under `look` is dropped for everyone.
                const auto l = look(a, b);
                if (!l)
                    continue;
                // Observed persons keep only pairs whose look equals their phenotype. With
                // `premiersConnus`, an observed generation-I person keeps only their actual
                // genotype. Unobserved persons keep every pair that has a look.
                if (observes.count(p.id)) {
                    if (*l != int(*p.phenotype(c)))
                        continue;
                    const Genotype g = p.genotype(c);
                    if (premiersConnus && p.generation == 1 &&
                        paire(numeroDansLeCaractere(g.premier), numeroDansLeCaractere(g.second)) != Paire{a, b})
                        continue;
                }
                d.push_back({a, b});
            }
        cas.domaine.push_back(d);
        cas.mere.push_back(p.mere ? int(cas.place[*p.mere]) : -1);
        cas.pere.push_back(p.pere ? int(cas.place[*p.pere]) : -1);
    }
    // Marks every person who is someone's parent.
    std::vector<bool> parent(cas.domaine.size(), false);
    for (std::size_t i = 0; i < cas.domaine.size(); ++i)
        if (cas.mere[i] >= 0)
            parent[std::size_t(cas.mere[i])] = parent[std::size_t(cas.pere[i])] = true;
    // The order is persons with children first, then childless ones, each group in place order.
    // Since places are parent-first, every parent is set before its children.
    for (const bool avecEnfants : {true, false})
        for (std::size_t i = 0; i < cas.domaine.size(); ++i)
            if (parent[i] == avecEnfants)
                cas.ordre.push_back(i);
    return cas;
}

// Some assignment of pairs gives every child one allele of each parent: person after person, each
// child checked once its parents are set, and no child left without a pair.
bool existe(const Cas& cas, std::vector<Paire>& choix, std::vector<bool>& pose, std::size_t k) {
    // Every person in `ordre` holds a pair, so the assignment is complete.
    if (k == cas.ordre.size())
        return true;
    const std::size_t i = cas.ordre[k];
    // An empty domain skips the loop and returns false, which means no assignment exists.
    for (const Paire& g : cas.domaine[i]) {
        choix[i] = g;
        pose[i] = true;
        bool ok = true;
        // After each choice, every child whose two parents are both set is checked. A set child
        // must be given by them. An unset child needs at least one pair in its domain that they
        // can give. This prunes dead branches before going deeper.
        for (std::size_t e = 0; e < cas.domaine.size() && ok; ++e) {
            if (cas.mere[e] < 0 || !pose[std::size_t(cas.mere[e])] || !pose[std::size_t(cas.pere[e])])
                continue;
            const Paire& m = choix[std::size_t(cas.mere[e])];
            const Paire& p = choix[std::size_t(cas.pere[e])];
            ok = pose[e] ? donne(m, p, choix[e])
                         : std::any_of(cas.domaine[e].begin(), cas.domaine[e].end(),
                                       [&](const Paire& x) { return donne(m, p, x); });
        }
        if (ok && existe(cas, choix, pose, k + 1))
            return pose[i] = false, true;
        pose[i] = false;
    }
    return false;
}
// Starts the search with no pair set.
bool existe(const Cas& cas) {
    std::vector<Paire> choix(cas.domaine.size());
    std::vector<bool> pose(cas.domaine.size(), false);
    return existe(cas, choix, pose, 0);
}
// With some persons' pairs set.
bool existeAvec(Cas cas, const std::vector<std::pair<int, Paire>>& fixes) {
    // `cas` is taken by value, so narrowing domains here leaves the caller's copy untouched. A
    // fixed pair outside the person's domain fails without any search.
    for (const auto& [id, g] : fixes) {
        auto& d = cas.domaine[cas.place.at(id)];
        if (std::find(d.begin(), d.end(), g) == d.end())
            return false;
        d = {g};
    }
    return existe(cas);
}

// Keeps each pair of the person that some complete assignment uses. They stay in domain order,
// which is the order the reasoning's lists are compared in.
std::vector<Paire> paires(const Cas& cas, int id) {
    std::vector<Paire> p;
    for (const Paire& g : cas.domaine[cas.place.at(id)])
        if (existeAvec(cas, {{id, g}}))
            p.push_back(g);
    return p;
}

// Counts the four ways of taking one allele from each parent whose pair shows `look` under the
// rule table. The two X arguments are ignored because r is -1. For example, m={0,1} and p={0,1}
// with look of {1,1} give {1, 4}.
Fraction partDe(const Paire& m, const Paire& p, int look, Caractere c) {
    int cases = 0;
    for (int a : m)
        for (int b : p)
            cases += lookSous(c, -1, AlleleCommun::X, AlleleCommun::X, std::min(a, b), std::max(a, b)) == look ? 1 : 0;
    return {cases, 4};
}

// Collects the share for every (mother pair, father pair) combination that the whole tree allows.
// The set removes duplicates, so one element means the share is known and several mean it cannot
// be known.
std::set<std::pair<std::int64_t, std::int64_t>> partsCherchees(const Cas& cas, int mere, int pere, int look, Caractere c) {
    std::set<std::pair<std::int64_t, std::int64_t>> s;
    for (const Paire& gm : cas.domaine[cas.place.at(mere)])
        for (const Paire& gp : cas.domaine[cas.place.at(pere)])
            if (existeAvec(cas, {{mere, gm}, {pere, gp}})) {
                const Fraction f = partDe(gm, gp, look, c);
                s.insert({f.numerateur(), f.denominateur()});
            }
    return s;
}

// Each subset of `ids` smaller than it, by size.
void sousEnsemblesPlusPetits(const std::vector<int>& ids, const std::vector<int>& tous,
                             const std::function<void(const std::set<int>&)>& f) {
    // Visits every subset of `tous`, not only of `ids`, whose size is below `ids.size()`. This
    // proves that no smaller set anywhere does the job. Each mask starts with `taille` trues at
    // the front, and prev_permutation walks all arrangements. For example, with three ids and
    // taille 1, the masks are 100, 010 and 001. Taille 0 gives one empty set.
    for (std::size_t taille = 0; taille < ids.size(); ++taille) {
        std::vector<bool> pris(tous.size(), false);
        std::fill(pris.begin(), pris.begin() + std::ptrdiff_t(taille), true);
        do {
            std::set<int> s;
            for (std::size_t k = 0; k < tous.size(); ++k)
                if (pris[k])
                    s.insert(tous[k]);
            f(s);
        } while (std::prev_permutation(pris.begin(), pris.end()));
    }
}

// All draws come from `hasard`, so a seed fixes the whole tree. Each family gets 1 to 3 children.
// Each ordered pair of generation II is offered to formerCouple with chance 2 in 3 (a draw of 1 or
// 2 out of 0 to 2). Then each couple gets 0 to 2 children.
Arbre arbreAuHasard(std::mt19937& hasard) {
    Arbre arbre;
    std::uniform_int_distribution<int> enfants(1, 3), petitsEnfants(0, 2);
    for (int n : kFamilles)
        for (int i = enfants(hasard); i > 0; --i)
            arbre.ajouterEnfantDeLaFamille(familleNumero(n), enfantAuHasard(familleNumero(n), hasard));
    for (int a : arbre.generation(2))
        for (int b : arbre.generation(2))
            if (std::uniform_int_distribution<int>(0, 2)(hasard) > 0)
                arbre.formerCouple(a, b);
    for (std::size_t k = 0; k < arbre.couples().size(); ++k)
        for (int i = petitsEnfants(hasard); i > 0; --i)
            arbre.ajouterEnfantAuHasard(k, hasard);
    return arbre;
}

// The ids come in `personnes()` order, the order the tests index persons by.
std::vector<int> idsDe(const Arbre& arbre) {
    std::vector<int> ids;
    for (const Personne& p : arbre.personnes())
        ids.push_back(p.id);
    return ids;
}

} // namespace

// Checks Raisonnement on hand-written trees, then compares it, and the défis, with the brute-force
// search above on seeded random trees.
class TestRaisonnement : public QObject {
    Q_OBJECT
private slots:
    // Which relations of two looks the looks of a tree leave, and the fewest people who prove it.
    void dominance_data() {
        // Each row is a tree in arbreALaMain's writing and two looks of one character.
        QTest::addColumn<QStringList>("personnes");
        QTest::addColumn<QString>("premier");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("possibles"); // of « premier », « second », « codominants »
        QTest::addColumn<QString>("preuve");    // places; empty when several are possible
        // Names of the four blood-group looks, used to build rows.
        const QString a = "groupe sanguin A", b = "groupe sanguin B", o = "groupe sanguin O", ab = "groupe sanguin AB";
        // The O child got O from each parent, hidden in both.
        QTest::newRow("A x B -> O : O récessif face à A")
            << QStringList{"f " + a, "h " + b, "f " + o + "<0,1>"} << a << o << "premier" << "0,1,2";
        // B is hidden in the father just as A is in the mother, so the same three people prove it.
        QTest::newRow("A x B -> O : O récessif face à B")
            << QStringList{"f " + a, "h " + b, "f " + o + "<0,1>"} << b << o << "premier" << "0,1,2";
        // An AB mother alone shows A and B together, so she is the whole proof.
        QTest::newRow("AB montre A et B codominants")
            << QStringList{"f " + ab, "h " + o, "f " + a + "<0,1>"} << a << b << "codominants" << "0";
        QTest::newRow("sans AB, A contre B reste ouvert")
            << QStringList{"f " + a, "h " + b, "f " + o + "<0,1>"} << a << b << "premier,second,codominants" << "";
        // Brown-eyed parents with a blue-eyed son: blue must be hidden in both, so it is
        // recessive.
        QTest::newRow("marron x marron -> bleus")
            << QStringList{"f yeux marron", "h yeux marron", "h yeux bleus<0,1>"} << "yeux marron" << "yeux bleus"
            << "premier" << "0,1,2";
        // A petit-nez child of petit x long rules codominance out, not which dominates.
        QTest::newRow("ne prouve rien")
            << QStringList{"f nez petit", "h nez long", "f nez petit<0,1>"} << "nez petit" << "nez long"
            << "premier,second" << "";
        QTest::newRow("personne de lié")
            << QStringList{"f yeux marron", "h yeux bleus"} << "yeux marron" << "yeux bleus" << "premier,second,codominants"
            << "";
        // The grandparents' looks prove nothing more: the proof is the family that shows it.
        QTest::newRow("trois générations")
            << QStringList{"f yeux bleus", "h yeux bleus", "f yeux bleus<0,1>", "h yeux marron", "h yeux marron",
                           "f yeux marron<3,4>", "h yeux marron<5,2>"}
            << "yeux marron" << "yeux bleus" << "premier,second" << "";
        // A red-haired son of two blond parents makes roux recessive to blond. His parents and he
        // are the proof.
        QTest::newRow("blonds x blonds -> roux")
            << QStringList{"f cheveux bruns", "h cheveux blonds", "f cheveux blonds<0,1>", "h cheveux blonds",
                           "h cheveux roux<2,3>"}
            << "cheveux blonds" << "cheveux roux" << "premier" << "2,3,4";
    }
    // Builds one reasoning per relation in kRelations and records the relations it leaves
    // possible. The names are listed in kRelations order, so « possibles » must list them in that
    // order too.
    void dominance() {
        QFETCH(QStringList, personnes);
        QFETCH(QString, premier);
        QFETCH(QString, second);
        QFETCH(QString, possibles);
        QFETCH(QString, preuve);
        const PhenotypeId x = *lookNomme(premier), y = *lookNomme(second);
        const Caractere c = phenotype(x).caractere;
        const std::vector<Individu> arbre = arbreALaMain(c, personnes);
        const QStringList noms{"premier", "second", "codominants"};
        QStringList obtenus;
        std::vector<Raisonnement> exclues;
        // Each relation that proves impossible is kept, so that a proof can later be asked to rule
        // out every such relation.
        for (std::size_t r = 0; r < kRelations.size(); ++r) {
            Raisonnement raisonnement(arbre, hypotheseDeLaRelation(c, *alleleDuPhenotype(x), *alleleDuPhenotype(y), kRelations[r]));
            if (raisonnement.possible())
                obtenus << noms[int(r)];
            else
                exclues.push_back(raisonnement);
        }
        QCOMPARE(obtenus.join(','), possibles);
        // Only a single surviving relation has a proof to check.
        if (obtenus.size() != 1)
            return;
        // The candidate set holds every person index.
        Retenus tous(arbre.size());
        for (std::size_t i = 0; i < tous.size(); ++i)
            tous[i] = i;
        // A subset counts as a proof when, restricted to it, every excluded relation is still
        // impossible. The full set always satisfies this, so the smallest proof is dereferenced.
        auto p = *plusPetitePreuve(tous, [&](const Retenus& s) {
            return std::none_of(exclues.begin(), exclues.end(), [&](const Raisonnement& r) { return r.possible(&s); });
        });
        // Sorted so the text compares with the row's ascending list.
        std::sort(p.begin(), p.end());
        QCOMPARE(enTexte(p), preuve);
    }

    // What the looks, and the alleles known beforehand, leave to one person.
    void genotypes_data() {
        // The asked person's index, the genotypes left to them in ascending order, and the
        // smallest proof when exactly one is left.
        QTest::addColumn<QStringList>("personnes");
        QTest::addColumn<int>("interroge");
        QTest::addColumn<QStringList>("paires");
        QTest::addColumn<QString>("preuve");
        // A blond daughter of Br bl x bl bl: family 1 has no rx.
        QTest::newRow("la génération I connue")
            << QStringList{"f cheveux bruns=Br bl", "h cheveux blonds=bl bl", "f cheveux blonds<0,1>"} << 2
            << QStringList{"bl bl"} << "0,1,2";
        // Without generation I's alleles, the brown-haired mother may carry rx, so bl rx stays
        // open.
        QTest::newRow("les phénotypes seuls")
            << QStringList{"f cheveux bruns", "h cheveux blonds", "f cheveux blonds<0,1>"} << 2
            << QStringList{"bl bl", "bl rx"} << "";
        // A rhesus-negative person shows both recessive alleles, so they are their own proof.
        QTest::newRow("son propre phénotype suffit")
            << QStringList{"f groupe rhésus +=+ -", "h groupe rhésus +=+ -", "h groupe rhésus -<0,1>"} << 2 << QStringList{"- -"} << "2";
        QTest::newRow("par son enfant")
            << QStringList{"f yeux marron", "h yeux bleus", "f yeux marron<0,1>", "h yeux marron", "f yeux bleus<2,3>"}
            << 2 << QStringList{"M b"} << "1,2"; // or 2,4: the first in order
        // Blue × blue cannot give brown, so no assignment exists and person 0 keeps no pair.
        QTest::newRow("un phénotype inexplicable")
            << QStringList{"f yeux bleus", "h yeux bleus", "f yeux marron<0,1>"} << 0 << QStringList{} << "";
    }
    // The character is taken from the asked person's look.
    void genotypes() {
        QFETCH(QStringList, personnes);
        QFETCH(int, interroge);
        QFETCH(QStringList, paires);
        QFETCH(QString, preuve);
        // « f groupe rhésus +=+ - » becomes « groupe rhésus + »: the text after « f », cut at '<'
        // and then at '='.
        const QString premierLook = personnes[interroge].mid(2).section('<', 0, 0).section('=', 0, 0);
        const Caractere c = phenotype(*lookNomme(premierLook)).caractere;
        const Raisonnement r(arbreALaMain(c, personnes), hypotheseDuCaractere(c));
        const std::vector<int> possibles = r.genotypesPossibles(std::size_t(interroge));
        QStringList obtenues;
        // Each genotype index is turned into its written pair through the hypothesis and written
        // with `ecriture(…, 1)`.
        for (int g : possibles)
            obtenues << QString::fromStdString(ecriture(genotypeDuCaractere(c, r.hypothese().genotypes[std::size_t(g)]), 1));
        QCOMPARE(obtenues, paires);
        // The call for everyone must agree with the call for one person.
        QCOMPARE(r.genotypesPossibles()[std::size_t(interroge)], possibles);
        if (possibles.size() != 1)
            return;
        Retenus tous(r.taille());
        for (std::size_t i = 0; i < tous.size(); ++i)
            tous[i] = i;
        // The proof is the smallest subset that leaves the person exactly the same genotypes.
        auto p = *plusPetitePreuve(tous, [&](const Retenus& s) { return r.genotypesPossibles(std::size_t(interroge), &s) == possibles; });
        std::sort(p.begin(), p.end());
        QCOMPARE(enTexte(p), preuve);
    }

    // The shares of a couple's next child with a look: one is known, several are « on ne peut pas savoir ».
    void parts_data() {
        // In every row, persons 4 and 5 are the couple whose next child is asked about.
        QTest::addColumn<QStringList>("personnes");
        QTest::addColumn<QString>("look");
        QTest::addColumn<QStringList>("attendues");
        // II-5's + + is no look's: he may be + -.
        const QStringList couple{"f groupe rhésus +=+ -", "h groupe rhésus -=- -", "f groupe rhésus +=+ -",
                                 "h groupe rhésus +=+ -", "f groupe rhésus +<0,1>", "h groupe rhésus +<2,3>"};
        // II-5 may be + + (share 0) or + - (share 1/4 with a + - mother), so both shares remain.
        QTest::newRow("rien ne montre + +") << couple << "groupe rhésus -" << QStringList{"0", "1/4"};
        // A « - » daughter shows both parents carry -, so + + is gone and only 1/4 remains.
        QTest::newRow("un enfant - le montre")
            << (couple + QStringList{"f groupe rhésus -<4,5>"}) << "groupe rhésus -" << QStringList{"1/4"};
        // Neither parent of the couple can carry B, so whatever pairs they hold, an AB child has
        // share 0.
        QTest::newRow("quelle que soit la paire")
            << QStringList{"f groupe sanguin AB", "h groupe sanguin O", "f groupe sanguin A", "h groupe sanguin O",
                           "f groupe sanguin A<0,1>", "h groupe sanguin A<2,3>"}
            << "groupe sanguin AB" << QStringList{"0"};
    }
    // The shares come back as fractions and are written with `enChiffres` to compare with the row.
    void parts() {
        QFETCH(QStringList, personnes);
        QFETCH(QString, look);
        QFETCH(QStringList, attendues);
        const PhenotypeId l = *lookNomme(look);
        const Caractere c = phenotype(l).caractere;
        const std::vector<Individu> arbre = arbreALaMain(c, personnes);
        const Raisonnement r(arbre, hypotheseDuCaractere(c));
        QStringList obtenues;
        for (Fraction f : r.partsPossibles(4, 5, int(l)))
            obtenues << QString::fromStdString(enChiffres(f));
        QCOMPARE(obtenues, attendues);
    }

    // A gene on the X or the Y, whose allele 1 makes a disease (look 1) and allele 0 not (look 0).
    void sexeDesGenes_data() {
        // In each row, the mode, the tree, whether the tree fits the mode, the asked person, their
        // genotypes and the proof when it does not fit.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("personnes"); // « f 0 », « h 1<0,1> »: sex and look
        QTest::addColumn<bool>("possible");
        QTest::addColumn<int>("interroge");
        QTest::addColumn<QString>("paires"); // the person's genotypes, « 0 1 »; « - »: no allele there
        QTest::addColumn<QString>("preuve");
        // A healthy mother carries it hidden: her son got his X from her.
        QTest::newRow("X récessif : fils atteint de parents sains")
            << "X récessif" << QStringList{"f 0", "h 0", "h 1<0,1>"} << true << 0 << "0 1" << "";
        // A healthy father gives his healthy X to every daughter.
        QTest::newRow("X récessif : fille atteinte d'un père sain")
            << "X récessif" << QStringList{"f 0", "h 0", "f 1<0,1>"} << false << 0 << "" << "1,2";
        // The same tree fits an autosomal gene: both parents can be « 0 1 ».
        QTest::newRow("autosomique récessif : la même fille")
            << "autosomique récessif" << QStringList{"f 0", "h 0", "f 1<0,1>"} << true << 1 << "0 1" << "";
        // An ill father gives his X to every daughter, so a healthy daughter contradicts a
        // dominant X gene. Father and daughter are the proof.
        QTest::newRow("X dominant : père atteint, toutes ses filles")
            << "X dominant" << QStringList{"f 0", "h 1", "f 0<0,1>"} << false << 0 << "" << "1,2";
        // A son gets his father's Y, so a healthy father cannot have an ill son.
        QTest::newRow("Y : fils atteint d'un père sain")
            << "Y" << QStringList{"f 0", "h 0", "h 1<0,1>"} << false << 0 << "" << "1,2";
        // Women carry no allele of a Y gene, so the mother's only genotype is « - - ».
        QTest::newRow("Y : les femmes n'en ont pas")
            << "Y" << QStringList{"f 0", "h 1", "h 1<0,1>"} << true << 0 << "- -" << "";
    }
    // Builds the tree here directly, since these rows use look numbers and not phenotype names.
    void sexeDesGenes() {
        QFETCH(QString, mode);
        QFETCH(QStringList, personnes);
        QFETCH(bool, possible);
        QFETCH(int, interroge);
        QFETCH(QString, paires);
        QFETCH(QString, preuve);
        // With two alleles, the larger one wins under a dominant mode and the smaller under a
        // recessive one. For example, 0 and 1 give 1 (ill) if dominant and 0 (healthy) if
        // recessive. A lone allele shows itself.
        const bool dominant = mode.contains("dominant");
        auto deuxAlleles = [dominant](int a, int b) -> std::optional<int> { return dominant ? std::max(a, b) : std::min(a, b); };
        auto unAllele = [](int a) -> std::optional<int> { return a; };
        // The mode's first letter picks the hypothesis, X-linked, Y-linked or otherwise autosomal,
        // each with 2 alleles.
        const Hypothese h = mode.startsWith("X")   ? Hypothese::lieeAuX(2, deuxAlleles, unAllele)
                            : mode.startsWith("Y") ? Hypothese::lieeAuY(2, unAllele, 0)
                                                   : Hypothese::autosomique(2, deuxAlleles);
        std::vector<Individu> arbre;
        for (const QString& ligne : personnes) {
            Individu p;
            p.id = int(arbre.size());
            p.femme = ligne.startsWith('f');
            // The look is the single digit after « f » or « h ».
            p.apparence = ligne.mid(2, 1).toInt();
            if (ligne.contains('<')) {
                // For « h 1<0,1> », `section('<', 1)` is « 0,1> », so the mother is 0.
                // `section(',', 1)` is « 1> », and chopping the '>' leaves the father 1.
                p.mere = ligne.section('<', 1).section(',', 0, 0).toInt();
                p.pere = ligne.section(',', 1).chopped(1).toInt();
            }
            arbre.push_back(p);
        }
        const Raisonnement r(arbre, h);
        QCOMPARE(r.possible(), possible);
        QStringList obtenues;
        // Each genotype is written as its alleles, with kSansAllele as « - ». Genotypes are joined
        // by ';'.
        for (int g : r.genotypesPossibles(std::size_t(interroge))) {
            QStringList alleles;
            for (int a : h.genotypes[std::size_t(g)].alleles)
                alleles << (a == kSansAllele ? "-" : QString::number(a));
            obtenues << alleles.join(' ');
        }
        QCOMPARE(obtenues.join(';'), paires);
        // Only a tree that does not fit has a proof: the smallest subset that still makes it
        // impossible.
        if (!possible) {
            Retenus tous(arbre.size());
            for (std::size_t i = 0; i < tous.size(); ++i)
                tous[i] = i;
            auto p = *plusPetitePreuve(tous, [&](const Retenus& s) { return !r.possible(&s); });
            std::sort(p.begin(), p.end());
            QCOMPARE(enTexte(p), preuve);
        }
    }

    // A share on the X: half the sons of a carrier mother are ill, none of her daughters.
    void partLieeAuX() {
        // Recessive X gene: a single healthy allele 0 masks allele 1 in a woman.
        const Hypothese h = Hypothese::lieeAuX(
            2, [](int a, int b) -> std::optional<int> { return std::min(a, b); }, [](int a) -> std::optional<int> { return a; });
        // A carrier mother with alleles {0, 1} and a father, at positions 0 and 1. Half the
        // children are sons, and half of those get her 1 allele, so the share of ill children is
        // 1/2 × 1/2 = 1/4.
        const Raisonnement r({{1, true, {}, {}, 0, std::array{0, 1}}, {2, false, {}, {}, 0, {}}}, h);
        QCOMPARE(r.partsPossibles(0, 1, 1), std::vector<Fraction>{Fraction(1, 4)});
    }

    // Everyone's pairs, found together, and each couple's pairs together, as the plain search finds
    // them: generation I known, random trees whose two couples link the families twice.
    void toutLeMondeCommeLaRecherche() {
        // The look rule is the plain table. r is -1, so the X arguments are ignored.
        const auto regle = [](Caractere c) {
            return [c](int i, int j) { return lookSous(c, -1, AlleleCommun::X, AlleleCommun::X, i, j); };
        };
        // 150 seeded trees. Sexe is left out.
        for (unsigned graine = 0; graine < 150; ++graine) {
            std::mt19937 hasard(graine);
            const Arbre arbre = arbreAuHasard(hasard);
            const std::vector<int> tous = idsDe(arbre);
            const std::set<int> chacun(tous.begin(), tous.end());
            for (Caractere c : kCaracteres) {
                if (c == Caractere::Sexe)
                    continue;
                const QString ici = QString("graine %1, caractère %2").arg(graine).arg(int(c));
                const Raisonnement r(individusDeLArbre(arbre.personnes(), c, true), hypotheseDuCaractere(c));
                const Cas cas = lireLeCas(arbre, c, chacun, chacun, true, regle(c));
                const auto possibles = r.genotypesPossibles();
                // Index i is the same person in `possibles` and in `tous`, since both follow
                // `personnes()` order.
                for (std::size_t i = 0; i < tous.size(); ++i) {
                    std::vector<Paire> trouvees;
                    // Genotype indices become allele pairs. The comparison with the search's pairs
                    // is order-sensitive.
                    for (int g : possibles[i])
                        trouvees.push_back(r.hypothese().genotypes[std::size_t(g)].alleles);
                    QVERIFY2(trouvees == paires(cas, tous[i]), qPrintable(ici));
                }
                // For each couple, every (mother pair, father pair) combination the tree allows is
                // listed in domain order. The reasoning's couplesPossibles must list the same
                // combinations in the same order.
                for (const CoupleDeLArbre& couple : arbre.couples()) {
                    std::vector<std::array<Paire, 2>> cherches, trouves;
                    for (const Paire& gm : cas.domaine[cas.place.at(couple.mere)])
                        for (const Paire& gp : cas.domaine[cas.place.at(couple.pere)])
                            if (existeAvec(cas, {{couple.mere, gm}, {couple.pere, gp}}))
                                cherches.push_back({gm, gp});
                    for (const auto& [gm, gp] : r.couplesPossibles(*r.indice(couple.mere), *r.indice(couple.pere)))
                        trouves.push_back({r.hypothese().genotypes[std::size_t(gm)].alleles,
                                           r.hypothese().genotypes[std::size_t(gp)].alleles});
                    QVERIFY2(trouves == cherches, qPrintable(ici));
                }
            }
        }
    }

    // Over 1,000 random trees of the program, the défi of each kind: its right answer is what a
    // plain search over the assignments leaves, and its proof proves it with nobody to spare.
    void defisCommeLaRecherche() {
        // Per défi kind, `tires` counts défis drawn and `prouves` those that came with a proof.
        std::array<int, 3> tires{}, prouves{};
        for (unsigned graine = 0; graine < 1000; ++graine) {
            std::mt19937 hasard(graine);
            const Arbre arbre = arbreAuHasard(hasard);
            const std::vector<int> tous = idsDe(arbre);
            const std::set<int> chacun(tous.begin(), tous.end());
            for (SorteDeDefiDeLArbre sorte : {SorteDeDefiDeLArbre::QuelAlleleDomine, SorteDeDefiDeLArbre::QuelsAlleles,
                                              SorteDeDefiDeLArbre::QuellePart}) {
                // A tree may offer no défi of a kind, and that kind is then skipped.
                const auto defi = tirerDefiDeLArbre(arbre, sorte, hasard);
                if (!defi)
                    continue;
                const auto k = std::size_t(sorte);
                ++tires[k];
                prouves[k] += defi->preuve.empty() ? 0 : 1;
                const Caractere c = defi->caractere;
                const QString ici = QString("graine %1 : %2").arg(graine).arg(QString::fromStdString(defi->enonce));
                // Only the proof's members and size matter below. sousEnsemblesPlusPetits reads
                // just its size.
                const std::set<int> preuve(defi->preuve.begin(), defi->preuve.end());
                const std::vector<int> ordreDePreuve(preuve.begin(), preuve.end());

                // A dominance défi names the two looks in choix[0] and choix[1].
                if (sorte == SorteDeDefiDeLArbre::QuelAlleleDomine) {
                    const PhenotypeId x = *lookNomme(QString::fromStdString(defi->choix[0]));
                    const PhenotypeId y = *lookNomme(QString::fromStdString(defi->choix[1]));
                    const AlleleCommun ax = *alleleDuPhenotype(x), ay = *alleleDuPhenotype(y);
                    // Runs one search per relation 0, 1 and 2 with the observed persons' looks
                    // only. Nobody is asked about and generation I's alleles are unknown.
                    auto relationsPossibles = [&](const std::set<int>& observes) {
                        std::vector<int> r;
                        for (int rel = 0; rel < 3; ++rel)
                            if (existe(lireLeCas(arbre, c, observes, {}, false,
                                                 [&](int i, int j) { return lookSous(c, rel, ax, ay, i, j); })))
                                r.push_back(rel);
                        return r;
                    };
                    const std::vector<int> r = relationsPossibles(chacun);
                    QVERIFY2(!r.empty(), qPrintable(ici));
                    // The right answer is the single relation's number, or 3 when several remain.
                    QVERIFY2(defi->bonneReponse == (r.size() == 1 ? std::size_t(r[0]) : 3), qPrintable(ici));
                    if (r.size() == 1) {
                        // The proof alone must leave that single relation, and every smaller
                        // subset of the tree must leave more than one.
                        QVERIFY2(relationsPossibles(preuve) == r, qPrintable(ici));
                        sousEnsemblesPlusPetits(ordreDePreuve, tous, [&](const std::set<int>& s) {
                            QVERIFY2(relationsPossibles(s).size() > 1, qPrintable(ici + " : une preuve plus petite"));
                        });
                    }
                } else if (sorte == SorteDeDefiDeLArbre::QuelsAlleles) {
                    // The asked person is the défi's first concerned id.
                    const int id = defi->concernes.front();
                    auto lesPaires = [&](const std::set<int>& observes) {
                        return paires(lireLeCas(arbre, c, observes, {id}, true,
                                                [&](int i, int j) { return lookSous(c, -1, AlleleCommun::X, AlleleCommun::X, i, j); }),
                                      id);
                    };
                    const std::vector<Paire> p = lesPaires(chacun);
                    const auto genotypes = genotypesDu(c);
                    // `genotypes.size()` stands for « cannot be known ». A single pair maps to its
                    // genotype's index in genotypesDu.
                    std::size_t attendue = genotypes.size();
                    if (p.size() == 1)
                        attendue = std::size_t(std::find(genotypes.begin(), genotypes.end(),
                                                          Genotype::de(allelesDu(c)[std::size_t(p[0][0])],
                                                                       allelesDu(c)[std::size_t(p[0][1])])) -
                                               genotypes.begin());
                    QVERIFY2(defi->bonneReponse == attendue, qPrintable(ici));
                    if (p.size() == 1) {
                        // The proof alone must fix that pair, and no smaller subset may.
                        QVERIFY2(lesPaires(preuve) == p, qPrintable(ici));
                        sousEnsemblesPlusPetits(ordreDePreuve, tous, [&](const std::set<int>& s) {
                            QVERIFY2(lesPaires(s) != p, qPrintable(ici + " : une preuve plus petite"));
                        });
                    }
                } else {
                    // The couple is the first two concerned ids, mother then father.
                    const int mere = defi->concernes[0], pere = defi->concernes[1];
                    int look = -1;
                    // The look is recovered from the question's ending « aura <defini> ? ». If
                    // several look names match, the last one wins.
                    for (std::size_t i = 0; i < kNbPhenotypes; ++i)
                        if (QString::fromStdString(defi->enonce)
                                .endsWith(QString::fromStdString(" aura " + std::string(phenotype(PhenotypeId(i)).tournures.defini) + " ?")))
                            look = int(i);
                    QVERIFY2(look >= 0, qPrintable(ici));
                    auto lesParts = [&](const std::set<int>& observes) {
                        return partsCherchees(lireLeCas(arbre, c, observes, {mere, pere}, true,
                                               [&](int i, int j) { return lookSous(c, -1, AlleleCommun::X, AlleleCommun::X, i, j); }),
                                     mere, pere, look, c);
                    };
                    const auto s = lesParts(chacun);
                    // `parts.size()` stands for « cannot be known ». A single share maps to the
                    // index of the offered part equal to it.
                    std::size_t attendue = defi->parts.size();
                    if (s.size() == 1)
                        for (std::size_t i = 0; i < defi->parts.size(); ++i)
                            if (defi->parts[i] == Fraction(s.begin()->first, s.begin()->second))
                                attendue = i;
                    QVERIFY2(defi->bonneReponse == attendue, qPrintable(ici));
                    if (s.size() == 1) {
                        // The proof alone must give the same single share, and every smaller
                        // subset a different set of shares.
                        QVERIFY2(lesParts(preuve) == s, qPrintable(ici));
                        sousEnsemblesPlusPetits(ordreDePreuve, tous, [&](const std::set<int>& sous) {
                            QVERIFY2(lesParts(sous) != s, qPrintable(ici + " : une preuve plus petite"));
                        });
                    }
                }
            }
        }
        // Each kind was drawn, and both proven and open verdicts came up.
        for (std::size_t k = 0; k < 3; ++k)
            QVERIFY(prouves[k] > 50 && tires[k] - prouves[k] > 10);
    }
};

// Runs the tests without creating any Qt application object.
QTEST_APPLESS_MAIN(TestRaisonnement)
#include "test_raisonnement.moc"
