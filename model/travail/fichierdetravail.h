// The work's file: one UTF-8 JSON document, written always the same way (fixed key order and
// indentation, so save → open → save gives the same bytes), read back checked whole. Reading
// yields a Travail or one French sentence for the pupil; it never throws.
#pragma once

#include "travail.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brassolie {

inline constexpr std::string_view kFormatDuTravail = "brassolie";
// Raised at every change of the format; every older version still opens. 2: a child of the
// siblings says which person of the tree it is, once put in the tree.
inline constexpr int kVersionDuTravail = 2;
inline constexpr int kPremiereVersionDuTravail = 1;
// A full tree with 10 000 children on each family screen takes about 6.5 MB; the program checks a
// file's size before reading it.
inline constexpr std::size_t kTailleMaxDUnTravail = 8u * 1024u * 1024u;

inline constexpr std::string_view kPasUnTravail = "Ce fichier n'est pas un travail de brassolie.";
inline constexpr std::string_view kVersionPlusRecente =
    "Ce fichier a été enregistré par une version plus récente du programme.";
inline constexpr std::string_view kAbime = "Ce fichier est abîmé : "; // followed by what is wrong and a full stop
inline constexpr std::string_view kTropGros = "Ce fichier est trop gros pour être un travail de brassolie.";

std::string ecrireTravail(const Travail& travail);

struct LectureDeTravail {
    std::optional<Travail> travail;
    std::string erreur; // one sentence, set when travail is not
};
LectureDeTravail lireTravail(std::string_view octets);

} // namespace brassolie
