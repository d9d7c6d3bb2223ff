// Every child a family can have: each sex, each pick of one allele from each parent for each
// character, in both orders of the parents, against the textbook oracle. The captions the oracle
// reads are the ones on the screen, as the pupil reads them.
#include "application.h"
#include "childview.h"
#include "familytest.h"
#include "reliability.h"

using namespace brassolie;
using namespace brassolie::test;

namespace {

// One pick per character: bit 0 chooses the mother's right bar, bit 1 the father's right bar.
// Game j gives character i the pick (i + j) % 4, so that over four games every character meets
// all four picks, each time beside different picks of the other characters.
int pickFor(Caractere c, int game) {
    return (int(c) + game) % 4;
}

const AlleleSurBarre& side(const GenotypeParent& g, bool right) {
    return right ? g.droite : g.gauche;
}

} // namespace

class TestEveryOutcome : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietPlatform(); }

    void everyChild_data() {
        QTest::addColumn<int>("famille");
        QTest::addColumn<bool>("motherRight");
        QTest::addColumn<bool>("fatherY");
        QTest::addColumn<bool>("fatherFirst");
        for (int famille : kFamilles)
            for (bool motherRight : {false, true})
                for (bool fatherY : {false, true})
                    for (bool fatherFirst : {false, true})
                        QTest::addRow("family %d, mother's %s X, father's %s, %s first", famille,
                                      motherRight ? "right" : "left", fatherY ? "Y" : "X",
                                      fatherFirst ? "father" : "mother")
                            << famille << motherRight << fatherY << fatherFirst;
    }

    void everyChild() {
        QFETCH(int, famille);
        QFETCH(bool, motherRight);
        QFETCH(bool, fatherY);
        QFETCH(bool, fatherFirst);
        const Famille& fam = brassolie::familleNumero(famille);
        const Parent first = fatherFirst ? Parent::Pere : Parent::Mere;

        for (int game = 0; game < 4; ++game) {
            FamilyFixture f(famille);
            auto captionOf = [&](std::string_view name) { return f.get<QLabel>(name)->text(); };

            // The sex: the bars' own captions (" X", "Y") tell the oracle the child's sex.
            std::array<std::string_view, 2> bars{
                side(fam.genotype(Parent::Mere, Caractere::Sexe), motherRight).etiquette,
                side(fam.genotype(Parent::Pere, Caractere::Sexe), fatherY).etiquette};
            const auto sexOracle = oracleChild(famille, Caractere::Sexe, captionOf(bars[0]), captionOf(bars[1]));
            QVERIFY(sexOracle == PhenotypeId::Fille || sexOracle == PhenotypeId::Garcon);
            const Sex sex = *sexOracle == PhenotypeId::Fille ? Sex::Girl : Sex::Boy;
            QCOMPARE(sex == Sex::Boy, fatherY);
            Traits traits{};
            f.give(first, Caractere::Sexe, bars[std::size_t(first)]);
            if (auto diff = compareChild(f.window(), Sex::Undecided, traits))
                QFAIL(qPrintable(*diff));
            f.give(autreParent(first), Caractere::Sexe, bars[std::size_t(autreParent(first))]);
            if (auto diff = compareChild(f.window(), sex, traits))
                QFAIL(qPrintable(*diff));

            for (Caractere c : kCaracteres) {
                if (c == Caractere::Sexe)
                    continue;
                const int pick = pickFor(c, game);
                const std::array<std::string_view, 2> labels{side(fam.genotype(Parent::Mere, c), pick & 1).etiquette,
                                                             side(fam.genotype(Parent::Pere, c), pick & 2).etiquette};
                const auto expected = oracleChild(famille, c, captionOf(labels[0]), captionOf(labels[1]));
                // Every combination a family can produce has a textbook outcome.
                QVERIFY2(expected,
                         qPrintable(
                             QStringLiteral("no outcome for %1 + %2").arg(captionOf(labels[0]), captionOf(labels[1]))));

                f.give(first, c, labels[std::size_t(first)]);
                if (auto diff = compareChild(f.window(), sex, traits))
                    QFAIL(qPrintable(QStringLiteral("after the first allele: ") + *diff));
                f.give(autreParent(first), c, labels[std::size_t(autreParent(first))]);
                traits[std::size_t(c)] = *expected;
                if (auto diff = compareChild(f.window(), sex, traits))
                    QFAIL(qPrintable(QStringLiteral("%1 + %2: ").arg(captionOf(labels[0]), captionOf(labels[1])) +
                                     *diff));
            }
            QCOMPARE(f.count(Compteur::NbSexe), 2);
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    TestEveryOutcome t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_every_outcome.moc"
