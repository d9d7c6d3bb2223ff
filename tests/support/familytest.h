// A family screen opened through the registry, and the pupil's moves on it.
#pragma once

#include "childcounters.h"
#include "controls.h"
#include "familyrules.h"
#include "familyscreen.h"
#include "siblingswindow.h"
#include "uitest.h"

#include <QLabel>

namespace brassolie::test {

inline ScreenId familyId(int numero) { return familyScreen(familleNumero(numero)); }

class FamilyFixture {
public:
    // A fixed seed by default: what is drawn by chance is the same at every run.
    explicit FamilyFixture(int famille, std::uint32_t graine = 20261213) : famille_(famille), screens_(graine) {
        screens_.show(familyId(famille));
        (void)QTest::qWaitForWindowExposed(window());
    }
    ~FamilyFixture() {
        screens_.endProgram();
        settle();
    }
    ScreenRegistry& screens() { return screens_; }
    FamilyScreen* window() const { return static_cast<FamilyScreen*>(screens_.window(familyId(famille_))); }
    int famille() const { return famille_; }
    int count(Compteur c) const { return countsOf(window()->famille(), window()->enfant()).valeur(c); }

    template <typename T = QWidget>
    T* get(std::string_view name) const {
        return qobject_cast<T*>(window()->control(name));
    }
    bool shown(std::string_view name) const { return get(name)->isVisible(); }
    QString caption(std::string_view name) const { return get<QLabel>(name)->text(); }

    // A click in the middle of a control, at window coordinates.
    void clickOn(std::string_view name) const {
        QWidget* w = get(name);
        click(window(), w->mapTo(window(), w->rect().center()));
    }
    // Clicks the button of a window that belongs to the screen, and waits until it is shown.
    template <typename Window>
    Window* openWith(std::string_view button, Window* (FamilyScreen::*shown)() const) const {
        clickOn(button);
        Window* w = (window()->*shown)();
        if (w)
            (void)QTest::qWaitForWindowExposed(w);
        return w;
    }
    // « Fratrie »: opens the couple's siblings window.
    SiblingsWindow* openSiblings() const { return openWith("CmdFratrie", &FamilyScreen::siblingsWindow); }
    // The way to a parent's pair, then the allele label (or sex bar) on it.
    void give(Parent p, Caractere c, std::string_view label) const {
        clickOn(brassolie::familleNumero(famille_).genotype(p, c).acces);
        clickOn(label);
    }
    // One allele from each parent for a character, the mother's first.
    void pick(Caractere c, std::string_view mother, std::string_view father) const {
        give(Parent::Mere, c, mother);
        give(Parent::Pere, c, father);
    }
    void sex(std::string_view motherBar, std::string_view fatherBar) const {
        give(Parent::Mere, Caractere::Sexe, motherBar);
        give(Parent::Pere, Caractere::Sexe, fatherBar);
    }

    // A whole child: for character c, the mother gives her right-hand allele if bit 2c of
    // `sides` is set, the father his if bit 2c + 1 is (the sex included).
    void playWholeChild(unsigned sides) const {
        const Famille& fam = brassolie::familleNumero(famille_);
        for (Caractere c : kCaracteres)
            for (Parent p : kParents) {
                const GenotypeParent& g = fam.genotype(p, c);
                const bool right = sides & (1u << (2 * unsigned(c) + (p == Parent::Pere ? 1 : 0)));
                give(p, c, right ? g.droite.etiquette : g.gauche.etiquette);
            }
    }

private:
    int famille_;
    ScreenRegistry screens_;
};

// Data rows for a test that runs once per family.
inline void addFamilyRows() {
    QTest::addColumn<int>("famille");
    QTest::newRow("family 1") << 1;
    QTest::newRow("family 2") << 2;
}

// The sixteen part pictures of the two children.
inline const QStringList& partPictures() {
    static const QStringList names{
        "PctYokYxBlG",  "PctYokYxBlD",  "PctYokYxMarG", "PctYokYxMarD", "PctYokPtNez",  "PctYokLgNez",
        "PctYokLvMin",  "PctYokLvEp",   "PctYokMentFend", "PctTintYxBl", "PctTintYxMar", "PctTintPtNez",
        "PctTintLgNez", "PctTintLvMin", "PctTintLvEp",  "PctTintMentFend"};
    return names;
}

} // namespace brassolie::test
