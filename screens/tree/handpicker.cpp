/*
 * Lets the pupil make a child by hand: for each character and each parent, a pair of radio buttons
 * chooses which of that parent's two alleles the child gets. The grid holds character names in
 * column 0 and each parent's pair in columns 1 + 2·p and 2 + 2·p, under a heading spanning both.
 * setCouple writes the couple's alleles on the buttons, forgetCouple clears those texts, and choix
 * packs the checked buttons into a bit mask in groups_ order, the order buttons() follows too.
 */
#include "handpicker.h"

#include "controls.h"
#include "explication.h"
#include "persondetails.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace brassolie {

namespace {

QString parentWord(Parent p) { return p == Parent::Mere ? QStringLiteral("la mère") : QStringLiteral("le père"); }
QString ofParent(Parent p) { return p == Parent::Mere ? QStringLiteral("de la mère") : QStringLiteral("du père"); }

} // namespace

HandPicker::HandPicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PnlALaMain"));
    setAccessibleName(QStringLiteral("Enfant fait à la main"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (Parent p : kParents) {
        auto* heading = new QLabel(this);
        heading->setAlignment(Qt::AlignCenter);
        headings_[static_cast<std::size_t>(p)] = heading;
        // The heading spans its parent's two radio columns.
        grid->addWidget(heading, 0, 1 + 2 * static_cast<int>(p), 1, 2);
    }
    for (Caractere c : kCaracteres) {
        // Row 0 holds the headings, so character c sits on row 1 + c.
        const int row = 1 + static_cast<int>(c);
        auto* name = new QLabel(toQString(nomCaractere(c)), this);
        grid->addWidget(name, row, 0);
        for (Parent p : kParents) {
            auto* group = new QButtonGroup(this);
            // groups_ is indexed by pair(c, p), the same index button() and choix use.
            groups_[pair(c, p)] = group;
            for (int which = 0; which < 2; ++which) {
                auto* radio = new QRadioButton(this);
                // For example the mother's first button for character 2 is named "OptMere2_1".
                radio->setObjectName(QStringLiteral("Opt%1%2_%3")
                                         .arg(p == Parent::Mere ? QStringLiteral("Mere") : QStringLiteral("Pere"))
                                         .arg(static_cast<int>(c))
                                         .arg(which + 1));
                group->addButton(radio, which);
                grid->addWidget(radio, row, 1 + 2 * static_cast<int>(p) + which);
            }
            // Each group starts on its first allele, so every group always has one button checked
            // and choix starts at 0.
            group->button(0)->setChecked(true);
        }
    }
    // Column 5 takes the extra width, keeping the labels and radio buttons packed at the left.
    grid->setColumnStretch(5, 1);
}

void HandPicker::setCouple(const Arbre& arbre, const CoupleDeLArbre& couple) {
    for (Parent p : kParents) {
        const int id = p == Parent::Mere ? couple.mere : couple.pere;
        const Personne* parent = arbre.personne(id);
        // Stops at the first parent the tree does not hold; texts already set for an earlier
        // parent stay.
        if (!parent)
            return;
        headings_[static_cast<std::size_t>(p)]->setText(
            QStringLiteral("%1 (%2)").arg(p == Parent::Mere ? QStringLiteral("mère") : QStringLiteral("père"),
                                          toQString(arbre.numero(id))));
        for (Caractere c : kCaracteres) {
            const QString caractere = toQString(nomCaractere(c)).toLower();
            for (int which = 0; which < 2; ++which) {
                // The parent's first allele is the one it got from its mother.
                const QString allele = alleleText(*parent, c, which == 0 ? Parent::Mere : Parent::Pere);
                QAbstractButton* radio = button(c, p, which);
                radio->setText(allele);
                // Reads as the character in lower case, the allele, the parent it comes from, and
                // whether it is the parent's first or second allele.
                radio->setAccessibleName(QStringLiteral("%1 : %2 %3, %4 allèle")
                                             .arg(caractere, allele, ofParent(p),
                                                  which == 0 ? QStringLiteral("1er") : QStringLiteral("2e")));
                radio->setToolTip(QStringLiteral("%1 donne %2 pour %3").arg(parentWord(p), allele, caractere));
            }
        }
    }
}

void HandPicker::forgetCouple() {
    // Only texts are cleared; the checked buttons stay, so choix still returns the last choice.
    for (QLabel* heading : headings_)
        heading->clear();
    for (QButtonGroup* group : groups_) {
        for (QAbstractButton* radio : group->buttons()) {
            radio->setText(QString());
            radio->setAccessibleName(QString());
            radio->setToolTip(QString());
        }
    }
}

std::uint16_t HandPicker::choix() const {
    // Bit i is set when group i has its second allele checked: groups 0 and 3 on their second
    // button give 0b1001, that is 9.
    std::uint16_t choix = 0;
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i]->checkedId() == 1)
            choix = static_cast<std::uint16_t>(choix | (1u << i));
    return choix;
}

QAbstractButton* HandPicker::button(Caractere c, Parent from, int which) const {
    // which is 0 for the first allele, 1 for the second.
    return groups_[pair(c, from)]->button(which);
}

std::vector<QWidget*> HandPicker::buttons() const {
    std::vector<QWidget*> order;
    // Groups in index order, each with its first then its second button, matching the bit order of
    // choix.
    for (QButtonGroup* group : groups_)
        for (int which = 0; which < 2; ++which)
            order.push_back(group->button(which));
    return order;
}

} // namespace brassolie
