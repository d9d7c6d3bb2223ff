/*
 * Paints a one-page worksheet for one child on any painter: a heading with the family's number and
 * a date in French, the child's portrait fitted beside a table of each parent's allele pairs and
 * the child's two alleles for every character, then one explanation sentence per character.
 * Positions are given in millimetres and turned into painter coordinates by PagePainter, so the
 * same paint() draws the page for writePdf() and for any other paint device. The sheet keeps the
 * family's address, so the family must outlive it.
 */
#include "childsheet.h"

#include "childportrait.h"
#include "controls.h"
#include "explication.h"
#include "pagepainter.h"

#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <array>

namespace brassolie {

namespace {

const QColor kInk = PagePainter::kInk;
constexpr double kMargin = 15;
// All geometry is in millimetres; the content spans the page width less 15 mm on each side.
constexpr double kContentWidth = kPageWidth - 2 * kMargin;

const QColor kSoftInk(64, 64, 64);
const QColor kHeading(0xE0, 0xE0, 0xF0);

QString qs(std::string_view s) { return toQString(s); }

// One cell of the alleles' table: two alleles side by side (a missing one left blank), and the
// look they give in small letters under them.
void drawCell(PagePainter& page, double x, double y, double w, const Allele* first, const Allele* second,
              const QString& look) {
    // A null allele leaves its slot blank; the second allele's token sits 10 mm to the right of
    // the first.
    if (first)
        page.token(x + 2, y + 1.2, *first);
    if (second)
        page.token(x + 12, y + 1.2, *second);
    page.font(8.5);
    // The look's line starts 7.6 mm below the row's top, under the tokens.
    page.text(page.mm(x + 1, y + 7.6, w - 1, 4), Qt::AlignLeft | Qt::AlignVCenter, look, kSoftInk);
}

QString phenotypeText(std::optional<PhenotypeId> look) { return look ? qs(nomDuPhenotype(*look)) : QString(); }

constexpr double kTableTop = 52;
constexpr double kPortraitWidth = 70;
// The table starts 6 mm to the right of the portrait box: 15 + 70 + 6 = 91 mm from the page's left
// edge.
constexpr double kTableLeft = kMargin + kPortraitWidth + 6;
constexpr double kHeaderHeight = 7;
constexpr double kRowHeight = 12;
// Column widths add up to 104 mm, so the table's right edge lies at 91 + 104 = 195 mm.
constexpr std::array<double, 4> kColumns{32, 24, 24, 24}; // caractère, mère, père, enfant

} // namespace

void ChildSheet::paint(QPainter& painter, const QRectF& paper) const {
    // Saved here and restored at the end, so the render hints set below do not stay on the
    // caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PagePainter page(painter, paper);

    // Heading: title, family and date, and the lines the pupil fills in.
    page.font(22, true);
    page.text(page.mm(kMargin, 14, kContentWidth, 12), Qt::AlignCenter, QStringLiteral("La brassolie de l'hérédité"));
    page.font(13);
    // The date is written in French whatever the system's locale, as the day, the month's French
    // name and the four-digit year.
    const QString date = QLocale(QLocale::French, QLocale::France).toString(date_, QStringLiteral("d MMMM yyyy"));
    page.text(page.mm(kMargin, 27, kContentWidth, 7), Qt::AlignCenter,
              QStringLiteral("Famille %1 — %2").arg(famille_->numero).arg(date));
    page.font(13);
    page.text(page.mm(kMargin, 38, kContentWidth, 7), Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("Nom : …………………………………  Classe : …………………"));
    page.line(kMargin, 47, kMargin + kContentWidth, 47);

    // The portrait, as the family screen shows it, keeping its proportions.
    const double tableHeight = kHeaderHeight + kRowHeight * double(kNbCaracteres);
    // The portrait box is as tall as the table: a 7 mm header plus 12 mm for each character.
    const QRectF portraitBox = page.mm(kMargin, kTableTop, kPortraitWidth, tableHeight);
    page.frame(portraitBox);
    const QSize natural = childPortraitSize(*famille_, enfant_);
    // An undecided sex gives an empty natural size, so a text in soft ink takes the portrait's
    // place.
    if (natural.isEmpty()) {
        page.font(11, false, true);
        page.text(portraitBox, Qt::AlignCenter, QStringLiteral("portrait :\n%1").arg(qs(kPasEncoreChoisi)), kSoftInk);
    } else {
        // The portrait keeps its own proportions within 92% of the box and is centred in it, so in
        // the 70 mm wide box it is at most 64.4 mm wide.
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
        // The sex row is singled out because the parents' cells leave their look blank for it.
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
        // The child's cell shows the allele from the mother first, then the one from the father,
        // with the look that expliquer() gives, the same result the sentences below use.
        drawCell(page, x, y, kColumns[3], enfant_.allele(c, Parent::Mere), enfant_.allele(c, Parent::Pere),
                 phenotypeText(expliquer(*famille_, enfant_, c).phenotype));
        y += kRowHeight;
        // A rule under each row; the frame drawn after the loop closes the table's outer edge.
        page.line(kTableLeft, y, kTableLeft + kColumns[0] + kColumns[1] + kColumns[2] + kColumns[3], y);
    }
    page.frame(page.mm(kTableLeft, kTableTop, kColumns[0] + kColumns[1] + kColumns[2] + kColumns[3], tableHeight));

    // Why: one sentence per character, from the alleles given and their dominance.
    y = kTableTop + tableHeight + 10;
    page.font(15, true);
    page.text(page.mm(kMargin, y, kContentWidth, 8), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Pourquoi ?"));
    // Below the heading, each sentence takes 9 mm.
    y += 11;
    for (Caractere c : kCaracteres) {
        const Explication why = expliquer(*famille_, enfant_, c);
        page.font(13, true);
        page.text(page.mm(kMargin, y, 36, 8), Qt::AlignLeft | Qt::AlignVCenter, qs(nomCaractere(c)));
        // A character with no look yet is set apart: the font call gets its third flag and the
        // sentence is written in soft ink.
        page.font(13, false, !why.phenotype);
        page.text(page.mm(kMargin + 36, y, kContentWidth - 36, 8), Qt::AlignLeft | Qt::AlignVCenter, qs(why.phrase),
                  why.phenotype ? kInk : kSoftInk);
        y += 9;
    }
    painter.restore();
}

ChildSheet::ChildSheet(const Famille& famille, const Enfant& enfant, QDate date)
    : famille_(&famille), enfant_(enfant), date_(date) {}

QPageLayout ChildSheet::pageLayout() { return PagePainter::pageLayout(); }

QString ChildSheet::documentName() const { return QStringLiteral("fiche-famille-%1").arg(famille_->numero); }

bool ChildSheet::writePdf(const QString& fileName) const {
    QPdfWriter writer(fileName);
    // If the writer refuses the layout, the call fails before any page is begun.
    if (!writer.setPageLayout(pageLayout()))
        return false;
    writer.setTitle(documentName());
    writer.setCreator(QStringLiteral("La brassolie de l'hérédité"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The paper is the writer's page in its own device units, so PagePainter maps millimetres onto
    // the writer's resolution.
    paint(painter, QRectF(0, 0, writer.width(), writer.height()));
    // The result is that of end(), which finishes the document.
    return painter.end();
}

} // namespace brassolie
