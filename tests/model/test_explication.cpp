// The sheet's sentences: for each pick a family allows, the sentence a pupil reads, typed out
// here, and the phenotype it ends on checked against the textbook oracle (oracle.h).
#include "explication.h"
#include "oracle.h"

#include <QtTest>

using namespace brassolie;

// Gives a child the alleles chosen from each parent and checks expliquer's sentence and phenotype.
// phrases types out each expected sentence, checks that "pas encore choisi" holds until the mother
// has given too, and checks that other characters stay undecided. chaqueChoixSelonOracle crosses
// all four bar pairs of every family and character and compares the phenotype with the oracle's.
// libelles pins three phenotype names.
Q_DECLARE_METATYPE(brassolie::Caractere)

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The allele of this symbol on one of the parent's two bars.
const Allele* porte(const Famille& f, Parent p, Caractere c, const QString& symbole) {
    const GenotypeParent& g = f.genotype(p, c);
    // The left bar is tried first, so two like alleles give the left one. If neither bar carries
    // the symbol the result is null, which the caller's QVERIFY rejects.
    for (const AlleleSurBarre* a : {&g.gauche, &g.droite})
        if (qs(brassolie::symbole(*a->allele)) == symbole)
            return a->allele;
    return nullptr;
}

// Writes one parent's allele into the child's slot, indexed by character, then by parent, through
// the enums' underlying values.
void donner(Enfant& e, Caractere c, Parent p, const Allele* a) {
    e.alleles[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)] = a;
}

} // namespace

class TestExplication : public QObject {
    Q_OBJECT
private slots:
    void phrases_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<Caractere>("caractere");
        QTest::addColumn<QString>("mere");
        QTest::addColumn<QString>("pere");
        QTest::addColumn<QString>("phrase");
        using enum Caractere;
        // One row per allowed pick: family, character, the mother's and father's symbols, and the
        // exact sentence expected.
        const struct {
            int n;
            Caractere c;
            const char *mere, *pere, *phrase;
        } rows[] = {
            {1, Sexe, "X", "X", "X de la mère et X du père : fille"},
            {1, Sexe, "X", "Y", "X de la mère et Y du père : garçon"},
            {1, Cheveux, "Br", "bl", "Br de la mère domine bl du père : cheveux bruns"},
            {1, Cheveux, "bl", "bl", "deux allèles bl : cheveux blonds"},
            {1, Yeux, "M", "b", "M de la mère domine b du père : yeux marron"},
            {1, Yeux, "b", "b", "deux allèles b : yeux bleus"},
            {1, Nez, "Pt", "lg", "Pt de la mère domine lg du père : nez petit"},
            {1, Nez, "lg", "lg", "deux allèles lg : nez long"},
            {1, Levres, "Ep", "m", "Ep de la mère domine m du père : lèvres épaisses"},
            {1, Levres, "m", "m", "deux allèles m : lèvres minces"},
            // No rule row for two "nf" (the plain face shows it): the sentence still says it.
            {1, Menton, "nf", "nf", "deux allèles nf : menton non fendu"},
            {1, Menton, "nf", "F", "F du père domine nf de la mère : menton fendu"},
            {1, GroupeSanguin, "A", "O", "A de la mère domine O du père : groupe sanguin A"},
            {1, GroupeSanguin, "B", "O", "B de la mère domine O du père : groupe sanguin B"},
            {1, Rhesus, "+", "-", "+ de la mère domine - du père : groupe rhésus +"},
            {1, Rhesus, "-", "-", "deux allèles - : groupe rhésus -"},
            {2, Sexe, "X", "Y", "X de la mère et Y du père : garçon"},
            {2, Cheveux, "rx", "rx", "deux allèles rx : cheveux roux"},
            {2, Cheveux, "rx", "Br", "Br du père domine rx de la mère : cheveux bruns"},
            {2, Yeux, "bl", "M", "M du père domine bl de la mère : yeux marron"},
            {2, Yeux, "bl", "bl", "deux allèles bl : yeux bleus"},
            {2, Nez, "Pt", "lg", "Pt de la mère domine lg du père : nez petit"},
            {2, Levres, "m", "m", "deux allèles m : lèvres minces"},
            {2, Menton, "F", "nf", "F de la mère domine nf du père : menton fendu"},
            {2, Menton, "nf", "nf", "deux allèles nf : menton non fendu"},
            {2, GroupeSanguin, "A", "B", "A et B sont codominants : groupe sanguin AB"},
            {2, GroupeSanguin, "O", "B", "B du père domine O de la mère : groupe sanguin B"},
            {2, GroupeSanguin, "A", "O", "A de la mère domine O du père : groupe sanguin A"},
            {2, GroupeSanguin, "O", "O", "deux allèles O : groupe sanguin O"},
            {2, Rhesus, "+", "+", "deux allèles + : groupe rhésus +"},
            {2, Rhesus, "-", "+", "+ du père domine - de la mère : groupe rhésus +"},
            {2, Rhesus, "-", "-", "deux allèles - : groupe rhésus -"},
        };
        // Tags read like "f1 <character> X+Y". qPrintable converts the UTF-8 character name for
        // the tag's format string.
        for (const auto& r : rows)
            QTest::addRow("f%d %s %s+%s", r.n, qPrintable(qs(nomCaractere(r.c))), r.mere, r.pere)
                << r.n << r.c << QString::fromUtf8(r.mere) << QString::fromUtf8(r.pere) << QString::fromUtf8(r.phrase);
    }

    void phrases() {
        QFETCH(int, numero);
        QFETCH(Caractere, caractere);
        QFETCH(QString, mere);
        QFETCH(QString, pere);
        QFETCH(QString, phrase);
        const Famille& f = familleNumero(numero);
        Enfant e;
        const Allele* deMere = porte(f, Parent::Mere, caractere, mere);
        const Allele* dePere = porte(f, Parent::Pere, caractere, pere);
        QVERIFY(deMere && dePere);
        // Only the father has given so far, so the sentence must still be the undecided one.
        donner(e, caractere, Parent::Pere, dePere);
        QCOMPARE(qs(expliquer(f, e, caractere).phrase), QStringLiteral("pas encore choisi"));
        donner(e, caractere, Parent::Mere, deMere);
        const Explication x = expliquer(f, e, caractere);
        QCOMPARE(qs(x.phrase), phrase);
        // A full pair must produce a phenotype, not just a sentence.
        QVERIFY(x.phenotype.has_value());
        // The other characters are untouched.
        for (Caractere autre : kCaracteres)
            if (autre != caractere)
                QVERIFY(!expliquer(f, e, autre).phenotype.has_value());
    }

    // Every pick of every family ends on the textbook's phenotype, written as the sentence's end.
    void chaqueChoixSelonOracle() {
        for (int n : kFamilles) {
            const Famille& f = familleNumero(n);
            for (Caractere c : kCaracteres)
                for (const AlleleSurBarre* m : {&f.genotype(Parent::Mere, c).gauche, &f.genotype(Parent::Mere, c).droite})
                    for (const AlleleSurBarre* p : {&f.genotype(Parent::Pere, c).gauche, &f.genotype(Parent::Pere, c).droite}) {
                        // A fresh child for each pair, so a pick from one pair never carries over
                        // into the next.
                        Enfant e;
                        donner(e, c, Parent::Mere, m->allele);
                        donner(e, c, Parent::Pere, p->allele);
                        const Explication x = expliquer(f, e, c);
                        const auto attendu = oracle::enfant(*oracle::sens(n, c, m->allele->symbole),
                                                            *oracle::sens(n, c, p->allele->symbole));
                        // Message shown on failure: family, character name and the sentence
                        // produced.
                        const QString cas = QStringLiteral("family %1, %2: %3").arg(n).arg(qs(nomCaractere(c)), qs(x.phrase));
                        QVERIFY2(attendu && x.phenotype == attendu, qPrintable(cas));
                        // This line runs only when attendu holds a value, since a failed QVERIFY2
                        // on the line before returns from the slot.
                        QVERIFY2(qs(x.phrase).endsWith(QStringLiteral(" : ") + qs(nomDuPhenotype(*attendu))), qPrintable(cas));
                    }
        }
    }

    // Spot-checks three labels, including the accented "garçon", against their exact UTF-8 text.
    void libelles() {
        QCOMPARE(qs(nomDuPhenotype(PhenotypeId::GroupeA)), QStringLiteral("groupe sanguin A"));
        QCOMPARE(qs(nomDuPhenotype(PhenotypeId::Garcon)), QStringLiteral("garçon"));
        QCOMPARE(qs(nomDuPhenotype(PhenotypeId::NezPetit)), QStringLiteral("nez petit"));
    }
};

QTEST_GUILESS_MAIN(TestExplication)
#include "test_explication.moc"
