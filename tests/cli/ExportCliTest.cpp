/*
 * Runs vornel-export as a separate program through runExporter and judges each run by its exit
 * status, its standard error and the bytes or rendered page it writes. Every test writes into the
 * fixture's temporary folder. Some tests first build a design in process with AppState and NewCard
 * and save it with writeDesign, so that the exporter reads it like any user file. The tests cover
 * sample exports to every format, refused arguments, oversized bitmaps, help and version text,
 * damaged designs, line filtering and flipping, and PDF page geometry and legend.
 */
#include "pattern/PatternGeneration.h"
#include "support/ModelBuilders.h"
#include "ExporterRun.h"

#include "designfile/DesignFile.h"
#include "model/LineTypes.h"
#include "support/RecordingUserInterface.h"
#include "model/AppState.h"
#include "model/CardModel.h"
#include "support/PrintedLines.h"
#include "support/RenderedPdf.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

// Each test gets a fresh QTemporaryDir, so outputs from one test never satisfy or spoil another's
// checks on whether a file exists.
class ExportCli : public ::testing::Test {
protected:
    // Returns a path inside the temporary folder without creating the file.
    QString out(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(ExportCli, EverySampleExportsToEveryFormat)
{
    // The floor of five samples keeps an empty or mistyped sample folder from letting both loops
    // pass without exporting anything.
    const QStringList samples = QDir(QStringLiteral(VORNEL_SAMPLE_DATA)).entryList({QStringLiteral("*.vnl")});
    ASSERT_GE(samples.size(), 5);
    // The leading bytes that identify each format. The exporter picks the format from the target's
    // extension, so only the extension differs between runs.
    const struct {
        const char* extension;
        QByteArray start;
    } formats[] = {{"svg", "<?xml"},
                   {"dxf", "  0\r\nSECTION"},
                   {"eps", "%!PS-Adobe-2.0 EPSF-2.0"},
                   {"bmp", "BM"},
                   {"pdf", "%PDF-"}};
    for (const QString& name : samples) {
        for (const auto& format : formats) {
            SCOPED_TRACE(name.toStdString() + " -> " + format.extension);
            // The target keeps the sample's own extension, for example house.vnl.svg, so every
            // sample and format pair gets its own file.
            const QString target = dir.filePath(name + QLatin1Char('.') + QLatin1String(format.extension));
            const RunResult r = runExporter({QDir(QStringLiteral(VORNEL_SAMPLE_DATA)).filePath(name), target});
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            // A successful export must print nothing on standard error, not even a warning.
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
            EXPECT_TRUE(readAll(target).startsWith(format.start));
        }
    }
}

TEST_F(ExportCli, BadInputIsRefusedWithTheProgramsMessage)
{
    QFile corrupt(out("corrupt.vnl"));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    // The text looks like a design header, but what follows is not a valid design, so the exporter
    // must refuse it as unreadable.
    corrupt.write("# Kestrune\nheader\nversion 4 0\nend_header\n\xa0\x00\x00");
    corrupt.close();

    // Exit code 1 is for a design that cannot be read, and 2 for a command line the exporter
    // refuses. The message is matched as a substring, so each case checks only its telling part.
    // The numeric cases sit one past each bound, for example width 99 and 1601 against 100 to
    // 1600, and margin 4, 51 and the non-whole 7.5 against 5 to 50.
    const struct {
        const char* what;
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {"missing design", {out("nothing.vnl"), out("a.svg")}, 1, "Error: Unable to open the file."},
        {"corrupt design", {out("corrupt.vnl"), out("a.svg")}, 1, "Error: Unable to open the file."},
        {"unknown type", {samplePath("box-step.vnl"), out("a.txt")}, 2, "Error: Invalid file type."},
        {"no extension", {samplePath("box-step.vnl"), out("a")}, 2, "Error: Invalid file type."},
        {"width too small", {samplePath("box-step.vnl"), out("a.bmp"), "--width", "99"}, 2, "between 100 and 1600"},
        {"width too large", {samplePath("box-step.vnl"), out("a.bmp"), "--width", "1601"}, 2, "between 100 and 1600"},
        {"width not a number", {samplePath("box-step.vnl"), out("a.bmp"), "--width", "wide"}, 2, "between 100 and 1600"},
        {"empty line set", {samplePath("box-step.vnl"), out("a.eps"), "--lines", ""}, 2, "Please select line type."},
        {"empty line set for a bitmap", {samplePath("box-step.vnl"), out("a.bmp"), "--lines", ""}, 2,
         "Please select line type."},
        {"unknown line type", {samplePath("box-step.vnl"), out("a.eps"), "--lines", "cut,fold"}, 2, "fold"},
        {"unknown paper", {samplePath("box-step.vnl"), out("a.pdf"), "--paper", "B5"}, 2, "A4, A3 or Letter"},
        {"no paper", {samplePath("box-step.vnl"), out("a.pdf"), "--paper"}, 2, "--paper needs a value."},
        {"margin too small", {samplePath("box-step.vnl"), out("a.pdf"), "--margin", "4"}, 2, "between 5 and 50"},
        {"margin too large", {samplePath("box-step.vnl"), out("a.pdf"), "--margin", "51"}, 2, "between 5 and 50"},
        {"margin not whole", {samplePath("box-step.vnl"), out("a.pdf"), "--margin", "7.5"}, 2, "between 5 and 50"},
        {"one file only", {samplePath("box-step.vnl")}, 2, "Usage:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult r = runExporter(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
    }
    // Every case writes to one of these names, so finding none of them shows that a refused run
    // creates no output at all.
    EXPECT_FALSE(QFile::exists(out("a.svg")));
    EXPECT_FALSE(QFile::exists(out("a.bmp")));
    EXPECT_FALSE(QFile::exists(out("a.pdf")));
}

TEST_F(ExportCli, ABitmapTooLargeIsRefusedNotMade)
{
    // A narrow, tall card: at 1600 pixels wide its bitmap would be 673,100
    // pixels high.
    AppState app;
    testing_support::NewCard tallMade(app, 2, 426);
    CardModel& tall = tallMade.card;
    RecordingUserInterface quiet;
    // The design is saved to disk so the exporter loads it exactly as it would load a user's file.
    ASSERT_TRUE(writeDesign(tall, out("tall.vnl"), quiet));
    const RunResult r = runExporter({out("tall.vnl"), out("tall.bmp"), "--width", "1600"});
    // The width itself is valid, so the exit code is 1 and not the usage code 2. The refusal comes
    // from the design's proportions and happens before any file is created.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("1600 x 673100 pixels")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(out("tall.bmp")));
}

TEST_F(ExportCli, HelpDescribesTheOptionsAndVersionNamesTheRelease)
{
    // Help goes to standard output with status 0 and must name every option.
    const RunResult r = runExporter({QStringLiteral("--help")});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* word :
         {"Usage: vornel-export", "--lines", "--width", "--paper", "--margin", "--fit", "--flip", "--version"})
        EXPECT_TRUE(r.out.contains(word)) << word;
    const RunResult version = runExporter({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // VORNEL_VERSION is a string literal joined at compile time. The exact comparison also rules
    // out any extra output.
    EXPECT_EQ(version.out, "vornel-export " VORNEL_VERSION "\n");
}

TEST_F(ExportCli, ADamagedDesignIsNamedWithTheReason)
{
    QFile cut(out("cut.vnl"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The first 120 bytes of a good sample stand in for a download or copy that stopped early.
    cut.write(readAll(samplePath("box-step.vnl")).left(120));
    cut.close();
    const RunResult r = runExporter({out("cut.vnl"), out("a.svg")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Error: Unable to open the file.\n"));
    // The message names the file's path followed by a colon, and then gives the reason.
    EXPECT_TRUE(r.err.contains((out("cut.vnl") + ": ").toUtf8())) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("cut short")) << r.err.toStdString();
}

// The lines of each kind in an output, told apart the way each format does.
int linesOfKind(const QByteArray& output, const char* extension, LineType type)
{
    // SVG tells the kinds apart by stroke colour. Both arrays are indexed by the LineType value,
    // so CutLine, MountainLine and ValleyLine must be 0, 1 and 2 in that order.
    if (QByteArray(extension) == "svg") {
        const char* colours[] = {"stroke:rgb(0, 0, 0)", "stroke:rgb(255, 0, 0)", "stroke:rgb(0, 0, 255)"};
        return static_cast<int>(output.count(colours[type]));
    }
    // Any extension other than svg is read as DXF, where group code 8 precedes each entity's layer
    // name.
    const char* layers[] = {"  8\r\nCutLine", "  8\r\nMountainLine", "  8\r\nValleyLine"};
    return static_cast<int>(output.count(layers[type]));
}

TEST_F(ExportCli, LinesAndFlipApplyToTheVectorFormatsToo)
{
    for (const char* extension : {"svg", "dxf"}) {
        SCOPED_TRACE(extension);
        const QString all = out("all.") + extension;
        const QString folds = out("folds.") + extension;
        const QString mirrored = out("mirrored.") + extension;
        ASSERT_EQ(runExporter({samplePath("house.vnl"), all}).exitCode, 0);
        ASSERT_EQ(runExporter({samplePath("house.vnl"), folds, "--lines", "mountain,valley"}).exitCode, 0);
        ASSERT_EQ(runExporter({samplePath("house.vnl"), mirrored, "--flip"}).exitCode, 0);

        const QByteArray allLines = readAll(all);
        const QByteArray foldLines = readAll(folds);
        EXPECT_GT(linesOfKind(allLines, extension, CutLine), 0);
        // With only folds chosen, no cut lines remain. Each fold kind keeps every one of its
        // lines, because the counts must equal those of the full export.
        EXPECT_EQ(linesOfKind(foldLines, extension, CutLine), 0);
        for (const LineType fold : {MountainLine, ValleyLine}) {
            EXPECT_GT(linesOfKind(foldLines, extension, fold), 0);
            EXPECT_EQ(linesOfKind(foldLines, extension, fold), linesOfKind(allLines, extension, fold));
        }
        // The house's door is off the centre line: the mirror image differs,
        // with the same lines.
        const QByteArray mirroredLines = readAll(mirrored);
        // The flipped export must differ in bytes while keeping the same count of each kind, so
        // mirroring only moves lines.
        EXPECT_NE(mirroredLines, allLines);
        for (const LineType type : {CutLine, MountainLine, ValleyLine})
            EXPECT_EQ(linesOfKind(mirroredLines, extension, type), linesOfKind(allLines, extension, type));
    }
}

TEST_F(ExportCli, LinesFilterTheEpsAndWidthAndFlipShapeTheBitmap)
{
    ASSERT_EQ(runExporter({samplePath("box-step.vnl"), out("valley.eps"), "--lines", "valley"}).exitCode, 0);
    const QByteArray eps = readAll(out("valley.eps"));
    EXPECT_GT(eps.count("[8 4 4 4] 0 setdash"), 0);
    // Every setdash in the file must be this one dash pattern, so the EPS sets no other line
    // style.
    EXPECT_EQ(eps.count("setdash"), eps.count("[8 4 4 4] 0 setdash"));

    // The house has its door off the centre line, so a mirrored picture differs.
    ASSERT_EQ(runExporter({samplePath("house.vnl"), out("plain.bmp"), "--width", "800"}).exitCode, 0);
    ASSERT_EQ(runExporter({samplePath("house.vnl"), out("flipped.bmp"), "--width", "800", "--flip"}).exitCode, 0);
    const QByteArray plain = readAll(out("plain.bmp"));
    const QByteArray flipped = readAll(out("flipped.bmp"));
    // 54 bytes are the 14-byte file header plus the 40-byte info header. The width's low two bytes
    // sit at offsets 18 and 19, little-endian: 800 is 0x0320, stored as 0x20 then 0x03.
    ASSERT_GE(plain.size(), 54);
    const auto width = static_cast<quint8>(plain[18]) | static_cast<quint8>(plain[19]) << 8;
    EXPECT_EQ(width, 800);
    // Mirroring keeps the picture's dimensions, so the file sizes match while the pixels differ.
    EXPECT_EQ(plain.size(), flipped.size());
    EXPECT_NE(plain, flipped);
}

// Here the sheet is 160 mm on each side. With fit, k is the smaller of (paper side − 2·margin) /
// 160 across the two axes. For Letter inside 30 mm, (215.9 − 60) / 160 = 0.974375 beats (279.4 −
// 60) / 160. For A3 at 15 mm, (297 − 30) / 160 = 1.66875.
TEST_F(ExportCli, APdfIsThePrintedPageOnTheChosenPaper)
{
    // An empty card: its fold is one valley line between the sheet's top
    // and bottom cut edges. The page has no margins of its own, so the
    // sheet's top edge lies the margin below the paper's.
    AppState app;
    testing_support::NewCard cardMade(app, 160, 80);
    CardModel& card = cardMade.card;
    RecordingUserInterface quiet;
    ASSERT_TRUE(writeDesign(card, out("card.vnl"), quiet));
    constexpr int dpi = 100;
    const struct {
        const char* what;
        QStringList options;
        QSizeF paperMm;
        double margin;
        double k;
    } cases[] = {
        {"defaults: A4, 15 mm, actual size", {}, {210, 297}, 15, 1.0},
        {"Letter fitted inside 30 mm", {"--paper", "Letter", "--margin", "30", "--fit"}, {215.9, 279.4}, 30, 0.974375},
        {"A3 fitted", {"--paper", "a3", "--fit", "--flip"}, {297, 420}, 15, 1.66875},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString pdf = out("card.pdf");
        const RunResult r = runExporter(QStringList{out("card.vnl"), pdf} + c.options);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QImage page = testing_support::renderPdfPage(pdf, dpi);
        ASSERT_FALSE(page.isNull());
        // The page is the paper, in whole points.
        EXPECT_NEAR(page.width(), testing_support::pixelsFromMm(c.paperMm.width(), dpi), 2);
        EXPECT_NEAR(page.height(), testing_support::pixelsFromMm(c.paperMm.height(), dpi), 2);

        // 80·k mm in pixels is the shortest dark run a row must have to count as a line, half the
        // width of the sheet's lines.
        const int minDark = static_cast<int>(testing_support::pixelsFromMm(80 * c.k, dpi));
        const std::vector<double> across = testing_support::linesAlong(page, Qt::Horizontal, minDark);
        ASSERT_EQ(across.size(), 3u);
        // Positions are in mm below the paper's top edge. For Letter they are 30, 107.95 and
        // 185.9. Flipping an empty card moves none of these horizontal lines, so the A3 case can
        // flip and still match.
        const double expected[] = {c.margin, c.margin + 80 * c.k, c.margin + 160 * c.k};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(across[i] / dpi * 25.4, expected[i], 0.5) << "line " << i;
    }
}

TEST_F(ExportCli, APdfShowsEachLineInItsStyleWithAKeyNameSizeAndScaleBar)
{
    // The pattern's lines, read back from the page as pdftoppm draws it,
    // where the segments and the page's placement put them.
    AppState app;
    RecordingUserInterface quiet;
    const std::unique_ptr<CardModel> design = readDesign(samplePath("box-step.vnl"), app, quiet);
    ASSERT_TRUE(design);
    // The design is loaded and its pattern generated in process, so the test knows which segments
    // the page must show and where.
    generatePattern(*design);
    const QString size = QStringLiteral("%1 x %2 mm").arg(design->cardWidth).arg(design->cardHeight);
    constexpr int dpi = 150;
    const struct {
        const char* what;
        QStringList options;
        double margin;
        double k;
        // The percentage is 100·k rounded to one decimal: 166.875 shows as 166.9, and 97.4375 as
        // 97.4.
        const char* scaleNote;
    } cases[] = {
        {"actual size on A4", {}, 15, 1.0, "Pattern at actual size"},
        {"fitted to A3, enlarged", {"--paper", "A3", "--fit"}, 15, 1.66875, "Pattern at 166.9 % of actual size"},
        {"fitted inside 30 mm on Letter", {"--paper", "Letter", "--margin", "30", "--fit"}, 30, 0.974375,
         "Pattern at 97.4 % of actual size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString pdf = out("box-step.pdf");
        const RunResult r = runExporter(QStringList{samplePath("box-step.vnl"), pdf} + c.options);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        const QImage page = testing_support::renderPdfPageInColour(pdf, dpi);
        ASSERT_FALSE(page.isNull());

        const testing_support::SheetOnPage sheet{c.margin, c.margin, c.k, design.get()};
        // The counts are indexed by LineType. Each kind must have at least one line checked
        // against its drawn style.
        const std::vector<int> judged = testing_support::expectEveryLineShowsItsType(page, dpi, sheet);
        for (const LineType type : {CutLine, MountainLine, ValleyLine})
            EXPECT_GT(judged[type], 0) << "no line judged of type " << type;

        // Below the sheet: the key in the three styles and the bar, 50 mm on
        // the paper at every scale.
        const double sheetBottom = c.margin + 2 * design->cardHeight * c.k + 0.5;
        EXPECT_GT(testing_support::inkBelow(page, dpi, sheetBottom, testing_support::Ink::Red), 20);
        EXPECT_GT(testing_support::inkBelow(page, dpi, sheetBottom, testing_support::Ink::Blue), 20);
        // The bar must measure 50 mm on the paper whatever k is, with exactly two marks at its
        // ends.
        const testing_support::ScaleBarSeen bar = testing_support::scaleBarBelow(page, dpi, sheetBottom);
        ASSERT_TRUE(bar.found);
        EXPECT_EQ(bar.marks, 2);
        EXPECT_NEAR(bar.marksApartMm, 50.0, 0.5);
        EXPECT_NEAR(bar.lengthMm, 50.0, 0.5);

        // The PDF's text must carry the design's name, its size, the three key labels, the bar's
        // length and the scale note.
        const QString text = testing_support::pdfText(pdf);
        for (const QString& expected : {QStringLiteral("box-step"), size, QStringLiteral("Cut"),
                                        QStringLiteral("Mountain fold"), QStringLiteral("Valley fold"),
                                        QStringLiteral("50 mm"), QString::fromLatin1(c.scaleNote)})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in:\n" << text.toStdString();
    }
}

} // namespace
