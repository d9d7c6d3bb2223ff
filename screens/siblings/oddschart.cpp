/*
 * Draws one row per look the couple's children can show, character after character: the look's
 * name, a bar for the share of chance-made children seen with it, a bar under it for the share the
 * alleles predict, then the count as text. The store's childrenAdded and forgotten signals call
 * refresh, which rebuilds the screen-reader description and asks for a new size and a repaint.
 * nameWidth and countWidth measure every look with the widget's current font, so sizeHint and
 * paintEvent lay out the same columns, and a font change only needs a new geometry.
 */
#include "oddschart.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace brassolie {

namespace {

const QColor kObserved = QColor(0x80, 0x80, 0xFF); // the screens' lavender
const QColor kExpected = QColor(0xFF, 0x80, 0x00); // the screens' orange
const QColor kInk = QColor(0x00, 0x00, 0x80);

} // namespace

OddsChart::OddsChart(SiblingsStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("GrfChances"));
    // Moves are delivered even with no button held, and mouseMoveEvent accepts them.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Parts observées et attendues"));
    // The height is fixed at the hint's height; with minimumSizeHint returning sizeHint too, the
    // chart never shrinks below its full size.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(&store, &SiblingsStore::childrenAdded, this, &OddsChart::refresh);
    connect(&store, &SiblingsStore::forgotten, this, &OddsChart::refresh);
    // Fills the description and size for children the store already holds before the widget was
    // made.
    refresh();
}

void OddsChart::refresh() {
    QStringList lines;
    for (const std::string& line : lignesDesChances(store_.fratrie()))
        lines << QString::fromStdString(line);
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
    // More children may need a wider count column: the window makes room rather than
    // squeezing the bars.
    updateGeometry();
    update();
}

int OddsChart::nameWidth() const {
    int widest = 0;
    for (Caractere c : kCaracteres)
        for (const ChanceDuPhenotype& l : chancesDesPhenotypes(store_.fratrie().famille(), c))
            widest = std::max(widest, fontMetrics().horizontalAdvance(QString::fromStdString(nomDuPhenotype(l.phenotype))));
    // One line height of padding; paintEvent draws the names half a line narrower than this, so a
    // gap stays before the bars.
    return widest + fontMetrics().height();
}

QString OddsChart::countText(int seen, int total, const ChanceDuPhenotype& phenotype) {
    // For example 3 seen out of 10 gives "3 sur 10, attendu " followed by the expected chance as
    // enChiffres writes it.
    return QStringLiteral("%1 sur %2, attendu %3").arg(seen).arg(total).arg(QString::fromStdString(enChiffres(phenotype.chance)));
}

// The widest count any look can show with as many children as now (at least a hundred, so the
// column does not move with the first children).
int OddsChart::countWidth() const {
    // Measuring "most sur most" for every look gives the widest digits the column can need; with
    // 250 chance children it measures "250 sur 250, attendu …", with 7 it still measures 100.
    const int most = std::max(store_.fratrie().nombreAuHasard(), 100);
    int widest = 0;
    for (Caractere c : kCaracteres)
        for (const ChanceDuPhenotype& l : chancesDesPhenotypes(store_.fratrie().famille(), c))
            widest = std::max(widest, fontMetrics().horizontalAdvance(countText(most, most, l)));
    return widest + fontMetrics().height();
}

// One line per look, a third of a line between characters, the legend above.
int OddsChart::rowHeight() const { return fontMetrics().lineSpacing() + 4; }

QSize OddsChart::sizeHint() const {
    const int line = fontMetrics().lineSpacing();
    int rows = 0;
    for (Caractere c : kCaracteres)
        rows += int(chancesDesPhenotypes(store_.fratrie().famille(), c).size());
    // Width is the name column, ten lines of bar and the count column; height is two legend lines,
    // every row, and a third of a line per character. With a line of 16, rows of 20, 10 looks over
    // 4 characters: 32 + 200 + 21 = 253.
    return {nameWidth() + 10 * line + countWidth(), 2 * line + rows * rowHeight() + int(kNbCaracteres) * line / 3};
}

void OddsChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const int line = fm.lineSpacing(), row = rowHeight();
    const int names = nameWidth(), counts = countWidth();
    // The bars keep at least one line of width even when the widget is narrower than its columns.
    const int barLeft = names, barWidth = std::max(line, width() - names - counts - line / 2);
    const int textLeft = barLeft + barWidth + line / 2;
    // Only chance-made children count here; hand-made ones are left out of both the counts and the
    // shares.
    const int total = store_.fratrie().nombreAuHasard();

    // Legend.
    p.setPen(kInk);
    const int box = fm.ascent() - 2;
    int x = barLeft;
    for (const auto& [colour, text] : {std::pair{kObserved, QStringLiteral("observé au hasard")},
                                       std::pair{kExpected, QStringLiteral("attendu d'après les allèles")}}) {
        p.fillRect(QRect(x, line / 4 + 2, box, box), colour);
        p.drawText(QPoint(x + box + 4, fm.ascent() + line / 4), text);
        // The next legend entry starts after the box, a 4-pixel gap, the text and one line of
        // space.
        x += box + 4 + fm.horizontalAdvance(text) + line;
    }

    // Rows begin under the two legend lines that sizeHint reserves.
    int y = 2 * line;
    for (Caractere c : kCaracteres) {
        for (const ChanceDuPhenotype& l : chancesDesPhenotypes(store_.fratrie().famille(), c)) {
            const int seen = store_.fratrie().observes(l.phenotype);
            // With no chance children yet the observed bar stays empty instead of dividing by
            // zero.
            const double observed = total == 0 ? 0.0 : double(seen) / total;
            p.setPen(kInk);
            p.drawText(QRect(0, y, names - line / 2, row), Qt::AlignVCenter | Qt::AlignLeft,
                       QString::fromStdString(nomDuPhenotype(l.phenotype)));
            // The track, then the two bars: observed on top, expected under it.
            const QRect track(barLeft, y + 2, barWidth, row - 4);
            // With an odd height the expected bar gets the extra pixel: a track 15 high gives 7 on
            // top and 8 below.
            const int half = track.height() / 2;
            p.fillRect(track, QColor(0xFF, 0xFF, 0xFF, 0x60));
            // Float widths keep fractions of a pixel: 3 seen out of 12 on a 200-pixel track draws
            // a 50-pixel bar.
            p.fillRect(QRectF(track.left(), track.top(), observed * barWidth, half), kObserved);
            p.fillRect(QRectF(track.left(), track.top() + half, l.chance.valeur() * barWidth, track.height() - half),
                       kExpected);
            // Shrunk by one so the outline falls inside the track rather than one pixel past it.
            p.drawRect(track.adjusted(0, 0, -1, -1));
            p.drawText(QRect(textLeft, y, counts, row), Qt::AlignVCenter | Qt::AlignLeft, countText(seen, total, l));
            y += row;
        }
        // A third of a line between characters, as sizeHint counts it.
        y += line / 3;
    }
    // The widget takes Tab focus, so the dotted frame shows where the keyboard is.
    if (hasFocus()) {
        p.setPen(QPen(kInk, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// Accepting keeps the move from passing on to the parent window's own handler.
void OddsChart::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

void OddsChart::changeEvent(QEvent* e) {
    // Every size comes from the font, so a new font needs a new geometry; the paint itself reads
    // the metrics again each time.
    if (e->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(e);
}

} // namespace brassolie
