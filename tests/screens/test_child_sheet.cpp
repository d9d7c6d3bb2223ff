// The child's printed sheet: the page as a PDF (its text read back with pdftotext, its portrait
// seen with pdftoppm), and the ways to it from a family screen: Ctrl+P, the recap's printer
// button, and the system print dialog printing to a PDF file.
#include "application.h"
#include "childsheet.h"
#include "familytest.h"
#include "pdftext.h"
#include "sheetprinting.h"

#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace brassolie;
using namespace brassolie::test;

namespace {

struct Pick {
    Caractere caractere;
    const char* mother;
    const char* father;
};
using Picks = std::vector<Pick>;

// The first page as an image, 40 pixels to the inch.
QImage pdfImage(const QString& pdf, const QString& dir) {
    const QString stem = dir + QStringLiteral("/page");
    poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                        QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// How many pixels of the portrait's box are neither paper nor frame: the drawing.
int drawnInPortraitBox(const QImage& page) {
    // The box: 15 to 85 mm across, 52 to 155 mm down (A4 is 210 mm wide).
    const double px = page.width() / 210.0;
    int drawn = 0;
    for (int y = int(56 * px); y < int(151 * px); ++y)
        for (int x = int(19 * px); x < int(81 * px); ++x)
            drawn += qGray(page.pixel(x, y)) < 235 ? 1 : 0;
    return drawn;
}

void play(FamilyFixture& f, const QString& motherBar, const QString& fatherBar, const Picks& picks) {
    if (!motherBar.isEmpty())
        f.sex(motherBar.toStdString(), fatherBar.toStdString());
    for (const Pick& p : picks)
        f.pick(p.caractere, p.mother, p.father);
}

const QDate kDate(2026, 12, 13);

} // namespace

Q_DECLARE_METATYPE(Picks)

class TestChildSheet : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SheetPrinting::setDialog({}); }

    void sheetText_data() {
        QTest::addColumn<int>("famille");
        QTest::addColumn<QString>("motherBar");
        QTest::addColumn<QString>("fatherBar");
        QTest::addColumn<Picks>("picks");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("notYet"); // characters still « pas encore choisi »
        using enum Caractere;
        QTest::newRow("family 1 girl, whole")
            << 1 << "ChrX1" << "ChrX3"
            << Picks{{Cheveux, "AllBr", "AllChxBl2"}, {Yeux, "AllYxBl1", "AllYxBl2"}, {Nez, "AllPtNez", "AllLgNez2"},
                     {Levres, "AllLvMin", "AllLvMin3"}, {Menton, "AllMentNf", "AllMentF"},
                     {GroupeSanguin, "AllGSA", "AllGSO1"}, {Rhesus, "AllRhesusM1", "AllRhesusM2"}}
            << QStringList{"Famille 1 — 13 décembre 2026", "X de la mère et X du père : fille",
                           "Br de la mère domine bl du père : cheveux bruns", "deux allèles b : yeux bleus",
                           "Pt de la mère domine lg du père : nez petit", "deux allèles m : lèvres minces",
                           "F du père domine nf de la mère : menton fendu",
                           "A de la mère domine O du père : groupe sanguin A", "deux allèles - : groupe rhésus -"}
            << 0;
        QTest::newRow("family 2 girl, two nf and AB")
            << 2 << "ChrX2" << "ChrX3"
            << Picks{{Menton, "AllMentNf", "AllMentNf3"}, {GroupeSanguin, "AllGSA", "AllGSO1"}}
            << QStringList{"Famille 2 — 13 décembre 2026", "deux allèles nf : menton non fendu",
                           "A et B sont codominants : groupe sanguin AB"}
            << 5;
        QTest::newRow("family 2, nothing chosen")
            << 2 << "" << "" << Picks{} << QStringList{"Famille 2 — 13 décembre 2026"} << 8;
    }

    // Everything the pupil reads on the page, for the child on screen.
    void sheetText() {
        QFETCH(int, famille);
        QFETCH(QString, motherBar);
        QFETCH(QString, fatherBar);
        QFETCH(Picks, picks);
        QFETCH(QStringList, lines);
        QFETCH(int, notYet);
        FamilyFixture f(famille);
        play(f, motherBar, fatherBar, picks);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("fiche.pdf"));
        QVERIFY(ChildSheet(f.window()->famille(), f.window()->enfant(), kDate).writePdf(pdf));
        if (const QString shots = qEnvironmentVariable("BRASSOLIE_SHOTS_DIR"); !shots.isEmpty())
            QFile::copy(pdf, shots + QStringLiteral("/fiche-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-'));
        const QString text = pdfText(pdf);
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        for (const QString& line : QStringList{"La brassolie de l'hérédité", "Nom :", "Classe :", "Pourquoi ?"} + lines)
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in: ") + text));
        QCOMPARE(text.count(QStringLiteral("pas encore choisi")), notYet + (motherBar.isEmpty() ? 1 : 0));
        // One page, A4.
        const QByteArray info = poppler(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(QString::fromUtf8(info).contains(QRegularExpression(QStringLiteral("Pages: +1\\n"))), info.constData());
        QVERIFY2(info.contains("(A4)"), info.constData());
        // Drawn with vectors: no picture embedded.
        const QList<QByteArray> images = poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split('\n');
        QVERIFY2(images.size() <= 3, images.join('\n').constData());
        // The portrait is there once the sex is decided, and the box is empty before.
        const QImage page = pdfImage(pdf, dir.path());
        QVERIFY(!page.isNull());
        const int drawn = drawnInPortraitBox(page);
        if (motherBar.isEmpty())
            QVERIFY2(drawn < 400, qPrintable(QString::number(drawn)));
        else
            QVERIFY2(drawn > 1500, qPrintable(QString::number(drawn)));
    }

    // Ctrl+P on the screen and the printer button of the recap panel both print this child.
    void printCommands_data() {
        QTest::addColumn<bool>("button");
        QTest::newRow("Ctrl+P") << false;
        QTest::newRow("CmdImprimer") << true;
    }
    void printCommands() {
        QFETCH(bool, button);
        QTemporaryDir dir;
        QStringList asked;
        const QString pdf = dir.filePath(QStringLiteral("fiche.pdf"));
        SheetPrinting::setDialog([&](QWidget* parent, const QString& name, SheetPrinting::Print print) {
            asked << parent->objectName() + QLatin1Char(' ') + name;
            QPdfWriter writer(pdf);
            writer.setPageLayout(ChildSheet::pageLayout());
            print(writer, QRectF(0, 0, writer.width(), writer.height()));
        });
        FamilyFixture f(2);
        f.sex("ChrX1", "ChrY");
        f.pick(Caractere::Cheveux, "AllBr", "AllChxBl3");
        if (button) {
            f.clickOn("CmdRecap");
            f.clickOn("CmdImprimer");
        } else {
            QTest::keyClick(f.window()->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        }
        QCOMPARE(asked, QStringList{"FrmParents2 fiche-famille-2"});
        QVERIFY(pdfText(pdf).contains(QStringLiteral("Br du père domine rx de la mère : cheveux bruns")));
        // The screen plays on.
        if (button)
            f.clickOn("Command1");
        f.pick(Caractere::Nez, "AllPtNez", "AllLgNez3");
        QVERIFY(f.window()->enfant().phenotype(Caractere::Nez).has_value());
    }

    // The button sits at the top of the panel's column at each of its three heights, and covers
    // none of the screen's own buttons, which the panel hides as before.
    void printButtonOnThePanel_data() { addFamilyRows(); }
    void printButtonOnThePanel() {
        QFETCH(int, famille);
        FamilyFixture f(famille);
        auto* button = f.get<ColourButton>("CmdImprimer");
        QVERIFY(!button->isVisible());
        f.clickOn("CmdRecap");
        QCOMPARE(button->mapTo(f.window(), QPoint(0, 0)), QPoint(728, 16));
        QCOMPARE(button->size(), QSize(41, 33));
        QCOMPARE(button->toolTip(), QStringLiteral("imprimer la fiche"));
        QCOMPARE(button->accessibleName(), QStringLiteral("imprimer la fiche"));
        QCOMPARE(button->colour(), QColor(0x80, 0x80, 0xFF));
        const QRect at(728, 16, 41, 33);
        for (const char* own : {"CmdRetour", "CmdFin", "CmdRecap", "Command2", "CmdVoir", "CmdCacher", "Command1"})
            QVERIFY2(!f.get(own)->geometry().intersects(at), own);
        for (const char* height : {"CmdVoir", "CmdCacher"}) {
            f.clickOn(height);
            QCOMPARE(topmostAt(f.window(), at.center()), button);
        }
        // Its hover colour stays until the pointer crosses the panel's own surface.
        moveTo(f.window(), at.center());
        QCOMPARE(button->colour(), QColor(0x00, 0x00, 0xFF));
        moveTo(f.window(), f.get(kRecapPanel)->mapTo(f.window(), QPoint(60, 40)));
        QCOMPARE(button->colour(), QColor(0x80, 0x80, 0xFF));
    }

    // The system's dialog: window-modal over the screen, printing to the PDF file named in it;
    // and a dialog left open goes with its screen.
    void systemDialog() {
#ifdef Q_OS_WIN
        QSKIP("Windows' print and file dialogs are the system's own, not Qt's widgets: the Windows "
              "end-to-end test prints through them");
#endif
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("depuis-le-dialogue.pdf"));
        FamilyFixture f(1);
        f.sex("ChrX1", "ChrY");
        f.pick(Caractere::Levres, "AllLvMin", "AllLvMin2");
        for (int round = 0; round < 2; ++round) {
            f.clickOn("CmdRecap");
            f.clickOn("CmdImprimer");
            auto* dialog = f.window()->findChild<QPrintDialog*>();
            QVERIFY(dialog);
            QTRY_VERIFY(dialog->isVisible());
            QCOMPARE(dialog->windowModality(), Qt::WindowModal);
            if (round == 1) {
                // Closing the screen takes the open dialog with it.
                QPointer<QPrintDialog> left = dialog;
                f.window()->close();
                settle();
                QVERIFY(left.isNull());
                return;
            }
            auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(fileName);
            fileName->setText(pdf);
            dialog->accept();
            settle();
            QVERIFY(QFile::exists(pdf));
            QVERIFY(pdfText(pdf).contains(QStringLiteral("deux allèles m : lèvres minces")));
            f.clickOn("Command1");
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    QApplication::setQuitOnLastWindowClosed(false);
    TestChildSheet t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_child_sheet.moc"
