/*
 * Gives screen readers a list interface for the tree view, one item per person in the order
 * people() returns. A factory, installed once, wraps each TreeView in an AccessibleTreeView, which
 * makes a person's item the first time it is asked for, registers it with QAccessible, keeps its
 * id in a map keyed by person id so later requests get the same item, and deletes them all when it
 * goes. Items read name, rectangle and state from the view on each call, so nothing needs updating
 * as the tree changes.
 */
#include "treeaccessibility.h"

#include "treeview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <map>

namespace brassolie {

namespace {

// One person of the tree; it lives as long as the view's interface, and says it is no longer
// valid once the person has left the tree.
class AccessiblePerson : public QAccessibleInterface {
public:
    AccessiblePerson(TreeView* view, int id) : view_(view), id_(id) {}

    // Valid only while the view exists and still gives this person a non-empty rect.
    bool isValid() const override { return view_ && !view_->personRect(id_).isEmpty(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return view_ && t == QAccessible::Name ? view_->reading(id_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!view_)
            return {};
        const QRect r = view_->personRect(id_);
        // personRect is in the view's coordinates and screen readers want screen ones, so only the
        // corner is mapped and the size kept.
        return QRect(view_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        // Both the selected person and the second one count as selected.
        s.selected = view_->selected() == id_ || view_->second() == id_;
        // Focused only while the view itself has focus and its keyboard cursor is on this person.
        s.focused = view_->hasFocus() && view_->cursor() == id_;
        return s;
    }

    int id() const { return id_; }

private:
    QPointer<TreeView> view_;
    int id_;
};

class AccessibleTreeView : public QAccessibleWidget {
public:
    explicit AccessibleTreeView(TreeView* view) : QAccessibleWidget(view, QAccessible::List) {}
    ~AccessibleTreeView() override {
        for (const auto& [id, handle] : children_)
            QAccessible::deleteAccessibleInterface(handle);
    }

    int childCount() const override { return int(view()->people().size()); }
    QAccessibleInterface* child(int index) const override {
        // Indices follow the order of people() at the time of the call; an index outside it gives
        // no item.
        const std::vector<int> ids = view()->people();
        if (index < 0 || index >= int(ids.size()))
            return nullptr;
        const int id = ids[std::size_t(index)];
        auto it = children_.find(id);
        if (it == children_.end())
            it = children_.emplace(id, QAccessible::registerAccessibleInterface(new AccessiblePerson(view(), id))).first;
        return QAccessible::accessibleInterface(it->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only person items have a place in the list; any other interface gives -1.
        const auto* person = dynamic_cast<const AccessiblePerson*>(child);
        if (!person)
            return -1;
        const std::vector<int> ids = view()->people();
        const auto at = std::find(ids.begin(), ids.end(), person->id());
        return at == ids.end() ? -1 : int(at - ids.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // x and y come in screen coordinates, while personRect works in the view's.
        const QPoint local = view()->mapFromGlobal(QPoint(x, y));
        const std::vector<int> ids = view()->people();
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (view()->personRect(ids[i]).contains(local))
                return child(int(i));
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const std::vector<int> ids = view()->people();
        const auto at = view()->cursor() ? std::find(ids.begin(), ids.end(), *view()->cursor()) : ids.end();
        return view()->hasFocus() && at != ids.end() ? child(int(at - ids.begin())) : nullptr;
    }

private:
    TreeView* view() const { return static_cast<TreeView*>(widget()); }

    // Mutable because the const child() fills it.
    mutable std::map<int, QAccessible::Id> children_; // made when first asked for
};

QAccessibleInterface* treeControl(const QString&, QObject* object) {
    // Returning nullptr for any other object leaves it to Qt's other factories.
    if (auto* view = qobject_cast<TreeView*>(object))
        return new AccessibleTreeView(view);
    return nullptr;
}

} // namespace

void installTreeAccessibility() {
    // The view installs this itself; the flag keeps a later call from adding the factory a second
    // time.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(treeControl);
        installed = true;
    }
}

} // namespace brassolie
