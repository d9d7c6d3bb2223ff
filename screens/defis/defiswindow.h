// « Défis — Famille N »: the program asks, the pupil answers on the family screen or with the
// window's buttons, and each answer gets its reason. Everything it says comes from the couple's
// SerieDeDefis, or for the kind « Arbre » from its SerieDeLArbre on the family tree; the window
// chooses the kind and level, shows the défi, its marks and verdict.
#pragma once

#include "defis.h"
#include "defisstore.h"
#include "hovergroup.h"

#include <QWidget>

#include <optional>
#include <vector>

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace brassolie {

class CaptionButton;
class TargetPortrait;
class TreeStore;

class DefisWindow : public QWidget {
    Q_OBJECT
public:
    // A tool window of its family screen: it stays above the screen while the pupil makes the
    // child there, and goes with it.
    // `tree`, when given, outlives the window; without it the kind « Arbre » is disabled.
    DefisWindow(DefisStore& store, QWidget* familyScreen, TreeStore* tree);
    ~DefisWindow() override;
    // Its size at 100 %, for the placement rule (see companionplace).
    static constexpr QSize kLogicalSize{512, 420};
    // What the pupil sees of the défi, for tests and benchmarks.
    const SerieDeDefis& serie() const { return store_.serie(); }
    const SerieDeLArbre& serieDeLArbre() const { return store_.arbre(); }
    // A tree défi is on screen: the tree window hides the alleles meanwhile.
    bool treeDefiOpen() const { return treeDefiOpen_; }

signals:
    // « voir l'échiquier »: the grid of the question's character, or of its two.
    void gridAsked(Caractere premier, std::optional<Caractere> second);
    // « voir l'échiquier » on a tree défi: the grid of that couple of the tree for this character.
    void treeGridAsked(int mereId, int pereId, Caractere c);
    // A tree défi comes on screen or leaves it (kind changed, window hidden or gone).
    void arbreDefiOuvert(bool ouvert);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QRadioButton* radio(const char* name, const QString& caption, const QString& tooltip, QButtonGroup* group);
    CaptionButton* button(std::string_view name, std::string_view caption, std::string_view tooltip);
    bool onTree() const;
    // « voir l'échiquier » usable, or off with the reason (an exercise hides the tree's alleles).
    void allowGrid(bool allowed);
    void chosen();
    void next();
    void answer(std::size_t choice);
    void sayImpossible();
    void askGrid();
    void showDefi();
    void showTreeDefi();
    void showAnswers(const std::vector<QString>& captions);
    static void setCaption(CaptionButton* answer, const QString& caption);
    void followTree();
    void setTreeDefiOpen(bool open);
    void showMarks();
    void showVerdict();

    DefisStore& store_;
    TreeStore* tree_;
    HoverGroup hover_;
    QButtonGroup* kinds_;
    QButtonGroup* levels_;
    QLabel* statement_;
    TargetPortrait* portrait_;
    QLabel* marks_;
    CaptionButton* impossible_;
    std::vector<CaptionButton*> shares_;
    CaptionButton* grid_;
    CaptionButton* cannotTell_;
    QLabel* verdict_;
    QLabel* score_;
    QString lastVerdict_;
    bool treeDefiOpen_ = false;
};

} // namespace brassolie
