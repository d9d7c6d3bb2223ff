// The défis on the tree: over many random trees and seeds every right answer stands once among
// its choices and is true to the tree; no défi before the tree can carry it; the sentences of a
// small fixture tree. A series of them counts each défi's first answer and follows the tree.
#include "arbre.h"
#include "chances.h"
#include "defisdelarbre.h"
#include "seriedelarbre.h"

#include <QtTest>

#include <algorithm>
#include <random>

using namespace brassolie;

Q_DECLARE_METATYPE(brassolie::SorteDeDefiDeLArbre)
Q_DECLARE_METATYPE(brassolie::Caractere)

namespace {

// Converts to QString (read as UTF-8) so that QCOMPARE prints readable French text on failure and
// can compare against QString literals.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Builds a random tree that depends only on the generator, so a seed always rebuilds the same
// tree. Each family in kFamilles gets 1 to 6 children. Every ordered pair of generation 2 is
// offered to formerCouple, which decides which pairs become couples. Each couple then gets combien
// − 1 children, from 0 to 5. For example, a draw of 1 gives that couple none and a draw of 6 gives
// five.
Arbre arbreAuHasard(std::mt19937& hasard) {
    Arbre arbre;
    std::uniform_int_distribution<int> combien(1, 6);
    for (int n : kFamilles)
        for (int i = combien(hasard); i > 0; --i)
            arbre.ajouterEnfantDeLaFamille(familleNumero(n), enfantAuHasard(familleNumero(n), hasard));
    for (int a : arbre.generation(2))
        for (int b : arbre.generation(2))
            arbre.formerCouple(a, b);
    // couples().size() is read again on each pass, so the bound follows whatever the tree holds at
    // that point.
    for (std::size_t k = 0; k < arbre.couples().size(); ++k)
        for (int i = combien(hasard) - 1; i > 0; --i)
            arbre.ajouterEnfantAuHasard(k, hasard);
    return arbre;
}

// The fixture: family 1's girl II-1 (Br bl, M b, A O, + -) with family 2's boy II-2 (rx rx,
// bl M, A B, - -); no child of theirs yet.
Arbre arbreDuCouple() {
    // Fixed choices and no generator, so every test that uses this fixture sees the same
    // four-person lineage on each run. The optionals returned by ajouterEnfantDeLaFamille are
    // dereferenced unchecked: adding these first children to empty families must succeed.
    Arbre arbre;
    const int fille = *arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfantDesChoix(familleNumero(1), 0));
    const int garcon = *arbre.ajouterEnfantDeLaFamille(familleNumero(2), enfantDesChoix(familleNumero(2), 0xC002));
    arbre.formerCouple(fille, garcon);
    return arbre;
}

// A series' answers: the right one, a wrong one, or « défi suivant ».
enum class Geste { Juste, Faux, Suivant };

// Requires a shown défi, since serie.defi() is dereferenced. Faux answers 1 when the right index
// is 0 and 0 otherwise, so it always differs from the right answer; this needs at least two
// choices.
void jouer(SerieDeLArbre& serie, const Arbre& arbre, Geste geste) {
    const DefiDeLArbre& d = *serie.defi();
    switch (geste) {
    case Geste::Juste: serie.repondre(d.bonneReponse); break;
    case Geste::Faux: serie.repondre(d.bonneReponse == 0 ? 1 : 0); break;
    case Geste::Suivant: serie.suivant(arbre); break;
    }
}

} // namespace

// Registered so a list of gestures can be stored in a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(std::vector<Geste>)

class TestDefisArbre : public QObject {
    Q_OBJECT
private slots:
    // One row per kind of défi; the test body draws 300 défis of that kind.
    void bonneReponseUneFois_data() {
        QTest::addColumn<SorteDeDefiDeLArbre>("sorte");
        QTest::newRow("quel allèle domine") << SorteDeDefiDeLArbre::QuelAlleleDomine;
        QTest::newRow("quels allèles") << SorteDeDefiDeLArbre::QuelsAlleles;
        QTest::newRow("quelle part") << SorteDeDefiDeLArbre::QuellePart;
    }
    void bonneReponseUneFois() {
        QFETCH(SorteDeDefiDeLArbre, sorte);
        // Index 0 counts défis whose right answer is « can't tell », index 1 those with a real
        // answer.
        std::array<int, 2> sansEtAvecReponse{}; // right answers « can't tell » and a real one
        // The tree and the draw share one generator seeded by graine, so a failing seed replays
        // exactly.
        for (unsigned graine = 0; graine < 300; ++graine) {
            std::mt19937 hasard(graine);
            const Arbre arbre = arbreAuHasard(hasard);
            const auto defi = tirerDefiDeLArbre(arbre, sorte, hasard);
            // A défi is drawn exactly when ceQuIlFautDAbord has nothing to object.
            QCOMPARE(defi.has_value(), !ceQuIlFautDAbord(arbre, sorte));
            if (!defi)
                continue;
            const auto& choix = defi->choix;
            QVERIFY(defi->bonneReponse < choix.size());
            // The right answer's text must appear once among the choices; otherwise picking an
            // identical text at another index would be judged wrong.
            QCOMPARE(std::count(choix.begin(), choix.end(), choix[defi->bonneReponse]), 1);
            for (std::size_t i = 0; i < choix.size(); ++i)
                QCOMPARE(verdictDeLArbre(*defi, i).gagne(), i == defi->bonneReponse);
            QVERIFY(!defi->explication.empty());

            // « can't tell » is taken to be the last choice. For example, with 4 choices, a
            // bonneReponse of 3 marks it.
            const bool onNeSaitPas = defi->bonneReponse + 1 == choix.size();
            ++sansEtAvecReponse[onNeSaitPas ? 0 : 1];
            // A verdict names the people who prove it (test_raisonnement checks what they prove);
            // « can't tell » has no proof.
            QCOMPARE(defi->preuve.empty(), onNeSaitPas);
            for (int id : defi->preuve)
                QVERIFY(arbre.personne(id));
            if (sorte == SorteDeDefiDeLArbre::QuelsAlleles && !onNeSaitPas) {
                const Personne& p = *arbre.personne(defi->concernes.front());
                // A real answer for QuelsAlleles must be the genotype of the first person
                // concerned, written in that person's family's notation.
                QCOMPARE(qs(choix[defi->bonneReponse]), qs(ecriture(p.genotype(defi->caractere), p.famille)));
            } else if (sorte == SorteDeDefiDeLArbre::QuellePart) {
                // Every choice but the final « can't tell » has a part behind it, hence parts + 1
                // choices. A real answer's text is its part written in figures.
                QCOMPARE(defi->parts.size() + 1, choix.size());
                if (!onNeSaitPas)
                    QCOMPARE(qs(enChiffres(defi->parts[defi->bonneReponse])), qs(choix[defi->bonneReponse]));
            }
        }
        // Over 300 seeds, both outcomes must occur more than 20 times, so the random trees
        // exercise both paths; QuellePart is exempt from this count.
        if (sorte != SorteDeDefiDeLArbre::QuellePart)
            QVERIFY(sansEtAvecReponse[0] > 20 && sansEtAvecReponse[1] > 20);
    }

    // Nothing to ask before the tree has children, nor about a couple's children before a couple.
    void pasEncore() {
        // An empty tree refuses every kind, and no draw is made from it.
        Arbre arbre;
        std::mt19937 hasard(1);
        for (SorteDeDefiDeLArbre sorte : {SorteDeDefiDeLArbre::QuelAlleleDomine, SorteDeDefiDeLArbre::QuelsAlleles,
                                          SorteDeDefiDeLArbre::QuellePart}) {
            QVERIFY(ceQuIlFautDAbord(arbre, sorte));
            QVERIFY(!tirerDefiDeLArbre(arbre, sorte, hasard));
        }
        // One child of family 1 is enough for QuelsAlleles and QuelAlleleDomine. QuellePart still
        // needs a couple, and its refusal sentence is checked word for word.
        arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfantDesChoix(familleNumero(1), 0));
        QVERIFY(!ceQuIlFautDAbord(arbre, SorteDeDefiDeLArbre::QuelsAlleles));
        QVERIFY(tirerDefiDeLArbre(arbre, SorteDeDefiDeLArbre::QuelAlleleDomine, hasard));
        QCOMPARE(qs(std::string(*ceQuIlFautDAbord(arbre, SorteDeDefiDeLArbre::QuellePart))),
                 QStringLiteral("Forme d'abord un couple : un enfant de chaque famille, une fille et un garçon."));
    }

    // The first défi over the seeds that asks this, on the fixture tree.
    void phrases_data() {
        QTest::addColumn<SorteDeDefiDeLArbre>("sorte");
        QTest::addColumn<QString>("enonce");
        QTest::addColumn<QString>("explication");
        // These texts are compared exactly, so any rewording in the défi builder must be mirrored
        // here.
        QTest::newRow("dominance prouvée") << SorteDeDefiDeLArbre::QuelAlleleDomine
            << "Quel allèle domine : celui pour le rhésus + ou celui pour le rhésus - ?"
            << "D'après les phénotypes de l'arbre, I-3 et I-4 ont le rhésus +, leur enfant II-2 a le rhésus - : "
               "l'allèle pour le rhésus - est récessif.";
        QTest::newRow("codominance prouvée") << SorteDeDefiDeLArbre::QuelAlleleDomine
            << "Quel allèle domine : celui pour le groupe sanguin A ou celui pour le groupe sanguin B ?"
            << "D'après les phénotypes de l'arbre, I-1 a le groupe sanguin AB : les allèles pour le groupe sanguin A "
               "et pour le groupe sanguin B sont codominants.";
        QTest::newRow("dominance pas prouvée") << SorteDeDefiDeLArbre::QuelAlleleDomine
            << "Quel allèle domine : celui pour un petit nez ou celui pour un nez long ?"
            << "D'après les phénotypes de l'arbre, l'allèle pour un petit nez peut dominer celui pour un nez long, "
               "ou l'inverse : l'arbre ne permet pas de le dire.";
        QTest::newRow("une paire") << SorteDeDefiDeLArbre::QuelsAlleles
            << "Quels allèles porte II-2 pour le rhésus ?"
            << "Les allèles de la génération I sont connus. II-2 a le rhésus -. Seule paire possible pour II-2 : - -.";
        // Br rx stays possible from the looks alone; not once I-2 is known to carry bl bl.
        QTest::newRow("une paire grâce à la génération I") << SorteDeDefiDeLArbre::QuelsAlleles
            << "Quels allèles porte II-1 pour les cheveux ?"
            << "Les allèles de la génération I sont connus : I-2 porte bl bl. II-1, fille de I-2, a les cheveux bruns. "
               "Seule paire possible pour II-1 : Br bl.";
        QTest::newRow("une part") << SorteDeDefiDeLArbre::QuellePart
            << "Quelle part des enfants de II-1 et II-2 aura les yeux bleus ?"
            << "Les allèles de la génération I sont connus : I-2 porte b b et I-3 porte bl bl. II-1, fille de I-2, a les "
               "yeux marron ; II-2, fils de I-3, a les yeux marron. II-1 porte M b et II-2 porte M bl. 1 case sur 4 de "
               "l'échiquier donne les yeux bleus : 1/4.";
        QTest::newRow("aucune part") << SorteDeDefiDeLArbre::QuellePart
            << "Quelle part des enfants de II-1 et II-2 aura le groupe sanguin O ?"
            << "Les allèles de la génération I sont connus. II-2 a le groupe sanguin AB. Aucune case de l'échiquier ne "
               "donne le groupe sanguin O : 0.";
    }
    void phrases() {
        QFETCH(SorteDeDefiDeLArbre, sorte);
        QFETCH(QString, enonce);
        QFETCH(QString, explication);
        // The fixture has a couple, so every kind can be drawn; that is why defi is dereferenced
        // without a check.
        const Arbre arbre = arbreDuCouple();
        // Seeds are tried in order until one draws the expected statement, and only that first
        // match's explanation is compared.
        for (unsigned graine = 0; graine < 2000; ++graine) {
            std::mt19937 hasard(graine);
            const auto defi = tirerDefiDeLArbre(arbre, sorte, hasard);
            if (qs(defi->enonce) == enonce) {
                QCOMPARE(qs(defi->explication), explication);
                return;
            }
        }
        QFAIL("no seed asks this");
    }

    // The first answer decides; the verdict shows the right answer, so a later one only trains;
    // the tree's défis add to the window's one score.
    void serieCompteLaPremiereReponse_data() {
        // Each row gives the gestures played, the expected score text, the expected verdict
        // prefix, and whether the verdict should end with the training note.
        QTest::addColumn<std::vector<Geste>>("gestes");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("pourTEntrainer");
        using G = Geste;
        QTest::newRow("juste") << std::vector{G::Juste} << "Réussis : 1 sur 1" << "Défi réussi !" << false;
        // The wrong first answer fixes the score at 0 of 1; the later right one shows success but
        // is marked as training only.
        QTest::newRow("faux puis juste") << std::vector{G::Faux, G::Juste} << "Réussis : 0 sur 1" << "Défi réussi !" << true;
        // The right first answer keeps 1 of 1 even though the last verdict shown is a failure, and
        // that failure carries no training note.
        QTest::newRow("juste puis faux") << std::vector{G::Juste, G::Faux} << "Réussis : 1 sur 1" << "Pas encore :" << false;
        // Moving on after a wrong answer makes the next défi count separately: 1 right out of 2
        // answered.
        QTest::newRow("faux, suivant, juste")
            << std::vector{G::Faux, G::Suivant, G::Juste} << "Réussis : 1 sur 2" << "Défi réussi !" << false;
        // Skipping unanswered counts nothing; the empty prefix means any verdict text passes the
        // prefix check.
        QTest::newRow("suivant sans répondre") << std::vector{G::Suivant} << "Réussis : 0 sur 0" << "" << false;
    }
    void serieCompteLaPremiereReponse() {
        QFETCH(std::vector<Geste>, gestes);
        QFETCH(QString, score);
        QFETCH(QString, verdict);
        QFETCH(bool, pourTEntrainer);
        const Arbre arbre = arbreDuCouple();
        // The same gestures must give the same score for all three kinds.
        for (SorteDeDefiDeLArbre sorte : {SorteDeDefiDeLArbre::QuelAlleleDomine, SorteDeDefiDeLArbre::QuelsAlleles,
                                          SorteDeDefiDeLArbre::QuellePart}) {
            // Seed 7, family 1; the score is read through scoreDeLaFenetre together with a défi
            // series built with the same numbers.
            SerieDeLArbre serie(7, 1);
            serie.choisir(arbre, sorte);
            QVERIFY(serie.defi());
            for (Geste g : gestes)
                jouer(serie, arbre, g);
            // Freshly built and never played, so the expected scores reflect only the gestures
            // played on the tree series.
            const SerieDeDefis defis(familleNumero(1), 7);
            QCOMPARE(qs(scoreDeLaFenetre(defis, serie)), score);
            QVERIFY2(qs(serie.verdict().texte).startsWith(verdict), serie.verdict().texte.c_str());
            // The training note must be the verdict's very end, and present only where the row
            // expects it.
            QCOMPARE(qs(serie.verdict().texte).endsWith(qs(std::string(kPourTEntrainer))), pourTEntrainer);
        }
    }

    // One seed and one tree: the same défis in the same order, never the same twice in a row.
    void uneGraineUneSerie() {
        std::mt19937 hasard(3);
        const Arbre arbre = arbreAuHasard(hasard);
        // Collects 8 statements for each kind, switching kind on the same series. It stops with a
        // one-item list at the first statement equal to the one just before it within a kind. The
        // i > 0 test keeps a kind's first statement from being compared with the previous kind's
        // last.
        auto enonces = [&arbre](std::uint32_t graine, int famille) {
            SerieDeLArbre serie(graine, famille);
            QStringList vus;
            for (SorteDeDefiDeLArbre sorte : {SorteDeDefiDeLArbre::QuelAlleleDomine, SorteDeDefiDeLArbre::QuelsAlleles,
                                              SorteDeDefiDeLArbre::QuellePart}) {
                serie.choisir(arbre, sorte);
                // suivant runs after each read in the loop step, so each statement read is a fresh
                // draw except the first of each kind.
                for (int i = 0; i < 8; ++i, serie.suivant(arbre)) {
                    if (!vus.isEmpty() && i > 0 && vus.back() == qs(serie.defi()->enonce))
                        return QStringList{"deux fois de suite : " + vus.back()};
                    vus << qs(serie.defi()->enonce);
                }
            }
            return vus;
        };
        // The same seed, family and tree must give the same sequence. Changing either the seed or
        // the family must change it.
        QCOMPARE(enonces(7, 1), enonces(7, 1));
        QVERIFY(enonces(7, 1) != enonces(8, 1));
        QVERIFY(enonces(7, 1) != enonces(7, 2));
        // 24 = 3 kinds × 8 statements. Any repeat would have cut the list to a single item.
        QCOMPARE(enonces(7, 1).size(), 24);
    }

    // Nothing drawn before the tree can carry it; a changed tree draws again and clears the
    // verdict, the score stays; the same tree changes nothing.
    void serieSuitLArbre() {
        Arbre arbre;
        SerieDeLArbre serie(7, 2);
        serie.choisir(arbre, SorteDeDefiDeLArbre::QuellePart);
        QVERIFY(!serie.defi());
        // suivre reports whether anything changed. An unchanged empty tree gives false.
        QVERIFY(!serie.suivre(arbre));
        const int fille = *arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfantDesChoix(familleNumero(1), 0));
        const int garcon = *arbre.ajouterEnfantDeLaFamille(familleNumero(2), enfantDesChoix(familleNumero(2), 0xC002));
        // The new children change the tree, so suivre reports a change. Without a couple,
        // QuellePart still has nothing to draw.
        QVERIFY(serie.suivre(arbre));
        QVERIFY(!serie.defi());
        arbre.formerCouple(fille, garcon);
        QVERIFY(serie.suivre(arbre));
        QVERIFY(serie.defi());
        jouer(serie, arbre, Geste::Juste);
        // After answering, the same tree changes nothing: no redraw, and the won verdict stays.
        QVERIFY(!serie.suivre(arbre));
        QVERIFY(serie.verdict().gagne());
        std::mt19937 hasard(1);
        // A new child of couple 0 changes the tree. The défi is drawn again and the verdict
        // cleared, while the 1 of 1 score is kept.
        arbre.ajouterEnfantAuHasard(0, hasard);
        QVERIFY(serie.suivre(arbre));
        QVERIFY(serie.defi());
        QCOMPARE(serie.verdict().sorte, Verdict::Sorte::Aucun);
        QCOMPARE(serie.reussis(), 1);
        QCOMPARE(serie.repondus(), 1);
    }

    // A series restored from its state on the same tree shows the same défi, keeps its score and
    // whether the défi shown was answered, and goes on as the original would; a défi drawn on a
    // tree that changed since is drawn again at the next look, as it would have been.
    void serieRestauree_data() {
        QTest::addColumn<std::vector<Geste>>("gestes");
        QTest::addColumn<bool>("arbreChange");
        using G = Geste;
        QTest::newRow("juste sur le défi montré") << std::vector{G::Faux, G::Suivant, G::Juste} << false;
        QTest::newRow("pas encore répondu") << std::vector{G::Juste, G::Suivant, G::Suivant} << false;
        QTest::newRow("l'arbre a changé depuis") << std::vector{G::Juste, G::Suivant, G::Faux} << true;
    }
    void serieRestauree() {
        QFETCH(std::vector<Geste>, gestes);
        QFETCH(bool, arbreChange);
        std::mt19937 hasard(11);
        Arbre arbre = arbreDuCouple();
        // Three random children of couple 0 give the restored series more to ask about.
        for (int k = 0; k < 3; ++k)
            arbre.ajouterEnfantAuHasard(0, hasard);
        SerieDeLArbre serie(2027, 2);
        // Drawing and moving on in one kind before switching makes the saved state carry progress
        // in more than one kind.
        serie.choisir(arbre, SorteDeDefiDeLArbre::QuelsAlleles);
        serie.suivant(arbre);
        serie.choisir(arbre, SorteDeDefiDeLArbre::QuelAlleleDomine);
        QVERIFY(serie.defi());
        for (Geste g : gestes)
            jouer(serie, arbre, g);
        // A tree changed after the last draw must leave the state without a drawn défi, so
        // defiTire is false.
        if (arbreChange)
            QVERIFY(arbre.ajouterEnfantAuHasard(0, hasard));

        const EtatDeLaSerieDeLArbre etat = serie.etat(arbre);
        QVERIFY(!refusDeLEtat(etat));
        QCOMPARE(etat.defiTire, !arbreChange);
        SerieDeLArbre restauree(2, etat, arbre);
        // Saving the restored series must give back the very state it was built from.
        QVERIFY(restauree.etat(arbre) == etat);
        QCOMPARE(restauree.reussis(), serie.reussis());
        QCOMPARE(restauree.repondus(), serie.repondus());
        // Both series redraw only if the tree changed, and must then show the same statement.
        QCOMPARE(restauree.suivre(arbre), arbreChange);
        QVERIFY(serie.suivre(arbre) == arbreChange);
        QCOMPARE(qs(restauree.defi()->enonce), qs(serie.defi()->enonce));
        // A défi already answered counts no more; one not answered counts once.
        for (SerieDeLArbre* s : {&serie, &restauree})
            jouer(*s, arbre, Geste::Juste);
        QCOMPARE(restauree.reussis(), serie.reussis());
        QCOMPARE(restauree.repondus(), serie.repondus());
        // Six rounds cycle the kinds 0, 1, 2 and alternate Faux on even rounds and Juste on odd
        // ones. Both series must stay in step to the end.
        for (int k = 0; k < 6; ++k)
            for (SerieDeLArbre* s : {&serie, &restauree}) {
                s->choisir(arbre, SorteDeDefiDeLArbre(k % 3));
                s->suivant(arbre);
                jouer(*s, arbre, k % 2 ? Geste::Juste : Geste::Faux);
            }
        QCOMPARE(qs(restauree.defi()->enonce), qs(serie.defi()->enonce));
        QVERIFY(restauree.etat(arbre) == serie.etat(arbre));
    }

    void etatRefuse_data() {
        QTest::addColumn<int>("rang");
        QTest::addColumn<int>("reussis");
        QTest::addColumn<int>("repondus");
        QTest::addColumn<bool>("tire");
        QTest::addColumn<bool>("repondu");
        QTest::addColumn<bool>("accepte");
        // Two consistent states, then states whose rank, counts or flags contradict each other and
        // must be refused.
        QTest::newRow("jamais commencée") << 0 << 0 << 0 << false << false << true;
        QTest::newRow("répondu") << 1 << 1 << 1 << true << true << true;
        // A défi cannot be marked drawn at rank 0, where none was ever drawn.
        QTest::newRow("défi montré jamais tiré") << 0 << 0 << 0 << true << false << false;
        QTest::newRow("répondu sans défi montré") << 2 << 0 << 1 << false << true << false;
        // Successes can never exceed answers.
        QTest::newRow("plus de réussis que de réponses") << 3 << 2 << 1 << true << false << false;
        // One défi drawn cannot have two counted answers.
        QTest::newRow("plus de réponses que de défis") << 1 << 0 << 2 << true << false << false;
        QTest::newRow("rang négatif") << -1 << 0 << 0 << false << false << false;
        // One past kRangMax is the first rank refused from above.
        QTest::newRow("rang énorme") << EtatDeLaSerieDeLArbre::kRangMax + 1 << 0 << 0 << true << false << false;
    }
    void etatRefuse() {
        QFETCH(int, rang);
        QFETCH(int, reussis);
        QFETCH(int, repondus);
        QFETCH(bool, tire);
        QFETCH(bool, repondu);
        QFETCH(bool, accepte);
        EtatDeLaSerieDeLArbre e;
        e.sorte = SorteDeDefiDeLArbre::QuellePart;
        // rangs[2] is the entry the test pairs with QuellePart, which is e.sorte here.
        e.rangs[2] = rang;
        e.reussis = reussis;
        e.repondus = repondus;
        e.defiTire = tire;
        e.repondu = repondu;
        QCOMPARE(!refusDeLEtat(e), accepte);
    }
};

// No QApplication is created, since these tests need no GUI or event loop.
QTEST_APPLESS_MAIN(TestDefisArbre)
#include "test_defis_arbre.moc"
