/*
 * Builds the help as a list of sections, each a title, a flag for numbered steps, and entries
 * pairing a term with its text. aide() returns them in reading order: how to play, the words, the
 * keys, then about. The words section reads its example genotype and phenotype from the mother of
 * family 1, so its text follows the program's data rather than fixed wording. Only the about
 * section takes an argument, the version string.
 */
#include "aide.h"

#include "heredite.h"

namespace brassolie {

namespace {

// A genotype as the pupil reads it on the recap: the two symbols.
std::string paire(const GenotypeParent& g) {
    // Both allele pointers of the pair are dereferenced, so a genotype with a side not yet set
    // must not reach here; the two symbols are joined by one space.
    return std::string(symbole(*g.gauche.allele)) + " " + std::string(symbole(*g.droite.allele));
}

// The only section built with etapes set to true: each entry has an empty term, and the entries
// are read as numbered steps in the order they are listed.
Rubrique commentJouer() {
    return {"Comment jouer", true, {
        {"", "Sur l'écran d'accueil, choisissez « Famille 1 » ou « Famille 2 »."},
        {"", "Cliquez sur « Sexe de l'enfant » sous la mère, puis sur un de ses chromosomes X. "
             "Faites de même pour le père : il donne un X ou un Y. Le visage de la fille ou du garçon apparaît."},
        {"", "Quand la flèche de la souris devient un cercle, cliquez sur un trait d'un parent "
             "(cheveux, yeux, nez, bouche, menton) ou sur son groupe sanguin ou son Rhésus : "
             "sa paire de chromosomes apparaît."},
        {"", "Cliquez sur un des deux allèles : c'est celui que ce parent donne à l'enfant. "
             "Faites de même avec l'autre parent pour le même caractère."},
        {"", "Quand les deux parents ont donné leur allèle, l'enfant montre le résultat."},
        {"", "Le livre ouvert montre les allèles des parents et de l'enfant. Le feu vert raccourcit ce "
             "récapitulatif pour voir l'enfant, le feu rouge l'allonge, le livre fermé le ferme, "
             "l'imprimante imprime la fiche de l'enfant."},
        {"", "Le bonhomme fabrique un autre enfant avec les mêmes parents, le couple ramène à l'accueil "
             "pour changer de parents, STOP arrête le programme."},
        {"", "La cible ouvre les défis : le programme demande de fabriquer un enfant, ou de trouver quelle "
             "part des enfants du couple aura un caractère, et dit pourquoi après chaque réponse."},
    }};
}

Rubrique lesMots() {
    // The genotype and phenotype sentences both quote family 1's mother for hair, so a change to
    // her alleles changes the help's wording on the next call to aide().
    const Famille& f = familleNumero(1);
    const GenotypeParent& cheveux = f.genotype(Parent::Mere, Caractere::Cheveux);
    const std::string exemple = paire(cheveux);
    // If her hair phenotype is not set, the phenotype sentence gets an empty name between the
    // quotes, while the genotype still comes from her two alleles.
    const std::string phenotype = cheveux.phenotype ? nomDuPhenotype(*cheveux.phenotype) : std::string();
    return {"Les mots de l'hérédité", false, {
        {"chromosome", "Un long fil rangé dans chaque cellule du corps, qui porte les gènes. Les chromosomes vont "
                       "par paires : dans chaque paire, un chromosome vient de la mère, l'autre du père."},
        {"gène", "Un morceau de chromosome qui commande un caractère, par exemple la couleur des cheveux."},
        {"allèle", "Une version d'un gène. Le gène de la couleur des yeux a un allèle « yeux marron » et un "
                   "allèle « yeux bleus »."},
        {"dominant", "Un allèle dominant se voit dès qu'il est là, même une seule fois."},
        {"récessif", "Un allèle récessif ne se voit que s'il est là deux fois, une fois venu de chaque parent."},
        {"codominant", "Deux allèles codominants se voient tous les deux ensemble : A et B donnent le groupe "
                       "sanguin AB."},
        {"génotype", "Les deux allèles qu'une personne a pour un caractère. Pour ses cheveux, la mère de la "
                     "famille 1 a le génotype " + exemple + "."},
        {"phénotype", "Ce que l'on voit ou que l'on mesure. Avec le génotype " + exemple +
                      ", la mère de la famille 1 a le phénotype « " + phenotype + " »."},
    }};
}

// Each text continues the sentence begun by its key, which is why the texts start in lower case
// and end with a full stop.
Rubrique leClavier() {
    return {"Le clavier", false, {
        {"F1", "ouvre cette aide, depuis n'importe quelle fenêtre."},
        {"Ctrl+P", "imprime la fiche de l'enfant, sur l'écran d'une famille."},
        {"Ctrl++ et Ctrl+−", "agrandit ou rapetisse les fenêtres."},
        {"Ctrl+0", "remet les fenêtres à leur taille normale."},
        {"Tab et Maj+Tab", "passent au bouton ou à l'étiquette suivante ou précédente."},
        {"Espace ou Entrée", "fait comme un clic sur ce qui est choisi."},
        {"Échap", "ferme le récapitulatif des allèles, ou cette aide."},
    }};
}

// The version given to aide() is copied into the first entry as "version X."; the licence and
// privacy entries are fixed text.
Rubrique aPropos(std::string_view version) {
    return {"À propos", false, {
        {"La brassolie de l'hérédité", "version " + std::string(version) + "."},
        {"Licence", "GPL-3.0-or-later : ce programme est libre, vous pouvez le copier, l'étudier et le modifier."},
        {"Vie privée", "Le programme n'a pas besoin d'Internet et ne garde rien sur l'élève : rien n'est "
                       "enregistré, sauf la fiche que vous choisissez d'imprimer."},
    }};
}

} // namespace

// Each call rebuilds every section from scratch and keeps nothing between calls.
std::vector<Rubrique> aide(std::string_view version) {
    return {commentJouer(), lesMots(), leClavier(), aPropos(version)};
}

} // namespace brassolie
