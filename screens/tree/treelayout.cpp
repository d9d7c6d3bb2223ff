#include "treelayout.h"

#include "explication.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace brassolie {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

constexpr double kTextClearance = 14; // between the widest text and the next slot's
constexpr double kNumberGap = 2;      // between a symbol and its number
constexpr double kLineGap = 8;        // between the texts and the first line to the children
constexpr double kLevel = 7;          // between the lines to the children of different parents
// Two levels apart when one runs over the other: half a symbol at least.
static_assert(2 * kLevel >= TreeLayout::kSymbol / 2);
constexpr double kRowGap = 12;        // between the last line and the children's symbols
constexpr double kCrossingGap = 3;    // a line passing under another leaves this much each side
constexpr double kLegendSymbol = 14;

// The lines to the children of one couple: one line down from the couple's line, one along the
// children at `level`, one down to each child.
void linkChildren(std::vector<QLineF>& lines, double dropX, double dropTop, double level,
                  const std::vector<const TreePerson*>& children) {
    if (children.empty())
        return;
    double left = dropX, right = dropX;
    for (const TreePerson* child : children) {
        const double x = child->symbol.center().x();
        left = std::min(left, x);
        right = std::max(right, x);
        lines.emplace_back(x, level, x, child->symbol.top());
    }
    lines.emplace_back(dropX, dropTop, dropX, level);
    if (right > left)
        lines.emplace_back(left, level, right, level);
}

// The couple's line between its two symbols; returns where the line down to the children starts.
QPointF linkCouple(std::vector<QLineF>& lines, const TreePerson& a, const TreePerson& b) {
    const QRectF& left = a.symbol.left() < b.symbol.left() ? a.symbol : b.symbol;
    const QRectF& right = a.symbol.left() < b.symbol.left() ? b.symbol : a.symbol;
    const double y = left.center().y();
    lines.emplace_back(left.right(), y, right.left(), y);
    return {(left.right() + right.left()) / 2, y};
}

// Each person's slot's left edge, in the tree's order, on the grid of generation II's slots.
// Each couple's children are centred under it, a slot after the children of the couple before:
// where they have no room, the couple and everybody right of it move right, so that no child
// stands under another couple. Each family's parents are centred over their children; but when
// the two families' children overlap, family 2's line down keeps right of family 1's children,
// so as not to cross family 1's line along them.
// To narrow a tree the ends make wider, the first couple's children may stand `pullFirst` slots
// left of centre, and the last couple with children `pullLast` slots left of theirs; never so
// far that the couple's line down is not between two of its children. Empty when it would be.
std::vector<double> slotsInGrid(const Arbre& arbre, double w, int pullFirst = 0, int pullLast = 0) {
    const std::vector<Personne>& people = arbre.personnes();
    std::vector<double> slotLeft(people.size(), 0);
    const auto index = [&](int id) {
        return std::size_t(std::find_if(people.begin(), people.end(), [id](const Personne& p) { return p.id == id; }) -
                           people.begin());
    };
    const auto snap = [&](double x) { return std::round(x / w) * w; };
    const std::vector<int> second = arbre.generation(2);
    std::vector<double> secondLeft(second.size());
    for (std::size_t i = 0; i < second.size(); ++i)
        secondLeft[i] = double(i) * w;
    const auto place = [&](int id) { return std::size_t(std::find(second.begin(), second.end(), id) - second.begin()); };
    std::optional<std::size_t> firstCouple, lastCouple;
    for (std::size_t k = 0; k < arbre.couples().size(); ++k)
        if (!arbre.enfantsDuCouple(k).empty()) {
            firstCouple = firstCouple.value_or(k);
            lastCouple = k;
        }
    double nextFree = -1e9;
    for (std::size_t k = 0; k < arbre.couples().size(); ++k) {
        const std::vector<int> children = arbre.enfantsDuCouple(k);
        if (children.empty())
            continue;
        const double n = double(children.size());
        const std::size_t mere = place(arbre.couples()[k].mere), pere = place(arbre.couples()[k].pere);
        double mid = (secondLeft[mere] + secondLeft[pere]) / 2 + w / 2;
        double left = snap(mid - n * w / 2);
        if (k == firstCouple)
            left -= pullFirst * w;
        if (left < nextFree) {
            double move = nextFree - left;
            if (k == lastCouple) {
                if (move < pullLast * w)
                    return {};
                move -= pullLast * w;
            }
            for (std::size_t i = std::min(mere, pere); i < second.size(); ++i)
                secondLeft[i] += move;
            mid += move;
            left = nextFree;
        } else if (k == lastCouple && pullLast > 0) {
            return {};
        }
        const double firstCentre = left + w / 2, lastCentre = left + (n - 0.5) * w;
        if ((pullFirst > 0 || pullLast > 0) &&
            (n > 1 ? firstCentre >= mid || lastCentre <= mid : std::abs(firstCentre - mid) > w / 2))
            return {};
        for (std::size_t j = 0; j < children.size(); ++j)
            slotLeft[index(children[j])] = left + double(j) * w;
        nextFree = left + double(children.size() + 1) * w;
    }
    for (std::size_t i = 0; i < second.size(); ++i)
        slotLeft[index(second[i])] = secondLeft[i];

    const std::vector<int> first = arbre.generation(1);
    nextFree = -1e9;
    double lastOfFamily1 = -1e9; // the slot of family 1's rightmost child
    for (std::size_t pair = 0; pair + 1 < first.size(); pair += 2) {
        const int famille = arbre.personne(first[pair])->famille;
        double left = 1e9, right = -1e9;
        for (std::size_t i = 0; i < second.size(); ++i)
            if (arbre.personne(second[i])->famille == famille) {
                left = std::min(left, secondLeft[i]);
                right = std::max(right, secondLeft[i] + w);
            }
        double mid = left <= right ? snap((left + right) / 2) : (pair == 0 ? w : nextFree + w);
        // Right of the slot after family 1's rightmost child: between two of family 2's.
        if (pair > 0 && left < lastOfFamily1)
            mid = std::max(mid, lastOfFamily1 + 2 * w);
        mid = std::max(mid, nextFree + w);
        slotLeft[index(first[pair])] = mid - w;
        slotLeft[index(first[pair + 1])] = mid;
        nextFree = mid + 2 * w;
        lastOfFamily1 = right - w;
    }
    return slotLeft;
}

} // namespace

QRectF TreePerson::slot() const {
    QRectF r = symbol.united(number.box);
    for (const TreeLabel& l : below)
        r = r.united(l.box);
    return r;
}

TreeLayout::TreeLayout(const Arbre& arbre, Caractere caractere, bool allelesShown, const QFont& font, bool narrow) {
    const QFontMetricsF fm(font);
    placeLegend(caractere, allelesShown, fm);
    placeRows(arbre, caractere, allelesShown, fm, narrow);
    cutCrossings();
}

const TreePerson* TreeLayout::person(int id) const {
    const auto it = std::find_if(people_.begin(), people_.end(), [id](const TreePerson& p) { return p.id == id; });
    return it == people_.end() ? nullptr : &*it;
}

std::optional<int> TreeLayout::personAt(QPointF point) const {
    for (const TreePerson& p : people_)
        if (p.slot().adjusted(-2, -2, 2, 2).contains(point))
            return p.id;
    return std::nullopt;
}

// Along the top: the character shown, then each look with its mark; under them, how the
// families write the alleles when these are shown.
void TreeLayout::placeLegend(Caractere caractere, bool allelesShown, const QFontMetricsF& fm) {
    const double line = fm.height();
    const double y = 8;
    double x = kMargin;
    const QString title = qs(std::string(nomCaractere(caractere))) + QStringLiteral(" :");
    title_ = {QRectF(x, y, fm.horizontalAdvance(title), line), title};
    x = title_.box.right() + line;
    for (const EntreeDeLegende& e : legendeDuCaractere(caractere)) {
        TreeLegendEntry entry{e.remplissage, {}, {}};
        if (e.remplissage == Remplissage::Ecrit) {
            entry.name.text = qs(e.ecrit) + QStringLiteral(" : ") + qs(e.nom);
        } else {
            // A square and a circle, as boys and girls are drawn.
            entry.symbol = QRectF(x, y + (line - kLegendSymbol) / 2, 2 * kLegendSymbol + 4, kLegendSymbol);
            x = entry.symbol.right() + 5;
            entry.name.text = qs(e.nom);
        }
        entry.name.box = QRectF(x, y, fm.horizontalAdvance(entry.name.text), line);
        x = entry.name.box.right() + line;
        legend_.push_back(entry);
    }
    double bottom = y + line;
    const std::string note = noteDesEcritures(caractere);
    if (allelesShown && !note.empty()) {
        const QString text = QStringLiteral("allèles ") + qs(note);
        notes_.push_back({QRectF(kMargin, bottom + 2, fm.horizontalAdvance(text), line), text});
        bottom = notes_.back().box.bottom();
        x = std::max(x, notes_.back().box.right());
    }
    top_ = bottom + 3 * kRowGap;
    size_ = QSizeF(x, top_);
}

void TreeLayout::placeRows(const Arbre& arbre, Caractere caractere, bool allelesShown, const QFontMetricsF& fm,
                           bool narrow) {
    const double line = fm.height();
    const std::vector<EntreeDeLegende> legende = legendeDuCaractere(caractere);
    const bool written = !legende.empty() && legende.front().remplissage == Remplissage::Ecrit;

    // Every person's texts first: the slots are as wide as the widest.
    double widest = kSymbol;
    for (const Personne& p : arbre.personnes()) {
        TreePerson t;
        t.id = p.id;
        t.fille = p.fille();
        const auto look = caractere == Caractere::Sexe ? std::nullopt : p.phenotype(caractere);
        t.remplissage = look ? remplissageDuLook(caractere, *look) : Remplissage::Vide;
        t.number.text = qs(arbre.numero(p.id));
        if (written && look)
            t.below.push_back({{}, qs(ecritSousLeSymbole(caractere, *look))});
        if (allelesShown)
            t.below.push_back({{}, qs(allelesEcrits(p, caractere))});
        widest = std::max(widest, fm.horizontalAdvance(t.number.text));
        for (const TreeLabel& l : t.below)
            widest = std::max(widest, fm.horizontalAdvance(l.text));
        people_.push_back(std::move(t));
    }
    const double w = std::ceil(std::max(kSymbol + 16, widest + kTextClearance));
    const int texts = 1 + (written ? 1 : 0) + (allelesShown ? 1 : 0);
    const double rowHeight = kSymbol + kNumberGap + texts * line + kLineGap + 2 * kLevel + kRowGap;
    const auto rowTop = [&](int generation) { return top_ + (generation - 1) * rowHeight; };
    const auto levelUnder = [&](int generation, int level) {
        return rowTop(generation) + kSymbol + kNumberGap + texts * line + kLineGap + level * kLevel;
    };

    std::vector<double> slotLeft = slotsInGrid(arbre, w);
    if (narrow) {
        const auto width = [w](const std::vector<double>& lefts) {
            const auto [l, r] = std::minmax_element(lefts.begin(), lefts.end());
            return lefts.empty() ? 0 : *r + w - *l;
        };
        // The narrowest, with the fewest children off centre.
        for (int pulls = 1; pulls <= 4; ++pulls)
            for (int pullFirst = std::max(0, pulls - 2); pullFirst <= std::min(pulls, 2); ++pullFirst) {
                std::vector<double> lefts = slotsInGrid(arbre, w, pullFirst, pulls - pullFirst);
                if (!lefts.empty() && width(lefts) < width(slotLeft))
                    slotLeft = std::move(lefts);
            }
    }
    const std::vector<int> first = arbre.generation(1);

    // The leftmost slot starts after the margin.
    const double shift = kMargin - (slotLeft.empty() ? 0 : *std::min_element(slotLeft.begin(), slotLeft.end()));
    double right = size_.width();
    for (std::size_t i = 0; i < people_.size(); ++i) {
        TreePerson& t = people_[i];
        const Personne& p = arbre.personnes()[i];
        const double centre = slotLeft[i] + shift + w / 2;
        t.symbol = QRectF(centre - kSymbol / 2, rowTop(p.generation), kSymbol, kSymbol);
        double y = t.symbol.bottom() + kNumberGap;
        t.number.box = QRectF(centre - fm.horizontalAdvance(t.number.text) / 2, y, fm.horizontalAdvance(t.number.text), line);
        for (TreeLabel& l : t.below) {
            y += line;
            l.box = QRectF(centre - fm.horizontalAdvance(l.text) / 2, y, fm.horizontalAdvance(l.text), line);
        }
        right = std::max(right, slotLeft[i] + shift + w);
    }

    // The generations' numbers in the margin, level with their symbols.
    static const char* const kRoman[] = {"I", "II", "III"};
    for (int g = 1; g <= 3; ++g)
        generations_.push_back({QRectF(0, rowTop(g) + (kSymbol - line) / 2, kMargin - 12, line), QString::fromLatin1(kRoman[g - 1])});

    // Generation I's couples to their children: family 1's at the first level, family 2's at
    // the second, or at the third where it runs under family 1's, half a symbol away at least;
    // generation II's couples all at one level, their children never under one another.
    const auto childrenOf = [&](auto keep) {
        std::vector<const TreePerson*> c;
        for (std::size_t i = 0; i < people_.size(); ++i)
            if (keep(arbre.personnes()[i]))
                c.push_back(&people_[i]);
        return c;
    };
    double rightOfFamily1 = -1e9;
    for (std::size_t pair = 0; pair + 1 < first.size(); pair += 2) {
        const Personne& mere = *arbre.personne(first[pair]);
        const Personne& pere = *arbre.personne(first[pair + 1]);
        const QPointF drop = linkCouple(lines_, *person(mere.id), *person(pere.id));
        const auto children = childrenOf([&](const Personne& p) { return p.mere == mere.id && p.pere == pere.id; });
        const bool under = std::any_of(children.begin(), children.end(), [&](const TreePerson* c) {
            return c->symbol.center().x() < rightOfFamily1;
        });
        linkChildren(lines_, drop.x(), drop.y(), levelUnder(1, pair == 0 ? 0 : under ? 2 : 1), children);
        for (const TreePerson* c : children)
            rightOfFamily1 = std::max(rightOfFamily1, c->symbol.center().x());
    }
    for (std::size_t k = 0; k < arbre.couples().size(); ++k) {
        const CoupleDeLArbre& c = arbre.couples()[k];
        const QPointF drop = linkCouple(lines_, *person(c.mere), *person(c.pere));
        linkChildren(lines_, drop.x(), drop.y(), levelUnder(2, 0),
                     childrenOf([&](const Personne& p) { return p.mere == c.mere && p.pere == c.pere; }));
    }
    size_ = QSizeF(right + 8, rowTop(4) - kRowGap);
}

// Where a line down crosses a line along that it does not end on, the line along is broken, as
// textbooks draw one line passing under another.
void TreeLayout::cutCrossings() {
    std::vector<QLineF> cut;
    for (const QLineF& h : lines_) {
        if (h.y1() != h.y2()) {
            cut.push_back(h);
            continue;
        }
        std::vector<double> crossings;
        for (const QLineF& v : lines_) {
            if (v.x1() != v.x2())
                continue;
            const double top = std::min(v.y1(), v.y2()), bottom = std::max(v.y1(), v.y2());
            const double left = std::min(h.x1(), h.x2()), right = std::max(h.x1(), h.x2());
            if (v.x1() > left && v.x1() < right && h.y1() > top && h.y1() < bottom)
                crossings.push_back(v.x1());
        }
        std::sort(crossings.begin(), crossings.end());
        double from = std::min(h.x1(), h.x2());
        for (double x : crossings) {
            cut.emplace_back(from, h.y1(), x - kCrossingGap, h.y1());
            from = x + kCrossingGap;
        }
        cut.emplace_back(from, h.y1(), std::max(h.x1(), h.x2()), h.y1());
    }
    lines_ = std::move(cut);
}

} // namespace brassolie
