// « Arbre de famille »: the tree's drawing, the character it shows, the person selected, the
// buttons that form a couple of generation II and give it children, by chance or by hand, and the
// work's file buttons. An ordinary top-level window; every size comes from Qt layouts and the
// fonts, so the zoom changes its fonts and its size. In a teacher's exercise the tree is fixed and
// the alleles hidden: the buttons that would change or show them say why they cannot.
#pragma once

#include "hovergroup.h"

#include <QWidget>

#include <cstddef>
#include <optional>

class QCheckBox;
class QComboBox;
class QScrollArea;

namespace brassolie {

class CaptionButton;
class HandPicker;
class PersonDetails;
class TreeStore;
class TreeView;

class TreeWindow : public QWidget {
    Q_OBJECT
public:
    explicit TreeWindow(TreeStore& store, QWidget* parent = nullptr);
    // Its size at 100 %: with its frame, within a screen of 1024 x 700; at 175 %, the whiteboard's
    // step on a 1920 x 1080 screen, within that screen too.
    static constexpr QSize kLogicalSize{1000, 600};

    TreeView* view() const { return view_; }
    // The couple the buttons act on: the selected person's, else the last one formed.
    std::optional<std::size_t> chosenCouple() const;
    // « ouvrir », « enregistrer » and « enregistrer comme exercice »: shown when there is a work's
    // file to act on.
    void setWorkButtonsShown(bool shown);

signals:
    // « ouvrir les gamètes et l'échiquier » on the chosen couple.
    void gametesAsked(int mereId, int pereId);
    void openAsked();
    void saveAsked();
    void saveExerciseAsked();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    CaptionButton* button(std::string_view name, std::string_view caption, std::string_view tooltip);
    void fitSideToFont();
    void refresh();
    void refreshCoupleButton();
    void formCouple();
    void addByChance(int count);
    void showHandPicker();
    void addByHand();
    void askNewTree();
    void askGametes();
    void followDefis(bool hidden);
    std::optional<QString> whyFixed() const;

    TreeStore& store_;
    HoverGroup hover_;
    TreeView* view_;
    QScrollArea* scroll_;
    QComboBox* caractere_;
    QCheckBox* alleles_;
    QWidget* side_ = nullptr;
    PersonDetails* details_;
    HandPicker* picker_;
    CaptionButton* open_;
    CaptionButton* save_;
    CaptionButton* saveExercise_;
    CaptionButton* newTree_;
    CaptionButton* formCouple_;
    CaptionButton* oneChild_;
    CaptionButton* fourChildren_;
    CaptionButton* byHand_;
    CaptionButton* addChild_;
    CaptionButton* gametes_;
};

} // namespace brassolie
