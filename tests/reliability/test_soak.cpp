// A pupil who clicks everywhere, fast, in any order: seeded random mouse moves, clicks, drags,
// double clicks, keys and close boxes on whichever screens are open. After every event the
// state of every open family screen is checked against what the game allows.
//
// BRASSOLIE_SOAK_EVENTS sets the number of events per seed, BRASSOLIE_SOAK_SEEDS the seeds
// (comma-separated). A failure prints the seed, the event and the events before it; running
// again with that seed and that many events reproduces it.
//
// Where the expectations come from: the recap tokens are moved by the same click that raises
// the counters, but through a table of their own, and they are what the pupil reads as the
// child's alleles. So the counters must be the tally of the captions of the tokens standing in
// the child's cells, and the portrait must be what the textbook oracle makes of those captions.
// A token belongs to the parent and character given by its starting place in the recap panel
// (mother's row on top, father's columns on the left); the child's cells are written out below.
#include "application.h"
#include "childview.h"
#include "controlrecord.h"
#include "familytest.h"
#include "reliability.h"
#include "sheetprinting.h"
#include "workfile.h"
#include "workkeys.h"

#include <QDialog>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>

#include <deque>
#include <random>

using namespace brassolie;
using namespace brassolie::test;

namespace {

using enum Compteur;

// Returns the fallback when the variable is unset or blank. Otherwise it keeps each
// comma-separated part that parses as an unsigned 64-bit number and silently drops the rest: "7,
// x, 9" gives {7, 9}.
QList<quint64> envSeeds(const char* name, const QList<quint64>& fallback) {
    const QString text = qEnvironmentVariable(name);
    if (text.trimmed().isEmpty())
        return fallback;
    QList<quint64> seeds;
    // SkipEmptyParts lets "1,,2" or a trailing comma yield just the two seeds.
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const quint64 s = part.trimmed().toULongLong(&ok);
        if (ok)
            seeds << s;
    }
    // If no part parses, the fallback is used, so soak_data still gets at least the fallback rows
    // rather than none.
    return seeds.isEmpty() ? fallback : seeds;
}

// The highest value each counter can reach on each screen; 0 where the screen has no such counter.
struct Highest {
    Compteur c;
    int famille1, famille2;
};
// checkFamily requires each counter to lie in 0..highest for the screen's family, and the family
// to have the counter exactly when its highest is above 0. For example, NbChxBl must be absent and
// 0 on family 2, and NbChxRx absent and 0 on family 1.
constexpr Highest kHighest[] = {
    {NbSexe, 2, 2},   {NbY, 1, 1},   {NbX, 2, 2},     {NbChx, 2, 2},   {NbChxBr, 1, 1}, {NbChxBl, 2, 0},
    {NbChxRx, 0, 2},  {NbYx, 2, 2},  {NbYxMar, 1, 1}, {NbYxBl, 2, 2},  {NbNez, 2, 2},   {NbNezLg, 2, 2},
    {NbNezPt, 1, 1},  {NbLv, 2, 2},  {NbLvEp, 1, 1},  {NbLvMin, 2, 2}, {NbMent, 2, 2},  {NbMentF, 1, 1},
    {NbMentNf, 2, 2}, {NbGS, 2, 2},  {NbGSA, 1, 1},   {NbGSB, 1, 1},   {NbGSO, 1, 2},   {NbRh, 2, 2},
    {NbRhP, 1, 2},    {NbRhM, 2, 2},
};
// A counter added to or removed from kNbCompteurs without a matching row stops the build.
static_assert(std::size(kHighest) == kNbCompteurs);

// A character's total counter and the counters of its allele symbols; characters with only two
// symbols leave the third slot empty.
struct Group {
    Caractere c;
    Compteur total;
    std::array<std::optional<Compteur>, 3> symbols;
};
// checkFamily indexes this table by the Caractere value (kGroups[ci]), so rows must follow the
// enum's order. Each row's symbol counters must add up to its total.
constexpr Group kGroups[] = {
    {Caractere::Sexe, NbSexe, {NbX, NbY, {}}},
    {Caractere::Cheveux, NbChx, {NbChxBr, NbChxBl, NbChxRx}},
    {Caractere::Yeux, NbYx, {NbYxMar, NbYxBl, {}}},
    {Caractere::Nez, NbNez, {NbNezLg, NbNezPt, {}}},
    {Caractere::Levres, NbLv, {NbLvEp, NbLvMin, {}}},
    {Caractere::Menton, NbMent, {NbMentF, NbMentNf, {}}},
    {Caractere::GroupeSanguin, NbGS, {NbGSA, NbGSB, NbGSO}},
    {Caractere::Rhesus, NbRh, {NbRhP, NbRhM, {}}},
};

// The counter that an allele of this meaning raises.
std::optional<Compteur> counterOf(oracle::Sens s) {
    using S = oracle::Sens;
    // Maps a caption's meaning, as given by the oracle, to the symbol counter it raises. Any other
    // meaning yields nullopt, which checkFamily reports as a token that carries no allele of its
    // character.
    switch (s) {
    case S::Brun: return NbChxBr;
    case S::Blond: return NbChxBl;
    case S::Roux: return NbChxRx;
    case S::Marron: return NbYxMar;
    case S::Bleu: return NbYxBl;
    case S::Petit: return NbNezPt;
    case S::Long: return NbNezLg;
    case S::Epaisses: return NbLvEp;
    case S::Minces: return NbLvMin;
    case S::Fendu: return NbMentF;
    case S::NonFendu: return NbMentNf;
    case S::A: return NbGSA;
    case S::B: return NbGSB;
    case S::O: return NbGSO;
    case S::Plus: return NbRhP;
    case S::Moins: return NbRhM;
    default: return std::nullopt;
    }
}

// The child's cells in the recap panel, by character: the top of the row and the father's
// left; the mother's cell is 24 px to the right.
struct CellRow {
    Caractere c;
    int top, fatherLeft;
};
// Each parent's two recap tokens start off the child's cells. The mother's start on row y 120 at x
// fatherLeft or fatherLeft+24, and belong in (fatherLeft+24, top). The father's start at x 184 or
// 208 on the row's top, and belong in (fatherLeft, top). For hair, a token starting at (328,120)
// is the mother's and must end at (328,176); one at (208,176) is the father's and must end at
// (304,176).
constexpr CellRow kCells[] = {
    {Caractere::Cheveux, 176, 304}, {Caractere::Yeux, 232, 360},   {Caractere::Nez, 288, 416},
    {Caractere::Levres, 344, 472},  {Caractere::Menton, 400, 528}, {Caractere::GroupeSanguin, 456, 592},
    {Caractere::Rhesus, 520, 664},
};

// One recap token: its control name, where it starts, its fixed caption, its owner and character,
// and the only cell it may move to.
struct Token {
    std::string_view name;
    QPoint start;
    QString caption;
    Parent parent;
    Caractere c;
    QPoint cell;
};

// The recap tokens of a screen, each with its owner, read from where it starts.
std::vector<Token> tokensOf(int famille) {
    std::vector<Token> tokens;
    for (const ControlRecord& record : familyLayout(familleNumero(famille)).controls) {
        // Only controls inside FrmRecap whose names begin with "Al" are tokens; everything else in
        // the layout is skipped.
        if (record.container != "FrmRecap" || !record.name.starts_with("Al"))
            continue;
        // Parent and character are placeholders until a kCells row matches the start position; the
        // found flag records whether one did.
        Token t{record.name, QPoint(record.x, record.y), toQString(record.caption), Parent::Mere, Caractere::Sexe, {}};
        bool found = false;
        for (const CellRow& row : kCells) {
            // Mother's tokens: on the row at y 120, in either column of this character.
            if (record.y == 120 && (record.x == row.fatherLeft || record.x == row.fatherLeft + 24)) {
                t.parent = Parent::Mere;
                t.c = row.c;
                t.cell = QPoint(row.fatherLeft + 24, row.top);
                found = true;
            } else if ((record.x == 184 || record.x == 208) && record.y == row.top) {
                t.parent = Parent::Pere;
                t.c = row.c;
                t.cell = QPoint(row.fatherLeft, row.top);
                found = true;
            }
        }
        // An unowned token means the layout and kCells disagree, and the whole run stops, because
        // no check on that screen could be trusted.
        if (!found)
            qFatal("recap token %s has no owner", record.name.data());
        tokens.push_back(t);
    }
    // Twenty-eight is four tokens for each of the seven kCells rows; any other count also stops
    // the run.
    if (tokens.size() != 28)
        qFatal("family %d has %zu recap tokens", famille, tokens.size());
    return tokens;
}

// Indexed by the Caractere value, so the names must follow the enum's order. They are used only in
// failure messages.
QString characterName(Caractere c) {
    static const QStringList kNames{"sex", "hair", "eyes", "nose", "lips", "chin", "blood group", "Rhesus"};
    return kNames[qsizetype(c)];
}

// The general instruction plus each character's description. These are the only texts LblConsignes
// may show.
QStringList instructionTexts() {
    QStringList texts{QStringLiteral("Cliquez lorsque la flèche de la souris se transforme en cercle.")};
    for (Caractere c : kCaracteres)
        texts << toQString(description(c));
    return texts;
}

// Everything the checks look at on one open family screen, found once per screen.
struct FamilyView {
    // Becomes null when the screen is deleted, which is how viewOf knows to drop the view.
    QPointer<FamilyScreen> screen;
    int famille = 0;
    struct TokenView {
        // Points into TestSoak's token vectors, which outlive every Soak.
        const Token* token;
        QWidget* widget;
    };
    std::vector<TokenView> tokens;
    // Indexed [parent][character] by the enum values. The checks read index 0 as the mother and 1
    // as the father.
    std::array<std::array<QWidget*, kNbCaracteres>, 2> ways{};
    // Per parent and character: left bar, right bar, left caption label, right caption label.
    std::array<std::array<std::array<QWidget*, 4>, kNbCaracteres>, 2> pairs{};
    // The parent's two caption texts, read once when the view is built; a given allele must match
    // one of them.
    std::array<std::array<std::array<QString, 2>, kNbCaracteres>, 2> captions{};
    QWidget *panel = nullptr, *command1 = nullptr, *command2 = nullptr, *voir = nullptr, *cacher = nullptr;
    QLabel* consignes = nullptr;
    // Each counter's value at the previous check of this screen, so a counter that goes down is
    // caught.
    std::array<int, kNbCompteurs> last{};
    // Set once every character has an outcome after the sex is decided, so a screen counts as one
    // whole child at most.
    bool complete = false;
};

struct Stats {
    int registries = 0, screens = 0, children = 0, clicks = 0, moves = 0, drags = 0, doubles = 0, keys = 0, closes = 0,
        dialogs = 0;
    // Family number, sex and trait value joined in one string; the set size reports how many
    // distinct ones were reached.
    QSet<QString> outcomes; // family, sex and decided phenotype seen on a screen
};

class Soak {
public:
    // Both generators derive from the seed, but dialogRng_ is mixed with a constant so the dialog
    // answers draw their own sequence. The 1 ms timer polls for a modal dialog because a modal's
    // event loop blocks the soak's own step until someone answers.
    Soak(quint64 seed, const std::vector<Token>* tokens1, const std::vector<Token>* tokens2)
        : seed_(seed), rng_(seed), dialogRng_(seed ^ 0xD1A1u), tokens_{tokens1, tokens2} {
        // The work's dialogs (file, question, message) are modal: whoever opens one waits in its
        // event loop. Each is answered here, as a pupil who gives up; before it goes, half the
        // time a screen is replaced or closed behind it, whose deletion then runs inside the
        // dialog's loop.
        dialogs_.setInterval(1);
        QObject::connect(&dialogs_, &QTimer::timeout, [this] { answerDialog(); });
        dialogs_.start();
    }

    // The first broken rule, with the events that led to it; nothing when all held.
    std::optional<QString> run(int events) {
        // Each event is one step, then a settle, then the full check. The first broken rule stops
        // the run.
        for (int i = 0; i < events; ++i) {
            // A program whose screens are all closed, or none yet, is replaced by a fresh one
            // before the next event.
            if (!registry_ || registry_->openCount() == 0)
                startAgain();
            const QString what = step();
            settle();
            history_.push_back(QStringLiteral("#%1 %2").arg(i).arg(what));
            // Only the last twenty events are kept for the failure message.
            if (history_.size() > 20)
                history_.pop_front();
            // Events are numbered from 0, so a failure at event i is reproduced with i+1 events.
            // For example, a failure at event 41 needs BRASSOLIE_SOAK_EVENTS=42.
            if (auto broken = check())
                return QStringLiteral("seed %1, event %2 (%3): %4\nreproduce with BRASSOLIE_SOAK_SEEDS=%1 "
                                      "BRASSOLIE_SOAK_EVENTS=%5\nlast events:\n  %6")
                    .arg(seed_)
                    .arg(i)
                    .arg(what, *broken)
                    .arg(i + 1)
                    .arg(QStringList(history_.begin(), history_.end()).join(QStringLiteral("\n  ")));
        }
        // Tears the last program down so the next seed starts with no windows, filters or work
        // left behind.
        stopProgram();
        return std::nullopt;
    }

    const Stats& stats() const { return stats_; }

private:
    // A fresh program: the previous one ended (CmdFin, or its last window closed).
    void startAgain() {
        // The previous program, if any, goes first, so only one registry, work file and key filter
        // exist at a time.
        stopProgram();
        registry_ = std::make_unique<ScreenRegistry>();
        // The finished signal is counted per program; check expects at most one, and exactly one
        // once nothing is open.
        finished_ = 0;
        QObject::connect(registry_.get(), &ScreenRegistry::finished, [this] { ++finished_; });
        // The work's file and its keys, as the program has them.
        work_ = std::make_unique<WorkFile>(*registry_, systemDialogs());
        keys_ = std::make_unique<WorkKeys>(*work_, nullptr);
        // Installed on the application so the work's shortcuts are seen whichever screen has
        // focus.
        qApp->installEventFilter(keys_.get());
        // Leaving a screen asks the work first, which may open one of the modal dialogs answered
        // by the timer.
        registry_->setLeaveCheck([work = work_.get()] { return work->mayLeave(); });
        registry_->setWork(work_.get());
        registry_->show(ScreenId::Accueil);
        ++stats_.registries;
    }

    // The registry is detached from the work and its leave check before they are destroyed, so it
    // never calls into a deleted object.
    void stopProgram() {
        if (registry_) {
            registry_->setLeaveCheck({});
            registry_->setWork(nullptr);
        }
        // Destroying the filter object also removes it from the application's event filters.
        keys_.reset();
        // Lets actions the work already queued run while the work still exists.
        settle(); // the work's actions already asked for run, with the work still there
        work_.reset();
        // Settling after the reset lets the registry's screens finish their deferred deletion
        // before a new program starts.
        registry_.reset();
        settle();
    }

    // Runs on every timer tick, including inside a modal dialog's event loop.
    void answerDialog() {
        QWidget* modal = QApplication::activeModalWidget();
        // With no modal open, the remembered dialog is forgotten so the next one is counted and
        // may close a screen.
        if (!modal) {
            answering_ = nullptr;
            return;
        }
        // Only on the first tick for a dialog: count it and perhaps close a screen behind it.
        if (modal != answering_) {
            answering_ = modal;
            ++stats_.dialogs;
            // A screen goes behind the dialog (never the last one: that would ask again).
            const std::vector<QWidget*> open = registry_ ? openWindows() : std::vector<QWidget*>{};
            // Half the time, and only when more than one screen is open, since closing the last
            // one would ask the same question again.
            if (open.size() > 1 && std::uniform_int_distribution<int>(0, 1)(dialogRng_) == 0) {
                const auto i = std::size_t(std::uniform_int_distribution<int>(0, int(open.size()) - 1)(dialogRng_));
                history_.push_back(QStringLiteral("   %1 closed behind a dialog").arg(open[i]->objectName()));
                for (ScreenId each : {ScreenId::Accueil, ScreenId::Famille1, ScreenId::Famille2})
                    if (registry_->window(each) == open[i])
                        registry_->close(each);
                // Not answered now: the next tick sees the same dialog as already handled and goes
                // straight to answering it, after the closed screen's deletion had a chance to
                // run.
                return; // answered at the next tick, once the screen's deletion had its chance
            }
        }
        // A question gets any of its answers; a file dialog is given up.
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && !box->buttons().isEmpty()) {
            const QList<QAbstractButton*> answers = box->buttons();
            answers[std::uniform_int_distribution<int>(0, int(answers.size()) - 1)(dialogRng_)]->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            // Any other dialog, such as a file dialog, is rejected.
            dialog->reject();
        } else {
            modal->close();
        }
    }

    // In the order start screen, family 1, family 2, skipping screens that are not open.
    std::vector<QWidget*> openWindows() const {
        std::vector<QWidget*> open;
        for (ScreenId id : {ScreenId::Accueil, ScreenId::Famille1, ScreenId::Famille2})
            if (QWidget* w = registry_->window(id))
                open.push_back(w);
        return open;
    }

    // n must be at least 1. The callers pass sizes of visible controls, windows or lists that are
    // never empty.
    int uniform(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    double chance() { return std::uniform_real_distribution<double>(0, 1)(rng_); }

    // Relative weights for pickControl. Among CmdFin (0.1), an enabled ClickZone (10) and an
    // ordinary control (1), CmdFin is chosen about 0.1 in 11.1 times. This keeps the program
    // running long between endings and leaves.
    static double weightOf(QWidget* w) {
        if (qobject_cast<ColourButton*>(w)) {
            const QString n = w->objectName();
            if (n == QLatin1String("CmdFin"))
                return 0.1;
            if (n == QLatin1String("Command2") || n == QLatin1String("CmdRetour"))
                return 0.6;
            return 6;
        }
        if (auto* zone = qobject_cast<ClickZone*>(w))
            return zone->isEnabled() ? 10 : 2;
        if (qobject_cast<TextLabel*>(w) && w->cursor().shape() == Qt::ForbiddenCursor)
            return 10;
        return 1;
    }

    // A visible control of the window, the ones that react to clicks more often than the rest.
    QWidget* pickControl(QWidget* window) {
        // Searches recursively, so controls nested in panels such as the recap are candidates too.
        const auto children = window->findChildren<QWidget*>();
        std::vector<QWidget*> candidates;
        std::vector<double> weights;
        for (QWidget* w : children) {
            // Unnamed, hidden (including through a hidden parent) and empty controls are never
            // chosen.
            if (w->objectName().isEmpty() || !w->isVisible() || w->width() <= 0 || w->height() <= 0)
                continue;
            candidates.push_back(w);
            weights.push_back(weightOf(w));
        }
        if (candidates.empty())
            return nullptr;
        // Picks an index with probability proportional to its weight.
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        return candidates[pick(rng_)];
    }

    // The part of the window the pupil can point at.
    static QSize area(QWidget* window) { return window->size().boundedTo(window->windowHandle()->size()); }
    // A random point inside the control, mapped to window coordinates and clamped into the area. A
    // control at x 790, 40 wide, in an 800-wide area, with inside x 25, maps to 815 and is clamped
    // to 799. With no control, a random point in the area is used.
    QPoint pointIn(QWidget* window, QWidget* control) {
        if (!control)
            return randomPoint(window);
        const QPoint inside(uniform(control->width()), uniform(control->height()));
        const QPoint at = control->mapTo(window, inside);
        const QSize size = area(window);
        return QPoint(std::min(at.x(), size.width() - 1), std::min(at.y(), size.height() - 1));
    }
    QPoint randomPoint(QWidget* window) {
        const QSize size = area(window);
        return QPoint(uniform(size.width()), uniform(size.height()));
    }

    // Names the topmost child under the point, or "background", for the event history.
    static QString where(QWidget* window, QPoint at) {
        QWidget* top = window->childAt(at);
        return QStringLiteral("%1 (%2,%3) -> %4")
            .arg(window->objectName())
            .arg(at.x())
            .arg(at.y())
            .arg(top ? top->objectName() : QStringLiteral("background"));
    }

    // Draws the event from one number in [0,1). The split is 52% click on a chosen control, 12%
    // click anywhere, 24% move, 6% drag, 4.3% double click, 1.55% key, and 0.15% close box. run
    // ensures at least one window is open.
    QString step() {
        const std::vector<QWidget*> open = openWindows();
        QWidget* window = open[std::size_t(uniform(int(open.size())))];
        // Events go to the native window, in window coordinates, as real input would.
        QWindow* handle = window->windowHandle();
        const double r = chance();
        // A click on a control chosen by weight.
        if (r < 0.52) {
            ++stats_.clicks;
            const QPoint at = pointIn(window, pickControl(window));
            const QString what = QStringLiteral("click ") + where(window, at);
            QTest::mouseClick(handle, Qt::LeftButton, {}, at);
            return what;
        }
        // A click anywhere, including empty background.
        if (r < 0.64) {
            ++stats_.clicks;
            const QPoint at = randomPoint(window);
            const QString what = QStringLiteral("click ") + where(window, at);
            QTest::mouseClick(handle, Qt::LeftButton, {}, at);
            return what;
        }
        // A move only, which can change cursors and hover without clicking.
        if (r < 0.88) {
            ++stats_.moves;
            const QPoint at = chance() < 0.5 ? randomPoint(window) : pointIn(window, pickControl(window));
            QTest::mouseMove(handle, at);
            return QStringLiteral("move ") + where(window, at);
        }
        if (r < 0.94) {
            // Pressed on one control, released elsewhere (or on the same one): a click only
            // counts when both fall on the control.
            ++stats_.drags;
            const QPoint from = pointIn(window, pickControl(window));
            const QPoint to = chance() < 0.5 ? randomPoint(window) : pointIn(window, pickControl(window));
            const QString what =
                QStringLiteral("drag from ") + where(window, from) + QStringLiteral(" to ") + where(window, to);
            // Press, move and release as separate events, so a press on one control and a release
            // on another reach the screen as they would from a real pupil.
            QTest::mousePress(handle, Qt::LeftButton, {}, from);
            QTest::mouseMove(handle, to);
            QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
            return what;
        }
        // A double click on a chosen control; the second click can reach whatever the first one
        // opened or closed.
        if (r < 0.983) {
            ++stats_.doubles;
            const QPoint at = pointIn(window, pickControl(window));
            const QString what = QStringLiteral("double click ") + where(window, at);
            QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
            return what;
        }
        if (r < 0.9985) {
            ++stats_.keys;
            struct Press {
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
            };
            // The keys of the work's file, printing and closing among the plain ones.
            static constexpr std::array<Press, 12> kKeys{{{Qt::Key_Tab, {}},
                                                          {Qt::Key_Tab, {}},
                                                          {Qt::Key_Space, {}},
                                                          {Qt::Key_Return, {}},
                                                          {Qt::Key_Escape, {}},
                                                          {Qt::Key_Backtab, {}},
                                                          {Qt::Key_S, Qt::ControlModifier},
                                                          {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier},
                                                          {Qt::Key_O, Qt::ControlModifier},
                                                          {Qt::Key_P, Qt::ControlModifier},
                                                          {Qt::Key_F4, Qt::AltModifier},
                                                          {Qt::Key_Return, Qt::ControlModifier}}};
            // Each entry is equally likely, so Tab, listed twice, is drawn twice as often as any
            // other key.
            const Press press = kKeys[std::size_t(uniform(int(kKeys.size())))];
            // The focus is recorded before the key, since the key may move it.
            QWidget* focus = window->focusWidget();
            const QString what = QStringLiteral("key %1 on %2, focus %3")
                                     .arg(QKeySequence(press.key | press.modifiers).toString(), window->objectName(),
                                          focus ? focus->objectName() : QStringLiteral("none"));
            // Sent to the native window, so the key goes to its focus widget and through the
            // application-wide key filter.
            QTest::keyClick(handle, press.key, press.modifiers);
            return what;
        }
        // The window's own close, as the title bar's close box does, for 0.15% of events.
        ++stats_.closes;
        const QString what = QStringLiteral("close box of ") + window->objectName();
        window->close();
        return what;
    }

    // The returned reference holds only until the next call, which may erase or grow the vector.
    // check uses each view before asking for the next.
    FamilyView& viewOf(FamilyScreen* screen) {
        // Dropping dead views first keeps a new screen at a deleted one's address from inheriting
        // that view's state.
        std::erase_if(views_, [](const FamilyView& v) { return v.screen.isNull(); });
        for (FamilyView& v : views_)
            if (v.screen == screen)
                return v;
        // Each family screen is counted the first time it is checked; its counters start from 0 in
        // last.
        ++stats_.screens;
        FamilyView v;
        v.screen = screen;
        v.famille = screen->famille().numero;
        const Famille& fam = familleNumero(v.famille);
        // Selects the token table of family 1 or 2 by index famille-1.
        for (const Token& t : *tokens_[std::size_t(v.famille - 1)])
            v.tokens.push_back({&t, screen->control(t.name)});
        for (Parent p : kParents)
            for (Caractere c : kCaracteres) {
                const GenotypeParent& g = fam.genotype(p, c);
                const auto pi = std::size_t(p), ci = std::size_t(c);
                v.ways[pi][ci] = screen->control(g.acces);
                v.pairs[pi][ci] = {screen->control(g.gauche.barre), screen->control(g.droite.barre),
                                   screen->control(g.gauche.etiquette), screen->control(g.droite.etiquette)};
                // Caption texts are taken from the label controls as they read when the screen is
                // first seen.
                v.captions[pi][ci] = {static_cast<QLabel*>(screen->control(g.gauche.etiquette))->text(),
                                      static_cast<QLabel*>(screen->control(g.droite.etiquette))->text()};
            }
        v.panel = screen->control("FrmRecap");
        v.command1 = screen->control("Command1");
        v.command2 = screen->control("Command2");
        v.voir = screen->control("CmdVoir");
        v.cacher = screen->control("CmdCacher");
        v.consignes = static_cast<QLabel*>(screen->control("LblConsignes"));
        // A fresh view starts with last all zero and complete false.
        views_.push_back(std::move(v));
        return views_.back();
    }

    // Program-wide rules first (registry, finishing, window names, deletion of closed screens),
    // then each open family screen's own state.
    std::optional<QString> check() {
        const std::vector<QWidget*> open = openWindows();
        // The registry's count and the windows it returns for each screen must agree.
        if (int(open.size()) != registry_->openCount())
            return QStringLiteral("registry counts %1 open screens, holds %2")
                .arg(registry_->openCount())
                .arg(open.size());
        // The program ends exactly once, and only when no screen is open.
        if (open.empty() != (finished_ > 0) || finished_ > 1)
            return QStringLiteral("%1 screens open, program finished %2 times").arg(open.size()).arg(finished_);
        // ScreenId values 0 to 2 are paired with these object names in this order; every open
        // screen must be visible and carry its name.
        static const QStringList kNames{"FrmBrassolie", "FrmParents1", "FrmParents2"};
        for (std::size_t i = 0; i < 3; ++i) {
            QWidget* w = registry_->window(ScreenId(i));
            if (w && (!w->isVisible() || w->objectName() != kNames[qsizetype(i)]))
                return QStringLiteral("open screen %1 is %2, visible %3")
                    .arg(kNames[qsizetype(i)], w->objectName())
                    .arg(w->isVisible());
        }
        // Every screen that is not open any more has been destroyed.
        for (QWidget* w : open)
            if (std::find(everSeen_.begin(), everSeen_.end(), w) == everSeen_.end())
                everSeen_.emplace_back(w);
        std::erase_if(everSeen_, [](const QPointer<QWidget>& p) { return p.isNull(); });
        for (const QPointer<QWidget>& w : everSeen_)
            if (std::find(open.begin(), open.end(), w.data()) == open.end())
                return QStringLiteral("closed screen %1 still exists").arg(w->objectName());
        // Counts every ScreenWindow top-level, so a screen window alive outside the registry is
        // caught too.
        int windows = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            windows += qobject_cast<ScreenWindow*>(w) ? 1 : 0;
        if (windows != int(open.size()))
            return QStringLiteral("%1 screen windows exist for %2 open screens").arg(windows).arg(open.size());

        for (QWidget* w : open)
            if (auto* screen = qobject_cast<FamilyScreen*>(w))
                if (auto broken = checkFamily(viewOf(screen)))
                    return screen->objectName() + QStringLiteral(": ") + *broken;
        return std::nullopt;
    }

    // Checks one family screen against the rules of the game and against the recap tokens, which
    // move through a table of their own.
    std::optional<QString> checkFamily(FamilyView& v) {
        FamilyScreen* s = v.screen;
        const Famille& fam = familleNumero(v.famille);
        const Compteurs k = test::countsOf(s->famille(), s->enfant());
        auto val = [&](Compteur c) { return k.valeur(c); };
        auto name = [](Compteur c) { return toQString(nom(c)); };

        // The counters: within their range, totals equal to their symbols' sum, never lower than before.
        for (const Highest& h : kHighest) {
            // The highest value for this screen's family; 0 means the family has no such counter.
            const int hi = v.famille == 1 ? h.famille1 : h.famille2;
            if (val(h.c) < 0 || val(h.c) > hi || fam.aCompteur(h.c) != (hi > 0))
                return QStringLiteral("%1 = %2, highest %3").arg(name(h.c)).arg(val(h.c)).arg(hi);
            // Counters never go down while a screen lives: a token once given stays given.
            if (val(h.c) < v.last[std::size_t(h.c)])
                return QStringLiteral("%1 went down from %2 to %3")
                    .arg(name(h.c))
                    .arg(v.last[std::size_t(h.c)])
                    .arg(val(h.c));
            // Stored only after the range checks pass, for the next check of this screen.
            v.last[std::size_t(h.c)] = val(h.c);
        }
        // Each total equals the sum of its symbols and is at most 2, one allele per parent. Hair
        // with Br 1 and Bl 1 needs NbChx 2; Br 2 with NbChx 1 fails.
        for (const Group& g : kGroups) {
            int sum = 0;
            for (const auto& sym : g.symbols)
                sum += sym ? val(*sym) : 0;
            if (sum != val(g.total) || val(g.total) > 2)
                return QStringLiteral("%1 = %2, its symbols add up to %3")
                    .arg(name(g.total))
                    .arg(val(g.total))
                    .arg(sum);
        }

        // The sex: one chromosome per parent, at most.
        const auto sexe = std::size_t(Caractere::Sexe);
        // A parent has given its sex chromosome once its way to the sex is hidden.
        const bool motherGave = v.ways[0][sexe]->isHidden(), fatherGave = v.ways[1][sexe]->isHidden();
        // The sex is decided when both parents have given; everything after this depends on it.
        const bool decided = val(NbSexe) == 2;
        // NbSexe counts the parents who gave, and a Y can come only from the father, so NbY is at
        // most 1 and 0 before he gives.
        if (val(NbSexe) != int(motherGave) + int(fatherGave) || val(NbY) > int(fatherGave))
            return QStringLiteral("NbSexe %1, NbY %2 but mother gave %3, father gave %4")
                .arg(val(NbSexe))
                .arg(val(NbY))
                .arg(motherGave)
                .arg(fatherGave);
        const auto& mBars = v.pairs[0][sexe];
        const auto& fBars = v.pairs[1][sexe];
        const bool mShown = !mBars[0]->isHidden(), fShown = !fBars[0]->isHidden();
        // Both bars of a sex pair are shown or hidden together.
        if (mShown != !mBars[1]->isHidden() || fShown != !fBars[1]->isHidden())
            return QStringLiteral("only one bar of a parent's sex pair is shown");
        // A parent's sex pair shows only while that parent has not given, and the mother's never
        // together with the father's.
        if ((mShown && (fShown || motherGave)) || (fShown && fatherGave))
            return QStringLiteral("sex bars shown: mother %1, father %2; given: mother %3, father %4")
                .arg(mShown)
                .arg(fShown)
                .arg(motherGave)
                .arg(fatherGave);

        // Each parent's way, pair and token of every character.
        Traits traits{};
        for (Caractere c : kCaracteres) {
            if (c == Caractere::Sexe)
                continue;
            const auto ci = std::size_t(c);
            const QString cname = characterName(c);
            // Per parent: tokens moved off their start, the caption given, and a tally per symbol
            // counter of the meanings in the child's cells.
            std::array<int, 2> moved{};
            std::array<QString, 2> given;
            std::array<bool, 2> pairShown{};
            std::array<int, kNbCompteurs> tally{};
            for (const FamilyView::TokenView& tv : v.tokens) {
                if (tv.token->c != c)
                    continue;
                const QPoint pos = tv.widget->pos();
                // A token's caption never changes; only its position does.
                if (auto* label = qobject_cast<QLabel*>(tv.widget); label->text() != tv.token->caption)
                    return QStringLiteral("token %1 reads \"%2\"").arg(toQString(tv.token->name), label->text());
                // A token still at its start has not been given.
                if (pos == tv.token->start)
                    continue;
                // A moved token must stand exactly in its own child cell, never anywhere in
                // between.
                if (pos != tv.token->cell)
                    return QStringLiteral("token %1 stands at (%2,%3)")
                        .arg(toQString(tv.token->name))
                        .arg(pos.x())
                        .arg(pos.y());
                const auto pi = std::size_t(tv.token->parent);
                ++moved[pi];
                given[pi] = tv.token->caption;
                // The oracle gives the caption's meaning for this family and character; an unknown
                // caption or one without a counter fails.
                const auto meaning = oracle::sens(v.famille, c, tv.token->caption.toStdString());
                const auto counter = meaning ? counterOf(*meaning) : std::nullopt;
                if (!counter)
                    return QStringLiteral("token %1 carries \"%2\", no allele of %3")
                        .arg(toQString(tv.token->name), tv.token->caption, cname);
                ++tally[std::size_t(*counter)];
            }
            for (Parent p : kParents) {
                const auto pi = std::size_t(p);
                const QString who = p == Parent::Mere ? QStringLiteral("mother") : QStringLiteral("father");
                QWidget* way = v.ways[pi][ci];
                // A click-zone way is shut by being disabled; any other way is shut by being
                // hidden.
                const bool shut = qobject_cast<ClickZone*>(way) ? !way->isEnabled() : way->isHidden();
                const auto& pair = v.pairs[pi][ci];
                pairShown[pi] = !pair[0]->isHidden();
                // All four widgets of a pair are shown or hidden together.
                for (QWidget* w : pair)
                    if (w->isHidden() == pairShown[pi])
                        return QStringLiteral("%1's pair of %2 is half shown (%3)").arg(who, cname, w->objectName());
                // One allele per parent per character.
                if (moved[pi] > 1)
                    return QStringLiteral("%1 gave %2 alleles of %3").arg(who).arg(moved[pi]).arg(cname);
                // Before the sex is decided, every other way is shut, no pair is shown and nothing
                // is given.
                if (!decided && (!shut || pairShown[pi] || moved[pi]))
                    return QStringLiteral("before the sex: %1's way to %2 open %3, pair shown %4, alleles given %5")
                        .arg(who, cname)
                        .arg(!shut)
                        .arg(pairShown[pi])
                        .arg(moved[pi]);
                // After the sex is decided, a way is shut exactly when its parent has given that
                // character.
                if (decided && shut != (moved[pi] == 1))
                    return QStringLiteral("%1's way to %2 shut %3 with %4 allele given")
                        .arg(who, cname)
                        .arg(shut)
                        .arg(moved[pi]);
                // A pair is never shown behind a shut way.
                if (shut && pairShown[pi])
                    return QStringLiteral("%1's pair of %2 shown behind a shut way").arg(who, cname);
                // The given caption must be one of the two this parent showed when the screen was
                // first seen.
                if (moved[pi] && v.captions[pi][ci][0] != given[pi] && v.captions[pi][ci][1] != given[pi])
                    return QStringLiteral("%1 gave \"%2\" for %3, which it does not carry").arg(who, given[pi], cname);
            }
            // Only one pair per character is on screen at a time.
            if (pairShown[0] && pairShown[1])
                return QStringLiteral("both parents' pairs of %1 are shown").arg(cname);
            const Group& g = kGroups[ci];
            // Totals come from the tokens: each given token adds one to its character's total.
            if (val(g.total) != moved[0] + moved[1])
                return QStringLiteral("%1 = %2 with %3 tokens in the child's cells")
                    .arg(name(g.total))
                    .arg(val(g.total))
                    .arg(moved[0] + moved[1]);
            // If the mother's hair token means Blond and the father's Brun, the tally is Bl 1 and
            // Br 1, so NbChxBl and NbChxBr must each be 1.
            for (const auto& sym : g.symbols)
                if (sym && val(*sym) != tally[std::size_t(*sym)])
                    return QStringLiteral("%1 = %2, the child's tokens hold %3")
                        .arg(name(*sym))
                        .arg(val(*sym))
                        .arg(tally[std::size_t(*sym)]);
            // A character has an expected outcome only once both parents gave; the oracle must
            // know the pair.
            if (moved[0] && moved[1]) {
                traits[ci] = oracleChild(v.famille, c, given[0], given[1]);
                if (!traits[ci])
                    return QStringLiteral("no outcome for %1 + %2").arg(given[0], given[1]);
            }
        }

        // The portrait: the sex from its counters, every character from the child's tokens.
        Sex sex = Sex::Undecided;
        // XX gives a girl and XY a boy; any other mix after both parents gave is a broken rule.
        if (decided) {
            if (val(NbX) == 2 && val(NbY) == 0)
                sex = Sex::Girl;
            else if (val(NbX) == 1 && val(NbY) == 1)
                sex = Sex::Boy;
            else
                return QStringLiteral("sex decided with NbX %1, NbY %2").arg(val(NbX)).arg(val(NbY));
        }
        // Compares the portrait shown with the one expected from the sex and traits; a mismatch
        // comes back as its description.
        if (auto diff = compareChild(s, sex, traits))
            return diff;
        // Outcomes are collected only once the sex is decided.
        if (decided) {
            bool all = true;
            for (Caractere c : kCaracteres)
                if (c != Caractere::Sexe) {
                    if (traits[std::size_t(c)])
                        stats_.outcomes.insert(QStringLiteral("%1 %2 %3")
                                                   .arg(v.famille)
                                                   .arg(sexName(sex))
                                                   .arg(int(*traits[std::size_t(c)])));
                    else
                        all = false;
                }
            // A screen counts as a whole child the first time every character has an outcome.
            if (all && !v.complete) {
                v.complete = true;
                ++stats_.children;
            }
        }

        // The recap panel and the buttons that go with it.
        const bool panelShown = !v.panel->isHidden();
        // While the recap is shown, Command2 is hidden and CmdVoir and CmdCacher are both shown;
        // while it is hidden, the reverse. Command1 is always shown.
        if (v.command2->isHidden() != panelShown || v.voir->isHidden() == panelShown ||
            v.cacher->isHidden() == panelShown || v.command1->isHidden())
            return QStringLiteral("recap shown %1 with Command2 %2, CmdVoir %3, CmdCacher %4, Command1 %5")
                .arg(panelShown)
                .arg(!v.command2->isHidden())
                .arg(!v.voir->isHidden())
                .arg(!v.cacher->isHidden())
                .arg(!v.command1->isHidden());
        // The panel sits at the screen's origin, with its family's width and one of three heights.
        const QRect panel = v.panel->geometry();
        const int width = v.famille == 1 ? 800 : 793;
        if (panel.topLeft() != QPoint(0, 0) || panel.width() != width ||
            (panel.height() != 300 && panel.height() != 609 && panel.height() != 800))
            return QStringLiteral("recap panel at (%1,%2) %3 x %4")
                .arg(panel.x())
                .arg(panel.y())
                .arg(panel.width())
                .arg(panel.height());
        // Built once for the whole run; the instruction label must read one of these texts.
        static const QStringList kTexts = instructionTexts();
        if (!kTexts.contains(v.consignes->text()))
            return QStringLiteral("instruction reads \"%1\"").arg(v.consignes->text());
        return std::nullopt;
    }

    quint64 seed_;
    std::mt19937_64 rng_;
    std::mt19937_64 dialogRng_; // apart: how often a timer ticks must not change the events
    QTimer dialogs_;
    // The dialog already counted, compared by address only and never dereferenced.
    QWidget* answering_ = nullptr;
    std::unique_ptr<WorkFile> work_;
    std::unique_ptr<WorkKeys> keys_;
    // Owned by TestSoak; indexed by family number minus one.
    std::array<const std::vector<Token>*, 2> tokens_;
    std::unique_ptr<ScreenRegistry> registry_;
    // Reset by startAgain; check allows at most one.
    int finished_ = 0;
    // Every screen window seen open in this Soak, emptied of deleted ones at each check.
    std::vector<QPointer<QWidget>> everSeen_;
    std::vector<FamilyView> views_;
    std::deque<QString> history_;
    Stats stats_;
};

} // namespace

// One soak row per seed, plus a regression test; the token tables are read once and shared by
// every row.
class TestSoak : public QObject {
    Q_OBJECT
    std::vector<Token> tokens1_, tokens2_;
    // Adds the events of every row that passed, for the closing report.
    qint64 totalEvents_ = 0;

private slots:
    // Tokens are read once from the layouts; a layout that disagrees with kCells stops the run
    // here.
    void initTestCase() {
        quietPlatform();
        // The system print dialog is window-modal and the soak never answers a dialog: its
        // screen would take no more clicks for the rest of the run. A print request does nothing.
        SheetPrinting::setDialog([](QWidget*, const QString&, const SheetPrinting::Print&) {});
        tokens1_ = tokensOf(1);
        tokens2_ = tokensOf(2);
    }

    void soak_data() {
        QTest::addColumn<quint64>("seed");
        // Seeds from the environment, or 1 to 4 by default, one row each.
        for (quint64 seed : envSeeds("BRASSOLIE_SOAK_SEEDS", {1, 2, 3, 4}))
            QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
    }

    void soak() {
        QFETCH(quint64, seed);
        const int events = envInt("BRASSOLIE_SOAK_EVENTS", 30000);
        QElapsedTimer timer;
        timer.start();
        // Each row gets its own Soak, so generators, programs and statistics start fresh for every
        // seed.
        Soak soak(seed, &tokens1_, &tokens2_);
        if (auto broken = soak.run(events))
            QFAIL(qPrintable(*broken));
        // Only rows that passed are counted, since QFAIL returns from the test function.
        totalEvents_ += events;
        const Stats& s = soak.stats();
        qInfo("seed %llu: %d events in %.1f s; %d programs, %d family screens, %d whole children, "
              "%lld distinct outcomes; %d clicks, %d moves, %d drags, %d double clicks, %d keys, %d close boxes, "
              "%d dialogs",
              static_cast<unsigned long long>(seed), events, double(timer.elapsed()) / 1000, s.registries, s.screens,
              s.children, static_cast<long long>(s.outcomes.size()), s.clicks, s.moves, s.drags, s.doubles, s.keys,
              s.closes, s.dialogs);
    }

    // Found by the soak: the second click of a double click on "fin du programme" reached the
    // screen that the first click had just closed, and ended the program a second time.
    void doubleClickOnFin_data() {
        // 0 stands for the start screen, 1 and 2 for a family screen.
        QTest::addColumn<int>("famille"); // 0: the start screen
        QTest::newRow("start screen") << 0;
        QTest::newRow("family 1") << 1;
        QTest::newRow("family 2") << 2;
    }
    void doubleClickOnFin() {
        QFETCH(int, famille);
        ScreenRegistry screens;
        // The spy counts finished signals; a single double click must end the program once.
        QSignalSpy finished(&screens, &ScreenRegistry::finished);
        screens.show(famille ? familyId(famille) : ScreenId::Accueil);
        QWidget* window = screens.window(famille ? familyId(famille) : ScreenId::Accueil);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWidget* fin = window->findChild<QWidget*>(QStringLiteral("CmdFin"));
        // Both clicks land at the centre of CmdFin, so the second reaches the spot the first just
        // closed.
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, fin->mapTo(window, fin->rect().center()));
        settle();
        QCOMPARE(screens.openCount(), 0);
        QCOMPARE(finished.count(), 1);
    }

    void cleanupTestCase() { qInfo("%lld events in all", static_cast<long long>(totalEvents_)); }
};

// The QApplication must exist, and setUpApplication must run, before the test object creates any
// screen.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    TestSoak t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_soak.moc"
