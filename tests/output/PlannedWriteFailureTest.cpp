// What a pattern export leaves when its file fails part way: the older file
// at the path as it was, no temporary file beside it, and the failure told,
// never reported as written. The failures are planned (PlannedWriteFailure)
// at every step of the write, so no full disk is needed.

#include "OutputTestSupport.h"

#include "model/AtomicFileWrite.h"
#include "model/PlannedWriteFailure.h"
#include "output/PatternExport.h"
#include "support/PatternDesigns.h"
#include "support/RecordingUserInterface.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace output_testing;
using namespace testing_support;

namespace {

using Stage = PlannedWriteFailure::Stage;

// All line types and a 200-pixel, unflipped bitmap are chosen for every export in these tests.
PatternOutputQuestions answers()
{
    PatternOutputQuestions ask;
    ask.lineFilter = [] { return std::optional<unsigned>(kAllLineTypes); };
    ask.bitmap = [] { return std::optional<BitmapChoice>(BitmapChoice{200, false}); };
    return ask;
}

struct Export {
    ExportOutcome outcome;
    RecordingUserInterface ui;
    // Holds the text the bitmapNotWritten callback received; it stays empty when the callback was
    // not called.
    QString bitmapFailure;
};

void exportTo(CardModel& model, const QString& path, Export& result)
{
    PatternOutputQuestions ask = answers();
    ask.bitmapNotWritten = [&result](const QString& failure) { result.bitmapFailure = failure; };
    result.outcome = exportPattern(model, path, result.ui, ask);
}

// Where the write fails, by what the file would hold: its length in bytes
// goes in as `whole`.
struct FailurePoint {
    const char* name;
    Stage stage;
    // Maps the whole file's length to the byte where the write fails. For a 1000-byte file the
    // three write points are bytes 0, 500 and 999.
    qint64 (*byte)(qint64 whole);
    const char* reason;
};

const FailurePoint kFailurePoints[] = {
    {"making the temporary file", Stage::Open, [](qint64) { return qint64(0); }, "Permission denied"},
    {"the first byte", Stage::Write, [](qint64) { return qint64(0); }, "No space left on device"},
    {"half way", Stage::Write, [](qint64 whole) { return whole / 2; }, "No space left on device"},
    {"the last byte", Stage::Write, [](qint64 whole) { return whole - 1; }, "No space left on device"},
    {"replacing the old file", Stage::Commit, [](qint64) { return qint64(0); }, "Input/output error"},
};

// The parameter is the file suffix, and exportPattern picks the format from it.
class PlannedWriteFailureTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The pattern written once without a failure: what a whole file holds.
    QByteArray wholeFile(const QString& suffix)
    {
        // It is written under its own name, so whole.<suffix> stays in the directory beside
        // pattern.<suffix>.
        const QString whole = dir.filePath(QStringLiteral("whole.") + suffix);
        Export first;
        exportTo(*model, whole, first);
        EXPECT_EQ(first.outcome, ExportOutcome::Written);
        return readAll(whole);
    }

    QTemporaryDir dir;
    AppState app;
    std::unique_ptr<CardModel> model = boxStepCard(app);
};

TEST_P(PlannedWriteFailureTest, AFailedWriteKeepsTheOlderFileAndIsTold)
{
    const QString suffix = QLatin1String(GetParam());
    const qint64 size = wholeFile(suffix).size();
    // A length above 1 keeps the last-byte point past the first byte.
    ASSERT_GT(size, 1);

    const QByteArray older = "the older file\n";
    const QString path = dir.filePath(QStringLiteral("pattern.") + suffix);
    const bool bitmap = suffix == QStringLiteral("bmp");
    for (const FailurePoint& point : kFailurePoints) {
        SCOPED_TRACE(point.name);
        // The older file is rewritten before each point, so every failure is checked against the
        // same contents.
        ASSERT_NO_FATAL_FAILURE(writeAll(path, older));
        Export failed;
        {
            // The plan is armed only inside this block. struck() is true only if the planned
            // failure actually happened during the export.
            PlannedWriteFailure plan(point.stage, point.byte(size));
            exportTo(*model, path, failed);
            EXPECT_TRUE(plan.struck());
        }
        const QString told = path + QStringLiteral(": ") + QLatin1String(point.reason);
        if (bitmap) {
            EXPECT_EQ(failed.outcome, ExportOutcome::Unreported);
            EXPECT_EQ(failed.bitmapFailure, told);
        } else {
            EXPECT_EQ(failed.outcome, ExportOutcome::Refused);
            EXPECT_EQ(failed.ui.messageDetails, QStringList{told});
        }
        EXPECT_EQ(readAll(path), older);
        // Only whole.<suffix> and pattern.<suffix> may remain; counting hidden files as well means
        // a leftover dot-named temporary file would raise the count.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

TEST_P(PlannedWriteFailureTest, AFileShorterThanThePlannedFailureIsWrittenWhole)
{
    const QString suffix = QLatin1String(GetParam());
    const QByteArray expected = wholeFile(suffix);
    ASSERT_FALSE(HasFailure());

    const QString path = dir.filePath(QStringLiteral("pattern.") + suffix);
    ASSERT_NO_FATAL_FAILURE(writeAll(path, "the older file\n"));
    Export second;
    // The failure is planned at byte `size`, one past the last byte, so it is never reached and
    // struck() stays false.
    PlannedWriteFailure plan(Stage::Write, expected.size());
    exportTo(*model, path, second);
    EXPECT_FALSE(plan.struck());
    EXPECT_EQ(second.outcome, ExportOutcome::Written);
    EXPECT_EQ(readAll(path), expected);
}

// The PDF file needs the fonts of an application object; the fuzzer
// (fuzz/design_file_fuzzer.cpp) plans its failures as well.
INSTANTIATE_TEST_SUITE_P(Formats, PlannedWriteFailureTest, ::testing::Values("svg", "dxf", "eps", "bmp"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// While both plans live, the inner one holds: the write fails at byte 3 of the six. Once the inner
// scope ends, the outer plan fails the open. After both end, the write succeeds.
TEST(PlannedWriteFailure, EndsWithItsScope)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    {
        PlannedWriteFailure outer(Stage::Open);
        {
            PlannedWriteFailure inner(Stage::Write, 3);
            QString failure;
            // The third argument receives the path joined with the system's reason.
            EXPECT_FALSE(writeFileAtomically(path, "abcdef", &failure));
            EXPECT_EQ(failure, path + QStringLiteral(": No space left on device"));
            EXPECT_TRUE(inner.struck());
        }
        EXPECT_FALSE(writeFileAtomically(path, "abcdef"));
        EXPECT_TRUE(outer.struck());
    }
    EXPECT_TRUE(writeFileAtomically(path, "abcdef"));
    EXPECT_EQ(readAll(path), QByteArray("abcdef"));
}

} // namespace
