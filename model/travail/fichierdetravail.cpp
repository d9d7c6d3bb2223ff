/*
 * Writes a work to JSON text and reads it back. Writing builds a ValeurJson tree from the Travail:
 * the format name and version, the screen, the zoom, the tree's persons and couples, then one
 * record per family with its siblings, its child in progress and its two défi series. Reading
 * first sorts failures into too big, not this program's file, newer version or damaged, then walks
 * the document with a Lecteur. The Lecteur checks each key set, integer range and name against the
 * same tables that writing uses, and stops at the first fault, whose words end the damaged
 * message. The tree, the siblings, each child and each series are then judged by their own rules
 * (Arbre::depuis, Fratrie::depuis, refusDeLEnfant, refusDeLEtat) as soon as that part is read.
 */
#include "fichierdetravail.h"

#include "chances.h"
#include "json.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace brassolie {

namespace {

// The row of a character in every per-character table here, such as kNomsDesCaracteres.
constexpr std::size_t index(Caractere c) { return static_cast<std::size_t>(c); }

// The file's names of the characters, in the recap's order.
constexpr std::array<std::string_view, kNbCaracteres> kNomsDesCaracteres{
    "sexe", "cheveux", "yeux", "nez", "levres", "menton", "groupeSanguin", "rhesus"};
// A screen is written as the name at EcranOuvert's value and read back as the name's position, so
// reordering this table changes what saved files mean; the same holds for the two tables below.
constexpr std::array<std::string_view, 4> kNomsDesEcrans{"depart", "famille1", "famille2", "arbre"};
constexpr std::array<std::string_view, 2> kNomsDesSortes{"fabriquer", "quellePart"};
constexpr std::array<std::string_view, 3> kNomsDesSortesDeLArbre{"quelAlleleDomine", "quelsAlleles", "quellePart"};
// One key shared by both series, written and read through this single constant.
constexpr std::string_view kRangsDesSortes = "rangs";

// Which family's table an allele belongs to: its writing depends on it.
int familleDe(const Allele* allele) {
    // Finds the family by address: the pointer is compared against each family's allele array. A
    // pointer lying in no table, null included, gives 0.
    for (int numero : kFamilles) {
        const auto alleles = familleNumero(numero).alleles;
        if (allele >= alleles.data() && allele < alleles.data() + alleles.size())
            return numero;
    }
    return 0;
}

// The inverse of symbole within one family: the first allele of that character whose symbol
// matches, or nullptr, which the reader reports as an unknown allele.
const Allele* alleleDuSymbole(int famille, Caractere c, std::string_view s) {
    for (const Allele& a : familleNumero(famille).alleles)
        if (a.caractere == c && symbole(a) == s)
            return &a;
    return nullptr;
}

// ---- Writing ----

ValeurJson nomOuNul(const Allele* a) { return a ? ValeurJson::texte(std::string(symbole(*a))) : ValeurJson(); }

// {"sexe": ["X", "Y"], …}: [mother's, father's], or a generation I parent's left and right bars.
ValeurJson ecrireAlleles(const std::array<std::array<const Allele*, 2>, kNbCaracteres>& alleles) {
    // Keys follow kCaracteres; a null side, as in a half-made child, is written as JSON null.
    ValeurJson o = ValeurJson::objet(true);
    for (Caractere c : kCaracteres)
        o.ajouter(std::string(kNomsDesCaracteres[index(c)]),
                  ValeurJson::tableau({nomOuNul(alleles[index(c)][0]), nomOuNul(alleles[index(c)][1])}));
    return o;
}

ValeurJson ecrireEnfant(const Enfant& enfant, ValeurJson o) {
    o.ajouter("alleles", ecrireAlleles(enfant.alleles));
    ValeurJson droite = ValeurJson::tableau();
    // Each character's pair of booleans is written as two integers, 0 or 1; the reader accepts
    // only those two values.
    for (const auto& paire : enfant.aDroite)
        droite.pousser(ValeurJson::tableau({ValeurJson::entier(paire[0]), ValeurJson::entier(paire[1])}));
    o.ajouter("droite", std::move(droite));
    return o;
}

// A founder has no mother or father: null in the file, and the reader then leaves the link unset.
ValeurJson idOuNul(std::optional<int> id) { return id ? ValeurJson::entier(*id) : ValeurJson(); }

ValeurJson ecrirePersonne(const Personne& p) {
    ValeurJson o = ValeurJson::objet();
    o.ajouter("id", ValeurJson::entier(p.id));
    o.ajouter("generation", ValeurJson::entier(p.generation));
    o.ajouter("famille", ValeurJson::entier(p.famille));
    o.ajouter("mere", idOuNul(p.mere));
    o.ajouter("pere", idOuNul(p.pere));
    // Only the first character's alleles name the families, one per side; the reader looks up
    // every character's symbol on side k in the family recorded for that side.
    const auto& premiere = p.alleles[0];
    o.ajouter("famillesDesAlleles", ValeurJson::tableau({ValeurJson::entier(familleDe(premiere[0])),
                                                          ValeurJson::entier(familleDe(premiere[1]))}));
    o.ajouter("alleles", ecrireAlleles(p.alleles));
    return o;
}

// The défis drawn so far per kind, and the score, as both kinds of series keep them.
template <std::size_t N>
void ajouterRangsEtScore(ValeurJson& o, const std::array<int, N>& rangs, int reussis, int repondus) {
    // One integer per kind, in the order of the rangs array, then the two score counters.
    ValeurJson liste = ValeurJson::tableau();
    for (int r : rangs)
        liste.pousser(ValeurJson::entier(r));
    o.ajouter(std::string(kRangsDesSortes), std::move(liste));
    o.ajouter("reussis", ValeurJson::entier(reussis));
    o.ajouter("repondus", ValeurJson::entier(repondus));
}

// A family without a series writes null, which defis() reads back as an empty optional.
ValeurJson ecrireDefis(const std::optional<EtatDeLaSerie>& etat) {
    if (!etat)
        return {};
    ValeurJson o = ValeurJson::objet();
    o.ajouter("graine", ValeurJson::entier(etat->graine));
    // The kind is written by name, the reader turning the name's position back into the enum.
    o.ajouter("sorte", ValeurJson::texte(std::string(kNomsDesSortes[std::size_t(etat->sorte)])));
    o.ajouter("niveau", ValeurJson::entier(etat->niveau));
    ajouterRangsEtScore(o, etat->rangs, etat->reussis, etat->repondus);
    o.ajouter("decideAuTirage", ValeurJson::booleen(etat->decideAuTirage));
    o.ajouter("repondu", ValeurJson::booleen(etat->repondu));
    o.ajouter("gagne", ValeurJson::booleen(etat->gagne));
    o.ajouter("reponseMontree", ValeurJson::booleen(etat->reponseMontree));
    return o;
}

// The same layout as ecrireDefis, without a level, and with defiTire in place of the family
// series' own flags.
ValeurJson ecrireDefisDeLArbre(const std::optional<EtatDeLaSerieDeLArbre>& etat) {
    if (!etat)
        return {};
    ValeurJson o = ValeurJson::objet();
    o.ajouter("graine", ValeurJson::entier(etat->graine));
    o.ajouter("sorte", ValeurJson::texte(std::string(kNomsDesSortesDeLArbre[std::size_t(etat->sorte)])));
    ajouterRangsEtScore(o, etat->rangs, etat->reussis, etat->repondus);
    o.ajouter("defiTire", ValeurJson::booleen(etat->defiTire));
    o.ajouter("repondu", ValeurJson::booleen(etat->repondu));
    o.ajouter("gagne", ValeurJson::booleen(etat->gagne));
    return o;
}

// Each sibling is written as auHasard, then its tree id if it has one, then the alleles and droite
// that ecrireEnfant adds to that same object.
ValeurJson ecrireFamille(const TravailDUneFamille& f) {
    ValeurJson o = ValeurJson::objet();
    ValeurJson fratrie = ValeurJson::tableau();
    for (const EnfantDeLaFratrie& e : f.fratrie) {
        ValeurJson enfant = ValeurJson::objet(true);
        enfant.ajouter("auHasard", ValeurJson::booleen(e.auHasard));
        // The key is written only for a child put in the tree; when it is absent the reader leaves
        // dansLArbre empty.
        if (e.dansLArbre)
            enfant.ajouter("arbre", ValeurJson::entier(*e.dansLArbre));
        fratrie.pousser(ecrireEnfant(e.enfant, std::move(enfant)));
    }
    o.ajouter("fratrie", std::move(fratrie));
    o.ajouter("enfantEnCours", ecrireEnfant(f.enfantEnCours, ValeurJson::objet()));
    o.ajouter("defis", ecrireDefis(f.defis));
    o.ajouter("defisDeLArbre", ecrireDefisDeLArbre(f.defisDeLArbre));
    o.ajouter("arbreChoisi", ValeurJson::booleen(f.arbreChoisi));
    return o;
}

// ---- Reading ----

// Reads one part after the other, through views of the document read; the first fault found
// stops it and is kept, in a few words.
class Lecteur {
public:
    // `taille`: the file's, which bounds what its lists can hold; `version`: its format's.
    Lecteur(std::size_t taille, int version) : taille_(taille), version_(version) {}

    // The first fault's words, or empty while nothing has gone wrong.
    const std::string& erreur() const { return erreur_; }

    // Only the first fault is kept; it always returns false, so a check can end with `return
    // faute(...)`.
    bool faute(std::string texte) {
        if (erreur_.empty())
            erreur_ = std::move(texte);
        return false;
    }

    // A name from the file, quoted: cut short and without control characters, since any file may
    // put anything there.
    static std::string cite(std::string_view nom) {
        // At most 24 bytes are kept before the « … », cut only where a letter begins, so a UTF-8
        // letter is never split. Example: a 30-letter ASCII key keeps 24 letters; 23 ASCII bytes
        // followed by a two-byte letter keep 25 bytes before stopping.
        constexpr std::size_t kLongueurMax = 24;
        std::string court;
        for (std::size_t i = 0; i < nom.size(); ++i) {
            const auto c = static_cast<unsigned char>(nom[i]);
            // A byte of the form 10xxxxxx continues a UTF-8 letter; every other byte starts one.
            const bool debutDeLettre = (c & 0xC0u) != 0x80u;
            if (debutDeLettre && court.size() >= kLongueurMax) {
                court += "…";
                break;
            }
            // Control bytes and DEL become '?', so a quoted name cannot break the message's line.
            court += c < 0x20 || c == 0x7F ? '?' : char(c);
        }
        return "« " + court + " »";
    }

    // Exactly these keys, in any order, and perhaps the `facultatives`, which older files lack.
    bool cles(VueJson v, std::string_view nom, std::initializer_list<std::string_view> attendues,
              std::initializer_list<std::string_view> facultatives = {}) {
        // After this returns true, every required key is present, which is why callers dereference
        // v.membre(...) on those keys without checking.
        if (v.sorte() != SorteJson::Objet)
            return faute(cite(nom) + " n'est pas un objet");
        const auto connue = [](std::initializer_list<std::string_view> l, std::string_view cle) {
            return std::find(l.begin(), l.end(), cle) != l.end();
        };
        // Unknown keys are refused before missing ones, so a misspelt key is reported under its
        // own name.
        for (const MembreJson m : v.membres())
            if (!connue(attendues, m.cle) && !connue(facultatives, m.cle))
                return faute("la clé " + cite(m.cle) + " est inconnue");
        for (std::string_view cle : attendues)
            if (!v.membre(cle))
                return faute("il manque " + cite(cle));
        return true;
    }

    // Both bounds are inclusive; a value that is not an integer and one out of range get different
    // messages.
    bool entier(VueJson v, std::string_view nom, std::int64_t min, std::int64_t max, std::int64_t& n) {
        const auto e = v.enEntier();
        if (!e)
            return faute(cite(nom) + " n'est pas un nombre entier");
        if (*e < min || *e > max)
            return faute(cite(nom) + " n'est pas dans les limites");
        n = *e;
        return true;
    }
    // Reads through the 64-bit overload; the cast to int keeps the value whenever min and max fit
    // in an int.
    bool entier(VueJson v, std::string_view nom, std::int64_t min, std::int64_t max, int& n) {
        std::int64_t e = 0;
        if (!entier(v, nom, min, max, e))
            return false;
        n = int(e);
        return true;
    }

    bool booleen(VueJson v, std::string_view nom, bool& b) {
        const auto e = v.enBooleen();
        if (!e)
            return faute(cite(nom) + " n'est ni vrai ni faux");
        b = *e;
        return true;
    }

    // The text must equal one of the names exactly; i is its position in the table, which the
    // callers cast to their enum.
    template <std::size_t N>
    bool nom(VueJson v, std::string_view cle, const std::array<std::string_view, N>& noms, std::size_t& i) {
        const auto t = v.enTexte();
        if (!t)
            return faute(cite(cle) + " n'est pas un texte");
        const auto trouve = std::find(noms.begin(), noms.end(), *t);
        if (trouve == noms.end())
            return faute(cite(cle) + " vaut " + cite(*t) + ", qui est inconnu");
        i = std::size_t(trouve - noms.begin());
        return true;
    }

    // A taille of 0 accepts any length. The result is empty whenever any fault has been recorded,
    // this one or an earlier one.
    std::optional<ElementsJson> tableau(VueJson v, std::string_view nom, std::size_t taille = 0) {
        if (v.sorte() != SorteJson::Tableau)
            faute(cite(nom) + " n'est pas une liste");
        else if (taille && v.elements().size() != taille)
            faute(cite(nom) + " n'a pas " + std::to_string(taille) + " éléments");
        return erreur_.empty() ? std::optional(v.elements()) : std::nullopt;
    }

    // {"sexe": [m, p], …}; `familles` tells whose writing each side's alleles use; null only
    // where `incomplet` allows it.
    bool alleles(VueJson v, std::array<int, 2> familles, bool incomplet,
                 std::array<std::array<const Allele*, 2>, kNbCaracteres>& sortie) {
        // A character missing, an unknown character, a pair that is not two long, or a side that
        // is not text (or null where allowed) each stop the reading.
        if (v.sorte() != SorteJson::Objet)
            return faute(cite("alleles") + " n'est pas un objet");
        for (const MembreJson m : v.membres())
            if (std::find(kNomsDesCaracteres.begin(), kNomsDesCaracteres.end(), m.cle) == kNomsDesCaracteres.end())
                return faute("le caractère " + cite(m.cle) + " est inconnu");
        for (Caractere c : kCaracteres) {
            const std::string_view nomDuCaractere = kNomsDesCaracteres[index(c)];
            const auto paire = v.membre(nomDuCaractere);
            if (!paire)
                return faute("il manque le caractère " + cite(nomDuCaractere));
            const auto deux = tableau(*paire, nomDuCaractere, 2);
            if (!deux)
                return false;
            auto cote = deux->begin();
            for (std::size_t k = 0; k < 2; ++k, ++cote) {
                const VueJson a = *cote;
                // A null side is kept only for a child that may be half made; a person of the tree
                // must have every allele.
                if (a.estNul() && incomplet) {
                    sortie[index(c)][k] = nullptr;
                    continue;
                }
                const auto s = a.enTexte();
                if (!s)
                    return faute("un allèle de " + cite(nomDuCaractere) + " n'est pas un texte");
                // Side k is looked up in familles[k]'s table, as the writing recorded it.
                sortie[index(c)][k] = alleleDuSymbole(familles[k], c, *s);
                if (!sortie[index(c)][k])
                    return faute("l'allèle " + cite(*s) + " de " + cite(nomDuCaractere) + " est inconnu");
            }
        }
        return true;
    }

    // Whole or half made: whether a sibling must be whole is the siblings' rule.
    bool enfant(VueJson v, const Famille& famille, Enfant& e) {
        // The caller must already have checked that « alleles » and « droite » are present, since
        // both are dereferenced here; both sides of a child use the family's own table.
        const int f = famille.numero;
        if (!alleles(*v.membre("alleles"), {f, f}, true, e.alleles))
            return false;
        const auto droite = tableau(*v.membre("droite"), "droite", kNbCaracteres);
        if (!droite)
            return false;
        auto caractere = droite->begin();
        for (std::size_t c = 0; c < kNbCaracteres; ++c, ++caractere) {
            const auto paire = tableau(*caractere, "droite", 2);
            if (!paire)
                return false;
            auto parent = paire->begin();
            for (std::size_t p = 0; p < 2; ++p, ++parent) {
                int cote = 0;
                if (!entier(*parent, "droite", 0, 1, cote))
                    return false;
                // 1 means true, 0 means false; anything else was refused just above.
                e.aDroite[c][p] = cote == 1;
            }
        }
        // The file holds no looks; e is replaced by avecSesPhenotypes's result before
        // refusDeLEnfant judges it.
        e = avecSesPhenotypes(famille, e);
        if (const auto refus = refusDeLEnfant(famille, e))
            return faute(std::string(*refus));
        return true;
    }

    bool personne(VueJson v, Personne& p) {
        // Exactly these seven keys, so persons accept no optional ones.
        if (!cles(v, "personne", {"id", "generation", "famille", "mere", "pere", "famillesDesAlleles", "alleles"}))
            return false;
        // The tree gives no id beyond this: every tree it makes can be read back.
        constexpr std::int64_t kIdMax = Arbre::kIdMax;
        constexpr std::int64_t kGenerationMax = 1000;
        if (!entier(*v.membre("id"), "id", 1, kIdMax, p.id) ||
            !entier(*v.membre("generation"), "generation", 1, kGenerationMax, p.generation) ||
            !entier(*v.membre("famille"), "famille", 0, 2, p.famille))
            return false;
        // Each parent link is either null, left unset as for a founder, or an id from 1 to kIdMax;
        // whether that person exists is for Arbre::depuis to judge.
        for (const auto& [cle, lien] : {std::pair{"mere", &p.mere}, std::pair{"pere", &p.pere}}) {
            const VueJson id = *v.membre(cle);
            if (id.estNul())
                continue;
            int n = 0;
            if (!entier(id, cle, 1, kIdMax, n))
                return false;
            *lien = n;
        }
        // Each side's family must be 1 or 2, while the person's own famille may also be 0.
        const auto familles = tableau(*v.membre("famillesDesAlleles"), "famillesDesAlleles", 2);
        if (!familles)
            return false;
        std::array<int, 2> f{};
        auto cote = familles->begin();
        for (std::size_t k = 0; k < 2; ++k, ++cote)
            if (!entier(*cote, "famillesDesAlleles", 1, 2, f[k]))
                return false;
        // Here incomplet is false, so every allele of a person must be there.
        return alleles(*v.membre("alleles"), f, false, p.alleles);
    }

    // Reads the persons and couples, then rebuilds the tree through Arbre::depuis, which decides
    // whether they form a tree.
    bool arbre(VueJson v, Travail& t) {
        if (!cles(v, "arbre", {"personnes", "couples"}))
            return false;
        const auto personnes = tableau(*v.membre("personnes"), "personnes");
        // Couples are looked at only when the persons were a list; a failure of either leaves
        // couples empty and ends the reading here.
        const auto couples = personnes ? tableau(*v.membre("couples"), "couples") : std::nullopt;
        if (!couples)
            return false;
        // More than the tree holds is refused by the tree; this only spares reading them.
        constexpr std::size_t kBienTrop = 1000;
        if (personnes->size() > kBienTrop || couples->size() > kBienTrop)
            return faute("l'arbre a plus de personnes, de couples ou d'enfants que le programme n'en fait");
        std::vector<Personne> lues;
        // The reservation is bounded by the file's size. Example: a 10 000-byte file claiming 900
        // persons reserves room for 50.
        lues.reserve(fichesAuPlus(personnes->size(), kBienTrop));
        for (const VueJson p : *personnes) {
            Personne lue{};
            if (!personne(p, lue))
                return false;
            lues.push_back(std::move(lue));
        }
        std::vector<CoupleDeLArbre> liens;
        liens.reserve(couples->size());
        for (const VueJson c : *couples) {
            const auto deux = tableau(c, "couples", 2);
            CoupleDeLArbre couple{};
            // Each couple is [mother's id, father's id], both at least 1; whether they name
            // persons is left to Arbre::depuis.
            if (!deux || !entier((*deux)[0], "couples", 1, std::numeric_limits<int>::max(), couple.mere) ||
                !entier((*deux)[1], "couples", 1, std::numeric_limits<int>::max(), couple.pere))
                return false;
            liens.push_back(couple);
        }
        std::string refus;
        // The work takes its persons and couples from the rebuilt tree, not from the lists read,
        // and a refusal's text becomes the fault.
        const auto restaure = Arbre::depuis(std::move(lues), std::move(liens), &refus);
        if (!restaure)
            return faute(refus);
        t.personnes = restaure->personnes();
        t.couples = restaure->couples();
        return true;
    }

    // A series' seed and the kind of the défi shown.
    template <std::size_t N, typename Sorte>
    bool graineEtSorte(VueJson v, const std::array<std::string_view, N>& sortes, std::uint32_t& graine, Sorte& sorte) {
        // The seed must fit in 32 bits unsigned, so it is read as a 64-bit integer before
        // narrowing.
        std::int64_t g = 0;
        std::size_t s = 0;
        if (!entier(*v.membre("graine"), "graine", 0, std::numeric_limits<std::uint32_t>::max(), g) ||
            !nom(*v.membre("sorte"), "sorte", sortes, s))
            return false;
        graine = std::uint32_t(g);
        sorte = static_cast<Sorte>(s);
        return true;
    }

    // The défis drawn so far per kind, and the score; whether they add up is the series' rule.
    template <std::size_t N>
    bool rangsEtScore(VueJson v, int rangMax, std::array<int, N>& rangs, int& reussis, int& repondus) {
        // Exactly N ranks, each from 0 to rangMax.
        const auto liste = tableau(*v.membre(kRangsDesSortes), kRangsDesSortes, N);
        if (!liste)
            return false;
        auto rang = liste->begin();
        for (std::size_t k = 0; k < N; ++k, ++rang)
            if (!entier(*rang, kRangsDesSortes, 0, rangMax, rangs[k]))
                return false;
        // Each counter is capped at all ranks at their maximum: with a rangMax of 100 and N of 3,
        // up to 300.
        const std::int64_t scoreMax = std::int64_t(rangMax) * std::int64_t(N);
        return entier(*v.membre("reussis"), "reussis", 0, scoreMax, reussis) &&
               entier(*v.membre("repondus"), "repondus", 0, scoreMax, repondus);
    }

    // Null means the family has no series yet; otherwise all ten keys must be there, and
    // refusDeLEtat judges whether they fit together.
    bool defis(VueJson v, std::optional<EtatDeLaSerie>& sortie) {
        if (v.estNul())
            return true;
        if (!cles(v, "defis", {"graine", "sorte", "niveau", kRangsDesSortes, "reussis", "repondus", "decideAuTirage",
                               "repondu", "gagne", "reponseMontree"}))
            return false;
        EtatDeLaSerie e;
        if (!graineEtSorte(v, kNomsDesSortes, e.graine, e.sorte) ||
            !entier(*v.membre("niveau"), "niveau", kNiveauMin, kNiveauMax, e.niveau) ||
            !rangsEtScore(v, EtatDeLaSerie::kRangMax, e.rangs, e.reussis, e.repondus) ||
            !booleen(*v.membre("decideAuTirage"), "decideAuTirage", e.decideAuTirage) ||
            !booleen(*v.membre("repondu"), "repondu", e.repondu) || !booleen(*v.membre("gagne"), "gagne", e.gagne) ||
            !booleen(*v.membre("reponseMontree"), "reponseMontree", e.reponseMontree))
            return false;
        if (const auto refus = refusDeLEtat(e))
            return faute(std::string(*refus));
        sortie = e;
        return true;
    }

    // The same as defis() for the tree's series, with its own eight keys and kinds.
    bool defisDeLArbre(VueJson v, std::optional<EtatDeLaSerieDeLArbre>& sortie) {
        if (v.estNul())
            return true;
        if (!cles(v, "defisDeLArbre",
                  {"graine", "sorte", kRangsDesSortes, "reussis", "repondus", "defiTire", "repondu", "gagne"}))
            return false;
        EtatDeLaSerieDeLArbre e;
        if (!graineEtSorte(v, kNomsDesSortesDeLArbre, e.graine, e.sorte) ||
            !rangsEtScore(v, EtatDeLaSerieDeLArbre::kRangMax, e.rangs, e.reussis, e.repondus) ||
            !booleen(*v.membre("defiTire"), "defiTire", e.defiTire) ||
            !booleen(*v.membre("repondu"), "repondu", e.repondu) || !booleen(*v.membre("gagne"), "gagne", e.gagne))
            return false;
        if (const auto refus = refusDeLEtat(e))
            return faute(std::string(*refus));
        sortie = e;
        return true;
    }

    bool famille(VueJson v, const Famille& famille, TravailDUneFamille& f) {
        // The défis on the tree came after the first files: absent, they are as in a new work.
        if (!cles(v, "famille", {"fratrie", "enfantEnCours", "defis"}, {"defisDeLArbre", "arbreChoisi"}))
            return false;
        const auto fratrie = tableau(*v.membre("fratrie"), "fratrie");
        if (!fratrie)
            return false;
        // The number of children reserved is bounded both by Fratrie::kEnfantsMax and by the
        // file's size.
        f.fratrie.reserve(fichesAuPlus(fratrie->size(), Fratrie::kEnfantsMax));
        // Since version 2, a child put in the tree says which person of the tree it is.
        for (const VueJson e : *fratrie) {
            EnfantDeLaFratrie lu{};
            // Version 1 files may not carry « arbre »; version 2 and later may.
            const bool connues = version_ >= 2 ? cles(e, "fratrie", {"auHasard", "alleles", "droite"}, {"arbre"})
                                               : cles(e, "fratrie", {"auHasard", "alleles", "droite"});
            if (!connues ||
                !booleen(*e.membre("auHasard"), "auHasard", lu.auHasard) || !enfant(e, famille, lu.enfant))
                return false;
            // A tree id is only checked for range here; liens() later checks that the person
            // matches.
            if (const auto id = e.membre("arbre")) {
                int n = 0;
                if (!entier(*id, "arbre", 1, Arbre::kIdMax, n))
                    return false;
                lu.dansLArbre = n;
            }
            f.fratrie.push_back(lu);
        }
        std::string refus;
        // The siblings are judged as a whole by Fratrie::depuis, and its refusal becomes the
        // fault.
        if (!Fratrie::depuis(famille, f.fratrie, &refus))
            return faute(refus);
        const VueJson enCours = *v.membre("enfantEnCours");
        // The child in progress may be half made, and must have exactly « alleles » and « droite
        // ».
        if (!cles(enCours, "enfantEnCours", {"alleles", "droite"}) || !enfant(enCours, famille, f.enfantEnCours) ||
            !defis(*v.membre("defis"), f.defis))
            return false;
        // Absent or null, the tree series is left as the Travail already had it.
        if (const auto arbre = v.membre("defisDeLArbre"); arbre && !defisDeLArbre(*arbre, f.defisDeLArbre))
            return false;
        const auto choisi = v.membre("arbreChoisi");
        // Absent, arbreChoisi keeps its value in the Travail.
        return !choisi || booleen(*choisi, "arbreChoisi", f.arbreChoisi);
    }

    bool travail(VueJson v, Travail& t) {
        // Format and version were checked by lireTravail; here they only need to be among the
        // keys.
        if (!cles(v, "travail", {"format", "version", "exercice", "ecran", "zoom", "arbre", "familles"}))
            return false;
        std::size_t ecran = 0;
        if (!booleen(*v.membre("exercice"), "exercice", t.exercice) ||
            !nom(*v.membre("ecran"), "ecran", kNomsDesEcrans, ecran) ||
            !entier(*v.membre("zoom"), "zoom", Travail::kZoomMin, Travail::kZoomMax, t.zoom))
            return false;
        // The screen's position in kNomsDesEcrans is cast back to the enum.
        t.ecran = static_cast<EcranOuvert>(ecran);
        // The tree is read before the families, since liens() checks each family's siblings
        // against t.personnes.
        if (!arbre(*v.membre("arbre"), t))
            return false;
        // Exactly one record per family, each at the position rangDeLaFamille gives.
        const auto familles = tableau(*v.membre("familles"), "familles", kFamilles.size());
        if (!familles)
            return false;
        // Each family's links to the tree are checked as soon as that family is read.
        for (int numero : kFamilles)
            if (!famille((*familles)[std::size_t(rangDeLaFamille(numero))], familleNumero(numero),
                         t.familles[rangDeLaFamille(numero)]) ||
                !liens(t, numero))
                return false;
        return true;
    }

    // A child of the siblings put in the tree is that person of the tree: a child of the same
    // couple, with the same alleles.
    bool liens(const Travail& t, int numero) {
        // Only siblings with a tree id are checked. The person must exist, be of generation 2 and
        // of this family, and carry the alleles that Personne::enfantDeLaFamille gives for the
        // sibling.
        for (const EnfantDeLaFratrie& e : t.familles[rangDeLaFamille(numero)].fratrie) {
            if (!e.dansLArbre)
                continue;
            const auto p = std::find_if(t.personnes.begin(), t.personnes.end(),
                                        [&](const Personne& q) { return q.id == *e.dansLArbre; });
            if (p == t.personnes.end() || p->generation != 2 || p->famille != numero ||
                p->alleles != Personne::enfantDeLaFamille(familleNumero(numero), e.enfant).alleles)
                return faute("un enfant de la fratrie n'est pas celui de l'arbre qu'il dit être");
        }
        return true;
    }

private:
    // A person's or a child's record takes more than this however it is written: a list's
    // length alone, which any file may claim, reserves no more than its file can hold.
    static constexpr std::size_t kOctetsParFicheMin = 200;
    // The smallest of the claimed count, the cap and the file's size divided by 200 bytes, so a
    // huge claimed length in a small file reserves little.
    std::size_t fichesAuPlus(std::size_t annoncees, std::size_t plafond) const {
        return std::min({annoncees, plafond, taille_ / kOctetsParFicheMin});
    }

    std::size_t taille_;
    int version_;
    std::string erreur_;
};

// No work, only the phrase to show.
LectureDeTravail refus(std::string_view phrase) { return {std::nullopt, std::string(phrase)}; }
// A damaged file: kAbime followed by what is wrong and a full stop.
LectureDeTravail abime(std::string_view quoi) { return refus(std::string(kAbime) + std::string(quoi) + "."); }

// A file that starts as this program's files do, broken further on, is one of ours damaged;
// anything else is some other file.
bool commeUnTravail(std::string_view octets) {
    // A file is recognised as ours in either of two ways: it is shorter than this header and is a
    // beginning of it, as in a file cut short early; or its first non-blank character is '{' and
    // the quoted format name appears within its first 256 bytes.
    std::string entete = "{\n  \"format\": \"";
    entete += kFormatDuTravail;
    entete += '"';
    // Example: a file holding only `{\n  "for` is a beginning of the header and counts as ours.
    if (octets.size() < entete.size() && std::string_view(entete).starts_with(octets))
        return true;
    std::string nom = "\"";
    nom += kFormatDuTravail;
    nom += '"';
    const auto debut = octets.find_first_not_of(" \t\r\n");
    constexpr std::size_t kDebutDuFichier = 256;
    return debut != std::string_view::npos && octets[debut] == '{' &&
           octets.substr(0, kDebutDuFichier).find(nom) != std::string_view::npos;
}

} // namespace

// Keys are written in this order, though the reader accepts any order; the version written is
// always kVersionDuTravail.
std::string ecrireTravail(const Travail& travail) {
    ValeurJson racine = ValeurJson::objet();
    racine.ajouter("format", ValeurJson::texte(std::string(kFormatDuTravail)));
    racine.ajouter("version", ValeurJson::entier(kVersionDuTravail));
    racine.ajouter("exercice", ValeurJson::booleen(travail.exercice));
    racine.ajouter("ecran", ValeurJson::texte(std::string(kNomsDesEcrans[std::size_t(travail.ecran)])));
    racine.ajouter("zoom", ValeurJson::entier(travail.zoom));
    ValeurJson arbre = ValeurJson::objet();
    ValeurJson personnes = ValeurJson::tableau();
    for (const Personne& p : travail.personnes)
        personnes.pousser(ecrirePersonne(p));
    arbre.ajouter("personnes", std::move(personnes));
    ValeurJson couples = ValeurJson::tableau();
    for (const CoupleDeLArbre& c : travail.couples)
        couples.pousser(ValeurJson::tableau({ValeurJson::entier(c.mere), ValeurJson::entier(c.pere)}));
    arbre.ajouter("couples", std::move(couples));
    racine.ajouter("arbre", std::move(arbre));
    ValeurJson familles = ValeurJson::tableau();
    for (const TravailDUneFamille& f : travail.familles)
        familles.pousser(ecrireFamille(f));
    racine.ajouter("familles", std::move(familles));
    return ecrireJson(racine);
}

LectureDeTravail lireTravail(std::string_view octets) {
    // The size is checked before any parsing, so an oversized file is never parsed.
    if (octets.size() > kTailleMaxDUnTravail)
        return refus(kTropGros);
    // A file of nothing but blanks is counted as one of ours, damaged.
    if (octets.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return abime("il est vide");
    const LectureJson json = lireJson(octets);
    if (!json.valeur) {
        // A file that fails to parse is only called damaged if it looks like ours; otherwise it is
        // some other file.
        if (!commeUnTravail(octets))
            return refus(kPasUnTravail);
        // Each parse error has its own words; a syntax error falls through to the general message
        // below.
        switch (json.erreur->sorte) {
        case ErreurJson::Sorte::Coupe: return abime("il s'arrête avant la fin");
        case ErreurJson::Sorte::TropImbrique: return abime("il a trop de niveaux les uns dans les autres");
        case ErreurJson::Sorte::TropDeValeurs: return abime("il contient beaucoup trop de valeurs");
        case ErreurJson::Sorte::Utf8: return abime("il contient des lettres illisibles");
        case ErreurJson::Sorte::Syntaxe: break;
        }
        return abime("son texte est mal formé");
    }
    const VueJson racine = json.valeur->racine();
    const auto format = racine.membre("format");
    // Valid JSON without this program's format name is some other file, not a damaged one.
    if (!format || format->enTexte() != kFormatDuTravail)
        return refus(kPasUnTravail);
    const auto version = racine.membre("version");
    if (!version)
        return abime("il manque « version »");
    const auto numero = version->enEntier();
    if (!numero)
        return abime("« version » n'est pas un nombre entier");
    // A newer version gets its own refusal; one below the first version is treated as damage.
    if (*numero > kVersionDuTravail)
        return refus(kVersionPlusRecente);
    if (*numero < kPremiereVersionDuTravail)
        return abime("« version » n'est pas dans les limites");
    // The Lecteur gets the file's size to bound its reservations, and the version to decide which
    // sibling keys are allowed.
    Lecteur lecteur(octets.size(), int(*numero));
    Travail travail;
    // The first fault the Lecteur found completes the damaged message.
    if (!lecteur.travail(racine, travail))
        return abime(lecteur.erreur());
    return {std::move(travail), {}};
}

} // namespace brassolie
