// Painting a printed A4 page in millimetres from its top-left corner, whatever the device's
// resolution: the child's sheet and the pages of the gametes window share it.
#pragma once

#include "heredite.h"

#include <QColor>
#include <QPageLayout>
#include <QPainter>
#include <QRectF>

namespace brassolie {

inline constexpr double kPageWidth = 210; // mm, A4 portrait
inline constexpr double kPageHeight = 297;

class PagePainter {
public:
    static inline const QColor kInk{0, 0, 0};
    static inline const QColor kRule{128, 128, 128};

    // An A4 page fills `paper`; any other paper gets the A4 page scaled to fit and centred.
    PagePainter(QPainter& painter, const QRectF& paper);
    // A4 portrait, no margins of its own: every page keeps clear of the edges itself.
    static QPageLayout pageLayout();
    QPainter& painter() { return p_; }

    QRectF mm(double x, double y, double w, double h) const {
        return {origin_ + QPointF(x, y) * scale_, QSizeF(w, h) * scale_};
    }
    // The program's narrow face at a size in points, set in device units so that text keeps
    // its proportions on every device.
    void font(double points, bool bold = false, bool italic = false);
    void text(const QRectF& box, int flags, const QString& s, const QColor& ink = kInk);
    void frame(const QRectF& box, const QColor& ink = kRule, double widthMm = 0.3);
    void line(double x1, double y1, double x2, double y2);
    // An allele as the recap panel shows it: its symbol on its own colours, 8.5 x 6 mm.
    void token(double x, double y, const Allele& a);
    double scale() const { return scale_; }

private:
    QPainter& p_;
    double scale_ = 1;
    QPointF origin_;
};

} // namespace brassolie
