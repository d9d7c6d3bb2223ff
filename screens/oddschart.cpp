/*
 * Draws, for each look of each character, two bars: the share of the randomly drawn siblings that
 * show the look, and the chance expected from the parents' alleles. Every value is read from the
 * SiblingsStore at paint time. refresh runs at construction and whenever children are added or
 * forgotten. It rebuilds the accessible description, a text form of the same figures, and
 * schedules a repaint. Sizes are counted in font lines, so a font change re-runs geometry through
 * changeEvent.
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

// Rounds the percentage to the nearest integer, so 3 of 8 gives 37.5, shown as "38 %". With no
// siblings drawn it shows a dash instead of dividing by zero.
QString share(int count, int total) {
    return total == 0 ? QStringLiteral("—") : QStringLiteral("%1 %").arg(qRound(100.0 * count / total));
}

} // namespace

OddsChart::OddsChart(SiblingsStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("GrfChances"));
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Parts observées et attendues"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Both store signals change the observed counts, so either one rebuilds the description and
    // repaints.
    connect(&store, &SiblingsStore::childrenAdded, this, &OddsChart::refresh);
    connect(&store, &SiblingsStore::forgotten, this, &OddsChart::refresh);
    refresh();
}

void OddsChart::refresh() {
    QStringList lines;
    for (const std::string& line : lignesDesChances(store_.fratrie()))
        lines << QString::fromStdString(line);
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
    update();
}

// The widest look name over all characters, plus one text-line height of gap before the bars.
int OddsChart::nameWidth() const {
    int widest = 0;
    for (Caractere c : kCaracteres)
        for (const ChanceDuLook& l : chancesDesLooks(store_.fratrie().famille(), c))
            widest = std::max(widest, fontMetrics().horizontalAdvance(QString::fromStdString(nomDuLook(l.look))));
    return widest + fontMetrics().height();
}

int OddsChart::countWidth() const {
    // QString::arg fills both %1 placeholders with the same number. The count is at least 100, so
    // the column always has room for "observé 100 sur 100 (100 %)".
    const QString widest = QStringLiteral("observé %1 sur %1 (100 %)").arg(std::max(store_.fratrie().nombreAuHasard(), 100));
    return fontMetrics().horizontalAdvance(widest) + fontMetrics().height();
}

QSize OddsChart::sizeHint() const {
    const int line = fontMetrics().lineSpacing();
    int rows = 0;
    for (Caractere c : kCaracteres)
        rows += int(chancesDesLooks(store_.fratrie().famille(), c).size());
    // Legend, then two lines per look and half a line between characters.
    const int height = 2 * line + rows * 2 * line + int(kNbCaracteres) * line / 2;
    // The bar area is given twelve lines of width between the name and count columns.
    return {nameWidth() + 12 * line + countWidth(), height};
}

void OddsChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = fontMetrics();
    const int line = fm.lineSpacing();
    const int names = nameWidth(), counts = countWidth();
    // The bars take whatever width the two text columns and a one-line gap leave, but never less
    // than one line.
    const int barLeft = names, barWidth = std::max(line, width() - names - counts - line);
    const int textLeft = barLeft + barWidth + line / 2;
    const int total = store_.fratrie().nombreAuHasard();

    // Legend.
    p.setPen(kInk);
    const int box = fm.ascent() - 2;
    p.fillRect(QRect(barLeft, line / 4 + 2, box, box), kObserved);
    p.drawText(QPoint(barLeft + box + 4, fm.ascent() + line / 4), QStringLiteral("observé au hasard"));
    // The second legend entry starts one line after the end of the first entry's text.
    const int second = barLeft + box + 4 + fm.horizontalAdvance(QStringLiteral("observé au hasard")) + line;
    p.fillRect(QRect(second, line / 4 + 2, box, box), kExpected);
    p.drawText(QPoint(second + box + 4, fm.ascent() + line / 4), QStringLiteral("attendu d'après les allèles"));

    int y = 2 * line;
    for (Caractere c : kCaracteres) {
        for (const ChanceDuLook& l : chancesDesLooks(store_.fratrie().famille(), c)) {
            const int seen = store_.fratrie().observes(l.look);
            p.setPen(kInk);
            p.drawText(QRect(0, y, names - line / 2, 2 * line), Qt::AlignVCenter | Qt::AlignLeft,
                       QString::fromStdString(nomDuLook(l.look)));
            // observed is a fraction of the total, scaled by barWidth. QRectF keeps fractional bar
            // lengths instead of truncating them to whole pixels.
            const double observed = total == 0 ? 0.0 : double(seen) / total;
            const int barHeight = line * 3 / 4;
            // The track, then the two bars: observed on top, expected under it.
            p.fillRect(QRect(barLeft, y + line / 4, barWidth, 2 * barHeight), QColor(0xFF, 0xFF, 0xFF, 0x60));
            p.fillRect(QRectF(barLeft, y + line / 4, observed * barWidth, barHeight), kObserved);
            p.fillRect(QRectF(barLeft, y + line / 4 + barHeight, l.chance.valeur() * barWidth, barHeight), kExpected);
            p.setPen(QPen(kInk, 1));
            // Offsetting by half a pixel and shrinking by one puts the one-pixel outline on pixel
            // centres, inside the track.
            p.drawRect(QRectF(barLeft + 0.5, y + line / 4 + 0.5, barWidth - 1, 2 * barHeight - 1));
            p.drawText(QPoint(textLeft, y + fm.ascent()),
                       QStringLiteral("observé %1 sur %2 (%3)").arg(seen).arg(total).arg(share(seen, total)));
            p.drawText(QPoint(textLeft, y + line + fm.ascent()),
                       QStringLiteral("attendu %1 (%2 %)")
                           .arg(QString::fromStdString(enChiffres(l.chance)))
                           .arg(qRound(100 * l.chance.valeur())));
            y += 2 * line;
        }
        y += line / 2;
    }
}

// Accepting the event keeps mouse moves over the chart from reaching the parent widget.
void OddsChart::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

void OddsChart::changeEvent(QEvent* e) {
    // sizeHint and all widths come from fontMetrics, so a font change must ask the layout to query
    // them again.
    if (e->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(e);
}

} // namespace brassolie
