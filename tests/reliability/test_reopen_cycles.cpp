// A class runs the program all day: a thousand times "fabriquer un autre enfant", a thousand
// times "changer de parents" and back to a family, each after a bit of play. Nothing may be
// left behind: the number of widgets comes back to the same count after every cycle, and the
// resident memory and the heap in use are reported before and after.
//
// BRASSOLIE_REOPEN_CYCLES sets the number of cycles of each kind (1000 by default).
#include "application.h"
#include "childcounters.h"
#include "familytest.h"
#include "processmemory.h"
#include "reliability.h"

#include <QElapsedTimer>

using namespace brassolie;
using namespace brassolie::test;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The widgets that exist beyond those of the open screens. Qt keeps one of its own (a desktop
// widget, made the first time a control vanishes under the pointer); any other was left behind.
qsizetype strayWidgets(const ScreenRegistry& screens) {
    qsizetype owned = 0;
    for (ScreenId id : {ScreenId::Accueil, ScreenId::Famille1, ScreenId::Famille2})
        if (QWidget* w = screens.window(id))
            owned += 1 + w->findChildren<QWidget*>().size();
    return QApplication::allWidgets().size() - owned;
}

struct Memory {
    long rss;
    long long heap;
    static Memory now() {
        settle();
        return {residentKb(), heapInUse()};
    }
};

// A bit of play before leaving the screen, different from one cycle to the next, so that the
// screen closes with its counters raised, tokens moved, pictures swapped or the recap open.
// Every variant comes back within kPeriod cycles.
constexpr int kPeriod = 16;

void play(FamilyScreen* w, int cycle) {
    const Famille& fam = w->famille();
    auto give = [&](Parent p, Caractere c, bool right) {
        const GenotypeParent& g = fam.genotype(p, c);
        clickControl(w, g.acces.data());
        clickControl(w, (right ? g.droite : g.gauche).etiquette.data());
    };
    // Which bars the whole child takes: each parent's left or right, girl or boy, so that every
    // face picture of either family is seen.
    const int variant = (cycle / 4) % 4;
    const bool fatherRight = variant & 1, motherRight = variant & 2;
    const bool boy = variant == 1 || variant == 2;
    switch (cycle % 4) {
    case 0: break;
    case 1: give(Parent::Mere, Caractere::Sexe, false); break;
    case 2:
        give(Parent::Mere, Caractere::Sexe, motherRight);
        give(Parent::Pere, Caractere::Sexe, boy);
        for (Caractere c : kCaracteres)
            if (c != Caractere::Sexe) {
                give(Parent::Pere, c, fatherRight);
                give(Parent::Mere, c, motherRight);
            }
        break;
    case 3:
        give(Parent::Pere, Caractere::Sexe, false);
        give(Parent::Mere, Caractere::Sexe, false);
        give(Parent::Mere, Caractere::Cheveux, true);
        clickControl(w, "ImgYxPere");
        clickControl(w, "CmdRecap");
        clickControl(w, "CmdVoir");
        clickControl(w, "Command1");
        break;
    }
}

} // namespace

class TestReopenCycles : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenRegistry> screens;

    FamilyScreen* family() const {
        for (ScreenId id : {ScreenId::Famille1, ScreenId::Famille2})
            if (auto* w = static_cast<FamilyScreen*>(screens->window(id)))
                return w;
        return nullptr;
    }
    QWidget* start() const { return screens->window(ScreenId::Accueil); }

    // Another child with the same parents: the screen closes and comes back fresh.
    void anotherChild(int cycle) {
        FamilyScreen* before = family();
        play(before, cycle);
        clickControl(before, "Command2");
        settle();
        QVERIFY(family() && family() != before);
        QCOMPARE(test::countsOf(family()->famille(), family()->enfant()).valeur(Compteur::NbSexe), 0);
        QCOMPARE(screens->openCount(), 2);
    }
    // Back to the start screen, then a family from there: the same one for a period of cycles,
    // then the other.
    void changeParents(int cycle) {
        FamilyScreen* before = family();
        play(before, cycle);
        clickControl(before, "CmdRetour");
        settle();
        QVERIFY(start() && !family());
        const int next = (cycle / kPeriod) % 2 ? 2 : 1;
        clickControl(start(), next == 2 ? "CmdFam2" : "CmdFam1");
        settle();
        QVERIFY(family() && !start());
        QCOMPARE(family()->famille().numero, next);
    }
    void switchFamily() { changeParents(family()->famille().numero == 1 ? kPeriod : 0); }
    void cycle(bool command2, int i) {
        if (command2)
            anotherChild(i);
        else
            changeParents(i);
    }

private slots:
    void initTestCase() { quietPlatform(); }

    void init() {
        screens = std::make_unique<ScreenRegistry>();
        screens->show(ScreenId::Accueil);
        QVERIFY(QTest::qWaitForWindowExposed(start()));
        clickControl(start(), "CmdFam1");
        settle();
        QVERIFY(family());
    }
    void cleanup() {
        screens.reset();
        settle();
    }

    void cycles_data() {
        QTest::addColumn<bool>("command2");
        QTest::newRow("Command2") << true;
        QTest::newRow("CmdRetour and back") << false;
    }
    void cycles() {
        QFETCH(bool, command2);
        const int cycles = envInt("BRASSOLIE_REOPEN_CYCLES", 1000);
        // Warm up first: pictures, fonts and glyphs are rendered once and kept for the program's
        // life, so every variant of play is seen on both families before measuring.
        for (int i = 0; i < 4 * kPeriod; ++i) {
            cycle(command2, i);
            if (command2 && i == 2 * kPeriod)
                switchFamily();
        }
        const Memory before = Memory::now();
        const qsizetype qtOwn = strayWidgets(*screens);
        QVERIFY(qtOwn <= 1);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < cycles; ++i) {
            cycle(command2, i);
            if (command2 && i == cycles / 2)
                switchFamily(); // the other family for the second half
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("cycle %1").arg(i)));
            // Exactly the widgets of the open screens, every time.
            settle();
            QCOMPARE(strayWidgets(*screens), qtOwn);
        }
        const qint64 ms = timer.elapsed();
        const Memory after = Memory::now();
        qInfo("%s x %d in %.1f s: resident %ld kB -> %ld kB (%+ld kB), heap in use %lld -> %lld bytes (%+lld)",
              command2 ? "Command2" : "CmdRetour and back", cycles, double(ms) / 1000, before.rss, after.rss,
              after.rss - before.rss, before.heap, after.heap, after.heap - before.heap);
        if (!kSanitized && before.heap > 0) {
            // A quarter of a kilobyte kept per cycle would add up to this.
            QVERIFY2(after.heap - before.heap < 256 * 1024,
                     qPrintable(QStringLiteral("heap grew by %1 bytes").arg(after.heap - before.heap)));
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    TestReopenCycles t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_reopen_cycles.moc"
