#include "childportrait.h"

#include "applicationcache.h"
#include "controlrecord.h"
#include "familyrules.h"
#include "pictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include <functional>
#include <memory>
#include <vector>

namespace brassolie {

namespace {

const ControlRecord* record(const ScreenLayout& layout, std::string_view name) {
    for (const ControlRecord& c : layout.controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

// The record's rectangle in window coordinates: containers are followed up to the window.
QRect windowRect(const ScreenLayout& layout, const ControlRecord& c) {
    QRect r(c.x, c.y, c.w, c.h);
    for (const ControlRecord* box = record(layout, c.container); box; box = record(layout, box->container))
        r.translate(box->x, box->y);
    return r;
}

// One parsed renderer per picture for the application's life: a gallery repaints the same few
// pictures many times. They go with the application object, as the rendered pictures do.
using Renderers = ApplicationCache<QString, std::shared_ptr<QSvgRenderer>>;

std::shared_ptr<QSvgRenderer> renderer(std::string_view picture) {
    const QString name = QString::fromUtf8(picture.data(), qsizetype(picture.size()));
    if (auto found = Renderers::find(name))
        return *found;
    auto made = std::make_shared<QSvgRenderer>(Pictures::path(picture));
    Renderers::insert(name, made);
    return made;
}

std::string_view faceName(const Enfant& enfant) { return enfant.fille() ? kFaceFille : kFaceGarcon; }

// What the screen shows of this child, by control name, and the picture its face box holds.
struct Shown {
    std::vector<std::string_view> names;
    std::string_view facePicture;
    bool contains(std::string_view name) const {
        for (std::string_view n : names)
            if (n == name)
                return true;
        return false;
    }
};

Shown shownParts(const ScreenLayout& layout, const Enfant& enfant) {
    const bool fille = enfant.fille();
    Shown shown{{faceName(enfant)}, record(layout, faceName(enfant))->picture};
    for (Caractere c : kCaracteres) {
        const auto look = enfant.phenotype(c);
        if (c == Caractere::Sexe || !look)
            continue;
        const PortraitRule* rule = portraitRule(*look);
        if (!rule)
            continue;
        const ChildChange& change = fille ? rule->fille : rule->garcon;
        if (!change.holder.empty())
            shown.facePicture = record(layout, change.holder)->picture;
        for (std::string_view picture : change.pictures)
            if (!picture.empty())
                shown.names.push_back(picture);
    }
    return shown;
}

} // namespace

QRect childFaceRect(const Famille& famille, const Enfant& enfant) {
    if (!enfant.phenotype(Caractere::Sexe))
        return {};
    const ScreenLayout& layout = familyLayout(famille);
    return windowRect(layout, *record(layout, faceName(enfant)));
}

void paintChildPortrait(QPainter& painter, const QRectF& target, const Famille& famille, const Enfant& enfant) {
    const QRect face = childFaceRect(famille, enfant);
    if (face.isEmpty() || target.isEmpty())
        return;
    const ScreenLayout& layout = familyLayout(famille);
    const Shown shown = shownParts(layout, enfant);
    const qreal sx = target.width() / face.width(), sy = target.height() / face.height();
    auto place = [&](const QRect& r) {
        return QRectF(target.x() + (r.x() - face.x()) * sx, target.y() + (r.y() - face.y()) * sy, r.width() * sx,
                      r.height() * sy);
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The screen's stacking order: a control lies above the earlier ones of its container, and a
    // container's children lie above it but below the later controls of the window.
    std::function<void(std::string_view)> paintInside = [&](std::string_view container) {
        for (const ControlRecord& c : layout.controls) {
            if (c.container != container || c.kind != ControlKind::Picture || !shown.contains(c.name))
                continue;
            const std::string_view picture = c.name == shown.names.front() ? shown.facePicture : c.picture;
            renderer(picture)->render(&painter, place(windowRect(layout, c)));
            paintInside(c.name);
        }
    };
    paintInside({});
    painter.restore();
}

} // namespace brassolie
