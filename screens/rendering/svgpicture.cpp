/*
 * Maps a picture name to its SVG among the compiled-in resources and renders it with QSvgRenderer,
 * antialiased, into a transparent premultiplied ARGB image stretched to the requested pixel size.
 */
#include "svgpicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace brassolie::svgpicture {

QString path(std::string_view name) {
    return QStringLiteral(":/assets/") + QString::fromUtf8(name.data(), qsizetype(name.size())) +
           QStringLiteral(".svg");
}

QImage render(std::string_view name, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // When the picture is missing or unreadable, the image still comes back at the requested size,
    // fully transparent rather than null.
    if (QSvgRenderer renderer(path(name)); renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    return image;
}

} // namespace brassolie::svgpicture
