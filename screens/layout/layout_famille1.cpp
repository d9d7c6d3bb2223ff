// FrmParents1: every control of the family 1 screen, in its state when the screen opens.
// Listed in stacking order, bottom first; a container comes before its children.
#include "layoutpalette.h"

#include <span>

namespace brassolie {

namespace {

using namespace layout;

// Order is stacking order, so moving a record changes what covers what. Every chromosome bar of a
// column shares one rectangle (left 520, 568, 624 or 672, top 96), and each character's bars and
// labels follow the previous character's, so the later layer lies on top when several are shown.
// FrmRecap follows the screen's own buttons so that it covers them, and precedes CmdVoir and
// Command2 so these stay above it. The All… labels and Al… tokens must keep the names kTokens1
// pairs. PctYokMentFend is placed inside PctFille, its container.
constexpr ControlRecord kControles[] = {
    // --- Click zones over the parents' portrait: disabled until the child's sex is decided.
    {.name = "ImgChxMere",    .kind = ClickZone, .x =  48, .y =  24, .w = 169, .h = 81, .tooltip = "cheveux bruns",    .enabled = false, .pointer = NoDrop},
    {.name = "ImgYxMere",     .kind = ClickZone, .x =  96, .y = 112, .w =  97, .h = 33, .tooltip = "yeux marron",      .enabled = false, .pointer = NoDrop},
    {.name = "ImgNezMere",    .kind = ClickZone, .x = 128, .y = 144, .w =  41, .h = 25, .tooltip = "petit nez",        .enabled = false, .pointer = NoDrop},
    {.name = "ImgBoucheMere", .kind = ClickZone, .x = 136, .y = 176, .w =  41, .h = 25, .tooltip = "lèvres épaisses",  .enabled = false, .pointer = NoDrop},
    {.name = "ImgMentonMere", .kind = ClickZone, .x = 136, .y = 200, .w =  33, .h = 25, .tooltip = "menton non fendu", .enabled = false, .pointer = NoDrop},
    {.name = "ImgChxPere",    .kind = ClickZone, .x = 288, .y =  32, .w = 169, .h = 81, .tooltip = "cheveux blonds",   .enabled = false, .pointer = NoDrop},
    {.name = "ImgYxPere",     .kind = ClickZone, .x = 336, .y = 120, .w =  97, .h = 33, .tooltip = "yeux bleus",       .enabled = false, .pointer = NoDrop},
    {.name = "ImgNezPere",    .kind = ClickZone, .x = 368, .y = 152, .w =  41, .h = 25, .tooltip = "long nez",         .enabled = false, .pointer = NoDrop},
    {.name = "ImgBouchePere", .kind = ClickZone, .x = 352, .y = 184, .w =  41, .h = 25, .tooltip = "lèvres minces",    .enabled = false, .pointer = NoDrop},
    {.name = "ImgMentonPere", .kind = ClickZone, .x = 360, .y = 208, .w =  33, .h = 25, .tooltip = "menton fendu",     .enabled = false, .pointer = NoDrop},

    // --- Parent labels under the portraits.
    {.name = "LblGSMere",     .x =  24, .y = 240, .w = 65, .h = 33, .caption = "Groupe sanguin AB", .back = kOrange,      .fore = kBleuTexte, .visible = false, .pointer = NoDrop},
    {.name = "LblRhesusMere", .x = 104, .y = 240, .w = 65, .h = 33, .caption = "Groupe Rhésus +",   .back = kOrange,      .fore = kBleuTexte, .visible = false, .pointer = NoDrop},
    {.name = "LblSexeMere",   .x = 184, .y = 240, .w = 65, .h = 33, .caption = "Sexe de l'enfant",  .back = kBleuLavande, .fore = kBleuTexte,                   .pointer = NoDrop},
    {.name = "LblGSPere",     .x = 264, .y = 240, .w = 65, .h = 33, .caption = "Groupe sanguin O",  .back = kOrange,      .fore = kBleuTexte, .visible = false, .pointer = NoDrop},
    {.name = "LblRhesusPere", .x = 344, .y = 240, .w = 65, .h = 33, .caption = "Groupe Rhésus -",   .back = kOrange,      .fore = kBleuTexte, .visible = false, .pointer = NoDrop},
    {.name = "LblSexePere",   .x = 424, .y = 240, .w = 65, .h = 33, .caption = "Sexe de l'enfant",  .back = kBleuLavande, .fore = kBleuTexte,                   .pointer = NoDrop},

    // --- Instruction label.
    {.name = "LblConsignes", .x = 496, .y = 24, .w = 281, .h = 57, .caption = kConsigneCercle,
     .back = kBleuLavande, .fore = kJaune, .border = true},

    // --- Chromosome area: one layer per character, from the sex bars (lowest) up to Rhesus;
    //     each allele label lies directly above its own bar.
    {.name = "ChrX1", .x = 520, .y = 96, .w = 17, .h = 177, .caption = " X", .back = kBarre, .fore = kBarreTexte, .visible = false, .pointer = NoDrop},
    {.name = "ChrX2", .x = 568, .y = 96, .w = 17, .h = 177, .caption = " X", .back = kBarre, .fore = kBarreTexte, .visible = false, .pointer = NoDrop},
    {.name = "ChrX3", .x = 624, .y = 96, .w = 17, .h = 177, .caption = " X", .back = kBarre, .fore = kBarreTexte, .visible = false, .pointer = NoDrop},
    {.name = "ChrY",  .x = 672, .y = 96, .w = 17, .h =  49, .caption = "Y",  .back = kBarre, .fore = kBarreTexte, .visible = false, .pointer = NoDrop},
    // hair
    {.name = "ChrMereChxBr",   .x = 520, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllBr",          .x = 520, .y = 128, .w = 17, .h =  33, .caption = "Br", .back = kChx, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrMereChxBl",   .x = 568, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllBl",          .x = 568, .y = 128, .w = 17, .h =  33, .caption = "bl", .back = kChx, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrPereChxBl1",  .x = 624, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllChxBl2",      .x = 624, .y = 128, .w = 17, .h =  33, .caption = "bl", .back = kChx, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrPereChxBl2",  .x = 672, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllChxBl3",      .x = 672, .y = 128, .w = 17, .h =  33, .caption = "bl", .back = kChx, .fore = kJaune, .visible = false, .pointer = NoDrop},
    // eyes
    {.name = "ChrMereYx1",     .x = 520, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllYxMar",       .x = 520, .y = 176, .w = 17, .h =  33, .caption = "M",  .back = kYxMar, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrMereYx2",     .x = 568, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllYxBl1",       .x = 568, .y = 176, .w = 17, .h =  33, .caption = "b",  .back = kYx, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrPereYx1",     .x = 624, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllYxBl2",       .x = 624, .y = 176, .w = 17, .h =  33, .caption = "b",  .back = kYx, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrPereYx2",     .x = 672, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllYxBl3",       .x = 672, .y = 176, .w = 17, .h =  33, .caption = "b",  .back = kYx, .fore = kJaune, .visible = false, .pointer = NoDrop},
    // nose
    {.name = "ChrMereNez1",    .x = 520, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllPtNez",       .x = 520, .y = 152, .w = 17, .h =  33, .caption = "Pt", .back = kNez, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrMereNez2",    .x = 568, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllLgNez",       .x = 568, .y = 152, .w = 17, .h =  33, .caption = "lg", .back = kNez, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrPereNez1",    .x = 624, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllLgNez2",      .x = 624, .y = 152, .w = 17, .h =  33, .caption = "lg", .back = kNez, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrPereNez2",    .x = 672, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllLgNez3",      .x = 672, .y = 152, .w = 17, .h =  33, .caption = "lg", .back = kNez, .fore = kJaune, .visible = false, .pointer = NoDrop},
    // lips
    {.name = "ChrMereLev1",    .x = 520, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllLvEp",        .x = 520, .y = 176, .w = 17, .h =  33, .caption = "Ep", .back = kLv, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrMereLev2",    .x = 568, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllLvMin",       .x = 568, .y = 176, .w = 17, .h =  33, .caption = "m",  .back = kLv, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrPereLev1",    .x = 624, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllLvMin2",      .x = 624, .y = 176, .w = 17, .h =  33, .caption = "m",  .back = kLv, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrPereLev2",    .x = 672, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllLvMin3",      .x = 672, .y = 176, .w = 17, .h =  33, .caption = "m",  .back = kLv, .fore = kJaune, .visible = false, .pointer = NoDrop},
    // chin
    {.name = "ChrMereMent1",   .x = 520, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllMentNf",      .x = 520, .y = 224, .w = 17, .h =  33, .caption = "nf", .back = kMent, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrMereMent2",   .x = 568, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllMentNf2",     .x = 568, .y = 224, .w = 17, .h =  33, .caption = "nf", .back = kMent, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrPereMent1",   .x = 624, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllMentNf3",     .x = 624, .y = 224, .w = 17, .h =  33, .caption = "nf", .back = kMent, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrPereMent2",   .x = 672, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllMentF",       .x = 672, .y = 224, .w = 17, .h =  33, .caption = "F",  .back = kMent, .fore = kJaune, .visible = false, .pointer = NoDrop},
    // blood group
    {.name = "ChrMereGS1",     .x = 520, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllGSA",         .x = 520, .y = 120, .w = 17, .h =  33, .caption = "A",  .back = kGS, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrMereGS2",     .x = 568, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllGSB",         .x = 568, .y = 120, .w = 17, .h =  33, .caption = "B",  .back = kGS, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrPereGS1",     .x = 624, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllGSO1",        .x = 624, .y = 120, .w = 17, .h =  33, .caption = "O",  .back = kGS, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrPereGS2",     .x = 672, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllGSO2",        .x = 672, .y = 120, .w = 17, .h =  33, .caption = "O",  .back = kGS, .fore = kJaune, .visible = false, .pointer = NoDrop},
    // Rhesus
    {.name = "ChrMereRhesus1", .x = 520, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllRhesusP",     .x = 520, .y = 120, .w = 17, .h =  33, .caption = "+",  .back = kRh, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrMereRhesus2", .x = 568, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllRhesusM1",    .x = 568, .y = 120, .w = 17, .h =  33, .caption = "-",  .back = kRh, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrPereRhesus1", .x = 624, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllRhesusM2",    .x = 624, .y = 120, .w = 17, .h =  33, .caption = "-",  .back = kRh, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "ChrPereRhesus2", .x = 672, .y =  96, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "AllRhesusM3",    .x = 672, .y = 120, .w = 17, .h =  33, .caption = "-",  .back = kRh, .fore = kJaune, .visible = false, .pointer = NoDrop},

    // --- The child's result labels, beside each child's face.
    {.name = "LblGSFille",      .x = 264, .y = 312, .w = 81, .h = 33, .back = kOrange, .fore = kBleuTexte, .visible = false},
    {.name = "LblRhesusFille",  .x = 264, .y = 352, .w = 81, .h = 33, .back = kOrange, .fore = kBleuTexte, .visible = false},
    {.name = "LblGSGarcon",     .x = 184, .y = 312, .w = 81, .h = 33, .back = kOrange, .fore = kBleuTexte, .visible = false},
    {.name = "LblRhesusGarcon", .x = 184, .y = 352, .w = 81, .h = 33, .back = kOrange, .fore = kBleuTexte, .visible = false},

    // --- Hair picture holders: never shown, kept at their face's place.
    {.name = "PctYokBr",  .kind = Picture, .x =  24, .y = 288, .w = 232, .h = 266, .picture = "fille-bruns",   .visible = false},
    {.name = "PctYokBl",  .kind = Picture, .x =  24, .y = 288, .w = 232, .h = 266, .picture = "fille-blonds",  .visible = false},
    {.name = "PctYokRx",  .kind = Picture, .x =  24, .y = 288, .w = 232, .h = 266, .picture = "fille-roux",    .visible = false},
    {.name = "PctTintBr", .kind = Picture, .x = 304, .y = 296, .w = 190, .h = 266, .picture = "garcon-bruns",  .visible = false},
    {.name = "PctTintBl", .kind = Picture, .x = 304, .y = 296, .w = 190, .h = 266, .picture = "garcon-blonds", .visible = false},
    {.name = "PctTintRx", .kind = Picture, .x = 304, .y = 296, .w = 190, .h = 266, .picture = "garcon-roux",   .visible = false},

    // --- The child's portrait: the girl, her chin inside her face, her parts; then the boy and his parts.
    {.name = "PctFille",        .kind = Picture, .x =  24, .y = 288, .w = 232, .h = 266, .picture = "fille", .visible = false},
    {.name = "PctYokMentFend",  .kind = Picture, .container = "PctFille", .x = 64, .y = 192, .w = 46, .h = 24, .picture = "PctYokMentFend", .visible = false},
    {.name = "PctYokLvEp",      .kind = Picture, .x = 112, .y = 456, .w =  41, .h =  27, .picture = "PctYokLvEp",      .visible = false},
    {.name = "PctYokLvMin",     .kind = Picture, .x = 112, .y = 456, .w =  41, .h =  27, .picture = "PctYokLvMin",     .visible = false},
    {.name = "PctYokPtNez",     .kind = Picture, .x = 120, .y = 432, .w =  29, .h =  22, .picture = "PctYokPtNez",     .visible = false},
    {.name = "PctYokLgNez",     .kind = Picture, .x = 120, .y = 432, .w =  33, .h =  31, .picture = "PctYokLgNez",     .visible = false},
    {.name = "PctYokYxBlG",     .kind = Picture, .x = 104, .y = 392, .w =  33, .h =  23, .picture = "PctYokYxBlG",     .visible = false},
    {.name = "PctYokYxMarG",    .kind = Picture, .x = 104, .y = 392, .w =  34, .h =  24, .picture = "PctYokYxMarG",    .visible = false},
    {.name = "PctYokYxMarD",    .kind = Picture, .x = 168, .y = 424, .w =  33, .h =  23, .picture = "PctYokYxMarD",    .visible = false},
    {.name = "PctYokYxBlD",     .kind = Picture, .x = 168, .y = 424, .w =  32, .h =  22, .picture = "PctYokYxBlD",     .visible = false},
    {.name = "PctGarcon",       .kind = Picture, .x = 304, .y = 296, .w = 190, .h = 266, .picture = "garcon",          .visible = false},
    {.name = "PctTintMentFend", .kind = Picture, .x = 312, .y = 496, .w =  80, .h =  36, .picture = "PctTintMentFend", .visible = false},
    {.name = "PctTintLgNez",    .kind = Picture, .x = 304, .y = 416, .w =  77, .h =  46, .picture = "PctTintLgNez",    .visible = false},
    {.name = "PctTintPtNez",    .kind = Picture, .x = 304, .y = 416, .w =  77, .h =  46, .picture = "PctTintPtNez",    .visible = false},
    {.name = "PctTintLvEp",     .kind = Picture, .x = 304, .y = 464, .w =  78, .h =  35, .picture = "PctTintLvEp",     .visible = false},
    {.name = "PctTintLvMin",    .kind = Picture, .x = 304, .y = 464, .w =  78, .h =  35, .picture = "PctTintLvMin",    .visible = false},
    {.name = "PctTintYxMar",    .kind = Picture, .x = 304, .y = 376, .w =  93, .h =  41, .picture = "PctTintYxMar",    .visible = false},
    {.name = "PctTintYxBl",     .kind = Picture, .x = 304, .y = 376, .w =  93, .h =  41, .picture = "PctTintYxBl",     .visible = false},

    // --- The screen's buttons that the recap panel covers.
    {.name = "CmdRetour", .kind = Button, .x = 744, .y =  96, .w = 41, .h = 41, .tooltip = "changer de parents", .description = "revenir à l'accueil pour choisir un autre couple", .picture = "icone-couple",       .back = kBleuLavande, .hover = kBleuVif},
    {.name = "CmdFin",    .kind = Button, .x = 752, .y = 200, .w = 33, .h = 33, .tooltip = "fin du programme", .description = "quitter le programme", .picture = "icone-stop",         .back = kBleuLavande, .hover = kBleuVif},
    {.name = "CmdRecap",  .kind = Button, .x = 752, .y = 248, .w = 33, .h = 33, .tooltip = "récapitulation des allèles", .description = "ouvrir le tableau des allèles des parents et de l'enfant", .picture = "icone-livre-ouvert", .back = kBleuLavande, .hover = kBleuVif},
    {.name = "CmdFratrie", .kind = Button, .x = 744, .y = 312, .w = 41, .h = 41, .tooltip = "voir la fratrie", .description = "voir les frères et sœurs que ces parents pourraient avoir", .picture = "icone-fratrie",      .back = kBleuLavande, .hover = kBleuVif},
    {.name = "CmdEchiquier", .kind = Button, .x = 744, .y = 368, .w = 41, .h = 41, .tooltip = "gamètes et échiquier", .description = "voir les gamètes de cet enfant et l'échiquier de croisement", .picture = "icone-echiquier",    .back = kBleuLavande, .hover = kBleuVif},
    {.name = "CmdDefis", .kind = Button, .x = 744, .y = 424, .w = 41, .h = 41, .tooltip = "défis", .description = "ouvrir les défis : fabriquer un enfant demandé ou trouver une part des enfants", .picture = "icone-cible",       .back = kBleuLavande, .hover = kBleuVif},
    {.name = "CmdArbre", .kind = Button, .x = 744, .y = 480, .w = 41, .h = 41, .tooltip = "arbre de famille", .description = "ouvrir l'arbre de famille : les deux familles sur trois générations", .picture = "icone-arbre",       .back = kBleuLavande, .hover = kBleuVif},

    // --- Recap panel, above everything of the window but CmdVoir and Command2.
    {.name = "FrmRecap", .kind = Panel, .x = 0, .y = 0, .w = 800, .h = 609, .caption = "Récapitulation", .back = kRecap, .fore = kBleuTexte,
     .font = kLegende, .align = Left, .visible = false},
    {.name = "Shape1", .kind = Outline, .container = kRecapPanel, .x = 288, .y = 160, .w = 433, .h = 409, .fore = kNoir},
    // titles of the parts
    {.name = "Label1",  .container = kRecapPanel, .x = 304, .y =  48, .w = 103, .h = 13, .caption = "Caractères de la mère", .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .align = Left, .wordWrap = false},
    {.name = "Label2",  .container = kRecapPanel, .x =   8, .y = 248, .w =  90, .h = 13, .caption = "Caractères du père",    .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .align = Left, .wordWrap = false},
    // The leading blank of « allèles des parents » is meant as written (family 2's has none).
    {.name = "Label19", .container = kRecapPanel, .x = 200, .y = 136, .w =  80, .h = 24, .caption = " allèles des parents",  .back = kRecap, .fore = kRouge},
    {.name = "Label20", .container = kRecapPanel, .x = 296, .y = 536, .w =  80, .h = 24, .caption = " allèles de l'enfant",  .back = kRecap, .fore = kRouge},
    // the mother's phenotype titles, in a row
    {.name = "Label5",  .container = kRecapPanel, .x = 304, .y = 72, .w = 46, .h = 33, .caption = "cheveux bruns",     .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label7",  .container = kRecapPanel, .x = 360, .y = 72, .w = 41, .h = 33, .caption = "yeux marron",       .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label9",  .container = kRecapPanel, .x = 416, .y = 72, .w = 40, .h = 33, .caption = "nez petit",         .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label12", .container = kRecapPanel, .x = 464, .y = 72, .w = 48, .h = 33, .caption = "lèvres épaisses",   .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label14", .container = kRecapPanel, .x = 520, .y = 72, .w = 54, .h = 33, .caption = "menton non fendu",  .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label16", .container = kRecapPanel, .x = 584, .y = 72, .w = 65, .h = 33, .caption = "groupe sanguin AB", .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label18", .container = kRecapPanel, .x = 656, .y = 72, .w = 52, .h = 33, .caption = "groupe rhésus +",   .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    // the father's phenotype titles, in a column
    {.name = "Label6",  .container = kRecapPanel, .x = 112, .y = 176, .w = 47, .h = 33, .caption = "cheveux blonds",   .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label8",  .container = kRecapPanel, .x = 112, .y = 232, .w = 47, .h = 33, .caption = "yeux bleus",       .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label10", .container = kRecapPanel, .x = 112, .y = 288, .w = 47, .h = 33, .caption = "nez long",         .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label11", .container = kRecapPanel, .x = 112, .y = 344, .w = 47, .h = 33, .caption = "lèvres minces",    .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label13", .container = kRecapPanel, .x = 112, .y = 400, .w = 47, .h = 33, .caption = "menton fendu",     .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label15", .container = kRecapPanel, .x = 112, .y = 456, .w = 47, .h = 42, .caption = "groupe sanguin O", .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label17", .container = kRecapPanel, .x = 112, .y = 520, .w = 47, .h = 33, .caption = "groupe rhésus -",  .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    // the mother's allele tokens (top 120)
    {.name = "AlBr",       .container = kRecapPanel, .x = 304, .y = 120, .w = 17, .h = 33, .caption = "Br", .back = kNoir,  .fore = kJaune},
    {.name = "Albl",       .container = kRecapPanel, .x = 328, .y = 120, .w = 17, .h = 33, .caption = "bl", .back = kNoir,  .fore = kJaune},
    {.name = "AlYxMar",    .container = kRecapPanel, .x = 360, .y = 120, .w = 17, .h = 33, .caption = "M",  .back = kYxMar, .fore = kJaune},
    {.name = "AlYxBl1",    .container = kRecapPanel, .x = 384, .y = 120, .w = 17, .h = 33, .caption = "b",  .back = kYx,    .fore = kJaune},
    {.name = "AlPtNez",    .container = kRecapPanel, .x = 416, .y = 120, .w = 17, .h = 33, .caption = "Pt", .back = kNez,   .fore = kJaune},
    {.name = "AlLgNez",    .container = kRecapPanel, .x = 440, .y = 120, .w = 17, .h = 33, .caption = "lg", .back = kNez,   .fore = kJaune},
    {.name = "AlLvMin",    .container = kRecapPanel, .x = 472, .y = 120, .w = 17, .h = 33, .caption = "m",  .back = kLv,    .fore = kJaune},
    {.name = "AlLvEp",     .container = kRecapPanel, .x = 496, .y = 120, .w = 17, .h = 33, .caption = "Ep", .back = kLv,    .fore = kJaune},
    {.name = "AlMentNf2",  .container = kRecapPanel, .x = 528, .y = 120, .w = 17, .h = 33, .caption = "nf", .back = kMent,  .fore = kJaune},
    {.name = "AlMentNf",   .container = kRecapPanel, .x = 552, .y = 120, .w = 17, .h = 33, .caption = "nf", .back = kMent,  .fore = kJaune},
    {.name = "AlGSA",      .container = kRecapPanel, .x = 592, .y = 120, .w = 17, .h = 33, .caption = "A",  .back = kGS,    .fore = kJaune},
    {.name = "AlGSB",      .container = kRecapPanel, .x = 616, .y = 120, .w = 17, .h = 33, .caption = "B",  .back = kGS,    .fore = kJaune},
    {.name = "AlRhesusM1", .container = kRecapPanel, .x = 664, .y = 120, .w = 17, .h = 33, .caption = "-",  .back = kRh,    .fore = kJaune},
    {.name = "AlRhesusP",  .container = kRecapPanel, .x = 688, .y = 120, .w = 17, .h = 33, .caption = "+",  .back = kRh,    .fore = kJaune},
    // the father's allele tokens (lefts 184 and 208, on the row of his title)
    {.name = "AlChxbl2",   .container = kRecapPanel, .x = 184, .y = 176, .w = 17, .h = 33, .caption = "bl", .back = kNoir,  .fore = kJaune},
    {.name = "AlChxBl3",   .container = kRecapPanel, .x = 208, .y = 176, .w = 17, .h = 33, .caption = "bl", .back = kNoir,  .fore = kJaune},
    {.name = "AlYxBl3",    .container = kRecapPanel, .x = 184, .y = 232, .w = 17, .h = 33, .caption = "b",  .back = kYx,    .fore = kJaune},
    {.name = "AlYxBl2",    .container = kRecapPanel, .x = 208, .y = 232, .w = 17, .h = 33, .caption = "b",  .back = kYx,    .fore = kJaune},
    {.name = "AlLgNez2",   .container = kRecapPanel, .x = 184, .y = 288, .w = 17, .h = 33, .caption = "lg", .back = kNez,   .fore = kJaune},
    {.name = "AlLgNez3",   .container = kRecapPanel, .x = 208, .y = 288, .w = 17, .h = 33, .caption = "lg", .back = kNez,   .fore = kJaune},
    {.name = "AlLvMin2",   .container = kRecapPanel, .x = 184, .y = 344, .w = 17, .h = 33, .caption = "m",  .back = kLv,    .fore = kJaune},
    {.name = "AlLvMin3",   .container = kRecapPanel, .x = 208, .y = 344, .w = 17, .h = 33, .caption = "m",  .back = kLv,    .fore = kJaune},
    {.name = "AlMentNf3",  .container = kRecapPanel, .x = 184, .y = 400, .w = 17, .h = 33, .caption = "nf", .back = kMent,  .fore = kJaune},
    {.name = "AlMentF",    .container = kRecapPanel, .x = 208, .y = 400, .w = 17, .h = 33, .caption = "F",  .back = kMent,  .fore = kJaune},
    {.name = "AlGSO1",     .container = kRecapPanel, .x = 184, .y = 456, .w = 17, .h = 33, .caption = "O",  .back = kGS,    .fore = kJaune},
    {.name = "AlGSO2",     .container = kRecapPanel, .x = 208, .y = 456, .w = 17, .h = 33, .caption = "O",  .back = kGS,    .fore = kJaune},
    {.name = "AlRhesusM3", .container = kRecapPanel, .x = 184, .y = 520, .w = 17, .h = 33, .caption = "-",  .back = kRh,    .fore = kJaune},
    {.name = "AlRhesusM2", .container = kRecapPanel, .x = 208, .y = 520, .w = 17, .h = 33, .caption = "-",  .back = kRh,    .fore = kJaune},
    // the panel's buttons, in its right margin
    {.name = "CmdImprimer", .kind = Button, .container = kRecapPanel, .x = 728, .y =  16, .w = 41, .h = 33, .tooltip = "imprimer la fiche", .description = "imprimer la fiche de l'enfant", .picture = "icone-imprimante", .back = kBleuLavande, .hover = kBleuVif, .hoverGroup = kRecapPanel},
    {.name = "CmdCacher", .kind = Button, .container = kRecapPanel, .x = 728, .y = 200, .w = 41, .h = 33, .tooltip = "cacher l'enfant", .description = "agrandir le tableau des allèles", .picture = "icone-feu-rouge",   .back = kBleuLavande, .hover = kBleuVif, .hoverGroup = kRecapPanel, .visible = false},
    {.name = "Command1",  .kind = Button, .container = kRecapPanel, .x = 728, .y = 248, .w = 41, .h = 33, .tooltip = "cacher les allèles", .description = "fermer le tableau des allèles", .picture = "icone-livre-ferme", .back = kPeche,       .hover = kOrange,  .hoverGroup = kRecapPanel},

    // --- The two buttons of the window that lie above the panel (never shown together).
    {.name = "CmdVoir",  .kind = Button, .x = 728, .y = 152, .w = 41, .h = 33, .tooltip = "voir l'enfant", .description = "raccourcir le tableau des allèles pour voir l'enfant", .picture = "icone-feu-vert", .back = kBleuLavande, .hover = kBleuVif, .hoverGroup = kRecapPanel, .visible = false},
    {.name = "Command2", .kind = Button, .x = 744, .y = 144, .w = 41, .h = 41, .tooltip = "fabriquer un autre enfant", .description = "recommencer avec les mêmes parents", .picture = "icone-homme",    .back = kBleuLavande, .hover = kBleuVif},
};

} // namespace

// Returns the whole table as a span over static storage, so the records and their string views
// live while the program runs. Each container, PctFille and FrmRecap, is listed before its
// children, as ScreenLayout requires.
std::span<const ControlRecord> controlesFamille1() { return kControles; }

} // namespace brassolie
