// vornel-export: writes the cutting pattern of a design file without a window.

#include "cli/ExportCommand.h"
#include "cli/StderrUserInterface.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // The application object makes Qt's picture decoders (reference
    // pictures of the design) available.
    QCoreApplication application(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();

    QString error;
    const auto options = parseExportOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "%s\n\n%s", error.toLocal8Bit().constData(), exportUsage().toLocal8Bit().constData());
        return 2;
    }
    if (options->help) {
        std::fputs(exportUsage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (options->version) {
        std::puts("vornel-export " VORNEL_VERSION);
        return 0;
    }

    StderrUserInterface ui;
    return runExport(*options, ui);
}
