// One family screen, built from its family's layout table and driven by the heredity model.
#pragma once

#include "companionwindow.h"
#include "couplestate.h"
#include "enfant.h"
#include "controls.h"
#include "familyrules.h"
#include "screenwindow.h"
#include "heredite.h"
#include "hovergroup.h"
#include "navigator.h"

#include <QPointer>

#include <array>
#include <optional>

namespace brassolie {

class DefisWindow;
class GametesWindow;
class SiblingsWindow;
class TreeStore;

class FamilyScreen : public ScreenWindow {
    Q_OBJECT
public:
    // A new child of this couple, nothing given yet. The family tree is the program's: the défis
    // draw from it.
    FamilyScreen(Navigator& navigator, CoupleState& couple, TreeStore& tree);
    ~FamilyScreen() override;

    const Famille& famille() const { return *famille_; }
    // The child being made: what each parent gave and what has been decided so far.
    const Enfant& enfant() const { return couple_.enfant(); }
    // The couple's siblings window while it is open, else nullptr.
    SiblingsWindow* siblingsWindow() const;
    // The gametes-and-grid window while it is open, else nullptr.
    GametesWindow* gametesWindow() const;
    // The défis window while it is open, else nullptr.
    DefisWindow* defisWindow() const;
    // Shows the couple's child as far as it was made (an opened work), as if each gift had just
    // been clicked: the screen itself always starts on a new child.
    void showChild();
    void raiseCompanions() override;
    void changeEvent(QEvent* e) override;

protected:
    void showEvent(QShowEvent* e) override;
    // The window manager stacks a screen it maps above everything, whenever that happens: the
    // windows that belong to it are raised again once the screen is active.
    bool raiseCompanionsWhenActive_ = false;
    void hideEvent(QHideEvent* e) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    template <typename Action>
    void onClick(std::string_view name, Action action);
    void connectClicks();
    void connectCommands();
    void run(Command command);
    void describeParentsControls() const;
    void describeTreeButton();
    int readingGroup(const ControlRecord& record) const;

    // The pupil's actions, each run to completion in one click.
    void openPair(Parent p, Caractere c);
    void choose(Parent p, Caractere c, const AlleleSurBarre& choice);
    void showGift(Parent p, Caractere c, const AlleleSurBarre& choice, std::optional<PhenotypeId> look);
    void resolve(Caractere c, PhenotypeId look);
    void resoudreSexe(PhenotypeId sexe);
    void showOnChild(PhenotypeId phenotype, bool fille);
    void describeChild();

    // The screen commands.
    void openRecap();
    void shortenRecap();
    void lengthenRecap();
    void closeRecap();
    void anotherChild();
    void changeParents();
    void endProgram();
    void showSiblings();
    void showGametes();
    void showDefis();
    void showGrid(Caractere premier, std::optional<Caractere> second);
    void printSheet();
    // The windows that belong to this screen, shown and hidden with it.
    std::array<CompanionWindow*, kNbCompanions> companions() { return {&siblingsWindow_, &gametes_, &defis_}; }
    // Where a new window opens: beside the screen's picture when it leaves room, else where it
    // hides the least of the controls the pupil needs and of the other windows.
    CompanionWindow::Placement placement() const;
    std::vector<QRect> neededPlaces() const;

    void setShown(std::string_view name, bool shown) const;
    void setPairShown(Parent p, Caractere c, bool shown) const;
    void setWayOpen(Parent p, Caractere c, bool open) const;
    void setConsignes(std::string_view text) const;

    Navigator& navigator_;
    CoupleState& couple_;
    TreeStore& tree_;
    const Famille* famille_;
    HoverGroup screenHover_;
    HoverGroup panelHover_;
    Companion<SiblingsWindow> siblingsWindow_;
    Companion<GametesWindow> gametes_;
    Companion<DefisWindow> defis_;
};

} // namespace brassolie
