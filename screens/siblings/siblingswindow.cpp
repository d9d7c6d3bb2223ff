/*
 * Builds the siblings window: a sentence with the number of different-looking children the couple
 * can have, buttons that add 1, 10 or 100 children by chance and one that puts the chosen child in
 * the family tree, a wrapping gallery of portraits, and the odds chart with its labels. The store
 * drives it: childrenAdded and forgotten refresh the counts, while putInTreeChanged, the tree's
 * exerciceChanged and the gallery's selection refresh the put-in-tree button. The model, delegate
 * and chart each listen to the same store by themselves.
 */
#include "siblingswindow.h"

#include "captionbutton.h"
#include "controls.h"
#include "fonts.h"
#include "oddschart.h"
#include "portraitdelegate.h"
#include "screenground.h"
#include "siblingsmodel.h"
#include "treestore.h"
#include "zoomedgeometry.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>

namespace brassolie {

namespace {

// One chance button: its object name, caption, tooltip, and how many children it adds;
// refreshCounts puts the tooltip back whenever the couple has room again.
struct ChanceButton {
    std::string_view name;
    std::string_view caption;
    std::string_view tooltip;
    int count;
};
constexpr std::array<ChanceButton, 3> kChanceButtons{{
    {"CmdHasard1", "1 enfant au hasard", "un enfant de plus : chaque parent donne un allèle au hasard", 1},
    {"CmdHasard10", "10 enfants au hasard", "dix enfants de plus, faits au hasard", 10},
    {"CmdHasard100", "100 enfants au hasard", "cent enfants de plus, faits au hasard", 100},
}};
// The put-in-tree button's help in the ordinary case, reused by refreshPutInTree.
constexpr const char* kPutInTree = "mettre l'enfant choisi dans l'arbre de famille";

} // namespace

SiblingsWindow::SiblingsWindow(SiblingsStore& store, const TreeStore* tree)
    : QWidget(nullptr, Qt::Window), store_(store), tree_(tree) {
    const Famille& famille = store.fratrie().famille();
    setObjectName(QStringLiteral("FrmFratrie%1").arg(famille.numero));
    setWindowTitle(QStringLiteral("Fratrie — Famille %1").arg(famille.numero));
    // Closing only hides the window, so it keeps its widgets and state for the next showing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Moves over the background reach mouseMoveEvent even with no button held.
    setMouseTracking(true);
    useScreenGround(*this);

    different_ = backgroundText("LblDifferents", this);
    different_->setText(QStringLiteral("Ce couple peut avoir %1 enfants d'allure différente (sexe, visage, groupe "
                                       "sanguin et rhésus).")
                            .arg(nombreDEnfantsDifferents(famille)));

    auto* buttons = new QHBoxLayout;
    for (const ChanceButton& b : kChanceButtons) {
        auto* button = new CaptionButton(b.name, b.caption, b.tooltip, this);
        chanceButtons_.push_back(button);
        hover_.add(button);
        buttons->addWidget(button);
        // Each button captures its own count by value.
        connect(button, &QAbstractButton::clicked, this, [this, count = b.count] { addChance(count); });
    }
    putInTree_ = new CaptionButton("CmdMettreDansLArbre", "mettre dans l'arbre", kPutInTree, this);
    hover_.add(putInTree_);
    buttons->addWidget(putInTree_);
    buttons->addStretch();

    model_ = new SiblingsModel(store, this);
    delegate_ = new PortraitDelegate(famille, this);
    gallery_ = new QListView(this);
    gallery_->setObjectName(QStringLiteral("LstFratrie"));
    gallery_->setAccessibleName(QStringLiteral("Les enfants du couple"));
    gallery_->setViewMode(QListView::ListMode);
    gallery_->setFlow(QListView::LeftToRight);
    gallery_->setWrapping(true);
    gallery_->setResizeMode(QListView::Adjust);
    // Every cell has the same size, since the delegate's sizeHint ignores the index, so the view
    // can measure one cell for all.
    gallery_->setUniformItemSizes(true);
    gallery_->setMovement(QListView::Static);
    gallery_->setSelectionMode(QAbstractItemView::SingleSelection);
    gallery_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Cells are several lines tall; scrolling by pixel avoids jumps of a whole cell.
    gallery_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    gallery_->setItemDelegate(delegate_);
    gallery_->setModel(model_);
    // Set once here, then again on every font change.
    fitGalleryToFont();

    madeByChanceLabel_ = backgroundText("LblHasard", this);
    chart_ = new OddsChart(store, this);
    auto* byHand = backgroundText("LblMain", this);
    byHand->setText(QStringLiteral("Les enfants faits à la main sont dans la galerie mais ne comptent pas ici : "
                                   "c'est toi qui as choisi leurs allèles."));

    auto* odds = new QVBoxLayout;
    odds->addWidget(madeByChanceLabel_);
    odds->addWidget(chart_);
    odds->addWidget(byHand);
    odds->addStretch();
    auto* middle = new QHBoxLayout;
    // The gallery takes any extra width; the odds column keeps its hinted width.
    middle->addWidget(gallery_, 1);
    middle->addLayout(odds);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(different_);
    whole->addLayout(buttons);
    whole->addLayout(middle, 1);

    connect(&store, &SiblingsStore::childrenAdded, this, &SiblingsWindow::refreshCounts);
    connect(&store, &SiblingsStore::forgotten, this, &SiblingsWindow::refreshCounts);
    connect(&store, &SiblingsStore::putInTreeChanged, this, &SiblingsWindow::refreshPutInTree);
    // The store tells of the tree's changes (a child put in, « nouvel arbre »): only the
    // exercise's mark is heard from the tree itself.
    if (tree_)
        connect(tree_, &TreeStore::exerciceChanged, this, &SiblingsWindow::refreshPutInTree);
    // Connected after setModel, since setModel gives the view a new selection model.
    connect(gallery_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &SiblingsWindow::refreshPutInTree);
    connect(putInTree_, &QAbstractButton::clicked, this, [this] {
        // Does nothing when no child is current.
        if (const QModelIndex current = gallery_->currentIndex(); current.isValid())
            store_.putInTree(std::size_t(current.row()));
    });
    // Sets the first texts and button states, including the put-in-tree button through
    // refreshPutInTree.
    refreshCounts();
    // The program's zoom, as on every window: texts, and with them the portraits, bars and
    // buttons, and the window's size, from the start and at each change.
    zoomed::follow(this);
}

// Room for three portraits side by side, at the size of the text.
void SiblingsWindow::fitGalleryToFont() { gallery_->setMinimumWidth(3 * 8 * fontMetrics().lineSpacing() + 24); }

void SiblingsWindow::changeEvent(QEvent* e) {
    // gallery_ stays null until the constructor makes it, so a font change arriving earlier is
    // skipped.
    if (e->type() == QEvent::FontChange && gallery_)
        fitGalleryToFont();
    QWidget::changeEvent(e);
}

void SiblingsWindow::addChance(int count) {
    store_.addByChance(count);
    // New children go at the end, so scrolling down brings them into view.
    gallery_->scrollToBottom();
}

// Only a child chosen in the gallery, and not yet in the tree, can go into it, while the couple
// has room there; none goes into an exercise's tree.
void SiblingsWindow::refreshPutInTree() {
    const QModelIndex current = gallery_->currentIndex();
    // The current index can stay valid after the selection is cleared, so the child counts as
    // chosen only while it is also selected.
    const bool chosen = current.isValid() && gallery_->selectionModel()->isSelected(current);
    const bool already = chosen && store_.inTree(std::size_t(current.row()));
    const bool fixed = tree_ && tree_->exercice();
    const std::optional<std::string_view> full =
        tree_ ? tree_->arbre().refusDUnEnfant(store_.fratrie().famille()) : std::nullopt;
    putInTree_->setEnabled(store_.hasTree() && chosen && !already && !fixed && !full);
    const QString fixedTree = QString::fromUtf8(kArbreFixeDansUnExercice);
    // The tooltip puts the exercise first, then a full tree unless the child is already in it,
    // then the ordinary help.
    putInTree_->setToolTip(fixed ? fixedTree : full && !already ? toQString(*full) : QString::fromUtf8(kPutInTree));
    // The description gives one reason, in this order: exercise, nothing chosen, already in the
    // tree, tree full, then what the button will do.
    putInTree_->setAccessibleDescription(fixed     ? fixedTree
                                         : !chosen  ? QStringLiteral("choisis d'abord un enfant dans la galerie")
                                         : already ? QStringLiteral("cet enfant est déjà dans l'arbre")
                                         : full    ? toQString(*full)
                                                   : QStringLiteral("cet enfant ira dans l'arbre de famille"));
}

void SiblingsWindow::refreshCounts() {
    refreshPutInTree();
    // The couple keeps so many children at most: then no more are made.
    const bool room = store_.fratrie().placesRestantes() > 0;
    const QString full = QStringLiteral("Ce couple a déjà %1 enfants : c'est le plus que le programme garde.")
                             .arg(QLocale().toString(qlonglong(Fratrie::kEnfantsMax)));
    for (std::size_t i = 0; i < chanceButtons_.size(); ++i) {
        // While there is room each button gets its own help back; once full all of them share the
        // same explanation.
        const QString help = room ? toQString(kChanceButtons[i].tooltip) : full;
        chanceButtons_[i]->setEnabled(room);
        chanceButtons_[i]->setToolTip(help);
        chanceButtons_[i]->setAccessibleDescription(help);
    }
    const int madeByChance = store_.fratrie().nombreAuHasard();
    // %2 appears twice, so one arg fills both: 1 gives "Sur 1 enfant fait au hasard :", 3 gives
    // "Sur 3 enfants faits au hasard :".
    madeByChanceLabel_->setText(madeByChance == 0 ? QStringLiteral("Aucun enfant fait au hasard pour l'instant.")
                                                  : QStringLiteral("Sur %1 enfant%2 fait%2 au hasard :")
                                                        .arg(madeByChance)
                                                        .arg(madeByChance > 1 ? QStringLiteral("s") : QString()));
}

int SiblingsWindow::cachedPortraits() const { return delegate_->cachedPortraits(); }

void SiblingsWindow::mouseMoveEvent(QMouseEvent* e) {
    // Accepting ends the move here; hover_.restore() runs on every move that reaches the window.
    e->accept();
    hover_.restore();
}

} // namespace brassolie
