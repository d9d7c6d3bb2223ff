// The work's file: written the same way each time and read back whole, byte for byte; every
// broken file refused with its one sentence; the live objects (tree, siblings, défis) restored as
// they stood.
#include "arbre.h"
#include "chances.h"
#include "fichierdetravail.h"
#include "json.h"
#include "resolution.h"
#include "seriedelarbre.h"

#include <QtTest>

#include <functional>
#include <random>

using namespace brassolie;

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string_view vue(const QByteArray& b) { return {b.constData(), std::size_t(b.size())}; }
QByteArray octets(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

constexpr std::uint16_t kFille = 0x0000;
constexpr std::uint16_t kGarcon = 0x0002;

Enfant enfant(int famille, std::uint16_t choix) { return enfantDesChoix(familleNumero(famille), choix); }

void prendreLArbre(Travail& t, const Arbre& arbre) {
    t.personnes = arbre.personnes();
    t.couples = arbre.couples();
}

// The mother has given her hair and sex, the father only his eyes.
Enfant demiEnfant(int famille) {
    const Famille& f = familleNumero(famille);
    Enfant e;
    donner(f, e, Parent::Mere, Caractere::Sexe, f.genotype(Parent::Mere, Caractere::Sexe).droite);
    donner(f, e, Parent::Mere, Caractere::Cheveux, f.genotype(Parent::Mere, Caractere::Cheveux).gauche);
    donner(f, e, Parent::Pere, Caractere::Yeux, f.genotype(Parent::Pere, Caractere::Yeux).droite);
    return e;
}

// A couple of generation II, family 1's daughter with family 2's son, and two children of theirs.
Travail exemple() {
    Arbre arbre;
    const int mere = *arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfant(1, kFille | 0x5550));
    const int pere = *arbre.ajouterEnfantDeLaFamille(familleNumero(2), enfant(2, kGarcon | 0xAAA8));
    const std::size_t couple = *arbre.formerCouple(mere, pere);
    arbre.ajouterEnfantALaMain(couple, 0x1234);
    arbre.ajouterEnfantALaMain(couple, 0x4321);
    Travail t;
    prendreLArbre(t, arbre);
    TravailDUneFamille& f = t.familles[0];
    // The mother of generation II was made on family 1's screen: she is among its siblings too.
    f.fratrie.push_back({enfant(1, kFille | 0x5550), false, mere});
    f.enfantEnCours = demiEnfant(1);
    f.defis = SerieDeDefis(familleNumero(1), 2026, f.enfantEnCours).etat();
    SerieDeLArbre defisDeLArbre(2026, 1);
    defisDeLArbre.choisir(arbre, SorteDeDefiDeLArbre::QuelAlleleDomine);
    defisDeLArbre.repondre(defisDeLArbre.defi()->bonneReponse);
    f.defisDeLArbre = defisDeLArbre.etat(arbre);
    f.arbreChoisi = true;
    t.ecran = EcranOuvert::Famille1;
    return t;
}

Travail unDemiEnfant() {
    Travail t;
    t.familles[1].enfantEnCours = demiEnfant(2);
    t.ecran = EcranOuvert::Famille2;
    return t;
}

// Everything the program makes, at its largest: three couples of six children, six children on
// each side, siblings by hand and by chance, défis played on both screens.
Travail arbreComplet() {
    Arbre arbre;
    std::mt19937 hasard(7);
    std::vector<int> filles, garcons;
    for (int k = 0; k < 3; ++k) {
        filles.push_back(*arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfant(1, std::uint16_t(kFille | (k << 4)))));
        garcons.push_back(*arbre.ajouterEnfantDeLaFamille(familleNumero(2), enfant(2, std::uint16_t(kGarcon | (k << 6)))));
    }
    for (int k = 0; k < 3; ++k) {
        arbre.ajouterEnfantDeLaFamille(familleNumero(1), enfant(1, std::uint16_t(kGarcon | (k << 8))));
        arbre.ajouterEnfantDeLaFamille(familleNumero(2), enfant(2, std::uint16_t(kFille | (k << 10))));
    }
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t couple = *arbre.formerCouple(filles[k], garcons[k]);
        for (int n = 0; n < 8; ++n)
            arbre.ajouterEnfantAuHasard(couple, hasard);
    }
    Travail t;
    prendreLArbre(t, arbre);
    for (int numero : kFamilles) {
        const Famille& famille = familleNumero(numero);
        Fratrie fratrie(famille);
        fratrie.ajouterALaMain(enfant(numero, 0x0F0F));
        fratrie.ajouterAuHasard(20, hasard);
        // Family 1's first daughter of the tree is among its siblings too, as the same child.
        if (numero == 1) {
            fratrie.ajouterALaMain(enfant(1, kFille));
            fratrie.relierALArbre(fratrie.enfants().size() - 1, filles[0]);
        }
        auto& f = t.familles[rangDeLaFamille(famille)];
        f.fratrie = fratrie.enfants();
        f.enfantEnCours = demiEnfant(numero);
        SerieDeDefis serie(famille, 42, f.enfantEnCours);
        serie.suivant();
        serie.direImpossible();
        serie.choisir(SorteDeDefi::QuellePart, 3);
        serie.repondre(serie.defi().reponse);
        f.defis = serie.etat();
    }
    // Family 1's window on the tree's défis, one answered, then a défi of another kind shown.
    SerieDeLArbre defisDeLArbre(42, 1);
    defisDeLArbre.choisir(arbre, SorteDeDefiDeLArbre::QuellePart);
    defisDeLArbre.repondre(defisDeLArbre.defi()->bonneReponse);
    defisDeLArbre.choisir(arbre, SorteDeDefiDeLArbre::QuelsAlleles);
    t.familles[0].defisDeLArbre = defisDeLArbre.etat(arbre);
    t.familles[0].arbreChoisi = true;
    t.ecran = EcranOuvert::Arbre;
    t.zoom = 175;
    return t;
}

// As the teacher saves it: the tree's défis not begun, but their seed kept for the class.
Travail unExercice() {
    Travail t = arbreComplet();
    t.exercice = true;
    t.familles = {};
    for (TravailDUneFamille& f : t.familles)
        f.defisDeLArbre = EtatDeLaSerieDeLArbre{.graine = 2026};
    return t;
}

Personne& premiereDeLaGeneration(Travail& t, int generation) {
    return *std::find_if(t.personnes.begin(), t.personnes.end(),
                         [&](const Personne& p) { return p.generation == generation; });
}

// An allele of this family and character that `porteur` does not carry.
const Allele* alleleAbsent(int famille, Caractere c, const std::array<const Allele*, 2>& porteur) {
    for (const Allele& a : familleNumero(famille).alleles)
        if (a.caractere == c && &a != porteur[0] && &a != porteur[1])
            return &a;
    return nullptr;
}

QByteArray ecrit(const std::function<void(Travail&)>& abimer) {
    Travail t = arbreComplet();
    abimer(t);
    return octets(ecrireTravail(t));
}

// A work's first keys, then `motif` again and again up to the size limit: a hostile file.
QByteArray jusquALaLimite(const QByteArray& debut, const QByteArray& motif, const QByteArray& fin) {
    const qsizetype fois = (qsizetype(kTailleMaxDUnTravail) - debut.size() - fin.size() + 1) / (motif.size() + 1);
    QByteArray corps = (motif + ',').repeated(fois);
    corps.chop(1);
    return debut + corps + fin;
}

QByteArray remplace(QString texte, const QString& motif, const QString& par, qsizetype depuis = 0) {
    const auto i = texte.indexOf(QRegularExpression(motif), depuis);
    Q_ASSERT(i >= 0);
    return texte.replace(i, QRegularExpression(motif).match(texte, i).capturedLength(), par).toUtf8();
}

// The first match after family 1's défis on the tree begin, whose keys the family's défis share.
QByteArray remplaceDansLArbre(const QString& texte, const QString& motif, const QString& par) {
    return remplace(texte, motif, par, texte.indexOf(QStringLiteral("\"defisDeLArbre\": {")));
}

// What the program wrote before the défis on the tree were kept.
QByteArray sansLesDefisDeLArbre(const std::string& fichier) {
    return QString::fromStdString(fichier)
        .remove(QRegularExpression(",\n *\"defisDeLArbre\": (null|\\{[^}]*\\}),\n *\"arbreChoisi\": (true|false)"))
        .toUtf8();
}

} // namespace

class TestFichierTravail : public QObject {
    Q_OBJECT
private slots:
    // Save → open → save gives the same bytes, and what is opened restores the live objects.
    void allerRetour_data() {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addRow("vide") << octets(ecrireTravail(Travail{}));
        QTest::addRow("un enfant à moitié fait") << octets(ecrireTravail(unDemiEnfant()));
        QTest::addRow("arbre complet") << octets(ecrireTravail(arbreComplet()));
        QTest::addRow("exercice") << octets(ecrireTravail(unExercice()));
        QTest::addRow("exemple") << octets(ecrireTravail(exemple()));
    }
    void allerRetour() {
        QFETCH(QByteArray, fichier);
        const LectureDeTravail lu = lireTravail(vue(fichier));
        QVERIFY2(lu.travail, lu.erreur.c_str());
        QCOMPARE(octets(ecrireTravail(*lu.travail)), fichier);
        QVERIFY(Arbre::depuis(lu.travail->personnes, lu.travail->couples));
        for (int numero : kFamilles) {
            const TravailDUneFamille& f = lu.travail->familles[rangDeLaFamille(numero)];
            QVERIFY(Fratrie::depuis(familleNumero(numero), f.fratrie));
            QVERIFY(!refusDeLEnfant(familleNumero(numero), f.enfantEnCours));
        }
    }

    void leFichierSeLit() {
        const QByteArray fichier = octets(ecrireTravail(arbreComplet()));
        QVERIFY(fichier.startsWith("{\n  \"format\": \"brassolie\",\n  \"version\": " +
                                   QByteArray::number(kVersionDuTravail) + ",\n"));
        const LectureDeTravail lu = lireTravail(vue(fichier));
        QVERIFY(lu.travail);
        const Travail attendu = arbreComplet();
        QCOMPARE(lu.travail->zoom, 175);
        QVERIFY(lu.travail->ecran == EcranOuvert::Arbre);
        QCOMPARE(lu.travail->couples, attendu.couples);
        QCOMPARE(lu.travail->personnes.size(), attendu.personnes.size());
        for (std::size_t k = 0; k < attendu.personnes.size(); ++k)
            QVERIFY(lu.travail->personnes[k].alleles == attendu.personnes[k].alleles);
        for (std::size_t f = 0; f < 2; ++f) {
            QVERIFY(lu.travail->familles[f].enfantEnCours == attendu.familles[f].enfantEnCours);
            QVERIFY(lu.travail->familles[f].defis == attendu.familles[f].defis);
            QVERIFY(lu.travail->familles[f].defisDeLArbre == attendu.familles[f].defisDeLArbre);
            QCOMPARE(lu.travail->familles[f].arbreChoisi, attendu.familles[f].arbreChoisi);
            QCOMPARE(lu.travail->familles[f].fratrie.size(), attendu.familles[f].fratrie.size());
            for (std::size_t k = 0; k < attendu.familles[f].fratrie.size(); ++k) {
                QVERIFY(lu.travail->familles[f].fratrie[k].enfant == attendu.familles[f].fratrie[k].enfant);
                QCOMPARE(lu.travail->familles[f].fratrie[k].auHasard, attendu.familles[f].fratrie[k].auHasard);
            }
        }
    }

    // A file of the program before the défis on the tree were kept opens as it did: none drawn,
    // the window on the family's défis.
    void fichierSansLesDefisDeLArbre_data() {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QByteArray>("attendu");
        for (auto [nom, travail] : {std::pair{"arbre complet", arbreComplet()}, std::pair{"exercice", unExercice()}}) {
            Travail sans = travail;
            for (TravailDUneFamille& f : sans.familles) {
                f.defisDeLArbre.reset();
                f.arbreChoisi = false;
            }
            QTest::addRow("%s", nom) << sansLesDefisDeLArbre(ecrireTravail(travail)) << octets(ecrireTravail(sans));
        }
    }
    void fichierSansLesDefisDeLArbre() {
        QFETCH(QByteArray, fichier);
        QFETCH(QByteArray, attendu);
        QVERIFY(!fichier.contains("defisDeLArbre") && !fichier.contains("arbreChoisi"));
        const LectureDeTravail lu = lireTravail(vue(fichier));
        QVERIFY2(lu.travail, lu.erreur.c_str());
        QCOMPARE(octets(ecrireTravail(*lu.travail)), attendu);
    }

    // The example of the documentation is the writer's own.
    void exempleDeLaDocumentation() {
        QFile fichier(QStringLiteral(BRASSOLIE_DOCS_DIR "/exemple.brassolie"));
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        const QByteArray contenu = fichier.readAll();
        QCOMPARE(contenu, octets(ecrireTravail(exemple())));
        const LectureDeTravail lu = lireTravail(vue(contenu));
        QVERIFY2(lu.travail, lu.erreur.c_str());
        QCOMPARE(octets(ecrireTravail(*lu.travail)), contenu);
    }

    // A file of every version the program wrote opens, and is written again in today's.
    void anciennesVersions_data() {
        QTest::addColumn<QString>("nom");
        for (int version = kPremiereVersionDuTravail; version < kVersionDuTravail; ++version)
            QTest::addRow("version %d", version) << QStringLiteral("version%1.brassolie").arg(version);
    }
    void anciennesVersions() {
        QFETCH(QString, nom);
        QFile fichier(QStringLiteral(BRASSOLIE_TRAVAUX_DIR "/") + nom);
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        const LectureDeTravail lu = lireTravail(vue(fichier.readAll()));
        QVERIFY2(lu.travail, lu.erreur.c_str());
        const Travail attendu = exemple();
        QCOMPARE(lu.travail->couples, attendu.couples);
        QCOMPARE(lu.travail->personnes.size(), attendu.personnes.size());
        const QByteArray aujourdhui = octets(ecrireTravail(*lu.travail));
        QVERIFY(aujourdhui.contains(QStringLiteral("\"version\": %1,").arg(kVersionDuTravail).toUtf8()));
        QVERIFY(lireTravail(vue(aujourdhui)).travail);
    }

    void fichiersAbimes_data() {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QString>("message");
        const QString abime = qs(kAbime);
        const QString valide = QString::fromUtf8(octets(ecrireTravail(arbreComplet())));
        const QByteArray entete = "{\"format\": \"brassolie\", \"version\": 1, \"zoom\": ";

        QTest::addRow("vide") << QByteArray() << abime + "il est vide.";
        QTest::addRow("des blancs") << QByteArray(" \n\t") << abime + "il est vide.";
        QTest::addRow("coupé") << valide.toUtf8().left(valide.size() / 2) << abime + "il s'arrête avant la fin.";
        QTest::addRow("coupé dans un texte") << valide.toUtf8().left(valide.indexOf("brassolie") + 4)
                                             << abime + "il s'arrête avant la fin.";
        QTest::addRow("du texte") << QByteArray("Bonjour, voici mon arbre.") << qs(kPasUnTravail);
        QTest::addRow("une image") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << qs(kPasUnTravail);
        QTest::addRow("JSON d'un autre programme")
            << QByteArray("{\"name\": \"brassolie-like\", \"version\": 1, \"items\": []}") << qs(kPasUnTravail);
        QTest::addRow("une liste JSON") << QByteArray("[1, 2, 3]") << qs(kPasUnTravail);
        QTest::addRow("format d'un autre type") << remplace(valide, "\"brassolie\"", "1") << qs(kPasUnTravail);
        const QString version = QStringLiteral("\"version\": %1").arg(kVersionDuTravail);
        QTest::addRow("version 99") << remplace(valide, version, "\"version\": 99") << qs(kVersionPlusRecente);
        QTest::addRow("version 0") << remplace(valide, version, "\"version\": 0")
                                   << abime + "« version » n'est pas dans les limites.";
        QTest::addRow("version en texte") << remplace(valide, version, "\"version\": \"1\"")
                                          << abime + "« version » n'est pas un nombre entier.";
        // The link from a child of the siblings to the same child in the tree, since version 2.
        const QString pasLeMeme = abime + "un enfant de la fratrie n'est pas celui de l'arbre qu'il dit être.";
        QTest::addRow("lien vers personne") << ecrit([](Travail& t) { t.familles[0].fratrie.back().dansLArbre = 999; })
                                            << pasLeMeme;
        QTest::addRow("lien vers un autre enfant") << ecrit([](Travail& t) {
            t.familles[0].fratrie.back().dansLArbre = t.familles[0].fratrie.back().dansLArbre.value() + 1;
        }) << pasLeMeme;
        QTest::addRow("lien vers l'autre famille") << ecrit([](Travail& t) {
            t.familles[1].fratrie.front().dansLArbre = t.familles[0].fratrie.back().dansLArbre;
        }) << pasLeMeme;
        QTest::addRow("deux enfants, une personne") << ecrit([](Travail& t) {
            std::vector<EnfantDeLaFratrie>& fratrie = t.familles[0].fratrie;
            fratrie.push_back(fratrie.back());
        }) << abime + "deux enfants de la fratrie sont le même enfant de l'arbre.";
        QTest::addRow("lien dans la version 1")
            << remplace(valide, version, "\"version\": 1") << abime + "la clé « arbre » est inconnue.";
        QTest::addRow("caractère inconnu") << remplace(valide, "\"cheveux\"", "\"ailes\"")
                                           << abime + "le caractère « ailes » est inconnu.";
        QTest::addRow("caractère manquant") << remplace(valide, "\"nez\": \\[\"[^\"]+\", \"[^\"]+\"\\], ", "")
                                            << abime + "il manque le caractère « nez ».";
        QTest::addRow("allèle inconnu") << remplace(valide, "\"yeux\": \\[\"[^\"]*\"", "\"yeux\": [\"Zz\"")
                                        << abime + "l'allèle « Zz » de « yeux » est inconnu.";
        const QString impossible = abime + "un enfant a un allèle que son parent ne pouvait pas lui donner.";
        QTest::addRow("allèle que la mère n'a pas") << ecrit([](Travail& t) {
            Personne& p = premiereDeLaGeneration(t, 3);
            const Personne& mere = *std::find_if(t.personnes.begin(), t.personnes.end(),
                                                 [&](const Personne& m) { return m.id == *p.mere; });
            const auto c = std::size_t(Caractere::GroupeSanguin);
            p.alleles[c][0] = alleleAbsent(1, Caractere::GroupeSanguin, mere.alleles[c]);
        }) << impossible;
        QTest::addRow("allèle pris à la mauvaise barre") << ecrit([](Travail& t) {
            Enfant& e = t.familles[0].fratrie.front().enfant;
            const auto c = std::size_t(Caractere::Nez);
            const GenotypeParent& g = familleNumero(1).genotype(Parent::Pere, Caractere::Nez);
            if (g.gauche.allele == g.droite.allele)
                e.alleles[c][1] = alleleAbsent(1, Caractere::Nez, {g.gauche.allele, g.droite.allele});
            else
                e.aDroite[c][1] = !e.aDroite[c][1];
        }) << impossible;
        QTest::addRow("enfant en cours impossible") << ecrit([](Travail& t) {
            t.familles[1].enfantEnCours.aDroite[std::size_t(Caractere::Levres)][0] = true; // nothing given
        }) << impossible;
        QTest::addRow("enfant de la fratrie pas fini") << ecrit([](Travail& t) {
            t.familles[1].fratrie.back().enfant = demiEnfant(2);
        }) << abime + "un enfant de la fratrie n'est pas fini.";
        QTest::addRow("parents absents") << ecrit([](Travail& t) { premiereDeLaGeneration(t, 2).mere = 999; })
                                         << abime + "un enfant n'a pas ses deux parents dans l'arbre.";
        QTest::addRow("mère qui est un garçon") << ecrit([](Travail& t) {
            premiereDeLaGeneration(t, 2).mere = t.personnes[1].id; // family 1's father
        }) << abime + "un enfant a une mère qui n'est pas une fille ou un père qui n'est pas un garçon.";
        QTest::addRow("père qui est une fille") << ecrit([](Travail& t) {
            Personne& p = premiereDeLaGeneration(t, 3);
            std::swap(p.mere, p.pere);
        }) << abime + "un enfant a une mère qui n'est pas une fille ou un père qui n'est pas un garçon.";
        QTest::addRow("cycle") << ecrit([](Travail& t) {
            const int petit = premiereDeLaGeneration(t, 3).id;
            t.personnes[0].mere = petit;
        }) << abime + "un enfant est parmi ses propres ancêtres.";
        QTest::addRow("son propre parent") << ecrit([](Travail& t) {
            Personne& p = premiereDeLaGeneration(t, 2);
            p.pere = p.id;
        }) << abime + "un enfant est parmi ses propres ancêtres.";
        QTest::addRow("quatre générations") << ecrit([](Travail& t) { premiereDeLaGeneration(t, 3).generation = 4; })
                                            << abime + "l'arbre a plus de trois générations.";
        const QString tropGrand = abime + "l'arbre a plus de personnes, de couples ou d'enfants que le programme n'en fait.";
        QTest::addRow("sept enfants d'un couple") << ecrit([](Travail& t) {
            Personne p = premiereDeLaGeneration(t, 3);
            p.id = 500;
            t.personnes.push_back(p);
        }) << tropGrand;
        QTest::addRow("quatre couples") << ecrit([](Travail& t) { t.couples.push_back(t.couples.front()); })
                                        << tropGrand;
        QTest::addRow("trop gros") << QByteArray(qsizetype(kTailleMaxDUnTravail) + 1, ' ') << qs(kTropGros);
        QTest::addRow("50 Mo") << QByteArray(50 * 1024 * 1024, '{') << qs(kTropGros);
        QTest::addRow("10 000 niveaux") << QByteArray(10000, '[') + QByteArray(10000, ']') << qs(kPasUnTravail);
        QTest::addRow("10 000 niveaux dans un travail")
            << entete + QByteArray(10000, '[') + QByteArray(10000, ']') + "}"
            << abime + "il a trop de niveaux les uns dans les autres.";
        QTest::addRow("lettres illisibles") << entete + "\"\xC3\x28\"}" << abime + "il contient des lettres illisibles.";
        QTest::addRow("mal formé") << entete + "100,}" << abime + "son texte est mal formé.";
        QTest::addRow("clé en double") << remplace(valide, "\"zoom\": 175", "\"zoom\": 175, \"zoom\": 175")
                                       << abime + "son texte est mal formé.";
        QTest::addRow("clé inconnue très longue")
            << remplace(valide, "\"zoom\": 175", "\"zoom\": 175, \"" + QString(5000, QChar(0xE9)) + "\\n\": 1")
            << abime + "la clé « " + QString(24 / 2, QChar(0xE9)) + "… » est inconnue.";
        QTest::addRow("clé avec un retour à la ligne") << remplace(valide, "\"zoom\": 175", "\"zoom\": 175, \"a\\nb\": 1")
                                                       << abime + "la clé « a?b » est inconnue.";
        QTest::addRow("clé inconnue") << remplace(valide, "\"zoom\": 175", "\"zoom\": 175, \"couleur\": 1")
                                      << abime + "la clé « couleur » est inconnue.";
        QTest::addRow("clé manquante") << remplace(valide, "\"zoom\": 175,", "")
                                       << abime + "il manque « zoom ».";
        QTest::addRow("zoom en texte") << remplace(valide, "\"zoom\": 175", "\"zoom\": \"grand\"")
                                       << abime + "« zoom » n'est pas un nombre entier.";
        QTest::addRow("zoom à virgule") << remplace(valide, "\"zoom\": 175", "\"zoom\": 175.5")
                                        << abime + "« zoom » n'est pas un nombre entier.";
        QTest::addRow("zoom énorme") << remplace(valide, "\"zoom\": 175", "\"zoom\": 99999999999999999999999")
                                     << abime + "« zoom » n'est pas un nombre entier.";
        QTest::addRow("zoom hors limites") << remplace(valide, "\"zoom\": 175", "\"zoom\": 5000")
                                           << abime + "« zoom » n'est pas dans les limites.";
        QTest::addRow("écran en nombre") << remplace(valide, "\"ecran\": \"arbre\"", "\"ecran\": 3")
                                         << abime + "« ecran » n'est pas un texte.";
        QTest::addRow("écran inconnu") << remplace(valide, "\"ecran\": \"arbre\"", "\"ecran\": \"cuisine\"")
                                       << abime + "« ecran » vaut « cuisine », qui est inconnu.";
        QTest::addRow("exercice en nombre") << remplace(valide, "\"exercice\": false", "\"exercice\": 0")
                                            << abime + "« exercice » n'est ni vrai ni faux.";
        QTest::addRow("id en texte") << remplace(valide, "\"id\": 1,", "\"id\": \"un\",")
                                     << abime + "« id » n'est pas un nombre entier.";
        QTest::addRow("allèle en nombre") << remplace(valide, "\"sexe\": \\[\"X\"", "\"sexe\": [7")
                                          << abime + "un allèle de « sexe » n'est pas un texte.";
        QTest::addRow("couples en nombre") << remplace(valide, "\"couples\": \\[[^\n]*\\]", "\"couples\": 3")
                                           << abime + "« couples » n'est pas une liste.";
        QTest::addRow("score faux") << ecrit([](Travail& t) { t.familles[0].defis->reussis = 5; })
                                    << abime + "le score des défis est faux.";
        QTest::addRow("niveau des défis") << remplace(valide, "\"niveau\": 3", "\"niveau\": 4")
                                          << abime + "« niveau » n'est pas dans les limites.";
        QTest::addRow("défis de l'arbre en liste") << remplace(valide, "\"defisDeLArbre\": null", "\"defisDeLArbre\": []")
                                                   << abime + "« defisDeLArbre » n'est pas un objet.";
        QTest::addRow("sorte de défi de l'arbre inconnue")
            << remplaceDansLArbre(valide, "\"sorte\": \"\\w+\"", "\"sorte\": \"devinette\"")
            << abime + "« sorte » vaut « devinette », qui est inconnu.";
        QTest::addRow("graine de l'arbre négative") << remplaceDansLArbre(valide, "\"graine\": \\d+", "\"graine\": -1")
                                                    << abime + "« graine » n'est pas dans les limites.";
        QTest::addRow("deux rangs sur l'arbre") << remplaceDansLArbre(valide, "\"rangs\": \\[[^]]*\\]", "\"rangs\": [1, 2]")
                                                << abime + "« rangs » n'a pas 3 éléments.";
        QTest::addRow("rang de l'arbre négatif")
            << remplaceDansLArbre(valide, "\"rangs\": \\[[^]]*\\]", "\"rangs\": [1, -1, 2]")
            << abime + "« rangs » n'est pas dans les limites.";
        QTest::addRow("défi de l'arbre jamais tiré") << ecrit([](Travail& t) {
            t.familles[0].defisDeLArbre->rangs[std::size_t(SorteDeDefiDeLArbre::QuelsAlleles)] = 0;
        }) << abime + "le défi affiché n'a pas été tiré.";
        QTest::addRow("score de l'arbre faux") << ecrit([](Travail& t) { t.familles[0].defisDeLArbre->reussis = 2; })
                                               << abime + "le score des défis est faux.";
        QTest::addRow("réponse sans défi de l'arbre") << ecrit([](Travail& t) {
            t.familles[0].defisDeLArbre->defiTire = false;
            t.familles[0].defisDeLArbre->repondu = true;
        }) << abime + "le score des défis est faux.";
        QTest::addRow("défi de l'arbre tiré en texte")
            << remplaceDansLArbre(valide, "\"defiTire\": \\w+", "\"defiTire\": \"oui\"")
            << abime + "« defiTire » n'est ni vrai ni faux.";
        QTest::addRow("il manque gagne sur l'arbre") << remplaceDansLArbre(valide, ",\n *\"gagne\": \\w+", "")
                                                     << abime + "il manque « gagne ».";
        QTest::addRow("clé inconnue sur l'arbre")
            << remplaceDansLArbre(valide, "\"gagne\": ", "\"perdu\": false, \"gagne\": ")
            << abime + "la clé « perdu » est inconnue.";
        QTest::addRow("arbre choisi en nombre") << remplace(valide, "\"arbreChoisi\": true", "\"arbreChoisi\": 1")
                                                << abime + "« arbreChoisi » n'est ni vrai ni faux.";
    }
    void fichiersAbimes() {
        QFETCH(QByteArray, fichier);
        QFETCH(QString, message);
        const LectureDeTravail lu = lireTravail(vue(fichier));
        QVERIFY(!lu.travail);
        QCOMPARE(qs(lu.erreur), message);
    }

    // Millions of tiny values fill 8 MB: refused after a count, before anything is built.
    void fichiersHostiles_data() {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QString>("message");
        const QByteArray debut = "{\"format\": \"brassolie\", \"version\": 1, \"familles\": [";
        const QString tropDeValeurs = qs(kAbime) + "il contient beaucoup trop de valeurs.";
        QTest::addRow("tableaux vides") << jusquALaLimite(debut, "[]", "]}") << tropDeValeurs;
        QTest::addRow("objets vides") << jusquALaLimite(debut, "{}", "]}") << tropDeValeurs;
        QTest::addRow("petits nombres") << jusquALaLimite(debut, "0", "]}") << tropDeValeurs;
        QTest::addRow("textes vides") << jusquALaLimite(debut, "\"\"", "]}") << tropDeValeurs;
        QTest::addRow("niveaux permis, répétés")
            << jusquALaLimite(debut, QByteArray(62, '[') + QByteArray(62, ']'), "]}") << tropDeValeurs;
        QTest::addRow("tableaux vides, sans rien d'un travail") << jusquALaLimite("[", "[]", "]") << qs(kPasUnTravail);
    }
    void fichiersHostiles() {
        QFETCH(QByteArray, fichier);
        QFETCH(QString, message);
        QVERIFY(fichier.size() <= qsizetype(kTailleMaxDUnTravail));
        const LectureDeTravail lu = lireTravail(vue(fichier));
        QVERIFY(!lu.travail);
        QCOMPARE(qs(lu.erreur), message);
    }

    // 10 000 children on each family screen, as many as the siblings window is built for, beside a
    // full tree: the file stays under the limit and opens.
    void leTravailLePlusGrandTient() {
        Travail t = arbreComplet();
        std::mt19937 hasard(5);
        for (int numero : kFamilles) {
            Fratrie fratrie(familleNumero(numero));
            fratrie.ajouterAuHasard(10000, hasard);
            t.familles[rangDeLaFamille(numero)].fratrie = fratrie.enfants();
        }
        const std::string fichier = ecrireTravail(t);
        QVERIFY(fichier.size() < kTailleMaxDUnTravail);
        QVERIFY(lireTravail(fichier).travail);
    }

    // A tree restored from its persons goes on as the one it was saved from: the same order and
    // numbers, the same ids for the next children.
    void arbreRestaure() {
        const Travail t = arbreComplet();
        Arbre original;
        {
            std::string erreur;
            auto a = Arbre::depuis(t.personnes, t.couples, &erreur);
            QVERIFY2(a, erreur.c_str());
            original = *a;
        }
        Arbre restaure = *Arbre::depuis(t.personnes, t.couples);
        for (const Personne& p : t.personnes)
            QCOMPARE(restaure.numero(p.id), original.numero(p.id));
        // This tree is full: restored, it refuses a child as the original does.
        QVERIFY(!restaure.ajouterEnfantALaMain(1, 0x00FF) && !original.ajouterEnfantALaMain(1, 0x00FF));
        // A tree with room gives the next children the ids the original would.
        {
            const Travail e = exemple();
            Arbre suite = *Arbre::depuis(e.personnes, e.couples);
            Arbre autre = *Arbre::depuis(e.personnes, e.couples);
            const auto enfant1 = suite.ajouterEnfantALaMain(0, 0x00FF);
            QVERIFY(enfant1);
            QCOMPARE(enfant1, autre.ajouterEnfantALaMain(0, 0x00FF));
            const auto f = suite.ajouterEnfantDeLaFamille(familleNumero(1), enfant(1, kFille));
            QVERIFY(f);
            for (const Personne& p : e.personnes)
                QVERIFY(*f > p.id);
        }
        // Personnes in any order come back in the tree's.
        std::vector<Personne> melangees(t.personnes.rbegin(), t.personnes.rend());
        const auto reordonne = Arbre::depuis(melangees, t.couples);
        QVERIFY(reordonne);
        for (std::size_t k = 0; k < t.personnes.size(); ++k)
            QCOMPARE(reordonne->personnes()[k].id, t.personnes[k].id);
        QVERIFY(reordonne->personnes()[5].phenotypes == t.personnes[5].phenotypes);
    }

    void fratrieRestauree() {
        const Famille& famille = familleNumero(2);
        Fratrie fratrie(famille);
        std::mt19937 hasard(3);
        fratrie.ajouterAuHasard(30, hasard);
        fratrie.ajouterALaMain(enfant(2, 0x0101));
        const auto restauree = Fratrie::depuis(famille, fratrie.enfants());
        QVERIFY(restauree);
        QCOMPARE(restauree->nombreAuHasard(), 30);
        for (std::size_t i = 0; i < kNbPhenotypes; ++i)
            QCOMPARE(restauree->observes(PhenotypeId(i)), fratrie.observes(PhenotypeId(i)));
    }

    // A series restored from its state shows the same défi and score, and goes on the same way.
    void serieRestauree_data() {
        QTest::addColumn<int>("famille");
        QTest::addColumn<int>("coups");
        QTest::addRow("famille 1, à peine commencée") << 1 << 0;
        QTest::addRow("famille 1, longtemps jouée") << 1 << 12;
        QTest::addRow("famille 2, longtemps jouée") << 2 << 12;
    }
    void serieRestauree() {
        QFETCH(int, famille);
        QFETCH(int, coups);
        const Famille& f = familleNumero(famille);
        const Enfant enCours = demiEnfant(famille);
        SerieDeDefis serie(f, 2024, enCours);
        for (int k = 0; k < coups; ++k) {
            serie.choisir(SorteDeDefi(k % 2), 1 + k % 3);
            if (k % 3 == 0)
                serie.suivant();
            serie.direImpossible();
            serie.repondre(Fraction(1, 4));
        }
        SerieDeDefis restauree(f, serie.etat(), enCours);
        QVERIFY(restauree.etat() == serie.etat());
        QCOMPARE(restauree.defi().enonce, serie.defi().enonce);
        QCOMPARE(restauree.score(), serie.score());
        QCOMPARE(restauree.marques().size(), serie.marques().size());
        for (int k = 0; k < 6; ++k) {
            for (SerieDeDefis* s : {&serie, &restauree}) {
                s->choisir(SorteDeDefi(k % 2), 1 + (k / 2) % 3);
                s->suivant();
                s->repondre(s->defi().reponse);
                s->direImpossible();
            }
            QCOMPARE(restauree.defi().enonce, serie.defi().enonce);
            QCOMPARE(restauree.score(), serie.score());
        }
    }

    void etatDeSerieRefuse_data() {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("rang");
        QTest::addColumn<int>("reussis");
        QTest::addColumn<int>("repondus");
        QTest::addColumn<bool>("gagne");
        QTest::addColumn<bool>("accepte");
        QTest::addRow("juste") << 1 << 1 << 1 << 1 << true << true;
        QTest::addRow("niveau 0") << 0 << 1 << 0 << 0 << false << false;
        QTest::addRow("défi jamais tiré") << 1 << 0 << 0 << 0 << false << false;
        QTest::addRow("plus de réussis que de réponses") << 1 << 3 << 2 << 1 << false << false;
        QTest::addRow("plus de réponses que de défis") << 1 << 1 << 0 << 2 << false << false;
        QTest::addRow("gagné sans réussite") << 1 << 1 << 0 << 1 << true << false;
        QTest::addRow("rang énorme") << 1 << EtatDeLaSerie::kRangMax + 1 << 0 << 0 << false << false;
    }
    void etatDeSerieRefuse() {
        QFETCH(int, niveau);
        QFETCH(int, rang);
        QFETCH(int, reussis);
        QFETCH(int, repondus);
        QFETCH(bool, gagne);
        QFETCH(bool, accepte);
        EtatDeLaSerie e;
        e.niveau = niveau;
        e.rangs[0] = rang;
        e.reussis = reussis;
        e.repondus = repondus;
        e.gagne = e.repondu = gagne;
        QCOMPARE(!refusDeLEtat(e), accepte);
    }

    // The JSON reader on its own: what RFC 8259 allows and refuses.
    void json_data() {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<bool>("lu");
        QTest::addRow("nombres") << QByteArray("[0, -0, 12, -3.5e+2, 1E3, 0.25]") << true;
        QTest::addRow("échappements") << QByteArray("[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\", \"\\u00e9\\ud83d\\ude00\"]") << true;
        QTest::addRow("UTF-8") << QByteArray("\"élève 😀\"") << true;
        QTest::addRow("blancs autour") << QByteArray(" \r\n\t{\"a\" : [ ] , \"b\":{}} \n") << true;
        QTest::addRow("zéro en tête") << QByteArray("01") << false;
        QTest::addRow("plus en tête") << QByteArray("+1") << false;
        QTest::addRow("point final") << QByteArray("1.") << false;
        QTest::addRow("virgule finale") << QByteArray("[1,]") << false;
        QTest::addRow("deux valeurs") << QByteArray("1 2") << false;
        QTest::addRow("guillemets simples") << QByteArray("['a']") << false;
        QTest::addRow("contrôle dans un texte") << QByteArray("\"a\tb\"") << false;
        QTest::addRow("échappement inconnu") << QByteArray("\"\\x\"") << false;
        QTest::addRow("demi-paire seule") << QByteArray("\"\\ud83d\"") << false;
        QTest::addRow("UTF-8 trop long") << QByteArray("\"\xC0\xAF\"") << false;
        QTest::addRow("UTF-8 substitut") << QByteArray("\"\xED\xA0\x80\"") << false;
        QTest::addRow("UTF-8 au-delà") << QByteArray("\"\xF4\x90\x80\x80\"") << false;
        QTest::addRow("NaN") << QByteArray("NaN") << false;
        QTest::addRow("clé sans guillemets") << QByteArray("{a: 1}") << false;
        QTest::addRow("64 niveaux") << QByteArray(64, '[') + QByteArray(64, ']') << true;
        QTest::addRow("65 niveaux") << QByteArray(65, '[') + QByteArray(65, ']') << false;
        QByteArray grand = "{";
        for (int k = 0; k < 100; ++k)
            grand += "\"c" + QByteArray::number(k) + "\": " + QByteArray::number(k) + ",";
        QTest::addRow("grand objet") << grand + "\"c5\": 0}" << false;
        grand.chop(1);
        QTest::addRow("grand objet sans double") << grand + "}" << true;
    }
    void json() {
        QFETCH(QByteArray, texte);
        QFETCH(bool, lu);
        const LectureJson l = lireJson(vue(texte));
        QCOMPARE(bool(l.valeur), lu);
        QCOMPARE(bool(l.erreur), !lu);
    }

    // Every value counts, arrays and objects too; keys do not.
    void jsonCompteSesValeurs_data() {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<int>("valeursMax");
        QTest::addColumn<bool>("lu");
        QTest::addRow("juste assez") << QByteArray("[0, [], {\"a\": null}]") << 5 << true;
        QTest::addRow("une de trop") << QByteArray("[0, [], {\"a\": null}]") << 4 << false;
        QTest::addRow("de trop, et coupé") << QByteArray("[0, 0, 0") << 2 << false;
    }
    void jsonCompteSesValeurs() {
        QFETCH(QByteArray, texte);
        QFETCH(int, valeursMax);
        QFETCH(bool, lu);
        const LectureJson l = lireJson(vue(texte), kProfondeurMaxJson, std::size_t(valeursMax));
        QCOMPARE(bool(l.valeur), lu);
        if (!lu)
            QCOMPARE(int(l.erreur->sorte), int(ErreurJson::Sorte::TropDeValeurs));
    }

    void jsonEcritCeQuIlLit() {
        const QByteArray texte = "{\"a\": [\"é\\n\\\"\", true, null, -7], \"b\": {\"c\": []}}";
        const LectureJson l = lireJson(vue(texte));
        QVERIFY(l.valeur);
        const std::string ecrit = ecrireJson(*l.valeur);
        QCOMPARE(QByteArray::fromStdString(ecrit),
                 QByteArray("{\n  \"a\": [\"é\\n\\\"\", true, null, -7],\n  \"b\": {\n    \"c\": []\n  }\n}\n"));
        QCOMPARE(ecrireJson(*lireJson(ecrit).valeur), ecrit);
    }
};

QTEST_GUILESS_MAIN(TestFichierTravail)
#include "test_fichier_travail.moc"
