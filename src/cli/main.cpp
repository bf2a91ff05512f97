// vornel-export: writes the cutting pattern of a design file without a window.

#include "cli/CheckCommand.h"
#include "cli/ExportCommand.h"
#include "cli/StandardOutput.h"
#include "cli/StderrUserInterface.h"
#include "cli/StopSignals.h"
#include "cli/TerminalProgress.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt looks for a sandbox's marker in the session's runtime folder while the
// application object is made, and says so on stderr when the shell has no
// session (XDG_RUNTIME_DIR unset, as under cron, ssh or a build script).
// The exporter's stderr carries its own messages only, so that note is
// dropped; everything else passes.
void withoutSessionNote(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    qtHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    // The application object makes Qt's picture decoders (reference
    // pictures of the design) and, for the texts of a PDF page, the fonts
    // available. It never needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(withoutSessionNote);
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();

    QString error;
    const auto options = parseExportOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "%s\n\n%s", error.toLocal8Bit().constData(), exportUsage().toLocal8Bit().constData());
        return 2;
    }
    if (options->help)
        return printOnStandardOutput(exportUsage().toLocal8Bit());
    if (options->version)
        return printOnStandardOutput("vornel-export " VORNEL_VERSION "\n");

    StderrUserInterface ui;
    // Ctrl+C stops the work at its next step; whatever it was writing is
    // dropped, and the exit status says which signal stopped it. A signal
    // that came too late to stop anything (the file was already in place)
    // changes nothing: the status says what happened to the file.
    stopsignals::install();
    TerminalProgress progress(stderr);
    int status = 0;
    try {
        WatchedWork watched(progress);
        status = options->check.requested ? runCheck(options->designPath, options->generate, options->check, ui, stdout)
                                          : runExport(*options, ui);
    } catch (const WorkCancelled&) {
    }
    progress.finish();
    return progress.stoppedBy() != 0 ? stopsignals::exitStatus(progress.stoppedBy()) : status;
}
