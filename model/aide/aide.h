// The help's text: how to play, the words of heredity, the keys, and about the program.
// Its examples are taken from the families themselves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brassolie {

struct Entree {
    std::string terme; // the word or the key explained; empty for a step of the game
    std::string texte;
};

struct Rubrique {
    std::string titre;
    bool etapes = false; // numbered steps rather than words or keys
    std::vector<Entree> entrees;
};

// Every section of the help, in reading order; `version` goes into « À propos ».
std::vector<Rubrique> aide(std::string_view version);

} // namespace brassolie
