// Writes PNG contact sheets of the program's pictures:
//   images/<name>.png                      every picture alone, at its own size
//   images.png                             all of them on one sheet, with their names
//   zones-familleN.png                     each family background with its click zones outlined in red
//   enfants/familleN/<child>.png           every finished child, composed as that screen places it
//   enfants-familleN-<kid>-<hair>.png      one sheet per family, child and hair colour: all outcomes
//   ecran-familleN-<kid>.png               a whole family screen with one finished child
// Every place and size comes from the screens' layout tables.
#include "childportrait.h"
#include "controlrecord.h"
#include "pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

using namespace brassolie;

namespace {

// The family screens' sky colour, filled under each family screen and behind every picture on the
// combined sheet.
const QColor kGround(0x99, 0xC2, 0xF6);

// Built from pointer and length, since a string_view need not end with a null.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A name missing from the layout ends the whole run with status 1 after naming layout and control
// on stderr, so a broken table cannot produce half the sheets.
const ControlRecord& control(const ScreenLayout& layout, std::string_view name) {
    for (const ControlRecord& c : layout.controls)
        if (c.name == name)
            return c;
    std::fprintf(stderr, "%s has no control %s\n", std::string(layout.name).c_str(), std::string(name).c_str());
    std::exit(1);
}

// The control's rectangle in window coordinates (containers are followed up to the window).
QRect windowRect(const ScreenLayout& layout, const ControlRecord& c) {
    QRect r(c.x, c.y, c.w, c.h);
    // Each container's offset is added in turn up to a control with no container; e.g. a zone at
    // 10,10 in a panel at 100,50 that sits directly in the window ends at 110,60.
    for (std::string_view parent = c.container; !parent.empty();) {
        const ControlRecord& p = control(layout, parent);
        r.translate(p.x, p.y);
        parent = p.container;
    }
    return r;
}

bool save(const QImage& image, const QString& file) {
    // The folder is made first, so nested outputs such as enfants/familleN need no preparation;
    // the result is summed by callers as a count of files written.
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (image.save(file))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

QImage canvas(QSize logical, qreal ratio, QColor fill) {
    // The pixel size is the logical size times the ratio, and the recorded ratio lets painters
    // work in logical coordinates; e.g. 800 x 600 at ratio 2 gives 1600 x 1200 pixels.
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

// One outcome of the five pictured characters.
struct Outcome {
    bool blueEyes;
    bool longNose;
    bool thickLips;
    bool cleftChin;
    QString fileName() const {
        return QStringLiteral("yeux-%1_nez-%2_levres-%3_menton-%4")
            .arg(blueEyes ? "bleus" : "marron", longNose ? "long" : "petit", thickLips ? "epaisses" : "minces",
                 cleftChin ? "fendu" : "non-fendu");
    }
    QString caption() const {
        return QStringLiteral("%1, %2, %3, %4")
            .arg(blueEyes ? "yeux bleus" : "yeux marron", longNose ? "long nez" : "petit nez",
                 thickLips ? "lèvres épaisses" : "lèvres minces", cleftChin ? "menton fendu" : "non fendu");
    }
};

std::vector<Outcome> allOutcomes() {
    std::vector<Outcome> all;
    // The bits of i from the top are blue eyes, long nose, thick lips and cleft chin; i = 10 gives
    // blue eyes, a small nose, thick lips and no cleft. This index order is also the sheet's
    // order, four to a row.
    for (int i = 0; i < 16; ++i)
        all.push_back({bool(i & 8), bool(i & 4), bool(i & 2), bool(i & 1)});
    return all;
}

struct Child {
    bool girl;
    std::optional<PhenotypeId> hair; // none: the plain white-haired face
    QString hairName;                // for file names
};

// The child as the model records it, for the portrait composer: the same pictures, places and
// rules as the family screen.
Enfant enfantOf(const Child& child, const Outcome& o) {
    using enum PhenotypeId;
    Enfant e;
    // Each look is stored at its character's index in phenotypes.
    auto set = [&e](Caractere c, PhenotypeId look) { e.phenotypes[static_cast<std::size_t>(c)] = look; };
    set(Caractere::Sexe, child.girl ? Fille : Garcon);
    // Without a hair colour the hair entry is not set at all.
    if (child.hair)
        set(Caractere::Cheveux, *child.hair);
    set(Caractere::Yeux, o.blueEyes ? YeuxBleus : YeuxMarron);
    set(Caractere::Nez, o.longNose ? NezLong : NezPetit);
    set(Caractere::Levres, o.thickLips ? LevresEpaisses : LevresMinces);
    set(Caractere::Menton, o.cleftChin ? MentonFendu : MentonNonFendu);
    return e;
}

// Paints the screen's background, then the child's portrait where the screen shows it.
void paintScreen(QPainter& p, const Famille& famille, const Child& child, const Outcome& o, qreal ratio) {
    // The background is drawn at the full 800 x 600 screen size, as the portrait's place is in
    // screen coordinates.
    p.drawPixmap(QPoint(0, 0), Pictures::pixmap(familyLayout(famille).background, QSize(800, 600), ratio));
    const Enfant enfant = enfantOf(child, o);
    paintChildPortrait(p, childFaceRect(famille, enfant), famille, enfant);
}

QImage composeChild(const Famille& famille, const Child& child, const Outcome& o, qreal ratio, QRect* area) {
    QImage screen = canvas(QSize(800, 600), ratio, kGround);
    {
        QPainter p(&screen);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        paintScreen(p, famille, child, o, ratio);
    }
    // The face grows by 8 on each side and is then clipped to the screen; e.g. a face at 0,500 of
    // 100 x 120 becomes 0,492 of 108 x 108.
    const QRect face = childFaceRect(famille, enfantOf(child, o)).adjusted(-8, -8, 8, 8) & QRect(0, 0, 800, 600);
    if (area)
        *area = face;
    // copy works in device pixels, so the logical rectangle is scaled by the ratio; setting the
    // ratio on the cut lets it draw at its logical size.
    QImage cut = screen.copy(QRect(face.topLeft() * ratio, face.size() * ratio));
    cut.setDevicePixelRatio(ratio);
    return cut;
}

std::vector<Child> childrenOf(int famille) {
    // Family 1 has brown and blond hair, family 2 brown and red; the plain face comes first.
    std::vector<Child> kids;
    // Per sex the order is white, brown, then the family's other colour: indices 0 to 2 are girls,
    // 3 to 5 boys, which the whole-screen pictures rely on.
    for (bool girl : {true, false}) {
        kids.push_back({girl, std::nullopt, QStringLiteral("blancs")});
        kids.push_back({girl, PhenotypeId::CheveuxBruns, QStringLiteral("bruns")});
        if (famille == 1)
            kids.push_back({girl, PhenotypeId::CheveuxBlonds, QStringLiteral("blonds")});
        else
            kids.push_back({girl, PhenotypeId::CheveuxRoux, QStringLiteral("roux")});
    }
    return kids;
}

int writePictures(const QString& out, qreal ratio) {
    int written = 0;
    // Every SVG among the resources' assets, sorted by name, so the sheet's order is stable.
    const QStringList names = QDir(QStringLiteral(":/assets")).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    struct Item {
        QString name;
        QSize size;
    };
    std::vector<Item> items;
    for (const QString& file : names) {
        const QString name = file.chopped(4);
        const std::string utf8 = name.toStdString();
        // Each picture is rendered at the SVG's own default size.
        const QSize size = QSvgRenderer(Pictures::path(utf8)).defaultSize();
        QImage image = canvas(size, ratio, Qt::transparent);
        {
            QPainter p(&image);
            p.drawPixmap(QPoint(0, 0), Pictures::pixmap(utf8, size, ratio));
        }
        written += save(image, out + QStringLiteral("/images/") + name + QStringLiteral(".png"));
        items.push_back({name, size});
    }

    // One sheet with all of them: small ones in rows, each on the screen's ground, name below.
    const int width = 1680, gap = 12, label = 16;
    int x = gap, y = gap, rowHeight = 0;
    std::vector<QPoint> places;
    for (const Item& it : items) {
        // A slot is at least 90 wide so a short picture still leaves room for its name.
        const int w = std::max(it.size.width(), 90);
        // A slot that would pass the sheet's right edge starts a new row, placed below the tallest
        // picture of the row, its label and the gap.
        if (x + w + gap > width) {
            x = gap;
            y += rowHeight + label + gap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += w + gap;
        rowHeight = std::max(rowHeight, it.size.height());
    }
    // The height closes with the last row, which the loop placed but did not advance past.
    QImage sheet = canvas(QSize(width, y + rowHeight + label + gap), ratio, Qt::white);
    {
        QPainter p(&sheet);
        QFont font = p.font();
        font.setPixelSize(11);
        p.setFont(font);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QRect r(places[i], items[i].size);
            p.fillRect(r, kGround);
            p.drawPixmap(r.topLeft(), Pictures::pixmap(items[i].name.toStdString(), r.size(), ratio));
            p.setPen(Qt::black);
            p.drawText(QRect(r.left(), r.bottom() + 2, std::max(r.width(), 90), label), Qt::AlignLeft, items[i].name);
        }
    }
    written += save(sheet, out + QStringLiteral("/images.png"));
    return written;
}

int writeZones(const QString& out, int famille, qreal ratio) {
    const ScreenLayout& layout = familyLayout(familleNumero(famille));
    QImage image = canvas(QSize(800, 600), ratio, kGround);
    {
        QPainter p(&image);
        p.drawPixmap(QPoint(0, 0), Pictures::pixmap(layout.background, QSize(800, 600), ratio));
        p.setPen(QPen(Qt::red, 1));
        QFont font = p.font();
        font.setPixelSize(9);
        p.setFont(font);
        for (const ControlRecord& c : layout.controls) {
            if (c.kind != ControlKind::ClickZone)
                continue;
            const QRect r = windowRect(layout, c);
            // Drawing on half-pixel lines keeps the 1-pixel outline crisp and inside the zone's
            // rectangle.
            p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
            // The zone's tooltip is its label, written just inside the zone's top left.
            p.drawText(QRect(r.left() + 2, r.top() + 1, r.width(), 12), Qt::AlignLeft, qs(c.tooltip));
        }
    }
    return save(image, out + QStringLiteral("/zones-famille%1.png").arg(famille));
}

int writeChildren(const QString& out, int famille, qreal ratio) {
    const Famille& fam = familleNumero(famille);
    int written = 0;
    const std::vector<Outcome> outcomes = allOutcomes();
    for (const Child& child : childrenOf(famille)) {
        const QString kid = child.girl ? QStringLiteral("fille") : QStringLiteral("garcon");
        std::vector<QImage> cells;
        // Each outcome overwrites area, so the last outcome's rectangle sets the size of every
        // cell on the sheet.
        QRect area;
        for (const Outcome& o : outcomes) {
            QImage cell = composeChild(fam, child, o, ratio, &area);
            written += save(cell, out + QStringLiteral("/enfants/famille%1/%2-%3_%4.png")
                                        .arg(famille).arg(kid, child.hairName, o.fileName()));
            cells.push_back(std::move(cell));
        }
        // The sheet: four outcomes a row, each with its caption.
        const int cols = 4, caption = 28;
        const QSize cellSize = area.size();
        // Sixteen outcomes at four a row make four rows, each a cell high plus its caption.
        QImage sheet = canvas(QSize(cols * cellSize.width(), 4 * (cellSize.height() + caption)), ratio, Qt::white);
        {
            QPainter p(&sheet);
            QFont font = p.font();
            font.setPixelSize(11);
            p.setFont(font);
            for (std::size_t i = 0; i < cells.size(); ++i) {
                // Column is i modulo 4 and row i divided by 4; e.g. i = 6 lands in column 2 of row
                // 1.
                const QPoint at(int(i % cols) * cellSize.width(), int(i / cols) * (cellSize.height() + caption));
                p.drawImage(at, cells[i]);
                p.setPen(Qt::black);
                // The caption sits under the cell, inset 4 on each side, wrapping within its 26
                // pixels of height.
                p.drawText(QRect(at.x() + 4, at.y() + cellSize.height() + 1, cellSize.width() - 8, caption - 2),
                           Qt::AlignLeft | Qt::TextWordWrap, outcomes[i].caption());
            }
        }
        written += save(sheet, out + QStringLiteral("/enfants-famille%1-%2-%3.png").arg(famille).arg(kid, child.hairName));
    }
    // Whole screens, one finished child each, to judge the picture as the pupil sees it.
    for (bool girl : {true, false}) {
        // Index 2 is the girl and 5 the boy with the family's blond or red hair.
        const Child child = childrenOf(famille)[girl ? 2 : 5];
        // Blue eyes only in family 1, a long nose for the girl, thick lips for the boy, a cleft
        // chin for both; e.g. family 2's boy has brown eyes, a small nose and thick lips.
        const Outcome o{famille == 1, girl, !girl, true};
        QImage screen = canvas(QSize(800, 600), ratio, kGround);
        {
            QPainter p(&screen);
            paintScreen(p, fam, child, o, ratio);
        }
        written += save(screen, out + QStringLiteral("/ecran-famille%1-%2.png").arg(famille).arg(girl ? "fille" : "garcon"));
    }
    return written;
}

} // namespace

int main(int argc, char** argv) {
    // Set before the application exists, so the tool runs without a display unless a platform is
    // already chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked once the application has taken its own options out of argc and argv, so Qt's
    // arguments are not counted.
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <output folder> [pixel ratio]\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Text that is not a number reads as 0, which the check below rejects with status 2.
    const qreal ratio = argc == 3 ? QString::fromLocal8Bit(argv[2]).toDouble() : 1.0;
    if (ratio <= 0) {
        std::fprintf(stderr, "the pixel ratio must be positive\n");
        return 2;
    }
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out));
        return 1;
    }
    int written = writePictures(out, ratio);
    for (int famille : {1, 2}) {
        written += writeZones(out, famille, ratio);
        written += writeChildren(out, famille, ratio);
    }
    // The count includes only files that saved successfully.
    std::printf("%d files written to %s\n", written, qPrintable(out));
    return 0;
}
