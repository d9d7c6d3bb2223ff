// The family tree's drawing in one process on Qt's offscreen platform: a tree of 3 generations
// and 30 people (6 children in each family, three couples with 6, 4 and 4 children) laid out
// again and painted, as when the pupil shows another character.
//   bench_tree [samples]
// Prints "key value" lines: layout_paint_ms, the median of the samples.
#include "chances.h"
#include "driver.h"
#include "treestore.h"
#include "treeview.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

void growThirtyPeople(brassolie::TreeStore& store) {
    using namespace brassolie;
    std::vector<int> ids[2];
    for (int i = 0; i < 6; ++i)
        for (int f : kFamilles) {
            const bool garcon = (i % 2 == 0) == (f == 2);
            const auto choix = std::uint16_t(((i * 0x2F1D + f * 0x1357) & 0xFFFC) | (garcon ? 0x2 : 0x0));
            ids[f - 1].push_back(*store.ajouterEnfantDeLaFamille(familleNumero(f), enfantDesChoix(familleNumero(f), choix)));
        }
    store.seed(5);
    const int children[] = {6, 4, 4};
    for (std::size_t k = 0; k < 3; ++k)
        store.enfantsAuHasard(*store.formerCouple(ids[0][k], ids[1][k]), children[k]);
}

} // namespace

int main(int argc, char* argv[]) {
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    const int samples = bench::samplesAsked(argc, argv);

    brassolie::TreeStore store(1);
    growThirtyPeople(store);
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
    std::printf("layout_paint_ms %.3f\n", bench::median(times));
    return 0;
}
