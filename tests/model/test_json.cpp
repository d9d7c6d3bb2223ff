// The JSON reader's document: what its views give back (values, escapes undone, numbers as
// written, members in order, siblings found past what the one before holds), where and why a
// text is refused, and any tree the writer makes read back to the same bytes.
#include "json.h"

#include <QtTest>

#include <random>

using namespace brassolie;

namespace {

// Makes a view over the array's own bytes without copying them, so the view is valid only while
// the QByteArray passed in stays alive.
std::string_view vue(const QByteArray& b) { return {b.constData(), std::size_t(b.size())}; }
// Uses the view's explicit size rather than a terminating zero, so views cut out of a larger text
// convert correctly for QCOMPARE.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A tree of every kind, nested up to `profondeur`, with texts that need escapes and letters
// beyond ASCII, and keys distinct within each object, small and large.
ValeurJson auHasard(std::mt19937& hasard, int profondeur) {
    // Draws uniformly from a to b with both ends included, always from the one generator, so a
    // fixed seed gives back the same trees.
    const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); };
    // Eight texts, matching the draws from 0 to 7 below: the empty text, quotes and backslashes,
    // control characters, and letters beyond ASCII.
    static const std::string kTextes[] = {"", "a", "élève", "\"guillemets\" et \\", "ligne\nsuivante\ttab",
                                          "\x01\x1f", "😀 ok", "/"};
    // At depth 0 only cases 0 to 3 can come up (null, boolean, integer, text), which ends the
    // recursion; above it, 4 and 5 both give an array, so an array is twice as likely as an
    // object.
    switch (entre(0, profondeur > 0 ? 6 : 3)) {
    case 0: return ValeurJson();
    case 1: return ValeurJson::booleen(entre(0, 1) == 1);
    // The first factor is widened to 64 bits before multiplying, and products run from -1 000 000
    // 000 (-1000 × 1 000 000) to 1 000 000 000.
    case 2: return ValeurJson::entier(std::int64_t(entre(-1000, 1000)) * entre(1, 1'000'000));
    case 3: return ValeurJson::texte(kTextes[entre(0, 7)]);
    case 4:
    case 5: {
        ValeurJson t = ValeurJson::tableau();
        for (int k = entre(0, 5); k > 0; --k)
            t.pousser(auHasard(hasard, profondeur - 1));
        return t;
    }
    default: {
        ValeurJson o = ValeurJson::objet(); // one read back is not told to be on one line
        for (int k = entre(0, 40); k > 0; --k) {
            // No text in kTextes starts with a digit, so each key's leading digits are exactly k
            // and keys stay distinct: k = 12 gives "12…", which k = 1 can never produce.
            std::string cle = std::to_string(k);
            cle += kTextes[entre(0, 7)];
            o.ajouter(std::move(cle), auHasard(hasard, profondeur - 1));
        }
        return o;
    }
    }
}

} // namespace

class TestJson : public QObject {
    Q_OBJECT
private slots:
    // One text holds every kind, empty containers nested inside others, escapes that include a
    // surrogate pair, and numbers whose written form differs from their value.
    void lesVuesDonnentLesValeurs() {
        const QByteArray texte = "{\"a\": [1, {\"x\": [[], {}], \"y\": \"deux\"}, [3]], "
                                 "\"b\": \"\\u00e9\\ud83d\\ude00\\n\\\"\", "
                                 "\"c\": {\"d\": null, \"e\": true, \"f\": false}, "
                                 "\"g\": -0, \"h\": 1.5e3, \"i\": []}";
        const LectureJson l = lireJson(vue(texte));
        QVERIFY(l.valeur);
        const VueJson racine = l.valeur->racine();
        QVERIFY(racine.sorte() == SorteJson::Objet);

        // Members in the order written, each found past what the one before holds.
        QStringList cles;
        for (const MembreJson m : racine.membres())
            cles << qs(m.cle);
        QCOMPARE(cles, QStringList({"a", "b", "c", "g", "h", "i"}));

        // membre gives something that tests false when the key is missing (see "z" below) and can
        // be dereferenced when it is present.
        const ElementsJson a = racine.membre("a")->elements();
        QCOMPARE(a.size(), std::size_t(3));
        QCOMPARE(*a[0].enEntier(), std::int64_t(1));
        QCOMPARE(qs(*a[1].membre("y")->enTexte()), QStringLiteral("deux"));
        QCOMPARE(a[1].membre("x")->elements().size(), std::size_t(2));
        QCOMPARE(*(*a[2].elements().begin()).enEntier(), std::int64_t(3));
        // Stepping from begin to end must count the same three elements that size() reports.
        QCOMPARE(std::distance(a.begin(), a.end()), std::ptrdiff_t(3));

        QCOMPARE(qs(*racine.membre("b")->enTexte()), QString::fromUtf8("é😀\n\""));
        const VueJson c = *racine.membre("c");
        QVERIFY(c.membre("d")->estNul());
        QVERIFY(c.membre("e")->enBooleen() == std::optional(true));
        QVERIFY(c.membre("f")->enBooleen() == std::optional(false));
        QVERIFY(!c.membre("z"));
        QCOMPARE(*racine.membre("g")->enEntier(), std::int64_t(0));
        // -0 reads as the integer 0, yet its written form keeps the sign.
        QCOMPARE(qs(*racine.membre("g")->enNombreEcrit()), QStringLiteral("-0"));
        // 1.5e3 has the value 1500, but it has an exponent, so it is not an integer.
        QVERIFY(!racine.membre("h")->enEntier());
        QCOMPARE(qs(*racine.membre("h")->enNombreEcrit()), QStringLiteral("1.5e3"));
        QVERIFY(racine.membre("i")->sorte() == SorteJson::Tableau);
        QVERIFY(racine.membre("i")->elements().empty());

        // Asked for another kind, a view answers nothing.
        QVERIFY(!racine.membre("b")->enEntier());
        QVERIFY(racine.membre("b")->elements().empty());
        QVERIFY(racine.membre("a")->membres().empty());
        QVERIFY(!racine.membre("a")->membre("x"));
        QVERIFY(!racine.membre("g")->enTexte());
        QVERIFY(!c.membre("d")->enBooleen());
    }

    void entiers_data() {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<bool>("entier");
        QTest::addColumn<qlonglong>("valeur");
        QTest::addRow("plus grand") << QByteArray("9223372036854775807") << true << std::numeric_limits<qlonglong>::max();
        QTest::addRow("plus petit") << QByteArray("-9223372036854775808") << true << std::numeric_limits<qlonglong>::min();
        // 2^63 is one past the int64 maximum, so it is a number but not an integer.
        QTest::addRow("trop grand") << QByteArray("9223372036854775808") << false << 0LL;
        // A zero fraction still makes the number a non-integer.
        QTest::addRow("fraction nulle") << QByteArray("1.0") << false << 0LL;
        QTest::addRow("exposant") << QByteArray("1e2") << false << 0LL;
    }
    void entiers() {
        QFETCH(QByteArray, texte);
        QFETCH(bool, entier);
        QFETCH(qlonglong, valeur);
        const LectureJson l = lireJson(vue(texte));
        QVERIFY(l.valeur);
        const auto n = l.valeur->racine().enEntier();
        QCOMPARE(bool(n), entier);
        if (entier)
            QCOMPARE(qlonglong(*n), valeur);
        // Every row, integer or not, gives back its exact text as written.
        QCOMPARE(QByteArray::fromStdString(std::string(*l.valeur->racine().enNombreEcrit())), texte);
    }

    // Why and where: the first fault in the text's order, a duplicate key only once the whole
    // text is known good.
    void erreurs_data() {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<int>("sorte");
        QTest::addColumn<int>("position");
        const auto sorte = [](ErreurJson::Sorte s) { return int(s); };
        // Positions are byte offsets into the text; for a cut text, the position is the end of
        // what was given.
        QTest::addRow("vide") << QByteArray() << sorte(ErreurJson::Sorte::Coupe) << 0;
        QTest::addRow("coupé dans un texte") << QByteArray("[\"abc") << sorte(ErreurJson::Sorte::Coupe) << 5;
        QTest::addRow("coupé dans un mot") << QByteArray("[nul") << sorte(ErreurJson::Sorte::Coupe) << 4;
        QTest::addRow("moins seul") << QByteArray("-") << sorte(ErreurJson::Sorte::Coupe) << 1;
        // The offset is 3, where the 2 stands, since a comma was expected there.
        QTest::addRow("sans virgule") << QByteArray("[1 2]") << sorte(ErreurJson::Sorte::Syntaxe) << 3;
        QTest::addRow("après la valeur") << QByteArray(" 1 x") << sorte(ErreurJson::Sorte::Syntaxe) << 3;
        // Offset 9 is the opening quote of the second "a".
        QTest::addRow("clé en double") << QByteArray("{\"a\": 1, \"a\": 2}") << sorte(ErreurJson::Sorte::Syntaxe) << 9;
        QByteArray grand = "[{";
        for (int k = 0; k < 40; ++k)
            grand += "\"c" + QByteArray::number(k) + "\": [" + QByteArray::number(k) + "], ";
        // Here the duplicate is reported at offset 1, the object's opening brace, and not at the
        // second "c7" key.
        QTest::addRow("clé en double d'un grand objet")
            << grand + "\"c7\": 0}]" << sorte(ErreurJson::Sorte::Syntaxe) << 1;
        // The x at offset 19 is reported; the duplicate at offset 10 comes earlier but is not.
        QTest::addRow("clé en double, puis une faute") << QByteArray("[{\"a\": 1, \"a\": 2}, x]")
                                                       << sorte(ErreurJson::Sorte::Syntaxe) << 19;
        QTest::addRow("UTF-8 trop long") << QByteArray("\"\xC0\xAF\"") << sorte(ErreurJson::Sorte::Utf8) << 1;
        QTest::addRow("UTF-8 substitut") << QByteArray("\"a\xED\xA0\x80\"") << sorte(ErreurJson::Sorte::Utf8) << 2;
        // The position is that of the z, the byte that should have continued the sequence, not the
        // lead byte at offset 1.
        QTest::addRow("UTF-8 suite manquante") << QByteArray("\"\xC3z\"") << sorte(ErreurJson::Sorte::Utf8) << 2;
        // Offset 7 is the closing quote just after the escape; a lone low half is classed as
        // UTF-8.
        QTest::addRow("demi-paire basse seule") << QByteArray("\"\\udc00\"") << sorte(ErreurJson::Sorte::Utf8) << 7;
        // A lone high half is reported at the closing quote (offset 7), where its partner was
        // expected.
        QTest::addRow("demi-paire haute seule") << QByteArray("\"\\ud83d\"") << sorte(ErreurJson::Sorte::Syntaxe) << 7;
        // The first 64 brackets are read; the 65th, at offset 64, is refused.
        QTest::addRow("65 niveaux") << QByteArray(65, '[') + QByteArray(65, ']') << sorte(ErreurJson::Sorte::TropImbrique)
                                    << 64;
    }
    void erreurs() {
        QFETCH(QByteArray, texte);
        QFETCH(int, sorte);
        QFETCH(int, position);
        const LectureJson l = lireJson(vue(texte));
        QVERIFY(!l.valeur);
        QVERIFY(l.erreur);
        QCOMPARE(int(l.erreur->sorte), sorte);
        QCOMPARE(int(l.erreur->position), position);
    }

    void tropDeValeurs() {
        // The third argument caps the number of values. The array counts as one, so the third 0,
        // at offset 7, is the fourth value and the first one refused.
        const LectureJson l = lireJson("[0, 0, 0]", kProfondeurMaxJson, 3);
        QVERIFY(!l.valeur);
        QCOMPARE(int(l.erreur->sorte), int(ErreurJson::Sorte::TropDeValeurs));
        QCOMPARE(int(l.erreur->position), 7);
    }

    // Whatever the shape, what is read writes back as it was written.
    void arbresAuHasard() {
        // A fixed seed, so any failing tree comes back on every run.
        std::mt19937 hasard(2026);
        for (int essai = 0; essai < 300; ++essai) {
            // Depth cycles from 1 to 6 across the trials.
            const std::string ecrit = ecrireJson(auHasard(hasard, 1 + essai % 6));
            const LectureJson l = lireJson(ecrit);
            // If reading fails, the written text is printed to show which tree broke.
            QVERIFY2(l.valeur, ecrit.c_str());
            // The comparison is byte for byte against the first writing, not between the trees.
            QCOMPARE(ecrireJson(*l.valeur), ecrit);
        }
    }
};

// Runs the slots with a QCoreApplication; the .moc include is needed because Q_OBJECT sits in this
// .cpp.
QTEST_GUILESS_MAIN(TestJson)
#include "test_json.moc"
