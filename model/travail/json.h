// A small JSON reader and writer for the program's own files: strict (RFC 8259), UTF-8 checked,
// nesting and number of values bounded, no exceptions. Objects keep their keys in order, so writing is deterministic.
//
// Writing builds a tree (ValeurJson): files are written from the program's own data, small
// beside what it holds. Reading lays a text flat (DocumentJson): one small fixed-size record per
// value or key, in the text's order, read through cheap views (VueJson), so that any file within
// the limits costs a few times its size, whatever its shape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brassolie {

enum class SorteJson : std::uint8_t { Nul, Booleen, Nombre, Texte, Tableau, Objet };

// ---- Writing ----

class ValeurJson {
public:
    using Sorte = SorteJson;
    using Membre = std::pair<std::string, ValeurJson>;

    ValeurJson() = default;
    static ValeurJson booleen(bool b);
    static ValeurJson entier(std::int64_t n);
    static ValeurJson texte(std::string t);
    static ValeurJson tableau(std::vector<ValeurJson> elements = {});
    // `enLigne`: written on one line, for the many small records of a file.
    static ValeurJson objet(bool enLigne = false);

    Sorte sorte() const { return sorte_; }

    // Building: the value must be an object (ajouter) or an array (pousser).
    ValeurJson& ajouter(std::string cle, ValeurJson valeur);
    ValeurJson& pousser(ValeurJson valeur);

private:
    friend class EcrivainJson;

    Sorte sorte_ = Sorte::Nul;
    bool booleen_ = false;
    bool enLigne_ = false;
    std::string texte_; // a string's text, or a number as written
    std::vector<ValeurJson> elements_;
    std::vector<Membre> membres_;
};

// ---- Reading ----

class DocumentJson;
class ElementsJson;
class MembresJson;

// One value of a document, which must outlive it (and not move). Copied freely.
class VueJson {
public:
    using Sorte = SorteJson;

    Sorte sorte() const;
    bool estNul() const { return sorte() == Sorte::Nul; }
    std::optional<bool> enBooleen() const;
    // Only a number written without fraction nor exponent, within 64 bits.
    std::optional<std::int64_t> enEntier() const;
    // A string, its escapes undone; a number, as written.
    std::optional<std::string_view> enTexte() const;
    std::optional<std::string_view> enNombreEcrit() const;
    // An array's elements, an object's members; none when it is not one (see sorte()).
    ElementsJson elements() const;
    MembresJson membres() const;
    // None when absent or not an object. Looks through the members in turn: objects are small.
    std::optional<VueJson> membre(std::string_view cle) const;

private:
    friend class DocumentJson;
    friend class ElementsJson;
    friend class MembresJson;
    VueJson(const DocumentJson& document, std::uint32_t noeud) : document_(&document), noeud_(noeud) {}

    const DocumentJson* document_;
    std::uint32_t noeud_;
};

struct MembreJson {
    std::string_view cle;
    VueJson valeur;
};

// An array's elements in order; going from one to the next skips what the first holds.
class ElementsJson {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = VueJson;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = VueJson;

        VueJson operator*() const { return {*document_, noeud_}; }
        iterator& operator++();
        iterator operator++(int) {
            iterator avant = *this;
            ++*this;
            return avant;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.noeud_ == b.noeud_; }

    private:
        friend class ElementsJson;
        iterator(const DocumentJson& document, std::uint32_t noeud) : document_(&document), noeud_(noeud) {}
        const DocumentJson* document_;
        std::uint32_t noeud_;
    };

    std::size_t size() const { return taille_; }
    bool empty() const { return taille_ == 0; }
    iterator begin() const { return {*document_, premier_}; }
    iterator end() const { return {*document_, fin_}; }
    // The k-th element (k < size()), counted from the first: for short arrays.
    VueJson operator[](std::size_t k) const;

private:
    friend class VueJson;
    ElementsJson(const DocumentJson& document, std::uint32_t premier, std::uint32_t fin, std::uint32_t taille)
        : document_(&document), premier_(premier), fin_(fin), taille_(taille) {}
    const DocumentJson* document_;
    std::uint32_t premier_, fin_, taille_;
};

// An object's members in the order written.
class MembresJson {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = MembreJson;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = MembreJson;

        MembreJson operator*() const;
        iterator& operator++();
        iterator operator++(int) {
            iterator avant = *this;
            ++*this;
            return avant;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.cle_ == b.cle_; }

    private:
        friend class MembresJson;
        iterator(const DocumentJson& document, std::uint32_t cle) : document_(&document), cle_(cle) {}
        const DocumentJson* document_;
        std::uint32_t cle_; // the key's record; its value's follows
    };

    std::size_t size() const { return taille_; }
    bool empty() const { return taille_ == 0; }
    iterator begin() const { return {*document_, premier_}; }
    iterator end() const { return {*document_, fin_}; }

private:
    friend class VueJson;
    MembresJson(const DocumentJson& document, std::uint32_t premier, std::uint32_t fin, std::uint32_t taille)
        : document_(&document), premier_(premier), fin_(fin), taille_(taille) {}
    const DocumentJson* document_;
    std::uint32_t premier_, fin_, taille_;
};

// A text read whole: its values and keys in the text's order, each a record of 9 bytes, and the
// text of its strings (escapes undone), keys and numbers, one after the other.
class DocumentJson {
public:
    VueJson racine() const { return {*this, 0}; }

private:
    friend class LecteurJson;
    friend class VueJson;
    friend class ElementsJson;
    friend class MembresJson;
    DocumentJson() = default; // only as read

    enum class Genre : std::uint8_t { Nul, Faux, Vrai, Nombre, Texte, Tableau, Objet, Cle };
    // Nombre, Texte, Cle: where its text starts in textes_, and its length. Tableau, Objet: the
    // record after all it holds, and how many elements or members it has.
    struct Noeud {
        std::uint32_t a = 0;
        std::uint32_t b = 0;
    };

    std::uint32_t apres(std::uint32_t noeud) const {
        const Genre g = genres_[noeud];
        return g == Genre::Tableau || g == Genre::Objet ? noeuds_[noeud].a : noeud + 1;
    }
    std::string_view texte(std::uint32_t noeud) const {
        return {textes_.data() + noeuds_[noeud].a, noeuds_[noeud].b};
    }

    std::vector<Noeud> noeuds_;
    std::vector<Genre> genres_;
    std::string textes_;
};

struct ErreurJson {
    enum class Sorte : std::uint8_t { Coupe, Syntaxe, TropImbrique, TropDeValeurs, Utf8 };
    Sorte sorte;
    std::size_t position; // in bytes from the start
};

struct LectureJson {
    std::optional<DocumentJson> valeur;
    std::optional<ErreurJson> erreur; // set when valeur is not
};

inline constexpr int kProfondeurMaxJson = 64;
// Every value counts, arrays and objects too. The program's largest file, a work with 10 000
// children on each family screen, holds about 1.05 million values, written in at least 5.5 bytes
// each: a work within its size limit (8 MB) holds fewer than 1.6 million.
inline constexpr std::size_t kValeursMaxJson = 2'000'000;

// The whole text must be one JSON value, blanks around it allowed. Duplicate keys are refused.
// Nothing is built before the whole text is checked and its values counted; then what is built
// is allocated once, at its exact size. A text of 4 GiB or more has too many values.
LectureJson lireJson(std::string_view texte, int profondeurMax = kProfondeurMaxJson,
                     std::size_t valeursMax = kValeursMaxJson);

// Two spaces per level; an array of plain values, and an object made `enLigne`, on one line.
std::string ecrireJson(const ValeurJson& valeur);
// A document read, written the same way (numbers as they were written).
std::string ecrireJson(const DocumentJson& document);

} // namespace brassolie
