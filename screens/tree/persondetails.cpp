/*
 * Turns a person of the tree into plain text for the label: a first line saying who the person is,
 * then one line per character with its look and, when asked, its two alleles as the person's
 * family writes them. showPerson finds the person by id or falls back to a hint; describe builds
 * the text and needs no label.
 */
#include "persondetails.h"

#include "controls.h"
#include "explication.h"

namespace brassolie {

namespace {

QString numero(const Arbre& arbre, int id) { return toQString(arbre.numero(id)); }

// « II-3 : garçon, enfant de I-3 et I-4, en couple avec II-5 »; « I-1 : mère de la famille 1 ».
QString whoLine(const Arbre& arbre, const Personne& p) {
    QString line = numero(arbre, p.id) + QStringLiteral(" : ");
    if (p.generation == 1)
        line += QStringLiteral("%1 de la famille %2").arg(p.fille() ? QStringLiteral("mère") : QStringLiteral("père"))
                    .arg(p.famille);
    else
        line += toQString(nomDuPhenotype(p.fille() ? PhenotypeId::Fille : PhenotypeId::Garcon));
    // Parents are named only when both are known; with one or neither, the line has no parent
    // part.
    if (p.mere && p.pere)
        line += QStringLiteral(", enfant de %1 et %2").arg(numero(arbre, *p.mere), numero(arbre, *p.pere));
    if (const auto rang = arbre.coupleDe(p.id)) {
        const CoupleDeLArbre& couple = arbre.couples()[*rang];
        // The partner is whichever member of the couple is not this person.
        line += QStringLiteral(", en couple avec %1").arg(numero(arbre, couple.mere == p.id ? couple.pere : couple.mere));
    }
    return line;
}

} // namespace

QString alleleText(const Personne& personne, Caractere c, Parent from) {
    const Allele* allele = personne.allele(c, from);
    // A missing allele reads « ? » rather than leaving a gap between the two.
    return allele ? toQString(ecriture(alleleCommun(*allele), personne.famille)) : QStringLiteral("?");
}

PersonDetails::PersonDetails(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("LblPersonne"));
    setAccessibleName(QStringLiteral("Personne choisie"));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    // Part of the window's ground: a move over it gives the buttons their colour back.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PersonDetails::showPerson(const Arbre& arbre, std::optional<int> id, bool allelesShown) {
    // Also null when the id is no longer in the tree, which shows the hint instead.
    const Personne* personne = id ? arbre.personne(*id) : nullptr;
    setText(personne ? describe(arbre, *personne, allelesShown)
                     : QStringLiteral("Clique sur une personne de l'arbre pour voir ses caractères."));
}

QString PersonDetails::describe(const Arbre& arbre, const Personne& p, bool allelesShown) {
    QStringList lines{whoLine(arbre, p)};
    for (Caractere c : kCaracteres) {
        // The who-line already says boy or girl, so the sex gets a line of its own only to carry
        // its alleles.
        if (c == Caractere::Sexe && !allelesShown)
            continue;
        const auto look = p.phenotype(c);
        // For the sex the line starts with the character's name in lower case, not with a look.
        QString line = c == Caractere::Sexe ? toQString(nomCaractere(c)).toLower()
                                            : (look ? toQString(nomDuPhenotype(*look)) : QStringLiteral("?"));
        if (allelesShown)
            line += QStringLiteral(" : %1 %2").arg(alleleText(p, c, Parent::Mere), alleleText(p, c, Parent::Pere));
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace brassolie
