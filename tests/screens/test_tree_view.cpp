// The family tree's drawing: its people in order with their numbers, the lines from each couple
// to its children, the symbols filled by the look shown, nothing overlapping for 30 people in
// 1024 x 700, the largest tree read as a textbook draws it and seen whole in its window, the
// zoom, the screen reader's reading, choosing people by mouse and keyboard, the printed page.
#include "chances.h"
#include "lecturedelarbre.h"
#include "offscreenscreen.h"
#include "treedrawing.h"
#include "treepage.h"
#include "treestore.h"
#include "treeview.h"
#include "treewindow.h"
#include "zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPicture>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace brassolie;

Q_DECLARE_METATYPE(brassolie::Caractere)

namespace {

// `perFamily` finished children in each family (family 1 girl first, family 2 boy first, so
// that the n-th children of both families may marry), then one couple per entry of
// `children`, each with that many children by chance.
void grow(TreeStore& store, int perFamily, const std::vector<int>& children) {
    std::vector<int> ids[2];
    for (int i = 0; i < perFamily; ++i)
        for (int f : kFamilles) {
            const bool garcon = (i % 2 == 0) == (f == 2);
            const auto choix = std::uint16_t(((i * 0x2F1D + f * 0x1357) & 0xFFFC) | (garcon ? 0x2 : 0x0));
            ids[f - 1].push_back(*store.ajouterEnfantDeLaFamille(familleNumero(f), enfantDesChoix(familleNumero(f), choix)));
        }
    store.seed(5);
    for (std::size_t k = 0; k < children.size(); ++k) {
        const auto couple = store.formerCouple(ids[0][k], ids[1][k]);
        QVERIFY(couple);
        store.enfantsAuHasard(*couple, children[k]);
    }
}

const TreePerson& personNumbered(const TreeLayout& layout, const QString& number) {
    for (const TreePerson& p : layout.people())
        if (p.number.text == number)
            return p;
    qFatal("no %s", qPrintable(number));
}

// Lines along and lines down only.
bool along(const QLineF& l) { return l.y1() == l.y2(); }
bool down(const QLineF& l) { return l.x1() == l.x2(); }
bool strictlyBetween(double v, double a, double b) { return v > std::min(a, b) + 0.01 && v < std::max(a, b) - 0.01; }
bool endOf(const QLineF& l, QPointF p) { return QLineF(l.p1(), p).length() < 0.01 || QLineF(l.p2(), p).length() < 0.01; }

// A line drawn at this height covers x: the gaps where another line passes under are allowed.
bool covered(const TreeLayout& layout, double y, double from, double to) {
    const double gap = 7;
    double reach = std::min(from, to);
    bool moved = true;
    while (moved && reach < std::max(from, to) - 0.01) {
        moved = false;
        for (const QLineF& l : layout.lines())
            if (along(l) && std::abs(l.y1() - y) < 0.01 && std::min(l.x1(), l.x2()) <= reach + gap &&
                std::max(l.x1(), l.x2()) > reach + 0.01) {
                reach = std::max(l.x1(), l.x2());
                moved = true;
            }
    }
    return reach >= std::max(from, to) - 0.01;
}

// The line down from the parents' couple line, along the children, down to the child's symbol.
bool linked(const TreeLayout& layout, const TreePerson& child, const TreePerson& mere, const TreePerson& pere) {
    const QRectF& l = mere.symbol.left() < pere.symbol.left() ? mere.symbol : pere.symbol;
    const QRectF& r = mere.symbol.left() < pere.symbol.left() ? pere.symbol : mere.symbol;
    const double y = l.center().y();
    const QPointF drop((l.right() + r.left()) / 2, y);
    bool coupleLine = false;
    std::optional<double> level;
    std::optional<double> childTop;
    for (const QLineF& line : layout.lines()) {
        if (along(line) && endOf(line, QPointF(l.right(), y)) && endOf(line, QPointF(r.left(), y)))
            coupleLine = true;
        if (down(line) && endOf(line, drop))
            level = std::max(line.y1(), line.y2());
        if (down(line) && endOf(line, QPointF(child.symbol.center().x(), child.symbol.top())))
            childTop = std::min(line.y1(), line.y2());
    }
    return coupleLine && level && childTop && *level == *childTop &&
           (drop.x() == child.symbol.center().x() || covered(layout, *level, drop.x(), child.symbol.center().x()));
}

// The first two things drawn over each other, or empty.
QString overlap(const TreeLayout& layout) {
    std::vector<TreeLabel> boxes;
    for (const TreePerson& p : layout.people()) {
        boxes.push_back({p.symbol, p.number.text + QStringLiteral(" symbole")});
        boxes.push_back(p.number);
        for (const TreeLabel& l : p.below)
            boxes.push_back({l.box, p.number.text + QStringLiteral(" : ") + l.text});
    }
    for (const TreeLabel& l : layout.generations())
        boxes.push_back(l);
    boxes.push_back(layout.title());
    for (const TreeLegendEntry& e : layout.legend()) {
        if (!e.symbol.isEmpty())
            boxes.push_back({e.symbol, e.name.text + QStringLiteral(" symbole")});
        boxes.push_back(e.name);
    }
    for (const TreeLabel& l : layout.notes())
        boxes.push_back(l);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].box.intersects(boxes[j].box))
                return boxes[i].text + QStringLiteral(" / ") + boxes[j].text;
    const auto name = [](const QLineF& l) {
        return QStringLiteral("(%1,%2)-(%3,%4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
    };
    for (const QLineF& l : layout.lines()) {
        if (!along(l) && !down(l))
            return name(l) + QStringLiteral(" oblique");
        for (const TreeLabel& b : boxes) {
            const QRectF inside = b.box.adjusted(0.5, 0.5, -0.5, -0.5);
            const QRectF span = QRectF(l.p1(), l.p2()).normalized().adjusted(-0.01, -0.01, 0.01, 0.01);
            if (inside.intersects(span))
                return name(l) + QStringLiteral(" / ") + b.text;
        }
        for (const QLineF& m : layout.lines()) {
            if (&m == &l)
                continue;
            if (along(l) && along(m) && l.y1() == m.y1() &&
                std::min(std::max(l.x1(), l.x2()), std::max(m.x1(), m.x2())) >
                    std::max(std::min(l.x1(), l.x2()), std::min(m.x1(), m.x2())))
                return name(l) + QStringLiteral(" along ") + name(m);
            if (down(l) && down(m) && l.x1() == m.x1() &&
                std::min(std::max(l.y1(), l.y2()), std::max(m.y1(), m.y2())) >
                    std::max(std::min(l.y1(), l.y2()), std::min(m.y1(), m.y2())))
                return name(l) + QStringLiteral(" along ") + name(m);
            // A crossing: a line down passing through a line along, neither ending on the other.
            if (along(l) && down(m) && strictlyBetween(m.x1(), l.x1(), l.x2()) &&
                strictlyBetween(l.y1(), m.y1(), m.y2()))
                return name(l) + QStringLiteral(" crossed by ") + name(m);
        }
    }
    return {};
}

// The largest tree the program makes: six children in each family, three couples of six.
constexpr int kLargestPerFamily = 6;
const std::vector<int> kLargestCouples{6, 6, 6};

// The lines as drawn, the pieces of a line along that another passes under joined again, and
// where a line down crosses one along, neither ending on the other.
struct Drawn {
    std::vector<QLineF> lines;
    std::vector<std::pair<QLineF, QLineF>> crossings; // (down, along)
};

Drawn drawn(const TreeLayout& layout) {
    Drawn d;
    std::vector<QLineF> alongs;
    for (const QLineF& l : layout.lines())
        (along(l) ? alongs : d.lines).push_back(QLineF(std::min(l.x1(), l.x2()), l.y1(), std::max(l.x1(), l.x2()), l.y2()));
    std::sort(alongs.begin(), alongs.end(), [](const QLineF& a, const QLineF& b) {
        return std::pair(a.y1(), a.x1()) < std::pair(b.y1(), b.x1());
    });
    for (const QLineF& l : alongs) {
        // A gap only where a line down passes through it.
        const bool bridged = !d.lines.empty() && along(d.lines.back()) && d.lines.back().y1() == l.y1() &&
                             l.x1() - d.lines.back().x2() < 8 &&
                             std::any_of(d.lines.begin(), d.lines.end(), [&](const QLineF& v) {
                                 return down(v) && strictlyBetween(v.x1(), d.lines.back().x2(), l.x1()) &&
                                        strictlyBetween(l.y1(), v.y1(), v.y2());
                             });
        if (bridged)
            d.lines.back().setP2(l.p2());
        else
            d.lines.push_back(l);
    }
    for (const QLineF& v : d.lines)
        for (const QLineF& h : d.lines)
            if (down(v) && along(h) && strictlyBetween(v.x1(), h.x1(), h.x2()) && strictlyBetween(h.y1(), v.y1(), v.y2()))
                d.crossings.emplace_back(v, h);
    return d;
}

// Between two lines along or down: 0 where they meet.
double distance(const QLineF& a, const QLineF& b) {
    const QRectF ra = QRectF(a.p1(), a.p2()).normalized(), rb = QRectF(b.p1(), b.p2()).normalized();
    const double dx = std::max(0.0, std::max(ra.left(), rb.left()) - std::min(ra.right(), rb.right()));
    const double dy = std::max(0.0, std::max(ra.top(), rb.top()) - std::min(ra.bottom(), rb.bottom()));
    return std::hypot(dx, dy);
}

// The fewest crossings that generation II's order allows, whatever the drawing: one family's
// line along its children runs under the other's; each child of the family above that stands
// between the family below's outermost children crosses it.
int forcedCrossings(const Arbre& arbre) {
    std::vector<int> familyOf;
    for (int id : arbre.generation(2))
        familyOf.push_back(arbre.personne(id)->famille);
    int fewest = std::numeric_limits<int>::max();
    for (int above : {1, 2}) {
        const auto first = std::find_if(familyOf.begin(), familyOf.end(), [&](int f) { return f != above; });
        const auto last = std::find_if(familyOf.rbegin(), familyOf.rend(), [&](int f) { return f != above; });
        const int between = first == familyOf.end() ? 0 : int(std::count(first, last.base(), above));
        fewest = std::min(fewest, between);
    }
    return fewest;
}

// The lines' ink in the picture of the tree, between generation I's texts and generation II's
// symbols: in each column crossed by no line down, the rows where lines along are drawn; the
// smallest gap between two of them, and how many columns have two.
std::pair<int, int> gapsBetweenLinesAlong(const TreeLayout& layout, const QFont& font) {
    QImage image(layout.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TreeDrawing::paint(painter, layout, font, {Qt::black, Qt::white, Qt::black});
    painter.end();
    double top = 0, bottom = 1e9;
    for (const TreePerson& p : layout.people()) {
        if (p.symbol.top() == layout.people().front().symbol.top())
            top = std::max(top, p.slot().bottom() + 1);
        else
            bottom = std::min(bottom, p.symbol.top() - 1);
    }
    int smallest = std::numeric_limits<int>::max(), twice = 0;
    for (int x = 0; x < image.width(); ++x) {
        std::vector<std::pair<int, int>> runs; // first and last row of each
        for (int y = int(top); y < int(bottom); ++y)
            if (image.pixelColor(x, y).lightness() < 128) {
                if (!runs.empty() && runs.back().second == y - 1)
                    runs.back().second = y;
                else
                    runs.emplace_back(y, y);
            }
        if (std::any_of(runs.begin(), runs.end(), [](const auto& r) { return r.second - r.first > 3; }))
            continue;
        for (std::size_t i = 1; i < runs.size(); ++i)
            smallest = std::min(smallest, runs[i].first - runs[i - 1].second - 1);
        twice += runs.size() > 1 ? 1 : 0;
    }
    return {smallest, twice};
}

QPoint centreOf(const TreeView& view, const QString& number) {
    for (int id : view.people())
        if (view.reading(id).startsWith(number + QLatin1Char(',')))
            return view.personRect(id).center();
    return {};
}

QString numberOf(const TreeView& view, std::optional<int> id) {
    return id ? view.reading(*id).section(QLatin1Char(','), 0, 0) : QString();
}

} // namespace

class TestTreeView : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Zoom::program().reset(); }

    // Numbered from the left, generation after generation, each generation a row.
    void peopleAndNumbers() {
        TreeStore store(1);
        grow(store, 3, {3});
        TreeView view(store);
        const auto& people = view.treeLayout().people();
        QCOMPARE(people.size(), std::size_t(4 + 6 + 3));
        QStringList numbers;
        for (std::size_t i = 0; i < people.size(); ++i) {
            numbers << people[i].number.text;
            if (i > 0 && people[i].symbol.top() == people[i - 1].symbol.top())
                QVERIFY(people[i].symbol.left() > people[i - 1].symbol.right());
            else if (i > 0)
                QVERIFY(people[i].symbol.top() > people[i - 1].symbol.bottom());
            // Its number under its symbol.
            QVERIFY(people[i].number.box.top() >= people[i].symbol.bottom());
            QCOMPARE(people[i].number.box.center().x(), people[i].symbol.center().x());
        }
        QCOMPARE(numbers, (QStringList{"I-1", "I-2", "I-3", "I-4", "II-1", "II-2", "II-3", "II-4", "II-5", "II-6",
                                       "III-1", "III-2", "III-3"}));
        QStringList margin;
        for (const TreeLabel& l : view.treeLayout().generations())
            margin << l.text;
        QCOMPARE(margin, (QStringList{"I", "II", "III"}));
        // The couple of generation II side by side, between the two families' other children.
        const Arbre& arbre = store.arbre();
        QCOMPARE(QString::fromStdString(arbre.numero(arbre.couples()[0].mere)) +
                     QString::fromStdString(arbre.numero(arbre.couples()[0].pere)),
                 QStringLiteral("II-3II-4"));
    }

    // Every child hangs from its own parents' couple line, in both generations.
    void links_data() {
        QTest::addColumn<int>("perFamily");
        QTest::addColumn<std::vector<int>>("children");
        QTest::newRow("un couple") << 3 << std::vector<int>{3};
        QTest::newRow("trois couples") << 6 << std::vector<int>{6, 4, 4};
        QTest::newRow("un enfant seul") << 1 << std::vector<int>{1};
    }
    void links() {
        QFETCH(int, perFamily);
        QFETCH(std::vector<int>, children);
        TreeStore store(1);
        grow(store, perFamily, children);
        TreeView view(store);
        const TreeLayout& layout = view.treeLayout();
        for (const Personne& p : store.arbre().personnes())
            if (p.mere)
                QVERIFY2(linked(layout, *layout.person(p.id), *layout.person(*p.mere), *layout.person(*p.pere)),
                         store.arbre().numero(p.id).c_str());
    }

    // Filled for the look the legend fills, on the screen's pixels too.
    void fills_data() {
        QTest::addColumn<Caractere>("caractere");
        QTest::newRow("yeux") << Caractere::Yeux;
        QTest::newRow("cheveux, trois looks") << Caractere::Cheveux;
        QTest::newRow("rhésus") << Caractere::Rhesus;
    }
    void fills() {
        QFETCH(Caractere, caractere);
        TreeStore store(1);
        grow(store, 3, {4});
        TreeView view(store);
        view.setCaractere(caractere);
        const QImage shown = view.grab().toImage();
        QSet<int> remplissages;
        for (const TreePerson& t : view.treeLayout().people()) {
            const Personne& p = *store.arbre().personne(t.id);
            QCOMPARE(t.remplissage, remplissageDuLook(caractere, *p.phenotype(caractere)));
            remplissages << int(t.remplissage);
            // Inside the symbol, left and right of its centre: the ink where it is filled.
            const QPoint left = (t.symbol.center() - QPointF(t.symbol.width() / 4, 0)).toPoint();
            const QPoint right = (t.symbol.center() + QPointF(t.symbol.width() / 4, 0)).toPoint();
            const bool inkLeft = shown.pixelColor(left) != QColor(Qt::white);
            const bool inkRight = shown.pixelColor(right) != QColor(Qt::white);
            QCOMPARE(inkLeft, t.remplissage != Remplissage::Vide);
            QCOMPARE(inkRight, t.remplissage == Remplissage::Plein);
        }
        QVERIFY2(remplissages.size() > 1, "the fixture shows more than one look");
    }

    // Blood groups written under the symbols, alleles too when shown, in each family's writing.
    void textsUnderSymbols() {
        TreeStore store(1);
        grow(store, 2, {2});
        TreeView view(store);
        view.setCaractere(Caractere::GroupeSanguin);
        view.setAllelesShown(true);
        const TreeLayout& layout = view.treeLayout();
        const TreePerson& mother1 = personNumbered(layout, QStringLiteral("I-1"));
        QCOMPARE(mother1.below.size(), std::size_t(2));
        QCOMPARE(mother1.below[0].text, QStringLiteral("AB"));
        QCOMPARE(mother1.below[1].text, QStringLiteral("A B"));
        view.setCaractere(Caractere::Yeux);
        QCOMPARE(personNumbered(view.treeLayout(), QStringLiteral("I-3")).below.at(0).text, QStringLiteral("bl bl"));
        QCOMPARE(personNumbered(view.treeLayout(), QStringLiteral("I-2")).below.at(0).text, QStringLiteral("b b"));
        QVERIFY(!view.treeLayout().notes().empty());
    }

    // 30 people in 3 generations fit 1024 x 700 at 100 %, nothing drawn over anything; more
    // alleles or a blood group add a line of text under each symbol.
    void nothingOverlaps_data() {
        QTest::addColumn<int>("perFamily");
        QTest::addColumn<std::vector<int>>("children");
        QTest::addColumn<Caractere>("caractere");
        QTest::addColumn<bool>("alleles");
        QTest::newRow("12 + 14, yeux") << 6 << std::vector<int>{6, 4, 4} << Caractere::Yeux << false;
        QTest::newRow("12 + 14, groupe et allèles") << 6 << std::vector<int>{6, 4, 4} << Caractere::GroupeSanguin << true;
        QTest::newRow("8 + 18, cheveux et allèles") << 4 << std::vector<int>{6, 6, 6} << Caractere::Cheveux << true;
        QTest::newRow("12 + 14, le dernier couple") << 6 << std::vector<int>{0, 0, 6} << Caractere::Rhesus << true;
        QTest::newRow("génération I seule") << 0 << std::vector<int>{} << Caractere::Yeux << true;
    }
    void nothingOverlaps() {
        QFETCH(int, perFamily);
        QFETCH(std::vector<int>, children);
        QFETCH(Caractere, caractere);
        QFETCH(bool, alleles);
        TreeStore store(1);
        grow(store, perFamily, children);
        TreeView view(store);
        view.setCaractere(caractere);
        view.setAllelesShown(alleles);
        const QString found = overlap(view.treeLayout());
        QVERIFY2(found.isEmpty(), qPrintable(found));
        QVERIFY(view.sizeHint().width() <= 1024);
        QVERIFY(view.sizeHint().height() <= 700);
    }

    // The largest tree as a textbook draws it: each couple's children under that couple, the
    // two families' lines along half a symbol apart (measured on the picture's pixels too), no
    // two lines nearer than that unless they meet, and no crossing but those that the order of
    // generation II forces on any drawing; narrowed, the same.
    void largestTreeReads_data() {
        QTest::addColumn<Caractere>("caractere");
        QTest::addColumn<bool>("alleles");
        QTest::addColumn<bool>("narrow");
        QTest::newRow("yeux") << Caractere::Yeux << false << false;
        QTest::newRow("groupe et allèles") << Caractere::GroupeSanguin << true << false;
        QTest::newRow("cheveux et allèles, étroit") << Caractere::Cheveux << true << true;
        QTest::newRow("rhésus, étroit") << Caractere::Rhesus << false << true;
    }
    void largestTreeReads() {
        QFETCH(Caractere, caractere);
        QFETCH(bool, alleles);
        QFETCH(bool, narrow);
        TreeStore store(1);
        grow(store, kLargestPerFamily, kLargestCouples);
        const Arbre& arbre = store.arbre();
        QCOMPARE(arbre.personnes().size(), std::size_t(4 + 2 * kLargestPerFamily + 18));
        TreeView view(store);
        const TreeLayout layout(arbre, caractere, alleles, view.treeFont(), narrow);
        const QString found = overlap(layout);
        QVERIFY2(found.isEmpty(), qPrintable(found));
        if (narrow)
            QVERIFY(layout.size().width() < TreeLayout(arbre, caractere, alleles, view.treeFont()).size().width());

        // Each couple's children under it: the couple's line down between them (centred on
        // it but narrowed), each child nearer its own couple's line down than any other's, and
        // the couples' children side by side, never under one another.
        std::vector<double> drops;
        for (const CoupleDeLArbre& c : arbre.couples())
            drops.push_back((layout.person(c.mere)->symbol.center().x() + layout.person(c.pere)->symbol.center().x()) / 2);
        double rightOfBefore = -1e9;
        for (std::size_t k = 0; k < drops.size(); ++k) {
            std::vector<double> xs;
            for (int id : arbre.enfantsDuCouple(k))
                xs.push_back(layout.person(id)->symbol.center().x());
            const auto [left, right] = std::minmax_element(xs.begin(), xs.end());
            QVERIFY(*left < drops[k] && drops[k] < *right);
            if (!narrow)
                QCOMPARE((*left + *right) / 2, drops[k]);
            QVERIFY(*left > rightOfBefore);
            rightOfBefore = *right;
            for (double x : xs)
                for (std::size_t other = 0; other < drops.size(); ++other)
                    QVERIFY2(other == k || std::abs(x - drops[k]) < std::abs(x - drops[other]),
                             qPrintable(QStringLiteral("couple %1, child at %2").arg(k).arg(x)));
        }

        // No crossing but the fewest the order allows, all of them generation I's.
        const Drawn d = drawn(layout);
        QCOMPARE(int(d.crossings.size()), forcedCrossings(arbre));
        QCOMPARE(int(d.crossings.size()), 2);
        for (const auto& [v, h] : d.crossings)
            QVERIFY(h.y1() < layout.people()[4].symbol.top());
        // Lines that do not meet: half a symbol apart at least.
        for (const QLineF& a : d.lines)
            for (const QLineF& b : d.lines)
                if (&a != &b && distance(a, b) > 0.01)
                    QVERIFY2(distance(a, b) >= TreeLayout::kSymbol / 2,
                             qPrintable(QStringLiteral("(%1,%2)-(%3,%4) and (%5,%6)-(%7,%8)")
                                            .arg(a.x1()).arg(a.y1()).arg(a.x2()).arg(a.y2())
                                            .arg(b.x1()).arg(b.y1()).arg(b.x2()).arg(b.y2())));
        // On the picture: the two families' lines along, one over the other, a half symbol
        // apart less their antialiased width.
        const auto [smallest, twice] = gapsBetweenLinesAlong(layout, view.treeFont());
        QVERIFY(twice > 100);
        QVERIFY2(smallest >= TreeLayout::kSymbol / 2 - 2, qPrintable(QString::number(smallest)));
    }

    // In its window, the largest tree shown whole without scrolling, shrunk no smaller than
    // the legible least: at 100 % and 125 % on a 1024 x 768 screen, at 200 % on a large one.
    // A tree that fits keeps its size and its pixels.
    void wholeTreeInTheWindow_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("perFamily");
        QTest::addColumn<std::vector<int>>("children");
        QTest::newRow("1024 x 768, 100 %") << 1 << 100 << kLargestPerFamily << kLargestCouples;
        QTest::newRow("1024 x 768, 125 %") << 1 << 125 << kLargestPerFamily << kLargestCouples;
        QTest::newRow("2560 x 2048, 200 %") << 0 << 200 << kLargestPerFamily << kLargestCouples;
        QTest::newRow("un couple, tel quel") << 1 << 100 << 3 << std::vector<int>{3};
    }
    void wholeTreeInTheWindow() {
        QFETCH(int, screen);
        QFETCH(int, percent);
        QFETCH(int, perFamily);
        QFETCH(std::vector<int>, children);
        TreeStore store(1);
        grow(store, perFamily, children);
        QScreen* on = QGuiApplication::screens().at(screen);
        TreeWindow window(store);
        window.move(on->availableGeometry().topLeft());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.screen(), on);
        Zoom::program().setPercent(percent);
        QCOMPARE(Zoom::program().percent(), percent);
        window.findChild<QCheckBox*>(QStringLiteral("ChkAlleles"))->setChecked(true);
        QVERIFY(on->availableGeometry().contains(window.geometry()));
        auto* area = window.findChild<QScrollArea*>(QStringLiteral("DefArbre"));
        TreeView* view = window.view();
        // Each person drawn within the tree's widget, and that part of the widget seen.
        const auto hidden = [&]() -> QString {
            const QRect seen = area->viewport()->rect();
            for (const TreePerson& p : view->treeLayout().people()) {
                const QRect r = view->personRect(p.id);
                if (!view->rect().contains(r) || !seen.contains(QRect(view->mapTo(area->viewport(), r.topLeft()), r.size())))
                    return p.number.text;
            }
            return {};
        };
        QTRY_COMPARE(hidden(), QString());
        QVERIFY(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible());
        const qreal zoom = Zoom::program().factor();
        QVERIFY(view->scale() >= TreeView::kSmallest * zoom);
        if (children.size() == 1) {
            QCOMPARE(view->scale(), zoom);
            const TreeLayout alone(store.arbre(), view->caractere(), true, view->treeFont());
            QCOMPARE(view->treeLayout().size(), alone.size());
            QCOMPARE(view->treeLayout().lines(), alone.lines());
        }
        if (qEnvironmentVariableIsSet("BRASSOLIE_TREE_PICTURES"))
            QVERIFY(window.grab().save(QDir::temp().filePath(
                QStringLiteral("tree-window-%1-%2-%3.png").arg(on->size().width()).arg(percent).arg(store.arbre().personnes().size()))));
    }

    // The widget grows with the zoom, so that the window around it scrolls.
    void followsTheZoom() {
        TreeStore store(1);
        grow(store, 3, {3});
        TreeView view(store);
        const QSize at100 = view.sizeHint();
        Zoom::program().setPercent(175);
        QCOMPARE(view.sizeHint().width(), int(std::ceil(view.treeLayout().size().width() * 1.75)));
        QVERIFY(view.sizeHint().height() > at100.height() * 17 / 10);
        QCOMPARE(view.personRect(view.people().front()).topLeft(),
                 QRectF(view.treeLayout().people().front().slot().topLeft() * 1.75, QSizeF(1, 1)).toAlignedRect().topLeft());
    }

    // Generation by generation, left to right, each read with its parents.
    void reading_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("read");
        QTest::newRow("I-1") << 0 << "I-1, fille, yeux marron";
        QTest::newRow("II-1") << 4 << "II-1, garçon, yeux bleus, fils de I-1 et I-2";
        QTest::newRow("II-4, famille 2") << 7 << "II-4, garçon, yeux bleus, fils de I-3 et I-4";
        QTest::newRow("III-1") << 10 << "III-1, fille, yeux bleus, fille de II-3 et II-4";
    }
    void reading() {
        QFETCH(int, index);
        QFETCH(QString, read);
        TreeStore store(1);
        grow(store, 3, {3});
        TreeView view(store);
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(tree);
        QCOMPARE(tree->childCount(), 13);
        QAccessibleInterface* person = tree->child(index);
        QVERIFY(person);
        QCOMPARE(person->text(QAccessible::Name), read);
        QCOMPARE(person->role(), QAccessible::ListItem);
        QCOMPARE(tree->indexOfChild(person), index);
        QCOMPARE(person->parent(), tree);
        QVERIFY(!person->state().selected);
        view.select(view.people()[std::size_t(index)]);
        QVERIFY(person->state().selected);
        view.setAllelesShown(true);
        QVERIFY(person->text(QAccessible::Name).contains(QStringLiteral(", allèles ")));
    }

    void mouseSelection() {
        TreeStore store(1);
        grow(store, 3, {3});
        TreeView view(store);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy changed(&view, &TreeView::selectionChanged);
        QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(view, QStringLiteral("II-2")));
        QCOMPARE(numberOf(view, view.selected()), QStringLiteral("II-2"));
        QTest::mouseClick(&view, Qt::LeftButton, Qt::ControlModifier, centreOf(view, QStringLiteral("II-5")));
        QCOMPARE(numberOf(view, view.selected()), QStringLiteral("II-2"));
        QCOMPARE(numberOf(view, view.second()), QStringLiteral("II-5"));
        QCOMPARE(changed.size(), 2);
        // Between people: nothing changes.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(2, view.height() - 2));
        QCOMPARE(numberOf(view, view.selected()), QStringLiteral("II-2"));
    }

    // Arrows move the cursor, Enter (either one) selects, Ctrl+Enter picks the second.
    void keyboardSelection() {
        TreeStore store(1);
        grow(store, 3, {3});
        TreeView view(store);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(view.hasFocus());
        QCOMPARE(numberOf(view, view.cursor()), QStringLiteral("I-1"));
        QTest::keyClick(&view, Qt::Key_Right);
        QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(numberOf(view, view.cursor()), QStringLiteral("I-3"));
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(view.cursor().has_value(), true);
        QVERIFY(numberOf(view, view.cursor()).startsWith(QStringLiteral("II-")));
        QTest::keyClick(&view, Qt::Key_Down);
        QVERIFY(numberOf(view, view.cursor()).startsWith(QStringLiteral("III-")));
        QTest::keyClick(&view, Qt::Key_Left);
        QTest::keyClick(&view, Qt::Key_Left);
        QTest::keyClick(&view, Qt::Key_Left);
        QCOMPARE(numberOf(view, view.cursor()), QStringLiteral("III-1"));
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(numberOf(view, view.selected()), QStringLiteral("III-1"));
        QTest::keyClick(&view, Qt::Key_Up);
        QTest::keyClick(&view, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(numberOf(view, view.selected()), QStringLiteral("III-1"));
        QVERIFY(numberOf(view, view.second()).startsWith(QStringLiteral("II-")));
        QTest::keyClick(&view, Qt::Key_Up);
        QTest::keyClick(&view, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(numberOf(view, view.selected()).startsWith(QStringLiteral("I-")));
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&view);
        QCOMPARE(tree->focusChild()->text(QAccessible::Name), view.reading(*view.cursor()));
    }

    // A person who leaves the tree is no longer chosen; the drawing follows the store.
    void followsTheStore() {
        TreeStore store(1);
        grow(store, 3, {3});
        TreeView view(store);
        view.select(view.people()[1]);
        view.select(view.people()[5], true);
        QSignalSpy changed(&view, &TreeView::selectionChanged);
        store.nouvelArbre();
        QCOMPARE(view.people().size(), std::size_t(4));
        QCOMPARE(numberOf(view, view.selected()), QStringLiteral("I-2"));
        QVERIFY(!view.second());
        QCOMPARE(changed.size(), 1);
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&view);
        QCOMPARE(tree->childCount(), 4);
    }

    // The page paints the tree and its legend; the dialog is the sheet's.
    void page() {
        TreeStore store(1);
        grow(store, 3, {3});
        QPicture picture;
        QPainter painter(&picture);
        TreePage(store.arbre(), Caractere::Yeux, true).paint(painter, QRectF(0, 0, 595, 842));
        painter.end();
        QVERIFY(picture.boundingRect().width() > 400);
        QVERIFY(picture.boundingRect().height() > 300);
        QImage image(595, 842, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter onImage(&image);
        TreePage(store.arbre(), Caractere::Yeux, true).paint(onImage, QRectF(0, 0, 595, 842));
        onImage.end();
        // Ink in the tree's part of the page, under the heading.
        int ink = 0;
        for (int y = 200; y < 500; ++y)
            for (int x = 40; x < 555; ++x)
                ink += image.pixelColor(x, y).lightness() < 128;
        QVERIFY(ink > 500);
        if (qEnvironmentVariableIsSet("BRASSOLIE_TREE_PICTURES"))
            image.save(QDir::temp().filePath(QStringLiteral("tree-page.png")));
    }

    // Pictures to look at: BRASSOLIE_TREE_PICTURES=1 writes them to the temporary folder.
    void pictures() {
        if (!qEnvironmentVariableIsSet("BRASSOLIE_TREE_PICTURES"))
            QSKIP("BRASSOLIE_TREE_PICTURES not set");
        TreeStore store(1);
        grow(store, 6, {6, 4, 4});
        TreeView view(store);
        view.setAllelesShown(true);
        view.select(view.people()[6]);
        view.select(view.people()[9], true);
        for (int percent : {100, 175}) {
            Zoom::program().setPercent(percent);
            view.resize(view.sizeHint());
            QVERIFY(view.grab().save(QDir::temp().filePath(QStringLiteral("tree-%1.png").arg(percent))));
        }
        // The keyboard's cursor, ringed.
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(view.hasFocus());
        QTest::keyClick(&view, Qt::Key_Down);
        QVERIFY(view.grab().save(QDir::temp().filePath(QStringLiteral("tree-keyboard-175.png"))));
        view.setCaractere(Caractere::GroupeSanguin);
        Zoom::program().setPercent(100);
        view.resize(view.sizeHint());
        QVERIFY(view.grab().save(QDir::temp().filePath(QStringLiteral("tree-groupe-100.png"))));
        view.setCaractere(Caractere::Cheveux);
        view.resize(view.sizeHint());
        QVERIFY(view.grab().save(QDir::temp().filePath(QStringLiteral("tree-cheveux-100.png"))));
    }
};

int main(int argc, char** argv) {
    // A large screen, and a small one beside it for the window's tests.
    test::useOffscreenScreens({QSize(2560, 2048), QSize(1024, 768)});
    QApplication app(argc, argv);
    TestTreeView t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_tree_view.moc"
