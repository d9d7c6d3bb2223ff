// The tree's texts: how each look marks a symbol, the legend, how the families write an allele,
// and what a screen reader says of a person.
#include "arbre.h"
#include "chances.h"
#include "lecturedelarbre.h"

#include <QtTest>

using namespace brassolie;

// Lets these types serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(brassolie::Caractere)
Q_DECLARE_METATYPE(brassolie::PhenotypeId)
Q_DECLARE_METATYPE(brassolie::Remplissage)

namespace {

// QString::fromStdString reads the bytes as UTF-8, so accented names compare correctly.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Both values are ORed with other bits into the choice word passed to enfantDesChoix, and they
// differ only in bit 0x2.
constexpr std::uint16_t kFille = 0x0000;
constexpr std::uint16_t kGarcon = 0x0002;

// I-1..I-4; II-1 a girl of family 1 (M b from her mother, b from her father), II-2 a boy of
// family 2 (bl from his mother, bl from his father), II-3 a girl of family 2; II-1 and II-2 a
// couple with one boy, III-1 (b from each).
Arbre petitArbre() {
    Arbre arbre;
    // Returns something that is dereferenced to get the new person's id, which formerCouple uses
    // below.
    const int fille1 = *arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfantDesChoix(familleNumero(1), kFille | 0x10));
    const int garcon2 = *arbre.ajouterEnfantDeLaFamille(familleNumero(2), enfantDesChoix(familleNumero(2), kGarcon | 0x20));
    // II-3's result is not needed: only her reading is checked, by her number.
    arbre.ajouterEnfantDeLaFamille(familleNumero(2), enfantDesChoix(familleNumero(2), kFille));
    arbre.formerCouple(fille1, garcon2);
    // Adds III-1, the couple's son, from a choice word given by hand rather than one drawn from a
    // family.
    arbre.ajouterEnfantALaMain(0, kGarcon | 0x10);
    return arbre;
}

} // namespace

class TestLectureArbre : public QObject {
    Q_OBJECT
private slots:
    // The weakest allele's look filled, the strongest's empty, one between them half filled;
    // blood groups written.
    void remplissages_data() {
        QTest::addColumn<Caractere>("caractere");
        QTest::addColumn<PhenotypeId>("look");
        QTest::addColumn<Remplissage>("remplissage");
        QTest::addColumn<QString>("ecrit");
        using enum PhenotypeId;
        using C = Caractere;
        // One row per look keeps its name, character, fill and written text together on a single
        // line.
        const struct {
            const char* nom;
            Caractere c;
            PhenotypeId look;
            Remplissage m;
            const char* ecrit;
        } lignes[] = {
            {"yeux bleus", C::Yeux, YeuxBleus, Remplissage::Plein, ""},
            {"yeux marron", C::Yeux, YeuxMarron, Remplissage::Vide, ""},
            {"cheveux bruns", C::Cheveux, CheveuxBruns, Remplissage::Vide, ""},
            {"cheveux blonds", C::Cheveux, CheveuxBlonds, Remplissage::Moitie, ""},
            {"cheveux roux", C::Cheveux, CheveuxRoux, Remplissage::Plein, ""},
            {"nez long", C::Nez, NezLong, Remplissage::Plein, ""},
            {"lèvres épaisses", C::Levres, LevresEpaisses, Remplissage::Vide, ""},
            {"menton non fendu", C::Menton, MentonNonFendu, Remplissage::Plein, ""},
            {"rhésus -", C::Rhesus, RhesusNegatif, Remplissage::Plein, ""},
            {"rhésus +", C::Rhesus, RhesusPositif, Remplissage::Vide, ""},
            {"groupe AB", C::GroupeSanguin, GroupeAB, Remplissage::Ecrit, "AB"},
            {"groupe O", C::GroupeSanguin, GroupeO, Remplissage::Ecrit, "O"},
            {"groupe A", C::GroupeSanguin, GroupeA, Remplissage::Ecrit, "A"},
        };
        // newRow takes each row's name as the tag that QTest reports.
        for (const auto& l : lignes)
            QTest::newRow(l.nom) << l.c << l.look << l.m << QString::fromUtf8(l.ecrit);
    }
    void remplissages() {
        QFETCH(Caractere, caractere);
        QFETCH(PhenotypeId, look);
        QFETCH(Remplissage, remplissage);
        QFETCH(QString, ecrit);
        // Both the fill and the text under the symbol are looked up from the same character and
        // look.
        QCOMPARE(remplissageDuLook(caractere, look), remplissage);
        QCOMPARE(qs(ecritSousLeSymbole(caractere, look)), ecrit);
    }

    // Filled first: the look a pupil looks for on the tree comes first.
    void legende_data() {
        QTest::addColumn<Caractere>("caractere");
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<QString>("note");
        QTest::newRow("yeux") << Caractere::Yeux << QStringList{"yeux bleus", "yeux marron"}
                              << "b (famille 1) et bl (famille 2) : le même allèle";
        QTest::newRow("cheveux") << Caractere::Cheveux
                                 << QStringList{"cheveux roux", "cheveux blonds", "cheveux bruns"} << "";
        QTest::newRow("groupe sanguin")
            << Caractere::GroupeSanguin
            << QStringList{"groupe sanguin A", "groupe sanguin AB", "groupe sanguin B", "groupe sanguin O"} << "";
        QTest::newRow("rhésus") << Caractere::Rhesus << QStringList{"groupe rhésus -", "groupe rhésus +"} << "";
        QTest::newRow("sexe: la forme le montre") << Caractere::Sexe << QStringList{} << "";
    }
    void legende() {
        QFETCH(Caractere, caractere);
        QFETCH(QStringList, noms);
        QFETCH(QString, note);
        QStringList lus;
        // Each legend entry must carry the same fill as its symbol on the tree, so the two can
        // never disagree.
        for (const EntreeDeLegende& e : legendeDuCaractere(caractere)) {
            lus << qs(e.nom);
            QCOMPARE(e.remplissage, remplissageDuLook(caractere, e.look));
        }
        QCOMPARE(lus, noms);
        // Only eyes have a note, since families 1 and 2 write the same allele differently.
        QCOMPARE(qs(noteDesEcritures(caractere)), note);
    }

    // Each person's alleles written as its family writes them, a child of both as family 1.
    void lecture_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<Caractere>("caractere");
        QTest::addColumn<bool>("alleles");
        QTest::addColumn<QString>("lu");
        using C = Caractere;
        QTest::newRow("génération I, sans parents") << "I-1" << C::Yeux << false << "I-1, fille, yeux marron";
        QTest::newRow("père de la famille 1") << "I-2" << C::Yeux << true << "I-2, garçon, yeux bleus, allèles b et b";
        QTest::newRow("fille de la famille 1")
            << "II-1" << C::Yeux << true << "II-1, fille, yeux bleus, allèles b et b, fille de I-1 et I-2";
        QTest::newRow("fils de la famille 2, son écriture")
            << "II-2" << C::Yeux << true << "II-2, garçon, yeux bleus, allèles bl et bl, fils de I-3 et I-4";
        QTest::newRow("génération III, écrit comme la famille 1")
            << "III-1" << C::Yeux << true << "III-1, garçon, yeux bleus, allèles b et b, fils de II-1 et II-2";
        // Blood groups are named without any fill, and alleles are left out when the flag is
        // false.
        QTest::newRow("groupe sanguin") << "II-3" << C::GroupeSanguin << false
                                        << "II-3, fille, groupe sanguin AB, fille de I-3 et I-4";
        // For sex, the reading names no look, since the symbol's shape already shows it.
        QTest::newRow("sexe: rien de plus") << "III-1" << C::Sexe << false << "III-1, garçon, fils de II-1 et II-2";
    }
    void lecture() {
        QFETCH(QString, numero);
        QFETCH(Caractere, caractere);
        QFETCH(bool, alleles);
        QFETCH(QString, lu);
        const Arbre arbre = petitArbre();
        // Finds the person by the number the tree gives it; QVERIFY guards the dereference that
        // follows.
        const auto p = std::find_if(arbre.personnes().begin(), arbre.personnes().end(),
                                    [&](const Personne& q) { return qs(arbre.numero(q.id)) == numero; });
        QVERIFY(p != arbre.personnes().end());
        QCOMPARE(qs(lectureDeLaPersonne(arbre, p->id, caractere, alleles)), lu);
    }

    // An id that matches no one gives an empty reading rather than a failure.
    void lecture_personneAbsente() { QVERIFY(lectureDeLaPersonne(petitArbre(), 999, Caractere::Yeux, true).empty()); }
};

// Creates no application object at all: these functions only build texts.
QTEST_APPLESS_MAIN(TestLectureArbre)
#include "test_lecture_arbre.moc"
