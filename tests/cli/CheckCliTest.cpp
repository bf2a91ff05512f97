/*
 * Runs the exporter with --check and compares what it prints and its exit status, for shipped
 * samples and for small designs drawn on a new 160 x 80 card and written to a temporary directory.
 * CheckCli takes one CheckCase per test: designPath gives the sample's path, or draws the case,
 * derives its pieces and writes it out. The --json tests parse the one document printed, check its
 * counts, box and pieces, and require every field name to appear in bold in the manual page's
 * --json item. The refusal tests expect exit status 2 or 1, a message naming the option or file,
 * no output, and no pattern file written.
 */
#include "ExporterRun.h"

#include "designfile/DesignFile.h"
#include "model/AppState.h"
#include "model/CardModel.h"
#include "support/ModelBuilders.h"
#include "support/RecordingUserInterface.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace testing_support;

namespace {

using Design = std::function<void(CardModel&)>;

// The name becomes the test's suffix through the lambda at the end of the instantiation, so each
// must be unique and a valid identifier.
struct CheckCase {
    const char* name;
    // A shipped sample, or a design drawn on a new 160 x 80 card.
    const char* sampleName;
    // Used only when sampleName is null; sample cases pass {}.
    Design draw;
    // The exact standard output expected. Empty means no findings. Each line holds the kind, the
    // severity, the box and the measure, to two decimals, in mm.
    QString lines;
    // 3 wherever an error is among the findings; cases with only warnings or notes expect 0.
    int exitCode;
};

class CheckCli : public ::testing::TestWithParam<CheckCase> {
protected:
    // For a drawn case, the structure is derived after drawing and before writing. A failed write
    // is recorded, but the path is still returned, so the exporter run then fails on its own.
    QString designPath()
    {
        const CheckCase& c = GetParam();
        if (c.sampleName)
            return samplePath(c.sampleName);
        AppState app;
        testing_support::NewCard modelMade(app, 160, 80);
        CardModel& model = modelMade.card;
        c.draw(model);
        rebuildStructure(model);
        const QString path = dir.filePath(QStringLiteral("design.vnl"));
        RecordingUserInterface ui;
        EXPECT_TRUE(writeDesign(model, path, ui));
        return path;
    }

    // A member, so the written design outlives designPath and is still there when the exporter
    // reads it; each test gets its own fixture and directory.
    QTemporaryDir dir;
};

// The lines and exit status of --check: nothing ruins the samples; a piece
// that falls out or sticks out of the closed card is an error (status 3).
TEST_P(CheckCli, PrintsEachFindingAndExits)
{
    // No output path is given: the refusal cases show that --check with an output file is refused.
    const RunResult r = runExporter({QStringLiteral("--check"), designPath()});
    EXPECT_EQ(r.exitCode, GetParam().exitCode) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), GetParam().lines.toStdString());
    // Even with errors and status 3, findings go to standard output and nothing to standard error.
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Designs, CheckCli,
    ::testing::Values(
        CheckCase{"BoxStep", "box-step.vnl", {}, "", 0},
        CheckCase{"TracedStep", "traced-step.vnl", {}, "", 0},
        CheckCase{"Gate", "gate.vnl", {}, "flap note box -8.00 -12.00 8.00 6.00 mm measure 0.00 mm\n", 0},
        CheckCase{"House", "house.vnl", {}, "flap note box -22.00 -10.00 -8.00 2.00 mm measure 0.00 mm\n", 0},
        CheckCase{"Staircase", "staircase.vnl", {},
                  "not-held warning box -40.00 -30.00 40.00 30.00 mm measure 0.00 mm\n", 0},
        CheckCase{"InsideOfARing", nullptr,
                  [](CardModel& m) {
                      // A top at depth 20 over y 0..20, and a front with a 10 x 10 loop added. The
                      // paper inside that loop is reported as a hole-paper note with that loop's
                      // box, and the exit status stays 0.
                      appendRect(m, PlaneKind::Horizontal, 20, -20, 0, 20, 20);
                      auto front = makeRect(PlaneKind::Vertical, 20, -20, -20, 20, 0);
                      front->addLoop({{-5, -15}, {-5, -5}, {5, -5}, {5, -15}}, true);
                      appendFace(m, std::move(front));
                  },
                  "hole-paper note box -5.00 -15.00 5.00 -5.00 mm measure 0.00 mm\n", 0},
        // A letter on its foot under a floating top drawn after it: the
        // letter is hidden, the top falls out.
        CheckCase{"HiddenLetter", nullptr,
                  [](CardModel& m) {
                      // The letter is drawn before the top, which covers it. Two findings come
                      // out, the error listed before the warning: the top falls out, and the
                      // letter is hidden.
                      appendRect(m, PlaneKind::Vertical, 30, -10, -30, 10, -10);
                      appendRect(m, PlaneKind::Horizontal, 20, -15, -35, 15, -5);
                  },
                  "falls-out error box -15.00 -35.00 15.00 -5.00 mm measure 0.00 mm\n"
                  "hidden warning box -10.00 -30.00 10.00 -10.00 mm measure 0.00 mm\n",
                  3},
        CheckCase{"LetterOnAFoot", nullptr,
                  [](CardModel& m) { appendRect(m, PlaneKind::Vertical, 30, -10, -30, 10, -10); },
                  "swings warning box -10.00 -30.00 10.00 -10.00 mm measure 0.00 mm\n", 0},
        CheckCase{"DeepHighStep", nullptr,
                  [](CardModel& m) {
                      // Both pieces are reported as protruding by 7.00 mm, each over a 7 mm band
                      // of y: 13..20 and 6..13.
                      appendRect(m, PlaneKind::Horizontal, 50, -20, 13, 20, 50);
                      appendRect(m, PlaneKind::Vertical, 37, -20, -37, 20, 13);
                  },
                  "protrudes error box -20.00 13.00 20.00 20.00 mm measure 7.00 mm\n"
                  "protrudes error box -20.00 6.00 20.00 13.00 mm measure 7.00 mm\n",
                  3},
        CheckCase{"HalfMillimetreStrip", nullptr,
                  [](CardModel& m) {
                      // A strip of paper 0.5 mm wide, below the default minimum width of 1.0. It
                      // is a warning, so the status is 0.
                      appendRect(m, PlaneKind::Horizontal, 20, -20, 19.5, 20, 20);
                      appendRect(m, PlaneKind::Vertical, 0.5, -20, -0.5, 20, 19.5);
                  },
                  "too-thin warning box -20.00 19.50 20.00 20.00 mm measure 0.50 mm\n", 0}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// --json says the same as one document.
TEST(CheckCliJson, GivesTheFindingsAsOneDocument)
{
    // The house sample has only a flap note, the same one its text line shows in the House case.
    const RunResult r = runExporter({QStringLiteral("--check"), QStringLiteral("--json"), samplePath("house.vnl")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(r.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    const QJsonObject root = document.object();
    // A default of -1 makes a missing or non-integer key fail, rather than pass as 0.
    EXPECT_EQ(root.value(QStringLiteral("errors")).toInt(-1), 0);
    EXPECT_EQ(root.value(QStringLiteral("warnings")).toInt(-1), 0);
    EXPECT_EQ(root.value(QStringLiteral("notes")).toInt(-1), 1);
    // Without --min-width, the document reports the default of 1.0.
    EXPECT_EQ(root.value(QStringLiteral("minimumWidth")).toDouble(), 1.0);
    const QJsonArray findings = root.value(QStringLiteral("findings")).toArray();
    ASSERT_EQ(findings.size(), 1);
    const QJsonObject finding = findings[0].toObject();
    EXPECT_EQ(finding.value(QStringLiteral("kind")).toString(), QStringLiteral("flap"));
    EXPECT_EQ(finding.value(QStringLiteral("severity")).toString(), QStringLiteral("note"));
    // Only hidden findings carry "face", as the next test shows.
    EXPECT_FALSE(finding.contains(QStringLiteral("face")));
    const QJsonObject box = finding.value(QStringLiteral("box")).toObject();
    EXPECT_EQ(box.value(QStringLiteral("minX")).toDouble(), -22.0);
    EXPECT_EQ(box.value(QStringLiteral("minY")).toDouble(), -10.0);
    EXPECT_EQ(box.value(QStringLiteral("maxX")).toDouble(), -8.0);
    EXPECT_EQ(box.value(QStringLiteral("maxY")).toDouble(), 2.0);
    EXPECT_EQ(finding.value(QStringLiteral("pieces")).toArray().size(), 1);
}

// A letter on its foot at depth 30 under a floating top drawn after it,
// written into `dir`: the letter, face 2, is hidden.
QString hiddenLetterDesign(const QTemporaryDir& dir)
{
    // The same drawing as the HiddenLetter case, written under its own name in the caller's
    // directory.
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    appendRect(model, PlaneKind::Vertical, 30, -10, -30, 10, -10);
    appendRect(model, PlaneKind::Horizontal, 20, -15, -35, 15, -5);
    rebuildStructure(model);
    const QString path = dir.filePath(QStringLiteral("hidden.vnl"));
    RecordingUserInterface ui;
    EXPECT_TRUE(writeDesign(model, path, ui));
    return path;
}

// A hidden face is named by its number in the design; it has no pieces.
TEST(CheckCliJson, HiddenFaceIsNamedByItsNumber)
{
    QTemporaryDir dir;
    const RunResult r = runExporter({QStringLiteral("--check"), QStringLiteral("--json"), hiddenLetterDesign(dir)});
    ASSERT_EQ(r.exitCode, 3) << r.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(r.out).object();
    EXPECT_EQ(root.value(QStringLiteral("errors")).toInt(-1), 1);
    EXPECT_EQ(root.value(QStringLiteral("warnings")).toInt(-1), 1);
    EXPECT_EQ(root.value(QStringLiteral("notes")).toInt(-1), 0);
    const QJsonArray findings = root.value(QStringLiteral("findings")).toArray();
    ASSERT_EQ(findings.size(), 2);
    // Index 1 is the hidden warning, because the falls-out error comes first.
    const QJsonObject hidden = findings[1].toObject();
    EXPECT_EQ(hidden.value(QStringLiteral("kind")).toString(), QStringLiteral("hidden"));
    EXPECT_EQ(hidden.value(QStringLiteral("face")).toInt(-1), 2);
    EXPECT_TRUE(hidden.value(QStringLiteral("pieces")).toArray().isEmpty());
    EXPECT_FALSE(findings[0].toObject().contains(QStringLiteral("face")));
}

// The manual page's --json item names every field the document has, in
// bold as the page names fields: a field added and not documented fails.
TEST(CheckCliJson, TheManualPageNamesEveryField)
{
    const RunResult r = runExporter({QStringLiteral("--check"), QStringLiteral("--json"), samplePath("house.vnl")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(r.out).object();
    const QJsonArray findings = root.value(QStringLiteral("findings")).toArray();
    ASSERT_FALSE(findings.isEmpty());
    const QJsonObject finding = findings[0].toObject();
    // Keys are gathered from the root, the first finding and its box. Duplicates do no harm,
    // because the list is only searched with contains.
    QStringList fields =
        root.keys() + finding.keys() + finding.value(QStringLiteral("box")).toObject().keys();
    // At least 15 names, so an empty or unparsed document cannot pass the comparison below by
    // having no fields.
    ASSERT_GE(fields.size(), 15);
    // The fields only some findings have.
    QTemporaryDir dir;
    // The house sample has no hidden finding, so the hidden design is run to bring in "face".
    const RunResult hidden = runExporter({QStringLiteral("--check"), QStringLiteral("--json"), hiddenLetterDesign(dir)});
    for (const auto& entry : QJsonDocument::fromJson(hidden.out).object().value(QStringLiteral("findings")).toArray())
        fields += entry.toObject().keys();
    ASSERT_TRUE(fields.contains(QStringLiteral("face")));

    QFile file(QStringLiteral(VORNEL_SAMPLE_DATA "/../packaging/vornel-export.1.in"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(file.readAll());
    // The item runs from its roff ".B \-\-json" line up to the next item, the ".BI \-\-min\-width"
    // line.
    const qsizetype start = manual.indexOf(QStringLiteral(".B \\-\\-json\n"));
    const qsizetype end = manual.indexOf(QStringLiteral("\n.BI \\-\\-min\\-width"), start);
    ASSERT_GE(start, 0);
    ASSERT_GT(end, start);
    QStringList named;
    for (const QString& line : manual.mid(start, end - start).split(u'\n')) {
        // Only bold lines name fields. Each word after the macro is kept with quotes and commas
        // removed, so a line like .B "errors", gives errors.
        if (!line.startsWith(QStringLiteral(".B ")) && !line.startsWith(QStringLiteral(".BR ")))
            continue;
        for (QString word : line.mid(line.indexOf(u' ') + 1).split(u' ', Qt::SkipEmptyParts))
            named << word.remove(u'"').remove(u',');
    }
    // Each field in the document must be named. Extra names in the manual page do not fail the
    // test.
    for (const QString& field : fields)
        EXPECT_TRUE(named.contains(field)) << field.toStdString();
}

// Refusals name the option and come before any work; an unreadable design
// is told with its path.
TEST(CheckCliRefusals, NameTheOptionOrTheFile)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("pattern.svg"));
    // Status 2 for a misused option: --check with an output file, --json or --min-width without
    // --check, a width of 20, a width that is not a number, or a width left off. Status 1 for a
    // design that cannot be read.
    const struct {
        QStringList args;
        int exitCode;
        const char* said;
    } cases[] = {
        {{QStringLiteral("--check"), samplePath("house.vnl"), output}, 2, "--check"},
        {{QStringLiteral("--json"), samplePath("house.vnl"), output}, 2, "--json"},
        {{QStringLiteral("--min-width"), QStringLiteral("2"), samplePath("house.vnl"), output}, 2, "--min-width"},
        {{QStringLiteral("--check"), QStringLiteral("--min-width"), QStringLiteral("20"), samplePath("house.vnl")}, 2,
         "--min-width"},
        {{QStringLiteral("--check"), QStringLiteral("--min-width"), QStringLiteral("wide"), samplePath("house.vnl")}, 2,
         "--min-width"},
        {{QStringLiteral("--check"), QStringLiteral("--min-width")}, 2, "--min-width"},
        {{QStringLiteral("--check"), dir.filePath(QStringLiteral("missing.vnl"))}, 1, "missing.vnl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const RunResult r = runExporter(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(c.said)) << r.err.toStdString();
        // A refusal prints nothing on standard output.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        // The output file never appears, which shows the refusal comes before any pattern is made.
        EXPECT_FALSE(QFileInfo::exists(output));
    }
}

// The minimum width reaches the check: the 0.5 mm strip passes at 0.4 mm.
TEST(CheckCliMinimumWidth, DecidesWhatIsTooThin)
{
    QTemporaryDir dir;
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    // The same 0.5 mm strip as the HalfMillimetreStrip case.
    appendRect(model, PlaneKind::Horizontal, 20, -20, 19.5, 20, 20);
    appendRect(model, PlaneKind::Vertical, 0.5, -20, -0.5, 20, 19.5);
    rebuildStructure(model);
    const QString path = dir.filePath(QStringLiteral("strip.vnl"));
    RecordingUserInterface ui;
    ASSERT_TRUE(writeDesign(model, path, ui));

    // With a 0.4 mm minimum, the 0.5 mm strip is wide enough: no lines are printed.
    const RunResult narrow = runExporter({QStringLiteral("--check"), QStringLiteral("--min-width"), QStringLiteral("0.4"), path});
    EXPECT_EQ(narrow.exitCode, 0);
    EXPECT_EQ(narrow.out.toStdString(), "");
    // With a 0.6 mm minimum, the strip is too thin. A warning alone keeps the status at 0.
    const RunResult wide = runExporter({QStringLiteral("--check"), QStringLiteral("--min-width"), QStringLiteral("0.6"), path});
    EXPECT_EQ(wide.exitCode, 0);
    EXPECT_EQ(wide.out.toStdString(), "too-thin warning box -20.00 19.50 20.00 20.00 mm measure 0.50 mm\n");
}

} // namespace
