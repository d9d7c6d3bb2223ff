// The class's results: the table of a small set of works (right at the first answer, right at the
// second, a pupil who saved twice, another exercise, a file that could not be read), and of random
// sets against a plain recount written here, in any order of the files; the sort by each column;
// the French order of names; the texts; the exported file's exact bytes, then read back by a
// small reader written here, fields with « ; », quotes, accents and line breaks.
#include "bilan.h"
#include "exportdubilan.h"
#include "ordrefrancais.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>

using namespace brassolie;

// Registering Colonne and Ordre as metatypes lets tri_data use them as QTest columns and lets tri
// read them back with QFETCH.
Q_DECLARE_METATYPE(brassolie::Colonne)
Q_DECLARE_METATYPE(brassolie::Ordre)

namespace {

using S = SorteDeDefiRendu;

// fromStdString reads the bytes as UTF-8, so accented results compare equal to the accented
// QString literals in the expected texts.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// A reference to the same array, so every helper walks the columns in the order whose headers
// textesPourLecteurDEcran checks, Nom first and Temps last.
constexpr auto& kColonnes = kToutesLesColonnes;

// A row as the table shows it, cells joined by « | ».
QString cellules(const LigneDUnEleve& l) {
    // Empty cells stay as nothing between two bars, as in "Toute la classe||||60 %", so a missing
    // value is still visible in the expected text.
    QStringList c;
    for (const Colonne col : kColonnes)
        c << qs(texteDeLaCellule(l, col));
    return c.join('|');
}

// One string per row, in the order of b.eleves, so the order of the rows is part of every
// comparison.
QStringList lignes(const Bilan& b) {
    QStringList t;
    for (const LigneDUnEleve& l : b.eleves)
        t << cellules(l);
    return t;
}

// Everything a bilan says, for comparing two of them.
QString resume(const Bilan& b) {
    // Rows come first, then each row's file, the class line, the chosen exercise, the questions
    // and the three lists of set-aside files. Because order is kept everywhere, two equal resumes
    // mean the same rows and lists in the same order, not only the same contents.
    QStringList t = lignes(b);
    for (const LigneDUnEleve& l : b.eleves)
        t << qs(l.fichier);
    QStringList classe;
    for (const Colonne col : kColonnes)
        classe << qs(texteDeLaCelluleDeLaClasse(b.classe, col));
    t << classe.join('|') << qs(b.exercice);
    for (const LigneDUneQuestion& q : b.questions)
        t << QString("%1 %2 %3/%4").arg(int(q.sorte)).arg(qs(q.question)).arg(q.eleves.justes).arg(q.eleves.repondus);
    for (const RenduAutreExercice& r : b.autresExercices)
        t << "autre " + qs(r.fichier);
    for (const RenduRemplace& r : b.remplaces)
        t << "remplacé " + qs(r.fichier) + " par " + qs(r.garde);
    for (const FichierIlisible& f : b.illisibles)
        t << "illisible " + qs(f.fichier) + " " + qs(f.phrase);
    return t.join('\n');
}

// The arguments follow ReponseADefi's aggregate order: kind, question, first answer right, number
// of answers, time in ms. A défi with 0 answers counts as never answered.
ReponseADefi defi(S sorte, std::string question, bool juste, int reponses, std::int64_t ms) {
    return {sorte, std::move(question), juste, reponses, ms};
}

const std::string kQ1 = "Fabrique une fille aux yeux bleus.";
const std::string kQ2 = "Parmi les enfants de ce couple, quelle part aura les yeux bleus ?";
const std::string kQ3 = "Qui porte sûrement l'allèle b ?";
const std::string kQ4 = "Quel est le mode de transmission ?";

// Émilie: right at the first answer, then right only at the second, then a défi never answered.
// Zoé saved twice, her name written otherwise the second time; Lucas did another exercise.
std::vector<RenduDUnEleve> petiteClasse() {
    // The fields are file, nom, prénom, classe, exercise, save time and défis. Émilie's third défi
    // has 0 answers, so she is counted as 1 sur 2. Zoé's second file is saved at 2000, after 1000,
    // so martin-2 is kept and martin-1 is replaced. Lucas's E2 is alone against three E1 files.
    return {
        {"dupont.brassolie", "Dupont", "Émilie", "5e B", "E1", 5000,
         {defi(S::Fabriquer, kQ1, true, 1, 90'000), defi(S::QuellePart, kQ2, false, 2, 200'000),
          defi(S::Arbre, kQ3, false, 0, 0)}},
        {"martin-1.brassolie", "Martin", "Zoé", "5e B", "E1", 1000, {defi(S::Fabriquer, kQ1, false, 3, 50'000)}},
        {"martin-2.brassolie", "MARTIN ", "Zoe", "5E  B", "E1", 2000,
         {defi(S::Fabriquer, kQ1, true, 1, 40'000), defi(S::QuellePart, kQ2, true, 1, 70'000),
          defi(S::Maladie, kQ4, false, 2, 300'000)}},
        {"petit.brassolie", "Petit", "Lucas", "5e A", "E2", 3000, {defi(S::Fabriquer, kQ1, true, 1, 10'000)}},
    };
}

// A spreadsheet's reading of the file: the byte-order mark, then records ending in CRLF, fields
// between « ; », quoted ones with doubled quotes. None when the bytes break those rules.
std::optional<std::vector<std::vector<std::string>>> lireCsv(const std::string& octets) {
    // compare(0, 3, bom) on a string shorter than three bytes compares only what is there and is
    // non-zero. An empty or cut export is therefore rejected instead of being read out of range.
    const std::string bom = "\xEF\xBB\xBF";
    if (octets.compare(0, bom.size(), bom) != 0)
        return std::nullopt;
    std::vector<std::vector<std::string>> enregistrements;
    std::vector<std::string> champs;
    std::string champ;
    // Reading starts after the mark, so it is never taken as part of the first header field.
    std::size_t i = bom.size();
    while (i < octets.size()) {
        // A quote only opens a field when it is the first byte of that field. A quote found later
        // in an unquoted field is rejected at the check below.
        if (octets[i] == '"') { // quoted: up to the lone quote
            ++i;
            for (;;) {
                // The bytes end while a quote is still open, so the quoted field was never closed.
                if (i >= octets.size())
                    return std::nullopt;
                if (octets[i] == '"') {
                    // The bounds check comes before looking at i + 1. A doubled quote gives one
                    // quote, so "Le ""Grand""" is read as Le "Grand".
                    if (i + 1 < octets.size() && octets[i + 1] == '"') {
                        champ += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                // Inside quotes, « ; », CR and LF are copied as they stand. This is how "Ligne
                // 1\nLigne 2" and "a\r\nb" come back whole in csvRelu.
                champ += octets[i++];
            }
        } else {
            // After a closing quote this loop is skipped, so a byte after the quote other than « ;
            // » or CRLF falls to the rejection at the end.
            while (i < octets.size() && octets[i] != ';' && octets[i] != '\r') {
                // A bare quote or LF in an unquoted field means the exporter did not quote a field
                // that needed it, and the whole read fails.
                if (octets[i] == '"' || octets[i] == '\n')
                    return std::nullopt;
                champ += octets[i++];
            }
        }
        if (i >= octets.size())
            return std::nullopt; // the last record ends in CRLF too
        // The field is stored before the separator is examined, so « ;; » gives an empty field and
        // the record keeps its full count of 20.
        champs.push_back(std::move(champ));
        champ.clear();
        if (octets[i] == ';') {
            ++i;
        } else if (octets.compare(i, 2, "\r\n") == 0) {
            i += 2;
            enregistrements.push_back(std::move(champs));
            champs.clear();
        } else {
            return std::nullopt;
        }
    }
    // The loop can only end right after a CRLF, since every other way out returns none. A file
    // holding only the mark gives zero records.
    return enregistrements;
}

// A plain recount, for random classes: each work knows which pupil wrote it whatever the spelling.
struct TravailAuHasard {
    // This is the work exactly as it is handed to faireLeBilan.
    RenduDUnEleve rendu;
    // All spellings of one pupil share the same index, so the recount groups works by pupil rather
    // than by how the name was written.
    int eleve; // -1: no name, a pupil of their own
};

} // namespace

// Each private slot is one test. A slot whose name ends in _data supplies the rows of the slot
// with the same name without the suffix.
class TestBilan : public QObject {
    Q_OBJECT

private slots:
    void bilanDUnePetiteClasse_data() {
        QTest::addColumn<QString>("exerciceNomme"); // empty: the one most files share
        QTest::addColumn<QString>("attendu");
        // E1 has three files against one, so it is chosen. Times are the largest answered time:
        // Émilie 200 000 ms is 3 min 20 s, Zoé 300 000 ms is 5 min. The class median is (200 000 +
        // 300 000) / 2 = 250 000 ms, which is 4 min 10 s. The class share is (1 + 2) / (2 + 3) =
        // 60 %. Questions come most missed first: 0/1, then 1/2, then 2/2.
        QTest::newRow("l'exercice de la plupart")
            << QString()
            << "Dupont|Émilie|5e B|E1|1 sur 2|1 sur 1|0 sur 1|—|—|3 min 20 s\n"
               "MARTIN |Zoe|5E  B|E1|2 sur 3|1 sur 1|1 sur 1|—|0 sur 1|5 min\n"
               "dupont.brassolie\nmartin-2.brassolie\n"
               "Toute la classe||||60 %|100 %|50 %|—|0 %|4 min 10 s\nE1\n"
               "3 Quel est le mode de transmission ? 0/1\n"
               "1 Parmi les enfants de ce couple, quelle part aura les yeux bleus ? 1/2\n"
               "0 Fabrique une fille aux yeux bleus. 2/2\n"
               "autre petit.brassolie\n"
               "remplacé martin-1.brassolie par martin-2.brassolie\n"
               "illisible vide.brassolie Ce fichier est vide.";
        // When E2 is named, all three E1 files are "autre". martin-1 is not listed as replaced,
        // because the exercise is checked before duplicates are looked for.
        QTest::newRow("l'exercice que nomme le professeur")
            << "E2"
            << "Petit|Lucas|5e A|E2|1 sur 1|1 sur 1|—|—|—|10 s\n"
               "petit.brassolie\n"
               "Toute la classe||||100 %|100 %|—|—|—|10 s\nE2\n"
               "0 Fabrique une fille aux yeux bleus. 1/1\n"
               "autre dupont.brassolie\nautre martin-1.brassolie\nautre martin-2.brassolie\n"
               "illisible vide.brassolie Ce fichier est vide.";
    }
    void bilanDUnePetiteClasse() {
        QFETCH(QString, exerciceNomme);
        QFETCH(QString, attendu);
        const std::optional<std::string> nomme =
            exerciceNomme.isEmpty() ? std::nullopt : std::optional(exerciceNomme.toStdString());
        std::vector<RenduDUnEleve> rendus = petiteClasse();
        // The unreadable file comes with its phrase as a pair and is expected back unchanged in
        // both rows.
        const Bilan b = faireLeBilan(rendus, {{"vide.brassolie", "Ce fichier est vide."}}, nomme);
        // Only this comparison turns non-breaking spaces into spaces, so the expected text can be
        // written plainly. The permutation checks compare resume to resume, so both sides keep
        // them.
        QCOMPARE(resume(b).replace(QChar(0xA0), ' '), attendu);
        // Whatever the order the folder listed the files in.
        std::sort(rendus.begin(), rendus.end(), [](const auto& x, const auto& y) { return x.fichier < y.fichier; });
        // A do-while runs the check on the sorted order itself before moving to the other
        // permutations.
        do {
            QCOMPARE(resume(faireLeBilan(rendus, {{"vide.brassolie", "Ce fichier est vide."}}, nomme)),
                     resume(b));
        } while (std::next_permutation(rendus.begin(), rendus.end(),
                                       [](const auto& x, const auto& y) { return x.fichier < y.fichier; }));
    }

    void textesPourLecteurDEcran() {
        // With one argument there is no unreadable file and no named exercise. eleves[0] is
        // Émilie, since Dupont sorts before MARTIN.
        const Bilan b = faireLeBilan(petiteClasse());
        // Arbre is missing from Émilie's text because her only Arbre défi was never answered.
        // Maladie appears in the class text through Zoé's 0 sur 1.
        QCOMPARE(qs(texteAccessible(b.eleves[0])),
                 "Émilie Dupont, 5e B : 1 sur 2 du premier coup ; fabriquer 1 sur 1 ; quelle part 0 sur 1 ; "
                 "temps 3 min 20 s.");
        QCOMPARE(qs(texteAccessible(b.classe)),
                 "Toute la classe, 2 élèves : 60\u00A0% du premier coup ; fabriquer 100\u00A0% ; quelle part "
                 "50\u00A0% ; maladie 0\u00A0% ; temps médian 4 min 10 s.");
        // questions[0] is the most missed question, the Maladie one at 0 right out of 1.
        QCOMPARE(qs(texteAccessible(b.questions[0])),
                 "Quel est le mode de transmission ? (maladie) : 0 élève sur 1 du premier coup, 0\u00A0%.");
        // A default row has no name and no answers.
        LigneDUnEleve personne;
        QCOMPARE(qs(texteAccessible(personne)), "Sans nom : aucun défi répondu.");
        // A bilan of no files has a class line with no pupil count.
        QCOMPARE(qs(texteAccessible(faireLeBilan({}).classe)), "Toute la classe : aucun défi répondu.");
        QStringList entetes;
        for (const Colonne c : kColonnes)
            entetes << qs(std::string(enteteDeColonne(c)));
        QCOMPARE(entetes.join('|'),
                 "Nom|Prénom|Classe|Exercice|Réussis du premier coup|Fabriquer|Quelle part ?|Arbre|Maladie|Temps");
    }

    void nombresEnTexte() {
        // Times are rounded to the second: 59 499 gives 59 s, but 59 500 gives 60 s, shown as "1
        // min" with the zero seconds dropped. 4 020 000 ms is 67 min, shown as 1 h 7 min.
        QCOMPARE(qs(texteDuTemps(0)), "0 s");
        QCOMPARE(qs(texteDuTemps(59'499)), "59 s");
        QCOMPARE(qs(texteDuTemps(59'500)), "1 min");
        QCOMPARE(qs(texteDuTemps(725'000)), "12 min 5 s");
        QCOMPARE(qs(texteDuTemps(3'600'000)), "1 h");
        QCOMPARE(qs(texteDuTemps(4'020'000)), "1 h 7 min");
        QCOMPARE(qs(texteDuTemps(-5)), "0 s"); // a clock put back
        QCOMPARE(qs(texteDeLaPart({1, 8})), "13\u00A0%"); // 12,5 rounded half up
        // 2/3 is 66.7 %, which rounds to 67.
        QCOMPARE(qs(texteDeLaPart({2, 3})), "67\u00A0%");
        // With no answer at all, the share is a dash rather than 0 %.
        QCOMPARE(qs(texteDeLaPart({0, 0})), "—");
        // The argument is in tenths, so 625 gives 62,5, and 7 gives 0,7 with the leading zero.
        QCOMPARE(qs(dixiemesAvecVirgule(625)), "62,5");
        QCOMPARE(qs(dixiemesAvecVirgule(7)), "0,7");
    }

    // Random classes: pupils writing their names in several ways, several exercises, saves at the
    // same time, défis met twice, never answered or answered late.
    void bilansAuHasard() {
        // Pupils 1 and 2 differ from pupil 0 only by one letter of the first name or by the class,
        // so they must never be merged with her.
        struct Eleve {
            std::vector<std::array<std::string, 3>> ecritures; // nom, prénom, classe
        };
        const std::vector<Eleve> eleves = {
            {{{"Dupont", "Émilie", "5e B"}, {"DUPONT", "emilie", "5E B"}, {" Dupont ", "Émilie", "5e  B"}}},
            {{{"Dupont", "Émile", "5e B"}}},
            {{{"Dupont", "Émilie", "5e A"}}},
            {{{"Le Gall", "Maël", "5e B"}, {"le gall", "Mael", "5e B"}, {"Le  Gall", "MAËL", "5e B"}}},
            {{{"Nguyen", "Zoé", "5e B"}, {"NGUYEN", "ZOÉ", "5e b"}}},
            {{{"", "Inès", "5e B"}}},
        };
        const std::vector<std::pair<S, std::string>> questions = {
            {S::Fabriquer, kQ1}, {S::Fabriquer, "Fabrique un garçon du groupe O."}, {S::QuellePart, kQ2},
            {S::Arbre, kQ3},     {S::Maladie, kQ4},                                {S::Maladie, "Quel risque ?"}};
        const std::vector<std::string> exercices = {"E1", "E1", "E1", "E2", "E3"};
        // A fixed seed gives the same classes on every run, so a failure can be replayed.
        std::mt19937 hasard(2026);
        // au(n) returns a number from 0 to n - 1.
        const auto au = [&](int n) { return int(hasard() % unsigned(n)); };

        for (int tour = 0; tour < 60; ++tour) {
            std::vector<TravailAuHasard> travaux;
            const int n = 1 + au(14);
            for (int k = 0; k < n; ++k) {
                TravailAuHasard t;
                t.eleve = au(int(eleves.size()));
                const auto& e = eleves[std::size_t(t.eleve)].ecritures;
                const auto& [nom, prenom, classe] = e[std::size_t(au(int(e.size())))];
                // Save times 0 to 3 make ties frequent, which tests the tie-break on the file
                // name. E1 appears three times in exercices, so it usually wins, but E2 or E3
                // sometimes win or tie.
                t.rendu = {"f" + std::to_string(k) + ".brassolie", nom, prenom, classe,
                           exercices[std::size_t(au(int(exercices.size())))], au(4), {}};
                // Inès has no nom. Since k is different for each work, -1 - k gives each of her
                // works its own pupil, so nameless works are never merged.
                if (t.eleve == 5)
                    t.eleve = -1 - k;
                // Zero to seven défis per work, drawn with repeats, so the same question can be
                // met twice in one work.
                for (int d = au(8); d > 0; --d) {
                    const auto& [sorte, q] = questions[std::size_t(au(int(questions.size())))];
                    const int reponses = au(4);
                    // A défi with no answer is never marked right.
                    t.rendu.defis.push_back(defi(sorte, q, reponses > 0 && au(2), reponses, au(1'000'000)));
                }
                travaux.push_back(t);
            }

            // The recount.
            std::map<std::string, int> parExercice;
            for (const TravailAuHasard& t : travaux)
                ++parExercice[t.rendu.exercice];
            std::string exercice;
            int plus = 0;
            for (const auto& [e, c] : parExercice)
                if (c > plus) {
                    exercice = e;
                    plus = c;
                }
            // For each pupil, the latest save is kept. At equal save times the smaller file name
            // wins: f3 and f7 both saved at 2 keep f3 and list f7 as replaced.
            std::map<int, const TravailAuHasard*> garde;
            std::set<std::string> autres, remplaces;
            for (const TravailAuHasard& t : travaux) {
                if (t.rendu.exercice != exercice) {
                    autres.insert(t.rendu.fichier);
                    continue;
                }
                // This is a reference to the map slot, null the first time a pupil is seen, so
                // assigning to it records the kept work.
                const TravailAuHasard*& g = garde[t.eleve];
                if (!g || t.rendu.enregistreLe > g->rendu.enregistreLe ||
                    (t.rendu.enregistreLe == g->rendu.enregistreLe && t.rendu.fichier < g->rendu.fichier)) {
                    if (g)
                        remplaces.insert(g->rendu.fichier);
                    g = &t;
                } else {
                    remplaces.insert(t.rendu.fichier);
                }
            }
            struct Attendu {
                Compte total;
                std::array<Compte, kSortesDeDefiRendu> parSorte{};
                std::optional<std::int64_t> temps;
            };
            std::map<std::string, Attendu> attendus;
            std::map<std::pair<int, std::string>, Compte> parQuestion;
            Compte classe;
            for (const auto& [eleve, t] : garde) {
                Attendu& a = attendus[t->rendu.fichier];
                std::set<std::pair<int, std::string>> vues;
                for (const ReponseADefi& d : t->rendu.defis) {
                    // An unanswered défi counts nowhere: not in the shares, not in the time, not
                    // in the questions.
                    if (d.reponses == 0)
                        continue;
                    const int j = d.premiereReponseJuste;
                    a.total.justes += j;
                    a.total.repondus += 1;
                    a.parSorte[std::size_t(d.sorte)].justes += j;
                    a.parSorte[std::size_t(d.sorte)].repondus += 1;
                    // The time is the largest time among answered défis. It stays empty when the
                    // pupil answered nothing.
                    a.temps = std::max(a.temps.value_or(0), d.tempsMs);
                    // A question met twice counts once in its question line, and the first meeting
                    // decides whether it was right. The pupil's own totals above count both
                    // meetings.
                    if (vues.insert({int(d.sorte), d.question}).second) {
                        parQuestion[{int(d.sorte), d.question}].justes += j;
                        parQuestion[{int(d.sorte), d.question}].repondus += 1;
                    }
                }
                // The class total adds up the pupils' totals, repeated défis included.
                classe.justes += a.total.justes;
                classe.repondus += a.total.repondus;
            }

            std::vector<RenduDUnEleve> rendus;
            for (const TravailAuHasard& t : travaux)
                rendus.push_back(t.rendu);
            const Bilan b = faireLeBilan(rendus);
            QCOMPARE(qs(b.exercice), qs(exercice));
            QCOMPARE(b.eleves.size(), attendus.size());
            for (const LigneDUnEleve& l : b.eleves) {
                QVERIFY(attendus.count(l.fichier));
                const Attendu& a = attendus[l.fichier];
                QCOMPARE(l.total, a.total);
                QVERIFY(l.parSorte == a.parSorte);
                QCOMPARE(l.tempsMs, a.temps);
            }
            for (std::size_t k = 1; k < b.eleves.size(); ++k)
                QVERIFY(!avant(b.eleves[k], b.eleves[k - 1], Colonne::Nom, Ordre::Croissant));
            QCOMPARE(b.classe.total, classe);
            QCOMPARE(b.questions.size(), parQuestion.size());
            for (std::size_t k = 0; k < b.questions.size(); ++k) {
                const LigneDUneQuestion& q = b.questions[k];
                QCOMPARE(q.eleves, (parQuestion[{int(q.sorte), q.question}]));
                if (k > 0) { // missed most first
                    const Compte p = b.questions[k - 1].eleves;
                    // Cross-multiplying compares p.justes/p.repondus with q.justes/q.repondus
                    // without dividing. Every question here has at least one answer, since only
                    // answered défis are counted.
                    QVERIFY(std::int64_t(p.justes) * q.eleves.repondus <= std::int64_t(q.eleves.justes) * p.repondus);
                }
            }
            std::set<std::string> autresVus, remplacesVus;
            for (const auto& r : b.autresExercices)
                autresVus.insert(r.fichier);
            for (const auto& r : b.remplaces) {
                remplacesVus.insert(r.fichier);
                // Each replaced file must point to a file that was kept.
                QVERIFY(attendus.count(r.garde));
            }
            QVERIFY(autresVus == autres);
            QVERIFY(remplacesVus == remplaces);

            // The same generator shuffles the files, and the bilan must not change.
            std::shuffle(rendus.begin(), rendus.end(), hasard);
            QCOMPARE(resume(faireLeBilan(rendus)), resume(b));
        }
    }

    void ordreFrancais_data() {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<int>("signe");
        QTest::newRow("un accent ne renvoie pas à la fin") << QByteArray("Émilie") << QByteArray("Zoé") << -1;
        QTest::newRow("minuscules parmi les majuscules") << QByteArray("zola") << QByteArray("Ébert") << 1;
        QTest::newRow("la lettre d'abord, l'accent ensuite") << QByteArray("Élodie") << QByteArray("Emma") << -1;
        QTest::newRow("ligature") << QByteArray("Œdipe") << QByteArray("Ophélie") << -1;
        QTest::newRow("ligature après la lettre") << QByteArray("Odile") << QByteArray("Œdipe") << -1;
        // In the ß row, equal letters fall back to comparing the bytes.
        QTest::newRow("ß") << QByteArray("Straße") << QByteArray("Strasse") << 1; // same letters, then the bytes
        QTest::newRow("lettres d'Europe") << QByteArray("Łukasz") << QByteArray("Lucie") << 1;
        QTest::newRow("nombres par leur valeur") << QByteArray("5e2") << QByteArray("5e10") << -1;
        QTest::newRow("zéros devant") << QByteArray("5e02") << QByteArray("5e10") << -1;
        QTest::newRow("un blanc avant les lettres") << QByteArray("De La Tour") << QByteArray("Delatour") << -1;
        QTest::newRow("le même nom") << QByteArray("Zoé") << QByteArray("Zoé") << 0;
        QTest::newRow("seulement la casse") << QByteArray("Zoé") << QByteArray("zoé") << -1;
        QTest::newRow("pas de l'UTF-8") << QByteArray("Zo\xE9") << QByteArray("Zoe") << 1;
        QTest::newRow("UTF-8 coupé") << QByteArray("Zo\xC3") << QByteArray("Zo") << 1;
        QTest::newRow("vide") << QByteArray() << QByteArray("A") << -1;
    }
    void ordreFrancais() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(int, signe);
        // Any negative or positive value is reduced to -1 or 1, since only the sign is specified.
        // The second check makes sure that swapping the two arguments flips the sign.
        const auto sg = [](int c) { return c < 0 ? -1 : c > 0 ? 1 : 0; };
        QCOMPARE(sg(comparerEnFrancais(a.toStdString(), b.toStdString())), signe);
        QCOMPARE(sg(comparerEnFrancais(b.toStdString(), a.toStdString())), -signe);
    }

    void replierLesNoms_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("plie");
        // Folding lowers the case, strips accents, trims and collapses all spaces including tabs
        // and non-breaking ones, maps the typographic apostrophe to ' and splits ligatures. Other
        // scripts are left as they are.
        QTest::newRow("casse et accents") << "ÉLÉONORE Ñúñez" << "eleonore nunez";
        QTest::newRow("blancs") << "  Le \t Gall\u00A0 " << "le gall";
        QTest::newRow("apostrophe typographique") << "D\u2019Almeida" << "d'almeida";
        QTest::newRow("ligatures") << "Cœur Æsa" << "coeur aesa";
        QTest::newRow("roumain") << "Ștefan Țurcanu" << "stefan turcanu";
        QTest::newRow("autres écritures gardées") << "Анна" << "Анна";
    }
    void replierLesNoms() {
        QFETCH(QString, texte);
        QFETCH(QString, plie);
        QCOMPARE(qs(replier(texte.toStdString())), plie);
    }

    void tri_data() {
        QTest::addColumn<Colonne>("colonne");
        QTest::addColumn<Ordre>("ordre");
        QTest::addColumn<QString>("attendu");
        // The rows of trier() below, in the order given: a b c d e.
        const auto deux = [](Colonne c, const char* croissant, const char* decroissant) {
            const QString nom(enteteDeColonne(c).data());
            QTest::newRow(qPrintable(nom + " croissant")) << c << Ordre::Croissant << QString(croissant);
            QTest::newRow(qPrintable(nom + " décroissant")) << c << Ordre::Decroissant << QString(decroissant);
        };
        deux(Colonne::Nom, "aedbc", "cbdae");        // two Dupont keep their order
        deux(Colonne::Prenom, "ecadb", "bdace");
        // 5e1, 5e2 and 5e10 compare by the value of their numbers, so b, in 5e10, comes last.
        deux(Colonne::Classe, "daceb", "baced");    // 5e1, 5e2, 5e10
        deux(Colonne::Exercice, "abcde", "abcde");   // all the same: nothing moves
        // e has 0/3, then a has 3/4 and c has 6/8, both 75 %, with the smaller count first, then b
        // with 1/1. In descending order the tie flips to c before a, but d, with nothing answered,
        // stays last.
        deux(Colonne::Reussis, "eacbd", "bcaed");    // 3 sur 4 before 6 sur 8; none answered last
        deux(Colonne::Fabriquer, "eacbd", "caebd");
        deux(Colonne::QuellePart, "cabde", "acbde");
        deux(Colonne::Arbre, "cbade", "bcade");
        deux(Colonne::Maladie, "cabde", "cabde");
        // Time: e 30 s, b 60 s, a 120 s, c 600 s. d has no time and is last in both directions.
        deux(Colonne::Temps, "ebacd", "cabed");
    }
    void tri() {
        QFETCH(Colonne, colonne);
        QFETCH(Ordre, ordre);
        QFETCH(QString, attendu);
        const auto ligne = [](std::string f, std::string nom, std::string prenom, std::string classe, Compte fab,
                              Compte qp, Compte arbre, Compte maladie, std::optional<std::int64_t> ms) {
            // The total is summed from parSorte, so it always agrees with the four kinds.
            LigneDUnEleve l;
            l.fichier = std::move(f);
            l.nom = std::move(nom);
            l.prenom = std::move(prenom);
            l.classe = std::move(classe);
            l.exercice = "E1";
            // The four kinds go in the order Fabriquer, Quelle part, Arbre, Maladie.
            l.parSorte = {fab, qp, arbre, maladie};
            for (const Compte& c : l.parSorte) {
                l.total.justes += c.justes;
                l.total.repondus += c.repondus;
            }
            l.tempsMs = ms;
            return l;
        };
        std::vector<LigneDUnEleve> eleves = {
            ligne("a", "Dupont", "Émilie", "5e2", {1, 1}, {2, 3}, {}, {}, 120'000),
            ligne("b", "Étienne", "Zoé", "5e10", {}, {}, {1, 1}, {}, 60'000),
            ligne("c", "zola", "anna", "5e2", {2, 2}, {1, 2}, {1, 2}, {2, 2}, 600'000),
            ligne("d", "Ébert", "Léa", "5e1", {}, {}, {}, {}, std::nullopt),
            ligne("e", "Dupont", "Adam", "5e2", {0, 3}, {}, {}, {}, 30'000),
        };
        trier(eleves, colonne, ordre);
        QString ordreVu;
        for (const LigneDUnEleve& l : eleves)
            ordreVu += qs(l.fichier);
        QCOMPARE(ordreVu, attendu);
    }

    // The file of two pupils, byte for byte: a name holding « ; », one holding quotes, accents,
    // a kind never answered (an empty share), times in minutes.
    void csvOctetParOctet() {
        // Both files are saved at 1 for E1. Émilie's time is max(90 000, 150 000) = 150 000 ms, or
        // 2,5 min. Zoé's is 100 000 ms, about 1,67, written 1,7. The class median is 125 000 ms,
        // about 2,08, written 2,1. Zoé's two Quelle part questions both count, giving 2;2. Her
        // Arbre, never met, gives 0;0 and an empty share.
        const Bilan b = faireLeBilan({
            {"grand.brassolie", "Le \"Grand\"", "Émilie", "5e B", "E1", 1,
             {defi(S::Fabriquer, kQ1, true, 1, 90'000), defi(S::Arbre, kQ3, false, 2, 150'000)}},
            {"dm.brassolie", "Dupont; Martin", "Zoé", "5e B", "E1", 1,
             {defi(S::QuellePart, kQ2, true, 1, 30'000),
              defi(S::QuellePart, "Quelle part aura le groupe O ?", true, 1, 45'000),
              defi(S::Maladie, kQ4, true, 1, 100'000)}},
        });
        const std::string attendu =
            "\xEF\xBB\xBF"
            "Nom;Prénom;Classe;Exercice;Réussis du premier coup;Répondus;Part réussie (%);"
            "Fabriquer : réussis;Fabriquer : répondus;Fabriquer : part (%);"
            "Quelle part : réussis;Quelle part : répondus;Quelle part : part (%);"
            "Arbre : réussis;Arbre : répondus;Arbre : part (%);"
            "Maladie : réussis;Maladie : répondus;Maladie : part (%);Temps (min)\r\n"
            "\"Dupont; Martin\";Zoé;5e B;E1;3;3;100,0;0;0;;2;2;100,0;0;0;;1;1;100,0;1,7\r\n"
            "\"Le \"\"Grand\"\"\";Émilie;5e B;E1;1;2;50,0;1;1;100,0;0;0;;0;1;0,0;0;0;;2,5\r\n"
            "Toute la classe;;;E1;4;5;80,0;1;1;100,0;2;2;100,0;0;1;0,0;1;1;100,0;2,1\r\n";
        const std::string csv = exporterLeBilan(b);
        // Comparing QByteArrays checks exact bytes, the byte-order mark and CRLF included, with no
        // text decoding.
        QCOMPARE(QByteArray::fromStdString(csv), QByteArray::fromStdString(attendu));
    }

    void csvRelu_data() {
        QTest::addColumn<QString>("nom");
        QTest::newRow("point-virgule") << "Dupont; Martin";
        QTest::newRow("guillemets") << "Le \"Grand\"";
        QTest::newRow("rien que des guillemets") << "\"\"";
        QTest::newRow("guillemet et point-virgule en tête") << "\";x";
        QTest::newRow("accents") << "Ñúñez-Éléonore Œ";
        QTest::newRow("saut de ligne") << "Ligne 1\nLigne 2";
        QTest::newRow("CRLF") << "a\r\nb";
        QTest::newRow("vide") << "";
    }
    void csvRelu() {
        QFETCH(QString, nom);
        const std::string n = nom.toStdString();
        // The same string is used as nom and as classe, and the exercise needs quoting too. 61 000
        // ms is about 1,02 min, written 1,0.
        Bilan b = faireLeBilan({{"x.brassolie", n, "Zoé", n, "E;\"1\"", 1, {defi(S::Arbre, kQ3, true, 1, 61'000)}}});
        const auto lu = lireCsv(exporterLeBilan(b));
        QVERIFY(lu);
        // There are three records: the headers, the pupil and the class line, each with 20 fields.
        QCOMPARE(lu->size(), std::size_t(3));
        for (const auto& enregistrement : *lu)
            QCOMPARE(enregistrement.size(), std::size_t(20));
        const std::vector<std::string>& eleve = (*lu)[1];
        QCOMPARE(qs(eleve[0]), nom);
        QCOMPARE(qs(eleve[1]), "Zoé");
        QCOMPARE(qs(eleve[2]), nom);
        QCOMPARE(qs(eleve[3]), "E;\"1\"");
        QCOMPARE(qs(eleve[4]) + ' ' + qs(eleve[5]) + ' ' + qs(eleve[6]), "1 1 100,0");
        // Fields 13 to 15 are the Arbre columns, following the header order.
        QCOMPARE(qs(eleve[13]) + ' ' + qs(eleve[14]) + ' ' + qs(eleve[15]), "1 1 100,0");
        QCOMPARE(qs(eleve[19]), "1,0");
        QCOMPARE(qs((*lu)[2][0]), "Toute la classe");
        QCOMPARE(qs((*lu)[0][1]), "Prénom");
    }
};

// No QApplication is created. The macro runs every slot of TestBilan.
QTEST_APPLESS_MAIN(TestBilan)
#include "test_bilan.moc"
