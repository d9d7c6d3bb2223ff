// The family tree: the rule table for both families' alleles against a textbook table and against
// each family's own rules, the even transmission of a couple's alleles, the couples refused and
// the left-to-right order with its numbers.
#include "allelescommuns.h"
#include "arbre.h"
#include "chances.h"
#include "resolution.h"

#include <QtTest>

#include <random>

using namespace brassolie;

Q_DECLARE_METATYPE(brassolie::Caractere)

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The allele a family shows with this caption for this character.
const Allele* allele(int famille, Caractere c, const QString& s) {
    for (const Allele& a : familleNumero(famille).alleles)
        if (a.caractere == c && qs(symbole(a)) == s)
            return &a;
    return nullptr;
}

// The child of a family couple made of these picks (see enfantDesChoix()); bit 1 set makes a boy.
Enfant enfant(int famille, std::uint16_t choix) { return enfantDesChoix(familleNumero(famille), choix); }
constexpr std::uint16_t kFille = 0x0000;
constexpr std::uint16_t kGarcon = 0x0002;

} // namespace

class TestArbre : public QObject {
    Q_OBJECT
private slots:
    // Every pair a child of both families can get, as a textbook gives it; a caption is read
    // on its own family's screen (« 1:b » is family 1's blue eyes, « 2:bl » family 2's).
    void regleDesCroisements_data() {
        QTest::addColumn<Caractere>("caractere");
        QTest::addColumn<QString>("premier");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("look"); // empty: no look
        using enum Caractere;
        const struct {
            Caractere c;
            const char *a, *b, *look;
        } lignes[] = {
            {Sexe, "1:X", "2:X", "fille"},           {Sexe, "2:X", "1:Y", "garçon"},
            {Sexe, "1:Y", "2:Y", ""},
            {Cheveux, "1:Br", "2:Br", "cheveux bruns"}, {Cheveux, "1:Br", "1:bl", "cheveux bruns"},
            {Cheveux, "2:rx", "1:Br", "cheveux bruns"}, {Cheveux, "1:bl", "1:bl", "cheveux blonds"},
            {Cheveux, "1:bl", "2:rx", "cheveux blonds"}, {Cheveux, "2:rx", "1:bl", "cheveux blonds"},
            {Cheveux, "2:rx", "2:rx", "cheveux roux"},
            {Yeux, "1:M", "2:M", "yeux marron"},      {Yeux, "1:M", "2:bl", "yeux marron"},
            {Yeux, "1:b", "2:M", "yeux marron"},      {Yeux, "1:b", "2:bl", "yeux bleus"},
            {Yeux, "2:bl", "1:b", "yeux bleus"},      {Yeux, "2:bl", "2:bl", "yeux bleus"},
            {Nez, "1:Pt", "2:Pt", "nez petit"},       {Nez, "2:lg", "1:Pt", "nez petit"},
            {Nez, "1:lg", "2:lg", "nez long"},
            {Levres, "1:Ep", "2:Ep", "lèvres épaisses"}, {Levres, "1:m", "2:Ep", "lèvres épaisses"},
            {Levres, "2:m", "1:m", "lèvres minces"},
            {Menton, "1:F", "2:F", "menton fendu"},   {Menton, "2:nf", "1:F", "menton fendu"},
            {Menton, "1:nf", "2:nf", "menton non fendu"},
            {GroupeSanguin, "1:A", "2:A", "groupe sanguin A"},  {GroupeSanguin, "1:A", "2:B", "groupe sanguin AB"},
            {GroupeSanguin, "2:B", "1:A", "groupe sanguin AB"}, {GroupeSanguin, "2:A", "1:O", "groupe sanguin A"},
            {GroupeSanguin, "1:B", "2:B", "groupe sanguin B"},  {GroupeSanguin, "1:O", "2:B", "groupe sanguin B"},
            {GroupeSanguin, "1:O", "2:O", "groupe sanguin O"},
            {Rhesus, "1:+", "2:+", "groupe rhésus +"}, {Rhesus, "2:-", "1:+", "groupe rhésus +"},
            {Rhesus, "1:-", "2:-", "groupe rhésus -"},
        };
        for (const auto& l : lignes)
            QTest::addRow("%s %s", l.a, l.b) << l.c << QString(l.a) << QString(l.b) << QString::fromUtf8(l.look);
    }
    void regleDesCroisements() {
        QFETCH(Caractere, caractere);
        QFETCH(QString, premier);
        QFETCH(QString, second);
        QFETCH(QString, look);
        const Allele* a = allele(premier.left(1).toInt(), caractere, premier.mid(2));
        const Allele* b = allele(second.left(1).toInt(), caractere, second.mid(2));
        QVERIFY(a && b);
        const auto l = phenotypeDeLaPaire(alleleCommun(*a), alleleCommun(*b));
        QCOMPARE(l ? QString::fromStdString(nomDuPhenotype(*l)) : QString(), look);
        // Each allele keeps its family's writing.
        QCOMPARE(qs(ecriture(alleleCommun(*a), premier.left(1).toInt())), premier.mid(2));
    }

    // Inside one family the rule table gives what the family's own rules give, for its parents
    // and for every pick of each character.
    void regleEtFamilles() {
        for (int n : kFamilles) {
            const Famille& f = familleNumero(n);
            for (Parent p : kParents) {
                const Personne parent = Personne::parentDeLaFamille(f, p);
                QCOMPARE(parent.fille(), p == Parent::Mere);
                for (Caractere c : kCaracteres)
                    if (c != Caractere::Sexe)
                        QCOMPARE(parent.phenotype(c), f.genotype(p, c).phenotype);
            }
            for (Caractere c : kCaracteres)
                for (unsigned picks = 0; picks < 4; ++picks) {
                    const Enfant e = enfant(n, std::uint16_t(picks << (2 * static_cast<unsigned>(c))));
                    QCOMPARE(Personne::enfantDeLaFamille(f, e).phenotype(c), e.phenotype(c));
                }
        }
    }

    // Over 10 000 children of a couple made by chance, each parent gives each of its two alleles
    // to half of them. The tree keeps kEnfantsParCouple of them and then refuses more: no child
    // leaves it to make room.
    void transmissionAuHasard() {
        Arbre arbre;
        const int mere = *arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfant(1, kFille | 0x5550));
        const int pere = *arbre.ajouterEnfantDeLaFamille(familleNumero(2), enfant(2, kGarcon | 0xAAA8));
        const auto couple = arbre.formerCouple(mere, pere);
        QVERIFY(couple);
        std::mt19937 hasard(2024);
        constexpr int kEnfants = 10000;
        // [Parent][Caractere]: children given that parent's second allele.
        std::array<std::array<int, kNbCaracteres>, 2> seconds{};
        // The draw the tree makes for each child, each made apart from the tree: the tree itself
        // takes only a few.
        std::uniform_int_distribution<unsigned> seizeChoix(0, 0xFFFF);
        for (int i = 0; i < kEnfants; ++i) {
            const Personne e = Personne::enfantDe(*arbre.personne(mere), *arbre.personne(pere),
                                                  static_cast<std::uint16_t>(seizeChoix(hasard)));
            for (Parent p : kParents) {
                const Personne& parent = *arbre.personne(p == Parent::Mere ? mere : pere);
                for (Caractere c : kCaracteres)
                    if (e.allele(c, p) == parent.alleles[std::size_t(c)][1])
                        ++seconds[std::size_t(p)][std::size_t(c)];
            }
        }
        int paires = 0;
        for (Parent p : kParents) {
            const Personne& parent = *arbre.personne(p == Parent::Mere ? mere : pere);
            for (Caractere c : kCaracteres) {
                const auto& deux = parent.alleles[std::size_t(c)];
                if (deux[0] == deux[1])
                    continue; // two like alleles: which one came cannot be told
                ++paires;
                const double part = double(seconds[std::size_t(p)][std::size_t(c)]) / kEnfants;
                QVERIFY2(std::abs(part - 0.5) <= 0.02, qPrintable(QString("parent %1, caractère %2 : %3")
                                                                       .arg(int(p)).arg(int(c)).arg(part)));
            }
        }
        QVERIFY(paires >= 8);
        for (std::size_t i = 0; i < Arbre::kEnfantsParCouple; ++i)
            QVERIFY(arbre.ajouterEnfantAuHasard(*couple, hasard));
        const std::vector<int> gardes = arbre.enfantsDuCouple(*couple);
        QCOMPARE(arbre.refusDUnEnfant(*couple), std::optional(kTropDEnfants));
        QVERIFY(!arbre.ajouterEnfantAuHasard(*couple, hasard));
        QVERIFY(!arbre.ajouterEnfantALaMain(*couple, 0));
        QCOMPARE(arbre.enfantsDuCouple(*couple), gardes);
    }

    // Two children of generation II and the couples formed before: the reason for a refusal,
    // or none. Fixture: family 1 has four girls a b c d and a boy e, family 2 four boys p q r s
    // and a girl t; the couples formed before are taken from a-p, b-q, c-r in that order.
    void couples_data() {
        QTest::addColumn<QString>("premier");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("avant");
        QTest::addColumn<QString>("refus");
        QTest::newRow("une fille et un garçon") << "a" << "p" << 0 << "";
        QTest::newRow("un garçon et une fille") << "e" << "t" << 2 << "";
        QTest::newRow("deux filles de la famille 1") << "a" << "b" << 0 << qs(kMemeFamille);
        QTest::newRow("fille et garçon de la famille 2") << "t" << "p" << 0 << qs(kMemeFamille);
        QTest::newRow("deux filles") << "a" << "t" << 0 << qs(kMemeSexe);
        QTest::newRow("deux garçons") << "e" << "p" << 0 << qs(kMemeSexe);
        QTest::newRow("un parent") << "I" << "p" << 0 << qs(kPasDeLaGenerationII);
        QTest::newRow("déjà en couple") << "a" << "q" << 1 << qs(kDejaEnCouple);
        QTest::newRow("quatrième couple") << "d" << "s" << 3 << qs(kTropDeCouples);
    }
    void couples() {
        QFETCH(QString, premier);
        QFETCH(QString, second);
        QFETCH(int, avant);
        QFETCH(QString, refus);
        Arbre arbre;
        QMap<QString, int> ids{{"I", arbre.generation(1).front()}};
        for (const char* nom : {"a", "b", "c", "d"})
            ids[nom] = *arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfant(1, kFille));
        ids["e"] = *arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfant(1, kGarcon));
        for (const char* nom : {"p", "q", "r", "s"})
            ids[nom] = *arbre.ajouterEnfantDeLaFamille(familleNumero(2), enfant(2, kGarcon));
        ids["t"] = *arbre.ajouterEnfantDeLaFamille(familleNumero(2), enfant(2, kFille));
        const std::pair<const char*, const char*> formes[] = {{"a", "p"}, {"b", "q"}, {"c", "r"}};
        for (int k = 0; k < avant; ++k)
            QVERIFY(arbre.formerCouple(ids[formes[k].first], ids[formes[k].second]));

        const auto pourquoi = arbre.refusDuCouple(ids[premier], ids[second]);
        QCOMPARE(pourquoi ? qs(*pourquoi) : QString(), refus);
        const auto couple = arbre.formerCouple(ids[premier], ids[second]);
        QCOMPARE(couple.has_value(), refus.isEmpty());
        QCOMPARE(arbre.couples().size(), std::size_t(avant + (couple ? 1 : 0)));
        if (couple) // the girl is the mother, whichever was named first
            QVERIFY(arbre.personne(arbre.couples()[*couple].mere)->fille());
    }

    // The left-to-right order and its numbers: family 1's children without a spouse, the
    // couples side by side, family 2's without a spouse; generation III couple after couple.
    // Only the latest children of a couple stay, but never a spouse; « nouvel arbre » empties all.
    void ordreEtNumeros() {
        Arbre arbre;
        QCOMPARE(arbre.numero(arbre.generation(1)[2]), std::string("I-3"));
        QCOMPARE(arbre.personne(arbre.generation(1)[2])->famille, 2);
        const int f1 = *arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfant(1, kFille));
        const int g1 = *arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfant(1, kGarcon));
        const int h1 = *arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfant(1, kFille));
        const int g2 = *arbre.ajouterEnfantDeLaFamille(familleNumero(2), enfant(2, kGarcon));
        const int f2 = *arbre.ajouterEnfantDeLaFamille(familleNumero(2), enfant(2, kFille));
        const int k2 = *arbre.ajouterEnfantDeLaFamille(familleNumero(2), enfant(2, kGarcon));
        QVERIFY(!arbre.ajouterEnfantDeLaFamille(familleNumero(2), Enfant{}));
        const std::size_t deuxieme = *arbre.formerCouple(f2, g1); // formed first: placed first
        const std::size_t premier = 0;
        QCOMPARE(deuxieme, premier);
        QVERIFY(arbre.formerCouple(h1, k2));
        QCOMPARE(arbre.generation(2), (std::vector<int>{f1, g1, f2, h1, k2, g2}));
        QCOMPARE(arbre.numero(f2), std::string("II-3"));
        QCOMPARE(arbre.personne(f2)->mere, std::optional(arbre.generation(1)[2])); // I-3, family 2's mother
        QCOMPARE(arbre.personne(g1)->pere, std::optional(arbre.generation(1)[1]));

        const int e2 = *arbre.ajouterEnfantALaMain(1, 0);
        const int e1 = *arbre.ajouterEnfantALaMain(0, 0xFFFF);
        QCOMPARE(arbre.generation(3), (std::vector<int>{e1, e2}));
        QCOMPARE(arbre.numero(e2), std::string("III-2"));
        const Personne& enfant1 = *arbre.personne(e1);
        QCOMPARE(enfant1.mere, std::optional(f2));
        QCOMPARE(enfant1.famille, 0);
        // All picks set: each parent gave the allele it got from its own father.
        QCOMPARE(enfant1.allele(Caractere::Cheveux, Parent::Mere), arbre.personne(f2)->allele(Caractere::Cheveux, Parent::Pere));

        // Family 1's couple has 3 children in the tree: 3 more join it, the others are refused,
        // and nobody leaves to make room.
        int ajoutes = 0;
        for (int i = 0; i < 7; ++i)
            ajoutes += arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfant(1, kFille)) ? 1 : 0;
        QCOMPARE(ajoutes, 3);
        QCOMPARE(arbre.refusDUnEnfant(familleNumero(1)), std::optional(kTropDEnfants));
        QCOMPARE(arbre.refusDUnEnfant(familleNumero(2)), std::nullopt);
        const auto restants = arbre.generation(2);
        QCOMPARE(std::count_if(restants.begin(), restants.end(), [&](int id) { return arbre.personne(id)->famille == 1; }),
                 std::ptrdiff_t(Arbre::kEnfantsParCouple));
        QVERIFY(arbre.personne(f1) && arbre.personne(g1) && arbre.personne(h1) && arbre.personne(e1));

        arbre.nouvelArbre();
        QCOMPARE(arbre.personnes().size(), std::size_t(4));
        QVERIFY(arbre.couples().empty());
        QVERIFY(arbre.generation(3).empty());
    }
};

QTEST_APPLESS_MAIN(TestArbre)
#include "test_arbre.moc"
