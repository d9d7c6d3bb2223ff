// The family tree drawn as textbooks draw it: squares for males, circles for females, a line
// joining each couple and a line down to their children; generations I, II, III in the margin.
// Symbols are filled for the people showing the chosen look. One person is selected (a click,
// or the arrows then Enter); a second one is picked with Ctrl (Ctrl+click, Ctrl+Enter) to form
// a couple. Each person is a child of the accessible tree, read generation by generation.
#pragma once

#include "heredite.h"

#include <QWidget>

#include <optional>

namespace brassolie {

class TreeStore;

class TreeView : public QWidget {
    Q_OBJECT
public:
    explicit TreeView(TreeStore& store, QWidget* parent = nullptr);
    ~TreeView() override;

    // The character whose looks fill the symbols (never the sex).
    void setCaractere(Caractere caractere);
    Caractere caractere() const { return caractere_; }
    // Each person's two alleles written under its symbol.
    void setAllelesShown(bool shown);
    bool allelesShown() const { return allelesShown_; }

    // Ids of the tree's people; none when nobody is selected.
    std::optional<int> selected() const { return selected_; }
    std::optional<int> second() const { return second_; }
    // `withCtrl` picks the second person, as Ctrl+click does.
    void select(int id, bool withCtrl = false);
    void clearSelection();

    // The tree on one A4 page, as vectors, through the system's print dialog (Ctrl+P).
    void print();

signals:
    void selectionChanged();

private:
    TreeStore& store_;
    Caractere caractere_ = Caractere::Yeux;
    bool allelesShown_ = false;
    std::optional<int> selected_;
    std::optional<int> second_;
};

} // namespace brassolie
