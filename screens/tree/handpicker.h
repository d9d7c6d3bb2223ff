// A child made by hand in the tree window: for each character, the sex included, one of the
// mother's two alleles and one of the father's, as the pupil picks them on a family screen.
// A row per character, a pair of radio buttons per parent: the arrows change the pick inside a
// pair, Tab goes from pair to pair.
#pragma once

#include "arbre.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QAbstractButton;
class QButtonGroup;
class QLabel;

namespace brassolie {

class HandPicker : public QWidget {
    Q_OBJECT
public:
    explicit HandPicker(QWidget* parent);

    // Writes the couple's alleles on the buttons; the picks stay where they were.
    void setCouple(const Arbre& arbre, const CoupleDeLArbre& couple);
    // No allele is written anywhere, not even for a screen reader: while the alleles are hidden,
    // a hidden panel must not name them.
    void forgetCouple();
    // Bit 2c: the mother gives her second allele for character c; bit 2c + 1: the father his
    // (see Arbre::ajouterEnfantALaMain).
    std::uint16_t choix() const;
    // Which of that parent's two alleles (0 or 1) this button gives.
    QAbstractButton* button(Caractere c, Parent from, int which) const;
    // The pairs in reading order, each pair's buttons side by side, for the window's Tab order.
    std::vector<QWidget*> buttons() const;

private:
    static std::size_t pair(Caractere c, Parent from) { return 2 * static_cast<std::size_t>(c) + static_cast<std::size_t>(from); }

    std::array<QButtonGroup*, 2 * kNbCaracteres> groups_{};
    std::array<QLabel*, 2> headings_{};
};

} // namespace brassolie
