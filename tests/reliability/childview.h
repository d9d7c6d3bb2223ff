// What the child's portrait must show for a sex and a set of decided characters, written out
// here on its own (face pictures, part pictures, result captions) rather than read from the
// screens' rule tables, and the comparison with what a family screen shows.
#pragma once

#include "familyscreen.h"
#include "heredite.h"
#include "oracle.h"

#include <QLabel>
#include <QStringList>

#include <array>
#include <optional>

namespace brassolie::test {

// Undecided stands for a child whose sex is not yet known, and compareChild then expects no face,
// part picture or result label to be shown.
enum class Sex { Undecided, Girl, Boy };

// The decided phenotype of each character (indexed by Caractere; the sex slot is unused).
using Traits = std::array<std::optional<PhenotypeId>, kNbCaracteres>;

// Any value outside the three cases falls through to "?".
inline const char* sexName(Sex s) {
    switch (s) {
    case Sex::Undecided: return "undecided";
    case Sex::Girl: return "girl";
    case Sex::Boy: return "boy";
    }
    return "?";
}

// The phenotype that the oracle gives for the two captions, as a pupil reads them.
inline std::optional<PhenotypeId> oracleChild(int famille, Caractere c, const QString& a, const QString& b) {
    // Each caption is read on its own through oracle::sens, and the two meanings are combined by
    // oracle::enfant.
    const std::string sa = a.toStdString(), sb = b.toStdString();
    const auto ma = oracle::sens(famille, c, sa);
    const auto mb = oracle::sens(famille, c, sb);
    // If either caption means nothing to the oracle, no phenotype is given, so a caller can tell
    // an unreadable caption from a real outcome.
    if (!ma || !mb)
        return std::nullopt;
    return oracle::enfant(*ma, *mb);
}

namespace childview {

// The girl's face has a separate left and right picture for each eye colour, while the boy's face
// has one eye picture per colour; each list is built once and kept.
inline const QStringList& girlParts() {
    static const QStringList names{"PctYokYxBlG", "PctYokYxBlD", "PctYokYxMarG", "PctYokYxMarD",  "PctYokPtNez",
                                   "PctYokLgNez", "PctYokLvMin", "PctYokLvEp",   "PctYokMentFend"};
    return names;
}
inline const QStringList& boyParts() {
    static const QStringList names{"PctTintYxBl",  "PctTintYxMar", "PctTintPtNez",   "PctTintLgNez",
                                   "PctTintLvMin", "PctTintLvEp",  "PctTintMentFend"};
    return names;
}
// compareChild expects every one of these to stay hidden, whatever the child is.
inline const QStringList& hairHolders() {
    static const QStringList names{"PctYokBr", "PctYokBl", "PctYokRx", "PctTintBr", "PctTintBl", "PctTintRx"};
    return names;
}

// The picture name is the sex's base name plus a hair suffix, so a girl with CheveuxRoux gives
// "fille-roux" and undecided hair gives plain "fille".
inline QString facePicture(bool girl, std::optional<PhenotypeId> hair) {
    const QString base = girl ? QStringLiteral("fille") : QStringLiteral("garcon");
    if (!hair)
        return base;
    switch (*hair) {
    case PhenotypeId::CheveuxBruns: return base + QStringLiteral("-bruns");
    case PhenotypeId::CheveuxBlonds: return base + QStringLiteral("-blonds");
    case PhenotypeId::CheveuxRoux: return base + QStringLiteral("-roux");
    // A non-hair phenotype yields a marker that matches no picture name, so the comparison fails
    // and prints it.
    default: return QStringLiteral("<not a hair colour>");
    }
}

// Eye colours give two names for a girl and one for a boy, so blue eyes give PctYokYxBlG and
// PctYokYxBlD against PctTintYxBl; phenotypes with no part picture give an empty list.
inline QStringList partsFor(bool girl, PhenotypeId p) {
    using enum PhenotypeId;
    switch (p) {
    case YeuxBleus: return girl ? QStringList{"PctYokYxBlG", "PctYokYxBlD"} : QStringList{"PctTintYxBl"};
    case YeuxMarron: return girl ? QStringList{"PctYokYxMarG", "PctYokYxMarD"} : QStringList{"PctTintYxMar"};
    case NezLong: return {girl ? "PctYokLgNez" : "PctTintLgNez"};
    case NezPetit: return {girl ? "PctYokPtNez" : "PctTintPtNez"};
    case LevresMinces: return {girl ? "PctYokLvMin" : "PctTintLvMin"};
    case LevresEpaisses: return {girl ? "PctYokLvEp" : "PctTintLvEp"};
    case MentonFendu: return {girl ? "PctYokMentFend" : "PctTintMentFend"};
    default: return {};
    }
}

// Only blood group and rhesus have a result caption; anything else gives a marker that no label
// should show.
inline QString resultText(PhenotypeId p) {
    using enum PhenotypeId;
    switch (p) {
    case GroupeA: return QStringLiteral("Groupe Sanguin A");
    case GroupeB: return QStringLiteral("Groupe Sanguin B");
    case GroupeAB: return QStringLiteral("Groupe Sanguin AB");
    case GroupeO: return QStringLiteral("Groupe Sanguin O");
    case RhesusPositif: return QStringLiteral("Groupe rhésus +");
    case RhesusNegatif: return QStringLiteral("Groupe rhésus -");
    default: return QStringLiteral("<no result text>");
    }
}

// The recaps of the decided characters are joined in Caractere order, and this text goes into
// every failure message.
inline QString traitsText(const Traits& t) {
    QStringList parts;
    for (Caractere c : kCaracteres)
        if (t[std::size_t(c)])
            parts << toQString(phenotype(*t[std::size_t(c)]).recap);
    return parts.isEmpty() ? QStringLiteral("nothing decided") : parts.join(QStringLiteral(", "));
}

} // namespace childview

// Compares the child's portrait and result labels with the expectation; the first difference,
// or nothing when the screen shows exactly that child. "Shown" is the control's own flag: the
// recap panel may cover the portrait without changing it.
inline std::optional<QString> compareChild(const FamilyScreen* screen, Sex sex, const Traits& traits) {
    using namespace childview;
    // A control is looked up by name on each call, and "shown" reads the widget's own hidden flag
    // rather than whether it is visible on screen.
    auto ctl = [screen](const QString& name) { return screen->control(name.toStdString()); };
    auto shown = [&](const QString& name) { return !ctl(name)->isHidden(); };
    auto trait = [&](Caractere c) { return traits[std::size_t(c)]; };
    const QString context = QStringLiteral(" (child: %1, %2)").arg(sexName(sex), traitsText(traits));
    auto fail = [&](const QString& what) { return std::optional<QString>(what + context); };

    const bool girl = sex == Sex::Girl, boy = sex == Sex::Boy;
    // Only the girl's face is shown for Girl, only the boy's for Boy, and neither for Undecided.
    if (shown("PctFille") != girl || shown("PctGarcon") != boy)
        return fail(QStringLiteral("faces shown: girl %1, boy %2").arg(shown("PctFille")).arg(shown("PctGarcon")));
    // Both faces' pictures are checked even when hidden, and hair counts only for the child's own
    // sex; a brown-haired boy expects "garcon-bruns" on PctGarcon and plain "fille" on PctFille.
    for (bool g : {true, false}) {
        const bool mine = g ? girl : boy;
        const auto* face =
            static_cast<const PictureBox*>(ctl(g ? QStringLiteral("PctFille") : QStringLiteral("PctGarcon")));
        const QString expected = facePicture(g, mine ? trait(Caractere::Cheveux) : std::nullopt);
        if (toQString(face->picture()) != expected)
            return fail(QStringLiteral("%1 shows picture %2, expected %3")
                            .arg(face->objectName(), toQString(face->picture()), expected));
    }
    for (const QString& holder : hairHolders())
        if (shown(holder))
            return fail(QStringLiteral("hair holder %1 is shown").arg(holder));

    QStringList expectedParts;
    // Parts are expected only once the sex is decided, and only from eyes, nose, lips and chin.
    if (girl || boy)
        for (Caractere c : {Caractere::Yeux, Caractere::Nez, Caractere::Levres, Caractere::Menton})
            if (trait(c))
                expectedParts << partsFor(girl, *trait(c));
    QStringList shownParts;
    // Shown parts are gathered from both sexes' lists, so a visible part of the wrong sex is
    // reported as a difference.
    for (const QStringList* list : {&girlParts(), &boyParts()})
        for (const QString& part : *list)
            if (shown(part))
                shownParts << part;
    // Sorting both lists makes the comparison ignore order while still counting repeats.
    expectedParts.sort();
    shownParts.sort();
    if (expectedParts != shownParts)
        return fail(QStringLiteral("part pictures shown [%1], expected [%2]")
                        .arg(shownParts.join(QLatin1Char(' ')), expectedParts.join(QLatin1Char(' '))));

    // Each entry ties a result label to the sex it belongs to and the character it reports.
    struct Result {
        const char* label;
        bool girlsLabel;
        Caractere c;
    };
    static constexpr Result kResults[] = {{"LblGSFille", true, Caractere::GroupeSanguin},
                                          {"LblRhesusFille", true, Caractere::Rhesus},
                                          {"LblGSGarcon", false, Caractere::GroupeSanguin},
                                          {"LblRhesusGarcon", false, Caractere::Rhesus}};
    for (const Result& r : kResults) {
        const auto* label = static_cast<const QLabel*>(screen->control(r.label));
        const bool mine = r.girlsLabel ? girl : boy;
        // For a girl with GroupeAB decided, LblGSFille must be shown with "Groupe Sanguin AB",
        // while LblGSGarcon must be hidden with empty text.
        const bool expectShown = mine && trait(r.c).has_value();
        const QString expectText = expectShown ? resultText(*trait(r.c)) : QString();
        // Both the hidden flag and the text must match, because a hidden label that still holds
        // stale text also counts as a difference.
        if (!label->isHidden() != expectShown || label->text() != expectText)
            return fail(QStringLiteral("%1 shown %2 with \"%3\", expected shown %4 with \"%5\"")
                            .arg(r.label)
                            .arg(!label->isHidden())
                            .arg(label->text())
                            .arg(expectShown)
                            .arg(expectText));
    }
    // Reaching this point means faces, parts and result labels all match the expected child.
    return std::nullopt;
}

} // namespace brassolie::test
