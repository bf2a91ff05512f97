// Export Pattern after the file name was chosen, and its two small dialogs.

#include "app/BMPSizeDialog.h"
#include "support/ModelBuilders.h"
#include "app/FileChooser.h"
#include "app/OutLineDialog.h"
#include "app/PatternClipboard.h"
#include "model/CardModel.h"
#include "resources/StringTable.h"
#include "support/RecordingUserInterface.h"
#include "structure/StructureDerivation.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// as empty.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The same 160 x 80 card is exported under each name; the extension picks the writer whatever its
// case (p.SVG), and an unknown or missing extension gets the InvalidFileType message and no file.
TEST(PatternOutput, TheExtensionChoosesTheFormat)
{
    QTemporaryDir folder;
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    // The lines are derived from the card before export, so the pattern has its fold to write.
    rebuildStructure(model);
    // The first answer is a line filter with only bit 2 set (1u << 2 = 4); the second is a
    // 400-pixel bitmap without flip; every case gets the same answers.
    const PatternOutputQuestions ask{[] { return std::optional<unsigned>(1u << 2); },
                                     [] { return std::optional<BitmapChoice>(BitmapChoice{400, false}); }};
    const struct {
        const char* name;
        const char* startsWith;  // empty: nothing written
        bool refused;
    } cases[] = {
        {"p.svg", "<?xml", false}, {"p.SVG", "<?xml", false}, {"p.dxf", "  0\r\nSECTION", false},
        {"p.eps", "%!PS-Adobe-2.0 EPSF-2.0", false}, {"p.bmp", "BM", false},
        {"p.txt", "", true}, {"pattern", "", true},
        // The program prints a PDF instead; only the exporter writes one.
        {"p.pdf", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingUserInterface ui;
        const QString path = folder.filePath(c.name);
        exportPattern(model, path, ui, ask);
        EXPECT_EQ(ui.messages, c.refused ? QStringList{strings::text(strings::InvalidFileType)} : QStringList{});
        // An empty prefix matches anything, so for refused names this check passes trivially and
        // the existence check below decides.
        EXPECT_TRUE(contents(path).startsWith(c.startsWith));
        EXPECT_EQ(QFile::exists(path), !c.refused);
    }
    // Only the valley fold of the empty card was asked for.
    EXPECT_TRUE(contents(folder.filePath("p.eps")).contains("[8 4 4 4] 0 setdash"));
    EXPECT_FALSE(contents(folder.filePath("p.eps")).contains("[] 0 setdash"));
    // The sheet of a 160 x 80 card is 160 mm square, two 80 mm halves about the fold, so a
    // 400-pixel-wide bitmap is 400 x 400.
    EXPECT_EQ(QImage(folder.filePath("p.bmp")).size(), QSize(400, 400));
}

// Both questions return nothing, as a cancelled dialog would; an existing EPS must keep its bytes,
// no BMP may appear, and no message is shown.
TEST(PatternOutput, CancellingTheQuestionsLeavesTheDiskAlone)
{
    QTemporaryDir folder;
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    RecordingUserInterface ui;
    const PatternOutputQuestions cancel{[] { return std::optional<unsigned>(); },
                                        [] { return std::optional<BitmapChoice>(); }};
    const QString eps = folder.filePath("old.eps");
    QFile old(eps);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier pattern");
    old.close();

    // Cancelling here must not truncate the existing file before the questions are answered.
    exportPattern(model, eps, ui, cancel);
    exportPattern(model, folder.filePath("new.bmp"), ui, cancel);

    EXPECT_EQ(contents(eps), "earlier pattern");
    EXPECT_FALSE(QFile::exists(folder.filePath("new.bmp")));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST(PatternOutput, ClipboardGetsTheBitmapUnlessCancelled)
{
    AppState app;
    testing_support::NewCard modelMade(app, 100, 50);
    CardModel& model = modelMade.card;
    rebuildStructure(model);
    RecordingUserInterface ui;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("before");

    // The line question is an empty function, so copying must not need it; with the bitmap
    // question cancelled, the earlier text stays on the clipboard.
    copyPatternToClipboard(model, ui, {{}, [] { return std::optional<BitmapChoice>(); }});
    EXPECT_EQ(clipboard->text(), "before");

    // A 100 x 50 card gives a 100 mm square sheet, so width 100 gives 100 x 100; flipping left and
    // right leaves the fold in row 50.
    copyPatternToClipboard(model, ui, {{}, [] { return std::optional<BitmapChoice>(BitmapChoice{100, true}); }});
    const QImage image = clipboard->image();
    EXPECT_EQ(image.size(), QSize(100, 100));
    // The dotted fold runs across the middle of the sheet, on white.
    int darkInFoldRow = 0;
    // Dark pixels are counted along row 50, the fold's row; more than 20 of the 100 allows for the
    // gaps of a dotted line.
    for (int x = 0; x < image.width(); ++x)
        darkInFoldRow += image.pixelColor(x, 50).lightness() < 128 ? 1 : 0;
    EXPECT_GT(darkInFoldRow, 20);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_TRUE(ui.messages.isEmpty());
}

// With all three boxes cleared, accept is refused with SelectLineType and the dialog stays open;
// once one box is checked, it closes as Accepted with that line type alone.
TEST(PatternOutputDialogs, OutputLinesNeedsOneLineType)
{
    RecordingUserInterface ui;
    COutLineDialog dialog(ui);
    EXPECT_TRUE(dialog.cutBox()->isChecked() && dialog.mountainBox()->isChecked() && dialog.valleyBox()->isChecked());
    dialog.show();
    for (QCheckBox* box : {dialog.cutBox(), dialog.mountainBox(), dialog.valleyBox()})
        box->setChecked(false);
    dialog.accept();
    EXPECT_EQ(ui.messages, QStringList{strings::text(strings::SelectLineType)});
    EXPECT_TRUE(dialog.isVisible());

    dialog.mountainBox()->setChecked(true);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.cutLine());
    EXPECT_TRUE(dialog.mountainLine());
    EXPECT_FALSE(dialog.valleyLine());
}

// Widths from 100 to 1600 inclusive are accepted; 99, 1601 and the non-number "4x0" each give
// exactly one message and leave the dialog not accepted.
TEST(PatternOutputDialogs, BitmapWidthFromOneHundredToSixteenHundred)
{
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"99", false}, {"100", true}, {"1600", true}, {"1601", false}, {"4x0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RecordingUserInterface ui;
        CBMPSizeDialog dialog(ui);
        EXPECT_EQ(dialog.widthField()->text(), "400");
        dialog.show();
        dialog.widthField()->setText(c.typed);
        dialog.flipBox()->setChecked(true);
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(ui.messages.size(), c.accepted ? 0 : 1);
        if (c.accepted) {
            // An accepted width reads back as the integer typed, and the flip checked before
            // accept is reported.
            EXPECT_EQ(dialog.bitmapWidth(), QString(c.typed).toInt());
            EXPECT_TRUE(dialog.flip());
        }
    }
}

// Filters from the string table come out in Qt's form: several filters are joined by ";;", and the
// patterns of one filter are separated by spaces.
TEST(FileFilters, TableFiltersBecomeQtFilters)
{
    EXPECT_EQ(qtFileFilter(strings::text(strings::DesignOpenFilter)), "Vornel (*.vnl)");
    EXPECT_EQ(qtFileFilter(strings::text(strings::PatternFileFilter)),
              "SVG file (*.svg);;DXF file (*.dxf);;BMP file (*.bmp);;EPS file (*.eps)");
    EXPECT_EQ(qtFileFilter(strings::text(strings::ImageFileFilter)), "Image File (*.bmp *.jpg *.jpeg *.png)");
}
