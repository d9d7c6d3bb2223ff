#include "commandline.h"

#include "zoom.h"

namespace brassolie {

namespace {

const QString kProgram = QStringLiteral("brassolie");

QString stepList() {
    QStringList steps;
    for (int step : Zoom::kSteps)
        steps << QString::number(step);
    return steps.join(QStringLiteral(", "));
}

QString helpText() {
    return QStringLiteral(
               "Utilisation : %1 [option]\n"
               "La brassolie de l'hérédité : fabriquer l'enfant de deux parents avec leurs chromosomes.\n"
               "\n"
               "Options :\n"
               "  --zoom=POURCENT  agrandit toutes les fenêtres : %2 (en %)\n"
               "  --zoom=fit       le plus grand agrandissement qui tient sur l'écran\n"
               "                   (tableau interactif, vidéoprojecteur)\n"
               "  -h, --help       affiche cette aide\n"
               "  -v, --version    affiche la version\n"
               "\n"
               "Pendant le jeu : Ctrl++ agrandit, Ctrl+- rapetisse, Ctrl+0 revient à 100 %.\n")
        .arg(kProgram, stepList());
}

CommandLine stop(CommandLine::Action action, const QString& message) {
    CommandLine line;
    line.action = action;
    line.message = message;
    return line;
}

CommandLine error(const QString& what) {
    return stop(CommandLine::Action::Error, QStringLiteral("%1 : %2\n").arg(kProgram, what));
}

CommandLine badZoom(const QString& value) {
    if (value.isEmpty())
        return error(QStringLiteral("--zoom attend une valeur : %1 ou fit.").arg(stepList()));
    return error(QStringLiteral("zoom impossible « %1 » : choisir %2 ou fit.").arg(value, stepList()));
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            return error(QStringLiteral("argument inattendu « %1 ». Voir « %2 --help ».").arg(argument, kProgram));
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            return stop(CommandLine::Action::Help, helpText());
        } else if (argument == QLatin1String("--version") || argument == QLatin1String("-v")) {
            return stop(CommandLine::Action::Version, QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(BRASSOLIE_VERSION)));
        } else if (argument == QLatin1String("--zoom") || argument.startsWith(QLatin1String("--zoom="))) {
            QString value;
            if (argument == QLatin1String("--zoom")) {
                if (++i == arguments.size())
                    return badZoom(QString());
                value = arguments[i];
            } else {
                value = argument.mid(7);
            }
            if (value == QLatin1String("fit")) {
                line.zoomFit = true;
            } else if (const auto step = Zoom::stepOf(value)) {
                line.zoomFit = false;
                line.zoomPercent = *step;
            } else {
                return badZoom(value);
            }
        } else {
            return error(QStringLiteral("option inconnue « %1 ». Voir « %2 --help ».").arg(argument, kProgram));
        }
    }
    return line;
}

} // namespace brassolie
