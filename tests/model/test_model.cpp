// The heredity model: family data, choice counters and the decision on them, checked against
// a textbook oracle (oracle.h) rather than against the rule tables themselves.
#include "compteurs.h"
#include "descriptions.h"
#include "heredite.h"
#include "oracle.h"
#include "resolution.h"

#include <QSet>
#include <QString>
#include <QtTest>

using namespace brassolie;

// Registering these types lets QTest::addColumn and QFETCH carry them in the data tables below.
Q_DECLARE_METATYPE(brassolie::Caractere)
Q_DECLARE_METATYPE(brassolie::Compteur)
Q_DECLARE_METATYPE(brassolie::Parent)
Q_DECLARE_METATYPE(brassolie::PhenotypeId)
Q_DECLARE_METATYPE(brassolie::Decision::Etat)

namespace brassolie {

// Readable failure messages for QCOMPARE.
char* toString(PhenotypeId id) {
    // The array is read at the enum's numeric value, so its entries must follow PhenotypeId's
    // declaration order, and a new phenotype needs its name added at the same place.
    static constexpr const char* noms[] = {
        "Fille",       "Garcon",       "CheveuxBruns",   "CheveuxBlonds", "CheveuxRoux",
        "YeuxMarron",  "YeuxBleus",    "NezPetit",       "NezLong",       "LevresEpaisses",
        "LevresMinces", "MentonFendu", "MentonNonFendu", "GroupeA",       "GroupeB",
        "GroupeAB",    "GroupeO",      "RhesusPositif",  "RhesusNegatif",
    };
    // QTest frees a toString result with delete[], so the name is copied with qstrdup rather than
    // returned as a literal.
    return qstrdup(noms[static_cast<int>(id)]);
}
// QCOMPARE on two Decision states prints these names on failure instead of bare numbers.
char* toString(Decision::Etat e) {
    switch (e) {
    case Decision::Etat::PasEncore: return qstrdup("PasEncore");
    case Decision::Etat::AucuneLigne: return qstrdup("AucuneLigne");
    case Decision::Etat::Decide: return qstrdup("Decide");
    }
    // Reached only by a value outside the three enumerators; it also gives the function a return
    // on every path.
    return qstrdup("?");
}
// nom(c) is a string_view that need not end in a terminator, so it passes through QByteArray,
// which adds one, before qstrdup copies it.
char* toString(Compteur c) { return qstrdup(QByteArray(nom(c).data(), qsizetype(nom(c).size())).constData()); }

} // namespace brassolie

namespace {

// Converts by length, so a view is read no further than its size.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

const char* nomCaractere(Caractere c) {
    // Indexed by the enum's value like the phenotype names above; these names only build row names
    // such as "f1 mere Cheveux".
    static constexpr const char* noms[] = {"Sexe", "Cheveux", "Yeux", "Nez", "Levres", "Menton", "GS", "Rhesus"};
    return noms[static_cast<int>(c)];
}

// 0 picks the left bar and any other value the right one, matching the 0/1 columns of the data
// tables.
const AlleleSurBarre& cote(const GenotypeParent& g, int droite) { return droite ? g.droite : g.gauche; }

// A bar's allele read through the oracle: its textbook meaning for this family's symbol, or
// nullopt when the symbol means nothing on this screen.
std::optional<oracle::Sens> sens(const Famille& f, const AlleleSurBarre& a) {
    return oracle::sens(f.numero, a.allele->caractere, a.allele->symbole);
}

// A pupil's choice as the screen makes it: the group's total, then the symbol's counter.
void choisir(Compteurs& k, const AlleleSurBarre& a) { k.lever(compteurTotal(a.allele->caractere), a.compteur); }

} // namespace

// QTest runs each private slot as a test; a slot named with _data fills the table that the slot of
// the same name without the suffix then reads once per row.
class TestModele : public QObject {
    Q_OBJECT

private slots:
    void parentsSelonOracle_data();
    void parentsSelonOracle();
    void enfantSelonOracle_data();
    void enfantSelonOracle();
    void combinaisonsHorsFamilles_data();
    void combinaisonsHorsFamilles();
    void donnerUnAllele();
    void donneesDeFamille_data();
    void donneesDeFamille();
    void etiquettesTrompeuses_data();
    void etiquettesTrompeuses();
    void libelles_data();
    void libelles();
};

// Every parent's stored phenotype is the one the textbook gives for that parent's two alleles;
// for the sex, the mother's pair makes a girl and the father's a boy.
void TestModele::parentsSelonOracle_data() {
    // Rows cover every family, each parent and each trait.
    QTest::addColumn<int>("numero");
    QTest::addColumn<Parent>("parent");
    QTest::addColumn<Caractere>("caractere");
    for (int n : kFamilles)
        for (Parent p : kParents)
            for (Caractere c : kCaracteres)
                QTest::addRow("f%d %s %s", n, p == Parent::Mere ? "mere" : "pere", nomCaractere(c)) << n << p << c;
}

void TestModele::parentsSelonOracle() {
    QFETCH(int, numero);
    QFETCH(Parent, parent);
    QFETCH(Caractere, caractere);
    // familleNumero gives the family's stored data, read here by reference.
    const Famille& f = familleNumero(numero);
    const GenotypeParent& g = f.genotype(parent, caractere);
    const auto a = sens(f, g.gauche);
    const auto b = sens(f, g.droite);
    // Both bars must have a meaning, or no expected phenotype can be derived.
    QVERIFY2(a && b, "a caption means nothing on this screen");
    // A parent's look is derived as the look of a child who received that parent's two alleles.
    const auto attendu = oracle::enfant(*a, *b);
    QVERIFY(attendu.has_value());
    // For the sex no phenotype is stored; the mother's pair must still give Fille and the father's
    // Garcon.
    if (caractere == Caractere::Sexe) {
        QVERIFY(!g.phenotype.has_value());
        QCOMPARE(*attendu, parent == Parent::Mere ? PhenotypeId::Fille : PhenotypeId::Garcon);
        return;
    }
    QVERIFY(g.phenotype.has_value());
    QCOMPARE(*g.phenotype, *attendu);
    // The stored phenotype must also belong to the trait being tested, so an id from another trait
    // cannot pass.
    QCOMPARE(phenotype(*g.phenotype).caractere, caractere);
}

// Every child each family can produce: each allele of each parent, both orders, girl and boy.
void TestModele::enfantSelonOracle_data() {
    QTest::addColumn<int>("numero");
    QTest::addColumn<Caractere>("caractere");
    // Each parent's bar is given as a side, 0 or 1, not as a symbol.
    QTest::addColumn<int>("mere");   // 0 left bar, 1 right bar
    QTest::addColumn<int>("pere");
    QTest::addColumn<bool>("pereDAbord");
    QTest::addColumn<bool>("garcon");
    // 2 sides × 2 sides × 2 orders × 2 sexes gives 16 rows per family and trait; for the sex the
    // filter below keeps only the 8 rows where the father's side matches the child's sex.
    for (int n : kFamilles)
        for (Caractere c : kCaracteres)
            for (int m : {0, 1})
                for (int p : {0, 1})
                    for (bool pereDAbord : {false, true})
                        for (bool garcon : {false, true}) {
                            // For the sex itself the father's pick is the child's sex.
                            if (c == Caractere::Sexe && garcon != (p == 1))
                                continue;
                            // Row names read like "f1 Cheveux mereG pereD mere-pere fille".
                            QTest::addRow("f%d %s mere%s pere%s %s %s", n, nomCaractere(c), m ? "D" : "G",
                                          p ? "D" : "G", pereDAbord ? "pere-mere" : "mere-pere",
                                          garcon ? "garcon" : "fille")
                                << n << c << m << p << pereDAbord << garcon;
                        }
}

void TestModele::enfantSelonOracle() {
    QFETCH(int, numero);
    QFETCH(Caractere, caractere);
    QFETCH(int, mere);
    QFETCH(int, pere);
    QFETCH(bool, pereDAbord);
    QFETCH(bool, garcon);
    const Famille& f = familleNumero(numero);
    // A fresh set of counters per row, so no pick carries over between rows.
    Compteurs k(f);

    // For every other trait the child's sex is raised first, as on the screen: the mother's left
    // bar, then the father's right bar for a boy (the Y in the label rows below) or his left one
    // for a girl.
    if (caractere != Caractere::Sexe) {
        choisir(k, f.genotype(Parent::Mere, Caractere::Sexe).gauche);
        choisir(k, cote(f.genotype(Parent::Pere, Caractere::Sexe), garcon ? 1 : 0));
    }

    const AlleleSurBarre& deMere = cote(f.genotype(Parent::Mere, caractere), mere);
    const AlleleSurBarre& dePere = cote(f.genotype(Parent::Pere, caractere), pere);
    // Picks go in the row's order, so both orders must reach the same decision.
    choisir(k, pereDAbord ? dePere : deMere);
    // A single pick never decides the trait, whichever parent gave it.
    QCOMPARE(decider(k, caractere).etat, Decision::Etat::PasEncore);
    choisir(k, pereDAbord ? deMere : dePere);

    // The expected look is the textbook child of the two chosen meanings.
    const auto attendu = oracle::enfant(*sens(f, deMere), *sens(f, dePere));
    QVERIFY(attendu.has_value());
    const Decision d = decider(k, caractere);
    // An uncleft chin yields AucuneLigne rather than Decide, because the plain face already shows
    // it.
    if (*attendu == PhenotypeId::MentonNonFendu) {
        // The plain face already has an uncleft chin: nothing to add.
        QCOMPARE(d.etat, Decision::Etat::AucuneLigne);
        return;
    }
    // Every other expected look must be decided and equal the oracle's answer.
    QCOMPARE(d.etat, Decision::Etat::Decide);
    QVERIFY(d.phenotype.has_value());
    QCOMPARE(*d.phenotype, *attendu);
}

// Combinations raised by hand that the families cannot produce: no row names most of them, and the
// rows that exist on one screen only behave so.
void TestModele::combinaisonsHorsFamilles_data() {
    QTest::addColumn<int>("numero");
    QTest::addColumn<Caractere>("caractere");
    QTest::addColumn<Compteur>("premier");
    QTest::addColumn<Compteur>("second");
    QTest::addColumn<Decision::Etat>("etat");
    // Compared only when the row expects Decide; the test never reads it otherwise.
    QTest::addColumn<PhenotypeId>("attendu"); // read when Decide

    using enum Caractere;
    using enum Compteur;
    const auto aucune = Decision::Etat::AucuneLigne;
    const auto decide = Decision::Etat::Decide;
    const auto rien = PhenotypeId::Fille;
    // For each family, the same symbol raised twice: only O O decides, and gives group O, on every
    // family.
    for (int n : kFamilles) {
        const QByteArray f = "f" + QByteArray::number(n) + " ";
        QTest::newRow(f + "Br Br") << n << Cheveux << NbChxBr << NbChxBr << aucune << rien;
        QTest::newRow(f + "M M") << n << Yeux << NbYxMar << NbYxMar << aucune << rien;
        QTest::newRow(f + "Pt Pt") << n << Nez << NbNezPt << NbNezPt << aucune << rien;
        QTest::newRow(f + "Ep Ep") << n << Levres << NbLvEp << NbLvEp << aucune << rien;
        QTest::newRow(f + "F F") << n << Menton << NbMentF << NbMentF << aucune << rien;
        QTest::newRow(f + "nf nf") << n << Menton << NbMentNf << NbMentNf << aucune << rien;
        QTest::newRow(f + "A A") << n << GroupeSanguin << NbGSA << NbGSA << aucune << rien;
        QTest::newRow(f + "B B") << n << GroupeSanguin << NbGSB << NbGSB << aucune << rien;
        QTest::newRow(f + "O O") << n << GroupeSanguin << NbGSO << NbGSO << decide << PhenotypeId::GroupeO;
    }
    // The same pair can act differently by family: A B decides AB on family 2 only, and + +
    // decides Rhesus positive on family 2 only.
    QTest::newRow("f1 A B") << 1 << GroupeSanguin << NbGSA << NbGSB << aucune << rien;
    QTest::newRow("f2 A B") << 2 << GroupeSanguin << NbGSA << NbGSB << decide << PhenotypeId::GroupeAB;
    QTest::newRow("f1 + +") << 1 << Rhesus << NbRhP << NbRhP << aucune << rien;
    QTest::newRow("f2 + +") << 2 << Rhesus << NbRhP << NbRhP << decide << PhenotypeId::RhesusPositif;
    // Two Y bars give a child no sex on family 1.
    QTest::newRow("f1 Y Y") << 1 << Sexe << NbY << NbY << aucune << rien;
}

void TestModele::combinaisonsHorsFamilles() {
    QFETCH(int, numero);
    QFETCH(Caractere, caractere);
    QFETCH(Compteur, premier);
    QFETCH(Compteur, second);
    QFETCH(Decision::Etat, etat);
    QFETCH(PhenotypeId, attendu);
    Compteurs k(familleNumero(numero));
    // Two X bars under the sex total make the child a girl before the trait is raised; the sex
    // rows skip this so their own pair is the only sex input.
    if (caractere != Caractere::Sexe) {
        k.lever(Compteur::NbSexe, Compteur::NbX);
        k.lever(Compteur::NbSexe, Compteur::NbX);
    }
    // Both picks go under the trait's total counter, as choisir does for a real bar.
    k.lever(compteurTotal(caractere), premier);
    k.lever(compteurTotal(caractere), second);
    const Decision d = decider(k, caractere);
    QCOMPARE(d.etat, etat);
    // A phenotype is returned exactly when the state is Decide.
    QCOMPARE(d.phenotype.has_value(), etat == Decision::Etat::Decide);
    if (d.phenotype)
        QCOMPARE(*d.phenotype, attendu);
}

// Giving an allele records it with its side and decides the look once both parents gave, as the
// textbook says; the side tells apart two like bars (nf nf, X X), and a second gift replaces the first.
void TestModele::donnerUnAllele() {
    for (int n : kFamilles) {
        const Famille& f = familleNumero(n);
        for (Caractere c : kCaracteres)
            for (int mere : {0, 1})
                for (int pere : {0, 1}) {
                    // The same bar pair as enfantSelonOracle, but through donner on an Enfant
                    // rather than through counters.
                    const AlleleSurBarre& deMere = cote(f.genotype(Parent::Mere, c), mere);
                    const AlleleSurBarre& dePere = cote(f.genotype(Parent::Pere, c), pere);
                    // The father's other bar, given first so that a later gift must replace it.
                    const AlleleSurBarre& autre = cote(f.genotype(Parent::Pere, c), 1 - pere);
                    const auto attendu = oracle::enfant(*sens(f, deMere), *sens(f, dePere));
                    Enfant e;
                    // With only one parent given, donner returns nullopt and the child has no look
                    // for the trait yet.
                    QCOMPARE(donner(f, e, Parent::Pere, c, autre), std::nullopt);
                    QCOMPARE(e.phenotype(c), std::nullopt);
                    // Once the mother gives, the look is decided from her allele and the father's
                    // first gift.
                    QCOMPARE(donner(f, e, Parent::Mere, c, deMere),
                             oracle::enfant(*sens(f, deMere), *sens(f, autre)));
                    // The father's second gift replaces the first, so the look now follows the bar
                    // under test.
                    QCOMPARE(donner(f, e, Parent::Pere, c, dePere), attendu);
                    QCOMPARE(e.phenotype(c), attendu);
                    QCOMPARE(e.allele(c, Parent::Mere), deMere.allele);
                    QCOMPARE(e.allele(c, Parent::Pere), dePere.allele);
                    // The side is checked against the bar finally given, which tells apart two
                    // bars that carry the same allele.
                    QCOMPARE(e.donneADroite(c, Parent::Mere), mere == 1);
                    QCOMPARE(e.donneADroite(c, Parent::Pere), pere == 1);
                }
    }
}

// Structure of one family's data: alleles listed once and shared by the bars, textbook dominance,
// label colours, distinct controls, counters the family has, rule tables on its own counters.
void TestModele::donneesDeFamille_data() {
    QTest::addColumn<int>("numero");
    QTest::addColumn<Couleur>("fondM");
    QTest::addColumn<Compteur>("absent");
    // Each family names the colour expected behind its M label and a counter it must not have.
    QTest::newRow("famille 1") << 1 << Couleur(0x804040) << Compteur::NbChxRx;
    QTest::newRow("famille 2") << 2 << Couleur(0x0000FF) << Compteur::NbChxBl;
}

void TestModele::donneesDeFamille() {
    QFETCH(int, numero);
    QFETCH(Couleur, fondM);
    QFETCH(Compteur, absent);
    const Famille& f = familleNumero(numero);
    QCOMPARE(f.numero, numero);

    // Keys join the trait number and the symbol, so one symbol may appear under two traits but not
    // twice under the same trait.
    QSet<QString> vus;
    for (const Allele& a : f.alleles) {
        const QString cle = QString::number(int(a.caractere)) + qs(a.symbole);
        QVERIFY2(!vus.contains(cle), qPrintable("listed twice: " + qs(a.symbole)));
        vus.insert(cle);
        const auto s = oracle::sens(numero, a.caractere, a.symbole);
        QVERIFY2(s, qPrintable("no meaning on this screen: " + qs(a.symbole)));
        // Sex alleles must use fixed label colours and have no dominance checked.
        if (a.caractere == Caractere::Sexe) {
            QCOMPARE(a.fond, Couleur(0xFFFFC0));
            QCOMPARE(a.texte, Couleur(0x000080));
            continue;
        }
        // Dominance must match the oracle's verdict for the meaning, not any rule table.
        QCOMPARE(a.dominance, oracle::dominance(*s));
        QCOMPARE(a.texte, Couleur(0xFFFF00));
        // Only the M label's background differs between families.
        if (a.symbole == "M")
            QCOMPARE(a.fond, fondM);
    }

    // Across both parents and every trait, no label name or bar name may repeat.
    QSet<QString> etiquettes, barres;
    for (Parent p : kParents)
        for (Caractere c : kCaracteres) {
            const GenotypeParent& g = f.genotype(p, c);
            for (const AlleleSurBarre* a : {&g.gauche, &g.droite}) {
                // Each bar must point into this family's own allele list, and the test checks the
                // address range to prove it.
                QVERIFY(a->allele >= f.alleles.data() && a->allele < f.alleles.data() + f.alleles.size());
                QCOMPARE(a->allele->caractere, c);
                QVERIFY(f.aCompteur(a->compteur));
                QVERIFY(!etiquettes.contains(qs(a->etiquette)));
                QVERIFY(!barres.contains(qs(a->barre)));
                etiquettes.insert(qs(a->etiquette));
                barres.insert(qs(a->barre));
                // On the sex pair the label and the bar carry the same name.
                if (c == Caractere::Sexe)
                    QCOMPARE(qs(a->etiquette), qs(a->barre));
            }
        }
    // 32 is two parents × the eight traits named in nomCaractere × two bars, so all of them are
    // distinct.
    QCOMPARE(etiquettes.size(), 32);

    // The row's absent counter must be missing from the family.
    QVERIFY(!f.aCompteur(absent));
    int presents = 0;
    for (std::size_t i = 0; i < kNbCompteurs; ++i)
        presents += f.aCompteur(static_cast<Compteur>(i)) ? 1 : 0;
    // Of all the counters, exactly 25 exist in each family.
    QCOMPARE(presents, 25);

    // Each rule belongs to the trait it is listed under, sets its first condition, and tests only
    // counters the family has.
    for (Caractere c : kCaracteres)
        for (const Regle& r : regles(f, c)) {
            QCOMPARE(r.caractere, c);
            QVERIFY(r.conditions[0].has_value());
            for (const auto& cond : r.conditions)
                if (cond)
                    QVERIFY2(f.aCompteur(cond->compteur), qPrintable(qs(nom(cond->compteur))));
        }
}

// Labels whose name does not tell their caption: the counter follows the caption, the bar the place.
void TestModele::etiquettesTrompeuses_data() {
    QTest::addColumn<int>("numero");
    QTest::addColumn<Parent>("parent");
    QTest::addColumn<Caractere>("caractere");
    QTest::addColumn<int>("droite");
    QTest::addColumn<QString>("etiquette");
    QTest::addColumn<QString>("barre");
    QTest::addColumn<QString>("symbole");
    QTest::addColumn<Compteur>("compteur");
    QTest::addColumn<QString>("acces");

    using enum Caractere;
    using enum Compteur;
    const Parent M = Parent::Mere, P = Parent::Pere;
    // Each row pins one control whose name does not match its caption, for example f2 AllBr, which
    // shows "rx" and raises NbChxRx.
    QTest::newRow("f1 ChrY") << 1 << P << Sexe << 1 << "ChrY" << "ChrY" << "Y" << NbY << "LblSexePere";
    // The X symbol carries a leading space, which the comparison keeps.
    QTest::newRow("f2 ChrX2") << 2 << M << Sexe << 1 << "ChrX2" << "ChrX2" << " X" << NbX << "LblSexeMere";
    QTest::newRow("f1 AllBl") << 1 << M << Cheveux << 1 << "AllBl" << "ChrMereChxBl" << "bl" << NbChxBl << "ImgChxMere";
    QTest::newRow("f2 AllBr") << 2 << M << Cheveux << 0 << "AllBr" << "ChrMereChxBr" << "rx" << NbChxRx << "ImgChxMere";
    QTest::newRow("f2 AllChxBl3") << 2 << P << Cheveux << 1 << "AllChxBl3" << "ChrPereChxBl2" << "Br" << NbChxBr
                                  << "ImgChxPere";
    QTest::newRow("f2 AllYxBl3") << 2 << P << Yeux << 0 << "AllYxBl3" << "ChrPereYx1" << "M" << NbYxMar << "ImgYxPere";
    QTest::newRow("f1 AllMentF") << 1 << P << Menton << 1 << "AllMentF" << "ChrPereMent2" << "F" << NbMentF
                                 << "ImgMentonPere";
    QTest::newRow("f2 AllMentF") << 2 << M << Menton << 1 << "AllMentF" << "ChrMereMent2" << "F" << NbMentF
                                 << "ImgMentonMere";
    QTest::newRow("f2 AllMentNf2") << 2 << P << Menton << 1 << "AllMentNf2" << "ChrPereMent2" << "nf" << NbMentNf
                                   << "ImgMentonPere";
    QTest::newRow("f2 AllGSB") << 2 << M << GroupeSanguin << 1 << "AllGSB" << "ChrMereGS2" << "O" << NbGSO << "LblGSMere";
    QTest::newRow("f2 AllGSO1") << 2 << P << GroupeSanguin << 0 << "AllGSO1" << "ChrPereGS1" << "B" << NbGSB
                                << "LblGSPere";
    QTest::newRow("f2 AllRhesusM2") << 2 << P << Rhesus << 0 << "AllRhesusM2" << "ChrPereRhesus1" << "+" << NbRhP
                                    << "LblRhesusPere";
}

void TestModele::etiquettesTrompeuses() {
    QFETCH(int, numero);
    QFETCH(Parent, parent);
    QFETCH(Caractere, caractere);
    QFETCH(int, droite);
    QFETCH(QString, etiquette);
    QFETCH(QString, barre);
    QFETCH(QString, symbole);
    QFETCH(Compteur, compteur);
    QFETCH(QString, acces);
    const GenotypeParent& g = familleNumero(numero).genotype(parent, caractere);
    // The side from the row picks the bar; everything after is read from that bar and its parent's
    // pair.
    const AlleleSurBarre& a = cote(g, droite);
    QCOMPARE(qs(a.etiquette), etiquette);
    QCOMPARE(qs(a.barre), barre);
    QCOMPARE(qs(a.allele->symbole), symbole);
    QCOMPARE(a.compteur, compteur);
    // The accessible name belongs to the pair, not to a single bar.
    QCOMPARE(qs(g.acces), acces);
}

// The texts that are easy to get almost right.
void TestModele::libelles_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    const Famille& f1 = familleNumero(1);
    const Famille& f2 = familleNumero(2);
    // Reads a symbol by family, parent, trait and side, so the rows below test what is actually
    // displayed.
    const auto symbole = [](const Famille& f, Parent p, Caractere c, int d) {
        return qs(cote(f.genotype(p, c), d).allele->symbole);
    };
    // The X symbol begins with a space, while the Y has none.
    QTest::newRow("X") << symbole(f1, Parent::Mere, Caractere::Sexe, 0) << " X";
    QTest::newRow("Y") << symbole(f2, Parent::Pere, Caractere::Sexe, 1) << "Y";
    QTest::newRow("f1 yeux bleus") << symbole(f1, Parent::Pere, Caractere::Yeux, 0) << "b";
    QTest::newRow("f2 yeux bleus") << symbole(f2, Parent::Mere, Caractere::Yeux, 0) << "bl";
    QTest::newRow("f1 cheveux blonds") << symbole(f1, Parent::Pere, Caractere::Cheveux, 0) << "bl";
    QTest::newRow("nez petit portrait") << qs(phenotype(PhenotypeId::NezPetit).portrait) << "petit nez";
    QTest::newRow("nez petit recap") << qs(phenotype(PhenotypeId::NezPetit).recap) << "nez petit";
    QTest::newRow("nez long recap") << qs(phenotype(PhenotypeId::NezLong).recap) << "nez long";
    QTest::newRow("groupe A portrait") << qs(phenotype(PhenotypeId::GroupeA).portrait) << "Groupe sanguin A";
    // The recap text for group A is pinned with two spaces before the letter, and B's with one,
    // exactly as stored.
    QTest::newRow("groupe A recap") << qs(phenotype(PhenotypeId::GroupeA).recap) << "groupe sanguin  A";
    QTest::newRow("groupe A resultat") << qs(phenotype(PhenotypeId::GroupeA).etiquetteEnfant) << "Groupe Sanguin A";
    QTest::newRow("groupe B recap") << qs(phenotype(PhenotypeId::GroupeB).recap) << "groupe sanguin B";
    QTest::newRow("rhesus + portrait") << qs(phenotype(PhenotypeId::RhesusPositif).portrait) << "Groupe Rhésus +";
    QTest::newRow("rhesus + recap") << qs(phenotype(PhenotypeId::RhesusPositif).recap) << "groupe rhésus +";
    QTest::newRow("rhesus + resultat") << qs(phenotype(PhenotypeId::RhesusPositif).etiquetteEnfant) << "Groupe rhésus +";
    QTest::newRow("levres portrait") << qs(phenotype(PhenotypeId::LevresEpaisses).portrait) << "lèvres épaisses";
    QTest::newRow("cheveux sans resultat") << qs(phenotype(PhenotypeId::CheveuxBruns).etiquetteEnfant) << "";
    // The two titles are pinned as stored: family 1 has no space before its number, family 2 has
    // one.
    QTest::newRow("titre f1") << qs(f1.titre) << "Famille1:";
    QTest::newRow("titre f2") << qs(f2.titre) << "Famille 2:";
    QTest::newRow("consigne sexe") << qs(description(Caractere::Sexe))
                                   << "Cliquez sur le chromosome de votre choix.";
    QTest::newRow("consigne levres")
        << qs(description(Caractere::Levres))
        << "Voici la paire de chromosomes portant le gène pour l'épaisseur des lèvres. Ce gène présente 2 allèles: "
           "choisissez!";
    QTest::newRow("consigne rhesus")
        << qs(description(Caractere::Rhesus))
        << "Voici la paire de chromosomes portant le gène pour le facteur Rhésus. Ce gène présente 2 allèles: "
           "choisissez!";
    // What a screen reader adds after a control's caption: the symbol as shown, whatever the
    // label's name says ("AllBr" shows "rx" on family 2).
    const auto allele = [](const Famille& f, Parent p, Caractere c, int d) {
        // The symbol comes from the bar's allele, so a misleading label name does not change what
        // is read aloud.
        return qs(descriptionAllele(p, *cote(f.genotype(p, c), d).allele));
    };
    // Built only from the sex pair, so it names the chromosome rather than an allele.
    const auto chromosome = [](const Famille& f, Parent p, int d) {
        return qs(descriptionChromosome(p, *cote(f.genotype(p, Caractere::Sexe), d).allele));
    };
    QTest::newRow("lecteur allele f1") << allele(f1, Parent::Mere, Caractere::Cheveux, 0) << "allèle Br, cheveux, mère";
    QTest::newRow("lecteur allele f2") << allele(f2, Parent::Mere, Caractere::Cheveux, 0) << "allèle rx, cheveux, mère";
    QTest::newRow("lecteur rhesus") << allele(f1, Parent::Pere, Caractere::Rhesus, 1) << "allèle -, rhésus, père";
    QTest::newRow("lecteur X") << chromosome(f1, Parent::Mere, 0) << "chromosome X de la mère";
    QTest::newRow("lecteur Y") << chromosome(f2, Parent::Pere, 1) << "chromosome Y du père";
    QTest::newRow("lecteur sexe") << qs(descriptionAcces(Parent::Mere, Caractere::Sexe)) << "sexe de l'enfant, mère";
    QTest::newRow("lecteur groupe") << qs(descriptionAcces(Parent::Pere, Caractere::GroupeSanguin))
                                    << "groupe sanguin, père";
}

// Every text row is built in the data function, so the test itself only compares.
void TestModele::libelles() {
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(texte, attendu);
}

// Builds a main that runs TestModele's slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestModele)
#include "test_model.moc"
