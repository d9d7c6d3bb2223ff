// The cross grid and the reproductive cells: the grid's boxes against the textbook oracle
// (oracle.h) over the 2 x 2 picks, its shares against the siblings window's expected shares,
// and the cells' descriptions after a few picks.
#include "echiquier.h"
#include "explication.h"
#include "gametes.h"
#include "chances.h"
#include "resolution.h"
#include "oracle.h"

#include <QMap>
#include <QtTest>

using namespace brassolie;

// Checks the cross grids built by Echiquier against the oracle's phenotypes and the shares from
// chanceDuPhenotype, for one character and then for two. It also checks that placeDe finds the box
// of a child built from pick bits, and that the gamete and egg-cell descriptions match a typed
// string of picks. Each slot rebuilds its grids from familleNumero, so no state passes between
// slots. Caractere is registered as a metatype so the data slots can carry it through QFETCH.
Q_DECLARE_METATYPE(brassolie::Caractere)

namespace {

// Short names used only in the data-row tags. The table is indexed by the enum's underlying value,
// so it assumes eight characters in this order, Sexe first and Rhesus last.
const char* nomCourt(Caractere c) {
    static constexpr const char* noms[] = {"Sexe", "Cheveux", "Yeux", "Nez", "Levres", "Menton", "GS", "Rhesus"};
    return noms[static_cast<int>(c)];
}

QString qs(const std::string& s) { return QString::fromStdString(s); }
// The view overload passes an explicit length, since a string_view need not be null-terminated.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Picks one of a parent's two bars for a character: droite true gives the right-hand bar, false
// the left. The tests map grid index 1 to the right-hand bar.
const AlleleSurBarre& barre(const Famille& f, Parent p, Caractere c, bool droite) {
    return droite ? f.genotype(p, c).droite : f.genotype(p, c).gauche;
}

} // namespace

class TestEchiquier : public QObject {
    Q_OBJECT
private slots:
    // Every box of a one-character grid holds what the oracle says the two alleles make, in
    // the order of the parents' bars; the counted shares are the siblings window's.
    void unCaractere_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<Caractere>("caractere");
        QTest::addColumn<QStringList>("lignes"); // counted by hand from the parents' bars
        // Suffix for a phenotype that fills two of the four boxes.
        const QString moitie = QStringLiteral(" : 2 cases sur 4, soit 1/2");
        // Every couple has one parent with two like alleles and one with two different ones,
        // except family 2's blood group and Rhesus.
        const std::array<QStringList, kNbCaracteres> moities{{
            {"fille" + moitie, "garçon" + moitie},
            {},
            {"yeux marron" + moitie, "yeux bleus" + moitie},
            {"nez petit" + moitie, "nez long" + moitie},
            {"lèvres épaisses" + moitie, "lèvres minces" + moitie},
            {"menton fendu" + moitie, "menton non fendu" + moitie},
            {},
            {},
        }};
        // One row per family and character. The base list comes from moities, and the branches
        // replace it where families differ: the hair name, family 1's 1/2 splits, and family 2's
        // four-way blood group and 3:1 Rhesus.
        for (int n : kFamilles)
            for (Caractere c : kCaracteres) {
                // Indexing by the enum value assumes moities is laid out in kCaracteres order.
                QStringList lignes = moities[std::size_t(c)];
                if (c == Caractere::Cheveux)
                    lignes = {"cheveux bruns" + moitie, (n == 1 ? "cheveux blonds" : "cheveux roux") + moitie};
                else if (c == Caractere::GroupeSanguin && n == 1)
                    lignes = {"groupe sanguin A" + moitie, "groupe sanguin B" + moitie};
                else if (c == Caractere::GroupeSanguin)
                    lignes = {"groupe sanguin A : 1 case sur 4, soit 1/4", "groupe sanguin B : 1 case sur 4, soit 1/4",
                              "groupe sanguin AB : 1 case sur 4, soit 1/4", "groupe sanguin O : 1 case sur 4, soit 1/4"};
                else if (c == Caractere::Rhesus && n == 1)
                    lignes = {"groupe rhésus +" + moitie, "groupe rhésus -" + moitie};
                else if (c == Caractere::Rhesus)
                    lignes = {"groupe rhésus + : 3 cases sur 4, soit 3/4", "groupe rhésus - : 1 case sur 4, soit 1/4"};
                // Tags read like "f1 Cheveux", so a failing row names its family and character.
                QTest::addRow("f%d %s", n, nomCourt(c)) << n << c << lignes;
            }
    }
    void unCaractere() {
        QFETCH(int, numero);
        QFETCH(Caractere, caractere);
        const Famille& f = familleNumero(numero);
        const Echiquier grille(f, caractere);
        // A one-character grid has two gametes per parent, hence 2 per side.
        QCOMPARE(grille.taille(), 2);

        // Number of boxes per phenotype id according to the oracle. For example, 2 brown and 2
        // blond gives {brown: 2, blond: 2}, later compared with each part's cases.
        QMap<int, int> casesSelonOracle;
        for (int ligne = 0; ligne < 2; ++ligne) {
            // Rows are sperm, columns are eggs. Row 0 takes the father's left bar and row 1 his
            // right bar.
            const Allele& pere = *barre(f, Parent::Pere, caractere, ligne == 1).allele;
            QCOMPARE(qs(grille.spermatozoides()[ligne].entete), "spermatozoïde " + qs(symbole(pere)));
            for (int colonne = 0; colonne < 2; ++colonne) {
                const Allele& mere = *barre(f, Parent::Mere, caractere, colonne == 1).allele;
                // Column headers are the same on every row, so they are checked only on the first.
                if (ligne == 0)
                    QCOMPARE(qs(grille.ovules()[colonne].entete), "ovule " + qs(symbole(mere)));
                // The oracle takes the mother's sense first. Both sens results are dereferenced,
                // so every symbol on the family's bars must have an entry.
                const auto phenotype = oracle::enfant(*oracle::sens(numero, caractere, mere.symbole),
                                                 *oracle::sens(numero, caractere, pere.symbole));
                QVERIFY(phenotype);
                ++casesSelonOracle[int(*phenotype)];
                const BoiteDEchiquier& boite = grille.boite(ligne, colonne);
                // A box name lists the mother's symbol, then the father's, then the phenotype.
                QCOMPARE(qs(boite.nom()), qs(symbole(mere)) + " " + qs(symbole(pere)) + " : " + qs(nomDuPhenotype(*phenotype)));
            }
        }
        // One part per distinct phenotype, so the part count equals the number of distinct oracle
        // results.
        QCOMPARE(int(grille.parts().size()), casesSelonOracle.size());
        QStringList lignes;
        for (const PartDEchiquier& part : grille.parts()) {
            // Each part of a one-character grid is keyed by its first phenotype, and its cases
            // must match the oracle's count for it.
            QCOMPARE(part.cases, casesSelonOracle.value(int(part.phenotypes.at(0))));
            QCOMPARE(part.part, chanceDuPhenotype(f, caractere, part.phenotypes[0]));
            lignes << qs(part.ligne);
        }
        // The lines must match the data row in order as well as content.
        QTEST(lignes, "lignes");
    }

    // Two characters at once: 4 x 4 boxes in the recap's order whichever comes first, and each
    // share is the product of the two one-character shares.
    void deuxCaracteres() {
        for (int numero : kFamilles) {
            const Famille& f = familleNumero(numero);
            for (Caractere a : kCaracteres)
                for (Caractere b : kCaracteres) {
                    if (a == b)
                        continue;
                    // The characters are passed as b then a, yet caracteres() must come back in
                    // enum order. The grid sorts its characters whichever comes first.
                    const Echiquier grille(f, b, a);
                    const Caractere premier = std::min(a, b), second = std::max(a, b);
                    QCOMPARE(grille.caracteres(), (std::vector<Caractere>{premier, second}));
                    QCOMPARE(grille.taille(), 4);
                    // Column 1 pairs the mother's left allele for the first character with her
                    // right allele for the second. So the second character's bar changes fastest
                    // along the columns.
                    QCOMPARE(qs(grille.ovules()[1].entete),
                             "ovule " + qs(symbole(*f.genotype(Parent::Mere, premier).gauche.allele)) + " " +
                                 qs(symbole(*f.genotype(Parent::Mere, second).droite.allele)));
                    Fraction somme;
                    for (const PartDEchiquier& part : grille.parts()) {
                        const Fraction attendue =
                            chanceDuPhenotype(f, premier, part.phenotypes[0]) * chanceDuPhenotype(f, second, part.phenotypes[1]);
                        QVERIFY2(part.part == attendue, part.ligne.c_str());
                        // Cases are out of 16 boxes. For example, a share of 1/4 gives 1*16/4 = 4
                        // boxes, and 1/8 gives 2.
                        QCOMPARE(part.cases, int(attendue.numerateur() * 16 / attendue.denominateur()));
                        QVERIFY(part.ligne.find(" et ") != std::string::npos);
                        QVERIFY(part.ligne.find(" sur 16, soit ") != std::string::npos);
                        somme = somme + part.part;
                    }
                    // The shares of all parts must add up to exactly one.
                    QCOMPARE(somme, (Fraction{1, 1}));
                }
        }
        // The wording of one box and one line, as a pupil reads them.
        const Echiquier grille(familleNumero(1), Caractere::GroupeSanguin, Caractere::Cheveux);
        // Box (0,0) takes both parents' left bars. Hair is listed before blood group because the
        // characters are sorted.
        QCOMPARE(qs(grille.boite(0, 0).nom()), "Br bl, A O : cheveux bruns, groupe sanguin A");
        QCOMPARE(qs(grille.ovules()[0].entete), "ovule Br A");
        // Brown with group A is 1/2 times 1/2 = 1/4, shown as 4 of 16 boxes.
        QVERIFY(grille.lignes().front().starts_with("cheveux bruns et groupe sanguin A : 4 cases sur 16, soit 1/4"));
    }

    // The child on the screen is in the box of the chromosomes its parents gave, told apart by
    // side even when both of a parent's bars carry the same allele (nf nf, X X).
    void placeDeLEnfant() {
        for (int numero : kFamilles) {
            const Famille& f = familleNumero(numero);
            // Character c uses bit 2c for the mother and bit 2c+1 for the father. So 0x5555 picks
            // every mother's right bar and every father's left bar, 0xAAAA the reverse, and 0x0000
            // and 0xFFFF all left or all right.
            for (unsigned choix : {0x0000u, 0xFFFFu, 0x5555u, 0xAAAAu, 0x1234u, 0xC3A5u}) {
                const Enfant enfant = enfantDesChoix(f, std::uint16_t(choix));
                for (Caractere c : kCaracteres) {
                    // The second character is Rhesus, or Sexe when c is Rhesus itself, so every
                    // grid has two characters.
                    const Echiquier grille(f, c, c == Caractere::Rhesus ? Caractere::Sexe : Caractere::Rhesus);
                    const auto place = grille.placeDe(enfant);
                    QVERIFY(place);
                    const BoiteDEchiquier& boite = grille.boite(place->ligne, place->colonne);
                    for (std::size_t i = 0; i < grille.caracteres().size(); ++i) {
                        const Caractere ci = grille.caracteres()[i];
                        QCOMPARE(boite.phenotypes[i], enfant.phenotype(ci));
                        // Checks the side of the bar as well as the allele, which tells apart like
                        // alleles on both bars.
                        QCOMPARE(bool(grille.ovules()[place->colonne].aDroite[i]), enfant.donneADroite(ci, Parent::Mere));
                        QCOMPARE(bool(grille.spermatozoides()[place->ligne].aDroite[i]), enfant.donneADroite(ci, Parent::Pere));
                    }
                }
            }
        }
        // Only the mother's hair allele is set, so the child is incomplete and placeDe must find
        // no box.
        Enfant aMoitie;
        aMoitie.alleles[std::size_t(Caractere::Cheveux)][0] = familleNumero(1).genotype(Parent::Mere, Caractere::Cheveux).gauche.allele;
        QVERIFY(!Echiquier(familleNumero(1), Caractere::Cheveux).placeDe(aMoitie));
    }

    // The three cells after a few picks, as a screen reader lists their chromosomes.
    void gametes_data() {
        QTest::addColumn<int>("numero");
        // For example, "M0g" means the mother, character 0, left-hand bar; "d" selects the
        // right-hand bar.
        QTest::addColumn<QString>("picks"); // "m0 p1 ...": parent, character, right-hand bar
        QTest::addColumn<QString>("ovule");
        QTest::addColumn<QString>("spermatozoide");
        QTest::addColumn<QString>("oeuf");
        // An unpicked character reads "?". In the egg cell, a character with neither parent picked
        // collapses to a single "?".
        QTest::newRow("rien") << 1 << "" << "?, ?, ?, ?, ?, ?, ?, ?" << "?, ?, ?, ?, ?, ?, ?, ?"
                              << "?, ?, ?, ?, ?, ?, ?, ?";
        QTest::newRow("sexe et mère") << 1 << "M0g P0g M1g M2d M6g"
                                      << "X, Br, b, ?, ?, ?, A, ?" << "X, ?, ?, ?, ?, ?, ?, ?"
                                      << "X X, Br ?, b ?, ?, ?, ?, A ?, ?";
        QTest::newRow("père seul") << 2 << "P0d P1d P5g" << "?, ?, ?, ?, ?, ?, ?, ?" << "Y, Br, ?, ?, ?, nf, ?, ?"
                                   << "? Y, ? Br, ?, ?, ?, ? nf, ?, ?";
        QTest::newRow("tout") << 1 << "M0g P0d M1d P1g M2d P2g M3g P3g M4g P4g M5g P5d M6g P6g M7d P7g"
                              << "X, bl, b, Pt, Ep, nf, A, -" << "Y, bl, b, lg, m, F, O, -"
                              << "X Y, bl bl, b b, Pt lg, Ep m, nf F, A O, - -";
    }
    void gametes() {
        QFETCH(int, numero);
        QFETCH(QString, picks);
        const Famille& f = familleNumero(numero);
        Enfant enfant;
        // SkipEmptyParts turns the empty "rien" row into no picks at all.
        for (const QString& pick : picks.split(' ', Qt::SkipEmptyParts)) {
            const Parent p = pick[0] == 'M' ? Parent::Mere : Parent::Pere;
            // Only the single character after the parent letter is read, so character numbers stay
            // below 10.
            const Caractere c = static_cast<Caractere>(pick.mid(1, 1).toInt());
            // A pick ending in 'd' takes the right-hand bar; anything else takes the left.
            enfant.alleles[std::size_t(c)][std::size_t(p)] = barre(f, p, c, pick.endsWith('d')).allele;
        }
        QTEST(qs(descriptionDuGamete(gameteDe(enfant, Parent::Mere))), "ovule");
        QTEST(qs(descriptionDuGamete(gameteDe(enfant, Parent::Pere))), "spermatozoide");
        QTEST(qs(descriptionDeLaCelluleOeuf(enfant)), "oeuf");
    }
};

QTEST_APPLESS_MAIN(TestEchiquier)
#include "test_echiquier.moc"
