// A couple of the family tree as a family: the cross grid of a child of family 1 with a child of
// family 2, decided by the rule table of both families' alleles, each allele in its family's
// writing; the same grids as before for the families' own couples; and nothing that only knows
// families 1 and 2 breaks on such a couple.
#include "arbre.h"
#include "chances.h"
#include "defis.h"
#include "echiquier.h"
#include "familleducouple.h"
#include "resolution.h"

#include <QtTest>

#include <random>

using namespace brassolie;

Q_DECLARE_METATYPE(brassolie::Caractere)

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString paire(const Personne& p, Caractere c) {
    return qs(symbole(*p.allele(c, Parent::Mere))) + " " + qs(symbole(*p.allele(c, Parent::Pere)));
}

// Puts into the tree a child of family n of this sex whose pair for c reads `voulue` (the allele
// from its mother first), its other characters from the left-hand bars; none if no pick gives it.
std::optional<int> ajouter(Arbre& arbre, int n, bool fille, Caractere c, const QString& voulue) {
    const auto decalage = 2 * static_cast<unsigned>(c);
    for (unsigned picks = 0; picks < 4; ++picks) {
        const auto choix = std::uint16_t((picks << decalage) | (fille || c == Caractere::Sexe ? 0u : 0x2u));
        const Enfant e = enfantDesChoix(familleNumero(n), choix);
        if (e.fille() == fille && paire(Personne::enfantDeLaFamille(familleNumero(n), e), c) == voulue)
            return arbre.ajouterEnfantDeLaFamille(familleNumero(n), e);
    }
    return std::nullopt;
}

QStringList lignes(const Echiquier& e) {
    QStringList l;
    for (const std::string& s : e.lignes())
        l << qs(s);
    return l;
}

} // namespace

class TestFamilleDuCouple : public QObject {
    Q_OBJECT
private slots:
    // A girl of one family and a boy of the other, their pairs chosen by hand: the grid's shares
    // as a textbook counts them, and each box is the child the tree makes with the same picks.
    void grilleDUnCoupleMele_data() {
        QTest::addColumn<Caractere>("caractere");
        QTest::addColumn<int>("familleDeLaMere");
        QTest::addColumn<QString>("mere");
        QTest::addColumn<QString>("pere");
        QTest::addColumn<QStringList>("parts");
        using enum Caractere;
        const QString moitie = QStringLiteral(" : 2 cases sur 4, soit 1/2");
        const QString quart = QStringLiteral(" : 1 case sur 4, soit 1/4");
        const QString troisQuarts = QStringLiteral(" : 3 cases sur 4, soit 3/4");
        QTest::newRow("Br bl x rx rx") << Cheveux << 1 << "Br bl" << "rx rx"
                                       << QStringList{"cheveux bruns" + moitie, "cheveux blonds" + moitie};
        QTest::newRow("rx rx x bl bl") << Cheveux << 2 << "rx rx" << "bl bl"
                                       << QStringList{"cheveux blonds : 4 cases sur 4, soit 1"};
        QTest::newRow("bl bl x rx Br") << Cheveux << 1 << "bl bl" << "rx Br"
                                       << QStringList{"cheveux bruns" + moitie, "cheveux blonds" + moitie};
        QTest::newRow("Br bl x rx Br") << Cheveux << 1 << "Br bl" << "rx Br"
                                       << QStringList{"cheveux bruns" + troisQuarts, "cheveux blonds" + quart};
        QTest::newRow("b b x bl M") << Yeux << 1 << "b b" << "bl M"
                                    << QStringList{"yeux marron" + moitie, "yeux bleus" + moitie};
        QTest::newRow("bl bl x M b") << Yeux << 2 << "bl bl" << "M b"
                                     << QStringList{"yeux marron" + moitie, "yeux bleus" + moitie};
        QTest::newRow("nf F x F nf") << Menton << 1 << "nf F" << "F nf"
                                     << QStringList{"menton fendu" + troisQuarts, "menton non fendu" + quart};
        // Family 1's rows have no AB: the tree's couple has it all the same.
        QTest::newRow("A O x O B") << GroupeSanguin << 1 << "A O" << "O B"
                                   << QStringList{"groupe sanguin A" + quart, "groupe sanguin B" + quart,
                                                  "groupe sanguin AB" + quart, "groupe sanguin O" + quart};
        QTest::newRow("B O x A B") << GroupeSanguin << 1 << "B O" << "A B"
                                   << QStringList{"groupe sanguin A" + quart, "groupe sanguin B" + moitie,
                                                  "groupe sanguin AB" + quart};
        QTest::newRow("+ - x + -") << Rhesus << 1 << "+ -" << "+ -"
                                   << QStringList{"groupe rhésus +" + troisQuarts, "groupe rhésus -" + quart};
        QTest::newRow("X X x X Y") << Sexe << 2 << "X X" << "X Y" << QStringList{"fille" + moitie, "garçon" + moitie};
    }
    void grilleDUnCoupleMele() {
        QFETCH(Caractere, caractere);
        QFETCH(int, familleDeLaMere);
        QFETCH(QString, mere);
        QFETCH(QString, pere);
        Arbre arbre;
        const auto laMere = ajouter(arbre, familleDeLaMere, true, caractere, mere);
        const auto lePere = ajouter(arbre, 3 - familleDeLaMere, false, caractere, pere);
        QVERIFY(laMere && lePere);
        const auto couple = arbre.formerCouple(*laMere, *lePere);
        QVERIFY(couple);
        const FamilleDuCouple tree(arbre, *couple);
        const Famille& f = tree.famille();
        QCOMPARE(f.numero, 0);
        // Left: the allele from the person's own mother.
        QCOMPARE(f.genotype(Parent::Pere, caractere).gauche.allele, arbre.personne(*lePere)->allele(caractere, Parent::Mere));

        const Echiquier grille(f, caractere);
        QCOMPARE(grille.taille(), 2);
        QTEST(lignes(grille), "parts");
        for (int ligne = 0; ligne < 2; ++ligne)
            for (int colonne = 0; colonne < 2; ++colonne) {
                const auto decalage = 2 * static_cast<unsigned>(caractere);
                const auto choix = std::uint16_t((unsigned(colonne) << decalage) | (unsigned(ligne) << (decalage + 1)));
                const Personne& enfant = *arbre.personne(*arbre.ajouterEnfantALaMain(*couple, choix));
                const BoiteDEchiquier& boite = grille.boite(ligne, colonne);
                QCOMPARE(qs(boite.paires.front()), paire(enfant, caractere));
                QCOMPARE(boite.phenotypes.front(), enfant.phenotype(caractere));
            }
        // Whatever the pupil reads the shares from, they are the grid's.
        QCOMPARE(comptesDuCouple(f, caractere, caractere), nullptr);
        QCOMPARE(comptesDeLEchiquier(f, caractere, caractere).boites, 4);
        QCOMPARE(int(chancesDesPhenotypes(f, caractere).size()), int(grille.parts().size()));
    }

    // Family 1's blue « b » meets family 2's « bl »: each keeps its writing in the grid.
    void chacunSonEcriture() {
        Arbre arbre;
        const auto extra = ajouter(arbre, 1, true, Caractere::Yeux, "M b");
        const auto mere = ajouter(arbre, 1, true, Caractere::Yeux, "b b");
        const auto pere = ajouter(arbre, 2, false, Caractere::Yeux, "bl M");
        QVERIFY(extra && mere && pere);
        const FamilleDuCouple tree(arbre, *arbre.formerCouple(*pere, *mere));
        QCOMPARE(tree.titre(), std::string("II-2 et II-3"));
        QCOMPARE(nomDuCouple(tree.famille()), std::string("II-2 et II-3"));
        QCOMPARE(nomDuCouple(familleNumero(2)), std::string("Famille 2"));
        const Echiquier grille(tree.famille(), Caractere::Cheveux, Caractere::Yeux);
        QCOMPARE(qs(grille.ovules()[0].entete), QStringLiteral("ovule Br b"));
        QCOMPARE(qs(grille.spermatozoides()[0].entete), QStringLiteral("spermatozoïde rx bl"));
        QCOMPARE(qs(grille.boite(0, 0).nom()), QStringLiteral("Br rx, b bl : cheveux bruns, yeux bleus"));
        QCOMPARE(qs(grille.boite(1, 0).nom()), QStringLiteral("Br rx, b M : cheveux bruns, yeux marron"));
    }

    // The families' own couples, taken from generation I as couples of the tree, give the
    // families' own grids: one decision for both, wherever it is made.
    void famillesInchangees() {
        const Arbre arbre;
        for (int n : kFamilles) {
            const auto mere = std::size_t(2 * (n - 1));
            const FamilleDuCouple tree(arbre.personnes()[mere], arbre.personnes()[mere + 1], "I");
            for (Caractere a : kCaracteres)
                for (Caractere b : kCaracteres) {
                    if (b < a)
                        continue;
                    const Echiquier attendu(familleNumero(n), a, b);
                    const Echiquier grille(tree.famille(), a, b);
                    const QString cas = QStringLiteral("famille %1, %2 %3").arg(n).arg(int(a)).arg(int(b));
                    QVERIFY2(lignes(grille) == lignes(attendu), qPrintable(cas));
                    for (int l = 0; l < attendu.taille(); ++l)
                        for (int c = 0; c < attendu.taille(); ++c)
                            QVERIFY2(grille.boite(l, c).texte() == attendu.boite(l, c).texte(), qPrintable(cas));
                }
        }
    }

    // What only families 1 and 2 have (their rows, cached counts, their screens' children)
    // is asked of a couple of the tree without harm; its défis are drawn from its own grid.
    void rienNeCasse() {
        Arbre arbre;
        const auto mere = ajouter(arbre, 2, true, Caractere::GroupeSanguin, "A O");
        const auto pere = ajouter(arbre, 1, false, Caractere::GroupeSanguin, "B O");
        QVERIFY(mere && pere);
        const FamilleDuCouple tree(arbre, *arbre.formerCouple(*mere, *pere));
        const Famille& f = tree.famille();
        QVERIFY(regles(f, Caractere::Cheveux).empty());
        QVERIFY(!arbre.ajouterEnfantDeLaFamille(f, enfantDesChoix(f, 0)));
        QCOMPARE(enfantDesChoix(f, 0).phenotype(Caractere::GroupeSanguin), std::optional(PhenotypeId::GroupeAB));
        std::mt19937 hasard(7);
        for (int niveau = kNiveauMin; niveau <= kNiveauMax; ++niveau) {
            QVERIFY(!tirerDefi(f, SorteDeDefi::Fabriquer, niveau, hasard).enonce.empty());
            const Defi part = tirerDefi(f, SorteDeDefi::QuellePart, niveau, hasard);
            QCOMPARE(std::count(part.choix.begin(), part.choix.end(), part.reponse), std::ptrdiff_t(1));
        }
    }
};

QTEST_APPLESS_MAIN(TestFamilleDuCouple)
#include "test_famille_du_couple.moc"
