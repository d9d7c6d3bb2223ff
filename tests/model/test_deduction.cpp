// What a tree proves from looks and links alone: a table of small hand-made trees (dominance
// proven or not, one pair fixed, several left), and over random trees of the program the true
// pair of every person always among those allowed, every proof true to the rule table.
#include "arbre.h"
#include "chances.h"
#include "deduction.h"

#include <QtTest>

#include <random>

using namespace brassolie;

Q_DECLARE_METATYPE(brassolie::Caractere)

namespace {

std::optional<PhenotypeId> lookNomme(const QString& nom) {
    for (std::size_t i = 0; i < kNbPhenotypes; ++i)
        if (QString::fromStdString(nomDuPhenotype(PhenotypeId(i))) == nom)
            return PhenotypeId(i);
    return std::nullopt;
}

// « yeux bleus<0,1> »: a person with that look whose mother and father are persons 0 and 1
// (ids are places in the list). Only the character asked about has a look.
std::vector<Personne> arbreALaMain(Caractere c, const QStringList& lignes) {
    std::vector<Personne> personnes;
    for (const QString& ligne : lignes) {
        Personne p;
        p.id = int(personnes.size());
        const auto chevron = ligne.indexOf('<');
        p.phenotypes[std::size_t(c)] = lookNomme(chevron < 0 ? ligne : ligne.left(chevron));
        if (chevron >= 0) {
            const QStringList parents = ligne.mid(chevron + 1).chopped(1).split(',');
            p.mere = parents[0].toInt();
            p.pere = parents[1].toInt();
        }
        personnes.push_back(p);
    }
    return personnes;
}

// Every assignment of pairs, parents before children, each child checked against its parents:
// the plain count the deduction must match.
void toutesLesAssignations(const std::vector<Personne>& personnes, Caractere c, std::vector<Genotype>& choix,
                           std::vector<std::vector<Genotype>>& vues) {
    const std::size_t i = choix.size();
    if (i == personnes.size()) {
        for (std::size_t j = 0; j < i; ++j)
            if (std::find(vues[j].begin(), vues[j].end(), choix[j]) == vues[j].end())
                vues[j].push_back(choix[j]);
        return;
    }
    auto place = [&](int id) {
        return std::size_t(std::find_if(personnes.begin(), personnes.end(), [id](const Personne& p) { return p.id == id; }) -
                           personnes.begin());
    };
    for (Genotype g : genotypesDu(c)) {
        if (phenotypeDe(g) != personnes[i].phenotype(c))
            continue;
        if (personnes[i].mere && !peutNaitreDe(g, choix[place(*personnes[i].mere)], choix[place(*personnes[i].pere)]))
            continue;
        choix.push_back(g);
        toutesLesAssignations(personnes, c, choix, vues);
        choix.pop_back();
    }
}

Arbre arbreAuHasard(unsigned graine, int enfantsParFamille, int petitsEnfants) {
    std::mt19937 hasard(graine);
    Arbre arbre;
    for (int n : kFamilles)
        for (int i = 0; i < enfantsParFamille; ++i)
            arbre.ajouterEnfantDeLaFamille(familleNumero(n), enfantAuHasard(familleNumero(n), hasard));
    for (int a : arbre.generation(2))
        for (int b : arbre.generation(2))
            arbre.formerCouple(a, b);
    for (std::size_t k = 0; k < arbre.couples().size(); ++k)
        for (int i = 0; i < petitsEnfants; ++i)
            arbre.ajouterEnfantAuHasard(k, hasard);
    return arbre;
}

} // namespace

class TestDeduction : public QObject {
    Q_OBJECT
private slots:
    void arbresALaMain_data() {
        QTest::addColumn<Caractere>("caractere");
        QTest::addColumn<QStringList>("personnes");
        QTest::addColumn<QString>("preuve");  // « dominant>récessif:mère,père,enfant », empty: none
        QTest::addColumn<int>("interroge");
        QTest::addColumn<QStringList>("paires"); // in family 1's writing
        using enum Caractere;
        QTest::newRow("marron x marron -> bleus")
            << Yeux << QStringList{"yeux marron", "yeux marron", "yeux bleus<0,1>"} << "yeux marron>yeux bleus:0,1,2" << 0
            << QStringList{"M b"};
        QTest::newRow("marron x bleus -> bleus")
            << Yeux << QStringList{"yeux marron", "yeux bleus", "yeux bleus<0,1>"} << "" << 0 << QStringList{"M b"};
        QTest::newRow("marron x bleus -> marron")
            << Yeux << QStringList{"yeux marron", "yeux bleus", "yeux marron<0,1>"} << "" << 0
            << QStringList{"M M", "M b"};
        QTest::newRow("le récessif est toujours connu")
            << Yeux << QStringList{"yeux marron", "yeux bleus", "yeux marron<0,1>"} << "" << 1 << QStringList{"b b"};
        QTest::newRow("bruns x bruns -> roux")
            << Cheveux << QStringList{"cheveux bruns", "cheveux bruns", "cheveux roux<0,1>"}
            << "cheveux bruns>cheveux roux:0,1,2" << 1 << QStringList{"Br rx"};
        QTest::newRow("blonds x blonds -> blonds")
            << Cheveux << QStringList{"cheveux blonds", "cheveux blonds", "cheveux blonds<0,1>"} << "" << 2
            << QStringList{"bl bl", "bl rx"};
        QTest::newRow("A x B -> O, pas de preuve")
            << GroupeSanguin << QStringList{"groupe sanguin A", "groupe sanguin B", "groupe sanguin O<0,1>"} << "" << 0
            << QStringList{"A O"};
        QTest::newRow("A x A -> O")
            << GroupeSanguin << QStringList{"groupe sanguin A", "groupe sanguin A", "groupe sanguin O<0,1>"}
            << "groupe sanguin A>groupe sanguin O:0,1,2" << 1 << QStringList{"A O"};
        QTest::newRow("AB x AB -> A ne prouve rien")
            << GroupeSanguin << QStringList{"groupe sanguin AB", "groupe sanguin AB", "groupe sanguin A<0,1>"} << "" << 2
            << QStringList{"A A"};
        QTest::newRow("rhésus + x + -> -")
            << Rhesus << QStringList{"groupe rhésus +", "groupe rhésus +", "groupe rhésus -<0,1>"}
            << "groupe rhésus +>groupe rhésus -:0,1,2" << 0 << QStringList{"+ -"};
        // Three generations: the grandchild fixes its brown-eyed parent, not the grandparent.
        QTest::newRow("petit-enfant")
            << Yeux << QStringList{"yeux marron", "yeux bleus", "yeux marron<0,1>", "yeux marron", "yeux bleus<2,3>"}
            << "yeux marron>yeux bleus:2,3,4" << 0 << QStringList{"M M", "M b"};
        QTest::newRow("petit-enfant, son parent")
            << Yeux << QStringList{"yeux marron", "yeux bleus", "yeux marron<0,1>", "yeux marron", "yeux bleus<2,3>"}
            << "yeux marron>yeux bleus:2,3,4" << 2 << QStringList{"M b"};
        // Two brown-eyed children of one couple, each with a blue-eyed child of its own: both
        // grandparents stay open, the couple's children are fixed.
        QTest::newRow("deux foyers")
            << Nez
            << QStringList{"nez petit", "nez petit", "nez petit<0,1>", "nez petit<0,1>", "nez long",
                           "nez long", "nez long<2,4>", "nez long<5,3>"}
            << "" << 3 << QStringList{"Pt lg"};
    }
    void arbresALaMain() {
        QFETCH(Caractere, caractere);
        QFETCH(QStringList, personnes);
        QFETCH(QString, preuve);
        QFETCH(int, interroge);
        QFETCH(QStringList, paires);
        const std::vector<Personne> arbre = arbreALaMain(caractere, personnes);

        QStringList preuves;
        for (const PreuveDeDominance& p : preuvesDeDominance(arbre, caractere))
            preuves << QString("%1>%2:%3,%4,%5")
                           .arg(QString::fromStdString(nomDuPhenotype(p.dominant)),
                                QString::fromStdString(nomDuPhenotype(p.recessif)))
                           .arg(p.mere).arg(p.pere).arg(p.enfant);
        QCOMPARE(preuves, preuve.isEmpty() ? QStringList{} : QStringList{preuve});

        QStringList obtenues;
        const auto possibles = genotypesPossibles(arbre, caractere);
        for (Genotype g : possibles[std::size_t(interroge)])
            obtenues << QString::fromStdString(ecriture(g, 1));
        QCOMPARE(obtenues, paires);
    }

    // Random trees of the program: what is deduced never rules out the truth, and each proof
    // names a dominant look the rule table makes dominant.
    void arbresAuHasard() {
        for (unsigned graine = 0; graine < 60; ++graine) {
            const Arbre arbre = arbreAuHasard(graine, 6, 4);
            const auto& personnes = arbre.personnes();
            for (Caractere c : kCaracteres) {
                const auto possibles = genotypesPossibles(personnes, c);
                for (std::size_t i = 0; i < personnes.size(); ++i) {
                    const auto& p = possibles[i];
                    QVERIFY2(std::find(p.begin(), p.end(), personnes[i].genotype(c)) != p.end(),
                             qPrintable(QString("graine %1, %2").arg(graine).arg(QString::fromStdString(arbre.numero(personnes[i].id)))));
                }
                for (const PreuveDeDominance& preuve : preuvesDeDominance(personnes, c)) {
                    const Genotype enfant = arbre.personne(preuve.enfant)->genotype(c);
                    const Genotype mere = arbre.personne(preuve.mere)->genotype(c);
                    QCOMPARE(phenotypeDe(enfant), preuve.recessif);
                    // The mother shows the dominant look while carrying the recessive allele.
                    QCOMPARE(phenotypeDe(mere), preuve.dominant);
                    QVERIFY(mere.porte(enfant.premier) || mere.porte(enfant.second));
                }
            }
        }
    }

    // Smaller random trees, where every assignment can be listed: the deduction allows exactly
    // the pairs some assignment gives (the couples' loops through both families included).
    void commeToutesLesAssignations() {
        for (unsigned graine = 0; graine < 40; ++graine) {
            const Arbre arbre = arbreAuHasard(graine, 3, 2);
            for (Caractere c : kCaracteres) {
                std::vector<Genotype> choix;
                std::vector<std::vector<Genotype>> vues(arbre.personnes().size());
                toutesLesAssignations(arbre.personnes(), c, choix, vues);
                for (auto& v : vues)
                    std::sort(v.begin(), v.end());
                QVERIFY2(genotypesPossibles(arbre.personnes(), c) == vues, qPrintable(QString("graine %1").arg(graine)));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestDeduction)
#include "test_deduction.moc"
