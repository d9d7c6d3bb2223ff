/*
 * Writes the bilan as « ; »-separated text. champ appends one field and quotes it only when
 * needed. exporterLeBilan lays out the header, then one line per pupil in the vector's order, then
 * the class's line. Each count becomes three fields through comptes, and shares and times go
 * through dixiemesAvecVirgule as tenths.
 */
#include "exportdubilan.h"

#include <algorithm>
#include <optional>

namespace brassolie {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kFinDeLigne = "\r\n";

// `premier` must be set for each line's first field, or a « ; » goes before it. A field « a"b »
// comes out as « "a""b" ».
void champ(std::string& sortie, std::string_view texte, bool premier = false) {
    if (!premier)
        sortie += ';';
    if (texte.find_first_of(";\"\r\n") == std::string_view::npos) {
        sortie += texte;
        return;
    }
    sortie += '"';
    for (const char c : texte) {
        if (c == '"')
            sortie += '"';
        sortie += c;
    }
    sortie += '"';
}

std::string pourcent(Compte c) {
    if (c.repondus <= 0)
        return {};
    // Tenths of a percent, rounded half up: justes × 1000 / repondus + 0.5, floored. For 5 of 8:
    // (10000 + 8) / 16 = 625, « 62,5 ». For 2 of 3: 4003 / 6 = 667.
    return dixiemesAvecVirgule((std::int64_t(c.justes) * 2000 + c.repondus) / (2 * std::int64_t(c.repondus)));
}

std::string minutes(const std::optional<std::int64_t>& ms) {
    if (!ms)
        return {};
    // Tenths of a minute (6000 ms each, 3000 ms the half), rounded half up; a negative time counts
    // as 0. 725000 ms gives 728000 / 6000 = 121, « 12,1 ».
    return dixiemesAvecVirgule((std::max<std::int64_t>(0, *ms) + 3000) / 6000);
}

void comptes(std::string& sortie, const Compte& total, const std::array<Compte, kSortesDeDefiRendu>& parSorte) {
    const auto un = [&](Compte c) {
        champ(sortie, std::to_string(c.justes));
        champ(sortie, std::to_string(c.repondus));
        champ(sortie, pourcent(c));
    };
    un(total);
    // Fifteen fields: the total first, then the kinds in SorteDeDefiRendu's order, which the
    // header's kind columns follow.
    for (const Compte& c : parSorte)
        un(c);
}

} // namespace

std::string dixiemesAvecVirgule(std::int64_t dixiemes) {
    const std::string signe = dixiemes < 0 ? "-" : "";
    const std::int64_t n = dixiemes < 0 ? -dixiemes : dixiemes;
    return signe + std::to_string(n / 10) + ',' + std::to_string(n % 10);
}

std::string exporterLeBilan(const Bilan& bilan) {
    std::string sortie(kBom);
    sortie.reserve(kBom.size() + 256 + 128 * (bilan.eleves.size() + 1));
    champ(sortie, "Nom", true);
    for (const std::string_view e :
         {"Prénom", "Classe", "Exercice", "Réussis du premier coup", "Répondus", "Part réussie (%)"})
        champ(sortie, e);
    for (const std::string_view s : {"Fabriquer", "Quelle part", "Arbre", "Maladie"}) {
        champ(sortie, std::string(s) + " : réussis");
        champ(sortie, std::string(s) + " : répondus");
        champ(sortie, std::string(s) + " : part (%)");
    }
    champ(sortie, "Temps (min)");
    sortie += kFinDeLigne;

    for (const LigneDUnEleve& l : bilan.eleves) {
        champ(sortie, l.nom, true);
        champ(sortie, l.prenom);
        champ(sortie, l.classe);
        champ(sortie, l.exercice);
        comptes(sortie, l.total, l.parSorte);
        champ(sortie, minutes(l.tempsMs));
        sortie += kFinDeLigne;
    }
    champ(sortie, kTouteLaClasse, true);
    // The empty first name and class keep the class's counts under the same columns as the
    // pupils'.
    champ(sortie, "");
    champ(sortie, "");
    champ(sortie, bilan.exercice);
    comptes(sortie, bilan.classe.total, bilan.classe.parSorte);
    champ(sortie, minutes(bilan.classe.tempsMedianMs));
    sortie += kFinDeLigne;
    return sortie;
}

} // namespace brassolie
