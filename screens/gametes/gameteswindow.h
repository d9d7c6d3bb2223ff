// « Gamètes et échiquier — Famille N »: why the odds are what they are, for the child being made
// on the family screen. Two tabs: the reproductive cells of this child, and the cross grid of
// one or two characters. Ctrl+P prints what the window shows on one A4 page. The same window
// serves a couple of the family tree (« — II-2 et II-5 »), with no child being made.
#pragma once

#include "enfant.h"
#include "familleducouple.h"
#include "gametespage.h"
#include "heredite.h"

#include <QWidget>

#include <memory>

class QTabWidget;

namespace brassolie {

class GametesView;
class GridView;

class GametesWindow : public QWidget {
    Q_OBJECT
public:
    GametesWindow(const Famille& famille, QWidget* parent = nullptr);
    // The couple of that rank in arbre.couples() (which must have it), as it is now: the window
    // keeps its own copy and outlives any change of the tree.
    GametesWindow(const Arbre& arbre, std::size_t couple, QWidget* parent = nullptr);
    // Its size at 100 %, for the placement rule (see companionplace).
    static constexpr QSize kLogicalSize{800, 560};

    // The child on the family screen, each time the pupil gives an allele.
    void setEnfant(const Enfant& enfant);
    void print();

    using Tab = GametesTab;
    void showTab(Tab tab);
    Tab shownTab() const;
    // The grid of these characters, with the keyboard in it.
    void showGrid(Caractere premier, std::optional<Caractere> second = std::nullopt);
    // Where the pupil is, to come back to it when the window is made again.
    GametesPage page() const;
    void showPage(const GametesPage& page);
    GametesView* gametes() const { return gametes_; }
    GridView* grid() const { return grid_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build();
    QString printName(const char* what) const;

    std::unique_ptr<const FamilleDuCouple> couple_; // a couple of the tree, or none for a family
    const Famille& famille_;
    Enfant enfant_;
    QTabWidget* tabs_;
    GametesView* gametes_;
    GridView* grid_;
};

} // namespace brassolie
