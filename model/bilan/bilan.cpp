/*
 * Builds a class report from the pupils' saved files, then sorts and words it for the table and
 * for screen readers. faireLeBilan picks the exercise (the one given, or else the one with the
 * most files) and keeps each pupil's latest file of it. It counts first answers per pupil, per
 * kind of défi, per question and for the whole class, and lists apart the files of other
 * exercises, the files replaced and the unreadable ones. The rows it returns are what trier, avant
 * and the text functions below work on.
 */
#include "bilan.h"

#include "ordrefrancais.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

namespace brassolie {

namespace {

std::size_t rang(SorteDeDefiRendu sorte) { return static_cast<std::size_t>(sorte); }

// The same pupil whatever the case, accents and blanks; none for a file without a name or a first
// name, which stands alone.
std::optional<std::string> cleDeLEleve(const RenduDUnEleve& r) {
    // Both name and first name must survive folding; the class is part of the key, so one name in
    // two classes makes two pupils, while an empty class is allowed.
    std::string nom = replier(r.nom), prenom = replier(r.prenom);
    if (nom.empty() || prenom.empty())
        return std::nullopt;
    return nom + '\x1f' + prenom + '\x1f' + replier(r.classe);
}

// The file that counts of two of one pupil: the latest, then the first name in byte order.
bool plusRecent(const RenduDUnEleve& a, const RenduDUnEleve& b) {
    // Ties on the save time go to the smaller file name, so the file kept does not depend on the
    // order the files were read in.
    if (a.enregistreLe != b.enregistreLe)
        return a.enregistreLe > b.enregistreLe;
    return a.fichier < b.fichier;
}

// A text and its folded form, folded once for a whole sort.
struct Cle {
    std::string_view texte;
    std::string repli;
    // Only a view of the text is kept: the row it comes from must stay alive while the key is
    // compared, which trierParCles ensures by moving rows only after the sort.
    explicit Cle(std::string_view t) : texte(t), repli(replier(t)) {}
    int comparer(const Cle& autre) const {
        if (const int c = comparerLesReplis(repli, autre.repli); c != 0)
            return c;
        // Texts that fold alike still get a fixed order from their raw bytes.
        return texte < autre.texte ? -1 : texte > autre.texte ? 1 : 0;
    }
};

// Sorts `lignes` by keys made once per row, stably.
template <class Ligne, class FaireCle, class Avant>
void trierParCles(std::vector<Ligne>& lignes, FaireCle faireCle, Avant avantCle) {
    using C = decltype(faireCle(lignes.front()));
    // Each row's key is built once, since folding would otherwise run at every comparison; the
    // pairs carry the row's old index so the rows can be moved once, in the new order.
    std::vector<std::pair<C, std::size_t>> cles;
    cles.reserve(lignes.size());
    for (std::size_t i = 0; i < lignes.size(); ++i)
        cles.emplace_back(faireCle(lignes[i]), i);
    std::stable_sort(cles.begin(), cles.end(),
                     [&](const auto& a, const auto& b) { return avantCle(a.first, b.first); });
    std::vector<Ligne> triees;
    triees.reserve(lignes.size());
    for (const auto& c : cles)
        triees.push_back(std::move(lignes[c.second]));
    lignes = std::move(triees);
}

// <0, 0, >0 as a's share right is below, equal to or above b's; both answered something.
int comparerLesParts(Compte a, Compte b) {
    // Compares justes/repondus by cross-multiplying in 64 bits, with no division and no overflow:
    // 2 of 3 against 3 of 5 gives 2*5 - 3*3 = 1, so a is above.
    const std::int64_t d = std::int64_t(a.justes) * b.repondus - std::int64_t(b.justes) * a.repondus;
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}

std::int64_t mediane(std::vector<std::int64_t> v) {
    const std::size_t m = v.size() / 2;
    // nth_element puts the m-th smallest at m and only smaller or equal values before it.
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(m), v.end());
    if (v.size() % 2 == 1)
        return v[m];
    const std::int64_t haut = v[m];
    // With an even count the lower middle is the largest of the first half; the halved difference
    // cannot overflow and rounds down: {10, 20, 30, 40} gives m = 2, bas 20, haut 30, median 25,
    // while {1, 2} gives 1.
    const std::int64_t bas = *std::max_element(v.begin(), v.begin() + std::ptrdiff_t(m));
    return bas + (haut - bas) / 2;
}

std::string entier(std::int64_t n) { return std::to_string(n); }

std::string kSurN(Compte c) { return entier(c.justes) + " sur " + entier(c.repondus); }

std::string_view sorteEnMinuscules(SorteDeDefiRendu sorte) {
    switch (sorte) {
    case SorteDeDefiRendu::Fabriquer: return "fabriquer";
    case SorteDeDefiRendu::QuellePart: return "quelle part";
    case SorteDeDefiRendu::Arbre: return "arbre";
    case SorteDeDefiRendu::Maladie: return "maladie";
    }
    return {};
}

// Only the per-kind columns map to a kind; any other column reaching compteDeLaColonne reads the
// total.
std::optional<SorteDeDefiRendu> sorteDeLaColonne(Colonne colonne) {
    switch (colonne) {
    case Colonne::Fabriquer: return SorteDeDefiRendu::Fabriquer;
    case Colonne::QuellePart: return SorteDeDefiRendu::QuellePart;
    case Colonne::Arbre: return SorteDeDefiRendu::Arbre;
    case Colonne::Maladie: return SorteDeDefiRendu::Maladie;
    default: return std::nullopt;
    }
}

template <class Ligne>
Compte compteDeLaColonne(const Ligne& l, Colonne colonne) {
    if (const auto sorte = sorteDeLaColonne(colonne))
        return l.parSorte[rang(*sorte)];
    return l.total;
}

// Null for columns that are not text, which is how callers choose between text and count
// comparisons.
const std::string* texteDeLaColonne(const LigneDUnEleve& l, Colonne colonne) {
    switch (colonne) {
    case Colonne::Nom: return &l.nom;
    case Colonne::Prenom: return &l.prenom;
    case Colonne::Classe: return &l.classe;
    case Colonne::Exercice: return &l.exercice;
    default: return nullptr;
    }
}

constexpr std::string_view kAucun = "—";

} // namespace

Bilan faireLeBilan(std::vector<RenduDUnEleve> rendus, std::vector<FichierIlisible> illisibles,
                   const std::optional<std::string>& exercice) {
    Bilan bilan;

    // The map orders exercises by name and the stable sort by file count keeps that order among
    // ties, so the default exercise is the most frequent, ties going to the first name in byte
    // order.
    std::map<std::string, int> parExercice;
    for (const RenduDUnEleve& r : rendus)
        ++parExercice[r.exercice];
    for (const auto& [e, n] : parExercice)
        bilan.exercices.push_back({e, n});
    std::stable_sort(bilan.exercices.begin(), bilan.exercices.end(),
                     [](const ExerciceTrouve& a, const ExerciceTrouve& b) { return a.fichiers > b.fichiers; });
    // An exercise given is used even when no file has it; every file then goes to autresExercices.
    if (exercice)
        bilan.exercice = *exercice;
    else if (!bilan.exercices.empty())
        bilan.exercice = bilan.exercices.front().exercice;

    // The class's files, each pupil's latest.
    std::vector<std::size_t> deLaClasse;
    std::vector<std::optional<std::string>> cles(rendus.size());
    std::unordered_map<std::string, std::size_t> garde; // pupil -> the file that counts
    for (std::size_t i = 0; i < rendus.size(); ++i) {
        const RenduDUnEleve& r = rendus[i];
        if (r.exercice != bilan.exercice) {
            bilan.autresExercices.push_back({r.fichier, r.nom, r.prenom, r.classe, r.exercice});
            continue;
        }
        deLaClasse.push_back(i);
        cles[i] = cleDeLEleve(r);
        if (!cles[i])
            continue;
        // The first file of a pupil is kept until a newer one turns up; files with no key never
        // enter this map and always count alone.
        const auto [place, nouveau] = garde.try_emplace(*cles[i], i);
        if (!nouveau && plusRecent(r, rendus[place->second]))
            place->second = i;
    }

    struct Cumul {
        SorteDeDefiRendu sorte;
        std::string_view question; // in `rendus`, which outlive it
        Compte eleves;
        // SIZE_MAX never matches a file index, so a new question counts its first pupil.
        std::size_t dernierEleve = SIZE_MAX; // the last pupil counted, who counts once
    };
    std::vector<Cumul> cumuls;
    // One map per kind: the same words under two kinds are two questions.
    std::array<std::unordered_map<std::string_view, std::size_t>, kSortesDeDefiRendu> parQuestion; // -> cumuls
    std::vector<std::int64_t> temps;

    for (const std::size_t i : deLaClasse) {
        const RenduDUnEleve& r = rendus[i];
        if (cles[i]) {
            const std::size_t g = garde.at(*cles[i]);
            // A pupil's other files are listed as replaced, naming the file that counts instead.
            if (g != i) {
                bilan.remplaces.push_back({r.fichier, r.nom, r.prenom, r.classe, rendus[g].fichier});
                continue;
            }
        }
        LigneDUnEleve ligne;
        ligne.fichier = r.fichier;
        ligne.nom = r.nom;
        ligne.prenom = r.prenom;
        ligne.classe = r.classe;
        ligne.exercice = r.exercice;
        for (const ReponseADefi& d : r.defis) {
            // A défi with no answer is not counted anywhere.
            if (d.reponses <= 0)
                continue;
            // Only the first answer decides right or wrong, whatever the later ones were.
            const int juste = d.premiereReponseJuste ? 1 : 0;
            ++ligne.total.repondus;
            ligne.total.justes += juste;
            ++ligne.parSorte[rang(d.sorte)].repondus;
            ligne.parSorte[rang(d.sorte)].justes += juste;
            // Negative times count as 0, and the row keeps the largest time of its défis; a pupil
            // with no défi counted has no time and is left out of the median.
            const std::int64_t t = std::max<std::int64_t>(0, d.tempsMs);
            ligne.tempsMs = std::max(ligne.tempsMs.value_or(0), t);

            const auto [place, nouvelle] = parQuestion[rang(d.sorte)].try_emplace(d.question, cumuls.size());
            if (nouvelle)
                cumuls.push_back({d.sorte, d.question, {}});
            Cumul& c = cumuls[place->second];
            // A question a file answered twice counts once for that pupil, by its first
            // occurrence.
            if (c.dernierEleve == i)
                continue;
            c.dernierEleve = i;
            ++c.eleves.repondus;
            c.eleves.justes += juste;
        }
        if (ligne.tempsMs)
            temps.push_back(*ligne.tempsMs);
        bilan.eleves.push_back(std::move(ligne));
    }
    // The starting order is by folded name, then first name, class and file name.
    if (!bilan.eleves.empty())
        trierParCles(
            bilan.eleves,
            [](const LigneDUnEleve& l) { return std::array{Cle(l.nom), Cle(l.prenom), Cle(l.classe), Cle(l.fichier)}; },
            [](const auto& a, const auto& b) {
                for (std::size_t k = 0; k < a.size(); ++k)
                    if (const int c = a[k].comparer(b[k]); c != 0)
                        return c < 0;
                return false;
            });

    LigneDeLaClasse& classe = bilan.classe;
    // Class totals are sums over the kept rows, so replaced files are not counted twice.
    classe.eleves = int(bilan.eleves.size());
    for (const LigneDUnEleve& l : bilan.eleves) {
        classe.total.justes += l.total.justes;
        classe.total.repondus += l.total.repondus;
        for (std::size_t s = 0; s < kSortesDeDefiRendu; ++s) {
            classe.parSorte[s].justes += l.parSorte[s].justes;
            classe.parSorte[s].repondus += l.parSorte[s].repondus;
        }
    }
    if (!temps.empty())
        classe.tempsMedianMs = mediane(std::move(temps));

    bilan.questions.reserve(cumuls.size());
    for (const Cumul& c : cumuls)
        bilan.questions.push_back({c.sorte, std::string(c.question), c.eleves});
    // Missed most first: the lowest share, then the most pupils who missed it; then the défis'
    // order of kinds and their words, for a fixed order.
    const auto rateeAvant = [](const LigneDUneQuestion& a, const LigneDUneQuestion& b) {
        if (const int c = comparerLesParts(a.eleves, b.eleves); c != 0)
            return c < 0;
        const int ratesA = a.eleves.repondus - a.eleves.justes, ratesB = b.eleves.repondus - b.eleves.justes;
        if (ratesA != ratesB)
            return ratesA > ratesB;
        if (a.sorte != b.sorte)
            return a.sorte < b.sorte;
        return comparerEnFrancais(a.question, b.question) < 0;
    };
    // No two questions compare equal, since the maps keep each kind's words unique, so the
    // unstable sort still gives a fixed order.
    std::sort(bilan.questions.begin(), bilan.questions.end(), rateeAvant);

    // Side lists are ordered by file name in French order.
    const auto parFichier = [](const auto& a, const auto& b) { return comparerEnFrancais(a.fichier, b.fichier) < 0; };
    std::stable_sort(bilan.autresExercices.begin(), bilan.autresExercices.end(), parFichier);
    std::stable_sort(bilan.remplaces.begin(), bilan.remplaces.end(), parFichier);
    bilan.illisibles = std::move(illisibles);
    std::stable_sort(bilan.illisibles.begin(), bilan.illisibles.end(), parFichier);
    return bilan;
}

bool avant(const LigneDUnEleve& a, const LigneDUnEleve& b, Colonne colonne, Ordre ordre) {
    const bool croissant = ordre == Ordre::Croissant;
    // Both rows share the column, so b's text exists whenever a's does.
    if (const std::string* ta = texteDeLaColonne(a, colonne)) {
        const int c = comparerEnFrancais(*ta, *texteDeLaColonne(b, colonne));
        return croissant ? c < 0 : c > 0;
    }
    if (colonne == Colonne::Temps) {
        // Rows without a time go last in either order.
        if (!a.tempsMs || !b.tempsMs)
            return a.tempsMs && !b.tempsMs;
        return croissant ? *a.tempsMs < *b.tempsMs : *a.tempsMs > *b.tempsMs;
    }
    const Compte ca = compteDeLaColonne(a, colonne), cb = compteDeLaColonne(b, colonne);
    // Rows with nothing answered go last in either order; equal shares then rank by the count
    // right, so 1 of 2 comes before 2 of 4 in increasing order.
    if (ca.repondus == 0 || cb.repondus == 0)
        return ca.repondus != 0 && cb.repondus == 0;
    int c = comparerLesParts(ca, cb);
    if (c == 0)
        c = ca.justes < cb.justes ? -1 : ca.justes > cb.justes ? 1 : 0;
    return croissant ? c < 0 : c > 0;
}

void trier(std::vector<LigneDUnEleve>& eleves, Colonne colonne, Ordre ordre) {
    if (eleves.empty())
        return;
    // Text columns fold each text once through Cle, and ties fall back on the raw text; every
    // other column uses avant stably.
    if (texteDeLaColonne(eleves.front(), colonne)) { // as avant() does, each text folded once
        const bool croissant = ordre == Ordre::Croissant;
        trierParCles(
            eleves, [&](const LigneDUnEleve& l) { return Cle(*texteDeLaColonne(l, colonne)); },
            [&](const Cle& a, const Cle& b) {
                const int c = a.comparer(b);
                return croissant ? c < 0 : c > 0;
            });
        return;
    }
    std::stable_sort(eleves.begin(), eleves.end(),
                     [&](const LigneDUnEleve& a, const LigneDUnEleve& b) { return avant(a, b, colonne, ordre); });
}

std::string_view nomDeLaSorte(SorteDeDefiRendu sorte) {
    switch (sorte) {
    case SorteDeDefiRendu::Fabriquer: return "Fabriquer";
    case SorteDeDefiRendu::QuellePart: return "Quelle part ?";
    case SorteDeDefiRendu::Arbre: return "Arbre";
    case SorteDeDefiRendu::Maladie: return "Maladie";
    }
    return {};
}

std::string_view enteteDeColonne(Colonne colonne) {
    // Kind columns take the kind's display name; any column not listed below is headed as the
    // time.
    if (const auto sorte = sorteDeLaColonne(colonne))
        return nomDeLaSorte(*sorte);
    switch (colonne) {
    case Colonne::Nom: return "Nom";
    case Colonne::Prenom: return "Prénom";
    case Colonne::Classe: return "Classe";
    case Colonne::Exercice: return "Exercice";
    case Colonne::Reussis: return "Réussis du premier coup";
    default: return "Temps";
    }
}

std::string texteDuTemps(std::int64_t ms) {
    // Rounds to the nearest second: 89 500 ms gives 90 s, shown as "1 min 30 s"; past an hour the
    // seconds are dropped, so 3 720 000 ms gives "1 h 2 min".
    const std::int64_t s = (std::max<std::int64_t>(0, ms) + 500) / 1000;
    if (s < 60)
        return entier(s) + " s";
    if (s < 3600)
        return entier(s / 60) + " min" + (s % 60 ? " " + entier(s % 60) + " s" : "");
    const std::int64_t min = s % 3600 / 60;
    return entier(s / 3600) + " h" + (min ? " " + entier(min) + " min" : "");
}

std::string texteDeLaPart(Compte c) {
    if (c.repondus <= 0)
        return std::string(kAucun);
    // Rounds the percentage to the nearest, halves up: 1 of 8 gives 208 / 16 = 13, and 1 of 3
    // gives 203 / 6 = 33; a non-breaking space keeps the sign with its number.
    const std::int64_t pourcent = (std::int64_t(c.justes) * 200 + c.repondus) / (2 * std::int64_t(c.repondus));
    return entier(pourcent) + "\u00A0%";
}

std::string texteDeLaCellule(const LigneDUnEleve& eleve, Colonne colonne) {
    if (const std::string* t = texteDeLaColonne(eleve, colonne))
        return *t;
    if (colonne == Colonne::Temps)
        return eleve.tempsMs ? texteDuTemps(*eleve.tempsMs) : std::string(kAucun);
    const Compte c = compteDeLaColonne(eleve, colonne);
    // Count cells read "k sur n", and a dash when nothing of that column was answered.
    return c.repondus ? kSurN(c) : std::string(kAucun);
}

std::string texteDeLaCelluleDeLaClasse(const LigneDeLaClasse& classe, Colonne colonne) {
    switch (colonne) {
    // The class row names itself in the name column, leaves the other text columns blank, and
    // shows shares as percentages and the median time.
    case Colonne::Nom: return std::string(kTouteLaClasse);
    case Colonne::Prenom:
    case Colonne::Classe:
    case Colonne::Exercice: return {};
    case Colonne::Temps: return classe.tempsMedianMs ? texteDuTemps(*classe.tempsMedianMs) : std::string(kAucun);
    default: return texteDeLaPart(compteDeLaColonne(classe, colonne));
    }
}

std::string texteAccessible(const LigneDUnEleve& eleve) {
    // The name is first name then name, with "Sans nom" when both are empty; only the kinds the
    // pupil answered are listed.
    std::string qui = eleve.prenom;
    if (!qui.empty() && !eleve.nom.empty())
        qui += ' ';
    qui += eleve.nom;
    if (qui.empty())
        qui = "Sans nom";
    if (!eleve.classe.empty())
        qui += ", " + eleve.classe;
    if (eleve.total.repondus == 0)
        return qui + " : aucun défi répondu.";
    std::string t = qui + " : " + kSurN(eleve.total) + " du premier coup";
    for (const SorteDeDefiRendu s : kToutesLesSortes)
        if (const Compte c = eleve.parSorte[rang(s)]; c.repondus)
            t += " ; " + std::string(sorteEnMinuscules(s)) + ' ' + kSurN(c);
    return t + " ; temps " + texteDuTemps(eleve.tempsMs.value_or(0)) + '.';
}

std::string texteAccessible(const LigneDeLaClasse& classe) {
    std::string t(kTouteLaClasse);
    if (classe.total.repondus == 0)
        return t + " : aucun défi répondu.";
    // The class line gives its number of pupils, singular for one, and shares rather than counts.
    t += ", " + entier(classe.eleves) + (classe.eleves > 1 ? " élèves" : " élève") + " : " +
         texteDeLaPart(classe.total) + " du premier coup";
    for (const SorteDeDefiRendu s : kToutesLesSortes)
        if (const Compte c = classe.parSorte[rang(s)]; c.repondus)
            t += " ; " + std::string(sorteEnMinuscules(s)) + ' ' + texteDeLaPart(c);
    return t + " ; temps médian " + texteDuTemps(classe.tempsMedianMs.value_or(0)) + '.';
}

std::string texteAccessible(const LigneDUneQuestion& question) {
    // "élève" stays singular for 0 and 1 right answers, "élèves" from 2 on.
    return question.question + " (" + std::string(sorteEnMinuscules(question.sorte)) + ") : " +
           entier(question.eleves.justes) + (question.eleves.justes > 1 ? " élèves" : " élève") + " sur " +
           entier(question.eleves.repondus) + " du premier coup, " + texteDeLaPart(question.eleves) + '.';
}

} // namespace brassolie
