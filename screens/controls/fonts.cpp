#include "fonts.h"

#include "applicationcache.h"
#include "zoom.h"

#include <QApplication>
#include <QFontDatabase>
#include <QResource>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <utility>
#include <cmath>
#include <vector>

namespace brassolie {

namespace {
using FontCache = ApplicationCache<int, QFont>;
} // namespace

const QString& uiFontFamily() {
    static const QString family = [] {
        const QString name = QStringLiteral("Liberation Sans Narrow");
        // Where the system has the same font (Linux, where the package depends on it), it is
        // used as it is: registering these faces too would hold the font twice.
        if (QFontDatabase::hasFamily(name))
            return name;
        for (const char* face : {"Regular", "Bold", "Italic", "BoldItalic"}) {
            // Read in place from the program's data, not copied.
            const QResource file(QStringLiteral(":/fonts/LiberationSansNarrow-%1.ttf").arg(QLatin1String(face)));
            const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), file.size());
            if (QFontDatabase::addApplicationFontFromData(bytes) < 0)
                qWarning("brassolie: the font face %s could not be loaded", face);
        }
        return name;
    }();
    return family;
}

int pixelSizeFor(double points) { return int(std::lround(points * 96.0 / 72.0)); }

QFont uiFont(const FontStyle& record) {
    // A screen asks for the same few styles some hundred times as it opens: each is made once,
    // and a copy shares it.
    const int key = pixelSizeFor(record.points) * 4 + (record.bold ? 2 : 0) + (record.italic ? 1 : 0);
    if (auto made = FontCache::find(key))
        return *made;
    // A narrow sans-serif close to the small bitmap fonts the layout was drawn for: the captions
    // must fit labels as narrow as 65 px. Compiled into the program.
    QFont font(uiFontFamily());
    font.setStyleHint(QFont::SansSerif);
    // Hinted up and down only, as Linux's font configuration does by default: hinting across
    // would round each letter's advance to whole pixels, and Windows' would then wrap some
    // captions the layout fits on one line.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPixelSize(pixelSizeFor(record.points));
    font.setBold(record.bold);
    font.setItalic(record.italic);
    FontCache::insert(key, font);
    return font;
}

void prepareFonts(std::span<const ControlRecord> records, const QWidget* onScreenOf) {
    struct Styled {
        FontStyle style;
        QString captions;
    };
    std::vector<Styled> styles;
    for (const ControlRecord& r : records) {
        auto same = std::find_if(styles.begin(), styles.end(), [&r](const Styled& s) {
            return s.style.points == r.font.points && s.style.bold == r.font.bold && s.style.italic == r.font.italic;
        });
        if (same == styles.end())
            same = styles.insert(styles.end(), {r.font, {}});
        same->captions += QString::fromUtf8(r.caption.data(), qsizetype(r.caption.size())) + QLatin1Char(' ');
    }
    // Qt forgets a font no one holds after a while (five minutes, or ten seconds when its font
    // cache is full): the application holds these, so that a pupil may read the start screen
    // at leisure.
    struct Held : QObject {
        QList<QFont> fonts;
    };
    auto* held = new Held;
    held->setParent(QCoreApplication::instance());
    // The fonts a control ends up with: at the zoom's size, the application's font beneath;
    // and the application's font itself, which the screens' unlabelled controls lay out.
    std::vector<std::pair<QFont, QString>> fonts{{QApplication::font(), QStringLiteral("Famille")}};
    for (const Styled& s : styles) {
        QFont font = uiFont(s.style);
        font.setPixelSize(std::max(1, Zoom::program().map(font.pixelSize())));
        fonts.emplace_back(font.resolve(QApplication::font()), s.captions);
    }
    QImage canvas(256, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(onScreenOf->devicePixelRatioF());
    QPainter painter(&canvas);
    for (const auto& [font, text] : fonts) {
        // For the screen's resolution: an image's would make it another font.
        QTextLayout layout(text, font, const_cast<QWidget*>(onScreenOf)); // only its resolution is read
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(240);
        layout.endLayout();
        held->fonts.push_back(layout.font());
        // Every line at the top, inside the canvas.
        for (int i = 0; i < layout.lineCount(); ++i)
            layout.lineAt(i).draw(&painter, QPointF(0, -layout.lineAt(i).y()));
    }
}

} // namespace brassolie
