// The odds of a couple's children, checked against an independent count of the 2 x 2 picks
// with the textbook oracle (oracle.h), and the drawing of children by chance.
#include "fratrie.h"
#include "chances.h"
#include "oracle.h"

#include <QMap>
#include <QSet>
#include <QtTest>

#include <numeric>
#include <random>

using namespace brassolie;

Q_DECLARE_METATYPE(brassolie::Caractere)
Q_DECLARE_METATYPE(brassolie::PhenotypeId)

namespace {

const char* nomCaractere(Caractere c) {
    static constexpr const char* noms[] = {"Sexe", "Cheveux", "Yeux", "Nez", "Levres", "Menton", "GS", "Rhesus"};
    return noms[static_cast<int>(c)];
}

QString texte(Fraction f) { return QString::fromStdString(enChiffres(f)); }

// Quarters of each phenotype over the four picks, read by the oracle from the allele captions.
QMap<int, int> quartsSelonOracle(const Famille& f, Caractere c) {
    QMap<int, int> quarts;
    for (const AlleleSurBarre* m : {&f.genotype(Parent::Mere, c).gauche, &f.genotype(Parent::Mere, c).droite})
        for (const AlleleSurBarre* p : {&f.genotype(Parent::Pere, c).gauche, &f.genotype(Parent::Pere, c).droite}) {
            const auto a = oracle::sens(f.numero, c, m->allele->symbole);
            const auto b = oracle::sens(f.numero, c, p->allele->symbole);
            const auto phenotype = a && b ? oracle::enfant(*a, *b) : std::nullopt;
            quarts[phenotype ? int(*phenotype) : -1] += 1;
        }
    return quarts;
}

// The looks of a child as one key, to tell different-looking children apart.
quint64 cle(const Enfant& e) {
    quint64 k = 0;
    for (const auto& phenotype : e.phenotypes)
        k = k * 32 + (phenotype ? quint64(*phenotype) + 1 : 0);
    return k;
}

} // namespace

class TestChances : public QObject {
    Q_OBJECT
private slots:
    // The predicted share of every phenotype is the oracle's count of picks over 4, in lowest terms,
    // and a phenotype that no pick gives is never listed.
    void partsSelonOracle_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<Caractere>("caractere");
        for (int n : kFamilles)
            for (Caractere c : kCaracteres)
                QTest::addRow("f%d %s", n, nomCaractere(c)) << n << c;
    }
    void partsSelonOracle() {
        QFETCH(int, numero);
        QFETCH(Caractere, caractere);
        const Famille& f = familleNumero(numero);
        const QMap<int, int> quarts = quartsSelonOracle(f, caractere);
        QVERIFY2(!quarts.contains(-1), "a pick the oracle cannot decide");
        QMap<int, QString> attendu, calcule;
        for (auto it = quarts.cbegin(); it != quarts.cend(); ++it)
            attendu[it.key()] = texte(Fraction(it.value(), 4));
        for (const ChanceDuPhenotype& l : chancesDesPhenotypes(f, caractere)) {
            QVERIFY(!l.chance.nulle());
            QVERIFY(phenotype(l.phenotype).caractere == caractere);
            calcule[int(l.phenotype)] = texte(l.chance);
        }
        QCOMPARE(calcule, attendu);
    }

    // The shares the lesson quotes.
    void partsConnues_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<Caractere>("caractere");
        QTest::addColumn<PhenotypeId>("phenotype");
        QTest::addColumn<QString>("part");
        using enum PhenotypeId;
        QTest::newRow("f1 fille") << 1 << Caractere::Sexe << Fille << "1/2";
        QTest::newRow("f1 cheveux blonds") << 1 << Caractere::Cheveux << CheveuxBlonds << "1/2";
        QTest::newRow("f1 groupe AB impossible") << 1 << Caractere::GroupeSanguin << GroupeAB << "0";
        QTest::newRow("f1 groupe O impossible") << 1 << Caractere::GroupeSanguin << GroupeO << "0";
        QTest::newRow("f2 groupe A") << 2 << Caractere::GroupeSanguin << GroupeA << "1/4";
        QTest::newRow("f2 groupe B") << 2 << Caractere::GroupeSanguin << GroupeB << "1/4";
        QTest::newRow("f2 groupe AB") << 2 << Caractere::GroupeSanguin << GroupeAB << "1/4";
        QTest::newRow("f2 groupe O") << 2 << Caractere::GroupeSanguin << GroupeO << "1/4";
        QTest::newRow("f2 rhesus +") << 2 << Caractere::Rhesus << RhesusPositif << "3/4";
        QTest::newRow("f2 rhesus -") << 2 << Caractere::Rhesus << RhesusNegatif << "1/4";
        QTest::newRow("f2 menton non fendu") << 2 << Caractere::Menton << MentonNonFendu << "1/2";
    }
    void partsConnues() {
        QFETCH(int, numero);
        QFETCH(Caractere, caractere);
        QFETCH(PhenotypeId, phenotype);
        QFETCH(QString, part);
        QCOMPARE(texte(chanceDuPhenotype(familleNumero(numero), caractere, phenotype)), part);
    }

    // Over the 65 536 equally likely sets of picks: the number of different-looking children,
    // and each child's chance as the share of the picks that give exactly its looks.
    void enfantsDifferents_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<qint64>("differents");
        QTest::newRow("famille 1") << 1 << qint64(256);
        QTest::newRow("famille 2") << 2 << qint64(512);
    }
    void enfantsDifferents() {
        QFETCH(int, numero);
        QFETCH(qint64, differents);
        const Famille& f = familleNumero(numero);
        QHash<quint64, int> choixParPhenotype;
        QHash<quint64, Enfant> exemple;
        for (unsigned choix = 0; choix <= 0xFFFF; ++choix) {
            const Enfant e = enfantDesChoix(f, std::uint16_t(choix));
            QVERIFY(e.complet());
            ++choixParPhenotype[cle(e)];
            exemple.insert(cle(e), e);
        }
        QCOMPARE(qint64(choixParPhenotype.size()), differents);
        QCOMPARE(nombreDEnfantsDifferents(f), differents);
        Fraction total{};
        for (auto it = choixParPhenotype.cbegin(); it != choixParPhenotype.cend(); ++it) {
            const Fraction chance = chanceDeLEnfant(f, exemple.value(it.key()));
            QCOMPARE(texte(chance), texte(Fraction(it.value(), 0x10000)));
            total = total + chance;
        }
        QCOMPARE(texte(total), QStringLiteral("1"));
    }

    void chanceEnMots() {
        QCOMPARE(QString::fromStdString(enChances(chanceDeLEnfant(familleNumero(1), enfantDesChoix(familleNumero(1), 0)))),
                 QStringLiteral("1 chance sur 256"));
        // Family 2, every left-hand allele: Rhesus + from both parents.
        QCOMPARE(QString::fromStdString(enChances(chanceDeLEnfant(familleNumero(2), enfantDesChoix(familleNumero(2), 0)))),
                 QStringLiteral("3 chances sur 1024"));
        QVERIFY(chanceDeLEnfant(familleNumero(2), Enfant{}).nulle());
    }

    // 100 000 children with a fixed seed: no phenotype of chance 0 ever, every share within 0.01.
    void auHasard_data() {
        QTest::addColumn<int>("numero");
        QTest::newRow("famille 1") << 1;
        QTest::newRow("famille 2") << 2;
    }
    void auHasard() {
        QFETCH(int, numero);
        const Famille& f = familleNumero(numero);
        std::mt19937 hasard(20261213u + unsigned(numero));
        std::array<int, kNbPhenotypes> observes{};
        int faits = 0;
        for (int fois = 0; fois < 10; ++fois) {
            Fratrie fratrie(f);
            // Asked for more than it keeps: it makes as many as it keeps, and no more.
            fratrie.ajouterAuHasard(int(Fratrie::kEnfantsMax) + 1, hasard);
            QCOMPARE(fratrie.enfants().size(), Fratrie::kEnfantsMax);
            QCOMPARE(fratrie.placesRestantes(), std::size_t(0));
            fratrie.ajouterALaMain(enfantDesChoix(f, 0));
            QCOMPARE(fratrie.enfants().size(), Fratrie::kEnfantsMax);
            faits += fratrie.nombreAuHasard();
            for (const EnfantDeLaFratrie& membre : fratrie.enfants())
                QVERIFY(membre.auHasard && !chanceDeLEnfant(f, membre.enfant).nulle());
            for (std::size_t k = 0; k < kNbPhenotypes; ++k)
                observes[k] += fratrie.observes(PhenotypeId(k));
        }
        QCOMPARE(faits, 100000);
        int vus = 0;
        for (Caractere c : kCaracteres)
            for (const ChanceDuPhenotype& l : chancesDesPhenotypes(f, c)) {
                const int observe = observes[static_cast<std::size_t>(l.phenotype)];
                vus += observe;
                const double part = observe / 100000.0;
                QVERIFY2(std::abs(part - l.chance.valeur()) <= 0.01,
                         qPrintable(QStringLiteral("%1: %2 for %3").arg(QString::fromStdString(nomDuPhenotype(l.phenotype)))
                                        .arg(part).arg(texte(l.chance))));
            }
        QCOMPARE(vus, 8 * 100000); // every observed phenotype is one of the possible ones
    }

    // A child made by hand joins the siblings only when whole, with its uncleft chin decided,
    // and stays out of the shares; forgetting empties everything.
    void fratrie() {
        const Famille& f = familleNumero(1);
        Fratrie fratrie(f);
        Enfant main = enfantDesChoix(f, 0); // both chin alleles "nf": no rule row, uncleft chin
        main.phenotypes[std::size_t(Caractere::Menton)].reset();
        Enfant incomplet = main;
        incomplet.alleles[std::size_t(Caractere::Rhesus)][1] = nullptr;
        fratrie.ajouterALaMain(incomplet);
        QVERIFY(fratrie.enfants().empty());
        fratrie.ajouterALaMain(main);
        QCOMPARE(fratrie.enfants().size(), std::size_t(1));
        QCOMPARE(fratrie.enfants().front().enfant.phenotype(Caractere::Menton), PhenotypeId::MentonNonFendu);
        QCOMPARE(fratrie.nombreAuHasard(), 0);
        QCOMPARE(fratrie.observes(PhenotypeId::Fille), 0);

        std::mt19937 hasard(7);
        fratrie.ajouterAuHasard(10, hasard);
        QCOMPARE(fratrie.enfants().size(), std::size_t(11));
        QCOMPARE(fratrie.observes(PhenotypeId::Fille) + fratrie.observes(PhenotypeId::Garcon), 10);
        const std::vector<std::string> lignes = lignesDesChances(fratrie);
        QCOMPARE(lignes.size(), std::size_t(16));
        QCOMPARE(QString::fromStdString(lignes[2]).section(QLatin1Char(':'), 0, 0), QStringLiteral("cheveux bruns "));
        QVERIFY(QString::fromStdString(lignes[2]).endsWith(QStringLiteral(" sur 10, attendu 1/2")));

        fratrie.oublier();
        QVERIFY(fratrie.enfants().empty());
        QCOMPARE(fratrie.nombreAuHasard(), 0);
        QCOMPARE(fratrie.observes(PhenotypeId::Fille), 0);
    }

    // A fraction is reduced as it is made, so that equal chances compare and print alike.
    void fractions_data() {
        QTest::addColumn<qint64>("numerateur");
        QTest::addColumn<qint64>("denominateur");
        QTest::addColumn<QString>("chiffres");
        QTest::newRow("reduite") << qint64(2) << qint64(4) << "1/2";
        QTest::newRow("certaine") << qint64(4) << qint64(4) << "1";
        QTest::newRow("nulle") << qint64(0) << qint64(7) << "0";
        QTest::newRow("signe en haut") << qint64(3) << qint64(-6) << "-1/2";
        QTest::newRow("seize choix") << qint64(6) << qint64(0x10000) << "3/32768";
    }
    void fractions() {
        QFETCH(qint64, numerateur);
        QFETCH(qint64, denominateur);
        QFETCH(QString, chiffres);
        const Fraction f(numerateur, denominateur);
        QCOMPARE(texte(f), chiffres);
        QVERIFY(f.denominateur() > 0);
        QCOMPARE(std::gcd(f.numerateur(), f.denominateur()), f.nulle() ? f.denominateur() : 1);
        QVERIFY(f == Fraction(numerateur * 3, denominateur * 3));
        QCOMPARE(texte(f * Fraction(denominateur, 1)), texte(Fraction(numerateur, 1)));
        QCOMPARE(texte(f + f), texte(Fraction(2 * numerateur, denominateur)));
    }

    void nomsDesPhenotypes() {
        QCOMPARE(QString::fromStdString(nomDuPhenotype(PhenotypeId::Garcon)), QStringLiteral("garçon"));
        QCOMPARE(QString::fromStdString(nomDuPhenotype(PhenotypeId::GroupeA)), QStringLiteral("groupe sanguin A"));
        QCOMPARE(QString::fromStdString(nomDuPhenotype(PhenotypeId::RhesusNegatif)), QStringLiteral("groupe rhésus -"));
    }
};

QTEST_GUILESS_MAIN(TestChances)
#include "test_chances.moc"
