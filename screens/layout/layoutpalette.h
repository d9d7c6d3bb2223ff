// The colours, fonts and words shared by both family screens' layout tables.
#pragma once

#include "controlrecord.h"

namespace brassolie::layout {

using enum ControlKind;
using enum Align;
using enum Pointer;

// Colours of the screen.
constexpr Couleur kBleuLavande = 0x8080FF; // buttons, sex labels, instruction label
constexpr Couleur kBleuVif = 0x0000FF;     // highlighted button, eye alleles
constexpr Couleur kPeche = 0xFFC080;       // Command1, nose alleles
constexpr Couleur kOrange = 0xFF8000;      // Command1 highlighted, blood-group and Rhesus labels
constexpr Couleur kBleuTexte = 0x0000C0;
constexpr Couleur kJaune = 0xFFFF00;
constexpr Couleur kBarre = 0xFFFFC0;
constexpr Couleur kBarreTexte = 0x000080;
constexpr Couleur kRecap = 0xFFE0C0;
constexpr Couleur kRouge = 0xFF0000;
constexpr Couleur kNoir = 0x000000;
// Allele colours, one per character.
constexpr Couleur kChx = 0x400000;
constexpr Couleur kYx = 0x0000FF;
constexpr Couleur kYxMar = 0x804040;
constexpr Couleur kNez = 0xFFC080;
constexpr Couleur kLv = 0xFF8080;
constexpr Couleur kMent = 0x004000;
constexpr Couleur kGS = 0xFF0000;
constexpr Couleur kRh = 0xFF80FF;

constexpr FontStyle kRegulier{.points = 8.25, .bold = false};
constexpr FontStyle kLegende{.points = 12, .bold = true, .italic = true};

} // namespace brassolie::layout
