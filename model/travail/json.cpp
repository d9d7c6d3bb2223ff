/*
 * Builds, reads and writes JSON text for the work's file. ValeurJson is a tree made in code
 * through its factories, ajouter and pousser, and EcrivainJson writes it with two-space
 * indentation, members in insertion order, and arrays that hold no object on one line. LecteurJson
 * parses text in two passes into a DocumentJson of flat records in preorder, each container
 * followed by its contents, with all texts in one shared buffer. VueJson, ElementsJson and
 * MembresJson read those records, and arbre turns a read document back into a ValeurJson so it is
 * written the same way.
 */
#include "json.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace brassolie {

ValeurJson ValeurJson::booleen(bool b) {
    ValeurJson v;
    v.sorte_ = Sorte::Booleen;
    v.booleen_ = b;
    return v;
}

// Numbers are held as their decimal text, like numbers read from a file, so the writer prints both
// the same way: entier(-42) keeps "-42".
ValeurJson ValeurJson::entier(std::int64_t n) {
    ValeurJson v;
    v.sorte_ = Sorte::Nombre;
    v.texte_ = std::to_string(n);
    return v;
}

ValeurJson ValeurJson::texte(std::string t) {
    ValeurJson v;
    v.sorte_ = Sorte::Texte;
    v.texte_ = std::move(t);
    return v;
}

ValeurJson ValeurJson::tableau(std::vector<ValeurJson> elements) {
    ValeurJson v;
    v.sorte_ = Sorte::Tableau;
    v.elements_ = std::move(elements);
    return v;
}

// enLigne asks the writer to put this object, and everything inside it, on one line.
ValeurJson ValeurJson::objet(bool enLigne) {
    ValeurJson v;
    v.sorte_ = Sorte::Objet;
    v.enLigne_ = enLigne;
    return v;
}

// Members stay in call order, which is the order they are written in, and no duplicate key is
// refused here. The returned reference points into membres_, so a later ajouter on the same object
// may move it when storage grows.
ValeurJson& ValeurJson::ajouter(std::string cle, ValeurJson valeur) {
    membres_.emplace_back(std::move(cle), std::move(valeur));
    return membres_.back().second;
}

// The returned element lives in the elements_ vector, so a later pousser on the same array may
// move it.
ValeurJson& ValeurJson::pousser(ValeurJson valeur) {
    elements_.push_back(std::move(valeur));
    return elements_.back();
}

// ---- Views ----

VueJson::Sorte VueJson::sorte() const {
    using Genre = DocumentJson::Genre;
    // Keys map to Texte, and true and false share Booleen; which boolean it is comes from
    // enBooleen.
    switch (document_->genres_[noeud_]) {
    case Genre::Nul: return Sorte::Nul;
    case Genre::Faux:
    case Genre::Vrai: return Sorte::Booleen;
    case Genre::Nombre: return Sorte::Nombre;
    case Genre::Texte:
    case Genre::Cle: return Sorte::Texte;
    case Genre::Tableau: return Sorte::Tableau;
    case Genre::Objet: return Sorte::Objet;
    }
    // Reached only if genres_ holds a value outside the enumerators.
    return Sorte::Nul;
}

std::optional<bool> VueJson::enBooleen() const {
    const DocumentJson::Genre g = document_->genres_[noeud_];
    if (g != DocumentJson::Genre::Vrai && g != DocumentJson::Genre::Faux)
        return std::nullopt;
    return g == DocumentJson::Genre::Vrai;
}

std::optional<std::int64_t> VueJson::enEntier() const {
    const std::optional<std::string_view> ecrit = enNombreEcrit();
    // Refuses any number written with a fraction or exponent, even "2.0" or "1e3". from_chars then
    // refuses values outside int64, such as "9223372036854775808", and the whole text must be
    // consumed.
    if (!ecrit || ecrit->find_first_of(".eE") != std::string_view::npos)
        return std::nullopt;
    std::int64_t n = 0;
    const char* dernier = ecrit->data() + ecrit->size();
    const auto [fin, ec] = std::from_chars(ecrit->data(), dernier, n);
    if (ec != std::errc() || fin != dernier)
        return std::nullopt;
    return n;
}

std::optional<std::string_view> VueJson::enTexte() const {
    if (document_->genres_[noeud_] != DocumentJson::Genre::Texte)
        return std::nullopt;
    return document_->texte(noeud_);
}

std::optional<std::string_view> VueJson::enNombreEcrit() const {
    if (document_->genres_[noeud_] != DocumentJson::Genre::Nombre)
        return std::nullopt;
    return document_->texte(noeud_);
}

ElementsJson VueJson::elements() const {
    if (document_->genres_[noeud_] != DocumentJson::Genre::Tableau)
        return ElementsJson(*document_, noeud_, noeud_, 0);
    const DocumentJson::Noeud n = document_->noeuds_[noeud_];
    // Records are in preorder: the first element is the record right after the array, a is one
    // past its last record and b its element count, as set by fermer. For "[1,[2]]" the records
    // are 0 array, 1 number, 2 array, 3 number, so the outer range runs from 1 to 4 with 2
    // elements.
    return ElementsJson(*document_, noeud_ + 1, n.a, n.b);
}

MembresJson VueJson::membres() const {
    if (document_->genres_[noeud_] != DocumentJson::Genre::Objet)
        return MembresJson(*document_, noeud_, noeud_, 0);
    const DocumentJson::Noeud n = document_->noeuds_[noeud_];
    return MembresJson(*document_, noeud_ + 1, n.a, n.b);
}

std::optional<VueJson> VueJson::membre(std::string_view cle) const {
    // Linear search over the members; keys are distinct once read, so the first match is the only
    // one.
    for (const MembreJson m : membres())
        if (m.cle == cle)
            return m.valeur;
    return std::nullopt;
}

ElementsJson::iterator& ElementsJson::iterator::operator++() {
    // An element may hold nested records, so the next one is reached through apres rather than by
    // adding one.
    noeud_ = document_->apres(noeud_);
    return *this;
}

VueJson ElementsJson::operator[](std::size_t k) const {
    auto i = begin();
    // Walks k steps from the start, so each call costs O(k); k must be below the element count.
    for (; k > 0; --k)
        ++i;
    return *i;
}

// cle_ indexes a key record; the records of its value start right after it.
MembreJson MembresJson::iterator::operator*() const { return {document_->texte(cle_), VueJson(*document_, cle_ + 1)}; }

MembresJson::iterator& MembresJson::iterator::operator++() {
    // The next key follows the whole value, so apres is taken from the value at cle_ + 1, not from
    // the key.
    cle_ = document_->apres(cle_ + 1);
    return *this;
}

// Recursive descent, in two passes: the first checks the text and counts its values, keys and
// the bytes of their texts, building nothing, so that a hostile file costs no memory before it is
// refused; the second lays the document out in storage allocated once at its exact size. The
// depth is bounded before each step down, so the stack is too.
class LecteurJson {
public:
    // profondeurMax bounds the nesting of objects and arrays; valeursMax bounds the count of
    // values, keys excluded.
    LecteurJson(std::string_view texte, int profondeurMax, std::size_t valeursMax)
        : texte_(texte), profondeurMax_(profondeurMax), valeursMax_(valeursMax) {}

    LectureJson lire() {
        // Records and offsets are 32 bits: each value or key takes a byte of the text at least.
        if (texte_.size() >= std::numeric_limits<std::uint32_t>::max())
            return {std::nullopt, ErreurJson{ErreurJson::Sorte::TropDeValeurs, 0}};
        // The counting pass refuses any syntax, UTF-8, depth or count error before anything is
        // allocated.
        if (!passe(false))
            return {std::nullopt, erreur_};
        // Each value and each key takes one record, so the first pass's counts size both arrays
        // exactly and the building pass never reallocates.
        doc_.noeuds_.reserve(valeurs_ + cles_);
        doc_.genres_.reserve(valeurs_ + cles_);
        doc_.textes_.reserve(octets_);
        // The second pass can still fail where the first did not, because duplicate keys are
        // detected only while building.
        if (!passe(true))
            return {std::nullopt, erreur_};
        return {std::move(doc_), std::nullopt};
    }

private:
    using Genre = DocumentJson::Genre;

    // Resets position and counters so both passes start alike. The whole text must be one value
    // with only whitespace around it: "1 2" fails with Syntaxe at the 2.
    bool passe(bool batir) {
        batir_ = batir;
        i_ = 0;
        valeurs_ = cles_ = octets_ = 0;
        blancs();
        if (!valeur(0))
            return false;
        blancs();
        if (i_ != texte_.size()) {
            erreur_ = {ErreurJson::Sorte::Syntaxe, i_};
            return false;
        }
        return true;
    }

    bool fin() const { return i_ >= texte_.size(); }
    char courant() const { return texte_[i_]; }

    bool echec(ErreurJson::Sorte sorte) {
        // At the end of the text a syntax error becomes Coupe, which separates a truncated file
        // from a malformed one: "[tru" gives Coupe, "[trux" gives Syntaxe. The position reported
        // is i_.
        erreur_ = {fin() && sorte == ErreurJson::Sorte::Syntaxe ? ErreurJson::Sorte::Coupe : sorte, i_};
        return false;
    }

    void blancs() {
        // Only the four JSON whitespace characters are skipped.
        while (!fin() && (courant() == ' ' || courant() == '\t' || courant() == '\n' || courant() == '\r'))
            ++i_;
    }

    bool attendre(char c) {
        if (fin() || courant() != c)
            return echec(ErreurJson::Sorte::Syntaxe);
        ++i_;
        return true;
    }

    bool mot(std::string_view m) {
        for (char c : m)
            if (!attendre(c))
                return false;
        return true;
    }

    // A record, when building; its index either way is only used when building.
    std::uint32_t nouveau(Genre genre) {
        // While counting, genres_ stays empty, so every index returned is 0.
        const auto n = std::uint32_t(doc_.genres_.size());
        if (batir_) {
            doc_.genres_.push_back(genre);
            doc_.noeuds_.emplace_back();
        }
        return n;
    }

    // Text kept for a string, a key or a number: counted, then copied.
    void garder(std::string_view s) {
        if (batir_)
            doc_.textes_.append(s);
        else
            octets_ += s.size();
    }
    std::uint32_t debutDuTexte() const { return std::uint32_t(doc_.textes_.size()); }
    // Records the offset and length of the text added since debut; nothing while counting.
    void finDuTexte(std::uint32_t noeud, std::uint32_t debut) {
        if (batir_)
            doc_.noeuds_[noeud] = {debut, std::uint32_t(doc_.textes_.size()) - debut};
    }

    bool valeur(int profondeur) {
        if (fin())
            return echec(ErreurJson::Sorte::Coupe);
        // Every value, in both passes, counts against valeursMax.
        if (++valeurs_ > valeursMax_)
            return echec(ErreurJson::Sorte::TropDeValeurs);
        // Containers get depth + 1, so a top-level array has depth 1; with profondeurMax 2,
        // "[[[1]]]" is refused at its third bracket. Any other first character goes to nombre,
        // which refuses it.
        switch (courant()) {
        case '{': return objet(profondeur + 1);
        case '[': return tableau(profondeur + 1);
        case '"': return texte(Genre::Texte);
        case 't': return litteral("true", Genre::Vrai);
        case 'f': return litteral("false", Genre::Faux);
        case 'n': return litteral("null", Genre::Nul);
        default: return nombre();
        }
    }

    bool litteral(std::string_view m, Genre genre) {
        // The record is made before the letters are checked; on failure the whole read is
        // abandoned, so a half-made record is never seen.
        nouveau(genre);
        return mot(m);
    }

    bool texte(Genre genre) {
        // A string's record holds the offset and length of its decoded text in textes_.
        const std::uint32_t noeud = nouveau(genre);
        const std::uint32_t debut = debutDuTexte();
        if (!chaine())
            return false;
        finDuTexte(noeud, debut);
        return true;
    }

    // Files hold small objects and large arrays: a small object's keys are compared as they come,
    // a large one's once it is read, sorted, each beside its twin if it has one. Only what is
    // built has keys to compare.
    static constexpr std::size_t kPetitObjet = 32;

    // Compares the new key with the membres keys already in this object, walking from key to key
    // past each value. It is used only while fewer than 32 members precede the key, so it makes at
    // most 31 comparisons per key.
    bool dejaVue(std::uint32_t objet, std::uint32_t membres, std::uint32_t cle) const {
        const std::string_view t = doc_.texte(cle);
        for (std::uint32_t k = objet + 1; membres > 0; --membres, k = doc_.apres(k + 1))
            if (doc_.texte(k) == t)
                return true;
        return false;
    }

    bool clesDistinctes(std::uint32_t objet, std::uint32_t membres) const {
        // Objects below kPetitObjet members were fully checked by dejaVue as they were read.
        if (membres < kPetitObjet)
            return true;
        std::vector<std::uint32_t> cles;
        cles.reserve(membres);
        for (std::uint32_t k = objet + 1; membres > 0; --membres, k = doc_.apres(k + 1))
            cles.push_back(k);
        const auto avant = [this](std::uint32_t a, std::uint32_t b) { return doc_.texte(a) < doc_.texte(b); };
        const auto egales = [this](std::uint32_t a, std::uint32_t b) { return doc_.texte(a) == doc_.texte(b); };
        // Sorting the key indices by their texts brings any two equal keys side by side, so one
        // adjacent scan finds them at O(n log n) cost instead of quadratic.
        std::sort(cles.begin(), cles.end(), avant);
        return std::adjacent_find(cles.begin(), cles.end(), egales) == cles.end();
    }

    void fermer(std::uint32_t noeud, std::uint32_t taille) {
        // For a container, a becomes the current record count, which is one past its last record,
        // and b its number of children; elements() and membres() rely on both.
        if (batir_)
            doc_.noeuds_[noeud] = {std::uint32_t(doc_.genres_.size()), taille};
    }

    bool objet(int profondeur) {
        if (profondeur > profondeurMax_)
            return echec(ErreurJson::Sorte::TropImbrique);
        const std::uint32_t noeud = nouveau(Genre::Objet);
        std::uint32_t membres = 0;
        // A duplicate found only when the object closes is reported at this opening brace.
        const std::size_t debut = i_;
        ++i_;
        blancs();
        // "{}" closes at once; "{,}" and "{"a":1,}" fail below, because a key must follow.
        if (!fin() && courant() == '}') {
            ++i_;
            fermer(noeud, 0);
            return true;
        }
        for (;;) {
            blancs();
            const std::size_t debutCle = i_;
            if (fin() || courant() != '"')
                return echec(ErreurJson::Sorte::Syntaxe);
            const std::uint32_t cle = nouveau(Genre::Cle);
            // cles_ counts keys so the second pass reserves a record for each.
            ++cles_;
            const std::uint32_t debutDuNom = debutDuTexte();
            if (!chaine())
                return false;
            finDuTexte(cle, debutDuNom);
            // A small object's duplicate key is reported at its own opening quote rather than
            // after it.
            if (batir_ && membres < kPetitObjet && dejaVue(noeud, membres, cle)) {
                i_ = debutCle;
                return echec(ErreurJson::Sorte::Syntaxe);
            }
            blancs();
            if (!attendre(':'))
                return false;
            blancs();
            // The member's value is at the object's depth, so only its own brackets go deeper.
            if (!valeur(profondeur))
                return false;
            ++membres;
            blancs();
            // Text ending after a value inside an object is truncation, not bad syntax.
            if (fin())
                return echec(ErreurJson::Sorte::Coupe);
            if (courant() == '}') {
                ++i_;
                fermer(noeud, membres);
                // Large objects are checked for duplicates only once closed.
                if (batir_ && !clesDistinctes(noeud, membres)) {
                    i_ = debut;
                    return echec(ErreurJson::Sorte::Syntaxe);
                }
                return true;
            }
            if (!attendre(','))
                return false;
        }
    }

    bool tableau(int profondeur) {
        if (profondeur > profondeurMax_)
            return echec(ErreurJson::Sorte::TropImbrique);
        const std::uint32_t noeud = nouveau(Genre::Tableau);
        std::uint32_t elements = 0;
        ++i_;
        blancs();
        // "[]" closes at once; "[1,]" fails because a value must follow a comma, and nombre
        // refuses the ']'.
        if (!fin() && courant() == ']') {
            ++i_;
            fermer(noeud, 0);
            return true;
        }
        for (;;) {
            blancs();
            if (!valeur(profondeur))
                return false;
            ++elements;
            blancs();
            if (fin())
                return echec(ErreurJson::Sorte::Coupe);
            if (courant() == ']') {
                ++i_;
                fermer(noeud, elements);
                return true;
            }
            if (!attendre(','))
                return false;
        }
    }

    bool chiffres() {
        const std::size_t debut = i_;
        while (!fin() && courant() >= '0' && courant() <= '9')
            ++i_;
        // At least one digit is required; otherwise the error is recorded and false returned.
        return i_ > debut || echec(ErreurJson::Sorte::Syntaxe);
    }

    // Kept as written: whether it is an integer is asked when it is read.
    bool nombre() {
        const std::uint32_t noeud = nouveau(Genre::Nombre);
        const std::size_t debut = i_;
        if (!fin() && courant() == '-')
            ++i_;
        // JSON's grammar: an optional minus, then either a single 0 or a run of digits. "012"
        // reads 0 and fails on the 1 in the caller, "-" alone and "+1" fail here, and "1." and
        // "1e" fail below for want of digits.
        if (!fin() && courant() == '0')
            ++i_;
        else if (!chiffres())
            return false;
        if (!fin() && courant() == '.') {
            ++i_;
            if (!chiffres())
                return false;
        }
        if (!fin() && (courant() == 'e' || courant() == 'E')) {
            ++i_;
            if (!fin() && (courant() == '+' || courant() == '-'))
                ++i_;
            if (!chiffres())
                return false;
        }
        const std::uint32_t debutDuTexte = this->debutDuTexte();
        // The written form is kept only once the whole number has been checked: "-1.5e3" is stored
        // as those six characters.
        garder(texte_.substr(debut, i_ - debut));
        finDuTexte(noeud, debutDuTexte);
        return true;
    }

    bool hex4(std::uint32_t& u) {
        u = 0;
        // Accumulates four hex digits of either case, "00E9" giving 0xE9; the loop's ++i_ leaves
        // i_ after the fourth.
        for (int k = 0; k < 4; ++k, ++i_) {
            if (fin())
                return echec(ErreurJson::Sorte::Coupe);
            const char c = courant();
            const int chiffre = c >= '0' && c <= '9'   ? c - '0'
                                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                       : -1;
            if (chiffre < 0)
                return echec(ErreurJson::Sorte::Syntaxe);
            u = u * 16 + std::uint32_t(chiffre);
        }
        return true;
    }

    // Encodes a code point, at most U+10FFFF from echappement, in one to four bytes: 0xE9 becomes
    // C3 A9.
    void utf8(std::uint32_t u) {
        char s[4];
        std::size_t n = 0;
        if (u < 0x80) {
            s[n++] = char(u);
        } else if (u < 0x800) {
            s[n++] = char(0xC0 | (u >> 6));
            s[n++] = char(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            s[n++] = char(0xE0 | (u >> 12));
            s[n++] = char(0x80 | ((u >> 6) & 0x3F));
            s[n++] = char(0x80 | (u & 0x3F));
        } else {
            s[n++] = char(0xF0 | (u >> 18));
            s[n++] = char(0x80 | ((u >> 12) & 0x3F));
            s[n++] = char(0x80 | ((u >> 6) & 0x3F));
            s[n++] = char(0x80 | (u & 0x3F));
        }
        garder({s, n});
    }

    bool echappement() {
        ++i_; // the backslash
        if (fin())
            return echec(ErreurJson::Sorte::Coupe);
        const char c = courant();
        ++i_;
        switch (c) {
        case '"': garder("\""); return true;
        case '\\': garder("\\"); return true;
        case '/': garder("/"); return true;
        case 'b': garder("\b"); return true;
        case 'f': garder("\f"); return true;
        case 'n': garder("\n"); return true;
        case 'r': garder("\r"); return true;
        case 't': garder("\t"); return true;
        case 'u': break;
        // An unknown escape is reported at its letter, one step back from where i_ had gone.
        default: --i_; return echec(ErreurJson::Sorte::Syntaxe);
        }
        std::uint32_t u = 0;
        if (!hex4(u))
            return false;
        if (u >= 0xDC00 && u <= 0xDFFF)
            return echec(ErreurJson::Sorte::Utf8); // a low surrogate alone
        if (u >= 0xD800 && u <= 0xDBFF) {
            std::uint32_t bas = 0;
            if (!mot("\\u") || !hex4(bas))
                return false;
            if (bas < 0xDC00 || bas > 0xDFFF)
                return echec(ErreurJson::Sorte::Utf8);
            u = 0x10000 + ((u - 0xD800) << 10) + (bas - 0xDC00);
        }
        utf8(u);
        return true;
    }

    // One UTF-8 sequence of more than one byte, checked: no overlong form, no surrogate, ≤ U+10FFFF.
    bool multioctet() {
        const auto b0 = static_cast<unsigned char>(courant());
        int suite = 0;
        std::uint32_t u = 0, min = 0;
        // Lead bytes C0 and C1 could only start overlong two-byte forms, and F5 upward only code
        // points above U+10FFFF, so they are refused at once, as is a lone continuation byte
        // 80–BF.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            suite = 1, u = b0 & 0x1Fu, min = 0x80;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            suite = 2, u = b0 & 0x0Fu, min = 0x800;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            suite = 3, u = b0 & 0x07u, min = 0x10000;
        } else {
            return echec(ErreurJson::Sorte::Utf8);
        }
        const std::size_t debut = i_++;
        // Each following byte must be 10xxxxxx and adds six bits: C3 A9 gives (0x03 << 6) | 0x29 =
        // 0xE9.
        for (int k = 0; k < suite; ++k, ++i_) {
            if (fin())
                return echec(ErreurJson::Sorte::Coupe);
            const auto b = static_cast<unsigned char>(courant());
            if ((b & 0xC0u) != 0x80u)
                return echec(ErreurJson::Sorte::Utf8);
            u = (u << 6) | (b & 0x3Fu);
        }
        // E0 80 80 decodes to 0, below the 0x800 minimum, ED A0 80 to the surrogate D800, and F4
        // 90 80 80 to 0x110000; these are reported at the lead byte. Valid sequences are kept
        // unchanged.
        if (u < min || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
            i_ = debut;
            return echec(ErreurJson::Sorte::Utf8);
        }
        garder(texte_.substr(debut, i_ - debut));
        return true;
    }

    bool chaine() {
        ++i_; // the opening quote
        for (;;) {
            // Plain letters go by runs.
            const std::size_t debut = i_;
            while (!fin()) {
                const auto c = static_cast<unsigned char>(courant());
                // Stops at a quote, a backslash, a control byte or any non-ASCII byte; each is
                // handled one at a time below.
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
                    break;
                ++i_;
            }
            garder(texte_.substr(debut, i_ - debut));
            if (fin())
                return echec(ErreurJson::Sorte::Coupe);
            const auto c = static_cast<unsigned char>(courant());
            if (c == '"') {
                ++i_;
                return true;
            }
            // Raw control characters, tabs and newlines included, must be escaped inside strings.
            if (c < 0x20)
                return echec(ErreurJson::Sorte::Syntaxe);
            if (!(c == '\\' ? echappement() : multioctet()))
                return false;
        }
    }

    std::string_view texte_;
    int profondeurMax_;
    std::size_t valeursMax_;
    // Selects counting or building for every helper.
    bool batir_ = false;
    // Current byte offset, also the position reported with an error.
    std::size_t i_ = 0;
    // Counted during the first pass to size the storage, then counted again during the second.
    std::size_t valeurs_ = 0;
    std::size_t cles_ = 0;
    std::size_t octets_ = 0;
    DocumentJson doc_;
    ErreurJson erreur_{ErreurJson::Sorte::Syntaxe, 0};
};

LectureJson lireJson(std::string_view texte, int profondeurMax, std::size_t valeursMax) {
    // A fresh reader on each call, so no state is carried from one text to the next.
    return LecteurJson(texte, profondeurMax, valeursMax).lire();
}

class EcrivainJson {
public:
    std::string ecrire(const ValeurJson& v) {
        // The output is moved out and ends with a newline, so a writer serves one document;
        // ecrireJson makes a new one each call.
        valeur(v, 0, false);
        sortie_ += '\n';
        return std::move(sortie_);
    }

    // A document read, as the tree it would have been built as: it is written the same way.
    static ValeurJson arbre(VueJson v) {
        ValeurJson a;
        a.sorte_ = v.sorte();
        switch (a.sorte_) {
        case ValeurJson::Sorte::Nul: break;
        case ValeurJson::Sorte::Booleen: a.booleen_ = *v.enBooleen(); break;
        // Numbers copy their written text, so "1.50" read is written back as "1.50", not
        // normalised.
        case ValeurJson::Sorte::Nombre: a.texte_ = *v.enNombreEcrit(); break;
        case ValeurJson::Sorte::Texte: a.texte_ = *v.enTexte(); break;
        case ValeurJson::Sorte::Tableau:
            a.elements_.reserve(v.elements().size());
            for (const VueJson e : v.elements())
                a.pousser(arbre(e));
            break;
        case ValeurJson::Sorte::Objet:
            a.membres_.reserve(v.membres().size());
            for (const MembreJson m : v.membres())
                a.ajouter(std::string(m.cle), arbre(m.valeur));
            break;
        }
        return a;
    }

private:
    static bool sansObjet(const ValeurJson& v) {
        // True when the value contains no object at any depth; scalars have no elements and count
        // as true. An array that passes is written on one line, such as [1, [2, 3]].
        if (v.sorte_ == ValeurJson::Sorte::Objet)
            return false;
        return std::all_of(v.elements_.begin(), v.elements_.end(), sansObjet);
    }

    void alaLigne(int niveau) {
        sortie_ += '\n';
        // Two spaces per level.
        sortie_.append(std::size_t(2 * niveau), ' ');
    }

    void chaine(std::string_view s) {
        static constexpr char kHex[] = "0123456789abcdef";
        sortie_ += '"';
        for (char c : s) {
            switch (c) {
            case '"': sortie_ += "\\\""; break;
            case '\\': sortie_ += "\\\\"; break;
            case '\n': sortie_ += "\\n"; break;
            case '\t': sortie_ += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    sortie_ += "\\u00";
                    sortie_ += kHex[(c >> 4) & 0xF];
                    sortie_ += kHex[c & 0xF];
                } else {
                    sortie_ += c;
                }
            }
        }
        sortie_ += '"';
    }

    void valeur(const ValeurJson& v, int niveau, bool enLigne) {
        // Being on one line passes down: once a container is inline, everything inside it is too,
        // whatever its own flag.
        switch (v.sorte_) {
        case ValeurJson::Sorte::Nul: sortie_ += "null"; return;
        case ValeurJson::Sorte::Booleen: sortie_ += v.booleen_ ? "true" : "false"; return;
        case ValeurJson::Sorte::Nombre: sortie_ += v.texte_; return;
        case ValeurJson::Sorte::Texte: chaine(v.texte_); return;
        case ValeurJson::Sorte::Tableau: tableau(v, niveau, enLigne || sansObjet(v)); return;
        case ValeurJson::Sorte::Objet: objet(v, niveau, enLigne || v.enLigne_); return;
        }
    }

    void tableau(const ValeurJson& v, int niveau, bool enLigne) {
        // Inline, elements are joined by ", "; otherwise each goes on its own line one level
        // deeper, and the closing bracket returns to the container's level. An empty array is "[]"
        // either way.
        sortie_ += '[';
        for (std::size_t k = 0; k < v.elements_.size(); ++k) {
            if (k > 0)
                sortie_ += enLigne ? ", " : ",";
            if (!enLigne)
                alaLigne(niveau + 1);
            valeur(v.elements_[k], niveau + 1, enLigne);
        }
        if (!enLigne && !v.elements_.empty())
            alaLigne(niveau);
        sortie_ += ']';
    }

    void objet(const ValeurJson& v, int niveau, bool enLigne) {
        // Laid out like tableau, each member as key, ": ", value: {"a":1,"b":[2,3]} at level 0
        // gives "{", then "  "a": 1,", then "  "b": [2, 3]", then "}".
        sortie_ += '{';
        for (std::size_t k = 0; k < v.membres_.size(); ++k) {
            if (k > 0)
                sortie_ += enLigne ? ", " : ",";
            if (!enLigne)
                alaLigne(niveau + 1);
            chaine(v.membres_[k].first);
            sortie_ += ": ";
            valeur(v.membres_[k].second, niveau + 1, enLigne);
        }
        if (!enLigne && !v.membres_.empty())
            alaLigne(niveau);
        sortie_ += '}';
    }

    std::string sortie_;
};

std::string ecrireJson(const ValeurJson& valeur) { return EcrivainJson().ecrire(valeur); }

std::string ecrireJson(const DocumentJson& document) {
    // A read document is rebuilt as a tree first, so both kinds of input go through the same
    // writer.
    return EcrivainJson().ecrire(EcrivainJson::arbre(document.racine()));
}

} // namespace brassolie
