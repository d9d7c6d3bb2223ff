// The program's window icon: its SVG emblem through Qt's own SVG icon engine, except for the
// four sizes an X window is given as soon as it is created, which the build rendered through
// that same engine; the first window then shows without rendering the emblem four times.
#pragma once

#include <QIcon>
#include <QString>

#include <string_view>

namespace brassolie {

QIcon windowIcon(std::string_view picture);

// The build's rendering of picture `name` as an icon of `side` pixels: its pixels as they lie in
// memory (premultiplied ARGB), read by windowIcon().
QString windowIconFileName(std::string_view name, int side);

} // namespace brassolie
