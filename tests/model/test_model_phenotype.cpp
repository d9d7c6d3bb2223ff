// One phenotype for each pair of alleles, whoever asks: the siblings, the odds, the sheet and the
// screen reader all end on phenotypeDeLEnfant, and it ends on the textbook oracle (oracle.h).
// Besides the two families, couples that carry the same heterozygous pair twice: their children
// can get two dominant alleles, a pair no row of the family screen covers.
#include "descriptions.h"
#include "explication.h"
#include "fratrie.h"
#include "chances.h"
#include "oracle.h"
#include "resolution.h"

#include <QMap>
#include <QtTest>

using namespace brassolie;

Q_DECLARE_METATYPE(brassolie::Caractere)

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(std::optional<PhenotypeId> phenotype) { return phenotype ? qs(nomDuPhenotype(*phenotype)) : QStringLiteral("(rien)"); }

enum class Couple { Famille1, Famille2, MentonFnfFnf, CheveuxBrblBrbl };

// A family whose father carries the mother's pair for one character (or the other way round).
Famille memePaire(const Famille& base, Parent copie, Caractere c) {
    Famille f = base;
    f.genotypes[std::size_t(copie)][std::size_t(c)] = base.genotype(autreParent(copie), c);
    return f;
}

Famille couple(Couple k) {
    switch (k) {
    case Couple::Famille1: return familleNumero(1);
    case Couple::Famille2: return familleNumero(2);
    // Family 1's father carries nf F: the mother takes his pair, « F nf × F nf ».
    case Couple::MentonFnfFnf: return memePaire(familleNumero(1), Parent::Mere, Caractere::Menton);
    // Family 1's mother carries Br bl: the father takes hers, « Br bl × Br bl ».
    case Couple::CheveuxBrblBrbl: return memePaire(familleNumero(1), Parent::Pere, Caractere::Cheveux);
    }
    return familleNumero(1);
}

int numeroDeBase(Couple k) { return k == Couple::Famille2 ? 2 : 1; }

} // namespace

Q_DECLARE_METATYPE(Couple)

class TestPhenotype : public QObject {
    Q_OBJECT
private slots:
    void chaqueAppelantLeMeme_data() {
        QTest::addColumn<Couple>("couple");
        QTest::addColumn<Caractere>("caractere");
        const struct {
            Couple k;
            const char* nom;
        } couples[] = {
            {Couple::Famille1, "famille 1"},
            {Couple::Famille2, "famille 2"},
            {Couple::MentonFnfFnf, "F nf x F nf"},
            {Couple::CheveuxBrblBrbl, "Br bl x Br bl"},
        };
        for (const auto& k : couples)
            for (Caractere c : kCaracteres)
                QTest::addRow("%s %s", k.nom, std::string(nomCaractere(c)).c_str()) << k.k << c;
    }

    // For each of the four picks: the phenotype the one function gives is the oracle's, the siblings
    // keep it, the sheet ends on it, the screen reader says it; the odds count the picks per phenotype.
    void chaqueAppelantLeMeme() {
        QFETCH(Couple, couple);
        QFETCH(Caractere, caractere);
        const Famille f = ::couple(couple);
        const std::size_t ic = std::size_t(caractere);
        QMap<int, int> quarts;
        for (const AlleleSurBarre* m : {&f.genotype(Parent::Mere, caractere).gauche, &f.genotype(Parent::Mere, caractere).droite})
            for (const AlleleSurBarre* p : {&f.genotype(Parent::Pere, caractere).gauche, &f.genotype(Parent::Pere, caractere).droite}) {
                const auto phenotype = phenotypeDeLEnfant(f, caractere, m->allele, p->allele);
                const QString cas = QStringLiteral("%1 + %2: %3")
                                        .arg(qs(std::string(symbole(*m->allele))), qs(std::string(symbole(*p->allele))), qs(phenotype));
                const auto attendu = oracle::enfant(*oracle::sens(numeroDeBase(couple), caractere, m->allele->symbole),
                                                    *oracle::sens(numeroDeBase(couple), caractere, p->allele->symbole));
                QVERIFY2(attendu && phenotype == attendu, qPrintable(cas));
                ++quarts[int(*phenotype)];

                // A whole child with this pick: every other character from the left-hand bars.
                Enfant enfant = enfantDesChoix(f, 0);
                enfant.alleles[ic] = {m->allele, p->allele};
                enfant.phenotypes = {};

                Fratrie fratrie(f);
                fratrie.ajouterALaMain(enfant);
                QCOMPARE(fratrie.enfants().size(), std::size_t(1));
                const Enfant& membre = fratrie.enfants().front().enfant;
                QVERIFY2(membre.phenotype(caractere) == phenotype, qPrintable(cas));

                const Explication sheet = expliquer(f, enfant, caractere);
                QVERIFY2(sheet.phenotype == phenotype, qPrintable(cas));
                QVERIFY2(QString::fromStdString(sheet.phrase).endsWith(" : " + qs(phenotype)), qPrintable(cas));

                const std::vector<std::string> mots = descriptionEnfant(membre);
                QCOMPARE(mots.size(), kNbCaracteres);
                QVERIFY2(qs(mots[ic]) == qs(phenotype), qPrintable(cas));
            }
        QMap<int, int> chances;
        for (const ChanceDuPhenotype& l : chancesDesPhenotypes(f, caractere)) {
            chances[int(l.phenotype)] = int(l.chance.valeur() * 4);
            QCOMPARE(chanceDuPhenotype(f, caractere, l.phenotype), l.chance);
        }
        QCOMPARE(chances, quarts);
    }

    // Only like pairs fall back on the allele's own phenotype; an unlike pair no row covers gets none,
    // and so does an allele the parent does not carry.
    void horsDesRegles() {
        const Famille& f1 = familleNumero(1);
        const GenotypeParent& groupeMere = f1.genotype(Parent::Mere, Caractere::GroupeSanguin); // A B
        const Allele* a = groupeMere.gauche.allele;
        const Allele* b = groupeMere.droite.allele;
        QCOMPARE(phenotypeDeLEnfant(memePaire(f1, Parent::Pere, Caractere::GroupeSanguin), Caractere::GroupeSanguin, a, a),
                 std::optional(PhenotypeId::GroupeA));
        // Family 1's rows have no AB: its couple can never give it.
        QCOMPARE(phenotypeDeLEnfant(memePaire(f1, Parent::Pere, Caractere::GroupeSanguin), Caractere::GroupeSanguin, a, b),
                 std::nullopt);
        QCOMPARE(phenotypeDeLEnfant(f1, Caractere::GroupeSanguin, a, a), std::nullopt); // the father has no A
        QCOMPARE(phenotypeDeLEnfant(f1, Caractere::GroupeSanguin, a, nullptr), std::nullopt);
        const GenotypeParent& sexePere = f1.genotype(Parent::Pere, Caractere::Sexe);
        QCOMPARE(phenotypeDeLEnfant(memePaire(f1, Parent::Mere, Caractere::Sexe), Caractere::Sexe,
                                    sexePere.droite.allele, sexePere.droite.allele),
                 std::nullopt); // Y Y
    }

    // Every allele's phenotype twice is the textbook's.
    void deuxFoisSelonOracle() {
        for (int n : kFamilles)
            for (const Allele& a : familleNumero(n).alleles) {
                const auto s = oracle::sens(n, a.caractere, a.symbole);
                QVERIFY(s);
                QVERIFY2(a.phenotypeDeuxFois == oracle::enfant(*s, *s), qPrintable(qs(std::string(a.symbole))));
            }
    }
};

QTEST_GUILESS_MAIN(TestPhenotype)
#include "test_model_phenotype.moc"
