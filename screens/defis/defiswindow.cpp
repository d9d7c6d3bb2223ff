/*
 * Shows a couple's défis in a tool window above the family screen, from the DefisStore that
 * outlives it. Radio groups pick the kind (Fabriquer, Quelle part, Arbre) and the level; chosen()
 * hands the choice to the store and showDefi() redraws the statement, portrait, marks, answer
 * buttons and verdict. Answer buttons go back to the store, and showVerdict() announces each new
 * verdict to screen readers. Tree défis come from the TreeStore when there is one; the window
 * follows the tree's changes and emits arbreDefiOuvert while a tree défi is on view.
 */
#include "defiswindow.h"

#include "captionbutton.h"
#include "fonts.h"
#include "screenground.h"
#include "targetportrait.h"
#include "treestore.h"
#include "zoomedgeometry.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

#include <array>

namespace brassolie {

namespace {

// What « voir l'échiquier » does, for its tooltip and a screen reader.
constexpr std::string_view kGridHelp = "ouvrir l'échiquier de croisement de cette question";

// The number of answer buttons built; showAnswers shows at most this many captions and drops any
// beyond them.
constexpr std::size_t kMostShares = 6;
// The Arbre radio's id: radio() numbers a group's buttons in the order they are added, so
// Fabriquer is 0, Quelle part 1 and Arbre 2.
constexpr int kTreeKind = 2;

// What each level asks: on the couple, then on the family tree, where the level picks the question.
constexpr std::array<const char*, kNiveauMax> kLevelTips{"un seul caractère", "plusieurs caractères",
                                                         "le plus difficile : tous les caractères, ou deux à la fois"};
// Indexed by level minus kNiveauMin, as chosen() turns a level into a tree question: level 1 asks
// about dominance, level 3 about shares.
constexpr std::array<const char*, kNiveauMax> kTreeLevelTips{
    "quel allèle domine ?", "quels allèles porte une personne de l'arbre ?", "quelle part des enfants d'un couple de l'arbre ?"};

// The child the target describes, for its portrait: only the looks, no allele.
Enfant enfantDeLaCible(const Defi& defi) {
    // Each look goes to its character's slot; characters the target does not name stay empty, and
    // no allele is set.
    Enfant enfant;
    for (PhenotypeId id : defi.phenotypes)
        enfant.phenotypes[static_cast<std::size_t>(phenotype(id).caractere)] = id;
    return enfant;
}

// An unsettled mark shows "…" and the wanted look, a met one a tick, a missed one a cross with its
// reason.
QString markLine(const Marque& marque) {
    if (!marque.reussi)
        return QStringLiteral("…  %1").arg(toQString(nomDuPhenotype(marque.voulu)));
    if (*marque.reussi)
        return QStringLiteral("✓  %1").arg(toQString(nomDuPhenotype(marque.voulu)));
    return QStringLiteral("✗  %1").arg(toQString(marque.raison));
}

} // namespace

DefisWindow::DefisWindow(DefisStore& store, QWidget* familyScreen, TreeStore* tree)
    : QWidget(familyScreen, Qt::Tool), store_(store), tree_(tree) {
    const Famille& famille = store.famille();
    setObjectName(QStringLiteral("FrmDefis%1").arg(famille.numero));
    setWindowTitle(QStringLiteral("Défis — Famille %1").arg(famille.numero));
    // Closing only hides the window, so its owner can show it again with the same widgets.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Moves without a button pressed reach mouseMoveEvent, which gives the buttons their base
    // colour back.
    setMouseTracking(true);
    useScreenGround(*this);

    kinds_ = new QButtonGroup(this);
    levels_ = new QButtonGroup(this);
    auto* choices = new QHBoxLayout;
    choices->addWidget(radio("OptFabriquer", QStringLiteral("Fabriquer"),
                             QStringLiteral("fabrique sur l'écran de la famille l'enfant demandé"), kinds_));
    QRadioButton* share = radio("OptQuellePart", QStringLiteral("Quelle part ?"),
                                QStringLiteral("dis quelle part des enfants du couple aura ces caractères"), kinds_);
    choices->addWidget(share);
    choices->addSpacing(2 * fontMetrics().height());
    for (int niveau = kNiveauMin; niveau <= kNiveauMax; ++niveau) {
        const QByteArray name = "OptNiveau" + QByteArray::number(niveau);
        QRadioButton* level = radio(name.constData(), QStringLiteral("niveau %1").arg(niveau),
                                    QString::fromUtf8(kLevelTips[std::size_t(niveau - 1)]), levels_);
        // Replaces the sequential id radio() gave, so each level button's id is its niveau and
        // levels_->button(niveau) finds it.
        levels_->setId(level, niveau);
        choices->addWidget(level);
    }
    choices->addStretch();
    // In the row's free end, so that nothing else moves; Tab reaches it right after the kinds.
    QRadioButton* treeKind = radio("OptArbre", QStringLiteral("Arbre"),
                                   tree_ ? QStringLiteral("réponds à des questions sur ton arbre de famille")
                                         : QStringLiteral("pas d'arbre de famille pour ces défis"),
                                   kinds_);
    // Without a tree the Arbre kind cannot be picked, and its tooltip says why.
    treeKind->setEnabled(tree_ != nullptr);
    choices->addWidget(treeKind);
    setTabOrder(share, treeKind);

    statement_ = backgroundText("LblEnonce", this);
    zoomed::setFont(statement_, uiFont({.points = 12, .bold = true}));
    portrait_ = new TargetPortrait(famille, this);
    auto* defi = new QHBoxLayout;
    defi->addWidget(statement_, 1);
    defi->addWidget(portrait_, 0, Qt::AlignTop);

    marks_ = backgroundText("LblMarques", this);
    marks_->setAccessibleName(QStringLiteral("Caractères de la cible"));

    auto* answers = new QHBoxLayout;
    impossible_ = button("CmdImpossible", "C'est impossible", "dire que ce couple ne peut pas avoir cet enfant");
    connect(impossible_, &QAbstractButton::clicked, this, &DefisWindow::sayImpossible);
    answers->addWidget(impossible_);
    // Each button answers its own index in the défi's choices; captions are set later by
    // showAnswers.
    for (std::size_t i = 0; i < kMostShares; ++i) {
        const std::string name = "CmdPart" + std::to_string(i + 1);
        CaptionButton* share = button(name, "0", "répondre");
        connect(share, &QAbstractButton::clicked, this, [this, i] { answer(i); });
        shares_.push_back(share);
        answers->addWidget(share);
    }
    grid_ = button("CmdVoirEchiquier", "voir l'échiquier", kGridHelp);
    connect(grid_, &QAbstractButton::clicked, this, &DefisWindow::askGrid);
    answers->addSpacing(fontMetrics().height());
    answers->addWidget(grid_);
    answers->addStretch();
    // A tree défi's « can't tell » on a row of its own, below the answers it is not one of.
    cannotTell_ = button("CmdOnNeSaitPas", kOnNePeutPasSavoir, "répondre");
    // showTreeDefi moves the last choice onto this button, so its answer is the last index: with
    // three choices, index 2.
    connect(cannotTell_, &QAbstractButton::clicked, this, [this] {
        if (const auto& defi = store_.arbre().defi())
            answer(defi->choix.size() - 1);
    });
    auto* lastAnswer = new QHBoxLayout;
    lastAnswer->addWidget(cannotTell_);
    lastAnswer->addStretch();

    verdict_ = backgroundText("LblVerdict", this);
    verdict_->setAccessibleName(QStringLiteral("Verdict"));
    zoomed::setFont(verdict_, uiFont({.points = 9.75, .bold = true}));

    score_ = backgroundText("LblScore", this);
    // How the score counts, for the eyes and for a screen reader.
    score_->setAccessibleDescription(toQString(kCommentCompterLeScore));
    score_->setToolTip(score_->accessibleDescription());
    // Background labels ignore the mouse; the score and the seed take it back so their tooltips
    // can show.
    score_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    CaptionButton* next = button("CmdDefiSuivant", "défi suivant", "un autre défi du même genre et du même niveau");
    connect(next, &QAbstractButton::clicked, this, &DefisWindow::next);
    auto* seed = backgroundText("LblGraine", this);
    seed->setText(QStringLiteral("graine %1").arg(store.graine()));
    seed->setAccessibleName(seed->text());
    seed->setToolTip(QStringLiteral("avec « --graine=%1 », toute la classe a les mêmes défis").arg(store.graine()));
    seed->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    zoomed::setFont(seed, uiFont({.points = 7.5, .bold = false}));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(score_);
    bottom->addStretch();
    bottom->addWidget(next);
    bottom->addSpacing(fontMetrics().height());
    bottom->addWidget(seed, 0, Qt::AlignBottom);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(choices);
    whole->addLayout(defi);
    whole->addWidget(marks_);
    whole->addLayout(answers);
    whole->addLayout(lastAnswer);
    whole->addWidget(verdict_);
    whole->addStretch(1);
    whole->addLayout(bottom);

    // The window opens on the défi the couple was at, or on the first: Fabriquer, niveau 1. In a
    // teacher's exercise, on the tree's défis: they are what the exercise is for.
    if (tree_ && tree_->exercice())
        store.choisirLArbre(true);
    // The first call draws the first défi, so there is always one to show below.
    const Defi& current = store.serie().defi();
    if (onTree()) {
        treeKind->setChecked(true);
        // Tree question kinds count from 0 and level ids from kNiveauMin: kind 0 checks the level
        // 1 button.
        levels_->button(int(store.arbre().sorte()) + kNiveauMin)->setChecked(true);
        // Brings the stored tree défi up to date with the tree as it is now.
        store.arbre().suivre(tree_->arbre());
    } else {
        // Couple kinds use the ids radio() gave: 0 for Fabriquer, 1 for Quelle part.
        kinds_->button(current.sorte == SorteDeDefi::Fabriquer ? 0 : 1)->setChecked(true);
        levels_->button(current.niveau)->setChecked(true);
    }
    // idClicked fires on clicks only, so the checks set above do not draw a new défi.
    connect(kinds_, &QButtonGroup::idClicked, this, &DefisWindow::chosen);
    connect(levels_, &QButtonGroup::idClicked, this, &DefisWindow::chosen);
    showDefi();
    if (tree_)
        connect(tree_, &TreeStore::changed, this, &DefisWindow::followTree);

    // The couple's défis judge each child made on the screen; the window only shows them.
    connect(&store, &DefisStore::changed, this, [this] {
        showMarks();
        showVerdict();
    });
    zoomed::follow(this);
}

// Listeners learn that the tree défi is no longer on view when the window goes.
DefisWindow::~DefisWindow() { setTreeDefiOpen(false); }

QRadioButton* DefisWindow::radio(const char* name, const QString& caption, const QString& tooltip,
                                 QButtonGroup* group) {
    auto* button = new QRadioButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tooltip);
    button->setAccessibleDescription(tooltip);
    // The id is the group's size before adding, so ids run 0, 1, 2 in order.
    group->addButton(button, int(group->buttons().size()));
    return button;
}

CaptionButton* DefisWindow::button(std::string_view name, std::string_view caption, std::string_view tooltip) {
    auto* b = new CaptionButton(name, caption, tooltip, this);
    // Joined to the hover group so a move over the window's ground restores its colour.
    hover_.add(b);
    return b;
}

// In an exercise the grid would show the tree's hidden alleles: it is disabled, and the tooltip
// and description say why.
void DefisWindow::allowGrid(bool allowed) {
    const QString help = allowed ? toQString(kGridHelp)
                                 : QString::fromUtf8(kAllelesCachesDansUnExercice);
    grid_->setEnabled(allowed);
    grid_->setToolTip(help);
    grid_->setAccessibleDescription(help);
}

// Both a tree and the store's choice are needed; without a tree the couple's défis show even if
// the store chose the tree.
bool DefisWindow::onTree() const { return tree_ && store_.arbreChoisi(); }

void DefisWindow::chosen() {
    // Arbre counts only when the window has a tree.
    store_.choisirLArbre(tree_ && kinds_->checkedId() == kTreeKind);
    if (onTree()) {
        // On the tree the level picks the question: dominance, alleles, then shares.
        store_.arbre().choisir(tree_->arbre(), SorteDeDefiDeLArbre(levels_->checkedId() - kNiveauMin));
    } else {
        const SorteDeDefi sorte = kinds_->checkedId() == 0 ? SorteDeDefi::Fabriquer : SorteDeDefi::QuellePart;
        store_.serie().choisir(sorte, levels_->checkedId());
    }
    showDefi();
}

void DefisWindow::next() {
    if (onTree())
        store_.arbre().suivant(tree_->arbre());
    else
        store_.serie().suivant();
    showDefi();
}

// The tree changed: its défi speaks of people that may now bear other numbers, or can now be drawn.
void DefisWindow::followTree() {
    // Redraws only when suivre reports the défi changed.
    if (onTree() && store_.arbre().suivre(tree_->arbre()))
        showDefi();
}

void DefisWindow::answer(std::size_t choice) {
    if (onTree()) {
        store_.arbre().repondre(choice);
        showVerdict();
        return;
    }
    // Couple answers are share fractions; an index outside the choices is ignored.
    const std::vector<Fraction>& choix = store_.serie().defi().choix;
    if (choice >= choix.size())
        return;
    store_.serie().repondre(choix[choice]);
    showVerdict();
}

void DefisWindow::sayImpossible() {
    store_.serie().direImpossible();
    showVerdict();
}

void DefisWindow::askGrid() {
    if (onTree()) {
        const auto& defi = store_.arbre().defi();
        // Only a share question has a grid: the first two people it concerns and its character.
        if (defi && defi->sorte == SorteDeDefiDeLArbre::QuellePart)
            emit treeGridAsked(defi->concernes.at(0), defi->concernes.at(1), defi->caractere);
        return;
    }
    const std::vector<Caractere> caracteres = store_.serie().defi().caracteres();
    if (caracteres.empty())
        return;
    // The grid's second character is given only when the défi has two or more.
    emit gridAsked(caracteres.front(),
                   caracteres.size() > 1 ? std::optional<Caractere>(caracteres[1]) : std::nullopt);
}

void DefisWindow::showDefi() {
    // Level tooltips switch meaning between couple and tree défis on every redraw.
    for (QAbstractButton* level : levels_->buttons()) {
        const auto& tips = onTree() ? kTreeLevelTips : kLevelTips;
        level->setToolTip(QString::fromUtf8(tips[std::size_t(levels_->id(level) - kNiveauMin)]));
        level->setAccessibleDescription(level->toolTip());
    }
    if (onTree()) {
        showTreeDefi();
        return;
    }
    // Leaving the tree's défis tells listeners none is open.
    setTreeDefiOpen(false);
    cannotTell_->setVisible(false);
    const Defi& defi = store_.serie().defi();
    const bool fabriquer = defi.sorte == SorteDeDefi::Fabriquer;
    statement_->setText(toQString(defi.enonce));
    statement_->setAccessibleName(fabriquer ? QStringLiteral("Cible") : QStringLiteral("Question"));
    statement_->setAccessibleDescription(toQString(defi.description));
    // Only a Fabriquer défi at the top level shows its target as a picture; otherwise the portrait
    // gets an empty child and hides.
    portrait_->setEnfant(fabriquer && defi.niveau == kNiveauMax ? enfantDeLaCible(defi) : Enfant{});
    portrait_->setVisible(fabriquer && defi.niveau == kNiveauMax);
    marks_->setVisible(fabriquer);
    impossible_->setVisible(fabriquer);
    std::vector<QString> shares;
    // Fabriquer gets no answer buttons: the pupil answers by making the child or saying it is
    // impossible.
    if (!fabriquer)
        for (Fraction part : defi.choix)
            shares.push_back(toQString(enChiffres(part)));
    showAnswers(shares);
    grid_->setVisible(!fabriquer);
    allowGrid(true);
    showMarks();
    showVerdict();
}

// The défi drawn from the tree, or what to build before one can be.
void DefisWindow::showTreeDefi() {
    const std::optional<DefiDeLArbre>& defi = store_.arbre().defi();
    const auto first = ceQuIlFautDAbord(tree_->arbre(), store_.arbre().sorte());
    statement_->setText(defi ? toQString(defi->enonce) : first ? toQString(*first) : QString());
    statement_->setAccessibleName(defi ? QStringLiteral("Question") : QStringLiteral("À faire d'abord"));
    statement_->setAccessibleDescription(QString());
    portrait_->setVisible(false);
    marks_->setVisible(false);
    impossible_->setVisible(false);
    std::vector<QString> choices;
    if (defi)
        for (const std::string& choix : defi->choix)
            choices.push_back(toQString(choix));
    // A last choice reading either "can't tell" text goes to its own row: choices A, B and that
    // text show two share buttons plus cannotTell_.
    const bool cannotTell = !choices.empty() && (choices.back() == toQString(kLArbreNeLeDitPas) ||
                                                 choices.back() == toQString(kOnNePeutPasSavoir));
    if (cannotTell) {
        setCaption(cannotTell_, choices.back());
        choices.pop_back();
    }
    cannotTell_->setVisible(cannotTell);
    showAnswers(choices);
    grid_->setVisible(defi && defi->sorte == SorteDeDefiDeLArbre::QuellePart);
    // The tree's gametes show its alleles, which an exercise hides.
    allowGrid(!(tree_ && tree_->exercice()));
    showVerdict();
    // Open only while the window shows and a défi exists, not while it only says what to build
    // first.
    setTreeDefiOpen(isVisible() && defi);
}

// One button per answer the défi offers, the others hidden.
void DefisWindow::showAnswers(const std::vector<QString>& captions) {
    for (std::size_t i = 0; i < shares_.size(); ++i) {
        const bool shown = i < captions.size();
        if (shown)
            setCaption(shares_[i], captions[i]);
        shares_[i]->setVisible(shown);
    }
}

void DefisWindow::setCaption(CaptionButton* answer, const QString& caption) {
    answer->setText(caption);
    answer->setAccessibleName(caption);
    answer->setToolTip(QStringLiteral("répondre %1").arg(caption));
    answer->setAccessibleDescription(answer->toolTip());
    // A longer caption needs a wider button, so the layout is asked to measure it again.
    answer->updateGeometry();
}

void DefisWindow::showMarks() {
    QStringList lines;
    for (const Marque& marque : store_.serie().marques())
        lines << markLine(marque);
    // Lines for the eyes, commas for a screen reader.
    marks_->setText(lines.join(QLatin1Char('\n')));
    marks_->setAccessibleDescription(lines.join(QStringLiteral(", ")));
}

void DefisWindow::showVerdict() {
    const SerieDeDefis& serie = store_.serie();
    // The score counts both the couple's series and the tree's, whichever kind is shown.
    const QString text = toQString((onTree() ? store_.arbre().verdict() : serie.verdict()).texte);
    verdict_->setText(text);
    score_->setText(toQString(scoreDeLaFenetre(serie, store_.arbre())));
    // An unchanged verdict is set but not announced again.
    if (text == lastVerdict_)
        return;
    lastVerdict_ = text;
    // The description is what a screen reader reads of the verdict; setting it tells the reader.
    verdict_->setAccessibleDescription(text);
    // An emptied verdict is cleared without an alert.
    if (!text.isEmpty()) {
        QAccessibleEvent alert(verdict_, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void DefisWindow::setTreeDefiOpen(bool open) {
    // Emits only on a change, so repeated calls from show, hide and redraws send one signal.
    if (open == treeDefiOpen_)
        return;
    treeDefiOpen_ = open;
    emit arbreDefiOuvert(open);
}

void DefisWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Reopening the window reopens a tree défi that exists.
    setTreeDefiOpen(onTree() && store_.arbre().defi());
}

void DefisWindow::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    setTreeDefiOpen(false);
}

void DefisWindow::mouseMoveEvent(QMouseEvent* e) {
    // Accepted so the move does not pass on to the family screen beneath.
    e->accept();
    hover_.restore();
}

} // namespace brassolie
