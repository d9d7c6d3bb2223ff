// What the tree window says of the person selected: its number, its sex and parents, its looks
// for the seven characters and, when the pupil shows them, its two alleles for each.
#pragma once

#include "arbre.h"

#include <QLabel>

#include <optional>

namespace brassolie {

// One allele of a person, as the person's family writes it (« b » on family 1, « bl » on 2).
QString alleleText(const Personne& personne, Caractere c, Parent from);

class PersonDetails : public QLabel {
    Q_OBJECT
public:
    explicit PersonDetails(QWidget* parent);

    // Nobody, or an id no longer in the tree, shows how to select someone.
    void showPerson(const Arbre& arbre, std::optional<int> id, bool allelesShown);
    static QString describe(const Arbre& arbre, const Personne& personne, bool allelesShown);
};

} // namespace brassolie
