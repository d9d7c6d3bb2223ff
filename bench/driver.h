// The program's screens in this process, driven by clicks at window coordinates as a pupil
// would, with the timings the benchmarks need.
#pragma once

#include "chances.h"
#include "familyrules.h"
#include "familyscreen.h"
#include "heredite.h"
#include "probe.h"
#include "screenregistry.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace bench {

// The middle of the samples (the mean of the two middle ones for an even count); 0 for none.
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v[(v.size() - 1) / 2] + v[v.size() / 2]) / 2;
}

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

inline brassolie::ScreenId familyId(int numero) {
    return brassolie::familyScreen(brassolie::familleNumero(numero));
}

// In-process benchmarks run on Qt's offscreen platform unless told otherwise; call before the
// application is made.
inline void offscreenUnlessSet() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
// The samples asked on the command line (the first argument), 30 by default.
inline int samplesAsked(int argc, char* argv[]) { return argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 30; }

inline void require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "benchmark setup failed: %s\n", what);
        std::abort();
    }
}

// A tree of 3 generations and 30 people: 6 children in each family, three couples with 6, 4 and
// 4 children.
inline void growThirtyPeople(brassolie::TreeStore& store) {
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

class Session {
public:
    brassolie::ScreenRegistry screens;

    QWidget* window(brassolie::ScreenId id) const { return screens.window(id); }
    QWidget* start() const { return window(brassolie::ScreenId::Accueil); }
    QWidget* family(int famille) const { return window(familyId(famille)); }

    // Shows the start screen as the program does at start and waits for its first paint.
    void begin() {
        screens.show(brassolie::ScreenId::Accueil);
        require(waitFirstPaint(start()), "start screen painted");
    }

    // Clicks a control and lets the screen repaint, untimed.
    void tap(QWidget* window, std::string_view name) const {
        clickControl(window, qs(name));
        require(waitRepainted(), "a click changed the screen");
        settle();
    }

    // The start screen is showing and no family screen is open.
    void toStart() {
        for (int f : brassolie::kFamilles) {
            if (QWidget* w = family(f)) {
                clickControl(w, "CmdRetour");
                settle();
            }
        }
        if (!start())
            screens.show(brassolie::ScreenId::Accueil);
        require(start()->isVisible(), "start screen shown");
        waitIdle();
        settle();
    }

    // Milliseconds from a click on the start screen's button to the family screen painted.
    double open(int famille) {
        toStart();
        const std::int64_t t0 = nowNs();
        clickControl(start(), famille == 1 ? "CmdFam1" : "CmdFam2");
        require(waitFirstPaint(family(famille)), "family screen painted");
        const double ms = msSince(t0);
        settle();
        return ms;
    }

    // Milliseconds from a click on Command2 to the new family screen painted.
    double reopen(int famille) {
        QWidget* old = family(famille);
        require(old, "family screen open");
        const std::int64_t t0 = nowNs();
        clickControl(old, "Command2");
        require(family(famille) != old && waitFirstPaint(family(famille)), "family screen reopened");
        const double ms = msSince(t0);
        settle();
        return ms;
    }

    // A family screen open in its initial state and painted, ready for clicks (untimed).
    QWidget* fresh(int famille) {
        if (family(famille))
            reopen(famille);
        else
            open(famille);
        waitIdle();
        settle();
        return family(famille);
    }

    void decideSex(int famille, bool boy = false) const {
        const brassolie::Famille& fam = brassolie::familleNumero(famille);
        QWidget* w = family(famille);
        for (brassolie::Parent p : brassolie::kParents) {
            const brassolie::GenotypeParent& g = fam.genotype(p, brassolie::Caractere::Sexe);
            tap(w, g.acces);
            tap(w, boy && p == brassolie::Parent::Pere ? g.droite.etiquette : g.gauche.etiquette);
        }
    }

    // A whole child on a fresh screen: the sex, then one allele from each parent for every
    // character (the left ones for a girl, the right ones for a boy), then the recap panel.
    void playChild(int famille, bool boy) {
        fresh(famille);
        decideSex(famille, boy);
        const brassolie::Famille& fam = brassolie::familleNumero(famille);
        QWidget* w = family(famille);
        for (brassolie::Caractere c : brassolie::kCaracteres) {
            if (c == brassolie::Caractere::Sexe)
                continue;
            for (brassolie::Parent p : brassolie::kParents) {
                const brassolie::GenotypeParent& g = fam.genotype(p, c);
                tap(w, g.acces);
                tap(w, boy ? g.droite.etiquette : g.gauche.etiquette);
            }
        }
        for (const char* command : {"CmdRecap", "CmdVoir", "CmdCacher", "Command1"})
            tap(w, command);
    }
};

// A window that belongs to family 1's screen, opened from its button on a fresh screen where
// the pupil had closed it (then made another child); `ms` gets the time from the click to its
// first paint.
template <typename Window>
Window* openAfresh(Session& s, const char* button, Window* (brassolie::FamilyScreen::*shown)() const, double& ms) {
    if (QWidget* old = (static_cast<brassolie::FamilyScreen*>(s.family(1))->*shown)())
        old->close();
    s.reopen(1);
    waitIdle();
    auto* screen = static_cast<brassolie::FamilyScreen*>(s.family(1));
    const std::int64_t t0 = nowNs();
    clickControl(screen, QString::fromLatin1(button));
    Window* w = (screen->*shown)();
    require(w && waitFirstPaint(w), button);
    ms = msSince(t0);
    return w;
}

} // namespace bench
