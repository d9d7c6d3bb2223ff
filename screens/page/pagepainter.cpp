/*
 * Maps millimetre coordinates on an A4 portrait page onto any paint device. A uniform scale in
 * device units per millimetre fits the page inside the paper, and origin_ centres it. mm, line,
 * frame widths and font sizes all go through scale_. As a result, a drawing coded once in
 * millimetres prints at the same proportions on a high-resolution printer, on a PDF or on other
 * paper.
 */
#include "pagepainter.h"

#include "controls.h"
#include "fonts.h"

#include <cmath>

namespace brassolie {

PagePainter::PagePainter(QPainter& painter, const QRectF& paper) : p_(painter) {
    // For example, a full A4 sheet at 300 dpi is about 2480 x 3508 pixels, which gives min(11.81,
    // 11.81), about 11.8 pixels per millimetre.
    scale_ = std::min(paper.width() / kPageWidth, paper.height() / kPageHeight);
    origin_ = paper.center() - QPointF(kPageWidth, kPageHeight) * scale_ / 2;
}

QPageLayout PagePainter::pageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

void PagePainter::font(double points, bool bold, bool italic) {
    QFont f(uiFontFamily());
    f.setStyleHint(QFont::SansSerif);
    // Points become millimetres (× 25.4 / 72), then device pixels. For example, 12 pt is about
    // 4.23 mm, or about 50 pixels at 11.8 per mm. The size is never below one pixel.
    f.setPixelSize(std::max(1, int(std::lround(points * 25.4 / 72 * scale_))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    p_.setFont(f);
}

void PagePainter::text(const QRectF& box, int flags, const QString& s, const QColor& ink) {
    p_.setPen(ink);
    p_.drawText(box, flags, s);
}

void PagePainter::frame(const QRectF& box, const QColor& ink, double widthMm) {
    p_.setPen(QPen(ink, widthMm * scale_));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(box);
}

void PagePainter::line(double x1, double y1, double x2, double y2) {
    p_.setPen(QPen(kRule, 0.3 * scale_));
    p_.drawLine(origin_ + QPointF(x1, y1) * scale_, origin_ + QPointF(x2, y2) * scale_);
}

void PagePainter::token(double x, double y, const Allele& a) {
    const QRectF box = mm(x, y, 8.5, 6);
    p_.setPen(Qt::NoPen);
    // Corner radius is a sixth of the height, 1 mm on the 6 mm token.
    const QColor ground = toQColor(a.fond);
    p_.setBrush(ground);
    p_.drawRoundedRect(box, box.height() / 6, box.height() / 6);
    // Yellow on a pale ground is hard to read on paper: black there.
    const QColor ink = ground.lightnessF() > 0.6 && a.texte == 0xFFFF00 ? kInk : toQColor(a.texte);
    font(12, true);
    text(box, Qt::AlignCenter, toQString(symbole(a)), ink);
}

} // namespace brassolie
