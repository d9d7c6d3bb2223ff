// A pupil building children on both family screens, click by click at window coordinates.
#include "application.h"
#include "familytest.h"

#include <QHelpEvent>

using namespace brassolie;
using namespace brassolie::test;

namespace {

struct Pick {
    Caractere caractere;
    const char* mother; // allele label clicked on the mother's pair
    const char* father; // and on the father's
};
using Picks = std::vector<Pick>;

// Where a click on an allele label sends a recap token: the token, and the cell (its left and
// top inside the recap panel) of the label's parent for the label's character.
struct TokenCell {
    int famille;
    Caractere caractere;
    Parent parent;
    const char* label;
    const char* token;
    QPoint cell;
};

// Every allele label of both screens, in the order of the parent's bars. The father's allele
// goes to the left cell of a row, the mother's 24 px to its right.
const TokenCell kTokenCells[] = {
    {1, Caractere::Cheveux, Parent::Mere, "AllBr", "AlBr", {328, 176}},
    {1, Caractere::Cheveux, Parent::Mere, "AllBl", "Albl", {328, 176}},
    {1, Caractere::Cheveux, Parent::Pere, "AllChxBl2", "AlChxbl2", {304, 176}},
    {1, Caractere::Cheveux, Parent::Pere, "AllChxBl3", "AlChxBl3", {304, 176}},
    {1, Caractere::Yeux, Parent::Mere, "AllYxMar", "AlYxMar", {384, 232}},
    {1, Caractere::Yeux, Parent::Mere, "AllYxBl1", "AlYxBl1", {384, 232}},
    {1, Caractere::Yeux, Parent::Pere, "AllYxBl2", "AlYxBl2", {360, 232}},
    {1, Caractere::Yeux, Parent::Pere, "AllYxBl3", "AlYxBl3", {360, 232}},
    {1, Caractere::Nez, Parent::Mere, "AllPtNez", "AlPtNez", {440, 288}},
    {1, Caractere::Nez, Parent::Mere, "AllLgNez", "AlLgNez", {440, 288}},
    {1, Caractere::Nez, Parent::Pere, "AllLgNez2", "AlLgNez2", {416, 288}},
    {1, Caractere::Nez, Parent::Pere, "AllLgNez3", "AlLgNez3", {416, 288}},
    {1, Caractere::Levres, Parent::Mere, "AllLvEp", "AlLvEp", {496, 344}},
    {1, Caractere::Levres, Parent::Mere, "AllLvMin", "AlLvMin", {496, 344}},
    {1, Caractere::Levres, Parent::Pere, "AllLvMin2", "AlLvMin2", {472, 344}},
    {1, Caractere::Levres, Parent::Pere, "AllLvMin3", "AlLvMin3", {472, 344}},
    {1, Caractere::Menton, Parent::Mere, "AllMentNf", "AlMentNf", {552, 400}},
    {1, Caractere::Menton, Parent::Mere, "AllMentNf2", "AlMentNf2", {552, 400}},
    {1, Caractere::Menton, Parent::Pere, "AllMentNf3", "AlMentNf3", {528, 400}},
    {1, Caractere::Menton, Parent::Pere, "AllMentF", "AlMentF", {528, 400}},
    {1, Caractere::GroupeSanguin, Parent::Mere, "AllGSA", "AlGSA", {616, 456}},
    {1, Caractere::GroupeSanguin, Parent::Mere, "AllGSB", "AlGSB", {616, 456}},
    {1, Caractere::GroupeSanguin, Parent::Pere, "AllGSO1", "AlGSO1", {592, 456}},
    {1, Caractere::GroupeSanguin, Parent::Pere, "AllGSO2", "AlGSO2", {592, 456}},
    {1, Caractere::Rhesus, Parent::Mere, "AllRhesusP", "AlRhesusP", {688, 520}},
    {1, Caractere::Rhesus, Parent::Mere, "AllRhesusM1", "AlRhesusM1", {688, 520}},
    {1, Caractere::Rhesus, Parent::Pere, "AllRhesusM2", "AlRhesusM2", {664, 520}},
    {1, Caractere::Rhesus, Parent::Pere, "AllRhesusM3", "AlRhesusM2", {664, 520}},
    {2, Caractere::Cheveux, Parent::Mere, "AllBr", "AlBr", {328, 176}},
    {2, Caractere::Cheveux, Parent::Mere, "AllBl", "Albl", {328, 176}},
    {2, Caractere::Cheveux, Parent::Pere, "AllChxBl2", "AlChxbl2", {304, 176}},
    {2, Caractere::Cheveux, Parent::Pere, "AllChxBl3", "AlChxBl3", {304, 176}},
    {2, Caractere::Yeux, Parent::Mere, "AllYxBl1", "AlYxBl1", {384, 232}},
    {2, Caractere::Yeux, Parent::Mere, "AllYxBl2", "AlYxBl2", {384, 232}},
    {2, Caractere::Yeux, Parent::Pere, "AllYxBl3", "AlYxMar", {360, 232}},
    {2, Caractere::Yeux, Parent::Pere, "AllYxBl4", "AlYxBl3", {360, 232}},
    {2, Caractere::Nez, Parent::Mere, "AllPtNez", "AlPtNez", {440, 288}},
    {2, Caractere::Nez, Parent::Mere, "AllLgNez", "AlLgNez", {440, 288}},
    {2, Caractere::Nez, Parent::Pere, "AllLgNez2", "AlLgNez2", {416, 288}},
    {2, Caractere::Nez, Parent::Pere, "AllLgNez3", "AlLgNez3", {416, 288}},
    {2, Caractere::Levres, Parent::Mere, "AllLvEp", "AlLvEp", {496, 344}},
    {2, Caractere::Levres, Parent::Mere, "AllLvMin", "AlLvMin", {496, 344}},
    {2, Caractere::Levres, Parent::Pere, "AllLvMin2", "AlLvMin2", {472, 344}},
    {2, Caractere::Levres, Parent::Pere, "AllLvMin3", "AlLvMin3", {472, 344}},
    {2, Caractere::Menton, Parent::Mere, "AllMentNf", "AlMentNf", {552, 400}},
    {2, Caractere::Menton, Parent::Mere, "AllMentF", "AlMentF", {552, 400}},
    {2, Caractere::Menton, Parent::Pere, "AllMentNf3", "AlMentNf3", {528, 400}},
    {2, Caractere::Menton, Parent::Pere, "AllMentNf2", "AlMentNf2", {528, 400}},
    {2, Caractere::GroupeSanguin, Parent::Mere, "AllGSA", "AlGSA", {616, 456}},
    {2, Caractere::GroupeSanguin, Parent::Mere, "AllGSB", "AlGSB", {616, 456}},
    {2, Caractere::GroupeSanguin, Parent::Pere, "AllGSO1", "AlGSO1", {592, 456}},
    {2, Caractere::GroupeSanguin, Parent::Pere, "AllGSO2", "AlGSO2", {592, 456}},
    {2, Caractere::Rhesus, Parent::Mere, "AllRhesusP", "AlRhesusP", {688, 520}},
    {2, Caractere::Rhesus, Parent::Mere, "AllRhesusM1", "AlRhesusM1", {688, 520}},
    {2, Caractere::Rhesus, Parent::Pere, "AllRhesusM2", "AlRhesusM2", {664, 520}},
    {2, Caractere::Rhesus, Parent::Pere, "AllRhesusM3", "AlRhesusM3", {664, 520}},
};

// Scans kTokenCells in order and returns the first row with this family and label. Comparing a
// const char* with a string_view compares characters, not pointers. Labels are unique within each
// family in the table, so the first match is the only one.
const TokenCell& tokenCell(int famille, std::string_view label) {
    for (const TokenCell& move : kTokenCells)
        if (move.famille == famille && move.label == label)
            return move;
    // Reached only when no row matches, for example tokenCell(2, "AllYxMar"), since family 2 lists
    // no AllYxMar. qFatal ends the test run instead of returning, so every label a test clicks
    // must be in the table.
    qFatal("no allele label %s on family %d", std::string(label).c_str(), famille);
}

} // namespace

// Registers Picks with Qt's type system so that it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Picks)

class TestFamilyPlay : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a family, the mother's and father's sex bars, one pick per character, the
    // expected face picture, the part pictures that must show, and the blood group and rhesus
    // captions.
    void wholeChild_data() {
        QTest::addColumn<int>("famille");
        QTest::addColumn<QString>("motherBar");
        QTest::addColumn<QString>("fatherBar");
        QTest::addColumn<Picks>("picks");
        QTest::addColumn<QString>("face");
        // Lists only the part pictures that must show; every other part picture must be hidden.
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("groupe");
        QTest::addColumn<QString>("rhesus");
        using enum Caractere;
        // A girl because the father gives ChrX3. On family 1, the mother's AllGSA with the
        // father's AllGSO1 must read "Groupe Sanguin A".
        QTest::newRow("family 1 girl")
            << 1 << "ChrX1" << "ChrX3"
            << Picks{{Cheveux, "AllBr", "AllChxBl2"}, {Yeux, "AllYxBl1", "AllYxBl2"}, {Nez, "AllPtNez", "AllLgNez2"},
                     {Levres, "AllLvMin", "AllLvMin3"}, {Menton, "AllMentNf", "AllMentF"},
                     {GroupeSanguin, "AllGSA", "AllGSO1"}, {Rhesus, "AllRhesusM1", "AllRhesusM2"}}
            << "fille-bruns"
            << QStringList{"PctYokYxBlG", "PctYokYxBlD", "PctYokPtNez", "PctYokLvMin", "PctYokMentFend"}
            << "Groupe Sanguin A" << "Groupe rhésus -";
        // A boy because the father gives ChrY. His AllRhesusM3 sends AlRhesusM2, not AlRhesusM3,
        // to (664, 520) on family 1, and the token loop checks that position.
        QTest::newRow("family 1 boy")
            << 1 << "ChrX2" << "ChrY"
            << Picks{{Cheveux, "AllBl", "AllChxBl3"}, {Yeux, "AllYxMar", "AllYxBl3"}, {Nez, "AllLgNez", "AllLgNez3"},
                     {Levres, "AllLvEp", "AllLvMin2"}, {Menton, "AllMentNf2", "AllMentNf3"},
                     {GroupeSanguin, "AllGSB", "AllGSO2"}, {Rhesus, "AllRhesusP", "AllRhesusM3"}}
            << "garcon-blonds" << QStringList{"PctTintYxMar", "PctTintLgNez", "PctTintLvEp"}
            << "Groupe Sanguin B" << "Groupe rhésus +";
        // The same AllGSA and AllGSO1 labels that gave A on family 1 must give AB here. A label's
        // allele depends on the family, not on its object name.
        QTest::newRow("family 2 girl")
            << 2 << "ChrX2" << "ChrX3"
            << Picks{{Cheveux, "AllBr", "AllChxBl2"}, {Yeux, "AllYxBl1", "AllYxBl3"}, {Nez, "AllLgNez", "AllLgNez2"},
                     {Levres, "AllLvEp", "AllLvMin3"}, {Menton, "AllMentNf", "AllMentNf3"},
                     {GroupeSanguin, "AllGSA", "AllGSO1"}, {Rhesus, "AllRhesusP", "AllRhesusM2"}}
            << "fille-roux" << QStringList{"PctYokYxMarG", "PctYokYxMarD", "PctYokLgNez", "PctYokLvEp"}
            << "Groupe Sanguin AB" << "Groupe rhésus +";
        // AllGSB with AllGSO2 must give O on family 2, whereas on family 1 the same pair gives B.
        QTest::newRow("family 2 boy")
            << 2 << "ChrX1" << "ChrY"
            << Picks{{Cheveux, "AllBl", "AllChxBl3"}, {Yeux, "AllYxBl2", "AllYxBl4"}, {Nez, "AllPtNez", "AllLgNez3"},
                     {Levres, "AllLvMin", "AllLvMin2"}, {Menton, "AllMentF", "AllMentNf2"},
                     {GroupeSanguin, "AllGSB", "AllGSO2"}, {Rhesus, "AllRhesusM1", "AllRhesusM3"}}
            << "garcon-bruns" << QStringList{"PctTintYxBl", "PctTintPtNez", "PctTintLvMin", "PctTintMentFend"}
            << "Groupe Sanguin O" << "Groupe rhésus -";
    }
    // Plays each row twice, once with every mother's click before the father's and once the other
    // way round. It checks the face, the tokens after each pick, the part pictures, the captions,
    // and that every way in is shut at the end.
    void wholeChild() {
        QFETCH(int, famille);
        QFETCH(QString, motherBar);
        QFETCH(QString, fatherBar);
        QFETCH(Picks, picks);
        QFETCH(QString, face);
        QFETCH(QStringList, parts);
        QFETCH(QString, groupe);
        QFETCH(QString, rhesus);
        // Both orders of the parents give the same child.
        for (bool fatherFirst : {false, true}) {
            // A fresh fixture on each pass, so the second order does not start from the child the
            // first order built.
            FamilyFixture f(famille);
            // Only the father's bar decides the sex: anything but ChrY makes a girl.
            const bool girl = fatherBar != "ChrY";
            if (fatherFirst) {
                f.give(Parent::Pere, Caractere::Sexe, fatherBar.toStdString());
                f.give(Parent::Mere, Caractere::Sexe, motherBar.toStdString());
            } else {
                // The sex() helper gives the mother's bar and then the father's, so the pass with
                // the father first clicks each parent separately through give().
                f.sex(motherBar.toStdString(), fatherBar.toStdString());
            }
            QCOMPARE(f.shown(kFaceFille), girl);
            QCOMPARE(f.shown(kFaceGarcon), !girl);
            for (const Pick& pick : picks) {
                const Parent first = fatherFirst ? Parent::Pere : Parent::Mere;
                const auto label = [&](Parent p) { return p == Parent::Mere ? pick.mother : pick.father; };
                f.give(first, pick.caractere, label(first));
                f.give(autreParent(first), pick.caractere, label(autreParent(first)));
                // After both clicks of a pick, the character's total counter reads 2, one per
                // parent.
                QCOMPARE(f.count(compteurTotal(pick.caractere)), 2);
                // The chosen tokens stand in the child's cells, father left, mother right.
                for (Parent p : kParents) {
                    const TokenCell& move = tokenCell(famille, label(p));
                    // Checked right after this pick's two clicks, so a token moved by a later pick
                    // does not affect this check.
                    QCOMPARE(f.get(move.token)->pos(), move.cell);
                }
            }
            // The face box is the girl's or the boy's, depending on the sex; it is compared by the
            // name of its picture.
            const auto* faceBox = f.get<PictureBox>(girl ? kFaceFille : kFaceGarcon);
            QCOMPARE(toQString(faceBox->picture()), face);
            // Compares every picture listed by partPictures() against the row: each must be shown
            // exactly when the row's parts list names it. The name is the failure message.
            for (const QString& part : partPictures())
                QVERIFY2(f.shown(part.toStdString()) == parts.contains(part), qPrintable(part));
            // The group and rhesus labels exist once per sex; only the child's pair must show and
            // carry the captions.
            const char* gs = girl ? "LblGSFille" : "LblGSGarcon";
            const char* rh = girl ? "LblRhesusFille" : "LblRhesusGarcon";
            QVERIFY(f.shown(gs) && f.shown(rh));
            QCOMPARE(f.caption(gs), groupe);
            QCOMPARE(f.caption(rh), rhesus);
            // The other sex's group label must stay hidden and blank, so a result never appears on
            // both faces.
            const char* otherGs = girl ? "LblGSGarcon" : "LblGSFille";
            QVERIFY(!f.shown(otherGs));
            QVERIFY(f.caption(otherGs).isEmpty());
            // Every way is shut and nothing is left open.
            for (Parent p : kParents)
                for (Caractere c : kCaracteres) {
                    // The acces field names the widget that opens a parent's pair for a character.
                    // Once the child is complete, a way counts as shut if it is hidden or
                    // disabled.
                    QWidget* way = f.get(brassolie::familleNumero(famille).genotype(p, c).acces);
                    QVERIFY(!way->isVisible() || !way->isEnabled());
                }
            // One sex click per parent, whichever order was played.
            QCOMPARE(f.count(Compteur::NbSexe), 2);
        }
    }

    // Every allele label sends its token to its parent's cell: one child per family gives
    // each parent's first label of every character, another each parent's second label.
    void everyLabelMovesItsToken_data() {
        // Four rows: families 1 and 2, each with choice 0 (the first row of each pair in
        // kTokenCells) and choice 1 (the second row).
        QTest::addColumn<int>("famille");
        QTest::addColumn<int>("choice");
        for (int famille : {1, 2})
            for (int choice : {0, 1})
                QTest::addRow("family %d, label %d of each pair", famille, choice + 1) << famille << choice;
    }
    void everyLabelMovesItsToken() {
        QFETCH(int, famille);
        QFETCH(int, choice);
        FamilyFixture f(famille);
        // Sex is given first because the allele zones stay disabled until both parents have one,
        // as zonesWakeUpWithTheSex shows.
        f.sex("ChrX1", "ChrX3");
        int seen = 0;
        // For each character and parent, collects that family's rows of the table in table order.
        for (Caractere c : kCaracteres)
            for (Parent p : kParents) {
                std::vector<const TokenCell*> pair;
                for (const TokenCell& move : kTokenCells)
                    if (move.famille == famille && move.caractere == c && move.parent == p)
                        pair.push_back(&move);
                // Characters with no row in the table are skipped and not counted.
                if (pair.empty())
                    continue;
                // Each character and parent that remains must have exactly two labels, so choice
                // is a valid index of 0 or 1.
                QCOMPARE(pair.size(), std::size_t(2));
                const TokenCell& move = *pair[std::size_t(choice)];
                f.give(p, c, move.label);
                // On failure, the message names the label, its token and where the token actually
                // stands.
                QVERIFY2(f.get(move.token)->pos() == move.cell,
                         qPrintable(QStringLiteral("%1 left %2 at (%3, %4)").arg(move.label, move.token)
                                        .arg(f.get(move.token)->x()).arg(f.get(move.token)->y())));
                ++seen;
            }
        // 14 is 7 characters times 2 parents. The count drops if kCaracteres or the table stops
        // covering one of them.
        QCOMPARE(seen, 14);
    }

    // Oddities of the screens that are meant as they are: nobody should "fix" them.
    void meantAsWritten_data() {
        QTest::addColumn<int>("famille");
        QTest::addColumn<QString>("fatherRhesus"); // the father's Rhesus label given first, if any
        QTest::addColumn<QString>("control");
        // The property is read by name through QObject::property, so the expected QVariant must
        // hold the same type, for example a QPoint for pos.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("family 2 CmdCacher tooltip, blank misplaced")
            << 2 << "" << "CmdCacher" << QByteArray("toolTip") << QVariant(QStringLiteral("cacherl 'enfant"));
        QTest::newRow("family 1 CmdCacher tooltip")
            << 1 << "" << "CmdCacher" << QByteArray("toolTip") << QVariant(QStringLiteral("cacher l'enfant"));
        QTest::newRow("family 1 Label19, leading blank")
            << 1 << "" << "Label19" << QByteArray("text") << QVariant(QStringLiteral(" allèles des parents"));
        QTest::newRow("family 2 Label19")
            << 2 << "" << "Label19" << QByteArray("text") << QVariant(QStringLiteral("allèles des parents"));
        QTest::newRow("family 1 AllRhesusM3 moves AlRhesusM2")
            << 1 << "AllRhesusM3" << "AlRhesusM2" << QByteArray("pos") << QVariant(QPoint(664, 520));
        // After the father's AllRhesusM3 click on family 1, AlRhesusM3 stays at (184, 520) while
        // AlRhesusM2 goes to the father's cell.
        QTest::newRow("family 1 AlRhesusM3 never moves")
            << 1 << "AllRhesusM3" << "AlRhesusM3" << QByteArray("pos") << QVariant(QPoint(184, 520));
        QTest::newRow("family 2 AllRhesusM3 moves its own token")
            << 2 << "AllRhesusM3" << "AlRhesusM3" << QByteArray("pos") << QVariant(QPoint(664, 520));
    }
    void meantAsWritten() {
        QFETCH(int, famille);
        QFETCH(QString, fatherRhesus);
        QFETCH(QString, control);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        FamilyFixture f(famille);
        // Only the rhesus rows make a boy and click the father's label; the text rows read the
        // screen as it first opens.
        if (!fatherRhesus.isEmpty()) {
            f.sex("ChrX1", "ChrY");
            f.give(Parent::Pere, Caractere::Rhesus, fatherRhesus.toStdString());
        }
        // pos can be read this way because QWidget declares it as a Qt property.
        QCOMPARE(f.get(control.toStdString())->property(property.constData()), expected);
    }

    // On family 1, a second click on the mother's sex label still leaves her bars shown. The
    // father's click then swaps in his own bars, and his ChrY counts one sex click and one Y,
    // while nothing else wakes until the mother's bar is given.
    void sexNeedsBothParents() {
        FamilyFixture f(1);
        f.clickOn("LblSexeMere");
        f.clickOn("LblSexeMere");
        QVERIFY(f.shown("ChrX1") && f.shown("ChrX2"));
        f.clickOn("LblSexePere");
        QVERIFY(!f.shown("ChrX1") && !f.shown("ChrX2"));
        QVERIFY(f.shown("ChrX3") && f.shown("ChrY"));
        QCOMPARE(f.caption(kConsignes), QStringLiteral("Cliquez sur le chromosome de votre choix."));
        f.clickOn("ChrY");
        QCOMPARE(f.count(Compteur::NbSexe), 1);
        QCOMPARE(f.count(Compteur::NbY), 1);
        QVERIFY(!f.shown("ChrX3") && !f.shown("ChrY") && !f.shown("LblSexePere"));
        QVERIFY(!f.shown(kFaceFille) && !f.shown(kFaceGarcon));
        // With only one parent's sex given, the mother's eye zone stays disabled and her group
        // label stays hidden.
        QVERIFY(!f.get("ImgYxMere")->isEnabled());
        QVERIFY(!f.shown("LblGSMere"));
        // A click where the father's bars were reaches nothing that counts.
        click(f.window(), QPoint(680, 150));
        // The click at (680, 150) left the sex counter at 1.
        QCOMPARE(f.count(Compteur::NbSexe), 1);
        // Giving the mother's bar completes the sex. The boy's face shows, both sex labels go, the
        // instructions change, and both parents' group and rhesus labels appear.
        f.give(Parent::Mere, Caractere::Sexe, "ChrX2");
        QVERIFY(f.shown(kFaceGarcon));
        QVERIFY(!f.shown("LblSexeMere") && !f.shown("LblSexePere"));
        QCOMPARE(f.caption(kConsignes),
                 QStringLiteral("Cliquez lorsque la flèche de la souris se transforme en cercle."));
        for (const char* label : {"LblGSMere", "LblRhesusMere", "LblGSPere", "LblRhesusPere"})
            QVERIFY(f.shown(label));
    }

    // Adds the famille column that the test fetches.
    void zonesWakeUpWithTheSex_data() { addFamilyRows(); }
    void zonesWakeUpWithTheSex() {
        QFETCH(int, famille);
        FamilyFixture f(famille);
        auto* zone = f.get<ClickZone>("ImgYxMere");
        // The zone's centre is mapped into window coordinates, so a click on the window goes
        // through the window's own hit testing rather than straight to the zone.
        const QPoint inside = zone->mapTo(f.window(), zone->rect().center());
        // Disabled: a click there is the background's, no tooltip, the arrow.
        click(f.window(), inside);
        QVERIFY(!f.shown("ChrMereYx1"));
        QCOMPARE(zone->cursor().shape(), Qt::ArrowCursor);
        // The help event is sent to the zone directly. If it is not accepted, no tooltip was
        // shown.
        QHelpEvent tip(QEvent::ToolTip, zone->rect().center(), inside);
        QApplication::sendEvent(zone, &tip);
        QVERIFY(!tip.isAccepted());
        // Once both parents have a sex, the zone is enabled with a ForbiddenCursor, and its
        // tooltip depends on the family: "yeux marron" on 1, "yeux bleus" on 2.
        f.sex("ChrX1", "ChrX3");
        QVERIFY(zone->isEnabled());
        QCOMPARE(zone->cursor().shape(), Qt::ForbiddenCursor);
        QCOMPARE(zone->toolTip(), famille == 1 ? QStringLiteral("yeux marron") : QStringLiteral("yeux bleus"));
        // The same click now opens the mother's eye pair, and the instructions show the
        // description of Yeux.
        click(f.window(), inside);
        QVERIFY(f.shown("ChrMereYx1") && f.shown("ChrMereYx2"));
        QCOMPARE(f.caption(kConsignes), toQString(description(Caractere::Yeux)));
    }

    // On family 2, the father's hair label alone counts one hair click and one NbChxBr. The face
    // stays plain "fille", and AlChxBl3 sits in the father's cell at (304, 176).
    void firstAlleleOnlyMovesItsToken() {
        FamilyFixture f(2);
        f.sex("ChrX1", "ChrX3");
        f.give(Parent::Pere, Caractere::Cheveux, "AllChxBl3");
        QCOMPARE(f.count(Compteur::NbChx), 1);
        QCOMPARE(f.count(Compteur::NbChxBr), 1);
        QCOMPARE(f.get<PictureBox>(kFaceFille)->picture(), std::string_view("fille"));
        QCOMPARE(f.get("AlChxBl3")->pos(), QPoint(304, 176));
        // The father's way is shut for good; the mother's still opens her pair only.
        QVERIFY(!f.get("ImgChxPere")->isEnabled());
        QCOMPARE(f.get("ImgChxPere")->cursor().shape(), Qt::ArrowCursor);
        // Only the mother's two hair labels open. Her AllBl then gives "fille-bruns" and one
        // NbChxRx.
        f.clickOn("ImgChxMere");
        QVERIFY(f.shown("AllBr") && f.shown("AllBl"));
        QVERIFY(!f.shown("AllChxBl2") && !f.shown("AllChxBl3"));
        f.clickOn("AllBl");
        QCOMPARE(f.get<PictureBox>(kFaceFille)->picture(), std::string_view("fille-bruns"));
        QCOMPARE(f.count(Compteur::NbChxRx), 1);
    }

    // On family 1, the father's AllRhesusM3 moves AlRhesusM2 into his rhesus cell and leaves
    // AlRhesusM3 at (184, 520). The mother's AllRhesusP then gives "+".
    void fatherRhesusTokenOnFamilyOne() {
        FamilyFixture f(1);
        f.sex("ChrX1", "ChrY");
        f.give(Parent::Pere, Caractere::Rhesus, "AllRhesusM3");
        QCOMPARE(f.get("AlRhesusM2")->pos(), QPoint(664, 520));
        QCOMPARE(f.get("AlRhesusM3")->pos(), QPoint(184, 520));
        QVERIFY(!f.shown("LblRhesusPere"));
        f.give(Parent::Mere, Caractere::Rhesus, "AllRhesusP");
        QCOMPARE(f.caption("LblRhesusGarcon"), QStringLiteral("Groupe rhésus +"));
    }

    // pick() takes the mother's label and then the father's, as kTokenCells shows for these
    // labels. Hair is given last, after chin and eyes.
    void hairAfterPartsKeepsThem() {
        FamilyFixture f(1);
        f.sex("ChrX1", "ChrX3");
        f.pick(Caractere::Menton, "AllMentNf", "AllMentF");
        f.pick(Caractere::Yeux, "AllYxMar", "AllYxBl2");
        f.pick(Caractere::Cheveux, "AllBl", "AllChxBl3");
        // Changing the hair picture to "fille-blonds" must keep the chin and eye parts shown.
        QCOMPARE(f.get<PictureBox>(kFaceFille)->picture(), std::string_view("fille-blonds"));
        QVERIFY(f.shown("PctYokMentFend") && f.shown("PctYokYxMarG") && f.shown("PctYokYxMarD"));
        const QWidget* face = f.get(kFaceFille);
        // The chin part is a child of the face widget, and the eye part is topmost at its own
        // centre, so the face picture does not cover it.
        QCOMPARE(f.get("PctYokMentFend")->parentWidget(), face);
        QCOMPARE(topmostAt(f.window(), f.get("PctYokYxMarG")->geometry().center()), f.get("PctYokYxMarG"));
    }

    // Two pairs of one parent open at once: which one the pupil sees and can click.
    void stackedPairs_data() {
        // lower is clicked first and upper second. at is a window point, and expected is the
        // object name of the topmost widget there.
        QTest::addColumn<int>("famille");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("expected");
        // Family 1: the nose layer lies over the eye layer, bars included.
        QTest::newRow("family 1 nose over eyes") << 1 << "ImgYxMere" << "ImgNezMere" << QPoint(528, 200) << "ChrMereNez1";
        // The same point with the zones opened the other way round: the nose bar still wins, so
        // the opening order does not decide the stacking on family 1.
        QTest::newRow("family 1 either order") << 1 << "ImgNezMere" << "ImgYxMere" << QPoint(528, 200) << "ChrMereNez1";
        QTest::newRow("family 1 nose label") << 1 << "ImgYxMere" << "ImgNezMere" << QPoint(528, 160) << "AllPtNez";
        // Family 2: every allele label over every bar; eye labels over nose labels.
        QTest::newRow("family 2 overlap") << 2 << "ImgNezMere" << "ImgYxMere" << QPoint(544, 412) << "AllYxBl1";
        // At (544, 430) the nose label is topmost even though the eye zone opened last.
        QTest::newRow("family 2 nose label") << 2 << "ImgYxMere" << "ImgNezMere" << QPoint(544, 430) << "AllPtNez";
    }
    void stackedPairs() {
        QFETCH(int, famille);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QPoint, at);
        QFETCH(QString, expected);
        FamilyFixture f(famille);
        f.sex("ChrX1", "ChrX3");
        f.clickOn(lower.toStdString());
        f.clickOn(upper.toStdString());
        // topmostAt reads the window's stacking at that point after both pairs are open.
        QCOMPARE(topmostAt(f.window(), at)->objectName(), expected);
    }

    // On family 1, the mother's AllGSB with the father's AllGSO1 counts one NbGSO and reads
    // "Groupe Sanguin B".
    void familyOneCannotMakeAB() {
        FamilyFixture f(1);
        f.sex("ChrX1", "ChrX3");
        f.pick(Caractere::GroupeSanguin, "AllGSB", "AllGSO1");
        QCOMPARE(f.count(Compteur::NbGSO), 1);
        QCOMPARE(f.caption("LblGSFille"), QStringLiteral("Groupe Sanguin B"));
    }
};

int main(int argc, char** argv) {
    // The QApplication must exist before setUpApplication and before any widget. qExec then runs
    // each private slot, calling a test's _data slot first when it has one.
    QApplication app(argc, argv);
    setUpApplication(app);
    TestFamilyPlay t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_family_play.moc"
