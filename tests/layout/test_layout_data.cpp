// The family screens' layouts checked as data, without building a widget: structure, pictures,
// stacking, initial state, and every text against the heredity model.
#include "controlrecord.h"
#include "heredite.h"
#include "layoutcheck.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <optional>

using namespace brassolie;

namespace {

// Turns a model or table name into a QString through UTF-8, giving the length explicitly because a
// string_view need not end in a null; every comparison with Qt strings and every failure message
// in the tests goes through it.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The width a control placed directly on the window must fit in, used by structure(); a control
// inside a container is checked against that container's width and height instead.
constexpr int kLargeur = 800;
constexpr int kHauteur = 609; // the recap panel is 609 px high at first

// Linear search for the first control with this name, returning its position in the table. Tests
// read that position as the stacking rank: a larger index lies above a smaller one. A duplicated
// name yields its first occurrence; structure() reports duplicates separately.
std::optional<qsizetype> indexOf(const ScreenLayout& layout, std::string_view name) {
    const auto it = std::find_if(layout.controls.begin(), layout.controls.end(),
                                 [&](const ControlRecord& c) { return c.name == name; });
    if (it == layout.controls.end())
        return std::nullopt;
    return qsizetype(it - layout.controls.begin());
}

// Stops the whole test run through qFatal when the name is absent, rather than failing one test,
// so it is meant for names the model or the test is sure to find.
const ControlRecord& control(const ScreenLayout& layout, std::string_view name) {
    const auto i = indexOf(layout, name);
    if (!i)
        qFatal("no control %s on %s", qPrintable(qs(name)), qPrintable(qs(layout.name)));
    return layout.controls[std::size_t(*i)];
}

// Same lookup as control(), but it hands back the index, the stacking rank that stacking() and the
// layer tests compare.
qsizetype rank(const ScreenLayout& layout, std::string_view name) {
    const auto i = indexOf(layout, name);
    if (!i)
        qFatal("no control %s on %s", qPrintable(qs(name)), qPrintable(qs(layout.name)));
    return *i;
}

// An empty container name means the control is a child of the window itself, so its coordinates
// are relative to the 800 x 609 client area.
bool onWindow(const ControlRecord& c) { return c.container.empty(); }

// Signed like the indices it is compared with, and also used as the past-the-end start value when
// a test looks for the lowest rank.
qsizetype count(const ScreenLayout& layout) { return qsizetype(layout.controls.size()); }

// Every picture the program draws, by asset name.
const QSet<QString>& knownAssets() {
    // Built once. pictures() requires this set to equal the set of assets the layouts use, so an
    // asset added to a layout needs its name here, and a name left here that no layout uses also
    // fails.
    static const QSet<QString> names{
        "fond-famille1", "fond-famille2",
        "fille", "garcon",
        "fille-bruns", "fille-blonds", "fille-roux", "garcon-bruns", "garcon-blonds", "garcon-roux",
        "PctYokYxBlG", "PctYokYxBlD", "PctYokYxMarG", "PctYokYxMarD", "PctYokPtNez", "PctYokLgNez",
        "PctYokLvMin", "PctYokLvEp", "PctYokMentFend",
        "PctTintYxBl", "PctTintYxMar", "PctTintPtNez", "PctTintLgNez", "PctTintLvMin", "PctTintLvEp",
        "PctTintMentFend",
        "icone-couple", "icone-homme", "icone-feu-vert", "icone-feu-rouge", "icone-stop",
        "icone-livre-ouvert", "icone-livre-ferme", "icone-fratrie", "icone-imprimante", "icone-echiquier",
        "icone-cible", "icone-arbre",
    };
    return names;
}

// One data row per family number in kFamilles, named e.g. "famille 2", shared by every slot whose
// _data function calls it so those tests run once per family.
void addFamilyRows() {
    QTest::addColumn<int>("numero");
    for (int n : kFamilles)
        QTest::newRow(qPrintable(QStringLiteral("famille %1").arg(n))) << n;
}

// The controls a pupil can click: the click zones, and from the model every way to a pair
// (parent labels) and every allele label (the sex bars are their own allele labels).
QSet<QString> reactiveControls(const ScreenLayout& layout, const Famille& f) {
    // Gathers the click zones from the table, then, for each parent and character, the model's way
    // to the pair and both allele labels; the set absorbs names given twice, such as sex bars that
    // are their own allele labels.
    QSet<QString> names;
    for (const ControlRecord& c : layout.controls)
        if (c.kind == ControlKind::ClickZone)
            names.insert(qs(c.name));
    for (Parent p : kParents)
        for (Caractere car : kCaracteres) {
            const GenotypeParent& g = f.genotype(p, car);
            names << qs(g.acces) << qs(g.gauche.etiquette) << qs(g.droite.etiquette);
        }
    return names;
}

} // namespace

// Each slot paired with a _data function runs once per family row and reads the family through
// QFETCH; the other slots check both families themselves.
class TestLayoutData : public QObject {
    Q_OBJECT

private slots:
    void structure_data() { addFamilyRows(); }
    void structure();
    void namesTheRulesUse_data() { addFamilyRows(); }
    void namesTheRulesUse();
    void misspeltNameReported_data();
    void misspeltNameReported();
    void sameControlsOnBothScreens();
    void pictures();
    void pictureFiles();
    void stacking_data() { addFamilyRows(); }
    void stacking();
    void characterLayersOnFamily1();
    void allelesAboveBarsOnFamily2();
    void initialState_data() { addFamilyRows(); }
    void initialState();
    void alleleLabels_data() { addFamilyRows(); }
    void alleleLabels();
    void parentWordings_data() { addFamilyRows(); }
    void parentWordings();
    void recapPanel_data() { addFamilyRows(); }
    void recapPanel();
};

// Every control the model, the click rules and the commands reach by name is in the table,
// of the kind they use it as.
void TestLayoutData::namesTheRulesUse() {
    QFETCH(int, numero);
    const Famille& f = familleNumero(numero);
    const std::vector<std::string> problems = layoutProblems(familyLayout(f), f);
    QStringList lines;
    // Every problem goes into the failure message, one per line, so a broken table shows all its
    // faults at once rather than the first.
    for (const std::string& p : problems)
        lines << QString::fromStdString(p);
    QVERIFY2(problems.empty(), qPrintable(lines.join(QLatin1Char('\n'))));
}

// A table with one fault is reported, naming the control.
void TestLayoutData::misspeltNameReported_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("rename");   // new name, or "" to keep it
    QTest::addColumn<QString>("container"); // new container, or "" to keep it
    QTest::addColumn<QString>("expected");  // in the report
    // Each row either renames one control or moves it to another container; the expected text only
    // has to occur somewhere in the report. The last row keeps CmdVoir's name and sends it to a
    // container that does not exist.
    QTest::newRow("allele label") << "AllBr" << "AllBrr" << "" << "\"AllBr\" is not in the layout table";
    QTest::newRow("way to a pair") << "ImgYxPere" << "ImgYeuxPere" << "" << "\"ImgYxPere\"";
    QTest::newRow("recap token") << "AlGSO1" << "AlGS01" << "" << "\"AlGSO1\"";
    QTest::newRow("result label") << "LblGSFille" << "LblGsFille" << "" << "\"LblGSFille\"";
    QTest::newRow("command") << "CmdRecap" << "CmdRecapp" << "" << "command button \"CmdRecap\"";
    QTest::newRow("container") << "CmdVoir" << "" << "FrmRecapp" << "container of CmdVoir \"FrmRecapp\"";
}

void TestLayoutData::misspeltNameReported() {
    QFETCH(QString, control);
    QFETCH(QString, rename);
    QFETCH(QString, container);
    QFETCH(QString, expected);
    const Famille& f = familleNumero(1);
    const ScreenLayout& original = familyLayout(f);
    // A copy of the records, so the faulty table is built without touching the shared layout that
    // the other tests read.
    std::vector<ControlRecord> records(original.controls.begin(), original.controls.end());
    const std::string newName = rename.toStdString(), newContainer = container.toStdString();
    // Makes the row fail plainly when its control is not in family 1's table, rather than through
    // a report that merely lacks the expected text.
    bool found = false;
    for (ControlRecord& r : records) {
        if (qs(r.name) != control)
            continue;
        found = true;
        if (!newName.empty())
            r.name = newName;
        if (!newContainer.empty())
            r.container = newContainer;
    }
    QVERIFY(found);
    // The faulty table keeps the real screen's name and background, so the change to the records
    // is the only thing that differs.
    const ScreenLayout faulty{.name = original.name, .background = original.background, .controls = records};
    QStringList report;
    for (const std::string& p : layoutProblems(faulty, f))
        report << QString::fromStdString(p);
    // A substring search over the joined report; on failure the whole report is printed.
    QVERIFY2(report.join(QLatin1Char('\n')).contains(expected), qPrintable(report.join(QLatin1Char('\n'))));
}

// Names are unique, containers exist and come first, every rectangle lies inside the client
// area or its container, and each kind carries what its builder needs.
void TestLayoutData::structure() {
    QFETCH(int, numero);
    const ScreenLayout& layout = familyLayout(familleNumero(numero));
    const Famille& f = familleNumero(numero);
    // For example, family 2's screen must be named FrmParents2.
    QCOMPARE(qs(layout.name), QStringLiteral("FrmParents%1").arg(numero));

    // Computed once for the pointer check at the end of the loop.
    const QSet<QString> reactive = reactiveControls(layout, f);
    QSet<QString> seen;
    for (qsizetype i = 0; i < count(layout); ++i) {
        const ControlRecord& c = layout.controls[std::size_t(i)];
        const QString name = qs(c.name);
        QVERIFY2(!name.isEmpty(), qPrintable(QStringLiteral("control #%1 has no name").arg(i)));
        QVERIFY2(!seen.contains(name), qPrintable(name + " appears twice"));
        seen.insert(name);

        // Bounds start as the client area and, for a contained control, become the container's
        // size, since its x and y are relative to that container. On the window, a control at x
        // 700 and 120 wide reaches 820 and fails against 800.
        int width = kLargeur, height = kHauteur;
        if (!onWindow(c)) {
            const auto at = indexOf(layout, c.container);
            QVERIFY2(at.has_value(), qPrintable(name + ": no container " + qs(c.container)));
            // The container must come earlier in the table than the control it holds.
            QVERIFY2(*at < i, qPrintable(name + " comes before its container"));
            const ControlRecord& box = layout.controls[std::size_t(*at)];
            QVERIFY2(box.kind == ControlKind::Panel || box.kind == ControlKind::Picture,
                     qPrintable(name + ": its container is neither a panel nor a picture"));
            width = box.w;
            height = box.h;
        }
        QVERIFY2(c.w > 0 && c.h > 0, qPrintable(name + " is empty"));
        QVERIFY2(c.x >= 0 && c.y >= 0 && c.x + c.w <= width && c.y + c.h <= height,
                 qPrintable(QStringLiteral("%1 (%2, %3, %4, %5) leaves its %6 x %7 container")
                                .arg(name).arg(c.x).arg(c.y).arg(c.w).arg(c.h).arg(width).arg(height)));

        // Exactly the pictures and buttons name a picture: the equality fails both for a drawn
        // kind without one and for any other kind that has one.
        const bool drawn = c.kind == ControlKind::Picture || c.kind == ControlKind::Button;
        QVERIFY2(drawn == !c.picture.empty(), qPrintable(name + ": picture set on the wrong kind"));
        if (c.kind == ControlKind::Label || c.kind == ControlKind::Panel)
            QVERIFY2(c.back != kNoColour && c.fore != kNoColour, qPrintable(name + " lacks a colour"));
        // Click zones and pictures must carry no background colour, so what lies under them shows
        // through.
        if (c.kind == ControlKind::ClickZone || c.kind == ControlKind::Picture)
            QVERIFY2(c.back == kNoColour, qPrintable(name + " must stay transparent"));
        if (c.kind == ControlKind::ClickZone || c.kind == ControlKind::Button)
            QVERIFY2(!c.tooltip.empty(), qPrintable(name + " has no tooltip"));
        if (c.kind == ControlKind::Button) {
            // A button needs a background and a hover colour, and the two must differ.
            QVERIFY2(c.back != kNoColour && c.hover != kNoColour && c.hover != c.back,
                     qPrintable(name + " lacks its hover colours"));
            // CmdVoir goes with the panel even where it is a control of the window.
            const bool panelGroup = c.container == kRecapPanel || c.name == "CmdVoir";
            QVERIFY2(qs(c.hoverGroup) == (panelGroup ? qs(kRecapPanel) : QString()),
                     qPrintable(name + " is restored by the wrong background"));
        } else {
            QVERIFY2(c.hoverGroup.empty() && c.hover == kNoColour, qPrintable(name + " has hover colours"));
        }
        // Checked both ways: a clickable control without the no-drop pointer fails, and so does a
        // control that shows it without being clickable.
        QVERIFY2((c.pointer == Pointer::NoDrop) == reactive.contains(name),
                 qPrintable(name + ": the no-drop cursor belongs to exactly the controls a pupil clicks"));
    }
}

// Both screens are built from one design: same names and kinds, save the few known exceptions.
void TestLayoutData::sameControlsOnBothScreens() {
    QHash<QString, const ControlRecord*> un, deux;
    for (const ControlRecord& c : familyLayout(familleNumero(1)).controls)
        un.insert(qs(c.name), &c);
    for (const ControlRecord& c : familyLayout(familleNumero(2)).controls)
        deux.insert(qs(c.name), &c);

    // Removing each screen's names from the other's leaves the names found on one screen only,
    // which must be exactly the known pairs.
    QSet<QString> seulement1(un.keyBegin(), un.keyEnd()), seulement2(deux.keyBegin(), deux.keyEnd());
    seulement1.subtract(QSet<QString>(deux.keyBegin(), deux.keyEnd()));
    seulement2.subtract(QSet<QString>(un.keyBegin(), un.keyEnd()));
    QCOMPARE(seulement1, (QSet<QString>{"AllYxMar", "Label2"}));
    QCOMPARE(seulement2, (QSet<QString>{"AllYxBl4", "Label21"}));

    // Names found on one screen only are skipped; the others must keep their kind, and their
    // container too, except CmdVoir.
    for (auto it = un.cbegin(); it != un.cend(); ++it) {
        const ControlRecord* autre = deux.value(it.key());
        if (!autre)
            continue;
        QVERIFY2(it.value()->kind == autre->kind, qPrintable(it.key() + " changes kind"));
        if (it.key() != "CmdVoir")
            QVERIFY2(it.value()->container == autre->container, qPrintable(it.key() + " changes container"));
    }
    // CmdVoir lies on the window on family 1 and inside the recap panel on family 2.
    QCOMPARE(qs(un.value("CmdVoir")->container), QString());
    QCOMPARE(qs(deux.value("CmdVoir")->container), qs(kRecapPanel));
}

// Every picture named is a known one, every known one is used, and a picture drawn at several
// places has one size everywhere.
void TestLayoutData::pictures() {
    QSet<QString> used;
    QHash<QString, QSize> sizes;
    for (int n : kFamilles) {
        const ScreenLayout& layout = familyLayout(familleNumero(n));
        // Backgrounds count as used, so each background asset must appear in the known set and the
        // comparison at the end sees it.
        used.insert(qs(layout.background));
        for (const ControlRecord& c : layout.controls) {
            if (c.picture.empty())
                continue;
            const QString asset = qs(c.picture);
            QVERIFY2(knownAssets().contains(asset), qPrintable(qs(c.name) + ": unknown picture " + asset));
            used.insert(asset);
            // Sizes are compared only for picture controls; a button's icon is not held to its
            // button's rectangle.
            if (c.kind != ControlKind::Picture)
                continue;
            const QSize size(c.w, c.h);
            // When the asset is first met, value() returns the size passed in, so the first
            // occurrence passes and records its size for the later ones.
            const QSize first = sizes.value(asset, size);
            QVERIFY2(first == size, qPrintable(QStringLiteral("%1 on family %2 draws %3 at another size")
                                                   .arg(qs(c.name)).arg(n).arg(asset)));
            sizes.insert(asset, size);
        }
    }
    // Equality catches unused known assets, as well as unknown ones already reported above.
    QCOMPARE(used, knownAssets());
    QCOMPARE(qs(familyLayout(familleNumero(1)).background), QStringLiteral("fond-famille1"));
    QCOMPARE(qs(familyLayout(familleNumero(2)).background), QStringLiteral("fond-famille2"));
}

// Once the pictures are drawn, every one the layouts name is there, drawn at the size it is
// shown at (icons 32 x 32, backgrounds 800 x 600).
void TestLayoutData::pictureFiles() {
    // The size each file must declare: 800 x 600 for backgrounds, 32 x 32 for a button's icon, the
    // control's rectangle for a picture. An asset met twice keeps its last size; pictures() checks
    // that both sizes agree.
    QHash<QString, QSize> expected;
    for (int n : kFamilles) {
        const ScreenLayout& layout = familyLayout(familleNumero(n));
        expected.insert(qs(layout.background), QSize(800, 600));
        for (const ControlRecord& c : layout.controls)
            if (!c.picture.empty())
                expected.insert(qs(c.picture), c.kind == ControlKind::Button ? QSize(32, 32) : QSize(c.w, c.h));
    }

    const QDir dir(QStringLiteral(BRASSOLIE_ASSETS_DIR));
    QStringList missing;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QFile file(dir.filePath(it.key() + QStringLiteral(".svg")));
        if (!file.open(QIODevice::ReadOnly)) {
            missing << it.key();
            continue;
        }
        // Skips to the first start element, which must be the svg root, then reads its width and
        // height as whole numbers; a width written as "32px" does not parse as an integer, reads
        // as 0 and fails.
        QXmlStreamReader svg(&file);
        while (!svg.atEnd() && !svg.isStartElement())
            svg.readNext();
        QCOMPARE(svg.name(), QStringLiteral("svg"));
        const QSize drawn(svg.attributes().value("width").toInt(), svg.attributes().value("height").toInt());
        QVERIFY2(drawn == it.value(), qPrintable(QStringLiteral("%1.svg is %2 x %3, shown at %4 x %5")
                                                     .arg(it.key()).arg(drawn.width()).arg(drawn.height())
                                                     .arg(it.value().width()).arg(it.value().height())));
    }
    // With no file found at all the test is skipped; as soon as some exist, every missing one is a
    // failure, listed in sorted order.
    if (missing.size() == expected.size())
        QSKIP("no picture drawn yet in " BRASSOLIE_ASSETS_DIR);
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable("missing pictures: " + missing.join(QStringLiteral(", "))));
}

// Pictures, buttons and the panel lie above every label and zone; the panel lies above the
// window's pictures and buttons (on family 1 except CmdVoir and Command2); each part picture
// lies above its face.
void TestLayoutData::stacking() {
    QFETCH(int, numero);
    const ScreenLayout& layout = familyLayout(familleNumero(numero));

    // Sentinels: with no label or zone on the window, -1 is below any index; with no raised
    // control, count() is above any.
    qsizetype highestFlat = -1, lowestRaised = count(layout);
    for (qsizetype i = 0; i < count(layout); ++i) {
        const ControlRecord& c = layout.controls[std::size_t(i)];
        if (!onWindow(c))
            continue;
        // Contained controls are not counted; the comparison is only among the window's own
        // controls.
        if (c.kind == ControlKind::Label || c.kind == ControlKind::ClickZone)
            highestFlat = i;
        else
            lowestRaised = std::min(lowestRaised, i);
    }
    QVERIFY2(highestFlat < lowestRaised, "a label or click zone lies above a picture, button or the panel");

    const qsizetype panneau = rank(layout, kRecapPanel);
    for (qsizetype i = 0; i < count(layout); ++i) {
        const ControlRecord& c = layout.controls[std::size_t(i)];
        if (!onWindow(c) || c.name == kRecapPanel || c.kind == ControlKind::Label || c.kind == ControlKind::ClickZone)
            continue;
        // Only on family 1, CmdVoir and Command2 must come after the panel; every other window
        // picture or button must come before it, on both families.
        const bool overPanel = numero == 1 && (c.name == "CmdVoir" || c.name == "Command2");
        QVERIFY2((i > panneau) == overPanel,
                 qPrintable(qs(c.name) + (overPanel ? " must lie above the panel" : " must lie below the panel")));
    }

    const qsizetype fille = rank(layout, "PctFille"), garcon = rank(layout, "PctGarcon");
    for (qsizetype i = 0; i < count(layout); ++i) {
        const ControlRecord& c = layout.controls[std::size_t(i)];
        if (c.kind != ControlKind::Picture || !onWindow(c))
            continue;
        // Chosen by asset prefix, not by control name: girl's part pictures above PctFille, boy's
        // above PctGarcon.
        if (c.picture.starts_with("PctYok"))
            QVERIFY2(i > fille, qPrintable(qs(c.name) + " lies under the girl's face"));
        if (c.picture.starts_with("PctTint"))
            QVERIFY2(i > garcon, qPrintable(qs(c.name) + " lies under the boy's face"));
    }
    // This part picture is a child of the girl's face, so the onWindow filter above leaves it out
    // of the rank check.
    QCOMPARE(qs(control(layout, "PctYokMentFend").container), QStringLiteral("PctFille"));
}

// Family 1: one layer per character, in the model's order from the sex bars (lowest) up to
// Rhesus, each allele label directly above its own bar.
void TestLayoutData::characterLayersOnFamily1() {
    const ScreenLayout& layout = familyLayout(familleNumero(1));
    const Famille& f = familleNumero(1);
    // The highest rank used by the characters already checked; each character's lowest rank must
    // exceed it. If the characters before span indices 10 to 17, the next one must start at 18 or
    // later.
    qsizetype topOfLowerLayers = -1;
    for (Caractere car : kCaracteres) {
        qsizetype low = count(layout), high = -1;
        for (Parent p : kParents)
            for (const AlleleSurBarre* a : {&f.genotype(p, car).gauche, &f.genotype(p, car).droite}) {
                const qsizetype barre = rank(layout, a->barre), etiquette = rank(layout, a->etiquette);
                // Sex bars are their own labels, so only the other characters must have each label
                // right after its bar.
                if (car != Caractere::Sexe)
                    QVERIFY2(etiquette == barre + 1, qPrintable(qs(a->etiquette) + " is not directly above its bar"));
                low = std::min({low, barre, etiquette});
                high = std::max({high, barre, etiquette});
            }
        QVERIFY2(low > topOfLowerLayers,
                 qPrintable(QStringLiteral("character %1 is not above the characters before it").arg(int(car))));
        topOfLowerLayers = high;
    }
}

// Family 2: every allele label above every bar, the sex bars above the other bars.
void TestLayoutData::allelesAboveBarsOnFamily2() {
    const ScreenLayout& layout = familyLayout(familleNumero(2));
    const Famille& f = familleNumero(2);
    qsizetype topBar = -1, lowestLabel = count(layout), topCharacterBar = -1,
              lowestSexBar = count(layout);
    for (Parent p : kParents)
        for (Caractere car : kCaracteres)
            for (const AlleleSurBarre* a : {&f.genotype(p, car).gauche, &f.genotype(p, car).droite}) {
                const qsizetype barre = rank(layout, a->barre);
                topBar = std::max(topBar, barre);
                // Only the character labels count toward lowestLabel, so the sex bars must lie
                // above the other bars without any label rule of their own.
                if (car == Caractere::Sexe) {
                    lowestSexBar = std::min(lowestSexBar, barre);
                } else {
                    topCharacterBar = std::max(topCharacterBar, barre);
                    lowestLabel = std::min(lowestLabel, rank(layout, a->etiquette));
                }
            }
    QVERIFY2(topBar < lowestLabel, "a chromosome bar lies above an allele label");
    QVERIFY2(topCharacterBar < lowestSexBar, "a character bar lies above a sex bar");
}

// On opening, only the sex labels, the instruction label and four buttons show (with the
// disabled click zones); the recap panel hides its contents, which show with it.
void TestLayoutData::initialState() {
    QFETCH(int, numero);
    const ScreenLayout& layout = familyLayout(familleNumero(numero));
    auto shown = [&](const ControlRecord& c) {
        // Walks from the control up through its containers to the window: the control shows only
        // if it and every container are marked visible. A missing container stops the run through
        // control().
        for (const ControlRecord* k = &c;; k = &control(layout, k->container)) {
            if (!k->visible)
                return false;
            if (onWindow(*k))
                return true;
        }
    };
    QSet<QString> visible;
    for (const ControlRecord& c : layout.controls) {
        // Click zones stay out of the visible set; they must be in place but disabled.
        if (c.kind == ControlKind::ClickZone) {
            QVERIFY2(c.visible && !c.enabled, qPrintable(qs(c.name) + " must be in place and disabled"));
            continue;
        }
        QVERIFY2(c.enabled, qPrintable(qs(c.name) + " is disabled"));
        if (shown(c))
            visible.insert(qs(c.name));
        // Panel contents carry their own visible flag, so they appear when the panel is shown;
        // CmdCacher and CmdVoir are exempt.
        if (c.container == kRecapPanel && c.name != "CmdCacher" && c.name != "CmdVoir")
            QVERIFY2(c.visible, qPrintable(qs(c.name) + " must show with the panel"));
    }
    QCOMPARE(visible, (QSet<QString>{"LblSexeMere", "LblSexePere", "LblConsignes", "CmdRetour", "Command2",
                                     "CmdFin", "CmdRecap", "CmdFratrie", "CmdEchiquier", "CmdDefis", "CmdArbre"}));
    QCOMPARE(qs(control(layout, "LblConsignes").caption),
             QStringLiteral("Cliquez lorsque la flèche de la souris se transforme en cercle."));
}

// Each allele label shows the model's symbol in the model's colours, on its own bar, at the
// same height on all four bars of its character; the bars of a column share one place.
void TestLayoutData::alleleLabels() {
    QFETCH(int, numero);
    const ScreenLayout& layout = familyLayout(familleNumero(numero));
    const Famille& f = familleNumero(numero);
    // Key is the parent's number and the side, the same text being built again for the sex bars
    // below.
    QHash<QString, QRect> columns; // parent and side -> rectangle of every character bar there
    for (Caractere car : kCaracteres) {
        std::optional<int> top;
        for (Parent p : kParents) {
            const GenotypeParent& g = f.genotype(p, car);
            for (const AlleleSurBarre* a : {&g.gauche, &g.droite}) {
                const ControlRecord& label = control(layout, a->etiquette);
                const ControlRecord& bar = control(layout, a->barre);
                const QString name = qs(a->etiquette);
                QVERIFY2(label.kind == ControlKind::Label && bar.kind == ControlKind::Label, qPrintable(name));
                QCOMPARE(qs(label.caption), qs(a->allele->symbole));
                QVERIFY2(label.back == a->allele->fond && label.fore == a->allele->texte,
                         qPrintable(name + " is not in its allele's colours"));
                QVERIFY2(!label.visible && !bar.visible, qPrintable(name + " shows before it is asked for"));
                QVERIFY2(label.x == bar.x, qPrintable(name + " is not on its bar " + qs(a->barre)));
                const QString column = QStringLiteral("%1-%2").arg(int(p)).arg(a == &g.gauche ? "gauche" : "droite");
                // The sex bars have no height or column rule of their own here; they are checked
                // against the columns after the loop.
                if (car == Caractere::Sexe)
                    continue;
                QVERIFY2(bar.caption.empty(), qPrintable(qs(bar.name) + " has a caption"));
                QVERIFY2(label.y >= bar.y && label.y + label.h <= bar.y + bar.h,
                         qPrintable(name + " sticks out of its bar"));
                // The first label met for this character sets the height that the other three must
                // match.
                if (!top)
                    top = label.y;
                QVERIFY2(label.y == *top, qPrintable(name + " is not at its character's height"));
                const QRect r(bar.x, bar.y, bar.w, bar.h);
                // An unseen column returns r itself, so the first bar fixes the column's rectangle
                // and every later bar of that column must equal it.
                QVERIFY2(columns.value(column, r) == r, qPrintable(qs(bar.name) + " leaves its column"));
                columns.insert(column, r);
            }
        }
    }
    // The sex bars stand in the same columns, from the same top.
    for (Parent p : kParents) {
        const GenotypeParent& g = f.genotype(p, Caractere::Sexe);
        for (const AlleleSurBarre* a : {&g.gauche, &g.droite}) {
            const ControlRecord& bar = control(layout, a->barre);
            const QRect column = columns.value(QStringLiteral("%1-%2").arg(int(p)).arg(a == &g.gauche ? "gauche" : "droite"));
            // Sex bars must share the column's x, y and width; their height may differ.
            QVERIFY2(bar.x == column.x() && bar.y == column.y() && bar.w == column.width(),
                     qPrintable(qs(bar.name) + " is not in its column"));
        }
    }
}

// The parents' click zones and blood-group and Rhesus labels use the portrait wording.
void TestLayoutData::parentWordings() {
    QFETCH(int, numero);
    const ScreenLayout& layout = familyLayout(familleNumero(numero));
    const Famille& f = familleNumero(numero);
    for (Parent p : kParents)
        for (Caractere car : kCaracteres) {
            const GenotypeParent& g = f.genotype(p, car);
            const ControlRecord& acces = control(layout, g.acces);
            // Whatever the parent, the sex click zone's caption is fixed and no phenotype is
            // needed.
            if (car == Caractere::Sexe) {
                QCOMPARE(qs(acces.caption), QStringLiteral("Sexe de l'enfant"));
                continue;
            }
            QVERIFY(g.phenotype.has_value());
            const QString wording = qs(phenotype(*g.phenotype).portrait);
            // A click zone carries the portrait wording as its tooltip, a label as its caption.
            if (acces.kind == ControlKind::ClickZone) {
                QCOMPARE(qs(acces.tooltip), wording);
            } else {
                QCOMPARE(acces.kind, ControlKind::Label);
                QCOMPARE(qs(acces.caption), wording);
            }
        }
}

// The recap titles use the recap wording; under each mother's title and beside each father's
// title stand that parent's two allele tokens for the character; every token has its place,
// clear of every other control of the panel.
void TestLayoutData::recapPanel() {
    QFETCH(int, numero);
    const ScreenLayout& layout = familyLayout(familleNumero(numero));
    const Famille& f = familleNumero(numero);
    struct Titre {
        std::string_view name;
        Parent parent;
        Caractere caractere;
    };
    // The fourteen recap titles, one per parent and character; the name order is not always mother
    // first.
    static constexpr Titre titres[] = {
        {"Label5", Parent::Mere, Caractere::Cheveux},   {"Label6", Parent::Pere, Caractere::Cheveux},
        {"Label7", Parent::Mere, Caractere::Yeux},      {"Label8", Parent::Pere, Caractere::Yeux},
        {"Label9", Parent::Mere, Caractere::Nez},       {"Label10", Parent::Pere, Caractere::Nez},
        {"Label12", Parent::Mere, Caractere::Levres},   {"Label11", Parent::Pere, Caractere::Levres},
        {"Label14", Parent::Mere, Caractere::Menton},   {"Label13", Parent::Pere, Caractere::Menton},
        {"Label16", Parent::Mere, Caractere::GroupeSanguin}, {"Label15", Parent::Pere, Caractere::GroupeSanguin},
        {"Label18", Parent::Mere, Caractere::Rhesus},   {"Label17", Parent::Pere, Caractere::Rhesus},
    };

    // Tokens are the panel's labels whose names start with "Al"; 28 of them, two per title.
    QList<const ControlRecord*> tokens;
    for (const ControlRecord& c : layout.controls)
        if (c.container == kRecapPanel && c.kind == ControlKind::Label && c.name.starts_with("Al"))
            tokens << &c;
    QCOMPARE(tokens.size(), 28);

    QSet<QString> placed;
    for (const Titre& t : titres) {
        const ControlRecord& titre = control(layout, t.name);
        const GenotypeParent& g = f.genotype(t.parent, t.caractere);
        QCOMPARE(qs(titre.container), qs(kRecapPanel));
        QCOMPARE(qs(titre.caption), qs(phenotype(*g.phenotype).recap));

        QStringList expected{qs(g.gauche.allele->symbole), qs(g.droite.allele->symbole)}, found;
        for (const ControlRecord* k : tokens) {
            // Positions are fixed: a mother's tokens sit on row y 120, within her title's
            // horizontal span; a father's sit on his title's row at x 184 or 208.
            const bool mine = t.parent == Parent::Mere
                                  ? k->y == 120 && k->x >= titre.x && k->x < titre.x + titre.w
                                  : k->y == titre.y && (k->x == 184 || k->x == 208);
            if (!mine)
                continue;
            found << qs(k->caption);
            placed.insert(qs(k->name));
            // Token colours follow the allele labels', but hair is black and "M" keeps its brown.
            const Allele* allele = k->caption == g.gauche.allele->symbole ? g.gauche.allele : g.droite.allele;
            // Hair tokens are black and "M" tokens take 0x804040, whatever the allele's own
            // colour; the text is yellow on every token.
            const Couleur back = t.caractere == Caractere::Cheveux ? 0x000000
                                 : k->caption == "M"               ? 0x804040
                                                                   : allele->fond;
            QVERIFY2(k->back == back && k->fore == 0xFFFF00, qPrintable(qs(k->name) + " has the wrong colours"));
        }
        // Sorted on both sides so the left and right order of the tokens does not matter.
        expected.sort();
        found.sort();
        QVERIFY2(found == expected, qPrintable(qs(t.name) + ": tokens " + found.join(' ') + ", expected " +
                                               expected.join(' ')));
    }
    // Each token must have been claimed by some title; one that matches no title's position leaves
    // the count short.
    QCOMPARE(placed.size(), tokens.size());

    // Inside the panel nothing overlaps at the start (the outline only frames the child's area).
    QList<const ControlRecord*> inside;
    // The outline is left out because it frames other controls of the panel and would overlap them
    // by design.
    for (const ControlRecord& c : layout.controls)
        if (c.container == kRecapPanel && c.kind != ControlKind::Outline)
            inside << &c;
    // Every pair is compared once; touching edges do not count, since QRect::intersects needs a
    // shared pixel.
    for (qsizetype i = 0; i < inside.size(); ++i)
        for (qsizetype j = i + 1; j < inside.size(); ++j) {
            const ControlRecord &a = *inside[i], &b = *inside[j];
            QVERIFY2(!QRect(a.x, a.y, a.w, a.h).intersects(QRect(b.x, b.y, b.w, b.h)),
                     qPrintable(qs(a.name) + " overlaps " + qs(b.name)));
        }
}

// No GUI application is created: the tests read the tables and SVG files and build no widget.
QTEST_GUILESS_MAIN(TestLayoutData)
#include "test_layout_data.moc"
