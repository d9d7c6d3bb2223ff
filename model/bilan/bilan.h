// « Bilan de la classe »: the pupils' works of one exercise gathered for the teacher. One row per
// pupil (défis right at the first answer out of those answered, in all and per kind, and the time
// spent), the class's row, and the questions the class missed most; beside them the files of
// another exercise, the older files of a pupil who saved twice, and the files that could not be
// read. Plain data in, plain data out: the reader of the files and the window are elsewhere.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brassolie {

enum class SorteDeDefiRendu : std::uint8_t { Fabriquer, QuellePart, Arbre, Maladie };
inline constexpr std::size_t kSortesDeDefiRendu = 4;
inline constexpr std::array<SorteDeDefiRendu, kSortesDeDefiRendu> kToutesLesSortes = {
    SorteDeDefiRendu::Fabriquer, SorteDeDefiRendu::QuellePart, SorteDeDefiRendu::Arbre, SorteDeDefiRendu::Maladie};

// What a pupil's file says of one défi shown to them.
struct ReponseADefi {
    SorteDeDefiRendu sorte = SorteDeDefiRendu::Fabriquer;
    std::string question;              // as the défi asked it: the same words for the whole class
    bool premiereReponseJuste = false;
    int reponses = 0;                  // 0: shown, never answered; it then counts nowhere
    std::int64_t tempsMs = 0;          // from opening the work to the first answer
};

// What one pupil's file says.
struct RenduDUnEleve {
    std::string fichier; // its name, as the teacher sees it
    std::string nom, prenom, classe;
    std::string exercice;         // the exercise's fingerprint (its tree and seed)
    std::int64_t enregistreLe = 0; // the file's save, in ms since the epoch: the latest counts
    std::vector<ReponseADefi> defis;
};

// A file the reader could not read, and the sentence it said why.
struct FichierIlisible {
    std::string fichier;
    std::string phrase;
};

// k défis right at the first answer out of n answered.
struct Compte {
    int justes = 0;
    int repondus = 0;
    bool operator==(const Compte&) const = default;
};

struct LigneDUnEleve {
    std::string fichier;
    std::string nom, prenom, classe, exercice;
    Compte total;
    std::array<Compte, kSortesDeDefiRendu> parSorte{};
    // The time spent: from opening the work to the last défi's first answer. None when nothing
    // was answered.
    std::optional<std::int64_t> tempsMs;
};

// The table's last row: the class's answers summed, so each share is of all the class's answers.
struct LigneDeLaClasse {
    int eleves = 0;
    Compte total;
    std::array<Compte, kSortesDeDefiRendu> parSorte{};
    std::optional<std::int64_t> tempsMedianMs; // of the pupils who answered something
};

// One question of the exercise: how many pupils answered it, how many right at the first answer.
// A pupil who met it again counts once, at their first answer to it.
struct LigneDUneQuestion {
    SorteDeDefiRendu sorte = SorteDeDefiRendu::Fabriquer;
    std::string question;
    Compte eleves;
};

struct RenduAutreExercice {
    std::string fichier, nom, prenom, classe, exercice;
};

// An older file of a pupil who saved more than one: `garde` is the file that counts instead.
struct RenduRemplace {
    std::string fichier, nom, prenom, classe;
    std::string garde;
};

struct ExerciceTrouve {
    std::string exercice;
    int fichiers = 0;
};

struct Bilan {
    std::string exercice;                     // the class's
    std::vector<ExerciceTrouve> exercices;    // every one found, most files first
    std::vector<LigneDUnEleve> eleves;        // by name, then first name, then class
    LigneDeLaClasse classe;
    std::vector<LigneDUneQuestion> questions; // missed most first
    std::vector<RenduAutreExercice> autresExercices;
    std::vector<RenduRemplace> remplaces;
    std::vector<FichierIlisible> illisibles;
};

// The class's exercise is `exercice` when the teacher names one, else the one most files share
// (on a tie, the first fingerprint in byte order). Two files are one pupil's when their name,
// first name and class are the same but for case, accents and blanks (files without a name or
// first name are never one pupil's); the latest save counts, on a tie the first file name in
// byte order. The result does not depend on the order of the files.
Bilan faireLeBilan(std::vector<RenduDUnEleve> rendus, std::vector<FichierIlisible> illisibles = {},
                   const std::optional<std::string>& exercice = std::nullopt);

// --- The table's columns, their order and their texts.

enum class Colonne : std::uint8_t {
    Nom, Prenom, Classe, Exercice, Reussis, Fabriquer, QuellePart, Arbre, Maladie, Temps
};
inline constexpr std::array<Colonne, 10> kToutesLesColonnes = {
    Colonne::Nom,       Colonne::Prenom,     Colonne::Classe, Colonne::Exercice, Colonne::Reussis,
    Colonne::Fabriquer, Colonne::QuellePart, Colonne::Arbre,  Colonne::Maladie,  Colonne::Temps};
enum class Ordre : std::uint8_t { Croissant, Decroissant };

// Whether `a` goes before `b` sorted by this column. Texts in French order; « k sur n » by the
// share right, then by k; times by length. A row with nothing answered (no share, no time) goes
// last in either order.
bool avant(const LigneDUnEleve& a, const LigneDUnEleve& b, Colonne colonne, Ordre ordre);
// Stable: rows equal in this column keep their order, so sorting by one column then another
// gives the second column's order, the first's within it.
void trier(std::vector<LigneDUnEleve>& eleves, Colonne colonne, Ordre ordre);

std::string_view enteteDeColonne(Colonne colonne); // « Nom », « Quelle part ? », « Temps »…
// The cell as the table shows it: « 3 sur 4 », « — » when nothing was answered, « 12 min 5 s ».
std::string texteDeLaCellule(const LigneDUnEleve& eleve, Colonne colonne);
// The class's row: « Toute la classe », the shares « 62 % », the median time.
std::string texteDeLaCelluleDeLaClasse(const LigneDeLaClasse& classe, Colonne colonne);
// One row read aloud: « Émilie Dupont, 5e B : 7 sur 9 du premier coup ; fabriquer 3 sur 4 ;
// arbre 4 sur 5 ; temps 12 min 5 s. », the kinds with nothing answered left out.
std::string texteAccessible(const LigneDUnEleve& eleve);
std::string texteAccessible(const LigneDeLaClasse& classe);
std::string texteAccessible(const LigneDUneQuestion& question);

// The second table's headers: « Question », « Sorte », « Réussie du premier coup ».
inline constexpr std::string_view kEnteteQuestion = "Question";
inline constexpr std::string_view kEnteteSorte = "Sorte";
inline constexpr std::string_view kEnteteReussie = "Réussie du premier coup";
inline constexpr std::string_view kTouteLaClasse = "Toute la classe";

std::string_view nomDeLaSorte(SorteDeDefiRendu sorte);  // « Fabriquer », « Quelle part ? », …
std::string texteDuTemps(std::int64_t ms);              // « 45 s », « 12 min 5 s », « 1 h 7 min »
// The share in whole percent, rounded half up: « 62 % » (a no-break space before %).
std::string texteDeLaPart(Compte compte);

} // namespace brassolie
