// The family screens as built widgets: initial state, fitting captions, exact colours,
// accessible names, and what lies on top where controls overlap.
#include "application.h"
#include "familytest.h"
#include "fonts.h"

#include <QAccessible>
#include <QDir>

using namespace brassolie;
using namespace brassolie::test;

namespace {

// Every caption a label can ever show: its own, plus the texts written into it at run time.
QStringList captionsOf(const ControlRecord& record) {
    QStringList texts{toQString(record.caption)};
    if (record.name == kConsignes)
        for (Caractere c : kCaracteres)
            texts << toQString(description(c));
    if (record.name.starts_with("LblGS") && !record.name.ends_with("Mere") && !record.name.ends_with("Pere"))
        for (PhenotypeId id : {PhenotypeId::GroupeA, PhenotypeId::GroupeB, PhenotypeId::GroupeAB, PhenotypeId::GroupeO})
            texts << toQString(phenotype(id).resultat);
    if (record.name == "LblRhesusFille" || record.name == "LblRhesusGarcon")
        for (PhenotypeId id : {PhenotypeId::RhesusPositif, PhenotypeId::RhesusNegatif})
            texts << toQString(phenotype(id).resultat);
    return texts;
}

} // namespace

class TestFamilyLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { addFamilyRows(); }

    void onlyTheStartControlsShow() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        const QSet<QString> shown{"LblSexeMere", "LblSexePere", "LblConsignes", "CmdRetour",
                                  "Command2",    "CmdFin",      "CmdRecap",     "CmdFratrie"};
        for (const ControlRecord& record : familyLayout(familleNumero(famille)).controls) {
            QWidget* w = f.get(record.name);
            QVERIFY2(w, record.name.data());
            const QString name = toQString(record.name);
            if (record.kind == ControlKind::ClickZone) {
                QVERIFY2(w->isVisible() && !w->isEnabled(), qPrintable(name));
                continue;
            }
            QVERIFY2(w->isVisible() == shown.contains(name), qPrintable(name));
            QCOMPARE(w->geometry(), QRect(record.x, record.y, record.w, record.h));
        }
        QCOMPARE(f.caption(kConsignes),
                 QStringLiteral("Cliquez lorsque la flèche de la souris se transforme en cercle."));
        QCOMPARE(f.window()->windowTitle(), famille == 1 ? QStringLiteral("Famille1:") : QStringLiteral("Famille 2:"));
        QVERIFY(f.window()->windowState() & Qt::WindowMaximized);
    }

    // No caption is clipped or cut, measured with the font the label really uses.
    void everyCaptionFits() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        for (const ControlRecord& record : familyLayout(familleNumero(famille)).controls) {
            if (record.kind != ControlKind::Label)
                continue;
            const auto* label = f.get<QLabel>(record.name);
            const int inset = record.border ? 2 : 0;
            for (const QString& text : captionsOf(record)) {
                if (text.isEmpty())
                    continue;
                const QSize need = TextLabel::captionSize(label->font(), record.w - inset, record.wordWrap, text);
                const QString what = toQString(record.name) + ": \"" + text + "\" needs " +
                                     QString::number(need.width()) + "x" + QString::number(need.height());
                QVERIFY2(need.width() <= record.w - inset && need.height() <= record.h - inset, qPrintable(what));
            }
        }
    }

    void buttonsPaintTheirExactColour() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        f.clickOn("CmdRecap");
        for (const char* name : {"CmdRetour", "CmdFin", "CmdRecap", "CmdCacher", "Command1", "CmdVoir"}) {
            auto* b = f.get<ColourButton>(name);
            const QImage shot = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(shot.pixelColor(2, 2) == b->colour(), name);
            // The icon is drawn in the middle, on top of the colour.
            bool icon = false;
            for (int x = b->width() / 2 - 8; x < b->width() / 2 + 8; ++x)
                icon = icon || shot.pixelColor(x, b->height() / 2) != b->colour();
            QVERIFY2(icon, name);
        }
    }

    // What a screen reader says for each control a pupil can act on.
    void accessibleNames() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        for (const ControlRecord& record : familyLayout(familleNumero(famille)).controls) {
            QWidget* w = f.get(record.name);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY(a);
            const QString name = a->text(QAccessible::Name);
            if (record.kind == ControlKind::Button || record.kind == ControlKind::ClickZone)
                QCOMPARE(name, toQString(record.tooltip));
            else if (record.kind == ControlKind::Label && !record.caption.empty())
                QCOMPARE(name, toQString(record.caption));
        }
    }

    void panelStacking() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        f.clickOn("CmdRecap");
        QWidget* voir = f.get("CmdVoir");
        QCOMPARE(topmostAt(f.window(), voir->mapTo(f.window(), voir->rect().center())), voir);
        QCOMPARE(voir->parentWidget()->objectName(),
                 famille == 1 ? f.window()->objectName() : QStringLiteral("FrmRecap"));
        // The panel covers the parents' portrait and the bare labels.
        QCOMPARE(topmostAt(f.window(), QPoint(250, 30)), f.get(kRecapPanel));
    }

    // A debug view for looking at the geometry: every control shown at once, and the recap.
    // Written only when BRASSOLIE_SHOTS_DIR names a folder.
    void everyControlShown() {
        QFETCH_GLOBAL(int, famille);
        const QString dir = qEnvironmentVariable("BRASSOLIE_SHOTS_DIR");
        if (dir.isEmpty())
            QSKIP("set BRASSOLIE_SHOTS_DIR to write the debug views");
        FamilyFixture f(famille);
        QDir().mkpath(dir);
        QCOMPARE(f.window()->grab(QRect(0, 0, 800, 609)).save(dir + QString("/famille%1-initial.png").arg(famille)), true);
        for (const ControlRecord& record : familyLayout(familleNumero(famille)).controls)
            if (record.name != kRecapPanel && record.container != kRecapPanel)
                f.get(record.name)->show();
        QVERIFY(f.window()->grab(QRect(0, 0, 800, 609)).save(dir + QString("/famille%1-tout.png").arg(famille)));
        f.clickOn("CmdRecap");
        QVERIFY(f.window()->grab(QRect(0, 0, 800, 609)).save(dir + QString("/famille%1-recap.png").arg(famille)));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    TestFamilyLayout t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_family_layout.moc"
