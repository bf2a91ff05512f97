// What Export Pattern tells the user when the file cannot be written: the
// program's message first, then the path and the system's reason. Only the
// bitmap file stays silent in the program, and tells a caller who asks.

#include "model/AppState.h"
#include "support/ModelBuilders.h"
#include "model/CardModel.h"
#include "output/PatternExport.h"
#include "support/ExportAnswers.h"
#include "support/RecordingUserInterface.h"
#include "structure/StructureDerivation.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using testing_support::defaultExportAnswers;

namespace {

// The EPS message differs from the other three, but every vector format gives exactly one message
// and one detail, and the export is refused.
TEST(ExportFailure, EveryFormatNamesThePathAndTheReason)
{
    QTemporaryDir dir;
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    rebuildStructure(model);
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"p.svg", "Error: Failed to save."},
        {"p.dxf", "Error: Failed to save."},
        {"p.eps", "Error: Unable to open the file."},
        {"p.pdf", "Error: Failed to save."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingUserInterface ui;
        // The folder under the temporary directory is never created, so opening the file fails
        // with the system's "No such file or directory".
        const QString path = dir.filePath(QStringLiteral("no-such-folder/") + c.name);
        EXPECT_EQ(exportPattern(model, path, ui, defaultExportAnswers()), ExportOutcome::Refused);
        EXPECT_EQ(ui.messages, QStringList{QString::fromLatin1(c.message)});
        // The detail is the full path, then ": ", then the system's reason, with nothing else
        // added.
        EXPECT_EQ(ui.messageDetails, QStringList{path + QStringLiteral(": No such file or directory")});
    }
}

TEST(ExportFailure, ABitmapFileIsNotReportedInTheProgramButTellsWhoAsks)
{
    QTemporaryDir dir;
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    rebuildStructure(model);
    const QString path = dir.filePath(QStringLiteral("no-such-folder/p.bmp"));

    RecordingUserInterface ui;
    PatternOutputQuestions ask = defaultExportAnswers();
    // With no bitmapNotWritten handler set, the failure goes nowhere: the outcome is Unreported
    // and no message is shown.
    EXPECT_EQ(exportPattern(model, path, ui, ask), ExportOutcome::Unreported);
    EXPECT_TRUE(ui.messages.isEmpty());

    QString told;
    // With a handler set, the same path-and-reason text the vector formats put in messageDetails
    // reaches the callback instead of the user interface.
    ask.bitmapNotWritten = [&told](const QString& failure) { told = failure; };
    EXPECT_EQ(exportPattern(model, path, ui, ask), ExportOutcome::Unreported);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(told, path + QStringLiteral(": No such file or directory"));
}

} // namespace
