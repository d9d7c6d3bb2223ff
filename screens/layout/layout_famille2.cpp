// FrmParents2: every control of the family 2 screen, in its state when the screen opens.
// Listed in stacking order, bottom first; a container comes before its children.
#include "layoutpalette.h"

#include <span>

namespace brassolie {

namespace {

using namespace layout;

// Family 2 writes its "parents' alleles" title a size larger.
constexpr FontStyle kTitre{.points = 9.75};

// Each record sets only the fields it needs, through designated initializers; any field it leaves
// out takes the default that ControlRecord gives it. C++20 requires designators to appear in the
// order the members are declared, so a field written out of that order fails to compile. Many
// records share one rectangle, and only visible = false keeps them from showing at once. For
// instance, each bar, including the sex bars, has its left at 536, 584, 640 or 688 and its top at
// 336. FrmRecap, at 0, 0 and 793 by 609, covers the whole screen when it is shown.
constexpr ControlRecord kControles[] = {
    // --- Click zones over the parents' portrait: disabled until the child's sex is decided.
    {.name = "ImgChxMere",    .kind = ClickZone, .x =  40, .y =  24, .w = 169, .h = 81, .tooltip = "cheveux roux",     .enabled = false, .pointer = NoDrop},
    {.name = "ImgYxMere",     .kind = ClickZone, .x =  88, .y = 112, .w =  97, .h = 33, .tooltip = "yeux bleus",       .enabled = false, .pointer = NoDrop},
    {.name = "ImgNezMere",    .kind = ClickZone, .x = 120, .y = 144, .w =  41, .h = 25, .tooltip = "petit nez",        .enabled = false, .pointer = NoDrop},
    {.name = "ImgBoucheMere", .kind = ClickZone, .x = 128, .y = 176, .w =  41, .h = 25, .tooltip = "lèvres épaisses",  .enabled = false, .pointer = NoDrop},
    {.name = "ImgMentonMere", .kind = ClickZone, .x = 128, .y = 200, .w =  33, .h = 25, .tooltip = "menton fendu",     .enabled = false, .pointer = NoDrop},
    {.name = "ImgChxPere",    .kind = ClickZone, .x = 280, .y =  32, .w = 169, .h = 81, .tooltip = "cheveux bruns",    .enabled = false, .pointer = NoDrop},
    {.name = "ImgYxPere",     .kind = ClickZone, .x = 328, .y = 120, .w =  97, .h = 33, .tooltip = "yeux marron",      .enabled = false, .pointer = NoDrop},
    {.name = "ImgNezPere",    .kind = ClickZone, .x = 360, .y = 152, .w =  41, .h = 25, .tooltip = "long nez",         .enabled = false, .pointer = NoDrop},
    {.name = "ImgBouchePere", .kind = ClickZone, .x = 344, .y = 184, .w =  41, .h = 25, .tooltip = "lèvres minces",    .enabled = false, .pointer = NoDrop},
    {.name = "ImgMentonPere", .kind = ClickZone, .x = 352, .y = 208, .w =  33, .h = 25, .tooltip = "menton non fendu", .enabled = false, .pointer = NoDrop},

    // --- Parent labels under the portraits.
    {.name = "LblGSMere",     .x =  16, .y = 240, .w = 65, .h = 33, .caption = "Groupe sanguin A",  .back = kOrange,      .fore = kBleuTexte, .visible = false, .pointer = NoDrop},
    {.name = "LblRhesusMere", .x =  96, .y = 240, .w = 65, .h = 33, .caption = "Groupe Rhésus +",   .back = kOrange,      .fore = kBleuTexte, .visible = false, .pointer = NoDrop},
    {.name = "LblSexeMere",   .x = 176, .y = 240, .w = 65, .h = 33, .caption = "Sexe de l'enfant",  .back = kBleuLavande, .fore = kBleuTexte,                   .pointer = NoDrop},
    {.name = "LblGSPere",     .x = 256, .y = 240, .w = 65, .h = 33, .caption = "Groupe sanguin B",  .back = kOrange,      .fore = kBleuTexte, .visible = false, .pointer = NoDrop},
    {.name = "LblRhesusPere", .x = 336, .y = 240, .w = 65, .h = 33, .caption = "Groupe Rhésus +",   .back = kOrange,      .fore = kBleuTexte, .visible = false, .pointer = NoDrop},
    {.name = "LblSexePere",   .x = 416, .y = 240, .w = 65, .h = 33, .caption = "Sexe de l'enfant",  .back = kBleuLavande, .fore = kBleuTexte,                   .pointer = NoDrop},

    // --- Instruction label.
    {.name = "LblConsignes", .x = 480, .y = 8, .w = 281, .h = 57, .caption = kConsigneCercle,
     .back = kBleuLavande, .fore = kJaune, .border = true},

    // --- Chromosome area: the character bars, the sex bars above them, and every allele
    //     label above every bar. Allele labels of different characters overlap here.
    {.name = "ChrMereChxBr",   .x = 536, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrMereChxBl",   .x = 584, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrPereChxBl1",  .x = 640, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrPereChxBl2",  .x = 688, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrMereYx1",     .x = 536, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrMereYx2",     .x = 584, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrPereYx1",     .x = 640, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrPereYx2",     .x = 688, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrMereNez1",    .x = 536, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrMereNez2",    .x = 584, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrPereNez1",    .x = 640, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrPereNez2",    .x = 688, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrMereLev1",    .x = 536, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrMereLev2",    .x = 584, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrPereLev1",    .x = 640, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrPereLev2",    .x = 688, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrMereMent1",   .x = 536, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrMereMent2",   .x = 584, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrPereMent1",   .x = 640, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrPereMent2",   .x = 688, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrMereGS1",     .x = 536, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrMereGS2",     .x = 584, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrPereGS1",     .x = 640, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrPereGS2",     .x = 688, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrMereRhesus1", .x = 536, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrMereRhesus2", .x = 584, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrPereRhesus1", .x = 640, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    {.name = "ChrPereRhesus2", .x = 688, .y = 336, .w = 17, .h = 177, .back = kBarre, .fore = kBarreTexte, .visible = false},
    // sex bars
    {.name = "ChrX1", .x = 536, .y = 336, .w = 17, .h = 177, .caption = " X", .back = kBarre, .fore = kBarreTexte, .visible = false, .pointer = NoDrop},
    {.name = "ChrX2", .x = 584, .y = 336, .w = 17, .h = 177, .caption = " X", .back = kBarre, .fore = kBarreTexte, .visible = false, .pointer = NoDrop},
    {.name = "ChrX3", .x = 640, .y = 336, .w = 17, .h = 177, .caption = " X", .back = kBarre, .fore = kBarreTexte, .visible = false, .pointer = NoDrop},
    {.name = "ChrY",  .x = 688, .y = 336, .w = 17, .h =  49, .caption = "Y",  .back = kBarre, .fore = kBarreTexte, .visible = false, .pointer = NoDrop},
    // allele labels, lowest first (the top one is AllBl)
    {.name = "AllBr",       .x = 536, .y = 368, .w = 17, .h = 33, .caption = "rx", .back = kChx,  .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllChxBl2",   .x = 640, .y = 368, .w = 17, .h = 33, .caption = "rx", .back = kChx,  .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllChxBl3",   .x = 688, .y = 368, .w = 17, .h = 33, .caption = "Br", .back = kChx,  .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllPtNez",    .x = 536, .y = 408, .w = 17, .h = 33, .caption = "Pt", .back = kNez,  .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllLgNez",    .x = 584, .y = 408, .w = 17, .h = 33, .caption = "lg", .back = kNez,  .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllLgNez2",   .x = 640, .y = 408, .w = 17, .h = 33, .caption = "lg", .back = kNez,  .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllLgNez3",   .x = 688, .y = 408, .w = 17, .h = 33, .caption = "lg", .back = kNez,  .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllLvEp",     .x = 536, .y = 456, .w = 17, .h = 33, .caption = "Ep", .back = kLv,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllLvMin",    .x = 584, .y = 456, .w = 17, .h = 33, .caption = "m",  .back = kLv,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllLvMin2",   .x = 640, .y = 456, .w = 17, .h = 33, .caption = "m",  .back = kLv,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllLvMin3",   .x = 688, .y = 456, .w = 17, .h = 33, .caption = "m",  .back = kLv,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllMentNf",   .x = 536, .y = 440, .w = 17, .h = 33, .caption = "nf", .back = kMent, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllMentNf2",  .x = 688, .y = 440, .w = 17, .h = 33, .caption = "nf", .back = kMent, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllMentNf3",  .x = 640, .y = 440, .w = 17, .h = 33, .caption = "nf", .back = kMent, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllMentF",    .x = 584, .y = 440, .w = 17, .h = 33, .caption = "F",  .back = kMent, .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllGSA",      .x = 536, .y = 352, .w = 17, .h = 33, .caption = "A",  .back = kGS,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllGSB",      .x = 584, .y = 352, .w = 17, .h = 33, .caption = "O",  .back = kGS,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllGSO1",     .x = 640, .y = 352, .w = 17, .h = 33, .caption = "B",  .back = kGS,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllGSO2",     .x = 688, .y = 352, .w = 17, .h = 33, .caption = "O",  .back = kGS,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllRhesusP",  .x = 536, .y = 472, .w = 17, .h = 33, .caption = "+",  .back = kRh,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllRhesusM1", .x = 584, .y = 472, .w = 17, .h = 33, .caption = "-",  .back = kRh,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllRhesusM2", .x = 640, .y = 472, .w = 17, .h = 33, .caption = "+",  .back = kRh,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllRhesusM3", .x = 688, .y = 472, .w = 17, .h = 33, .caption = "-",  .back = kRh,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllYxBl1",    .x = 536, .y = 384, .w = 17, .h = 33, .caption = "bl", .back = kYx,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllYxBl2",    .x = 584, .y = 384, .w = 17, .h = 33, .caption = "bl", .back = kYx,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllYxBl3",    .x = 640, .y = 384, .w = 17, .h = 33, .caption = "M",  .back = kYx,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllYxBl4",    .x = 688, .y = 384, .w = 17, .h = 33, .caption = "bl", .back = kYx,   .fore = kJaune, .visible = false, .pointer = NoDrop},
    {.name = "AllBl",       .x = 584, .y = 368, .w = 17, .h = 33, .caption = "rx", .back = kChx,  .fore = kJaune, .visible = false, .pointer = NoDrop},

    // --- The child's result labels, beside each child's face.
    {.name = "LblGSFille",      .x = 272, .y = 376, .w = 225, .h = 25, .back = kOrange, .fore = kBleuTexte, .visible = false},
    {.name = "LblRhesusFille",  .x = 280, .y = 304, .w = 201, .h = 25, .back = kOrange, .fore = kBleuTexte, .visible = false},
    {.name = "LblGSGarcon",     .x =  72, .y = 376, .w = 201, .h = 25, .back = kOrange, .fore = kBleuTexte, .visible = false},
    {.name = "LblRhesusGarcon", .x =  80, .y = 304, .w = 193, .h = 25, .back = kOrange, .fore = kBleuTexte, .visible = false},

    // --- Hair picture holders: never shown, kept at their face's place.
    {.name = "PctYokBr",  .kind = Picture, .x =  32, .y = 296, .w = 232, .h = 266, .picture = "fille-bruns",   .visible = false},
    {.name = "PctYokBl",  .kind = Picture, .x =  32, .y = 296, .w = 232, .h = 266, .picture = "fille-blonds",  .visible = false},
    {.name = "PctYokRx",  .kind = Picture, .x =  32, .y = 296, .w = 232, .h = 266, .picture = "fille-roux",    .visible = false},
    {.name = "PctTintBr", .kind = Picture, .x = 280, .y = 296, .w = 190, .h = 266, .picture = "garcon-bruns",  .visible = false},
    {.name = "PctTintBl", .kind = Picture, .x = 280, .y = 296, .w = 190, .h = 266, .picture = "garcon-blonds", .visible = false},
    {.name = "PctTintRx", .kind = Picture, .x = 280, .y = 296, .w = 190, .h = 266, .picture = "garcon-roux",   .visible = false},

    // --- The child's portrait: the boy, the girl with her chin inside her face, then the boy's
    //     parts and the girl's parts. Both brown eyes of the girl show the same picture.
    {.name = "PctGarcon",       .kind = Picture, .x = 280, .y = 296, .w = 190, .h = 266, .picture = "garcon", .visible = false},
    {.name = "PctFille",        .kind = Picture, .x =  32, .y = 296, .w = 232, .h = 266, .picture = "fille",  .visible = false},
    {.name = "PctYokMentFend",  .kind = Picture, .container = "PctFille", .x = 64, .y = 192, .w = 46, .h = 24, .picture = "PctYokMentFend", .visible = false},
    {.name = "PctTintLgNez",    .kind = Picture, .x = 280, .y = 416, .w =  77, .h =  46, .picture = "PctTintLgNez",    .visible = false},
    {.name = "PctTintPtNez",    .kind = Picture, .x = 280, .y = 424, .w =  77, .h =  46, .picture = "PctTintPtNez",    .visible = false},
    {.name = "PctTintLvEp",     .kind = Picture, .x = 280, .y = 464, .w =  78, .h =  35, .picture = "PctTintLvEp",     .visible = false},
    {.name = "PctTintLvMin",    .kind = Picture, .x = 280, .y = 464, .w =  78, .h =  35, .picture = "PctTintLvMin",    .visible = false},
    {.name = "PctTintMentFend", .kind = Picture, .x = 288, .y = 496, .w =  80, .h =  36, .picture = "PctTintMentFend", .visible = false},
    {.name = "PctTintYxBl",     .kind = Picture, .x = 280, .y = 384, .w =  93, .h =  41, .picture = "PctTintYxBl",     .visible = false},
    {.name = "PctTintYxMar",    .kind = Picture, .x = 280, .y = 384, .w =  93, .h =  41, .picture = "PctTintYxMar",    .visible = false},
    {.name = "PctYokYxBlG",     .kind = Picture, .x = 112, .y = 416, .w =  33, .h =  23, .picture = "PctYokYxBlG",     .visible = false},
    {.name = "PctYokYxBlD",     .kind = Picture, .x = 160, .y = 440, .w =  32, .h =  22, .picture = "PctYokYxBlD",     .visible = false},
    {.name = "PctYokYxMarD",    .kind = Picture, .x = 160, .y = 440, .w =  34, .h =  24, .picture = "PctYokYxMarG",    .visible = false},
    {.name = "PctYokYxMarG",    .kind = Picture, .x = 112, .y = 416, .w =  34, .h =  24, .picture = "PctYokYxMarG",    .visible = false},
    {.name = "PctYokLgNez",     .kind = Picture, .x = 128, .y = 440, .w =  33, .h =  31, .picture = "PctYokLgNez",     .visible = false},
    {.name = "PctYokLvEp",      .kind = Picture, .x = 112, .y = 464, .w =  41, .h =  27, .picture = "PctYokLvEp",      .visible = false},
    {.name = "PctYokLvMin",     .kind = Picture, .x = 112, .y = 464, .w =  41, .h =  27, .picture = "PctYokLvMin",     .visible = false},
    {.name = "PctYokPtNez",     .kind = Picture, .x = 128, .y = 440, .w =  29, .h =  22, .picture = "PctYokPtNez",     .visible = false},

    // --- The screen's buttons.
    {.name = "CmdRetour", .kind = Button, .x = 720, .y =  72, .w = 41, .h = 41, .tooltip = "changer de parents", .description = "revenir à l'accueil pour choisir un autre couple", .picture = "icone-couple",       .back = kBleuLavande, .hover = kBleuVif},
    {.name = "Command2",  .kind = Button, .x = 720, .y = 128, .w = 41, .h = 41, .tooltip = "fabriquer un autre enfant", .description = "recommencer avec les mêmes parents", .picture = "icone-homme",        .back = kBleuLavande, .hover = kBleuVif},
    {.name = "CmdFin",    .kind = Button, .x = 728, .y = 184, .w = 33, .h = 33, .tooltip = "fin du programme", .description = "quitter le programme", .picture = "icone-stop",         .back = kBleuLavande, .hover = kBleuVif},
    {.name = "CmdRecap",  .kind = Button, .x = 728, .y = 232, .w = 33, .h = 33, .tooltip = "récapitulation des allèles", .description = "ouvrir le tableau des allèles des parents et de l'enfant", .picture = "icone-livre-ouvert", .back = kBleuLavande, .hover = kBleuVif},
    {.name = "CmdFratrie", .kind = Button, .x = 720, .y = 312, .w = 41, .h = 41, .tooltip = "voir la fratrie", .description = "voir les frères et sœurs que ces parents pourraient avoir", .picture = "icone-fratrie",      .back = kBleuLavande, .hover = kBleuVif},
    {.name = "CmdEchiquier", .kind = Button, .x = 720, .y = 368, .w = 41, .h = 41, .tooltip = "gamètes et échiquier", .description = "voir les gamètes de cet enfant et l'échiquier de croisement", .picture = "icone-echiquier",    .back = kBleuLavande, .hover = kBleuVif},
    {.name = "CmdDefis", .kind = Button, .x = 720, .y = 424, .w = 41, .h = 41, .tooltip = "défis", .description = "ouvrir les défis : fabriquer un enfant demandé ou trouver une part des enfants", .picture = "icone-cible",       .back = kBleuLavande, .hover = kBleuVif},
    {.name = "CmdArbre", .kind = Button, .x = 720, .y = 480, .w = 41, .h = 41, .tooltip = "arbre de famille", .description = "ouvrir l'arbre de famille : les deux familles sur trois générations", .picture = "icone-arbre",       .back = kBleuLavande, .hover = kBleuVif},

    // --- Recap panel, above every other control of the window.
    {.name = "FrmRecap", .kind = Panel, .x = 0, .y = 0, .w = 793, .h = 609, .caption = "Récapitulation", .back = kRecap, .fore = kBleuTexte,
     .font = kLegende, .align = Left, .visible = false},
    {.name = "Shape1", .kind = Outline, .container = kRecapPanel, .x = 280, .y = 160, .w = 433, .h = 409, .fore = kNoir},
    // titles of the parts
    {.name = "Label20", .container = kRecapPanel, .x = 304, .y =  48, .w = 103, .h = 13, .caption = "Caractères de la mère", .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .align = Left, .wordWrap = false},
    {.name = "Label1",  .container = kRecapPanel, .x =   8, .y = 248, .w =  90, .h = 13, .caption = "Caractères du père",    .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .align = Left, .wordWrap = false},
    {.name = "Label19", .container = kRecapPanel, .x = 200, .y = 128, .w =  78, .h = 32, .caption = "allèles des parents",   .back = kRecap, .fore = kRouge, .font = kTitre},
    {.name = "Label21", .container = kRecapPanel, .x = 288, .y = 536, .w =  80, .h = 24, .caption = " allèles de l'enfant",  .back = kRecap, .fore = kRouge},
    // the mother's phenotype titles, in a row
    {.name = "Label5",  .container = kRecapPanel, .x = 304, .y = 72, .w = 46, .h = 33, .caption = "cheveux roux",       .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label7",  .container = kRecapPanel, .x = 360, .y = 72, .w = 41, .h = 33, .caption = "yeux bleus",         .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label9",  .container = kRecapPanel, .x = 416, .y = 72, .w = 40, .h = 33, .caption = "nez petit",          .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label12", .container = kRecapPanel, .x = 464, .y = 72, .w = 48, .h = 33, .caption = "lèvres épaisses",    .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label14", .container = kRecapPanel, .x = 520, .y = 72, .w = 54, .h = 33, .caption = "menton fendu",       .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label16", .container = kRecapPanel, .x = 584, .y = 72, .w = 65, .h = 33, .caption = "groupe sanguin  A",  .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label18", .container = kRecapPanel, .x = 656, .y = 72, .w = 52, .h = 33, .caption = "groupe rhésus +",    .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    // the father's phenotype titles, in a column
    {.name = "Label6",  .container = kRecapPanel, .x = 112, .y = 176, .w = 47, .h = 33, .caption = "cheveux bruns",    .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label8",  .container = kRecapPanel, .x = 112, .y = 232, .w = 47, .h = 33, .caption = "yeux marron",      .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label10", .container = kRecapPanel, .x = 112, .y = 288, .w = 47, .h = 33, .caption = "nez long",         .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label11", .container = kRecapPanel, .x = 112, .y = 344, .w = 47, .h = 33, .caption = "lèvres minces",    .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label13", .container = kRecapPanel, .x = 112, .y = 400, .w = 47, .h = 41, .caption = "menton non fendu", .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label15", .container = kRecapPanel, .x = 112, .y = 456, .w = 47, .h = 42, .caption = "groupe sanguin B", .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    {.name = "Label17", .container = kRecapPanel, .x = 112, .y = 520, .w = 47, .h = 33, .caption = "groupe rhésus +",  .back = kRecap, .fore = kBleuTexte, .font = kRegulier, .border = true},
    // the mother's allele tokens (top 120)
    {.name = "AlBr",       .container = kRecapPanel, .x = 304, .y = 120, .w = 17, .h = 33, .caption = "rx", .back = kNoir,  .fore = kJaune},
    {.name = "Albl",       .container = kRecapPanel, .x = 328, .y = 120, .w = 17, .h = 33, .caption = "rx", .back = kNoir,  .fore = kJaune},
    {.name = "AlYxBl1",    .container = kRecapPanel, .x = 360, .y = 120, .w = 17, .h = 33, .caption = "bl", .back = kYx,    .fore = kJaune},
    {.name = "AlYxBl2",    .container = kRecapPanel, .x = 384, .y = 120, .w = 17, .h = 33, .caption = "bl", .back = kYx,    .fore = kJaune},
    {.name = "AlPtNez",    .container = kRecapPanel, .x = 416, .y = 120, .w = 17, .h = 33, .caption = "Pt", .back = kNez,   .fore = kJaune},
    {.name = "AlLgNez",    .container = kRecapPanel, .x = 440, .y = 120, .w = 17, .h = 33, .caption = "lg", .back = kNez,   .fore = kJaune},
    {.name = "AlLvMin",    .container = kRecapPanel, .x = 472, .y = 120, .w = 17, .h = 33, .caption = "m",  .back = kLv,    .fore = kJaune},
    {.name = "AlLvEp",     .container = kRecapPanel, .x = 496, .y = 120, .w = 17, .h = 33, .caption = "Ep", .back = kLv,    .fore = kJaune},
    {.name = "AlMentF",    .container = kRecapPanel, .x = 528, .y = 120, .w = 17, .h = 33, .caption = "F",  .back = kMent,  .fore = kJaune},
    {.name = "AlMentNf",   .container = kRecapPanel, .x = 552, .y = 120, .w = 17, .h = 33, .caption = "nf", .back = kMent,  .fore = kJaune},
    {.name = "AlGSA",      .container = kRecapPanel, .x = 592, .y = 120, .w = 17, .h = 33, .caption = "A",  .back = kGS,    .fore = kJaune},
    {.name = "AlGSB",      .container = kRecapPanel, .x = 616, .y = 120, .w = 17, .h = 33, .caption = "O",  .back = kGS,    .fore = kJaune},
    {.name = "AlRhesusP",  .container = kRecapPanel, .x = 664, .y = 120, .w = 17, .h = 33, .caption = "+",  .back = kRh,    .fore = kJaune},
    {.name = "AlRhesusM1", .container = kRecapPanel, .x = 688, .y = 120, .w = 17, .h = 33, .caption = "-",  .back = kRh,    .fore = kJaune},
    // the father's allele tokens (lefts 184 and 208, on the row of his title)
    {.name = "AlChxbl2",   .container = kRecapPanel, .x = 184, .y = 176, .w = 17, .h = 33, .caption = "rx", .back = kNoir,  .fore = kJaune},
    {.name = "AlChxBl3",   .container = kRecapPanel, .x = 208, .y = 176, .w = 17, .h = 33, .caption = "Br", .back = kNoir,  .fore = kJaune},
    {.name = "AlYxMar",    .container = kRecapPanel, .x = 184, .y = 232, .w = 17, .h = 33, .caption = "M",  .back = kYxMar, .fore = kJaune},
    {.name = "AlYxBl3",    .container = kRecapPanel, .x = 208, .y = 232, .w = 17, .h = 33, .caption = "bl", .back = kYx,    .fore = kJaune},
    {.name = "AlLgNez2",   .container = kRecapPanel, .x = 184, .y = 288, .w = 17, .h = 33, .caption = "lg", .back = kNez,   .fore = kJaune},
    {.name = "AlLgNez3",   .container = kRecapPanel, .x = 208, .y = 288, .w = 17, .h = 33, .caption = "lg", .back = kNez,   .fore = kJaune},
    {.name = "AlLvMin2",   .container = kRecapPanel, .x = 184, .y = 344, .w = 17, .h = 33, .caption = "m",  .back = kLv,    .fore = kJaune},
    {.name = "AlLvMin3",   .container = kRecapPanel, .x = 208, .y = 344, .w = 17, .h = 33, .caption = "m",  .back = kLv,    .fore = kJaune},
    {.name = "AlMentNf2",  .container = kRecapPanel, .x = 184, .y = 400, .w = 17, .h = 33, .caption = "nf", .back = kMent,  .fore = kJaune},
    {.name = "AlMentNf3",  .container = kRecapPanel, .x = 208, .y = 400, .w = 17, .h = 33, .caption = "nf", .back = kMent,  .fore = kJaune},
    {.name = "AlGSO1",     .container = kRecapPanel, .x = 184, .y = 456, .w = 17, .h = 33, .caption = "B",  .back = kGS,    .fore = kJaune},
    {.name = "AlGSO2",     .container = kRecapPanel, .x = 208, .y = 456, .w = 17, .h = 33, .caption = "O",  .back = kGS,    .fore = kJaune},
    {.name = "AlRhesusM2", .container = kRecapPanel, .x = 184, .y = 520, .w = 17, .h = 33, .caption = "+",  .back = kRh,    .fore = kJaune},
    {.name = "AlRhesusM3", .container = kRecapPanel, .x = 208, .y = 520, .w = 17, .h = 33, .caption = "-",  .back = kRh,    .fore = kJaune},
    // the panel's buttons, in its right margin
    {.name = "CmdImprimer", .kind = Button, .container = kRecapPanel, .x = 728, .y =  16, .w = 41, .h = 33, .tooltip = "imprimer la fiche", .description = "imprimer la fiche de l'enfant", .picture = "icone-imprimante", .back = kBleuLavande, .hover = kBleuVif, .hoverGroup = kRecapPanel},
    {.name = "CmdVoir",   .kind = Button, .container = kRecapPanel, .x = 728, .y = 152, .w = 41, .h = 33, .tooltip = "voir l'enfant", .description = "raccourcir le tableau des allèles pour voir l'enfant", .picture = "icone-feu-vert",    .back = kBleuLavande, .hover = kBleuVif, .hoverGroup = kRecapPanel, .visible = false},
    // « cacherl 'enfant », blank misplaced, is meant as written (family 1 reads « cacher l'enfant »).
    {.name = "CmdCacher", .kind = Button, .container = kRecapPanel, .x = 728, .y = 200, .w = 41, .h = 33, .tooltip = "cacherl 'enfant", .description = "agrandir le tableau des allèles", .picture = "icone-feu-rouge",   .back = kBleuLavande, .hover = kBleuVif, .hoverGroup = kRecapPanel, .visible = false},
    {.name = "Command1",  .kind = Button, .container = kRecapPanel, .x = 728, .y = 248, .w = 41, .h = 33, .tooltip = "cacher les allèles", .description = "fermer le tableau des allèles", .picture = "icone-livre-ferme", .back = kPeche,       .hover = kOrange,  .hoverGroup = kRecapPanel},
};

} // namespace

// The array converts to a span of dynamic extent that covers every record, so its size follows the
// table with no separate count to keep in step. The array is a namespace-scope constexpr with
// static storage, so the span stays valid for the whole run. Callers get read-only access in the
// table's order.
std::span<const ControlRecord> controlesFamille2() { return kControles; }

} // namespace brassolie
