#include "startscreen.h"

#include "fonts.h"
#include "heredite.h"
#include "layoutpalette.h"
#include "recentworkmenu.h"

#include <QTimer>

#include <array>

namespace brassolie {

namespace {

constexpr FontStyle kCaptionFont{.points = 8.25, .bold = false};

// Read as two columns, the first couple's (its button, the stop sign under it) then the
// second's: "Famille 1" comes first and has the focus when the screen opens. The family tree,
// which belongs to both couples, comes right of "Famille 2"; the work's file last, under the
// first couple.
constexpr std::array<ControlRecord, 7> kButtons{{
    {.name = "CmdFam1", .kind = ControlKind::Button, .x = 136, .y = 280, .w = 153, .h = 25,
     .caption = "Famille 1", .description = "choisir le premier couple de parents",
     .back = layout::kBleuLavande, .hover = layout::kBleuVif, .font = kCaptionFont},
    {.name = "CmdFin", .kind = ControlKind::Button, .x = 104, .y = 384, .w = 33, .h = 33,
     .description = "quitter le programme", .picture = "icone-stop",
     .back = layout::kBleuLavande, .hover = layout::kBleuVif, .font = kCaptionFont},
    {.name = "CmdFam2", .kind = ControlKind::Button, .x = 528, .y = 296, .w = 153, .h = 25,
     .caption = "Famille 2", .description = "choisir le deuxième couple de parents",
     .back = layout::kBleuLavande, .hover = layout::kBleuVif, .font = kCaptionFont},
    {.name = "CmdArbre", .kind = ControlKind::Button, .x = 712, .y = 288, .w = 41, .h = 41,
     .tooltip = "arbre de famille", .description = "ouvrir l'arbre de famille : les deux familles sur trois générations",
     .picture = "icone-arbre", .back = layout::kBleuLavande, .hover = layout::kBleuVif, .font = kCaptionFont},
    {.name = "CmdOuvrir", .kind = ControlKind::Button, .x = 136, .y = 480, .w = 153, .h = 25,
     .caption = "Ouvrir un travail", .tooltip = "ouvrir un travail enregistré (Ctrl+O)",
     .description = "reprendre un travail enregistré dans un fichier",
     .back = layout::kBleuLavande, .hover = layout::kBleuVif, .font = kCaptionFont},
    {.name = "CmdRecents", .kind = ControlKind::Button, .x = 136, .y = 512, .w = 153, .h = 25,
     .caption = "Fichiers récents", .tooltip = "les derniers travaux enregistrés ou ouverts",
     .description = "choisir un des derniers travaux enregistrés ou ouverts",
     .back = layout::kBleuLavande, .hover = layout::kBleuVif, .font = kCaptionFont},
    {.name = "CmdEnregistrer", .kind = ControlKind::Button, .x = 136, .y = 544, .w = 153, .h = 25,
     .caption = "Enregistrer", .tooltip = "enregistrer le travail (Ctrl+S)",
     .description = "garder les enfants, l'arbre et les défis dans un fichier",
     .back = layout::kBleuLavande, .hover = layout::kBleuVif, .font = kCaptionFont},
}};

} // namespace

StartScreen::StartScreen(Navigator& navigator)
    : ScreenWindow("La brassolie de l'hérédité:", "fond-accueil") {
    setObjectName(QStringLiteral("FrmBrassolie"));
    for (const ControlRecord& record : kButtons)
        hover_.add(static_cast<ColourButton*>(build(record)));
    // The work's buttons stand under the first couple but come after the rest: Tab keeps the
    // couples' order, whatever is added.
    setReadingOrder(kButtons, [](const ControlRecord& r) {
        const std::string_view name = r.name;
        return name == "CmdOuvrir" || name == "CmdRecents" || name == "CmdEnregistrer" ? 2 : 1;
    });
    auto* fam1 = static_cast<ColourButton*>(control("CmdFam1"));
    auto* fam2 = static_cast<ColourButton*>(control("CmdFam2"));
    auto* fin = static_cast<ColourButton*>(control("CmdFin"));
    // The stop sign alone would leave a screen reader with nothing to say.
    fin->setAccessibleName(QStringLiteral("fin du programme"));
    fam1->setFocus();

    connect(this, &ScreenWindow::backgroundMoved, this, [this] { hover_.restore(); });
    // The family screen is shown before this one closes: at no moment is no screen open.
    Navigator* nav = &navigator;
    auto openFamily = [this, nav](ScreenId family) {
        if (isRetired())
            return;
        nav->show(family);
        nav->close(ScreenId::Accueil);
    };
    connect(fam1, &QAbstractButton::clicked, this, [openFamily] { openFamily(ScreenId::Famille1); });
    connect(fam2, &QAbstractButton::clicked, this, [openFamily] { openFamily(ScreenId::Famille2); });
    connect(fin, &QAbstractButton::clicked, this, [nav] { nav->endProgram(); });
    connect(static_cast<ColourButton*>(control("CmdArbre")), &QAbstractButton::clicked, this, [this, nav] {
        if (!isRetired())
            nav->showTree();
    });
    connect(this, &ScreenWindow::closeRequested, this, [nav] { nav->close(ScreenId::Accueil); });
    setUpWorkButtons(*nav);
}

void StartScreen::setUpWorkButtons(Navigator& navigator) {
    auto* open = static_cast<ColourButton*>(control("CmdOuvrir"));
    auto* recent = static_cast<ColourButton*>(control("CmdRecents"));
    auto* save = static_cast<ColourButton*>(control("CmdEnregistrer"));
    WorkActions* work = navigator.work();
    if (!work) {
        for (ColourButton* b : {open, recent, save})
            b->hide();
        return;
    }
    connect(open, &QAbstractButton::clicked, this, [this, work] {
        if (!isRetired())
            work->openWork();
    });
    connect(save, &QAbstractButton::clicked, this, [this, work] {
        if (!isRetired())
            work->saveWork();
    });
    connect(recent, &QAbstractButton::clicked, this, [this, recent, work] {
        if (isRetired())
            return;
        auto* menu = new RecentWorkMenu(work->recentWork(), this);
        connect(menu, &RecentWorkMenu::chosen, this, [work](const QString& path) { work->openWork(path); });
        menu->popUnder(recent);
    });
}

// Once the first start screen is painted, while the pupil reads it, the family screens' fonts
// are made ready for their first opening.
void StartScreen::paintEvent(QPaintEvent* e) {
    ScreenWindow::paintEvent(e);
    // Once in the program's life; a screen closed before its turn leaves it to the next one.
    static bool fontsPrepared = false;
    if (fontsPrepared || fontsQueued_)
        return;
    fontsQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        if (fontsPrepared)
            return;
        fontsPrepared = true;
        for (int numero : kFamilles)
            prepareFonts(familyLayout(familleNumero(numero)).controls, this);
    });
}

} // namespace brassolie
