/*
 * Shows the tree's TreeLayout, scaled by the program's zoom times a fit factor, and lets the user
 * choose a selected person, a second person and a keyboard cursor. lay() rebuilds the layout from
 * the store and works out the fit for the surrounding room. Changes in the store, the character or
 * the alleles go through relayout(), which also drops choices whose people left the tree. A zoom
 * change or a resize of the room only re-lays. Clicks are mapped back to layout pixels by dividing
 * by scale(). Screen readers name people by their index in people().
 */
#include "treeview.h"

#include "fonts.h"
#include "lecturedelarbre.h"
#include "screenground.h"
#include "sheetprinting.h"
#include "treeaccessibility.h"
#include "treedrawing.h"
#include "treepage.h"
#include "treestore.h"
#include "zoom.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace brassolie {

namespace {

// The screens' orange: the chosen people stand out from the ground and the navy ink.
const QColor kChosen{0xFF, 0x80, 0x00};

} // namespace

// layout_ is built from caractere_, allelesShown_ and font_, which are declared before it, so
// their values are already set here.
TreeView::TreeView(TreeStore& store, QWidget* parent)
    : QWidget(parent), store_(store), font_(uiFont({.points = 9.75, .bold = false})),
      layout_(store.arbre(), caractere_, allelesShown_, font_) {
    installTreeAccessibility();
    setObjectName(QStringLiteral("VueArbre"));
    setAccessibleName(QStringLiteral("arbre de famille"));
    setToolTip(QStringLiteral("clic : choisir une personne ; Ctrl+clic : choisir la deuxième"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The tree is the window's ground: moving over it gives the buttons back their colour.
    setMouseTracking(true);
    useScreenGround(*this);
    connect(&store_, &TreeStore::changed, this, &TreeView::relayout);
    // A zoom change moves nobody, so lay() is enough without relayout()'s pruning;
    // updateGeometry() passes the new size hint to the scroll area.
    connect(&Zoom::program(), &Zoom::changed, this, [this] {
        lay();
        updateGeometry();
        update();
    });
}

TreeView::~TreeView() = default;

void TreeView::setCaractere(Caractere caractere) {
    caractere_ = caractere;
    relayout();
}

void TreeView::setAllelesShown(bool shown) {
    allelesShown_ = shown;
    relayout();
}

// A person who left the tree (« nouvel arbre », a couple's oldest child) is no longer chosen.
void TreeView::relayout() {
    lay();
    bool dropped = false;
    // Both choices are checked the same way; either may have left the tree.
    for (std::optional<int>* id : {&selected_, &second_})
        if (*id && !layout_.person(**id)) {
            id->reset();
            dropped = true;
        }
    // The cursor is not part of the selection, so dropping it emits no signal.
    if (cursor_ && !layout_.person(*cursor_))
        cursor_.reset();
    updateGeometry();
    update();
    // ObjectReorder tells screen readers that the children, indexed by people(), may have changed.
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    if (dropped)
        emit selectionChanged();
}

void TreeView::select(int id, bool withCtrl) {
    // An id the tree lacks is ignored without a signal. Without Ctrl only the first choice is
    // replaced, and the second one is kept.
    if (!store_.arbre().personne(id))
        return;
    (withCtrl ? second_ : selected_) = id;
    update();
    tellReaders(QAccessible::Selection, id);
    emit selectionChanged();
}

void TreeView::clearSelection() {
    selected_.reset();
    second_.reset();
    update();
    emit selectionChanged();
}

void TreeView::print() {
    SheetPrinting::print(this, TreePage(store_.arbre(), caractere_, allelesShown_));
}

std::vector<int> TreeView::people() const {
    std::vector<int> ids;
    for (const TreePerson& p : layout_.people())
        ids.push_back(p.id);
    return ids;
}

QString TreeView::reading(int id) const {
    return QString::fromStdString(lectureDeLaPersonne(store_.arbre(), id, caractere_, allelesShown_));
}

QRect TreeView::personRect(int id) const {
    const TreePerson* p = layout_.person(id);
    if (!p)
        return {};
    const qreal f = scale();
    const QRectF r = p->slot();
    // toAlignedRect rounds outwards, so the pixel rectangle covers the whole scaled slot.
    return QRectF(r.topLeft() * f, r.size() * f).toAlignedRect();
}

void TreeView::fitInto(QWidget* room) {
    if (room_)
        room_->removeEventFilter(this);
    room_ = room;
    if (room_)
        room_->installEventFilter(this);
    lay();
    updateGeometry();
    update();
}

qreal TreeView::scale() const { return Zoom::program().factor() * fit_; }

// The tree as textbooks draw it, as large as the room shows it whole, within [kSmallest, 1];
// in a room too small, its ends' children off centre if that makes it narrower. A tree that
// fits keeps its pixels.
void TreeView::lay() {
    // Example: a tree 1000 by 500 at zoom 1 in a room 800 by 600 gives min(0.8, 1.2) = 0.8, kept.
    // In a room 500 wide it gives 0.5, raised to kSmallest 0.6, and the area scrolls.
    const auto fitFor = [this](const TreeLayout& layout) {
        const QSizeF whole = layout.size() * Zoom::program().factor();
        // With no room yet, or an empty size that would divide by zero, the tree keeps its pixels.
        if (!room_ || whole.isEmpty())
            return qreal(1);
        const QSizeF room = room_->contentsRect().size();
        // A hair under: the size rounded up stays within the room.
        return std::clamp(std::min(room.width() / whole.width(), room.height() / whole.height()) * (1 - 1e-9),
                          kSmallest, qreal(1));
    };
    layout_ = TreeLayout(store_.arbre(), caractere_, allelesShown_, font_);
    fit_ = fitFor(layout_);
    // The narrow layout is tried only for a tree that must shrink, and kept only if it is really
    // narrower. Its fit is then worked out again from its own size.
    if (fit_ < 1) {
        TreeLayout narrow(store_.arbre(), caractere_, allelesShown_, font_, true);
        if (narrow.size().width() < layout_.size().width()) {
            layout_ = std::move(narrow);
            fit_ = fitFor(layout_);
        }
    }
}

bool TreeView::eventFilter(QObject* watched, QEvent* e) {
    if (watched == room_ && e->type() == QEvent::Resize) {
        const qreal before = fit_;
        const QSizeF size = layout_.size();
        lay();
        // Geometry and repaint are asked for only when the fit or size changed, so resizes that
        // change nothing cost no new layout pass in the scroll area.
        if (fit_ != before || layout_.size() != size) {
            updateGeometry();
            update();
        }
    }
    return QWidget::eventFilter(watched, e);
}

QSize TreeView::sizeHint() const {
    const qreal f = scale();
    // Rounded up so that no fraction of the drawing is cut off.
    return {int(std::ceil(layout_.size().width() * f)), int(std::ceil(layout_.size().height() * f))};
}

void TreeView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal f = scale();
    p.scale(f, f);
    // The keyboard ring shows only with focus and after an arrow, Enter or Tab; a click hides it.
    const bool ringed = hasFocus() && keyboardCursorShown_;
    TreeDrawing::paint(p, layout_, font_, {kScreenInk, Qt::white, kChosen},
                       {selected_, second_, ringed ? cursor_ : std::nullopt});
}

void TreeView::mousePressEvent(QMouseEvent* e) {
    keyboardCursorShown_ = false;
    if (e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    // Widget pixels back to layout pixels, where slots are measured.
    if (const auto id = layout_.personAt(e->position() / scale())) {
        placeCursor(*id);
        select(*id, e->modifiers().testFlag(Qt::ControlModifier));
    }
    // Repainted even without a hit, since the ring may have just been hidden.
    update();
}

void TreeView::mouseMoveEvent(QMouseEvent* e) {
    // Accepted so the move stops here, and the window restores its buttons' colour instead.
    e->accept();
    emit groundMoved();
}

void TreeView::keyPressEvent(QKeyEvent* e) {
    const bool ctrl = e->modifiers().testFlag(Qt::ControlModifier);
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        keyboardCursorShown_ = true;
        moveCursor(e->key());
        // Handled keys return without the base call. Other keys reach QWidget, which ignores them,
        // so they travel on to the parents.
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: // the keypad's
        if (cursor_) {
            keyboardCursorShown_ = true;
            select(*cursor_, ctrl);
            return;
        }
        break;
    case Qt::Key_P:
        // Unless the window around has its own Ctrl+P.
        if (ctrl) {
            print();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(e);
}

void TreeView::focusInEvent(QFocusEvent* e) {
    // Focus by Tab shows the ring at once; focus by a click does not.
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        keyboardCursorShown_ = true;
    if (!cursor_ && !layout_.people().empty())
        cursor_ = selected_ ? *selected_ : layout_.people().front().id;
    QWidget::focusInEvent(e);
    if (cursor_)
        tellReaders(QAccessible::Focus, cursor_);
    update();
}

void TreeView::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

// Left and Right within the generation; Up and Down to the nearest person of the next one.
void TreeView::moveCursor(int key) {
    const std::vector<TreePerson>& all = layout_.people();
    if (all.empty())
        return;
    if (!cursor_) {
        placeCursor(all.front().id);
        return;
    }
    // The cursor is in the layout here, since relayout() resets it when its person leaves.
    const TreePerson& here = *layout_.person(*cursor_);
    const int generation = store_.arbre().personne(here.id)->generation;
    const auto inGeneration = [&](int g) {
        std::vector<const TreePerson*> row;
        for (const TreePerson& p : all)
            if (store_.arbre().personne(p.id)->generation == g)
                row.push_back(&p);
        return row;
    };
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        const auto row = inGeneration(generation);
        const auto at = std::find(row.begin(), row.end(), &here) - row.begin();
        const auto next = at + (key == Qt::Key_Left ? -1 : 1);
        // At either end of the row the cursor stays put.
        if (next >= 0 && next < row.end() - row.begin())
            placeCursor(row[std::size_t(next)]->id);
        return;
    }
    for (int g = generation + (key == Qt::Key_Up ? -1 : 1); g >= 1 && g <= 3; g += key == Qt::Key_Up ? -1 : 1) {
        const auto row = inGeneration(g);
        if (row.empty())
            continue;
        const double x = here.symbol.center().x();
        // Closest symbol centre across; on a tie, min_element keeps the first, which is the
        // leftmost.
        const auto nearest = std::min_element(row.begin(), row.end(), [x](const TreePerson* a, const TreePerson* b) {
            return std::abs(a->symbol.center().x() - x) < std::abs(b->symbol.center().x() - x);
        });
        placeCursor((*nearest)->id);
        return;
    }
}

void TreeView::placeCursor(int id) {
    cursor_ = id;
    update();
    // Readers hear of the cursor only while the tree has focus.
    if (hasFocus())
        tellReaders(QAccessible::Focus, id);
}

void TreeView::tellReaders(int event, std::optional<int> id) {
    if (!QAccessible::isActive() || !id)
        return;
    const std::vector<int> ids = people();
    const auto at = std::find(ids.begin(), ids.end(), *id);
    if (at == ids.end())
        return;
    QAccessibleEvent ev(this, QAccessible::Event(event));
    // The child index is the person's place in people(), the same order the accessible tree reads.
    ev.setChild(int(at - ids.begin()));
    QAccessible::updateAccessibility(&ev);
}

} // namespace brassolie
