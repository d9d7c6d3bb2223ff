#include "json.h"

#include <algorithm>
#include <charconv>

namespace brassolie {

ValeurJson ValeurJson::booleen(bool b) {
    ValeurJson v;
    v.sorte_ = Sorte::Booleen;
    v.booleen_ = b;
    return v;
}

ValeurJson ValeurJson::entier(std::int64_t n) {
    ValeurJson v;
    v.sorte_ = Sorte::Nombre;
    v.estEntier_ = true;
    v.entier_ = n;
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

ValeurJson ValeurJson::objet(bool enLigne) {
    ValeurJson v;
    v.sorte_ = Sorte::Objet;
    v.enLigne_ = enLigne;
    return v;
}

std::optional<bool> ValeurJson::enBooleen() const {
    return sorte_ == Sorte::Booleen ? std::optional(booleen_) : std::nullopt;
}

std::optional<std::int64_t> ValeurJson::enEntier() const {
    return sorte_ == Sorte::Nombre && estEntier_ ? std::optional(entier_) : std::nullopt;
}

const std::string* ValeurJson::enTexte() const { return sorte_ == Sorte::Texte ? &texte_ : nullptr; }
const std::vector<ValeurJson>* ValeurJson::enTableau() const { return sorte_ == Sorte::Tableau ? &elements_ : nullptr; }
const std::vector<ValeurJson::Membre>* ValeurJson::enObjet() const {
    return sorte_ == Sorte::Objet ? &membres_ : nullptr;
}

const ValeurJson* ValeurJson::membre(std::string_view cle) const {
    for (const Membre& m : membres_)
        if (m.first == cle)
            return &m.second;
    return nullptr;
}

ValeurJson& ValeurJson::ajouter(std::string cle, ValeurJson valeur) {
    membres_.emplace_back(std::move(cle), std::move(valeur));
    return membres_.back().second;
}

ValeurJson& ValeurJson::pousser(ValeurJson valeur) {
    elements_.push_back(std::move(valeur));
    return elements_.back();
}

// Recursive descent, in two passes: the first checks the text and counts its values, building
// nothing, so that a hostile file costs no memory before it is refused; the second builds. The
// depth is bounded before each step down, so the stack is too.
class LecteurJson {
public:
    LecteurJson(std::string_view texte, int profondeurMax, std::size_t valeursMax)
        : texte_(texte), profondeurMax_(profondeurMax), valeursMax_(valeursMax) {}

    LectureJson lire() {
        ValeurJson v;
        if (!passe(v, false) || !passe(v, true))
            return {std::nullopt, erreur_};
        return {std::move(v), std::nullopt};
    }

private:
    bool passe(ValeurJson& v, bool batir) {
        batir_ = batir;
        i_ = 0;
        valeurs_ = 0;
        blancs();
        if (!valeur(v, 0))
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
        erreur_ = {fin() && sorte == ErreurJson::Sorte::Syntaxe ? ErreurJson::Sorte::Coupe : sorte, i_};
        return false;
    }

    void blancs() {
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

    // While checking, nothing is written to `v`: it may be any value.
    bool valeur(ValeurJson& v, int profondeur) {
        if (fin())
            return echec(ErreurJson::Sorte::Coupe);
        if (++valeurs_ > valeursMax_)
            return echec(ErreurJson::Sorte::TropDeValeurs);
        switch (courant()) {
        case '{': return objet(v, profondeur + 1);
        case '[': return tableau(v, profondeur + 1);
        case '"': return texte(v);
        case 't': return litteral(v, "true", ValeurJson::booleen(true));
        case 'f': return litteral(v, "false", ValeurJson::booleen(false));
        case 'n': return litteral(v, "null", ValeurJson());
        default: return nombre(v);
        }
    }

    bool litteral(ValeurJson& v, std::string_view m, ValeurJson lu) {
        if (batir_)
            v = std::move(lu);
        return mot(m);
    }

    bool texte(ValeurJson& v) {
        if (!batir_) {
            brouillon_.clear();
            return chaine(brouillon_);
        }
        v.sorte_ = ValeurJson::Sorte::Texte;
        return chaine(v.texte_);
    }

    // Files hold small objects and large arrays: a small object's keys are compared as they come,
    // a large one's once it is read, sorted, each beside its twin if it has one.
    static constexpr std::size_t kPetitObjet = 32;

    static bool clesDistinctes(const ValeurJson& v) {
        if (v.membres_.size() < kPetitObjet)
            return true;
        std::vector<std::string_view> cles;
        cles.reserve(v.membres_.size());
        for (const ValeurJson::Membre& m : v.membres_)
            cles.emplace_back(m.first);
        std::sort(cles.begin(), cles.end());
        return std::adjacent_find(cles.begin(), cles.end()) == cles.end();
    }

    bool objet(ValeurJson& v, int profondeur) {
        if (profondeur > profondeurMax_)
            return echec(ErreurJson::Sorte::TropImbrique);
        if (batir_)
            v = ValeurJson::objet();
        const std::size_t debut = i_;
        ++i_;
        blancs();
        if (!fin() && courant() == '}') {
            ++i_;
            return true;
        }
        for (;;) {
            blancs();
            const std::size_t debutCle = i_;
            std::string cle;
            if (fin() || courant() != '"')
                return echec(ErreurJson::Sorte::Syntaxe);
            if (!chaine(cle))
                return false;
            // Only what is built has keys to compare.
            if (batir_ && v.membres_.size() < kPetitObjet && v.membre(cle)) {
                i_ = debutCle;
                return echec(ErreurJson::Sorte::Syntaxe);
            }
            blancs();
            if (!attendre(':'))
                return false;
            blancs();
            if (!valeur(batir_ ? v.ajouter(std::move(cle), {}) : v, profondeur))
                return false;
            blancs();
            if (fin())
                return echec(ErreurJson::Sorte::Coupe);
            if (courant() == '}') {
                ++i_;
                if (batir_ && !clesDistinctes(v)) {
                    i_ = debut;
                    return echec(ErreurJson::Sorte::Syntaxe);
                }
                return true;
            }
            if (!attendre(','))
                return false;
        }
    }

    bool tableau(ValeurJson& v, int profondeur) {
        if (profondeur > profondeurMax_)
            return echec(ErreurJson::Sorte::TropImbrique);
        if (batir_)
            v = ValeurJson::tableau();
        ++i_;
        blancs();
        if (!fin() && courant() == ']') {
            ++i_;
            return true;
        }
        for (;;) {
            blancs();
            if (!valeur(batir_ ? v.pousser({}) : v, profondeur))
                return false;
            blancs();
            if (fin())
                return echec(ErreurJson::Sorte::Coupe);
            if (courant() == ']') {
                ++i_;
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
        return i_ > debut || echec(ErreurJson::Sorte::Syntaxe);
    }

    bool nombre(ValeurJson& v) {
        const std::size_t debut = i_;
        if (!fin() && courant() == '-')
            ++i_;
        if (!fin() && courant() == '0')
            ++i_;
        else if (!chiffres())
            return false;
        bool entier = true;
        if (!fin() && courant() == '.') {
            ++i_;
            entier = false;
            if (!chiffres())
                return false;
        }
        if (!fin() && (courant() == 'e' || courant() == 'E')) {
            ++i_;
            entier = false;
            if (!fin() && (courant() == '+' || courant() == '-'))
                ++i_;
            if (!chiffres())
                return false;
        }
        if (!batir_)
            return true;
        v = ValeurJson();
        v.sorte_ = ValeurJson::Sorte::Nombre;
        v.texte_ = std::string(texte_.substr(debut, i_ - debut));
        if (entier) {
            const char* premier = texte_.data() + debut;
            const char* dernier = texte_.data() + i_;
            const auto [fin, ec] = std::from_chars(premier, dernier, v.entier_);
            v.estEntier_ = ec == std::errc() && fin == dernier;
        }
        return true;
    }

    bool hex4(std::uint32_t& u) {
        u = 0;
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

    static void utf8(std::string& s, std::uint32_t u) {
        if (u < 0x80) {
            s += char(u);
        } else if (u < 0x800) {
            s += char(0xC0 | (u >> 6));
            s += char(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            s += char(0xE0 | (u >> 12));
            s += char(0x80 | ((u >> 6) & 0x3F));
            s += char(0x80 | (u & 0x3F));
        } else {
            s += char(0xF0 | (u >> 18));
            s += char(0x80 | ((u >> 12) & 0x3F));
            s += char(0x80 | ((u >> 6) & 0x3F));
            s += char(0x80 | (u & 0x3F));
        }
    }

    bool echappement(std::string& s) {
        ++i_; // the backslash
        if (fin())
            return echec(ErreurJson::Sorte::Coupe);
        const char c = courant();
        ++i_;
        switch (c) {
        case '"': s += '"'; return true;
        case '\\': s += '\\'; return true;
        case '/': s += '/'; return true;
        case 'b': s += '\b'; return true;
        case 'f': s += '\f'; return true;
        case 'n': s += '\n'; return true;
        case 'r': s += '\r'; return true;
        case 't': s += '\t'; return true;
        case 'u': break;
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
        utf8(s, u);
        return true;
    }

    // One UTF-8 sequence of more than one byte, checked: no overlong form, no surrogate, ≤ U+10FFFF.
    bool multioctet(std::string& s) {
        const auto b0 = static_cast<unsigned char>(courant());
        int suite = 0;
        std::uint32_t u = 0, min = 0;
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
        for (int k = 0; k < suite; ++k, ++i_) {
            if (fin())
                return echec(ErreurJson::Sorte::Coupe);
            const auto b = static_cast<unsigned char>(courant());
            if ((b & 0xC0u) != 0x80u)
                return echec(ErreurJson::Sorte::Utf8);
            u = (u << 6) | (b & 0x3Fu);
        }
        if (u < min || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
            i_ = debut;
            return echec(ErreurJson::Sorte::Utf8);
        }
        s.append(texte_.substr(debut, i_ - debut));
        return true;
    }

    bool chaine(std::string& s) {
        ++i_; // the opening quote
        for (;;) {
            if (fin())
                return echec(ErreurJson::Sorte::Coupe);
            const auto c = static_cast<unsigned char>(courant());
            if (c == '"') {
                ++i_;
                return true;
            }
            if (c < 0x20)
                return echec(ErreurJson::Sorte::Syntaxe);
            if (c == '\\') {
                if (!echappement(s))
                    return false;
            } else if (c >= 0x80) {
                if (!multioctet(s))
                    return false;
            } else {
                s += char(c);
                ++i_;
            }
        }
    }

    std::string_view texte_;
    int profondeurMax_;
    std::size_t valeursMax_;
    bool batir_ = false;
    std::size_t i_ = 0;
    std::size_t valeurs_ = 0;
    std::string brouillon_; // the strings read while checking
    ErreurJson erreur_{ErreurJson::Sorte::Syntaxe, 0};
};

LectureJson lireJson(std::string_view texte, int profondeurMax, std::size_t valeursMax) {
    return LecteurJson(texte, profondeurMax, valeursMax).lire();
}

class EcrivainJson {
public:
    std::string ecrire(const ValeurJson& v) {
        valeur(v, 0, false);
        sortie_ += '\n';
        return std::move(sortie_);
    }

private:
    static bool sansObjet(const ValeurJson& v) {
        if (v.sorte_ == ValeurJson::Sorte::Objet)
            return false;
        return std::all_of(v.elements_.begin(), v.elements_.end(), sansObjet);
    }

    void alaLigne(int niveau) {
        sortie_ += '\n';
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

} // namespace brassolie
