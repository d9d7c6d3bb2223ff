// The family screens as built widgets: initial state, fitting captions, exact colours,
// accessible names, and what lies on top where controls overlap.
#include "application.h"
#include "familytest.h"
#include "fonts.h"

#include <QAccessible>

using namespace brassolie;
using namespace brassolie::test;

namespace {

// Every caption a label can ever show: its own, plus the texts written into it at run time.
QStringList captionsOf(const ControlRecord& record) {
    // The record's own caption is always included, even when empty; everyCaptionFits skips empty
    // texts.
    QStringList texts{toQString(record.caption)};
    // The instruction label also shows each trait's description at run time, so each one must fit
    // as well.
    if (record.name == kConsignes)
        for (Caractere c : kCaracteres)
            texts << toQString(description(c));
    // Only the children's blood-group labels (an LblGS name ending in neither Mere nor Pere) can
    // show all four group captions. For "LblGSFille" this gives five texts: its own caption plus
    // four.
    if (record.name.starts_with("LblGS") && !record.name.ends_with("Mere") && !record.name.ends_with("Pere"))
        for (PhenotypeId id : {PhenotypeId::GroupeA, PhenotypeId::GroupeB, PhenotypeId::GroupeAB, PhenotypeId::GroupeO})
            texts << toQString(phenotype(id).etiquetteEnfant);
    // Only the two children's rhesus labels gain the positive and negative captions.
    if (record.name == "LblRhesusFille" || record.name == "LblRhesusGarcon")
        for (PhenotypeId id : {PhenotypeId::RhesusPositif, PhenotypeId::RhesusNegatif})
            texts << toQString(phenotype(id).etiquetteEnfant);
    return texts;
}

QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    // A missing interface yields a marker text, so a failed comparison names the cause instead of
    // showing an empty name.
    return a ? a->text(QAccessible::Name) : QStringLiteral("(no accessible interface)");
}

// The names of the buttons and click zones, and of a few labels.
const QHash<QString, QString> kCommandNames{
    {"CmdRetour", "changer de parents"},
    {"Command2", "fabriquer un autre enfant"},
    {"CmdFin", "fin du programme"},
    {"CmdRecap", "récapitulation des allèles"},
    {"CmdVoir", "voir l'enfant"},
    {"Command1", "cacher les allèles"},
    {"ImgNezMere", "petit nez"},
    {"ImgBoucheMere", "lèvres épaisses"},
    {"ImgNezPere", "long nez"},
    {"ImgBouchePere", "lèvres minces"},
    {"LblSexeMere", "Sexe de l'enfant"},
    {"LblSexePere", "Sexe de l'enfant"},
};
QHash<QString, QString> withCommands(QHash<QString, QString> names) {
    // QHash::insert with a whole hash overwrites keys already present, so a shared entry would
    // replace a family's own entry for the same key.
    names.insert(kCommandNames);
    return names;
}
const QHash<QString, QString> kNames1 = withCommands({
    {"CmdCacher", "cacher l'enfant"},
    {"ImgChxMere", "cheveux bruns"},
    {"ImgYxMere", "yeux marron"},
    {"ImgMentonMere", "menton non fendu"},
    {"ImgChxPere", "cheveux blonds"},
    {"ImgYxPere", "yeux bleus"},
    {"ImgMentonPere", "menton fendu"},
});
const QHash<QString, QString> kNames2 = withCommands({
    {"CmdCacher", "cacherl 'enfant"},
    {"ImgChxMere", "cheveux roux"},
    {"ImgYxMere", "yeux bleus"},
    {"ImgMentonMere", "menton fendu"},
    {"ImgChxPere", "cheveux bruns"},
    {"ImgYxPere", "yeux marron"},
    {"ImgMentonPere", "menton non fendu"},
});

} // namespace

class TestFamilyLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data() { addFamilyRows(); }

    // Every record in the layout must exist as a widget. Click zones are all visible but disabled
    // from the start, and their geometry is not checked. Any other control is visible exactly when
    // it is in the shown set, and it sits at the record's rectangle.
    void onlyTheStartControlsShow() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        const QSet<QString> shown{"LblSexeMere", "LblSexePere", "LblConsignes", "CmdRetour",
                                  "Command2",    "CmdFin",      "CmdRecap",     "CmdFratrie",
                                  "CmdEchiquier", "CmdDefis",     "CmdArbre"};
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
        // The two families' titles differ in form, not only in number.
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
            // A bordered label loses 2 pixels of width and of height. For example, a bordered
            // 100x20 record must hold its text in 98x18.
            const int inset = record.border ? 2 : 0;
            for (const QString& text : captionsOf(record)) {
                if (text.isEmpty())
                    continue;
                // The size is measured with the label's real font, at the available width, and
                // with the record's wrap flag; then both dimensions are compared.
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
        // Opening the recap shows the panel's buttons so they can be grabbed too.
        f.clickOn("CmdRecap");
        for (const char* name : {"CmdRetour", "CmdFin", "CmdRecap", "CmdCacher", "Command1", "CmdVoir"}) {
            auto* b = f.get<ColourButton>(name);
            const QImage shot = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // Pixel (2, 2), near the corner, must match colour() exactly once the grab is
            // converted to RGB32.
            QVERIFY2(shot.pixelColor(2, 2) == b->colour(), name);
            // The icon is drawn in the middle, on top of the colour.
            bool icon = false;
            // The 16 pixels across the middle row are scanned; one that differs from the colour is
            // enough. For a 40-pixel-wide button, these are x from 12 to 27.
            for (int x = b->width() / 2 - 8; x < b->width() / 2 + 8; ++x)
                icon = icon || shot.pixelColor(x, b->height() / 2) != b->colour();
            QVERIFY2(icon, name);
        }
    }

    // What a screen reader says for each control a pupil can act on: a button or a click zone
    // is named after what it does or shows, a label by its caption.
    void accessibleNames() {
        QFETCH_GLOBAL(int, famille);
        FamilyFixture f(famille);
        // The fixed names are checked first; then a general rule covers every record.
        const QHash<QString, QString>& expected = famille == 1 ? kNames1 : kNames2;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(accessibleName(f.get(it.key().toStdString())), it.value());
        for (const ControlRecord& record : familyLayout(familleNumero(famille)).controls) {
            const QString name = accessibleName(f.get(record.name));
            // Buttons and click zones only need some non-empty name. A label with a caption must
            // be named by it exactly. Captionless labels and other kinds are not checked.
            if (record.kind == ControlKind::Button || record.kind == ControlKind::ClickZone)
                QVERIFY2(!name.isEmpty(), record.name.data());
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
        // Family 1 puts CmdVoir directly on the window, and family 2 puts it inside FrmRecap; it
        // is topmost at its centre either way.
        QCOMPARE(voir->parentWidget()->objectName(),
                 famille == 1 ? f.window()->objectName() : QStringLiteral("FrmRecap"));
        // The panel covers the parents' portrait and the bare labels.
        QCOMPARE(topmostAt(f.window(), QPoint(250, 30)), f.get(kRecapPanel));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    TestFamilyLayout t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_family_layout.moc"
