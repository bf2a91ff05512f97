/*
 * Reads the command line in one pass. Options are recognised only until a "--"; after it, every
 * argument is a design path, even one starting with "-". startArgumentsFor writes exactly that
 * form, so any path comes back unchanged through the parser.
 */
#include "app/StartArguments.h"

StartArguments parseStartArguments(const QStringList& args)
{
    StartArguments parsed;
    bool optionsEnded = false;
    for (const QString& arg : args) {
        // Help and version only set flags; what to print is left to the caller.
        if (!optionsEnded && (arg == u"--help" || arg == u"-h")) {
            parsed.help = true;
        } else if (!optionsEnded && arg == u"--version") {
            parsed.version = true;
        } else if (!optionsEnded && arg == u"--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.startsWith(u'-') && arg.size() > 1) {
            parsed.error = QStringLiteral("Unknown option %1.").arg(arg);
        } else if (parsed.designPath.isEmpty()) {
            parsed.designPath = arg;
        } else {
            parsed.error = QStringLiteral("Give at most one design file.");
        }
    }
    return parsed;
}

QStringList startArgumentsFor(const QString& designPath)
{
    if (designPath.isEmpty())
        return {};
    // A file whose name starts with "-" is not taken for an option.
    return {QStringLiteral("--"), designPath};
}

QString startUsage()
{
    return QStringLiteral(
        "Usage: vornel [DESIGN.vnl]\n"
        "\n"
        "Vornel designs 90-degree pop-up cards. With a design file it starts with that\n"
        "design open; without one, with a new card of 160 x 80 mm.\n"
        "\n"
        "  --help     show this text\n"
        "  --version  show the program's version\n");
}
