// The défis: over many seeds every target is possible exactly when the odds say so and about one
// in four is not, every question's answer is the grid's share and stands once among the
// choices; the sentences of a table of cases; the series' seeds, and its verdicts and score
// after orders of clicks a pupil may follow.
#include "defis.h"
#include "chances.h"
#include "resolution.h"

#include <QtTest>

#include <algorithm>
#include <array>

using namespace brassolie;

Q_DECLARE_METATYPE(brassolie::SorteDeDefi)
Q_DECLARE_METATYPE(brassolie::PhenotypeId)
Q_DECLARE_METATYPE(brassolie::Caractere)
Q_DECLARE_METATYPE(std::vector<brassolie::PhenotypeId>)

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

bool avant(Fraction a, Fraction b) { return a.numerateur() * b.denominateur() < b.numerateur() * a.denominateur(); }

// The chance of every look for one couple, from the odds.
std::array<Fraction, kNbPhenotypes> chancesDuCouple(const Famille& f) {
    std::array<Fraction, kNbPhenotypes> chances;
    for (std::size_t i = 0; i < kNbPhenotypes; ++i)
        chances[i] = chanceDuPhenotype(f, phenotype(PhenotypeId(i)).caractere, PhenotypeId(i));
    return chances;
}

// The first défi of this kind and level that asks for these looks, over the seeds.
Defi premierDefi(int numero, SorteDeDefi sorte, int niveau, const std::vector<PhenotypeId>& looks) {
    for (unsigned graine = 0; graine < 200000; ++graine) {
        std::mt19937 hasard(graine);
        Defi d = tirerDefi(familleNumero(numero), sorte, niveau, hasard);
        if (d.phenotypes == looks)
            return d;
    }
    return {};
}

// The allele on one of the parent's bars that reads this symbol.
const Allele* allele(const Famille& f, Parent p, Caractere c, const QString& s) {
    const GenotypeParent& g = f.genotype(p, c);
    for (const Allele* a : {g.gauche.allele, g.droite.allele})
        if (QString::fromUtf8(symbole(*a).data(), qsizetype(symbole(*a).size())) == s)
            return a;
    return nullptr;
}

// A child of this couple with every look of the target, among the 2^16 picks.
std::optional<Enfant> enfantAvec(const Famille& f, const std::vector<PhenotypeId>& looks) {
    for (unsigned choix = 0; choix <= 0xFFFF; ++choix) {
        const Enfant e = enfantDesChoix(f, std::uint16_t(choix));
        if (std::all_of(looks.begin(), looks.end(),
                        [&](PhenotypeId id) { return e.phenotype(phenotype(id).caractere) == id; }))
            return e;
    }
    return std::nullopt;
}

} // namespace

class TestDefis : public QObject {
    Q_OBJECT
private slots:
    // Over 10,000 seeds: the characters the level asks for, « possible » exactly when every
    // look has a chance, a quarter of the targets impossible, and each question's share the
    // product of the looks' chances, once among its sorted choices.
    void tirages_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<SorteDeDefi>("sorte");
        QTest::addColumn<int>("niveau");
        for (int n : kFamilles)
            for (SorteDeDefi s : {SorteDeDefi::Fabriquer, SorteDeDefi::QuellePart})
                for (int niveau = kNiveauMin; niveau <= kNiveauMax; ++niveau)
                    QTest::addRow("f%d %s %d", n, s == SorteDeDefi::Fabriquer ? "fabriquer" : "part", niveau)
                        << n << s << niveau;
    }
    void tirages() {
        QFETCH(int, numero);
        QFETCH(SorteDeDefi, sorte);
        QFETCH(int, niveau);
        const Famille& f = familleNumero(numero);
        const std::array<Fraction, kNbPhenotypes> chances = chancesDuCouple(f);
        constexpr int kGraines = 10000;
        int impossibles = 0;
        for (unsigned graine = 0; graine < kGraines; ++graine) {
            std::mt19937 hasard(graine);
            const Defi d = tirerDefi(f, sorte, niveau, hasard);
            const std::vector<Caractere> cs = d.caracteres();
            QVERIFY(std::is_sorted(cs.begin(), cs.end()) && std::adjacent_find(cs.begin(), cs.end()) == cs.end());
            Fraction chance{1, 1};
            for (PhenotypeId id : d.phenotypes)
                chance = chance * chances[std::size_t(id)];
            if (sorte == SorteDeDefi::Fabriquer) {
                const std::size_t attendus[] = {1, 3, 8};
                QCOMPARE(cs.size(), attendus[niveau - 1]);
                if (niveau == 2)
                    QCOMPARE(cs.front(), Caractere::Sexe);
                const auto impossible = std::find_if(d.phenotypes.begin(), d.phenotypes.end(),
                                                     [&](PhenotypeId id) { return chances[std::size_t(id)].nulle(); });
                QCOMPARE(d.impossible, impossible == d.phenotypes.end() ? std::nullopt : std::optional(*impossible));
                impossibles += d.impossible ? 1 : 0;
                QVERIFY2(d.enonce.starts_with("Fabrique ") && d.enonce.ends_with("."), d.enonce.c_str());
            } else {
                QCOMPARE(cs.size(), std::size_t(niveau == 3 ? 2 : 1));
                if (niveau == 2)
                    QVERIFY(cs.front() == Caractere::GroupeSanguin || cs.front() == Caractere::Rhesus);
                QCOMPARE(d.reponse, chance);
                QCOMPARE(std::count(d.choix.begin(), d.choix.end(), d.reponse), 1);
                QVERIFY(std::adjacent_find(d.choix.begin(), d.choix.end(),
                                           [](Fraction a, Fraction b) { return !avant(a, b); }) == d.choix.end());
                // One look: every quarter from 0 to 1. Two: six shares, each a quarter times a quarter.
                QCOMPARE(d.choix.size(), std::size_t(cs.size() == 1 ? 5 : 6));
                for (Fraction c : d.choix) {
                    const std::int64_t boites = cs.size() == 1 ? 4 : 16;
                    QCOMPARE(c.numerateur() * boites % c.denominateur(), 0);
                    const std::int64_t cases = c.numerateur() * boites / c.denominateur();
                    bool produit = false;
                    for (int i = 0; i <= 4; ++i)
                        for (int j = 0; j <= 4; ++j)
                            produit = produit || (cs.size() == 1 ? j == 0 && i == cases : i * j == cases);
                    QVERIFY2(produit, qPrintable(qs(enChiffres(c))));
                }
                QVERIFY2(d.comptage.ends_with(" : " + enChiffres(d.reponse) + "."), d.comptage.c_str());
                QVERIFY(verdictDeLaPart(d, d.reponse).gagne());
            }
        }
        if (sorte == SorteDeDefi::Fabriquer) {
            const double part = double(impossibles) / kGraines;
            QVERIFY2(std::abs(part - 0.25) <= 0.03, qPrintable(QString::number(part)));
        }
    }

    // The sentences a pupil reads, for targets and questions found among the seeds.
    void enonces_data() {
        using enum PhenotypeId;
        QTest::addColumn<int>("numero");
        QTest::addColumn<SorteDeDefi>("sorte");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<std::vector<PhenotypeId>>("looks");
        QTest::addColumn<QString>("enonce");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("comptage");
        const auto F = SorteDeDefi::Fabriquer, Q = SorteDeDefi::QuellePart;
        QTest::newRow("fille, deux looks") << 2 << F << 2 << std::vector{Fille, YeuxBleus, GroupeO}
            << "Fabrique une fille aux yeux bleus et au groupe sanguin O." << "fille, yeux bleus, groupe sanguin O" << "";
        QTest::newRow("sans le sexe") << 1 << F << 1 << std::vector{CheveuxRoux} << "Fabrique un enfant aux cheveux roux."
                                      << "cheveux roux" << "";
        QTest::newRow("le sexe seul") << 1 << F << 1 << std::vector{Garcon} << "Fabrique un garçon." << "garçon" << "";
        QTest::newRow("les huit") << 1 << F << 3
            << std::vector{Fille, CheveuxBruns, YeuxBleus, NezPetit, LevresMinces, MentonFendu, GroupeA, RhesusPositif}
            << "Fabrique une fille aux cheveux bruns, aux yeux bleus, au petit nez, aux lèvres minces, au menton "
               "fendu, au groupe sanguin A et au rhésus +."
            << "fille, cheveux bruns, yeux bleus, nez petit, lèvres minces, menton fendu, groupe sanguin A, "
               "groupe rhésus +"
            << "";
        QTest::newRow("un look") << 1 << Q << 1 << std::vector{YeuxBleus}
            << "Parmi les enfants de ce couple, quelle part aura les yeux bleus ?" << "yeux bleus"
            << "2 cases sur 4 de l'échiquier ont des yeux bleus : 1/2.";
        QTest::newRow("les filles") << 2 << Q << 1 << std::vector{Fille}
            << "Parmi les enfants de ce couple, quelle part seront des filles ?" << "fille"
            << "2 cases sur 4 de l'échiquier sont des filles : 1/2.";
        QTest::newRow("aucune case") << 1 << Q << 1 << std::vector{CheveuxRoux}
            << "Parmi les enfants de ce couple, quelle part aura les cheveux roux ?" << "cheveux roux"
            << "0 case sur 4 de l'échiquier a des cheveux roux : 0.";
        QTest::newRow("une case") << 2 << Q << 2 << std::vector{GroupeO}
            << "Parmi les enfants de ce couple, quelle part aura le groupe sanguin O ?" << "groupe sanguin O"
            << "1 case sur 4 de l'échiquier a le groupe sanguin O : 1/4.";
        QTest::newRow("trois cases") << 2 << Q << 2 << std::vector{RhesusPositif}
            << "Parmi les enfants de ce couple, quelle part aura le rhésus + ?" << "groupe rhésus +"
            << "3 cases sur 4 de l'échiquier ont le rhésus + : 3/4.";
        QTest::newRow("deux looks") << 2 << Q << 3 << std::vector{YeuxBleus, GroupeO}
            << "Parmi les enfants de ce couple, quelle part aura les yeux bleus et le groupe sanguin O ?"
            << "yeux bleus, groupe sanguin O"
            << "2 cases sur 16 de l'échiquier ont les yeux bleus et le groupe sanguin O : 1/8.";
        QTest::newRow("le sexe et un look") << 1 << Q << 3 << std::vector{Garcon, NezLong}
            << "Parmi les enfants de ce couple, quelle part seront des garçons au nez long ?" << "garçon, nez long"
            << "4 cases sur 16 de l'échiquier sont des garçons au nez long : 1/4.";
    }
    void enonces() {
        QFETCH(int, numero);
        QFETCH(SorteDeDefi, sorte);
        QFETCH(int, niveau);
        QFETCH(std::vector<PhenotypeId>, looks);
        const Defi d = premierDefi(numero, sorte, niveau, looks);
        QVERIFY2(d.phenotypes == looks, "no seed draws this défi");
        QTEST(qs(d.enonce), "enonce");
        QTEST(qs(d.description), "description");
        QTEST(qs(d.comptage), "comptage");
    }

    // One character of the target, the child's two alleles, and the ✗'s sentence.
    void raisons_data() {
        using enum PhenotypeId;
        QTest::addColumn<int>("numero");
        QTest::addColumn<PhenotypeId>("voulu");
        QTest::addColumn<QString>("mere");
        QTest::addColumn<QString>("pere");
        QTest::addColumn<QString>("raison");
        QTest::newRow("dominant sur récessif") << 1 << YeuxBleus << "M" << "b"
            << "Yeux marron : M de la mère domine b du père. Pour des yeux bleus, il faut b de chacun.";
        QTest::newRow("dominant du père") << 2 << CheveuxRoux << "rx" << "Br"
            << "Cheveux bruns : Br du père domine rx de la mère. Pour des cheveux roux, il faut rx de chacun.";
        QTest::newRow("deux récessifs") << 1 << NezPetit << "lg" << "lg"
            << "Nez long : deux allèles lg. Pour un petit nez, il faut Pt de la mère.";
        QTest::newRow("dominant chez les deux") << 2 << RhesusPositif << "-" << "-"
            << "Groupe rhésus - : deux allèles -. Pour le rhésus +, il faut + d'au moins un des parents.";
        QTest::newRow("A et B codominants") << 2 << GroupeO << "A" << "B"
            << "Groupe sanguin AB : A et B sont codominants. Pour le groupe sanguin O, il faut O de chacun.";
        QTest::newRow("A avec O") << 2 << GroupeAB << "A" << "O"
            << "Groupe sanguin A : A de la mère domine O du père. Pour le groupe sanguin AB, il faut A de la "
               "mère et B du père.";
        QTest::newRow("garçon") << 1 << Fille << "X" << "Y"
            << "Garçon : le père a donné son Y. Pour une fille, il faut le X du père.";
        QTest::newRow("fille") << 2 << Garcon << "X" << "X"
            << "Fille : le père a donné son X. Pour un garçon, il faut le Y du père.";
        // An allele the family's screen never shows is named by its look: family 2's « bl » is
        // its blue-eye allele.
        QTest::newRow("allèle absent") << 1 << CheveuxRoux << "Br" << "bl"
            << "Cheveux bruns : Br de la mère domine bl du père. Aucun parent ne porte d'allèle pour les cheveux "
               "roux : ce couple ne peut pas avoir d'enfant aux cheveux roux.";
        QTest::newRow("allèle absent, symbole d'un autre") << 2 << CheveuxBlonds << "rx" << "rx"
            << "Cheveux roux : deux allèles rx. Aucun parent ne porte d'allèle pour les cheveux blonds : ce "
               "couple ne peut pas avoir d'enfant aux cheveux blonds.";
        QTest::newRow("récessif chez un seul") << 1 << GroupeO << "A" << "O"
            << "Groupe sanguin A : A de la mère domine O du père. La mère ne porte pas l'allèle O : pour le "
               "groupe sanguin O, il faut O de chacun.";
        QTest::newRow("A et B chez un seul") << 1 << GroupeAB << "B" << "O"
            << "Groupe sanguin B : B de la mère domine O du père. Le père ne porte ni A ni B : pour le groupe "
               "sanguin AB, il faut A de l'un et B de l'autre.";
    }
    void raisons() {
        QFETCH(int, numero);
        QFETCH(PhenotypeId, voulu);
        QFETCH(QString, mere);
        QFETCH(QString, pere);
        const Famille& f = familleNumero(numero);
        const Caractere c = phenotype(voulu).caractere;
        Defi d;
        d.phenotypes = {voulu};
        Enfant enfant;
        enfant.alleles[std::size_t(c)] = {allele(f, Parent::Mere, c, mere), allele(f, Parent::Pere, c, pere)};
        QVERIFY(enfant.alleles[std::size_t(c)][0] && enfant.alleles[std::size_t(c)][1]);
        const std::vector<Marque> marques = marquer(f, d, enfant);
        QCOMPARE(marques.size(), std::size_t(1));
        QCOMPARE(marques[0].reussi, std::optional(false));
        QTEST(qs(marques[0].raison), "raison");
    }

    // Every look against every pair of the parents' alleles: ✓ exactly when the pair makes
    // it, else a sentence that starts with what the pair made.
    void marquesDeChaquePaire() {
        for (int numero : kFamilles) {
            const Famille& f = familleNumero(numero);
            for (std::size_t i = 0; i < kNbPhenotypes; ++i) {
                Defi un;
                un.phenotypes = {PhenotypeId(i)};
                const Caractere c = phenotype(un.phenotypes[0]).caractere;
                for (unsigned choix = 0; choix < 4; ++choix) {
                    const Enfant enfant = enfantDesChoix(f, std::uint16_t(choix << (2 * int(c))));
                    const std::vector<Marque> marques = marquer(f, un, enfant);
                    QCOMPARE(marques.size(), std::size_t(1));
                    const PhenotypeId obtenu = *enfant.phenotype(c);
                    QCOMPARE(marques[0].reussi, std::optional(obtenu == un.phenotypes[0]));
                    if (obtenu == un.phenotypes[0]) {
                        QVERIFY(marques[0].raison.empty());
                    } else {
                        QString titre = qs(nomDuPhenotype(obtenu));
                        titre[0] = titre[0].toUpper();
                        QVERIFY2(qs(marques[0].raison).startsWith(titre + " : "), marques[0].raison.c_str());
                        QVERIFY2(marques[0].raison.ends_with("."), marques[0].raison.c_str());
                    }
                }
            }
        }
    }

    // The verdicts of a target: nothing until its characters are decided, then the win, the
    // first miss, or why it could not be made; « C'est impossible » both ways; a share.
    void verdicts() {
        using enum PhenotypeId;
        const Famille& f1 = familleNumero(1);
        Defi bleus;
        bleus.phenotypes = {Fille, YeuxBleus};
        Enfant enfant = *enfantAvec(f1, {Fille, YeuxBleus});
        QCOMPARE(qs(verdictDeLEnfant(f1, bleus, enfant).texte), "Défi réussi !");
        QCOMPARE(qs(verdictDImpossible(f1, bleus).texte),
                 "Si, c'est possible : choisis X chez la mère et X chez le père pour une fille ; b chez la mère et b "
                 "chez le père pour les yeux bleus.");
        enfant.alleles[std::size_t(Caractere::Sexe)][1] = f1.genotype(Parent::Pere, Caractere::Sexe).droite.allele;
        QCOMPARE(qs(verdictDeLEnfant(f1, bleus, enfant).texte),
                 "Pas encore : Garçon : le père a donné son Y. Pour une fille, il faut le X du père.");
        enfant.alleles[std::size_t(Caractere::Yeux)][0] = nullptr;
        QCOMPARE(verdictDeLEnfant(f1, bleus, enfant).sorte, Verdict::Sorte::Aucun);
        QVERIFY(verdictDeLEnfant(f1, bleus, enfant).texte.empty());

        // « C'est impossible » wins exactly on the looks the couple cannot have; on the others
        // the alleles it names make that look.
        static const QRegularExpression kChoix("^Si, c'est possible : choisis (\\S+) chez la mère et (\\S+) chez le père "
                                               "pour .+\\.$");
        for (int numero : kFamilles)
            for (std::size_t i = 0; i < kNbPhenotypes; ++i) {
                const Famille& f = familleNumero(numero);
                const auto look = PhenotypeId(i);
                Defi un;
                un.phenotypes = {look};
                if (chancesDuCouple(f)[i].nulle())
                    un.impossible = look;
                const Verdict v = verdictDImpossible(f, un);
                QCOMPARE(v.gagne(), chancesDuCouple(f)[i].nulle());
                if (v.gagne())
                    continue;
                const QRegularExpressionMatch choix = kChoix.match(qs(v.texte));
                QVERIFY2(choix.hasMatch(), v.texte.c_str());
                const Caractere c = phenotype(look).caractere;
                QCOMPARE(phenotypeDeLEnfant(f, c, allele(f, Parent::Mere, c, choix.captured(1)),
                                            allele(f, Parent::Pere, c, choix.captured(2))),
                         std::optional(look));
            }
        Defi roux;
        roux.phenotypes = {CheveuxRoux};
        roux.impossible = CheveuxRoux;
        const QString pourquoi = "Aucun parent ne porte d'allèle pour les cheveux roux : ce couple ne peut pas avoir "
                                 "d'enfant aux cheveux roux.";
        QCOMPARE(qs(verdictDImpossible(f1, roux).texte), "Défi réussi ! " + pourquoi);
        QCOMPARE(qs(verdictDeLEnfant(f1, roux, enfantDesChoix(f1, 0)).texte), "Ce défi était impossible : " + pourquoi);

        const Defi part = premierDefi(1, SorteDeDefi::QuellePart, 1, {YeuxBleus});
        QCOMPARE(qs(verdictDeLaPart(part, {1, 2}).texte),
                 "Défi réussi ! 2 cases sur 4 de l'échiquier ont des yeux bleus : 1/2.");
        QCOMPARE(qs(verdictDeLaPart(part, {1, 4}).texte),
                 "Pas encore : 2 cases sur 4 de l'échiquier ont des yeux bleus : 1/2.");
        const Defi deux = premierDefi(2, SorteDeDefi::QuellePart, 3, {YeuxBleus, GroupeO});
        QCOMPARE(qs(verdictDeLaPart(deux, {1, 4}).texte),
                 "Pas encore : 2 cases sur 16 de l'échiquier ont les yeux bleus et le groupe sanguin O : 1/8.");
    }

    // One seed gives the same défis in the same order per kind and level, whatever was drawn
    // in between; another seed other défis.
    void serieRepetable() {
        const Famille& f = familleNumero(2);
        auto enonces = [&](SerieDeDefis& serie) {
            std::vector<std::string> e{serie.defi().enonce};
            for (int i = 0; i < 4; ++i) {
                serie.suivant();
                e.push_back(serie.defi().enonce);
            }
            return e;
        };
        SerieDeDefis a(f, 1234), b(f, 1234), autre(f, 1235);
        const std::vector<std::string> premiers = enonces(a);
        b.choisir(SorteDeDefi::QuellePart, 3);
        b.suivant();
        b.choisir(SorteDeDefi::Fabriquer, 2);
        b.choisir(SorteDeDefi::Fabriquer, 1); // the second of kind and level: the one after the first
        std::vector<std::string> ensuite{premiers.front()};
        for (const std::string& e : enonces(b))
            ensuite.push_back(e);
        ensuite.pop_back();
        QCOMPARE(ensuite, premiers);
        QVERIFY(enonces(autre) != premiers);
    }

    // A pupil's clicks in order, on family 1 with seed 7, and the verdict and score after them.
    // The window opens (the series is made) at the first draw, on the child as it stands then.
    //   M1g, P0d     the mother's (father's) left (right) bar for character 1 (0)
    //   entier       a whole child given allele by allele; presque: all but the father's Rhesus;
    //                fin: that last allele
    //   bon, rate    the child finished so that it meets the target (or misses its first look
    //                the couple can have), keeping what is already given
    //   vide         « fabriquer un autre enfant »: a new child with nothing given
    //   F2, Q1       kind and level chosen; +: « défi suivant »; P, I: suivant until the target is
    //                possible, impossible
    //   !            « C'est impossible »; =, x: the right share, a wrong one
    void ordres_data() {
        QTest::addColumn<QString>("ordres");
        QTest::addColumn<QString>("verdict"); // how it starts, empty for none
        QTest::addColumn<bool>("entrainement");
        QTest::addColumn<QString>("score");
        const QString reussi = "Défi réussi !", pasEncore = "Pas encore :", siPossible = "Si, c'est possible :",
                      etaitImpossible = "Ce défi était impossible :";
        // Nothing is judged before the pupil acts after the défi is shown.
        QTest::newRow("ouvert sur un enfant commencé") << "M0g P0g M1g M6g P6g F1" << "" << false << "Réussis : 0 sur 0";
        QTest::newRow("tirer, changer de sorte et de niveau") << "M0g P0g M1g M6g P6g F1 + F2 Q1 Q2 F3 P I"
                                                              << "" << false << "Réussis : 0 sur 0";
        // The first F1 target is « au petit nez », which the left-hand bars make; the next one,
        // red hair, family 1 cannot have.
        QTest::newRow("cheveux décidés avant un défi impossible") << "M0g P0g M1g P1g M6g P6g F1 +" << "" << false
                                                                  << "Réussis : 0 sur 0";
        QTest::newRow("un allèle de plus ne suffit pas") << "M0g P0g M1g P1g M6g P6g F1 + M2g" << "" << false
                                                         << "Réussis : 0 sur 0";
        QTest::newRow("fini ensuite, il est jugé") << "M0g P0g M1g P1g M6g P6g F1 + entier" << etaitImpossible << false
                                                   << "Réussis : 0 sur 1";
        QTest::newRow("enfant entier avant le défi") << "entier F1" << "" << false << "Réussis : 0 sur 0";
        QTest::newRow("enfant entier, autres tirages") << "entier F1 + F3" << "" << false << "Réussis : 0 sur 0";
        QTest::newRow("puis un autre enfant") << "entier F2 P vide bon" << reussi << false << "Réussis : 1 sur 1";
        QTest::newRow("cible décidée au tirage") << "presque F1" << "" << false << "Réussis : 0 sur 0";
        QTest::newRow("enfant fini après le tirage") << "presque F1 fin" << reussi << false << "Réussis : 1 sur 1";
        QTest::newRow("cible finie après le tirage") << "presque F3 fin" << pasEncore << false << "Réussis : 0 sur 1";
        QTest::newRow("une réponse, puis un tirage") << "Q1 = +" << "" << false << "Réussis : 1 sur 1";
        QTest::newRow("un enfant, puis un tirage") << "F2 P bon F3" << "" << false << "Réussis : 1 sur 1";
        // The first answer of a share decides; a right one after the share was shown is practice.
        QTest::newRow("part juste") << "Q1 =" << reussi << false << "Réussis : 1 sur 1";
        QTest::newRow("part fausse puis juste") << "Q1 x =" << reussi << true << "Réussis : 0 sur 1";
        QTest::newRow("part juste puis fausse") << "Q1 = x" << pasEncore << false << "Réussis : 1 sur 1";
        QTest::newRow("deux questions") << "Q3 x = + =" << reussi << false << "Réussis : 1 sur 2";
        // A target counts when made before its answer was shown; « Pas encore » shows none.
        QTest::newRow("raté puis réussi") << "F2 P rate vide bon" << reussi << false << "Réussis : 1 sur 1";
        QTest::newRow("possible dit impossible") << "F2 P !" << siPossible << false << "Réussis : 0 sur 1";
        QTest::newRow("réussi après la réponse") << "F2 P ! vide bon" << reussi << true << "Réussis : 0 sur 1";
        QTest::newRow("la réponse reste pendant l'enfant") << "F2 P M1g ! P1g" << siPossible << false
                                                           << "Réussis : 0 sur 1";
        QTest::newRow("impossible dit") << "F2 I !" << reussi << false << "Réussis : 1 sur 1";
        QTest::newRow("impossible fabriqué") << "F2 I bon" << etaitImpossible << false << "Réussis : 0 sur 1";
        QTest::newRow("impossible dit après") << "F2 I bon !" << reussi << true << "Réussis : 0 sur 1";
        QTest::newRow("impossible refabriqué") << "F2 I bon vide bon" << etaitImpossible << true << "Réussis : 0 sur 1";
        QTest::newRow("impossible dit puis fabriqué") << "F2 I ! vide bon" << etaitImpossible << false
                                                      << "Réussis : 1 sur 1";
        QTest::newRow("un nouvel enfant efface") << "F2 P rate vide" << "" << false << "Réussis : 0 sur 1";
        QTest::newRow("trois défis") << "F1 P bon vide + P rate vide rate + I !" << reussi << false << "Réussis : 2 sur 3";
    }
    void ordres() {
        QFETCH(QString, ordres);
        const Famille& f = familleNumero(1);
        std::optional<SerieDeDefis> serie;
        Enfant enfant;
        auto donner1 = [&](Parent p, Caractere c, bool droite) {
            const GenotypeParent& g = f.genotype(p, c);
            donner(f, enfant, p, c, droite ? g.droite : g.gauche);
            if (serie)
                serie->suivre(enfant);
        };
        // Every missing allele from `modele`, character by character, the mother's first.
        auto finir = [&](const Enfant& modele, bool sansLeDernier) {
            for (Caractere c : kCaracteres)
                for (Parent p : kParents)
                    if (!enfant.allele(c, p) && !(sansLeDernier && c == Caractere::Rhesus && p == Parent::Pere))
                        donner1(p, c, modele.donneADroite(c, p));
        };
        // A whole child keeping what is given, meeting every look of the target the couple can have,
        // or missing the first one.
        auto modele = [&](bool bon) {
            const Defi& d = serie->defi();
            const auto manque = std::find_if(d.phenotypes.begin(), d.phenotypes.end(),
                                             [&](PhenotypeId id) { return id != d.impossible; });
            for (unsigned choix = 0; choix <= 0xFFFF; ++choix) {
                const Enfant e = enfantDesChoix(f, std::uint16_t(choix));
                bool garde = true;
                for (Caractere c : kCaracteres)
                    for (Parent p : kParents)
                        garde = garde && (!enfant.allele(c, p) || enfant.donneADroite(c, p) == e.donneADroite(c, p));
                for (PhenotypeId id : d.phenotypes)
                    if (id != d.impossible)
                        garde = garde && (e.phenotype(phenotype(id).caractere) == id) == (bon || id != *manque);
                if (garde)
                    return e;
            }
            return Enfant{};
        };
        for (const QString& ordre : ordres.split(' ')) {
            if (ordre.size() == 3 && (ordre[0] == 'M' || ordre[0] == 'P')) {
                donner1(ordre[0] == 'M' ? Parent::Mere : Parent::Pere, Caractere(ordre[1].digitValue()), ordre[2] == 'd');
            } else if (ordre == "entier" || ordre == "presque") {
                finir(enfantDesChoix(f, 0), ordre == "presque");
            } else if (ordre == "fin") {
                donner1(Parent::Pere, Caractere::Rhesus, false);
            } else if (ordre == "vide") {
                enfant = {};
                serie->suivre(enfant);
            } else if (ordre == "bon" || ordre == "rate") {
                const Enfant e = modele(ordre == "bon");
                QVERIFY2(e.complet(), "no child of this couple fits");
                finir(e, false);
            } else if (ordre[0] == 'F' || ordre[0] == 'Q') {
                if (!serie)
                    serie.emplace(f, 7, enfant);
                serie->choisir(ordre[0] == 'F' ? SorteDeDefi::Fabriquer : SorteDeDefi::QuellePart, ordre[1].digitValue());
            } else if (ordre == "+") {
                serie->suivant();
            } else if (ordre == "P" || ordre == "I") {
                while (serie->defi().impossible.has_value() != (ordre == "I"))
                    serie->suivant();
            } else if (ordre == "!") {
                serie->direImpossible();
            } else if (ordre == "=" || ordre == "x") {
                const Fraction juste = serie->defi().reponse;
                serie->repondre(ordre == "=" ? juste : juste == Fraction{0, 1} ? Fraction{1, 1} : Fraction{0, 1});
            } else {
                QFAIL(qPrintable("unknown order " + ordre));
            }
        }
        QVERIFY(serie);
        const QString texte = qs(serie->verdict().texte);
        QFETCH(QString, verdict);
        QVERIFY2(texte == verdict || (!verdict.isEmpty() && texte.startsWith(verdict + ' ')), qPrintable(texte));
        QFETCH(bool, entrainement);
        QCOMPARE(texte.endsWith(" (pour t'entraîner : ce défi ne compte plus)"), entrainement);
        QTEST(qs(serie->score()), "score");
    }

    // A new défi's marks show the child as it stands, whatever was on screen before.
    void marquesDeLEnfantActuel() {
        const Famille& f = familleNumero(2);
        Enfant garcon;
        donner(f, garcon, Parent::Mere, Caractere::Sexe, f.genotype(Parent::Mere, Caractere::Sexe).gauche);
        donner(f, garcon, Parent::Pere, Caractere::Sexe, f.genotype(Parent::Pere, Caractere::Sexe).droite);
        auto sexeMarque = [](const SerieDeDefis& serie) {
            const Marque& sexe = serie.marques().front();
            return sexe.caractere == Caractere::Sexe &&
                   sexe.reussi == (serie.defi().phenotypes.front() == PhenotypeId::Garcon);
        };
        SerieDeDefis ouverte(f, 7, garcon);
        ouverte.choisir(SorteDeDefi::Fabriquer, 2);
        QVERIFY(sexeMarque(ouverte));
        ouverte.suivant();
        QVERIFY(sexeMarque(ouverte));

        SerieDeDefis suivie(f, 7);
        suivie.choisir(SorteDeDefi::QuellePart, 1);
        suivie.suivre(garcon);
        suivie.choisir(SorteDeDefi::Fabriquer, 2);
        QVERIFY(sexeMarque(suivie));
        QCOMPARE(suivie.verdict().sorte, Verdict::Sorte::Aucun);
    }

    // « défi suivant » never shows the same défi twice in a row, at any kind and level.
    void jamaisDeuxFoisDeSuite() {
        for (int numero : kFamilles)
            for (SorteDeDefi sorte : {SorteDeDefi::Fabriquer, SorteDeDefi::QuellePart})
                for (int niveau = kNiveauMin; niveau <= kNiveauMax; ++niveau)
                    for (std::uint32_t graine = 0; graine < 20; ++graine) {
                        SerieDeDefis serie(familleNumero(numero), graine);
                        serie.choisir(sorte, niveau);
                        for (int i = 0; i < 8; ++i) {
                            const std::vector<PhenotypeId> avant = serie.defi().phenotypes;
                            serie.suivant();
                            QVERIFY(serie.defi().phenotypes != avant);
                        }
                    }
    }
};

QTEST_APPLESS_MAIN(TestDefis)
#include "test_defis.moc"
