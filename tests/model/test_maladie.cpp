// Disease trees: what a table of trees solved by hand proves, mode by mode, and the risks for a
// couple's next child (2/3 chains, a risk weighed by healthy children, one the tree cannot give);
// then the trees drawn by chance, 1,000 seeds per disease and level, each checked against a plain
// search over genotypes written here; the texts; and one seed's tree pinned, the same everywhere.
#include "questionsdemaladie.h"
#include "tiragedemaladie.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

using namespace brassolie;

namespace {

// « 1h- 1f- 2f+:1,0 2hc- »: per person its generation, sex, look (+ atteint, - sain), « c » for
// a conjoint, « p » for a « porteur connu », then its mother's and father's places in the list.
ArbreDeMaladie arbreALaMain(const QString& texte, MaladieId maladie = MaladieId::Mucoviscidose) {
    ArbreDeMaladie a;
    a.maladie = maladie;
    std::set<std::pair<int, int>> couples;
    for (const QString& mot : texte.split(' ', Qt::SkipEmptyParts)) {
        PersonneMalade p;
        p.id = int(a.personnes.size()) + 100;
        const QString tete = mot.section(':', 0, 0);
        p.generation = tete.left(1).toInt();
        p.femme = tete.contains('f');
        p.atteint = tete.contains('+');
        p.conjoint = tete.contains('c');
        p.porteurConnu = tete.contains('p');
        if (mot.contains(':')) {
            p.mere = mot.section(':', 1).section(',', 0, 0).toInt() + 100;
            p.pere = mot.section(':', 1).section(',', 1, 1).toInt() + 100;
            if (couples.insert({*p.mere, *p.pere}).second)
                a.couples.push_back({*p.mere, *p.pere});
        }
        a.personnes.push_back(p);
    }
    return a;
}

// The couple of these two places, added when childless.
std::size_t couple(ArbreDeMaladie& a, int mere, int pere) {
    for (std::size_t c = 0; c < a.couples.size(); ++c)
        if (a.couples[c].mere == mere + 100 && a.couples[c].pere == pere + 100)
            return c;
    a.couples.push_back({mere + 100, pere + 100});
    return a.couples.size() - 1;
}

// The plain search: every genotype of every person, parents before children, each child's from
// one gamete of each parent; written from the textbook, apart from the model's hypotheses.
struct Geno {
    int a, b; // alleles 0 (normal), 1 (disease), -1: none (a man's Y, the X for a gene on the Y)
    bool operator==(const Geno&) const = default;
};

std::vector<Geno> genotypesDuSexe(Mode m, bool femme) {
    if (surUnAutosome(m) || (surLeX(m) && femme))
        return {{0, 0}, {0, 1}, {1, 1}};
    if (surLeX(m))
        return {{0, -1}, {1, -1}};
    return femme ? std::vector<Geno>{{-1, -1}} : std::vector<Geno>{{-1, 0}, {-1, 1}};
}
int malades(Geno g) { return (g.a == 1) + (g.b == 1); }
bool atteint(Mode m, Geno g) {
    if (m == Mode::LieY || (surLeX(m) && g.b == -1))
        return malades(g) == 1;
    return estDominant(m) ? malades(g) >= 1 : malades(g) == 2;
}
// What a parent gives a child of that sex, each equally likely: -1 stands for the Y (or an X
// without the gene).
std::vector<int> gametes(Mode m, bool parentFemme, Geno g, bool enfantFemme) {
    if (surUnAutosome(m) || (surLeX(m) && parentFemme))
        return {g.a, g.b};
    if (surLeX(m))
        return {enfantFemme ? g.a : -1};
    if (parentFemme)
        return {-1};
    return {enfantFemme ? -1 : g.b};
}
Geno enfantDe(Mode m, bool femme, int deLaMere, int duPere) {
    if (surUnAutosome(m) || (surLeX(m) && femme))
        return {std::min(deLaMere, duPere), std::max(deLaMere, duPere)};
    if (surLeX(m))
        return {deLaMere, -1};
    return {-1, duPere};
}
// What is known of a person beyond the tree: a conjoint carries the fewest disease alleles his
// look allows; a porteur connu, exactly one.
bool admis(Mode m, const PersonneMalade& p, Geno g) {
    if (p.porteurConnu)
        return malades(g) == 1;
    if (!p.conjoint)
        return true;
    int moins = 3;
    for (Geno h : genotypesDuSexe(m, p.femme))
        if (atteint(m, h) == p.atteint)
            moins = std::min(moins, malades(h));
    return malades(g) == moins;
}

struct Brut {
    const ArbreDeMaladie& a;
    Mode m;
    std::vector<char> retenu; // whose look and what is known count
    std::vector<Geno> choix;
    std::vector<int> places;  // of the parents
    std::size_t budget = 2'000'000;

    Brut(const ArbreDeMaladie& arbre, Mode mode, std::vector<char> r = {}) : a(arbre), m(mode), retenu(std::move(r)) {
        if (retenu.empty())
            retenu.assign(a.personnes.size(), 1);
        choix.resize(a.personnes.size());
    }
    bool ok(std::size_t i, Geno g) const {
        const PersonneMalade& p = a.personnes[i];
        return !retenu[i] || (atteint(m, g) == p.atteint && admis(m, p, g));
    }
    // Every assignment, with its chance given the founders' genotypes (a product of halves).
    void parcourir(std::size_t i, Fraction chance, const std::function<void(Fraction)>& f) {
        if (budget == 0)
            return;
        --budget;
        if (i == a.personnes.size())
            return f(chance);
        const PersonneMalade& p = a.personnes[i];
        if (!p.mere) {
            for (Geno g : genotypesDuSexe(m, p.femme))
                if (ok(i, g)) {
                    choix[i] = g;
                    parcourir(i + 1, chance, f);
                }
            return;
        }
        const Geno mere = choix[*a.indice(*p.mere)], pere = choix[*a.indice(*p.pere)];
        const auto gm = gametes(m, true, mere, p.femme), gp = gametes(m, false, pere, p.femme);
        std::map<std::pair<int, int>, int> fois;
        for (int x : gm)
            for (int y : gp) {
                const Geno e = enfantDe(m, p.femme, x, y);
                ++fois[{e.a, e.b}];
            }
        for (const auto& [g, n] : fois)
            if (ok(i, {g.first, g.second})) {
                choix[i] = {g.first, g.second};
                parcourir(i + 1, chance * Fraction(n, std::int64_t(gm.size() * gp.size())), f);
            }
    }
    bool possible() {
        bool trouve = false;
        std::function<void(Fraction)> f = [&](Fraction) { trouve = true; budget = 0; };
        parcourir(0, 1, f);
        return trouve;
    }
    // The risk for the couple's next child under each case of the founders' genotypes.
    std::vector<Fraction> risques(std::size_t couple) {
        std::map<std::vector<std::pair<int, int>>, std::pair<Fraction, Fraction>> parCas; // affected, total
        const std::size_t mi = *a.indice(a.couples[couple].mere), pi = *a.indice(a.couples[couple].pere);
        parcourir(0, 1, [&](Fraction chance) {
            std::vector<std::pair<int, int>> cas;
            for (std::size_t i = 0; i < a.personnes.size(); ++i)
                if (!a.personnes[i].mere)
                    cas.push_back({choix[i].a, choix[i].b});
            Fraction part;
            for (const bool fille : {true, false}) {
                const auto gm = gametes(m, true, choix[mi], fille), gp = gametes(m, false, choix[pi], fille);
                for (int x : gm)
                    for (int y : gp)
                        if (atteint(m, enfantDe(m, fille, x, y)))
                            part = part + Fraction(1, std::int64_t(2 * gm.size() * gp.size()));
            }
            auto& [atteints, total] = parCas[cas];
            atteints = atteints + chance * part;
            total = total + chance;
        });
        std::vector<Fraction> r;
        for (const auto& [cas, v] : parCas)
            r.push_back(v.first * Fraction(v.second.denominateur(), v.second.numerateur()));
        return r;
    }
};

std::set<Mode> restantsBruts(const ArbreDeMaladie& a) {
    std::set<Mode> r;
    for (Mode m : kModes)
        if (Brut(a, m).possible())
            r.insert(m);
    return r;
}

// The risk by the plain search: one value in every case under every mode left, or none.
std::optional<Fraction> risqueBrut(const ArbreDeMaladie& a, std::size_t couple) {
    std::set<std::pair<std::int64_t, std::int64_t>> valeurs;
    for (Mode m : restantsBruts(a))
        for (Fraction f : Brut(a, m).risques(couple))
            valeurs.insert({f.numerateur(), f.denominateur()});
    if (valeurs.size() != 1)
        return std::nullopt;
    return Fraction(valeurs.begin()->first, valeurs.begin()->second);
}

QString modes(const std::vector<Mode>& ms) {
    QStringList l;
    for (Mode m : ms)
        l << QString::fromUtf8(nomDuMode(m).data(), int(nomDuMode(m).size()));
    return l.join(" | ");
}

// Each excluded mode's proof excludes it by the plain search, and no smaller set does.
void verifierLesPreuves(const ArbreDeMaladie& a, const DeductionDeMaladie& d) {
    const std::size_t n = a.personnes.size();
    for (const EtatDuMode& e : d.modes) {
        if (e.possible)
            continue;
        QVERIFY(!e.preuve.empty() || !Brut(a, e.mode, std::vector<char>(n, 0)).possible());
        std::vector<char> r(n, 0);
        for (int id : e.preuve)
            r[*a.indice(id)] = 1;
        QVERIFY2(!Brut(a, e.mode, r).possible(), nomDuMode(e.mode).data());
        for (std::uint32_t s = 0; s < (1u << n); ++s) {
            if (std::size_t(std::popcount(s)) >= e.preuve.size())
                continue;
            std::vector<char> sous(n, 0);
            for (std::size_t i = 0; i < n; ++i)
                sous[i] = (s >> i) & 1u;
            QVERIFY2(Brut(a, e.mode, sous).possible(), nomDuMode(e.mode).data());
        }
    }
}

QString empreinte(const ArbreDeMaladie& a) {
    QString s;
    int generation = 0;
    for (const PersonneMalade& p : a.personnes) {
        if (p.generation != generation)
            s += QString(generation ? " / " : "") + QString::number(p.generation) + ":";
        generation = p.generation;
        s += QString(" ") + (p.femme ? "f" : "h") + (p.atteint ? "+" : "-") + (p.conjoint ? "c" : "") +
             (p.porteurConnu ? "p" : "");
        if (p.mere)
            s += QString::fromStdString(a.numero(*p.mere));
    }
    if (a.coupleEnQuestion)
        s += " ? " + QString::fromStdString(a.numero(a.couples[*a.coupleEnQuestion].mere));
    return s;
}

} // namespace

class TestMaladie : public QObject {
    Q_OBJECT

private slots:
    void deduction_data() {
        QTest::addColumn<QString>("arbre");
        QTest::addColumn<QString>("restants");
        // Healthy parents, an affected daughter: recessive, not on the X nor the Y.
        QTest::newRow("autosomique récessif prouvé") << "1h- 1f- 2f+:1,0" << "autosomique récessif";
        // An affected daughter of an affected father and a healthy spouse: no recessive mode;
        // an affected father's healthy daughter: not on the X.
        QTest::newRow("autosomique dominant prouvé")
            << "1h+ 1f- 2h+:1,0 2f-c 2f-:1,0 3f+:3,2" << "autosomique dominant";
        // A carrier's son affected though his father married in healthy: not autosomal.
        QTest::newRow("lié à l'X, récessif prouvé")
            << "1h- 1f- 2h+:1,0 2f-:1,0 2h-c 3h+:3,4" << "lié à l'X, récessif";
        QTest::newRow("deux modes restent") << "1h- 1f- 2h+:1,0" << "autosomique récessif | lié à l'X, récessif";
        QTest::newRow("aucun mode") << "1h- 1f- 2h+:1,0 2f-c 3f+:3,2" << "";
        // A father can give an affected daughter the X she is affected by.
        QTest::newRow("fille atteinte d'un père atteint")
            << "1h+ 1f- 2f+:1,0"
            << "autosomique récessif | autosomique dominant | lié à l'X, récessif | lié à l'X, dominant";
        QTest::newRow("porteur connu sain") << "1hp- 1f- 2f-:1,0" << "autosomique récessif";
        // An affected father's son affected, his daughter healthy: not dominant on the X.
        QTest::newRow("lié à l'Y possible")
            << "1h+ 1f- 2h+:1,0 2f-:1,0" << "autosomique récessif | autosomique dominant | lié à l'X, récessif | lié à l'Y";
        QTest::newRow("deux parents atteints, un enfant sain")
            << "1h+ 1f+ 2h-:1,0" << "autosomique dominant | lié à l'X, dominant";
    }
    void deduction() {
        QFETCH(QString, arbre);
        QFETCH(QString, restants);
        const ArbreDeMaladie a = arbreALaMain(arbre);
        QCOMPARE(QString::fromStdString(defautDeLArbre(a)), QString());
        const DeductionDeMaladie d = deduire(a);
        QCOMPARE(modes(d.restants()), restants);
        const auto brut = restantsBruts(a);
        QCOMPARE(modes(d.restants()), modes(std::vector<Mode>(brut.begin(), brut.end())));
        verifierLesPreuves(a, d);
        // Each person's genotypes under each mode left: those some whole assignment gives.
        for (Mode m : d.restants())
            for (std::size_t i = 0; i < a.personnes.size(); ++i) {
                std::set<int> vus;
                Brut b(a, m);
                const Hypothese h = hypotheseDuMode(m);
                b.parcourir(0, 1, [&](Fraction) { vus.insert(*h.genotype(b.choix[i].a, b.choix[i].b)); });
                const auto& g = d.genotypes[i][std::size_t(m)];
                QCOMPARE(std::set<int>(g.begin(), g.end()), vus);
            }
    }

    void risque_data() {
        QTest::addColumn<QString>("arbre");
        QTest::addColumn<int>("mere");
        QTest::addColumn<int>("pere");
        QTest::addColumn<QString>("risque");
        // II-3, healthy sister of an affected boy, is a carrier with probability 2/3; her husband
        // is a known carrier.
        QTest::newRow("2/3 × 1/4") << "1h- 1f- 2h+:1,0 2f-:1,0 2hcp-" << 3 << 4 << "1/6";
        // Her daughter, with a husband not a carrier: 2/3 × 1/2.
        QTest::newRow("2/3 × 1/2 × 1/4") << "1h- 1f- 2h+:1,0 2f-:1,0 2hc- 3f-:3,4 3hcp-" << 5 << 6 << "1/12";
        // Two healthy children with a carrier make her less likely a carrier: 9/17.
        QTest::newRow("conditionné par deux enfants sains")
            << "1h- 1f- 2h+:1,0 2f-:1,0 2hcp- 3h-:3,4 3f-:3,4" << 3 << 4 << "9/68";
        // II-4's mother is a carrier (her grandson III-1); II-4 one with probability 1/2.
        QTest::newRow("lié à l'X : fille d'une conductrice")
            << "1h- 1f- 2h+:1,0 2f-:1,0 2hc- 2f-:1,0 2hc- 3h+:3,4" << 5 << 6 << "1/8";
        QTest::newRow("dominant") << "1h+ 1f- 2h+:1,0 2f-c 2f-:1,0 3f+:3,2" << 3 << 2 << "1/2";
        QTest::newRow("deux atteints récessifs") << "1h- 1f- 2f+:1,0 2h+c" << 2 << 3 << "1";
        QTest::newRow("conjoint non porteur") << "1h- 1f- 2f+:1,0 2h-c" << 2 << 3 << "0";
        // Both modes left give 1/4 to the next child of generation I.
        QTest::newRow("deux modes, un risque") << "1h- 1f- 2h+:1,0" << 1 << 0 << "1/4";
        // II-2's parents are in generation I, their genotypes unknown.
        QTest::newRow("fondateurs inconnus") << "1h- 1f- 1h- 1f- 2f+:1,0 2h-:3,2 2f-:1,0" << 6 << 5 << "";
    }
    void risque() {
        QFETCH(QString, arbre);
        QFETCH(int, mere);
        QFETCH(int, pere);
        QFETCH(QString, risque);
        ArbreDeMaladie a = arbreALaMain(arbre);
        const std::size_t c = couple(a, mere, pere);
        const DeductionDeMaladie d = deduire(a);
        const RisqueDuCouple r = risqueDuCouple(a, d, c);
        QVERIFY(r.calcule);
        QCOMPARE(r.risque ? QString::fromStdString(enChiffres(*r.risque)) : QString(), risque);
        const auto brut = risqueBrut(a, c);
        QCOMPARE(brut ? QString::fromStdString(enChiffres(*brut)) : QString(), risque);
        const auto q = questionRisque(a, d, c);
        QVERIFY(q);
        QCOMPARE(QString::fromStdString(q->choix[q->bonneReponse]), risque.isEmpty() ? QString("on ne peut pas savoir") : risque);
        QVERIFY(QString::fromStdString(q->explication[2]).endsWith(risque.isEmpty() ? "savoir." : risque + "."));
    }

    void textes() {
        ArbreDeMaladie a = arbreALaMain("1h- 1f- 2f-:1,0 2f-:1,0 2h-:1,0 2fc- 3h-:5,4 3f+:5,4");
        QCOMPARE(QString::fromStdString(nomAccessible(a, 107)), QString("III-2, fille, atteinte, fille de II-3 et II-4"));
        QCOMPARE(QString::fromStdString(nomAccessible(a, 105)), QString("II-4, fille, saine, conjointe de II-3"));
        a = arbreALaMain("1h- 1f- 2h-:1,0 2f-:1,0 2h-:1,0 2f+:1,0 2hc- 3f+:5,6");
        QCOMPARE(QString::fromStdString(nomAccessible(a, 106)), QString("II-5, garçon, sain, conjoint de II-4"));
        QCOMPARE(QString::fromStdString(nomAccessible(a, 107)), QString("III-1, fille, atteinte, fille de II-4 et II-5"));
        QCOMPARE(QString::fromStdString(nomAccessible(a, 102)), QString("II-1, garçon, sain, fils de I-1 et I-2"));
        QCOMPARE(a.idDuNumero("II-4"), std::optional<int>(105));

        const Maladie& muco = maladie(MaladieId::Mucoviscidose);
        const Maladie& hemo = maladie(MaladieId::Hemophilie);
        const auto ecrit = [](const Maladie& m, Mode mode, int a, int b) {
            return QString::fromStdString(ecritDuGenotype(m, mode, *hypotheseDuMode(mode).genotype(a, b)).texte);
        };
        QCOMPARE(ecrit(muco, Mode::AutosomiqueRecessif, 0, 1), QString("(N//m)"));
        QCOMPARE(ecrit(maladie(MaladieId::Huntington), Mode::AutosomiqueDominant, 0, 1), QString("(H//n)"));
        QCOMPARE(ecrit(hemo, Mode::LieXRecessif, 1, 0), QString("(XN//Xh)"));
        QCOMPARE(ecrit(hemo, Mode::LieXRecessif, kSansAllele, 0), QString("(XN//Y)"));
        QCOMPARE(ecrit(hemo, Mode::LieY, kSansAllele, 1), QString("(X//Yh)"));
        const Ecrit x = ecritDuGenotype(hemo, Mode::LieXRecessif, *hypotheseDuMode(Mode::LieXRecessif).genotype(0, 1));
        QVERIFY((x.segments == std::vector<Segment>{{"(X", false}, {"N", true}, {"//X", false}, {"h", true}, {")", false}}));
        QCOMPARE(QString::fromStdString(ecritDeLApparence(true).texte), QString("[atteint]"));
        QCOMPARE(QString::fromStdString(ecritDeLApparence(false).texte), QString("[sain]"));
        QStringList noms;
        for (Mode m : kModes)
            noms << QString::fromUtf8(nomDuMode(m).data(), int(nomDuMode(m).size()));
        QCOMPARE(noms, QStringList({"autosomique récessif", "autosomique dominant", "lié à l'X, récessif",
                                    "lié à l'X, dominant", "lié à l'Y"}));
        for (const Maladie& m : maladies())
            QVERIFY(!m.description.empty() && m.normal != m.malade);

        // The questions' verdicts name the persons who prove them.
        const ArbreDeMaladie b = arbreALaMain("1h- 1f- 2h+:1,0 2f-:1,0 2h-c 3h+:3,4", MaladieId::Hemophilie);
        const DeductionDeMaladie d = deduire(b);
        const auto q1 = questionDominance(b, d);
        QVERIFY(q1);
        QCOMPARE(QString::fromStdString(q1->enonce), QString("L'allèle de la maladie est-il dominant ou récessif ?"));
        QCOMPARE(QString::fromStdString(q1->choix[q1->bonneReponse]), QString("récessif"));
        QCOMPARE(QString::fromStdString(q1->explication[0]), QString("Je relève : I-1 et I-2 sont sains, leur fils II-1 est atteint."));
        QVERIFY(QString::fromStdString(q1->explication[1]).startsWith("J'explique : si l'allèle de la maladie était dominant, I-1 et I-2"));
        const auto q2 = questionChromosome(b, d);
        QVERIFY(q2);
        QCOMPARE(QString::fromStdString(q2->choix[q2->bonneReponse]), QString("chromosome X"));
        QVERIFY(QString::fromStdString(q2->explication[1]).contains("II-3, venu d'une autre famille, n'en porte pas"));
        QVERIFY(QString::fromStdString(q2->admis).contains("(II-3)"));
        const auto q3 = questionGenotype(b, d, 103);
        QVERIFY(q3);
        QCOMPARE(QString::fromStdString(q3->enonce), QString("Quel est le génotype de II-2 ?"));
        QCOMPARE(QString::fromStdString(q3->choix[q3->bonneReponse]), QString("(XN//Xh)"));
        QCOMPARE(QString::fromStdString(q3->choix.back()), QString("on ne peut pas savoir"));
        QCOMPARE(q3->preuve, (std::vector<int>{103, 105}));
        const VerdictDeMaladie v = verdictDeMaladie(*q3, 0);
        QVERIFY(!v.reussi);
        QCOMPARE(QString::fromStdString(v.lignes[2]), QString("Je conclus : II-2 est (XN//Xh)."));
        const auto q4 = questionRisque(b, d, 1);
        QVERIFY(q4);
        QCOMPARE(QString::fromStdString(q4->enonce),
                 QString("Quel est le risque que le prochain enfant de II-2 et II-3 soit atteint ?"));
        QCOMPARE(QString::fromStdString(q4->choix[q4->bonneReponse]), QString("1/4"));
    }

    void tirages_data() {
        QTest::addColumn<int>("maladie");
        QTest::addColumn<int>("niveau");
        for (const Maladie& m : maladies())
            for (int niveau = 1; niveau <= 3; ++niveau)
                QTest::newRow(qPrintable(QString::fromUtf8(m.nom.data(), int(m.nom.size())) + " niveau " +
                                         QString::number(niveau)))
                    << int(m.id) << niveau;
    }
    void tirages() {
        QFETCH(int, maladie);
        QFETCH(int, niveau);
        const Mode vrai = brassolie::maladie(MaladieId(maladie)).mode;
        int verifies = 0;
        for (std::uint32_t graine = 0; graine < 1000; ++graine) {
            const auto a = arbreAuHasard(MaladieId(maladie), niveau, graine);
            QVERIFY2(a, qPrintable(QString::number(graine)));
            QCOMPARE(QString::fromStdString(defautDeLArbre(*a)), QString());
            QVERIFY(a->personnes.size() >= 8 && a->personnes.size() <= 25);
            QVERIFY(a->personnes.back().generation >= 3);
            QCOMPARE(a->coupleEnQuestion.has_value(), niveau == 3);
            const DeductionDeMaladie d = deduire(*a, false);
            const auto restants = d.restants();
            QVERIFY(std::find(restants.begin(), restants.end(), vrai) != restants.end());
            QVERIFY(prouveLeNiveau(*a, d, niveau));
            const auto dominance = questionDominance(*a, d);
            QVERIFY(dominance && dominance->bonneReponse == (estDominant(vrai) ? 0u : 1u));
            if (niveau >= 2)
                QCOMPARE(restants, std::vector<Mode>{vrai});
            // The plain search on the trees small enough for it.
            if (a->personnes.size() > 12)
                continue;
            ++verifies;
            const auto brut = restantsBruts(*a);
            QCOMPARE(std::set<Mode>(restants.begin(), restants.end()), brut);
            if (niveau == 3) {
                const auto r = risqueDuCouple(*a, d, *a->coupleEnQuestion).risque;
                QVERIFY(r);
                QCOMPARE(risqueBrut(*a, *a->coupleEnQuestion), r);
            }
        }
        QVERIFY(verifies > 0);
    }

    // Each excluded mode's proof is a smallest one, on the first drawn trees small enough.
    void preuvesDesTirages() {
        for (const Maladie& m : maladies())
            for (std::uint32_t graine = 0; graine < 40; ++graine) {
                const auto a = arbreAuHasard(m.id, 2, graine);
                QVERIFY(a);
                if (a->personnes.size() <= 11)
                    verifierLesPreuves(*a, deduire(*a));
            }
    }

    // The same seed gives the same tree on every platform: the draw uses no library distribution.
    void graineFixe() {
        std::mt19937 hasard(42);
        QString tires;
        for (std::uint32_t n : {6u, 2u, 3u, 1000u, 0x80000001u})
            tires += QString::number(auHasard(hasard, n)) + " ";
        QCOMPARE(tires, QString("0 1 1 414 996406377 "));
        const auto a = arbreAuHasard(MaladieId::Mucoviscidose, 3, 2024);
        QVERIFY(a);
        QCOMPARE(empreinte(*a), QString("1: h- f- / 2: h-I-2 f-cp h-I-2 f-c f-I-2 h-c / 3: h+II-2 f-cp f+II-2 h-II-2 "
                                         "f-II-4 h-II-5 h-II-5 / 4: h-III-2 h-III-2 h-III-2 ? II-2"));
        QCOMPARE(empreinte(*arbreAuHasard(MaladieId::Mucoviscidose, 3, 2024)), empreinte(*a));
    }
};

QTEST_APPLESS_MAIN(TestMaladie)
#include "test_maladie.moc"
