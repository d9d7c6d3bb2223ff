#include "screenregistry.h"

#include "familyscreen.h"
#include "gameteswindow.h"
#include "startscreen.h"
#include "treewindow.h"
#include "zoomedgeometry.h"

#include <algorithm>
#include <random>

namespace brassolie {

ScreenRegistry::ScreenRegistry(std::uint32_t graine) : pupilWork_(std::make_unique<PupilWork>(graine)) {}

std::uint32_t ScreenRegistry::graineAuHasard() {
    // The seeds a teacher can type: 0 to 2147483647.
    return std::random_device{}() & 0x7FFFFFFFu;
}

ScreenRegistry::~ScreenRegistry() {
    delete treeGametes_.data();
    delete treeWindow_.data();
    for (auto& screen : screens_)
        delete screen.data();
}

ScreenWindow* ScreenRegistry::create(ScreenId id) {
    switch (id) {
    case ScreenId::Accueil:
        return new StartScreen(*this);
    case ScreenId::Famille1:
        return new FamilyScreen(*this, couple(1), tree());
    case ScreenId::Famille2:
        return new FamilyScreen(*this, couple(2), tree());
    }
    return nullptr;
}

void ScreenRegistry::show(ScreenId id) {
    auto& screen = screens_[index(id)];
    if (!screen) {
        screen = create(id);
        nameWindow(screen);
        screen->showMaximized();
        screen->prepareBackground();
        // A new family screen covers the start screen (« fabriquer un autre enfant » leaves it
        // open behind): the start screen's pixels are of no use until it shows again.
        if (ScreenWindow* start = window(ScreenId::Accueil); start && start != screen)
            start->restBehind(screen);
    } else {
        screen->show();
    }
    screen->raise();
    screen->activateWindow();
    screen->raiseCompanions();
}

void ScreenRegistry::close(ScreenId id) {
    ScreenWindow* screen = screens_[index(id)];
    if (!screen)
        return;
    if (openCount() == 1 && leaveCheck_ && !leaveCheck_())
        return;
    screens_[index(id)] = nullptr;
    // The screen may be closing from inside one of its own handlers.
    screen->retire();
    forgetCouple(id);
    if (openCount() == 0)
        emit finished();
}

void ScreenRegistry::reopen(ScreenId id) {
    ScreenWindow* old = screens_[index(id)];
    screens_[index(id)] = nullptr;
    if (old)
        old->retire();
    // The screen comes back for another child: the couple's siblings, défis and windows stay.
    for (int numero : kFamilles)
        if (familyScreen(familleNumero(numero)) == id)
            couple(numero).commencerUnEnfant();
    show(id);
}

void ScreenRegistry::endProgram() {
    // A second click already queued on a stop button finds nothing left to end.
    if (openCount() == 0)
        return;
    if (leaveCheck_ && !leaveCheck_())
        return;
    for (auto& screen : screens_) {
        if (screen) {
            screen->retire();
            screen = nullptr;
        }
    }
    for (int numero : kFamilles)
        couple(numero).forget();
    for (QWidget* window : {treeGametes_.data(), treeWindow_.data()}) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
    emit finished();
}

// Called from no handler of these windows (the keys' actions run once the key is handled).
void ScreenRegistry::closeTreeWindows() {
    delete treeGametes_.data();
    delete treeWindow_.data();
}

// Leaving a couple (« changer de parents » or the close box) forgets its children and its open
// windows; reopening its screen for another child keeps them.
void ScreenRegistry::forgetCouple(ScreenId id) {
    for (int numero : kFamilles)
        if (familyScreen(familleNumero(numero)) == id)
            couple(numero).forget();
}

// The tree belongs to both couples: its window is the program's, opened from any screen, and
// it goes only when the program ends.
void ScreenRegistry::showTree() {
    if (!treeWindow_) {
        auto* window = new TreeWindow(tree());
        connect(window, &TreeWindow::gametesAsked, this,
                [this](int mere, int pere) { showTreeGametes(mere, pere, std::nullopt); });
        connect(window, &TreeWindow::openAsked, this, [this] {
            if (work_)
                work_->openWork();
        });
        connect(window, &TreeWindow::saveAsked, this, [this] {
            if (work_)
                work_->saveWork();
        });
        connect(window, &TreeWindow::saveExerciseAsked, this, [this] {
            if (work_)
                work_->saveExercise();
        });
        treeWindow_ = window;
        nameWindow(window);
    }
    static_cast<TreeWindow*>(treeWindow_.data())->setWorkButtonsShown(work_ != nullptr);
    treeWindow_->show();
    treeWindow_->raise();
    treeWindow_->activateWindow();
}

// One such window at a time: asked for another couple, it is made again for that couple.
void ScreenRegistry::showTreeGametes(int mere, int pere, std::optional<Caractere> grid) {
    // They show the parents' alleles, which an exercise hides, whichever window asks.
    if (tree().exercice())
        return;
    const auto& couples = tree().arbre().couples();
    const auto found = std::find(couples.begin(), couples.end(), CoupleDeLArbre{mere, pere});
    if (found == couples.end())
        return;
    auto* shown = qobject_cast<GametesWindow*>(treeGametes_.data());
    if (!shown || treeGametesCouple_ != *found) {
        delete treeGametes_.data();
        shown = new GametesWindow(tree().arbre(), std::size_t(found - couples.begin()));
        shown->setAttribute(Qt::WA_DeleteOnClose);
        zoomed::fitWindow(shown, GametesWindow::kLogicalSize);
        treeGametes_ = shown;
        treeGametesCouple_ = *found;
    }
    if (grid)
        shown->showGrid(*grid);
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void ScreenRegistry::setWorkName(const QString& name) {
    workName_ = name;
    for (const auto& screen : screens_)
        if (screen)
            nameWindow(screen);
    if (treeWindow_)
        nameWindow(treeWindow_);
}

void ScreenRegistry::nameWindow(QWidget* window) const {
    static const char* const kOwnTitle = "brassolie.ownTitle";
    QVariant own = window->property(kOwnTitle);
    if (!own.isValid()) {
        own = window->windowTitle();
        window->setProperty(kOwnTitle, own);
    }
    window->setWindowTitle(workName_.isEmpty() ? own.toString()
                                               : QStringLiteral("%1 — %2").arg(own.toString(), workName_));
}

int ScreenRegistry::openCount() const {
    int n = 0;
    for (const auto& screen : screens_)
        n += screen ? 1 : 0;
    return n;
}

} // namespace brassolie
