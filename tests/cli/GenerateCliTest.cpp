// vornel-export given a 3D model or a depth picture where a design goes:
// the design it makes, written as a design or a pattern and checked, and
// the refusals of bad option values and unreadable files.

#include "ExporterRun.h"

#include "designfile/DesignFile.h"
#include "model/CardModel.h"
#include "support/MeshFiles.h"
#include "support/RecordingUserInterface.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Three stairs rising away from the viewer (Z up, the viewer at -Y).
std::vector<testing_support::MeshTriangle> threeStairs()
{
    return testing_support::boxes({{{{-15, 0, 0}, {15, 30, 10}}},
                                   {{{-15, 10, 10}, {15, 30, 20}}},
                                   {{{-15, 20, 20}, {15, 30, 30}}}});
}

class GenerateCli : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        model = dir.filePath("stairs.stl");
        ASSERT_TRUE(testing_support::writeMesh(model, testing_support::MeshFormat::Stl, threeStairs()));
        QImage relief(60, 30, QImage::Format_RGB32);
        relief.fill(Qt::black);
        QPainter(&relief).fillRect(10, 10, 40, 20, Qt::white);
        picture = dir.filePath("relief.png");
        ASSERT_TRUE(relief.save(picture));
    }

    QString out(const char* name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QString model;
    QString picture;
};

struct BadValue {
    const char* name;
    QStringList args;       // after the input and output
    bool pictureInput;
    const char* option;     // the refusal starts with it
};

std::vector<BadValue> badValues()
{
    return {
        {"UnknownAxis", {"--up", "w"}, false, "--up"},
        {"TurnNotAQuarter", {"--turn", "45"}, false, "--turn"},
        {"ZeroModelWidth", {"--model-width", "0"}, false, "--model-width"},
        {"NegativeModelWidth", {"--model-width", "-5"}, false, "--model-width"},
        {"ModelWiderThanTheCard", {"--model-width", "170"}, false, "--model-width"},
        {"StepTooFine", {"--step", "0.4"}, false, "--step"},
        {"StepTooCoarse", {"--step", "11"}, false, "--step"},
        {"StepNotANumber", {"--step", "fine"}, false, "--step"},
        {"NegativeBottom", {"--bottom", "-1"}, false, "--bottom"},
        {"OddCardWidth", {"--card", "161x80"}, false, "--card"},
        {"CardWithoutHeight", {"--card", "160"}, false, "--card"},
        {"ZeroDepth", {"--depth", "0"}, true, "--depth"},
        {"DepthOfTheWholeCard", {"--depth", "80"}, true, "--depth"},
        {"DepthForAModel", {"--depth", "10"}, false, "--depth"},
        {"InvertForAModel", {"--invert"}, false, "--depth and --invert"},
        {"TurnForAPicture", {"--turn", "90"}, true, "--up and --turn"},
        {"StepWithoutAValue", {"--step"}, false, "--step"},
        // The stairs are 30 high, the relief's box 20 rows.
        {"CutAboveTheModel", {"--bottom", "31"}, false, "--bottom"},
        {"CutAboveThePicture", {"--bottom", "21"}, true, "--bottom"},
    };
}

class GenerateCliBadValues : public GenerateCli, public testing::WithParamInterface<BadValue> {};

TEST_P(GenerateCliBadValues, AreRefusedNamingTheOption)
{
    const BadValue& c = GetParam();
    const QString output = out("refused.svg");
    const RunResult run = runExporter(QStringList{c.pictureInput ? picture : model, output} + c.args);
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(c.option)) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(output));
}

INSTANTIATE_TEST_SUITE_P(Options, GenerateCliBadValues, testing::ValuesIn(badValues()),
                         [](const testing::TestParamInfo<BadValue>& info) { return info.param.name; });

// A design file takes none of the options for models.
TEST_F(GenerateCli, ADesignTakesNoModelOptions)
{
    const RunResult run = runExporter({samplePath("staircase.vnl"), out("design.svg"), "--step", "5"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("not a design file")) << run.err.toStdString();
}

// A model assimp cannot read is refused naming the file and giving
// assimp's reason; nothing is written.
TEST_F(GenerateCli, AnUnreadableModelIsRefusedWithAssimpsReason)
{
    const QString broken = dir.filePath("broken.stl");
    writeAll(broken, "solid broken\nfacet normal 0 0 1\nouter loop\nvertex 0 0\n");
    for (const QString& input : {broken, dir.filePath("absent.obj")}) {
        SCOPED_TRACE(input.toStdString());
        const RunResult run = runExporter({input, out("none.svg")});
        EXPECT_EQ(run.exitCode, 1);
        const QString err = QString::fromUtf8(run.err);
        EXPECT_TRUE(err.startsWith(QStringLiteral("Cannot read the 3D model %1: ").arg(input))) << err.toStdString();
        EXPECT_GT(err.trimmed().size(), QStringLiteral("Cannot read the 3D model %1: ").arg(input).size());
        EXPECT_FALSE(QFile::exists(out("none.svg")));
    }
}

// The model written as a design opens as one, on the card asked for; its
// pattern is the pattern written from the model itself, and the design
// check finds nothing in either.
TEST_F(GenerateCli, AModelBecomesADesignItsPatternAndAPassedCheck)
{
    const QStringList options{"--card", "200x100", "--step", "2.5"};
    ASSERT_EQ(runExporter(QStringList{model, out("stairs.vnl")} + options).exitCode, 0);
    ASSERT_EQ(runExporter(QStringList{model, out("fromModel.svg")} + options).exitCode, 0);
    ASSERT_EQ(runExporter({out("stairs.vnl"), out("fromDesign.svg")}).exitCode, 0);
    EXPECT_EQ(readAll(out("fromModel.svg")), readAll(out("fromDesign.svg")));

    AppState app;
    RecordingUserInterface ui;
    const std::unique_ptr<CardModel> design = readDesign(out("stairs.vnl"), app, ui);
    ASSERT_TRUE(design);
    EXPECT_EQ(design->cardWidth, 200);
    EXPECT_EQ(design->cardHeight, 100);
    EXPECT_FALSE(design->designFaces.empty());

    for (const QString& input : {model, out("stairs.vnl")}) {
        const RunResult check = runExporter(QStringList{"--check", input} +
                                            (input == model ? options : QStringList{}));
        EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
        EXPECT_EQ(check.out, "") << input.toStdString();
    }
}

// Checked at a wider minimum width, a model is made for that width: its
// braces and steps are wide enough for it, where the design made for the
// first width of 1 mm has paper too thin at 2.5 mm.
TEST_F(GenerateCli, AModelCheckedAtAWidthIsMadeForIt)
{
    const QString animal = "/usr/share/assimp/models/PLY/Wuson.ply";
    ASSERT_TRUE(QFileInfo::exists(animal)) << "assimp-testmodels is missing";
    ASSERT_EQ(runExporter({animal, out("animal.vnl"), "--step", "1"}).exitCode, 0);
    EXPECT_NE(runExporter({"--check", out("animal.vnl"), "--min-width", "2.5"}).out, "");
    const RunResult madeForIt = runExporter({"--check", animal, "--step", "1", "--min-width", "2.5"});
    EXPECT_EQ(madeForIt.exitCode, 0) << madeForIt.err.toStdString();
    EXPECT_EQ(madeForIt.out, "");
}

// Without braces the stairs are a chain the check finds; braced, nothing.
// Turned a quarter, the stairs rise to the side and make another design.
TEST_F(GenerateCli, NoStandAndTurnChangeTheDesign)
{
    const RunResult plain = runExporter({"--check", model, "--no-stand", "--step", "5"});
    EXPECT_NE(plain.out, "");
    const RunResult braced = runExporter({"--check", model, "--step", "5"});
    EXPECT_EQ(braced.out, "");

    ASSERT_EQ(runExporter({model, out("front.svg"), "--step", "5"}).exitCode, 0);
    ASSERT_EQ(runExporter({model, out("side.svg"), "--step", "5", "--turn", "90"}).exitCode, 0);
    ASSERT_EQ(runExporter({model, out("again.svg"), "--step", "5", "--up", "z", "--turn", "0"}).exitCode, 0);
    EXPECT_NE(readAll(out("front.svg")), readAll(out("side.svg")));
    EXPECT_EQ(readAll(out("front.svg")), readAll(out("again.svg")));
}

// A depth picture makes a design too, inverted or not; a picture of one
// colour is refused naming the file.
TEST_F(GenerateCli, ADepthPictureMakesADesign)
{
    ASSERT_EQ(runExporter({picture, out("relief.vnl"), "--model-width", "60", "--depth", "20"}).exitCode, 0);
    QImage inverted(picture);
    inverted.invertPixels();
    const QString negative = dir.filePath("negative.png");
    ASSERT_TRUE(inverted.save(negative));
    ASSERT_EQ(runExporter({negative, out("negative.vnl"), "--model-width", "60", "--depth", "20", "--invert"}).exitCode,
              0);
    EXPECT_EQ(readAll(out("relief.vnl")), readAll(out("negative.vnl")));

    QImage gray(20, 20, QImage::Format_RGB32);
    gray.fill(Qt::gray);
    const QString flat = dir.filePath("flat.png");
    ASSERT_TRUE(gray.save(flat));
    const RunResult run = runExporter({flat, out("flat.vnl")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(flat.toUtf8())) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out("flat.vnl")));
}

} // namespace
