/*
 * Turns the arguments after the program's name into one CommandLine. parseCommandLine reads them
 * left to right, keeps the first .brassolie file, and fills the seed and zoom fields from their
 * options. Help, version and any mistake end the reading at once through stop, which returns a
 * line whose action is no longer Run and whose message is the text to print.
 */
#include "commandline.h"

#include "zoom.h"

namespace brassolie {

namespace {

const QString kProgram = QStringLiteral("brassolie");

// The zoom steps joined by commas, so that the help and the errors list the same values Zoom
// holds.
QString stepList() {
    QStringList steps;
    for (int step : Zoom::kSteps)
        steps << QString::number(step);
    return steps.join(QStringLiteral(", "));
}

QString helpText() {
    return QStringLiteral(
               "Utilisation : %1 [option] [TRAVAIL.brassolie]\n"
               "La brassolie de l'hérédité : fabriquer l'enfant de deux parents avec leurs chromosomes.\n"
               "\n"
               "Options :\n"
               "  --zoom=POURCENT  agrandit toutes les fenêtres : %2 (en %)\n"
               "  --zoom=fit       le plus grand agrandissement qui tient sur l'écran\n"
               "                   (tableau interactif, vidéoprojecteur)\n"
               "  --graine=N       les mêmes défis et les mêmes enfants au hasard pour toute\n"
               "                   la classe (N de 0 à 2147483647)\n"
               "  -h, --help       affiche cette aide\n"
               "  -v, --version    affiche la version\n"
               "\n"
               "Pendant le jeu : Ctrl++ agrandit, Ctrl+- rapetisse, Ctrl+0 revient à 100 %.\n")
        .arg(kProgram, stepList());
}

// A fresh CommandLine with every other field at its default: once parsing stops, only the action
// and the message count.
CommandLine stop(CommandLine::Action action, const QString& message) {
    CommandLine line;
    line.action = action;
    line.message = message;
    return line;
}

CommandLine error(const QString& what) {
    return stop(CommandLine::Action::Error, QStringLiteral("%1 : %2\n").arg(kProgram, what));
}

// An empty value comes from a bare --zoom that ends the line, or from --zoom= with nothing after
// it; both get the wording that asks for a value.
CommandLine badZoom(const QString& value) {
    if (value.isEmpty())
        return error(QStringLiteral("--zoom attend une valeur : %1 ou fit.").arg(stepList()));
    return error(QStringLiteral("zoom impossible « %1 » : choisir %2 ou fit.").arg(value, stepList()));
}

// The same bound graineAuHasard keeps with its mask, so a typed seed and a drawn one share the
// range 0 to 2147483647.
constexpr std::uint32_t kGraineMax = 2147483647;

CommandLine badSeed(const QString& value) {
    if (value.isEmpty())
        return error(QStringLiteral("--graine attend un nombre de 0 à %1.").arg(kGraineMax));
    return error(QStringLiteral("graine impossible « %1 » : choisir un nombre de 0 à %2.").arg(value).arg(kGraineMax));
}

// Digits only: no sign, no blank, no base prefix that toUInt would take.
std::optional<std::uint32_t> seedOf(const QString& value) {
    // Ten digits at most, so toULongLong cannot overflow. 9999999999 still fits and is then
    // refused by the bound; 4294967296 passes the digit test but exceeds kGraineMax and gives
    // nullopt.
    if (value.isEmpty() || value.size() > 10)
        return std::nullopt;
    for (QChar c : value)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const qulonglong n = value.toULongLong();
    if (n > kGraineMax)
        return std::nullopt;
    return std::uint32_t(n);
}

// The value of `--name=value` or of `--name value`; false when `--name` ends the line.
bool optionValue(const QStringList& arguments, qsizetype& i, QLatin1StringView name, QString& value) {
    const QString& argument = arguments[i];
    // With the name alone, the value is the next argument, and i is moved onto it so that the
    // caller's loop skips it. With --name=value, mid drops the name and the equals sign:
    // --zoom=150 gives 150, and --zoom= gives an empty value.
    if (argument == name) {
        if (++i == arguments.size())
            return false;
        value = arguments[i];
    } else {
        value = argument.mid(name.size() + 1);
    }
    return true;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone dash, and everything after --, are plain arguments and never options.
        const bool notAnOption = optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-");
        // One saved work, named as the program names its files (the file manager gives it so).
        if (notAnOption && line.fichier.isEmpty() && argument.endsWith(QLatin1String(".brassolie"), Qt::CaseInsensitive)) {
            line.fichier = argument;
            continue;
        }
        // A second .brassolie file, or any other plain argument, is an error: only one work opens.
        if (notAnOption)
            return error(QStringLiteral("argument inattendu « %1 ». Voir « %2 --help ».").arg(argument, kProgram));
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            // Help and version answer at once, so later arguments are never read; a mistake before
            // them still wins, as in --graine=x --help.
            return stop(CommandLine::Action::Help, helpText());
        } else if (argument == QLatin1String("--version") || argument == QLatin1String("-v")) {
            return stop(CommandLine::Action::Version, QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(BRASSOLIE_VERSION)));
        } else if (argument == QLatin1String("--graine") || argument.startsWith(QLatin1String("--graine="))) {
            QString value;
            if (!optionValue(arguments, i, QLatin1StringView("--graine"), value))
                return badSeed(QString());
            const std::optional<std::uint32_t> graine = seedOf(value);
            if (!graine)
                return badSeed(value);
            line.graine = graine;
        } else if (argument == QLatin1String("--zoom") || argument.startsWith(QLatin1String("--zoom="))) {
            QString value;
            if (!optionValue(arguments, i, QLatin1StringView("--zoom"), value))
                return badZoom(QString());
            // A repeated option overrides the earlier one: --zoom=fit --zoom=150 ends with zoomFit
            // false and zoomPercent 150.
            if (value == QLatin1String("fit")) {
                line.zoomFit = true;
            } else if (const auto step = Zoom::stepOf(value)) {
                line.zoomFit = false;
                line.zoomPercent = *step;
            } else {
                return badZoom(value);
            }
            // Set for fit and for a step alike, so that main passes it on as keepZoom either way.
            line.zoomGiven = true;
        } else {
            // Any other dash argument, including a near miss such as --grainex that the prefix
            // tests above do not match.
            return error(QStringLiteral("option inconnue « %1 ». Voir « %2 --help ».").arg(argument, kProgram));
        }
    }
    return line;
}

} // namespace brassolie
