// The family tree drawn as textbooks draw it: squares for males, circles for females, a line
// joining each couple and a line down to their children; generations I, II, III in the margin.
// Symbols are filled for the people showing the chosen look. One person is selected (a click,
// or the arrows then Enter); a second one is picked with Ctrl (Ctrl+click, Ctrl+Enter) to form
// a couple. Each person is a child of the accessible tree, read generation by generation.
#pragma once

#include "heredite.h"
#include "treelayout.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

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

    // The keyboard's cursor: the person Enter would select.
    std::optional<int> cursor() const { return cursor_; }
    // The tree's people in reading order: generation by generation, left to right.
    std::vector<int> people() const;
    // What a screen reader says of that person (see lectureDeLaPersonne()).
    QString reading(int id) const;
    // Where that person is drawn with its number and texts, in the widget's pixels; empty if
    // not in the tree.
    QRect personRect(int id) const;
    // Where everything goes at 100 %.
    const TreeLayout& treeLayout() const { return layout_; }
    // The font the tree is laid out with, at 100 %.
    const QFont& treeFont() const { return font_; }

    // The drawing shrinks, down to kSmallest of its size at the zoom, so that the whole tree fits
    // `room` (the area around it that scrolls) without scrolling; beyond that, the area scrolls.
    static constexpr qreal kSmallest = 0.6;
    void fitInto(QWidget* room);
    // Layout pixels to the widget's: the zoom, times the shrinking to fit.
    qreal scale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void selectionChanged();
    // The pointer crossed the tree, which is its window's ground (see HoverGroup).
    void groundMoved();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void relayout();
    void lay();
    void moveCursor(int key);
    void placeCursor(int id);
    void tellReaders(int event, std::optional<int> id);

    TreeStore& store_;
    Caractere caractere_ = Caractere::Yeux;
    bool allelesShown_ = false;
    std::optional<int> selected_;
    std::optional<int> second_;
    QFont font_;
    TreeLayout layout_;
    QPointer<QWidget> room_;
    qreal fit_ = 1;
    std::optional<int> cursor_;
    bool keyboardCursorShown_ = false; // from an arrow key until the next click
};

} // namespace brassolie
