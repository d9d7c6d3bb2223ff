// The défis: over many seeds every target is possible exactly when the odds say so and about one
// in four is not, every question's answer is the grid's share and stands once among the
// choices; the sentences of a table of cases; the series' seeds and score.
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
        const std::vector<Fraction> quarts{{0, 1}, {1, 4}, {1, 2}, {3, 4}, {1, 1}};
        const std::vector<Fraction> seiziemes{{0, 1}, {1, 16}, {1, 8}, {3, 16}, {1, 4},
                                              {3, 8}, {1, 2},  {9, 16}, {3, 4}, {1, 1}};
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
                QCOMPARE(d.possible, !chance.nulle());
                impossibles += d.possible ? 0 : 1;
                QVERIFY2(d.enonce.starts_with("Fabrique ") && d.enonce.ends_with("."), d.enonce.c_str());
            } else {
                QCOMPARE(cs.size(), std::size_t(niveau == 3 ? 2 : 1));
                if (niveau == 2)
                    QVERIFY(cs.front() == Caractere::GroupeSanguin || cs.front() == Caractere::Rhesus);
                QCOMPARE(d.reponse, chance);
                QCOMPARE(std::count(d.choix.begin(), d.choix.end(), d.reponse), 1);
                QVERIFY(std::adjacent_find(d.choix.begin(), d.choix.end(),
                                           [](Fraction a, Fraction b) { return !avant(a, b); }) == d.choix.end());
                if (cs.size() == 1) {
                    QCOMPARE(d.choix, quarts);
                } else {
                    QCOMPARE(d.choix.size(), std::size_t(6));
                    for (Fraction c : d.choix)
                        QVERIFY(std::count(seiziemes.begin(), seiziemes.end(), c) == 1);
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
        QTest::newRow("allèle absent") << 1 << CheveuxRoux << "Br" << "bl"
            << "Cheveux bruns : Br de la mère domine bl du père. Aucun des parents ne porte l'allèle rx : ce "
               "couple ne peut pas avoir d'enfant aux cheveux roux.";
        QTest::newRow("allèle absent, symbole d'un autre") << 2 << CheveuxBlonds << "rx" << "rx"
            << "Cheveux roux : deux allèles rx. Aucun des parents ne porte l'allèle bl des cheveux blonds : ce "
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
        roux.possible = false;
        const QString pourquoi = "Aucun des parents ne porte l'allèle rx : ce couple ne peut pas avoir d'enfant aux "
                                 "cheveux roux.";
        QCOMPARE(qs(verdictDImpossible(f1, roux).texte), "Défi réussi ! " + pourquoi);
        QCOMPARE(qs(verdictDeLEnfant(f1, roux, enfantDesChoix(f1, 0)).texte), "Ce défi était impossible : " + pourquoi);

        const Defi part = premierDefi(1, SorteDeDefi::QuellePart, 1, {YeuxBleus});
        QCOMPARE(qs(verdictDeLaPart(part, {1, 2}).texte),
                 "Défi réussi ! 2 cases sur 4 de l'échiquier ont des yeux bleus : 1/2.");
        QCOMPARE(qs(verdictDeLaPart(part, {1, 4}).texte),
                 "Pas encore : 2 cases sur 4 de l'échiquier ont des yeux bleus : 1/2.");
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

    // « Réussis : k sur n »: a défi counts once when answered, once when won, a retry included;
    // a new child clears the marks and keeps the défi; a new kind or level draws anew.
    void score() {
        const Famille& f = familleNumero(1);
        SerieDeDefis serie(f, 7);
        QCOMPARE(qs(serie.score()), "Réussis : 0 sur 0");

        serie.choisir(SorteDeDefi::QuellePart, 1);
        QCOMPARE(serie.defi().sorte, SorteDeDefi::QuellePart);
        const Fraction juste = serie.defi().reponse;
        const Fraction faux = juste == Fraction{1, 1} ? Fraction{0, 1} : Fraction{1, 1};
        serie.repondre(faux);
        QVERIFY(qs(serie.verdict().texte).startsWith("Pas encore :"));
        serie.repondre(juste);
        QVERIFY(serie.verdict().gagne());
        serie.repondre(faux);
        QCOMPARE(qs(serie.score()), "Réussis : 1 sur 1");
        serie.suivant();
        QCOMPARE(serie.verdict().sorte, Verdict::Sorte::Aucun);
        serie.repondre(faux == serie.defi().reponse ? juste : faux);
        QCOMPARE(qs(serie.score()), "Réussis : 1 sur 2");

        // A target made right on the second child.
        serie.choisir(SorteDeDefi::Fabriquer, 2);
        while (!serie.defi().possible)
            serie.suivant();
        const Defi defi = serie.defi();
        QCOMPARE(serie.marques().size(), std::size_t(3));
        const Enfant bon = *enfantAvec(f, defi.phenotypes);
        Enfant mauvais = bon;
        mauvais.alleles[0][1] = f.genotype(Parent::Pere, Caractere::Sexe).droite.allele == bon.alleles[0][1]
                                    ? f.genotype(Parent::Pere, Caractere::Sexe).gauche.allele
                                    : f.genotype(Parent::Pere, Caractere::Sexe).droite.allele;
        QVERIFY(serie.suivre(mauvais));
        QCOMPARE(serie.verdict().sorte, Verdict::Sorte::PasEncore);
        QCOMPARE(serie.marques().front().reussi, std::optional(false));
        QVERIFY(serie.suivre(Enfant{}));
        QCOMPARE(serie.verdict().sorte, Verdict::Sorte::Aucun);
        QVERIFY(std::none_of(serie.marques().begin(), serie.marques().end(), [](const Marque& m) { return m.reussi; }));
        QCOMPARE(serie.defi().enonce, defi.enonce);
        Enfant enCours;
        enCours.alleles[0] = bon.alleles[0];
        QVERIFY(!serie.suivre(enCours));
        QCOMPARE(serie.marques().front().reussi, std::optional(true));
        QVERIFY(serie.suivre(bon));
        QVERIFY(serie.verdict().gagne());
        QCOMPARE(qs(serie.score()), "Réussis : 2 sur 3");

        // « C'est impossible » on a possible target: answered, not won.
        serie.suivant();
        while (!serie.defi().possible)
            serie.suivant();
        serie.direImpossible();
        QCOMPARE(serie.verdict().sorte, Verdict::Sorte::SiPossible);
        QCOMPARE(qs(serie.score()), "Réussis : 2 sur 4");
        serie.choisir(SorteDeDefi::Fabriquer, 3);
        QCOMPARE(serie.defi().niveau, 3);
        QCOMPARE(serie.defi().phenotypes.size(), std::size_t(8));
        QCOMPARE(serie.verdict().sorte, Verdict::Sorte::Aucun);
    }
};

QTEST_APPLESS_MAIN(TestDefis)
#include "test_defis.moc"
