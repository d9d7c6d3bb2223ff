// Stand-in until the drawing lands: selection only.
#include "treeview.h"

#include "treestore.h"

namespace brassolie {

TreeView::TreeView(TreeStore& store, QWidget* parent) : QWidget(parent), store_(store) {}
TreeView::~TreeView() = default;

void TreeView::setCaractere(Caractere caractere) { caractere_ = caractere; update(); }
void TreeView::setAllelesShown(bool shown) { allelesShown_ = shown; update(); }

void TreeView::select(int id, bool withCtrl) {
    if (!store_.arbre().personne(id))
        return;
    (withCtrl ? second_ : selected_) = id;
    emit selectionChanged();
}

void TreeView::clearSelection() {
    selected_.reset();
    second_.reset();
    emit selectionChanged();
}

void TreeView::print() {}

} // namespace brassolie
