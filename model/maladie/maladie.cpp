/*
 * Maps each Mode to its name, to its class (dominant, recessive, autosome, X) and to a Hypothese
 * built with raisonnement.h's constructors. It keeps the six diseases in a table indexed by
 * MaladieId. It writes a genotype of that hypothesis the way textbooks do, as plain text and as
 * raised or plain segments. ecritDuGenotype looks the genotype up in hypotheseDuMode(m) again, so
 * the index it gets must come from the same mode.
 */
#include "maladie.h"

#include <cassert>

namespace brassolie {

std::string_view nomDuMode(Mode m) {
    switch (m) {
    case Mode::AutosomiqueRecessif: return "autosomique récessif";
    case Mode::AutosomiqueDominant: return "autosomique dominant";
    case Mode::LieXRecessif: return "lié à l'X, récessif";
    case Mode::LieXDominant: return "lié à l'X, dominant";
    case Mode::LieY: return "lié à l'Y";
    }
    // Reached only for a value outside the enum, and gives an empty name.
    return {};
}

bool estDominant(Mode m) { return m == Mode::AutosomiqueDominant || m == Mode::LieXDominant; }
bool estRecessif(Mode m) { return m == Mode::AutosomiqueRecessif || m == Mode::LieXRecessif; }
bool surUnAutosome(Mode m) { return m == Mode::AutosomiqueRecessif || m == Mode::AutosomiqueDominant; }
bool surLeX(Mode m) { return m == Mode::LieXRecessif || m == Mode::LieXDominant; }

Hypothese hypotheseDuMode(Mode m) {
    const bool dominant = estDominant(m);
    // Affected: one disease allele is enough when it dominates, else two (or a man's only one).
    const auto paire = [dominant](int a, int b) -> std::optional<int> {
        const int malades = (a == kAlleleMalade) + (b == kAlleleMalade);
        return (dominant ? malades >= 1 : malades == 2) ? kAtteint : kSain;
    };
    // A single allele sets the look by itself, whether the mode is dominant or not.
    const auto seul = [](int a) -> std::optional<int> { return a == kAlleleMalade ? kAtteint : kSain; };
    switch (m) {
    case Mode::AutosomiqueRecessif:
    case Mode::AutosomiqueDominant: return Hypothese::autosomique(2, paire);
    case Mode::LieXRecessif:
    case Mode::LieXDominant: return Hypothese::lieeAuX(2, paire, seul);
    case Mode::LieY: return Hypothese::lieeAuY(2, seul, kSain);
    }
    return {};
}

const std::array<Maladie, 6>& maladies() {
    // The rows follow MaladieId's order, which maladie() relies on when it indexes by the enum's
    // value.
    static const std::array<Maladie, 6> table{{
        {MaladieId::Mucoviscidose, "mucoviscidose", Mode::AutosomiqueRecessif, "N", "m",
         "Un mucus trop épais encombre les poumons et gêne la digestion."},
        {MaladieId::Albinisme, "albinisme", Mode::AutosomiqueRecessif, "A", "a",
         "Le corps ne fabrique pas de pigment : peau et cheveux très clairs, yeux fragiles au soleil."},
        {MaladieId::Huntington, "chorée de Huntington", Mode::AutosomiqueDominant, "n", "H",
         "Vers 40 ans, des cellules du cerveau meurent : gestes incontrôlés et troubles de la mémoire."},
        {MaladieId::Hemophilie, "hémophilie", Mode::LieXRecessif, "N", "h",
         "Le sang coagule mal : la moindre blessure saigne longtemps."},
        {MaladieId::Daltonisme, "daltonisme", Mode::LieXRecessif, "N", "d",
         "Les yeux confondent certaines couleurs, le plus souvent le rouge et le vert."},
        {MaladieId::Duchenne, "myopathie de Duchenne", Mode::LieXRecessif, "N", "m",
         "Dès l'enfance, les muscles s'affaiblissent peu à peu."},
    }};
    return table;
}

const Maladie& maladie(MaladieId id) { return maladies()[std::size_t(id)]; }

namespace {

// Keeps texte and segments in step by merging a run into the last segment when it is raised or
// plain like that segment. For example, « (XN//Y) » becomes three segments: « (X », a raised « N
// », « //Y) ».
void ajouter(Ecrit& e, std::string_view texte, bool exposant = false) {
    e.texte += texte;
    if (!e.segments.empty() && e.segments.back().exposant == exposant)
        e.segments.back().texte += texte;
    else
        e.segments.push_back({std::string(texte), exposant});
}

} // namespace

Ecrit ecritDuGenotype(const Maladie& maladie, Mode m, int genotype) {
    // at() throws for an index that the mode's hypothesis does not have.
    const GenotypeDeLHypothese g = hypotheseDuMode(m).genotypes.at(std::size_t(genotype));
    const auto symbole = [&](int a) { return a == kAlleleMalade ? maladie.malade : maladie.normal; };
    // The allele that dominates under this mode is written first.
    const int premier = estDominant(m) ? kAlleleMalade : kAlleleNormal;
    std::array<int, 2> a = g.alleles;
    // Only heterozygotes are reordered. For example, AR {1,0} becomes {0,1}, written (N//m) for
    // mucoviscidose, and AD {0,1} becomes {1,0}, written (H//n) for Huntington. A first slot
    // holding kSansAllele stays where it is.
    if (a[0] != a[1] && a[0] != kSansAllele && a[0] != premier)
        std::swap(a[0], a[1]);
    Ecrit e;
    ajouter(e, "(");
    if (surUnAutosome(m)) {
        ajouter(e, symbole(a[0]));
        ajouter(e, "//");
        ajouter(e, symbole(a[1]));
    } else if (surLeX(m)) {
        ajouter(e, "X");
        // When the first slot holds kSansAllele, the raised X allele comes from the second slot
        // and Y is written after the bars.
        ajouter(e, symbole(a[0] == kSansAllele ? a[1] : a[0]), true);
        ajouter(e, "//");
        if (a[0] == kSansAllele) {
            ajouter(e, "Y");
        } else {
            ajouter(e, "X");
            ajouter(e, symbole(a[1]), true);
        }
    } else {
        // Under the Y mode the first chromosome is always written X. A second slot holding
        // kSansAllele is written as a plain X, any other as Y with the raised symbol.
        ajouter(e, "X//");
        if (a[1] == kSansAllele) {
            ajouter(e, "X");
        } else {
            ajouter(e, "Y");
            ajouter(e, symbole(a[1]), true);
        }
    }
    ajouter(e, ")");
    return e;
}

Ecrit ecritDeLApparence(bool atteint) {
    Ecrit e;
    ajouter(e, atteint ? "[atteint]" : "[sain]");
    return e;
}

} // namespace brassolie
