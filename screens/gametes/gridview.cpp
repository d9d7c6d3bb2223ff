/*
 * Builds the cross-grid tab. Both choosers lead to chosen, which rebuilds the model, the lines of
 * looks, the table's accessible description and the independence sentence, then fits the table.
 * offerSeconds keeps « avec » from offering the first character, and offering_ stops its own reset
 * from rebuilding the grid a second time. setEnfant only moves the outline and shows or hides its
 * legend. The table's size is fixed to its boxes and fitted again when the zoom changes the font.
 */
#include "gridview.h"

#include "chooserbox.h"
#include "controls.h"
#include "explication.h"
#include "outlinedelegate.h"
#include "readableink.h"
#include "screenground.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QTableView>

namespace brassolie {

namespace {

// Item data of « aucun », the row of « avec » with no second character.
constexpr int kNone = -1;
constexpr qsizetype kOneColumn = 4; // the most lines of looks in one column

QComboBox* chooser(const char* name, const QString& accessibleName, QWidget* parent) {
    auto* box = new ChooserBox(accessibleName, parent);
    box->setObjectName(QString::fromLatin1(name));
    // Each item carries its Caractere as int data, which choose, premier and second look up.
    for (Caractere c : kCaracteres)
        box->addItem(toQString(nomCaractere(c)), int(c));
    return box;
}

} // namespace

GridView::GridView(const Famille& famille, QWidget* parent)
    : QWidget(parent), model_(new GridModel(famille, this)) {
    caractere_ = chooser("CboCaractere", QStringLiteral("Caractère"), this);
    caractere_->setToolTip(QStringLiteral("le caractère de l'échiquier"));
    avec_ = chooser("CboAvec", QStringLiteral("avec"), this);
    // « aucun » goes first, at row 0; offerSeconds skips that row and falls back to it.
    avec_->insertItem(0, QStringLiteral("aucun"), kNone);
    avec_->setCurrentIndex(0);
    avec_->setToolTip(QStringLiteral("un deuxième caractère en même temps"));
    auto* caractereLabel = new QLabel(QStringLiteral("Caractère :"), this);
    caractereLabel->setBuddy(caractere_);
    auto* avecLabel = new QLabel(QStringLiteral("avec :"), this);
    avecLabel->setBuddy(avec_);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("TblEchiquier"));
    table_->setAccessibleName(QStringLiteral("Échiquier de croisement"));
    table_->setModel(model_);
    // The delegate frames the box whose data reports kThisChildRole.
    table_->setItemDelegate(new OutlineDelegate(table_));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // No scroll bars: fitTable makes the table large enough to show every box.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setWordWrap(false);
    // Tab enters the grid once and leaves it; the arrows move from box to box.
    table_->setTabKeyNavigation(false);
    QPalette cells = table_->palette();
    cells.setColor(QPalette::Base, Qt::white);
    // The style's selection colour behind a box's text reads too faintly with light text.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        cells.setColor(group, QPalette::HighlightedText,
                       readableInk(cells.color(group, QPalette::Highlight), cells.color(group, QPalette::HighlightedText)));
    table_->setPalette(cells);

    // The outline tells itself in words, for a pupil who does not guess what it means.
    outlined_ = backgroundText("LblEncadre", this);
    outlined_->setText(QStringLiteral("encadré : cet enfant"));
    outlined_->hide();
    parts_ = backgroundText("LblParts", this);
    partsMore_ = backgroundText("LblPartsSuite", this);
    for (QLabel* column : {parts_, partsMore_})
        column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    independance_ = backgroundText("LblIndependance", this);
    independance_->setText(toQString(kPhraseDIndependance));

    auto* choosers = new QHBoxLayout;
    choosers->addWidget(caractereLabel);
    choosers->addWidget(caractere_);
    choosers->addSpacing(fontMetrics().height());
    choosers->addWidget(avecLabel);
    choosers->addWidget(avec_);
    choosers->addStretch();
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(choosers);
    whole->addWidget(table_, 0, Qt::AlignLeft);
    whole->addWidget(outlined_);
    auto* parts = new QHBoxLayout;
    parts->addWidget(parts_, 1);
    parts->addWidget(partsMore_, 1);
    whole->addLayout(parts);
    whole->addWidget(independance_);
    whole->addStretch();

    // A new first character updates « avec » first, which may reset it to « aucun » without a
    // rebuild, and then rebuilds once.
    connect(caractere_, &QComboBox::currentIndexChanged, this, [this] {
        offerSeconds();
        chosen();
    });
    connect(avec_, &QComboBox::currentIndexChanged, this, &GridView::chosen);
    // These calls build the first grid and its lines before any choice is made.
    offerSeconds();
    chosen();
}

void GridView::choose(Caractere first, std::optional<Caractere> other) {
    // Rows are looked up by their item data rather than by position, since « avec » has « aucun »
    // in front.
    caractere_->setCurrentIndex(caractere_->findData(int(first)));
    // Setting « Caractère » has already run offerSeconds, so « avec » hides that character by the
    // time it is set.
    if (other == first)
        other.reset();
    avec_->setCurrentIndex(avec_->findData(other ? int(*other) : kNone));
}

Caractere GridView::premier() const { return static_cast<Caractere>(caractere_->currentData().toInt()); }

std::optional<Caractere> GridView::second() const {
    const int avec = avec_->currentData().toInt();
    return avec == kNone ? std::nullopt : std::optional<Caractere>(static_cast<Caractere>(avec));
}

void GridView::setEnfant(const Enfant& enfant) {
    model_->setEnfant(enfant);
    // The legend shows only while the child has a box in the current grid.
    outlined_->setVisible(model_->thisChild().has_value());
}

// « avec » offers every character but the one already chosen. The row stays, hidden, so that
// the box keeps its width whatever « Caractère » says.
void GridView::offerSeconds() {
    const int first = caractere_->currentData().toInt();
    auto* items = static_cast<QStandardItemModel*>(avec_->model());
    auto* list = static_cast<QListView*>(avec_->view());
    for (int row = 1; row < avec_->count(); ++row) {
        const bool same = avec_->itemData(row).toInt() == first;
        // The row is both disabled and hidden, so it cannot be picked from the list.
        items->item(row)->setEnabled(!same);
        list->setRowHidden(row, same);
    }
    // If « avec » held the new first character, it falls back to « aucun ». offering_ makes the
    // chosen() call this sets off return at once, since the caller rebuilds right after.
    if (avec_->currentData().toInt() == first) {
        offering_ = true;
        avec_->setCurrentIndex(0);
        offering_ = false;
    }
}

void GridView::chosen() {
    if (offering_)
        return;
    model_->show(premier(), second());
    outlined_->setVisible(model_->thisChild().has_value());
    QStringList lines;
    for (const std::string& l : model_->echiquier().lignes())
        lines << QString::fromStdString(l);
    // Many looks take two columns, so that the window holds the grid and all its lines.
    const qsizetype left = lines.size() > kOneColumn ? (lines.size() + 1) / 2 : lines.size();
    // With 5 lines, left = (5 + 1) / 2 = 3, so three lines go left and two go right; 4 lines or
    // fewer stay in one column and partsMore_ is hidden.
    parts_->setText(lines.mid(0, left).join(QLatin1Char('\n')));
    partsMore_->setText(lines.mid(left).join(QLatin1Char('\n')));
    partsMore_->setVisible(left < lines.size());
    // Screen readers get every line as the table's description, whatever the columns.
    table_->setAccessibleDescription(lines.join(QLatin1Char('\n')));
    independance_->setVisible(model_->echiquier().caracteres().size() == 2);
    fitTable();
}

// Square boxes as wide as the widest text, and the table exactly as large as its boxes.
void GridView::fitTable() {
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    // After sizing to contents, one side is taken from the widest column or tallest row, plus one
    // line height of padding.
    const int pad = fontMetrics().height();
    int side = 0;
    for (int c = 0; c < model_->columnCount(); ++c)
        side = std::max(side, table_->columnWidth(c));
    for (int r = 0; r < model_->rowCount(); ++r)
        side = std::max(side, table_->rowHeight(r));
    side += pad;
    for (int c = 0; c < model_->columnCount(); ++c)
        table_->setColumnWidth(c, side);
    // Rows are two thirds of the side: a side of 60 gives boxes 60 wide and 40 high.
    for (int r = 0; r < model_->rowCount(); ++r)
        table_->setRowHeight(r, side * 2 / 3);
    QHeaderView* top = table_->horizontalHeader();
    QHeaderView* left = table_->verticalHeader();
    // The fixed size adds the vertical header's width, all the columns and both frame edges
    // across, and the header's height, all the rows and both frame edges down.
    const int frame = 2 * table_->frameWidth();
    table_->setFixedSize(left->sizeHint().width() + top->length() + frame,
                         top->sizeHint().height() + left->length() + frame);
}

void GridView::changeEvent(QEvent* e) {
    // The zoom changes the font: the boxes grow with it.
    if (e->type() == QEvent::FontChange)
        fitTable();
    QWidget::changeEvent(e);
}

} // namespace brassolie
