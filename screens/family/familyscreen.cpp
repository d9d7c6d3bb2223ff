#include "familyscreen.h"

#include "childsheet.h"
#include "descriptions.h"
#include "familyrules.h"
#include "layoutcheck.h"
#include "sheetprinting.h"
#include "companionplace.h"
#include "defiswindow.h"
#include "gameteswindow.h"
#include "siblingswindow.h"
#include "treestore.h"
#include "zoomedgeometry.h"

#include <QDate>
#include <QShortcut>
#include <QShowEvent>

#include <QKeyEvent>

namespace brassolie {

namespace {

constexpr std::string_view kBackgroundGroup = "";
constexpr int kPanelShortHeight = 300;
constexpr int kPanelFullHeight = 800;

// The data test reports a name the rules use and the layout table lacks; should one slip through
// anyway, the screen refuses to open, naming it, rather than misbehave at a pupil's click.
void requireConsistentLayout(const Famille& famille) {
    static std::array<bool, 2> checked{};
    bool& done = checked[rangDeLaFamille(famille)];
    if (done)
        return;
    const std::vector<std::string> problems = layoutProblems(familyLayout(famille), famille);
    if (!problems.empty())
        qFatal("%s", problems.front().c_str());
    done = true;
}

} // namespace

FamilyScreen::FamilyScreen(Navigator& navigator, CoupleState& couple, TreeStore& tree)
    : ScreenWindow(couple.famille().titre, familyLayout(couple.famille()).background), navigator_(navigator),
      couple_(couple), tree_(tree), famille_(&couple.famille()),
      siblingsWindow_(
          couple.window(CoupleWindow::Siblings), [this] { return new SiblingsWindow(couple_.siblings(), &tree_); },
          placement()),
      gametes_(
          couple.window(CoupleWindow::Gametes),
          [this] {
              auto* window = new GametesWindow(*famille_);
              window->setEnfant(enfant());
              if (couple_.gametesPage())
                  window->showPage(*couple_.gametesPage());
              return window;
          },
          placement()),
      defis_(
          couple.window(CoupleWindow::Defis),
          [this] {
              auto* window = new DefisWindow(couple_.defis(), this, &tree_);
              connect(window, &DefisWindow::gridAsked, this, &FamilyScreen::showGrid);
              connect(window, &DefisWindow::treeGridAsked, this, [this](int mere, int pere, Caractere c) {
                  navigator_.showTreeGametes(mere, pere, c);
              });
              connect(window, &DefisWindow::arbreDefiOuvert, &tree_,
                      [tree = &tree_, window](bool open) { tree->setDefiOuvert(window, open); });
              return window;
          },
          placement()) {
    const Famille& famille = *famille_;
    requireConsistentLayout(famille);
    const ScreenLayout& layout = familyLayout(famille);
    setObjectName(toQString(layout.name));
    for (const ControlRecord& record : layout.controls) {
        QWidget* w = build(record);
        if (record.kind == ControlKind::Button)
            (record.hoverGroup == kBackgroundGroup ? screenHover_ : panelHover_).add(static_cast<ColourButton*>(w));
    }
    connect(this, &ScreenWindow::backgroundMoved, this, [this] { screenHover_.restore(); });
    if (auto* panel = qobject_cast<FramePanel*>(control(kRecapPanel)))
        connect(panel, &FramePanel::surfaceMoved, this, [this] { panelHover_.restore(); });
    connect(this, &ScreenWindow::closeRequested, this, [this] {
        navigator_.close(familyScreen(*famille_));
    });
    connectClicks();
    connectCommands();
    describeParentsControls();
    setReadingOrder(layout.controls, [this](const ControlRecord& r) { return readingGroup(r); });
    describeTreeButton();
    // The keys never rest on a control the screen's own windows hide.
    keyboardFocus().setWindowsAbove([this] {
        std::vector<QRect> above;
        for (CompanionWindow* companion : companions())
            if (QWidget* w = companion->shown())
                above.push_back(w->frameGeometry());
        return above;
    });
    // The couple's child as far as it was made: none on a new couple or for another child (see
    // Navigator::reopen()), an opened work's half-made child.
    showChild();
}

FamilyScreen::~FamilyScreen() = default;

// In an exercise the children finished here stay out of its fixed tree: the tree's button says so.
void FamilyScreen::describeTreeButton() {
    QWidget* button = control("CmdArbre");
    const QString tip = button->toolTip();
    const QString description = button->accessibleDescription();
    const auto follow = [button, tip, description](bool exercice) {
        button->setToolTip(exercice ? QStringLiteral("arbre de l'exercice : les enfants faits ici n'y vont pas") : tip);
        button->setAccessibleDescription(
            exercice ? QStringLiteral("ouvrir l'arbre de l'exercice : il ne change pas, les enfants faits ici n'y vont pas")
                     : description);
    };
    connect(&tree_, &TreeStore::exerciceChanged, this, follow);
    follow(tree_.exercice());
}

SiblingsWindow* FamilyScreen::siblingsWindow() const { return siblingsWindow_.shown(); }

GametesWindow* FamilyScreen::gametesWindow() const { return gametes_.shown(); }

DefisWindow* FamilyScreen::defisWindow() const { return defis_.shown(); }

// Runs the action on a click of the named control, unless the screen has been closed meanwhile.
template <typename Action>
void FamilyScreen::onClick(std::string_view name, Action action) {
    auto guarded = [this, action] {
        if (!isRetired())
            action();
    };
    QWidget* w = control(name);
    if (auto* zone = qobject_cast<ClickZone*>(w)) {
        connect(zone, &ClickZone::clicked, this, guarded);
    } else if (auto* label = qobject_cast<TextLabel*>(w)) {
        // A label that acts on a click is reached with Tab as well.
        label->setFocusPolicy(Qt::TabFocus);
        connect(label, &TextLabel::clicked, this, guarded);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        connect(button, &QAbstractButton::clicked, this, guarded);
    } else {
        qFatal("%s: no clickable control named \"%.*s\"", qPrintable(objectName()), int(name.size()), name.data());
    }
}

// A screen reader reads each parent's control by its caption, then says whose it is and what.
void FamilyScreen::describeParentsControls() const {
    for (Parent p : kParents) {
        for (Caractere c : kCaracteres) {
            const GenotypeParent& g = famille_->genotype(p, c);
            control(g.acces)->setAccessibleDescription(toQString(descriptionAcces(p, c)));
            for (const AlleleSurBarre* side : {&g.gauche, &g.droite}) {
                const std::string text = c == Caractere::Sexe ? descriptionChromosome(p, *side->allele)
                                                              : descriptionAllele(p, *side->allele);
                control(side->etiquette)->setAccessibleDescription(toQString(text));
            }
        }
    }
}

// Read the mother's controls first, then the father's, then the rest (the buttons).
int FamilyScreen::readingGroup(const ControlRecord& record) const {
    for (Parent p : kParents) {
        for (Caractere c : kCaracteres) {
            const GenotypeParent& g = famille_->genotype(p, c);
            for (std::string_view name : {g.acces, g.gauche.etiquette, g.droite.etiquette, g.gauche.barre, g.droite.barre})
                if (name == record.name)
                    return static_cast<int>(p);
        }
    }
    return static_cast<int>(kParents.size());
}

// Escape closes the recap panel, as its closed book does.
void FamilyScreen::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && control(kRecapPanel)->isVisible()) {
        e->accept();
        if (!isRetired())
            closeRecap();
        return;
    }
    ScreenWindow::keyPressEvent(e);
}

// Every way to a pair and every chromosome or allele label gets its rule from the model.
void FamilyScreen::connectClicks() {
    for (Parent p : kParents) {
        for (Caractere c : kCaracteres) {
            const GenotypeParent& g = famille_->genotype(p, c);
            onClick(g.acces, [this, p, c] { openPair(p, c); });
            onClick(g.gauche.etiquette, [this, p, c, &g] { choose(p, c, g.gauche); });
            onClick(g.droite.etiquette, [this, p, c, &g] { choose(p, c, g.droite); });
        }
    }
}

void FamilyScreen::connectCommands() {
    for (const CommandButton& button : commandButtons())
        onClick(button.name, [this, command = button.command] { run(command); });
    // The sheet prints from the keyboard too, recap panel open or not.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated, this, [this] {
        if (!isRetired())
            run(Command::PrintSheet);
    });
}

void FamilyScreen::run(Command command) {
    switch (command) {
    case Command::OpenRecap: openRecap(); break;
    case Command::ShortenRecap: shortenRecap(); break;
    case Command::LengthenRecap: lengthenRecap(); break;
    case Command::CloseRecap: closeRecap(); break;
    case Command::AnotherChild: anotherChild(); break;
    case Command::ChangeParents: changeParents(); break;
    case Command::EndProgram: endProgram(); break;
    case Command::ShowSiblings: showSiblings(); break;
    case Command::ShowGametes: showGametes(); break;
    case Command::ShowDefis: showDefis(); break;
    case Command::ShowTree: navigator_.showTree(); break;
    case Command::PrintSheet: printSheet(); break;
    }
}

void FamilyScreen::setShown(std::string_view name, bool shown) const {
    if (QWidget* w = control(name))
        w->setVisible(shown);
}

void FamilyScreen::setConsignes(std::string_view text) const {
    if (auto* label = qobject_cast<TextLabel*>(control(kConsignes)))
        label->setText(toQString(text));
}

void FamilyScreen::setPairShown(Parent p, Caractere c, bool shown) const {
    const GenotypeParent& g = famille_->genotype(p, c);
    setShown(g.gauche.barre, shown);
    setShown(g.droite.barre, shown);
    setShown(g.gauche.etiquette, shown);
    setShown(g.droite.etiquette, shown);
}

// A zone over the portrait is shut by disabling it; a parent's label by hiding it.
void FamilyScreen::setWayOpen(Parent p, Caractere c, bool open) const {
    QWidget* way = control(famille_->genotype(p, c).acces);
    if (qobject_cast<ClickZone*>(way))
        way->setEnabled(open);
    else
        way->setVisible(open);
}

void FamilyScreen::openPair(Parent p, Caractere c) {
    if (c == Caractere::Sexe) {
        setConsignes(description(c));
        setPairShown(p, c, true);
        setPairShown(autreParent(p), c, false);
        return;
    }
    setPairShown(p, c, true);
    setConsignes(description(c));
    setPairShown(autreParent(p), c, false);
}

void FamilyScreen::choose(Parent p, Caractere c, const AlleleSurBarre& choice) {
    const std::optional<PhenotypeId> look = couple_.donner(p, c, choice);
    showGift(p, c, choice, look);
}

void FamilyScreen::showChild() {
    const Enfant& child = enfant();
    auto show = [this, &child](Caractere c) {
        const bool decided = child.allele(c, Parent::Mere) && child.allele(c, Parent::Pere);
        for (Parent p : kParents) {
            if (!child.allele(c, p))
                continue;
            const GenotypeParent& g = famille_->genotype(p, c);
            // The look shows once, with the second gift.
            const bool last = p == kParents.back() && decided;
            showGift(p, c, child.donneADroite(c, p) ? g.droite : g.gauche,
                     last ? child.phenotype(c) : std::nullopt);
        }
    };
    // The sex first: it opens the ways to the other characters.
    show(Caractere::Sexe);
    for (Caractere c : kCaracteres)
        if (c != Caractere::Sexe)
            show(c);
}

void FamilyScreen::showGift(Parent p, Caractere c, const AlleleSurBarre& choice, std::optional<PhenotypeId> look) {
    // Take the pair off the screen and shut this parent's way back to it for good.
    setPairShown(p, c, false);
    setWayOpen(p, c, false);

    if (const std::string_view token = tokenFor(*famille_, choice.etiquette); !token.empty()) {
        const Cell cell = childCell(c, p);
        zoomed::move(control(token), QPoint(cell.x, cell.y));
    }
    if (look)
        resolve(c, *look);
    if (GametesWindow* window = gametes_.made())
        window->setEnfant(enfant());
}

// The model decided the look from the two alleles given; the sex comes first, which opens the rest.
void FamilyScreen::resolve(Caractere c, PhenotypeId look) {
    if (c == Caractere::Sexe) {
        resoudreSexe(look);
        return;
    }
    describeChild();
    if (const auto sexe = enfant().phenotype(Caractere::Sexe))
        showOnChild(look, *sexe == PhenotypeId::Fille);
}

void FamilyScreen::resoudreSexe(PhenotypeId sexe) {
    setShown(famille_->genotype(Parent::Mere, Caractere::Sexe).acces, false);
    setShown(famille_->genotype(Parent::Pere, Caractere::Sexe).acces, false);
    setShown(sexe == PhenotypeId::Fille ? kFaceFille : kFaceGarcon, true);
    describeChild();
    // Open the parents' characters: the mother's ways, then the father's.
    for (Parent p : kParents) {
        for (Caractere c : kCaracteres) {
            if (c != Caractere::Sexe)
                setWayOpen(p, c, true);
        }
    }
    setConsignes(kConsigneCercle);
}

void FamilyScreen::showOnChild(PhenotypeId phenotype, bool fille) {
    const PortraitRule* rule = portraitRule(phenotype);
    if (!rule)
        return;
    const ChildChange& change = fille ? rule->fille : rule->garcon;
    if (!change.holder.empty()) {
        auto* face = qobject_cast<PictureBox*>(control(fille ? kFaceFille : kFaceGarcon));
        face->setPicture(qobject_cast<PictureBox*>(control(change.holder))->picture());
    }
    for (std::string_view picture : change.pictures)
        if (!picture.empty())
            setShown(picture, true);
    if (!change.resultLabel.empty()) {
        auto* label = qobject_cast<TextLabel*>(control(change.resultLabel));
        label->setText(toQString(brassolie::phenotype(phenotype).etiquetteEnfant));
        label->show();
    }
}

// A screen reader's view of the portrait, from the model, following each decision.
void FamilyScreen::describeChild() {
    QStringList parts;
    for (const std::string& part : descriptionEnfant(enfant()))
        parts << QString::fromStdString(part);
    QWidget* face = control(enfant().fille() ? kFaceFille : kFaceGarcon);
    face->setAccessibleName(parts.first());
    face->setAccessibleDescription(parts.join(QStringLiteral(", ")));
}

void FamilyScreen::openRecap() {
    setShown(kRecapPanel, true);
    setShown("Command2", false);
    setShown("CmdVoir", true);
    setShown("CmdCacher", true);
}

void FamilyScreen::shortenRecap() {
    QWidget* panel = control(kRecapPanel);
    zoomed::resize(panel, QSize(zoomed::geometry(panel).width(), kPanelShortHeight));
}

void FamilyScreen::lengthenRecap() {
    QWidget* panel = control(kRecapPanel);
    zoomed::resize(panel, QSize(zoomed::geometry(panel).width(), kPanelFullHeight));
}

void FamilyScreen::closeRecap() {
    control(kRecapPanel)->hide();
    lengthenRecap();
    setShown("CmdVoir", false);
    setShown("CmdCacher", false);
    setShown("Command2", true);
}

void FamilyScreen::anotherChild() {
    setShown(kFaceFille, false);
    setShown(kFaceGarcon, false);
    navigator_.show(ScreenId::Accueil);
    navigator_.reopen(familyScreen(*famille_));
}

void FamilyScreen::endProgram() { navigator_.endProgram(); }

void FamilyScreen::showSiblings() { siblingsWindow_.open(); }

void FamilyScreen::showGametes() { gametes_.open(); }

void FamilyScreen::showDefis() { defis_.open(); }

// « voir l'échiquier » in the défis window: the gametes window, on the grid of the question.
void FamilyScreen::showGrid(Caractere premier, std::optional<Caractere> second) {
    gametes_.open();
    if (GametesWindow* window = gametes_.made())
        window->showGrid(premier, second);
}

CompanionWindow::Placement FamilyScreen::placement() const {
    return [this](QWidget& window, QSize logical) { placeCompanion(window, *this, logical, neededPlaces()); };
}

// What the pupil must keep seeing: the parents (their portraits' zones, their labels, their
// chromosomes, shown or to come) and the buttons.
std::vector<QRect> FamilyScreen::neededPlaces() const {
    std::vector<QRect> needed;
    auto add = [this, &needed](std::string_view name) {
        if (const QWidget* w = control(name))
            needed.emplace_back(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    for (const ControlRecord& record : familyLayout(*famille_).controls)
        if (readingGroup(record) < static_cast<int>(kParents.size()))
            add(record.name);
    for (const CommandButton& button : commandButtons())
        add(button.name);
    return needed;
}

// The registry raises a screen it shows: the windows it brought back go above it again.
void FamilyScreen::raiseCompanions() {
    if (siblingsWindow_.shown() || gametes_.shown() || defis_.shown()) {
        for (CompanionWindow* companion : companions())
            companion->raise();
        raiseCompanionsWhenActive_ = true;
    }
}

void FamilyScreen::changeEvent(QEvent* e) {
    ScreenWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && raiseCompanionsWhenActive_) {
        raiseCompanionsWhenActive_ = false;
        for (CompanionWindow* companion : companions())
            companion->raise();
        // The windows that came back may hide the control the screen gives the focus to, once
        // the activation is done.
        QMetaObject::invokeMethod(&keyboardFocus(), &KeyboardFocus::keepOnActingControl, Qt::QueuedConnection);
    }
}

// A screen opened again by « fabriquer un autre enfant » brings back the windows the pupil had
// left open.
void FamilyScreen::showEvent(QShowEvent* e) {
    ScreenWindow::showEvent(e);
    if (!e->spontaneous()) {
        for (CompanionWindow* companion : companions())
            companion->screenShown();
    }
}

// The windows go with their screen, and keep their place for the screen's next opening.
void FamilyScreen::hideEvent(QHideEvent* e) {
    ScreenWindow::hideEvent(e);
    if (!e->spontaneous()) {
        if (GametesWindow* gametes = gametes_.made())
            couple_.gametesPage() = gametes->page();
        for (CompanionWindow* companion : companions())
            companion->screenHidden();
    }
}

void FamilyScreen::printSheet() { SheetPrinting::print(this, ChildSheet(*famille_, enfant(), QDate::currentDate())); }

void FamilyScreen::changeParents() {
    navigator_.show(ScreenId::Accueil);
    navigator_.close(familyScreen(*famille_));
}

} // namespace brassolie
