// A small JSON reader and writer for the program's own files: strict (RFC 8259), UTF-8 checked,
// nesting and number of values bounded, no exceptions. Objects keep their keys in order, so writing is deterministic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brassolie {

class ValeurJson {
public:
    enum class Sorte : std::uint8_t { Nul, Booleen, Nombre, Texte, Tableau, Objet };
    using Membre = std::pair<std::string, ValeurJson>;

    ValeurJson() = default;
    static ValeurJson booleen(bool b);
    static ValeurJson entier(std::int64_t n);
    static ValeurJson texte(std::string t);
    static ValeurJson tableau(std::vector<ValeurJson> elements = {});
    // `enLigne`: written on one line, for the many small records of a file.
    static ValeurJson objet(bool enLigne = false);

    Sorte sorte() const { return sorte_; }
    bool estNul() const { return sorte_ == Sorte::Nul; }
    std::optional<bool> enBooleen() const;
    // Only a number written without fraction nor exponent, within 64 bits.
    std::optional<std::int64_t> enEntier() const;
    const std::string* enTexte() const;
    const std::vector<ValeurJson>* enTableau() const;
    const std::vector<Membre>* enObjet() const;
    const ValeurJson* membre(std::string_view cle) const; // null when absent or not an object

    // Building: the value must be an object (ajouter) or an array (pousser).
    ValeurJson& ajouter(std::string cle, ValeurJson valeur);
    ValeurJson& pousser(ValeurJson valeur);

private:
    friend class LecteurJson;
    friend class EcrivainJson;

    Sorte sorte_ = Sorte::Nul;
    bool booleen_ = false;
    bool estEntier_ = false;
    bool enLigne_ = false;
    std::int64_t entier_ = 0;
    std::string texte_; // a string's text, or a number as written
    std::vector<ValeurJson> elements_;
    std::vector<Membre> membres_;
};

struct ErreurJson {
    enum class Sorte : std::uint8_t { Coupe, Syntaxe, TropImbrique, TropDeValeurs, Utf8 };
    Sorte sorte;
    std::size_t position; // in bytes from the start
};

struct LectureJson {
    std::optional<ValeurJson> valeur;
    std::optional<ErreurJson> erreur; // set when valeur is not
};

inline constexpr int kProfondeurMaxJson = 64;
// Every value counts, arrays and objects too. The program's largest file, a work with 10 000
// children on each family screen, holds about 1.05 million values, written in at least 5.5 bytes
// each: a work within its size limit (8 MB) holds fewer than 1.6 million.
inline constexpr std::size_t kValeursMaxJson = 2'000'000;

// The whole text must be one JSON value, blanks around it allowed. Duplicate keys are refused.
// Nothing is built before the whole text is checked and its values counted.
LectureJson lireJson(std::string_view texte, int profondeurMax = kProfondeurMaxJson,
                     std::size_t valeursMax = kValeursMaxJson);

// Two spaces per level; an array of plain values, and an object made `enLigne`, on one line.
std::string ecrireJson(const ValeurJson& valeur);

} // namespace brassolie
