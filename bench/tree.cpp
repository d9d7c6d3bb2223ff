// The family tree in one process on Qt's offscreen platform, with a tree of 3 generations and
// 30 people (6 children in each family, three couples with 6, 4 and 4 children):
//  - laid out again and painted, as when the pupil shows another character;
//  - what it proves, for every person and character (the défis and the window ask it);
//  - the reasoning of every défi it can ask: each dominance's three hypotheses, each person's
//    pairs and each couple's shares with generation I known (the verdicts a draw chooses among);
//    and the slowest défi drawn, its proof found (over 40 seeds of each kind);
//  - its window opened from the family screen's button to its first paint, made afresh.
//   bench_tree [samples]
// Prints "key value" lines: layout_paint_ms, deduction_ms, deduction_worst_ms, reasoning_ms,
// reasoning_worst_ms, draw_worst_ms and open_ms (medians of the samples but the worst ones).
#include "application.h"
#include "deduction.h"
#include "defisdelarbre.h"
#include "hypotheses.h"
#include "driver.h"
#include "familyscreen.h"
#include "treestore.h"
#include "treeview.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <random>
#include <vector>

// Everything the tree proves, for all its people and the seven characters.
double deduce(const brassolie::Arbre& arbre) {
    using namespace brassolie;
    const std::int64_t t0 = bench::nowNs();
    std::size_t found = 0;
    for (Caractere c : kCaracteres) {
        if (c == Caractere::Sexe)
            continue;
        found += preuvesDeDominance(arbre.personnes(), c).size() + genotypesPossibles(arbre.personnes(), c).size();
    }
    bench::require(found > 0, "the tree proves something");
    return bench::msSince(t0);
}

// The verdict of every défi the tree can ask.
double reason(const brassolie::Arbre& arbre) {
    using namespace brassolie;
    const std::int64_t t0 = bench::nowNs();
    std::size_t found = 0;
    for (Caractere c : kCaracteres) {
        if (c == Caractere::Sexe)
            continue;
        const std::vector<Individu> looks = individusDeLArbre(arbre.personnes(), c, false);
        for (AlleleCommun a : allelesDu(c))
            for (AlleleCommun b : allelesDu(c))
                if (a < b)
                    for (Relation r : kRelations)
                        found += Raisonnement(looks, hypotheseDeLaRelation(c, a, b, r)).possible() ? 1 : 0;
        const Raisonnement r(individusDeLArbre(arbre.personnes(), c, true), hypotheseDuCaractere(c));
        for (const std::vector<int>& paires : r.genotypesPossibles())
            found += paires.size();
        for (const CoupleDeLArbre& couple : arbre.couples())
            for (std::size_t look = 0; look < kNbPhenotypes; ++look)
                if (phenotype(PhenotypeId(look)).caractere == c)
                    found += r.partsPossibles(*r.indice(couple.mere), *r.indice(couple.pere), int(look)).size();
    }
    bench::require(found > 0, "the tree leaves something possible");
    return bench::msSince(t0);
}

// The slowest défi drawn, verdict, proof and explication, over seeds of each kind.
double slowestDraw(const brassolie::Arbre& arbre) {
    using namespace brassolie;
    double worst = 0;
    for (SorteDeDefiDeLArbre sorte :
         {SorteDeDefiDeLArbre::QuelAlleleDomine, SorteDeDefiDeLArbre::QuelsAlleles, SorteDeDefiDeLArbre::QuellePart})
        for (unsigned graine = 0; graine < 40; ++graine) {
            std::mt19937 hasard(graine);
            const std::int64_t t0 = bench::nowNs();
            bench::require(tirerDefiDeLArbre(arbre, sorte, hasard).has_value(), "a défi drawn");
            worst = std::max(worst, bench::msSince(t0));
        }
    return worst;
}

// From a click on the family screen's tree button to the window's first paint, the window made
// afresh each time (the one before is deleted).
std::vector<double> openings(int samples) {
    bench::Session s;
    s.begin();
    s.open(1);
    bench::growThirtyPeople(s.screens.tree());
    std::vector<double> times;
    for (int i = 0; i <= samples; ++i) {
        delete s.screens.treeWindow();
        bench::settle();
        bench::waitIdle();
        QWidget* screen = s.family(1);
        const std::int64_t t0 = bench::nowNs();
        bench::clickControl(screen, QStringLiteral("CmdArbre"));
        bench::require(s.screens.treeWindow() && bench::waitFirstPaint(s.screens.treeWindow()), "tree window painted");
        // The first one also loads the code and fonts of its controls: not counted.
        if (i > 0)
            times.push_back(bench::msSince(t0));
    }
    s.screens.endProgram();
    bench::settle();
    return times;
}

// The largest tree the program makes (6 children in each family, three couples of 6), laid out
// again and painted in the room its window has at 100 % on a 1024 x 768 screen, where it is
// narrowed and shrunk to be seen whole, as when the pupil shows another character.
std::vector<double> largestTree(int samples) {
    using namespace brassolie;
    TreeStore store(1);
    std::vector<int> ids[2];
    for (int i = 0; i < 6; ++i)
        for (int f : kFamilles) {
            const auto choix = std::uint16_t(((i * 0x2F1D + f * 0x1357) & 0xFFFC) | ((i % 2 == 0) == (f == 2) ? 0x2 : 0x0));
            ids[f - 1].push_back(*store.ajouterEnfantDeLaFamille(familleNumero(f), enfantDesChoix(familleNumero(f), choix)));
        }
    store.seed(5);
    for (std::size_t k = 0; k < 3; ++k)
        store.enfantsAuHasard(*store.formerCouple(ids[0][k], ids[1][k]), 6);
    bench::require(store.arbre().personnes().size() == 34, "the largest tree");
    QWidget room;
    room.resize(702, 506);
    TreeView view(store);
    view.fitInto(&room);
    view.setAllelesShown(true);
    bench::require(view.scale() < 1, "the largest tree shrunk to its room");
    std::vector<double> times;
    const Caractere shown[] = {Caractere::Yeux, Caractere::GroupeSanguin, Caractere::Cheveux};
    for (int i = 0; i <= samples; ++i) {
        const std::int64_t t0 = bench::nowNs();
        view.setCaractere(shown[i % 3]);
        QImage image(view.sizeHint(), QImage::Format_ARGB32_Premultiplied);
        view.render(&image);
        if (i > 0)
            times.push_back(bench::msSince(t0));
    }
    return times;
}

int main(int argc, char* argv[]) {
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    brassolie::setUpApplication(app);
    const int samples = bench::samplesAsked(argc, argv);

    brassolie::TreeStore store(1);
    bench::growThirtyPeople(store);
    bench::require(store.arbre().personnes().size() == 30, "30 people");
    brassolie::TreeView view(store);
    view.setAllelesShown(true);
    std::vector<double> times;
    const brassolie::Caractere shown[] = {brassolie::Caractere::Yeux, brassolie::Caractere::GroupeSanguin,
                                          brassolie::Caractere::Cheveux};
    for (int i = 0; i <= samples; ++i) {
        const std::int64_t t0 = bench::nowNs();
        view.setCaractere(shown[i % 3]);
        QImage image(view.sizeHint(), QImage::Format_ARGB32_Premultiplied);
        view.render(&image);
        // The first one also loads the fonts: not counted.
        if (i > 0)
            times.push_back(bench::msSince(t0));
    }
    std::vector<double> deductions;
    for (int i = 0; i <= samples; ++i)
        deductions.push_back(deduce(store.arbre()));
    std::vector<double> reasonings;
    for (int i = 0; i <= samples; ++i)
        reasonings.push_back(reason(store.arbre()));
    const double draw = slowestDraw(store.arbre());
    const std::vector<double> opened = openings(samples);
    std::printf("layout_paint_ms %.3f\ndeduction_ms %.3f\ndeduction_worst_ms %.3f\nreasoning_ms %.3f\n"
                "reasoning_worst_ms %.3f\ndraw_worst_ms %.3f\nopen_ms %.3f\n",
                bench::median(times), bench::median(deductions), *std::max_element(deductions.begin(), deductions.end()),
                bench::median(reasonings), *std::max_element(reasonings.begin(), reasonings.end()), draw,
                bench::median(opened));
    std::printf("largest_layout_paint_ms %.3f\n", bench::median(largestTree(samples)));
    return 0;
}
