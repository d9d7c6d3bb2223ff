/*
 * Builds the tree's window. A top row holds the character chooser, the alleles box and the file
 * buttons; the middle holds the TreeView in a scroll area beside the person details and the hand
 * picker; a bottom row holds the buttons that form couples and add children. Every button is made
 * through button(), which registers it with hover_. refresh() alone recomputes each button's
 * enabled state and help text, and runs whenever the store, the view's selection, the alleles box
 * or the hidden state of the alleles changes. The chosen couple is the selected person's couple,
 * or else the last couple formed.
 */
#include "treewindow.h"

#include "captionbutton.h"
#include "chooserbox.h"
#include "explication.h"
#include "fonts.h"
#include "handpicker.h"
#include "persondetails.h"
#include "screenground.h"
#include "treestore.h"
#include "treeview.h"
#include "zoomedgeometry.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>

namespace brassolie {

namespace {

const QString kNoCouple = QStringLiteral("Forme d'abord un couple : un enfant de chaque famille.");
const QString kShowAlleles = QStringLiteral("écrire les deux allèles de chacun sous son symbole");
const QString kHiddenForDefi = QStringLiteral("Les allèles restent cachés pendant un défi sur l'arbre.");
const QString kHiddenInExercise = QString::fromUtf8(kAllelesCachesDansUnExercice);
const QString kNewTree = QStringLiteral("vider l'arbre : il ne reste que les parents des deux familles");
const QString kSaveExercise =
    QStringLiteral("enregistrer une copie pour les élèves : l'arbre ne pourra pas changer et les allèles seront cachés");

// A button's help, in its tooltip and for a screen reader alike.
void setHelp(QWidget* w, bool enabled, const QString& help) {
    // A disabled button keeps a help text that says why, so the reason can still be read in its
    // tooltip.
    w->setEnabled(enabled);
    w->setToolTip(help);
    w->setAccessibleDescription(help);
}

} // namespace

TreeWindow::TreeWindow(TreeStore& store, QWidget* parent) : QWidget(parent, Qt::Window), store_(store) {
    setObjectName(QStringLiteral("ArbreDeFamille"));
    setWindowTitle(QStringLiteral("Arbre de famille"));
    // Closing only hides the window; it is not deleted, and the tree and its choices stay.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    useScreenGround(*this);

    // The character shown: the seven looks, not the sex, which the symbols' shapes show.
    caractere_ = new ChooserBox(QStringLiteral("Caractère montré"), this);
    caractere_->setObjectName(QStringLiteral("CboCaractereMontre"));
    caractere_->setToolTip(QStringLiteral("le caractère que l'arbre montre"));
    // Sexe is left out, since the symbols' shapes already show it.
    for (Caractere c : kCaracteres)
        if (c != Caractere::Sexe)
            caractere_->addItem(toQString(nomCaractere(c)), static_cast<int>(c));
    auto* caractereLabel = new QLabel(QStringLiteral("Caractère montré :"), this);
    caractereLabel->setBuddy(caractere_);
    alleles_ = new QCheckBox(QStringLiteral("montrer les allèles"), this);
    alleles_->setObjectName(QStringLiteral("ChkAlleles"));
    alleles_->setToolTip(kShowAlleles);
    alleles_->setAccessibleName(alleles_->text());
    alleles_->setAccessibleDescription(alleles_->toolTip());
    open_ = button("CmdOuvrirArbre", "ouvrir", "ouvrir un travail enregistré");
    save_ = button("CmdEnregistrerArbre", "enregistrer", "enregistrer le travail dans un fichier");
    saveExercise_ = button("CmdEnregistrerExercice", "enregistrer comme exercice", kSaveExercise.toStdString());
    newTree_ = button("CmdNouvelArbre", "nouvel arbre", kNewTree.toStdString());
    // The file buttons in the row's free middle, so that nothing else moves.
    auto* top = new QHBoxLayout;
    top->addWidget(caractereLabel);
    top->addWidget(caractere_);
    top->addSpacing(fontMetrics().height());
    top->addWidget(alleles_);
    top->addStretch();
    for (CaptionButton* b : {open_, save_, saveExercise_}) {
        top->addWidget(b);
        // Hidden until setWorkButtonsShown(true). The stretch before them keeps the row's other
        // controls where they are.
        b->hide();
    }
    top->addSpacing(fontMetrics().height());
    top->addWidget(newTree_);

    view_ = new TreeView(store, this);
    connect(view_, &TreeView::groundMoved, this, [this] { hover_.restore(); });
    view_->setObjectName(QStringLiteral("ImgArbre"));
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("DefArbre"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // A resizable widget lets the view take the area's space, while fitInto() shrinks the drawing
    // before scrolling sets in.
    scroll_->setWidgetResizable(true);
    // Tab goes to the tree's people, not to the area around them.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(view_);
    // A big tree shrinks to be seen whole before the area scrolls.
    view_->fitInto(scroll_);
    const int index = caractere_->findData(static_cast<int>(view_->caractere()));
    // The chooser starts on the view's character, or on its first item if that one is missing.
    // This runs before the signal is connected, so it sends nothing to the view.
    caractere_->setCurrentIndex(index < 0 ? 0 : index);

    details_ = new PersonDetails(this);
    picker_ = new HandPicker(this);
    picker_->hide();
    addChild_ = button("CmdAjouterEnfant", "ajouter l'enfant", "ajouter à l'arbre l'enfant aux allèles choisis");
    addChild_->hide();
    side_ = new QWidget(this);
    auto* side = new QVBoxLayout(side_);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(details_);
    side->addSpacing(fontMetrics().height());
    side->addWidget(picker_);
    side->addWidget(addChild_, 0, Qt::AlignLeft);
    side->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(scroll_, 1);
    middle->addWidget(side_);
    fitSideToFont();

    // Empty tooltips here; refresh() sets every one of these buttons' help texts.
    formCouple_ = button("CmdFormerCouple", "former un couple", "");
    oneChild_ = button("CmdUnEnfant", "un enfant", "");
    fourChildren_ = button("CmdQuatreEnfants", "4 enfants", "");
    byHand_ = button("CmdALaMain", "à la main", "");
    gametes_ = button("CmdGametesArbre", "ouvrir les gamètes et l'échiquier", "");
    auto* bottom = new QHBoxLayout;
    for (CaptionButton* b : {formCouple_, oneChild_, fourChildren_, byHand_})
        bottom->addWidget(b);
    bottom->addStretch();
    bottom->addWidget(gametes_);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addLayout(middle, 1);
    whole->addLayout(bottom);

    // Reading order: the choices and the file buttons above the tree, the tree, the buttons under
    // it, then the picks by hand beside it.
    std::vector<QWidget*> order{caractere_, alleles_,    open_,     save_,         saveExercise_, newTree_,
                                view_,      formCouple_, oneChild_, fourChildren_, byHand_};
    for (QWidget* w : picker_->buttons())
        order.push_back(w);
    order.push_back(addChild_);
    order.push_back(gametes_);
    // Each widget is chained to the next, so Tab follows the reading order above.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    connect(caractere_, &QComboBox::currentIndexChanged, this,
            [this] { view_->setCaractere(static_cast<Caractere>(caractere_->currentData().toInt())); });
    connect(alleles_, &QCheckBox::toggled, this, [this](bool shown) {
        view_->setAllelesShown(shown);
        // The details panel shows alleles only when the box is checked, so it is redrawn too.
        refresh();
    });
    connect(&store_, &TreeStore::allelesCachesChanged, this, &TreeWindow::followDefis);
    // An exercise changes the alleles box's tooltip, so the current hidden state is applied again.
    connect(&store_, &TreeStore::exerciceChanged, this, [this] { followDefis(store_.allelesCaches()); });
    // Applies the store's current state before the first paint; this also runs refresh().
    followDefis(store_.allelesCaches());
    connect(open_, &QAbstractButton::clicked, this, &TreeWindow::openAsked);
    connect(save_, &QAbstractButton::clicked, this, &TreeWindow::saveAsked);
    connect(saveExercise_, &QAbstractButton::clicked, this, &TreeWindow::saveExerciseAsked);
    connect(newTree_, &QAbstractButton::clicked, this, &TreeWindow::askNewTree);
    connect(formCouple_, &QAbstractButton::clicked, this, &TreeWindow::formCouple);
    connect(oneChild_, &QAbstractButton::clicked, this, [this] { addByChance(1); });
    connect(fourChildren_, &QAbstractButton::clicked, this, [this] { addByChance(4); });
    connect(byHand_, &QAbstractButton::clicked, this, &TreeWindow::showHandPicker);
    connect(addChild_, &QAbstractButton::clicked, this, &TreeWindow::addByHand);
    connect(gametes_, &QAbstractButton::clicked, this, &TreeWindow::askGametes);
    // Ctrl+P prints the tree, whichever control has the focus.
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, view_, &TreeView::print);
    connect(view_, &TreeView::selectionChanged, this, &TreeWindow::refresh);
    connect(&store, &TreeStore::changed, this, &TreeWindow::refresh);
    refresh();

    // The program's zoom, as on every window: texts, buttons and the window's size.
    zoomed::follow(this);
    zoomed::fitWindow(this, kLogicalSize);
}

CaptionButton* TreeWindow::button(std::string_view name, std::string_view caption, std::string_view tooltip) {
    auto* b = new CaptionButton(name, caption, tooltip, this);
    hover_.add(b);
    return b;
}

std::optional<std::size_t> TreeWindow::chosenCouple() const {
    const Arbre& arbre = store_.arbre();
    // Uses the selected person's couple when that person belongs to one; otherwise the last of
    // arbre.couples(); none when there is no couple.
    if (const auto id = view_->selected())
        if (const auto couple = arbre.coupleDe(*id))
            return couple;
    if (arbre.couples().empty())
        return std::nullopt;
    return arbre.couples().size() - 1;
}

void TreeWindow::setWorkButtonsShown(bool shown) {
    for (CaptionButton* b : {open_, save_, saveExercise_})
        b->setVisible(shown);
}

// Why the tree cannot change now; none when it can.
std::optional<QString> TreeWindow::whyFixed() const {
    return store_.exercice() ? std::optional(QString::fromUtf8(kArbreFixeDansUnExercice)) : std::nullopt;
}

void TreeWindow::refresh() {
    const Arbre& arbre = store_.arbre();
    details_->showPerson(arbre, view_->selected(), view_->allelesShown());
    refreshCoupleButton();
    const auto fixed = whyFixed();
    // In an exercise the tree is fixed, so emptying it is refused with the same reason.
    setHelp(newTree_, !fixed, fixed.value_or(kNewTree));
    setHelp(saveExercise_, !store_.exercice(),
            store_.exercice() ? QStringLiteral("Ce travail est déjà un exercice.") : kSaveExercise);

    const auto couple = chosenCouple();
    QString names;
    if (couple) {
        const CoupleDeLArbre& c = arbre.couples()[*couple];
        names = QStringLiteral("%1 et %2").arg(toQString(arbre.numero(c.mere)), toQString(arbre.numero(c.pere)));
        // With alleles hidden, the picker must not hold the parents' alleles.
        if (store_.allelesCaches())
            picker_->forgetCouple();
        else
            picker_->setCouple(arbre, c);
    } else {
        picker_->forgetCouple();
        picker_->hide();
        addChild_->hide();
    }
    const bool on = couple.has_value();
    const QString one = on ? QStringLiteral("un enfant de plus pour %1 : chaque parent donne un allèle au hasard").arg(names) : kNoCouple;
    const QString four = on ? QStringLiteral("quatre enfants de plus pour %1, faits au hasard").arg(names) : kNoCouple;
    // A couple with all the children the tree keeps for it has no more.
    std::optional<QString> full;
    if (couple)
        if (const auto refus = arbre.refusDUnEnfant(*couple))
            full = toQString(*refus);
    // The exercise's reason comes before the couple's being full.
    const auto noChild = fixed ? fixed : full;
    setHelp(oneChild_, on && !noChild, noChild.value_or(one));
    setHelp(fourChildren_, on && !noChild, noChild.value_or(four));
    if (noChild) {
        // With no child possible, any open picker is closed as well.
        setHelp(byHand_, false, *noChild);
        picker_->hide();
        addChild_->hide();
    }
    else if (store_.allelesCaches())
        setHelp(byHand_, false, kHiddenForDefi);
    else
        setHelp(byHand_, on, on ? QStringLiteral("choisir toi-même les allèles que donnent %1").arg(names) : kNoCouple);
    // The gametes show the parents' alleles, which an exercise hides.
    if (store_.exercice())
        setHelp(gametes_, false, kHiddenInExercise);
    else
        setHelp(gametes_, on, on ? QStringLiteral("voir les gamètes et l'échiquier de %1").arg(names) : kNoCouple);
}

void TreeWindow::refreshCoupleButton() {
    if (const auto fixed = whyFixed()) {
        setHelp(formCouple_, false, *fixed);
        return;
    }
    const Arbre& arbre = store_.arbre();
    const auto a = view_->selected();
    const auto b = view_->second();
    // Both choices must still be in the tree, since the store may have changed since they were
    // picked.
    if (!a || !b || !arbre.personne(*a) || !arbre.personne(*b)) {
        setHelp(formCouple_, false,
                QStringLiteral("Clique sur un enfant, puis Ctrl+clic sur un enfant de l'autre famille."));
        return;
    }
    // The tree's own rules decide whether these two may pair; its reason becomes the help text.
    if (const auto refus = arbre.refusDuCouple(*a, *b)) {
        setHelp(formCouple_, false, toQString(*refus));
        return;
    }
    setHelp(formCouple_, true,
            QStringLiteral("former le couple de %1 et %2").arg(toQString(arbre.numero(*a)), toQString(arbre.numero(*b))));
}

void TreeWindow::formCouple() {
    const auto a = view_->selected();
    const auto b = view_->second();
    // Only checks that two people are chosen; refreshCoupleButton() enables the button only when
    // the tree raises no objection.
    if (a && b)
        store_.formerCouple(*a, *b);
}

void TreeWindow::addByChance(int count) {
    // Acts on the same couple the buttons' help texts name.
    if (const auto couple = chosenCouple())
        store_.enfantsAuHasard(*couple, count);
}

void TreeWindow::showHandPicker() {
    if (!chosenCouple())
        return;
    picker_->show();
    addChild_->show();
    // Focus moves to the first choice, so a keyboard user can start picking at once.
    picker_->buttons().front()->setFocus(Qt::TabFocusReason);
}

void TreeWindow::addByHand() {
    if (const auto couple = chosenCouple())
        store_.enfantALaMain(*couple, picker_->choix());
}

void TreeWindow::askNewTree() {
    // Asked without blocking: the tree stays drawn, and the window's other work goes on.
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Nouvel arbre"),
                                QStringLiteral("Vider l'arbre ? Les enfants et les couples seront effacés."),
                                QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("DlgNouvelArbre"));
    // The box deletes itself once closed, whichever button closed it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    zoomed::setFont(box, uiFont({.points = 9.75, .bold = false}));
    QPushButton* empty = box->addButton(QStringLiteral("Vider"), QMessageBox::AcceptRole);
    empty->setObjectName(QStringLiteral("CmdVider"));
    QPushButton* cancel = box->addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CmdAnnuler"));
    // A hurried Enter keeps the tree.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    // Only Vider empties the tree; Annuler and Escape just close the box.
    connect(empty, &QAbstractButton::clicked, this, [this] { store_.nouvelArbre(); });
    box->setWindowModality(Qt::WindowModal);
    // Window-modal and opened with open(), so this call returns at once and only this window
    // waits.
    box->open();
}

// A défi on the tree is open, or no longer: the alleles, and the picks by hand that show the
// parents' alleles, wait until it is answered or left.
void TreeWindow::followDefis(bool hidden) {
    if (hidden) {
        // Unchecking emits toggled when the box was checked, which updates the view and runs
        // refresh().
        alleles_->setChecked(false);
        picker_->hide();
        addChild_->hide();
    }
    alleles_->setEnabled(!hidden);
    // When hidden, the tooltip names the exercise if one is open, and the défi otherwise.
    alleles_->setToolTip(!hidden ? kShowAlleles : store_.exercice() ? kHiddenInExercise : kHiddenForDefi);
    alleles_->setAccessibleDescription(alleles_->toolTip());
    // Called again so the hand-pick and gametes buttons follow the new hidden state.
    refresh();
}

void TreeWindow::askGametes() {
    if (const auto couple = chosenCouple()) {
        const CoupleDeLArbre& c = store_.arbre().couples()[*couple];
        // Sends the mother first, then the father, as stored in the couple.
        emit gametesAsked(c.mere, c.pere);
    }
}

// Room for the picks by hand at the size of the text: the tree keeps the same width whoever
// is selected.
void TreeWindow::fitSideToFont() { side_->setFixedWidth(18 * fontMetrics().lineSpacing()); }

void TreeWindow::changeEvent(QEvent* e) {
    // Runs only once side_ is set, since the panel must exist before it can be resized.
    if (e->type() == QEvent::FontChange && side_)
        fitSideToFont();
    QWidget::changeEvent(e);
}

void TreeWindow::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    // The window's ground, like the tree, gives the buttons back their colour.
    hover_.restore();
}

} // namespace brassolie
