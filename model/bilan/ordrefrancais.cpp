/*
 * Folds text for French name order and compares folded texts. replier decodes UTF-8 one code point
 * at a time with lire, lowers ASCII capitals, maps accented Latin letters and typographic marks
 * through plie, and collapses blanks. comparerLesReplis walks two folded texts byte by byte but
 * reads digit runs as numbers. comparerEnFrancais folds both texts and falls back on the raw
 * bytes, so only identical texts tie.
 */
#include "ordrefrancais.h"

#include <array>
#include <cstdint>

namespace brassolie {

namespace {

// One code point from the front of `texte`, or none (0 bytes eaten) when the bytes there are not
// UTF-8: the caller keeps such a byte as it is.
struct Point {
    char32_t valeur = 0;
    std::size_t longueur = 0;
};

// The lead byte gives the length: below 0x80 one byte, 0xC2 to 0xDF two, 0xE0 to 0xEF three, 0xF0
// to 0xF4 four. Any other lead byte, a sequence cut short by the end, or a following byte not of
// the form 10xxxxxx yields length 0.
Point lire(std::string_view texte, std::size_t i) {
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(texte[k]); };
    const unsigned char tete = octet(i);
    if (tete < 0x80)
        return {tete, 1};
    std::size_t n = 0;
    char32_t v = 0;
    if (tete >= 0xC2 && tete <= 0xDF) {
        n = 2;
        v = tete & 0x1F;
    } else if (tete >= 0xE0 && tete <= 0xEF) {
        n = 3;
        v = tete & 0x0F;
    } else if (tete >= 0xF0 && tete <= 0xF4) {
        n = 4;
        v = tete & 0x07;
    } else {
        return {};
    }
    if (i + n > texte.size())
        return {};
    for (std::size_t k = 1; k < n; ++k) {
        if ((octet(i + k) & 0xC0) != 0x80)
            return {};
        v = (v << 6) | (octet(i + k) & 0x3F);
    }
    // Overlong three- and four-byte forms and values past U+10FFFF are refused; two-byte overlongs
    // are already kept out by starting that range at 0xC2.
    if ((n == 3 && v < 0x800) || (n == 4 && (v < 0x10000 || v > 0x10FFFF)))
        return {};
    return {v, n};
}

// U+00C0 to U+00FF, the letters of Latin-1 without their accents; null for × and ÷.
constexpr std::array<const char*, 64> kLatin1 = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y",
};

// Latin Extended-A and the Romanian comma letters, by runs of one base letter.
struct Plage {
    char32_t debut, fin;
    const char* base;
};
constexpr Plage kEtendu[] = {
    {0x100, 0x105, "a"},  {0x106, 0x10D, "c"}, {0x10E, 0x111, "d"}, {0x112, 0x11B, "e"},  {0x11C, 0x123, "g"},
    {0x124, 0x127, "h"},  {0x128, 0x131, "i"}, {0x132, 0x133, "ij"}, {0x134, 0x135, "j"}, {0x136, 0x138, "k"},
    {0x139, 0x142, "l"},  {0x143, 0x14B, "n"}, {0x14C, 0x151, "o"}, {0x152, 0x153, "oe"}, {0x154, 0x159, "r"},
    {0x15A, 0x161, "s"},  {0x162, 0x167, "t"}, {0x168, 0x173, "u"}, {0x174, 0x175, "w"},  {0x176, 0x178, "y"},
    {0x179, 0x17E, "z"},  {0x17F, 0x17F, "s"}, {0x218, 0x219, "s"}, {0x21A, 0x21B, "t"},
};

bool estUnBlanc(char32_t c) {
    // Space, tab through carriage return, the no-break space, the thin space and the narrow
    // no-break space.
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0xA0 || c == 0x2009 || c == 0x202F;
}

// The folded form of one code point, or null to keep it as written.
const char* plie(char32_t c) {
    if (c >= 0xC0 && c <= 0xFF)
        return kLatin1[c - 0xC0];
    if (c == 0x2018 || c == 0x2019 || c == 0x2BC)
        return "'";
    if (c == 0x2010 || c == 0x2011)
        return "-";
    // Linear scan of the runs. A code point in none of them, ASCII punctuation included, is kept
    // as written.
    for (const Plage& p : kEtendu)
        if (c >= p.debut && c <= p.fin)
            return p.base;
    return nullptr;
}

bool estUnChiffre(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string replier(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size());
    // A blank is written only when something precedes it and something follows it, so leading and
    // trailing blanks vanish and « a \t b » folds to « a b ».
    bool blancEnAttente = false;
    for (std::size_t i = 0; i < texte.size();) {
        const Point p = lire(texte, i);
        if (p.longueur == 0) { // not UTF-8: the byte as it is
            // A stray byte also ends a blank run, so the space before it is kept.
            if (blancEnAttente && !sortie.empty())
                sortie += ' ';
            blancEnAttente = false;
            sortie += texte[i++];
            continue;
        }
        if (estUnBlanc(p.valeur)) {
            blancEnAttente = true;
            i += p.longueur;
            continue;
        }
        if (blancEnAttente && !sortie.empty())
            sortie += ' ';
        blancEnAttente = false;
        if (p.valeur >= 'A' && p.valeur <= 'Z')
            sortie += static_cast<char>(p.valeur - 'A' + 'a');
        else if (const char* pli = plie(p.valeur))
            sortie += pli;
        else
            sortie.append(texte.substr(i, p.longueur));
        i += p.longueur;
    }
    return sortie;
}

int comparerLesReplis(std::string_view pa, std::string_view pb) {
    std::size_t i = 0, j = 0;
    while (i < pa.size() && j < pb.size()) {
        if (estUnChiffre(pa[i]) && estUnChiffre(pb[j])) {
            // Numbers by value: leading zeros off, then the longer is larger, then digit by digit.
            while (i < pa.size() && pa[i] == '0')
                ++i;
            while (j < pb.size() && pb[j] == '0')
                ++j;
            std::size_t fa = i, fb = j;
            while (fa < pa.size() && estUnChiffre(pa[fa]))
                ++fa;
            while (fb < pb.size() && estUnChiffre(pb[fb]))
                ++fb;
            // Once the leading zeros are skipped, the longer run is the larger number: « 2 » goes
            // before « 10 ». « 007 » and « 7 » compare equal here, and comparerEnFrancais settles
            // the tie.
            if (fa - i != fb - j)
                return fa - i < fb - j ? -1 : 1;
            if (const int c = pa.compare(i, fa - i, pb, j, fb - j); c != 0)
                return c < 0 ? -1 : 1;
            i = fa;
            j = fb;
            continue;
        }
        // Other bytes compare as unsigned, so a multi-byte UTF-8 character sorts after every ASCII
        // one.
        const auto ca = static_cast<unsigned char>(pa[i]), cb = static_cast<unsigned char>(pb[j]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // When one text is a prefix of the other, the shorter goes first.
    if (i < pa.size() || j < pb.size())
        return i < pa.size() ? 1 : -1;
    return 0;
}

int comparerEnFrancais(std::string_view a, std::string_view b) {
    if (const int c = comparerLesReplis(replier(a), replier(b)); c != 0)
        return c;
    // Folded ties such as « Zoé » against « zoe » are settled by the raw bytes.
    if (const int c = a.compare(b); c != 0)
        return c < 0 ? -1 : 1;
    return 0;
}

} // namespace brassolie
