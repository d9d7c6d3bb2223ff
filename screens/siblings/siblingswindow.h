// « Fratrie — Famille N »: the couple's children side by side, buttons that make children by
// chance, and the odds of each look. An ordinary top-level window, owned by its family screen
// but stacked on its own; every size comes from Qt layouts and the fonts, so the zoom changes
// its fonts and its size.
#pragma once

#include "hovergroup.h"
#include "siblingsstore.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListView;

namespace brassolie {

class CaptionButton;
class OddsChart;
class PortraitDelegate;
class SiblingsModel;
class TreeStore;

class SiblingsWindow : public QWidget {
    Q_OBJECT
public:
    // `tree`, when given, outlives the window: an exercise's fixed tree takes no child.
    explicit SiblingsWindow(SiblingsStore& store, const TreeStore* tree = nullptr);
    // Its size at 100 %, for the placement rule (see companionplace).
    static constexpr QSize kLogicalSize{880, 560};

    QListView* gallery() const { return gallery_; }
    OddsChart* chart() const { return chart_; }
    int cachedPortraits() const;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void addChance(int count);
    void refreshCounts();
    void refreshPutInTree();
    void fitGalleryToFont();

    SiblingsStore& store_;
    const TreeStore* tree_;
    SiblingsModel* model_;
    PortraitDelegate* delegate_;
    QListView* gallery_ = nullptr;
    OddsChart* chart_;
    QLabel* different_;
    QLabel* madeByChanceLabel_;
    CaptionButton* putInTree_;
    std::vector<CaptionButton*> chanceButtons_;
    HoverGroup hover_;
};

} // namespace brassolie
