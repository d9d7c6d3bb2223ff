// Where everything of the family tree goes, in layout pixels (100 %): the legend along the top,
// the generations' numbers I, II, III in the left margin, each person's symbol with its number
// and texts under it, the lines joining couples and their children. Every person has a slot as
// wide as the widest text, so that no text reaches a neighbour's or the line between them.
#pragma once

#include "arbre.h"
#include "lecturedelarbre.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace brassolie {

struct TreeLabel {
    QRectF box;
    QString text;
};

struct TreePerson {
    int id = 0;
    bool fille = false;
    Remplissage remplissage = Remplissage::Vide; // of the character shown
    QRectF symbol;
    TreeLabel number;             // « II-3 »
    std::vector<TreeLabel> below; // the blood group written, the alleles shown
    // The symbol, its number and texts: what a click picks.
    QRectF slot() const;
};

struct TreeLegendEntry {
    Remplissage remplissage;
    QRectF symbol;
    TreeLabel name;
};

class TreeLayout {
public:
    static constexpr double kSymbol = 24;
    static constexpr double kMargin = 36; // the generations' numbers

    // `narrow`: the first and last couples' children off centre where that makes the tree
    // narrower, for a room too small for it.
    TreeLayout(const Arbre& arbre, Caractere caractere, bool allelesShown, const QFont& font, bool narrow = false);

    // Generation after generation, left to right.
    const std::vector<TreePerson>& people() const { return people_; }
    const TreePerson* person(int id) const;
    // The person whose slot holds this point.
    std::optional<int> personAt(QPointF point) const;
    const std::vector<QLineF>& lines() const { return lines_; }
    const std::vector<TreeLabel>& generations() const { return generations_; }
    const TreeLabel& title() const { return title_; } // the character shown
    const std::vector<TreeLegendEntry>& legend() const { return legend_; }
    const std::vector<TreeLabel>& notes() const { return notes_; } // how the families write
    QSizeF size() const { return size_; }

private:
    void placeLegend(Caractere caractere, bool allelesShown, const QFontMetricsF& fm);
    void placeRows(const Arbre& arbre, Caractere caractere, bool allelesShown, const QFontMetricsF& fm, bool narrow);
    void cutCrossings();

    std::vector<TreePerson> people_;
    std::vector<QLineF> lines_;
    std::vector<TreeLabel> generations_;
    TreeLabel title_;
    std::vector<TreeLegendEntry> legend_;
    std::vector<TreeLabel> notes_;
    QSizeF size_;
    double top_ = 0; // where generation I starts, under the legend
};

} // namespace brassolie
