/*
 * Draws a TreeLayout with a QPainter: title, legend, notes and generation numbers, then the lines
 * between people, then each person's symbol and texts with the selection frames and keyboard ring
 * on top. Every position comes from the layout, in its own pixels, so the same call serves
 * whatever scale the painter is set to.
 */
#include "treedrawing.h"

#include "focusring.h"

#include <QPainter>
#include <QPainterPath>

namespace brassolie {

void TreeDrawing::symbol(QPainter& p, const QRectF& box, bool circle, Remplissage remplissage, const TreeColours& colours) {
    QPainterPath shape;
    if (circle)
        shape.addEllipse(box);
    else
        shape.addRect(box);
    // Inside colour first, so an empty symbol is opaque; Plein then covers the whole shape with
    // ink, Moitie only its left half, clipped to the shape.
    p.fillPath(shape, colours.inside);
    if (remplissage == Remplissage::Plein) {
        p.fillPath(shape, colours.ink);
    } else if (remplissage == Remplissage::Moitie) {
        QPainterPath half;
        half.addRect(QRectF(box.left(), box.top(), box.width() / 2, box.height()));
        p.fillPath(shape.intersected(half), colours.ink);
    }
    // The outline last, 1.5 px wide, over any fill.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colours.ink, 1.5));
    p.drawPath(shape);
}

// The program's focus ring: a black band outside a white one.
void TreeDrawing::ring(QPainter& p, const QRectF& around) {
    const double band = FocusRing::kBand;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A pen of width band straddles its path, so the white rect covers 0 to band outside `around`
    // and the black one band to 2 × band.
    p.drawRect(around.adjusted(-1.5 * band, -1.5 * band, 1.5 * band, 1.5 * band));
    p.setPen(QPen(Qt::white, band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(around.adjusted(-0.5 * band, -0.5 * band, 0.5 * band, 0.5 * band));
}

void TreeDrawing::paint(QPainter& p, const TreeLayout& layout, const QFont& font, const TreeColours& colours,
                        const TreeMarks& marks) {
    // save and restore give the caller back its pen, brush and font.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    const auto write = [&](const TreeLabel& l, int align = Qt::AlignCenter) {
        // The pen is set again on each write because the lines and frames below change it.
        p.setPen(colours.ink);
        p.drawText(l.box, align | Qt::AlignVCenter, l.text);
    };

    write(layout.title(), Qt::AlignLeft);
    for (const TreeLegendEntry& e : layout.legend()) {
        if (!e.symbol.isEmpty()) {
            const double side = e.symbol.height();
            // The legend's mark is a square at the left end of its rect and a circle at the right
            // end, each as tall as the rect.
            symbol(p, QRectF(e.symbol.topLeft(), QSizeF(side, side)), false, e.remplissage, colours);
            symbol(p, QRectF(e.symbol.right() - side, e.symbol.top(), side, side), true, e.remplissage, colours);
        }
        write(e.name, Qt::AlignLeft);
    }
    for (const TreeLabel& l : layout.notes())
        write(l, Qt::AlignLeft);
    for (const TreeLabel& l : layout.generations())
        write(l, Qt::AlignRight);

    p.setPen(QPen(colours.ink, 1.5, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& l : layout.lines())
        p.drawLine(l);

    for (const TreePerson& t : layout.people()) {
        symbol(p, t.symbol, t.fille, t.remplissage, colours);
        write(t.number);
        for (const TreeLabel& l : t.below)
            write(l);
        // The person selected framed, the second one framed in dashes.
        if (marks.selected == t.id || marks.second == t.id) {
            p.setBrush(Qt::NoBrush);
            // A person who is both selected and second gets the solid frame.
            p.setPen(QPen(colours.chosen, 3, marks.selected == t.id ? Qt::SolidLine : Qt::DashLine));
            p.drawRoundedRect(t.slot().adjusted(-4, -4, 4, 4), 4, 4);
        }
        if (marks.cursor == t.id)
            ring(p, t.slot().adjusted(-8, -8, 8, 8));
    }
    p.restore();
}

} // namespace brassolie
