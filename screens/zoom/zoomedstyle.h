// The style's own marks at the program's zoom: radio circles, check boxes and the combo box's
// arrow grow with the texts beside them. Set over the program's style with the zoom; at 100 % it
// hands everything to that style unchanged.
#pragma once

#include <QProxyStyle>

namespace brassolie {

class Zoom;

class ZoomedStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Puts the style in place over the application's, and keeps the style's cached renderings
    // of one zoom out of the next.
    static void install(Zoom& zoom);

    explicit ZoomedStyle(const QString& baseKey);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    // How much wider the combo box's arrow is at the zoom than at 100 %.
    int comboArrowGrowth(const QStyleOptionComplex* option, const QWidget* widget) const;
};

} // namespace brassolie
