#include "childsheet.h"

#include "childportrait.h"
#include "controls.h"
#include "explication.h"

#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <array>
#include <cmath>

namespace brassolie {

namespace {

constexpr double kPageWidth = 210;  // mm, A4
constexpr double kPageHeight = 297;
constexpr double kMargin = 15;
constexpr double kContentWidth = kPageWidth - 2 * kMargin;

const QColor kInk(0, 0, 0);
const QColor kSoftInk(64, 64, 64);
const QColor kRule(128, 128, 128);
const QColor kHeading(0xE0, 0xE0, 0xF0);

// Paints in millimetres from the page's top-left corner, whatever the device's resolution.
class PagePainter {
public:
    PagePainter(QPainter& painter, const QRectF& paper) : p_(painter) {
        scale_ = std::min(paper.width() / kPageWidth, paper.height() / kPageHeight);
        origin_ = paper.center() - QPointF(kPageWidth, kPageHeight) * scale_ / 2;
    }
    QPainter& painter() { return p_; }

    QRectF mm(double x, double y, double w, double h) const {
        return {origin_ + QPointF(x, y) * scale_, QSizeF(w, h) * scale_};
    }
    // The program's narrow face at a size in points, set in device units so that text keeps
    // its proportions on every device.
    void font(double points, bool bold = false, bool italic = false) {
        QFont f(QStringLiteral("Liberation Sans Narrow"));
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(std::max(1, int(std::lround(points * 25.4 / 72 * scale_))));
        f.setBold(bold);
        f.setItalic(italic);
        f.setHintingPreference(QFont::PreferNoHinting);
        p_.setFont(f);
    }
    void text(const QRectF& box, int flags, const QString& s, const QColor& ink = kInk) {
        p_.setPen(ink);
        p_.drawText(box, flags, s);
    }
    void frame(const QRectF& box, const QColor& ink = kRule, double widthMm = 0.3) {
        p_.setPen(QPen(ink, widthMm * scale_));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(box);
    }
    void line(double x1, double y1, double x2, double y2) {
        p_.setPen(QPen(kRule, 0.3 * scale_));
        p_.drawLine(origin_ + QPointF(x1, y1) * scale_, origin_ + QPointF(x2, y2) * scale_);
    }
    double scale() const { return scale_; }

private:
    QPainter& p_;
    double scale_ = 1;
    QPointF origin_;
};

QString qs(std::string_view s) { return toQString(s); }

// An allele as the recap panel shows it: its symbol on its own colours.
void drawToken(PagePainter& page, double x, double y, const Allele& a) {
    const QRectF box = page.mm(x, y, 8.5, 6);
    QPainter& p = page.painter();
    p.setPen(Qt::NoPen);
    const QColor ground = toQColor(a.fond);
    p.setBrush(ground);
    p.drawRoundedRect(box, box.height() / 6, box.height() / 6);
    // Yellow on a pale ground is hard to read on paper: black there.
    const QColor ink = ground.lightnessF() > 0.6 && a.texte == 0xFFFF00 ? kInk : toQColor(a.texte);
    page.font(12, true);
    page.text(box, Qt::AlignCenter, qs(symbole(a)), ink);
}

// One cell of the alleles' table: two alleles side by side (a missing one left blank), and the
// look they give in small letters under them.
void drawCell(PagePainter& page, double x, double y, double w, const Allele* first, const Allele* second,
              const QString& look) {
    if (first)
        drawToken(page, x + 2, y + 1.2, *first);
    if (second)
        drawToken(page, x + 12, y + 1.2, *second);
    page.font(8.5);
    page.text(page.mm(x + 1, y + 7.6, w - 1, 4), Qt::AlignLeft | Qt::AlignVCenter, look, kSoftInk);
}

QString phenotypeText(std::optional<PhenotypeId> look) { return look ? qs(nomDuPhenotype(*look)) : QString(); }

constexpr double kTableTop = 52;
constexpr double kPortraitWidth = 70;
constexpr double kTableLeft = kMargin + kPortraitWidth + 6;
constexpr double kHeaderHeight = 7;
constexpr double kRowHeight = 12;
constexpr std::array<double, 4> kColumns{32, 24, 24, 24}; // caractère, mère, père, enfant

} // namespace

void ChildSheet::paint(QPainter& painter, const QRectF& paper) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PagePainter page(painter, paper);

    // Heading: title, family and date, and the lines the pupil fills in.
    page.font(22, true);
    page.text(page.mm(kMargin, 14, kContentWidth, 12), Qt::AlignCenter, QStringLiteral("La brassolie de l'hérédité"));
    page.font(13);
    const QString date = QLocale(QLocale::French, QLocale::France).toString(date_, QStringLiteral("d MMMM yyyy"));
    page.text(page.mm(kMargin, 27, kContentWidth, 7), Qt::AlignCenter,
              QStringLiteral("Famille %1 — %2").arg(famille_->numero).arg(date));
    page.font(13);
    page.text(page.mm(kMargin, 38, kContentWidth, 7), Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("Nom : …………………………………  Classe : …………………"));
    page.line(kMargin, 47, kMargin + kContentWidth, 47);

    // The portrait, as the family screen shows it, keeping its proportions.
    const double tableHeight = kHeaderHeight + kRowHeight * double(kNbCaracteres);
    const QRectF portraitBox = page.mm(kMargin, kTableTop, kPortraitWidth, tableHeight);
    page.frame(portraitBox);
    const QSize natural = childPortraitSize(*famille_, enfant_);
    if (natural.isEmpty()) {
        page.font(11, false, true);
        page.text(portraitBox, Qt::AlignCenter, QStringLiteral("portrait :\n%1").arg(qs(kPasEncoreChoisi)), kSoftInk);
    } else {
        QSizeF fitted = QSizeF(natural).scaled(portraitBox.size() * 0.92, Qt::KeepAspectRatio);
        QRectF target(QPointF(), fitted);
        target.moveCenter(portraitBox.center());
        paintChildPortrait(painter, target, *famille_, enfant_);
    }

    // The alleles' table: each parent's pair with the parent's look, then the child's two.
    const std::array<QString, 4> headings{QStringLiteral("Caractère"), QStringLiteral("Mère"), QStringLiteral("Père"),
                                          QStringLiteral("Enfant")};
    double x = kTableLeft;
    for (std::size_t col = 0; col < kColumns.size(); ++col) {
        const QRectF head = page.mm(x, kTableTop, kColumns[col], kHeaderHeight);
        painter.fillRect(head, kHeading);
        page.font(12, true);
        page.text(head.adjusted(page.scale(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, headings[col]);
        x += kColumns[col];
    }
    double y = kTableTop + kHeaderHeight;
    for (Caractere c : kCaracteres) {
        const GenotypeParent& mere = famille_->genotype(Parent::Mere, c);
        const GenotypeParent& pere = famille_->genotype(Parent::Pere, c);
        const bool sexe = c == Caractere::Sexe;
        x = kTableLeft;
        page.font(12, true);
        page.text(page.mm(x + 1, y, kColumns[0] - 1, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, qs(nomCaractere(c)));
        x += kColumns[0];
        // A parent's sex pair has no look of its own to write: the pair is the sex.
        drawCell(page, x, y, kColumns[1], mere.gauche.allele, mere.droite.allele,
                 sexe ? QString() : phenotypeText(mere.phenotype));
        x += kColumns[1];
        drawCell(page, x, y, kColumns[2], pere.gauche.allele, pere.droite.allele,
                 sexe ? QString() : phenotypeText(pere.phenotype));
        x += kColumns[2];
        drawCell(page, x, y, kColumns[3], enfant_.allele(c, Parent::Mere), enfant_.allele(c, Parent::Pere),
                 phenotypeText(expliquer(*famille_, enfant_, c).phenotype));
        y += kRowHeight;
        page.line(kTableLeft, y, kTableLeft + kColumns[0] + kColumns[1] + kColumns[2] + kColumns[3], y);
    }
    page.frame(page.mm(kTableLeft, kTableTop, kColumns[0] + kColumns[1] + kColumns[2] + kColumns[3], tableHeight));

    // Why: one sentence per character, from the alleles given and their dominance.
    y = kTableTop + tableHeight + 10;
    page.font(15, true);
    page.text(page.mm(kMargin, y, kContentWidth, 8), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Pourquoi ?"));
    y += 11;
    for (Caractere c : kCaracteres) {
        const Explication why = expliquer(*famille_, enfant_, c);
        page.font(13, true);
        page.text(page.mm(kMargin, y, 36, 8), Qt::AlignLeft | Qt::AlignVCenter, qs(nomCaractere(c)));
        page.font(13, false, !why.phenotype);
        page.text(page.mm(kMargin + 36, y, kContentWidth - 36, 8), Qt::AlignLeft | Qt::AlignVCenter, qs(why.phrase),
                  why.phenotype ? kInk : kSoftInk);
        y += 9;
    }
    painter.restore();
}

ChildSheet::ChildSheet(const Famille& famille, const Enfant& enfant, QDate date)
    : famille_(&famille), enfant_(enfant), date_(date) {}

QPageLayout ChildSheet::pageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

QString ChildSheet::documentName() const { return QStringLiteral("fiche-famille-%1").arg(famille_->numero); }

bool ChildSheet::writePdf(const QString& fileName) const {
    QPdfWriter writer(fileName);
    if (!writer.setPageLayout(pageLayout()))
        return false;
    writer.setTitle(documentName());
    writer.setCreator(QStringLiteral("La brassolie de l'hérédité"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    paint(painter, QRectF(0, 0, writer.width(), writer.height()));
    return painter.end();
}

} // namespace brassolie
