// Rendering one of the built-in SVG pictures: the one way every picture is drawn, by the
// program and by the build's pre-rendering alike, so that both give the same pixels.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <string_view>

namespace brassolie::svgpicture {

// The picture's place in the compiled-in resources.
QString path(std::string_view name);
// A fresh rendering filling `pixels`, transparent where the drawing leaves the ground bare.
QImage render(std::string_view name, QSize pixels);

} // namespace brassolie::svgpicture
