// Printing the pattern: the page on a real printer (printing to a PDF file),
// the Print Setting dialog, and the print commands of the main window.

#include "MainFrameFixture.h"

#include "app/CommandIds.h"
#include "app/PatternPrinter.h"
#include "app/dialogs/PrintSettingDialog.h"
#include "output/PageLegend.h"
#include "output/PatternPrinting.h"
#include "support/ModelBuilders.h"
#include "support/PrintedLines.h"
#include "support/RenderedPdf.h"
#include "structure/StructureDerivation.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace testing_support;

namespace {

// At 100 dots per inch one pixel is 0.254 mm, which is also the tolerance used when comparing line
// positions.
constexpr int kDpi = 100;           // of the rendered pages
constexpr double kPageMarginMm = 10; // the printer's own margins: A4 leaves 190 x 277 mm to print on

// A printer that writes a PDF file, on the paper given, with 10 mm page margins.
void printToPdf(QPrinter& printer, const QString& path, QPageSize::PageSizeId paper)
{
    // With PDF output and a file name set, the page goes to that file instead of a printing
    // device.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // The printable area starts 10 mm in from each paper edge, so every sheet position on the page
    // is offset by kPageMarginMm.
    printer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                                      QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                                      QPageLayout::Millimeter));
}

// Where the sheet's long lines came out, in millimetres from the paper's
// top and left edges.
struct SheetLines {
    std::vector<double> across;  // top edge, fold, bottom edge
    std::vector<double> down;    // left and right edges, and any other long cut
};

// Lines at least `minAcrossMm` long across the page and `minDownMm` down it
// (counting their dark pixels only).
SheetLines linesOnPage(const QString& pdf, double minAcrossMm, double minDownMm)
{
    // Pixel positions become millimetres as px / 100 * 25.4; a line at pixel 98 is at 24.9 mm.
    const QImage page = renderPdfPage(pdf, kDpi);
    EXPECT_FALSE(page.isNull()) << "pdftoppm could not render " << pdf.toStdString();
    SheetLines lines;
    // The minimum lengths keep shorter marks out of the lists, so only the sheet's long lines are
    // counted.
    for (const double px : linesAlong(page, Qt::Horizontal, static_cast<int>(pixelsFromMm(minAcrossMm, kDpi))))
        lines.across.push_back(px / kDpi * 25.4);
    for (const double px : linesAlong(page, Qt::Vertical, static_cast<int>(pixelsFromMm(minDownMm, kDpi))))
        lines.down.push_back(px / kDpi * 25.4);
    return lines;
}

void expectLinesAt(const std::vector<double>& found, const std::vector<double>& expectedMm)
{
    const double onePixelMm = 25.4 / kDpi;
    // The counts are checked first, so a mismatch stops the test before expectedMm is indexed past
    // its end.
    ASSERT_EQ(found.size(), expectedMm.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i], expectedMm[i], onePixelMm) << "line " << i;
}

TEST(PrintedPage, TheSheetLiesWhereTheScaleAndMarginPutIt)
{
    // The fold of an empty card is one valley line across the whole sheet,
    // between the sheet's top and bottom cut edges.
    const struct {
        const char* what;
        QPageSize::PageSizeId paper;
        int width, height;
        PrintSettings settings;
        double k;  // the scale the sheet must come out at
    } cases[] = {
        {"fitted, already the right size", QPageSize::A4, 160, 80, {}, 1.0},
        {"fitted, reduced across", QPageSize::A4, 200, 100, {}, 0.8},
        {"fitted, enlarged to the height", QPageSize::A4, 100, 100, {}, 1.235},
        {"fitted inside a wider margin", QPageSize::A4, 160, 80, {.printMargin = 30}, 0.8125},
        {"actual size on a larger paper", QPageSize::A3, 200, 100, {.printFitToSheet = false}, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString pdf = folder.filePath("page.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printToPdf(printer, pdf, c.paper);
        AppState app;
        testing_support::NewCard modelMade(app, c.width, c.height);
        CardModel& model = modelMade.card;
        rebuildStructure(model);

        // The page is written to the PDF through the printer, under the name "card".
        ASSERT_EQ(printPatternPage(printer, model, c.settings, "card"), PrintOutcome::Printed);

        // The sheet's top-left corner lies at the page margin plus the print margin, in both
        // directions.
        const double top = kPageMarginMm + c.settings.printMargin;
        // Lines are searched for at half the scaled sheet's smaller side or longer, so all edges
        // and the fold pass; for 160 x 80 at k = 1 that is 0.5 * min(160, 160) = 80 mm.
        const double shortest = 0.5 * std::min(c.width, 2 * c.height) * c.k;
        const SheetLines lines = linesOnPage(pdf, shortest, shortest);
        // Across the page come the top edge, the fold one card height lower, and the bottom edge
        // two heights down.
        expectLinesAt(lines.across, {top, top + c.height * c.k, top + 2 * c.height * c.k});
        expectLinesAt(lines.down, {top, top + c.width * c.k});
    }
}

TEST(PrintedPage, FlipMirrorsLeftAndRight)
{
    // A window on the left of the back, over sheet x -30 .. -10: its sides
    // are cuts 20 mm long, 50 and 70 mm in from the sheet's left edge, or
    // from its right edge when flipped.
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    appendRect(model, PlaneKind::Horizontal, 20, -30, 20, -10, 40);
    rebuildStructure(model);
    QTemporaryDir folder;
    // This is the 10 mm page margin plus the 15 mm default print margin; the 160 x 80 card is
    // printed at k = 1, so millimetres on the sheet are millimetres on the page.
    const double left = kPageMarginMm + 15;
    const struct {
        bool flip;
        std::vector<double> down;
    } cases[] = {
        {false, {left, left + 50, left + 70, left + 160}},
        {true, {left, left + 90, left + 110, left + 160}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flip);
        const QString pdf = folder.filePath(c.flip ? "flipped.pdf" : "plain.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printToPdf(printer, pdf, QPageSize::A4);
        ASSERT_EQ(printPatternPage(printer, model, {.printFlip = c.flip}, "window"), PrintOutcome::Printed);
        // The 100 mm minimum across keeps only the sheet's edges and fold, and the 15 mm minimum
        // down lets the 20 mm window cuts count.
        const SheetLines lines = linesOnPage(pdf, 100, 15);
        expectLinesAt(lines.down, c.down);
        // Top and bottom stay: the fold is where it was.
        ASSERT_EQ(lines.across.size(), 3u);
        // The fold lies one card height, 80 mm, below the top edge.
        EXPECT_NEAR(lines.across[1], left + 80, 25.4 / kDpi);
    }
}

TEST(PrintedPage, MarginsThatLeaveNoRoomPrintNothing)
{
    // 50 mm margins on a postcard leave nothing to fit the sheet into; a
    // scale below zero would turn the sheet about the corner, off the paper.
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    QTemporaryDir folder;
    const QString pdf = folder.filePath("none.pdf");
    QPrinter printer(QPrinter::HighResolution);
    // A6 is 105 x 148 mm, which leaves 85 x 128 mm inside the page margins; two 50 mm print
    // margins then need 100 mm across, 15 mm more than there is.
    printToPdf(printer, pdf, QPageSize::A6);
    EXPECT_EQ(printPatternPage(printer, model, {.printMargin = 50}, "postcard"), PrintOutcome::NoRoom);
    // NoRoom means no page was started, so the PDF file was never created.
    EXPECT_FALSE(QFile::exists(pdf));
    // At actual size the pattern goes on the paper as far as it reaches.
    EXPECT_EQ(printPatternPage(printer, model, {.printFitToSheet = false, .printMargin = 50}, "postcard"),
              PrintOutcome::Printed);
    // At actual size the missing room is not a refusal, and the file is written.
    EXPECT_TRUE(QFile::exists(pdf));
}

// Every placed part must lie inside the printable area less the print margin, stay more than 4 mm
// from the sheet and overlap no other part; the list of parts shows which were left out.
TEST(PageLegend, StaysOffTheSheetInsideTheMarginsAndLeavesOutWhatFindsNoRoom)
{
    // Texts are measured on a PDF writer, as they are printed.
    QBuffer sink;
    // The buffer only gives the writer a device whose fonts the legend is measured with; what it
    // collects is never read.
    sink.open(QIODevice::WriteOnly);
    QPdfWriter device(&sink);
    using Parts = std::vector<LegendPart>;
    const Parts all = {LegendPart::Title,    LegendPart::CutKey,   LegendPart::MountainKey,
                       LegendPart::ValleyKey, LegendPart::ScaleBar, LegendPart::ScaleNote};
    const struct {
        const char* what;
        int width, height;
        QSizeF printableMm;
        PrintSettings settings;
        // The filter decides which keys appear: with only CutLine's bit set, the mountain and
        // valley keys are left out.
        unsigned lineFilter;
        std::optional<Parts> expected;  // nothing: whatever fits beside a tall sheet
    } cases[] = {
        {"A4 at actual size: all below the sheet", 160, 80, {190, 277}, {.printFitToSheet = false}, kAllLineTypes, all},
        {"only cuts printed: only their key", 160, 80, {190, 277}, {}, lineFilterBit(CutLine),
         Parts{LegendPart::Title, LegendPart::CutKey, LegendPart::ScaleBar, LegendPart::ScaleNote}},
        {"a square paper the sheet fills", 160, 80, {190, 190}, {}, kAllLineTypes, Parts{}},
        {"a sheet larger than the paper", 200, 100, {95, 138}, {.printFitToSheet = false}, kAllLineTypes, Parts{}},
        {"a tall sheet fitted to A4: a narrow strip to its right", 100, 100, {190, 277}, {}, kAllLineTypes,
         std::nullopt},
        {"wide margins on A3", 200, 100, {277, 400}, {.printMargin = 50}, kAllLineTypes, all},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppState app;
        testing_support::NewCard modelMade(app, c.width, c.height);
        CardModel& model = modelMade.card;
        const double k = *printScale(model, c.settings, c.printableMm);
        // The sheet rectangle in millimetres follows from the scale and settings; the legend is
        // placed around it.
        const QRectF sheet = printedSheetMm(model, c.settings, k);
        const PageLegendContent content{"step", c.width, c.height, k, c.lineFilter};
        const std::vector<PlacedLegendPart> placed =
            placePageLegend(content, device, sheet, c.printableMm, c.settings.printMargin);

        Parts parts;
        const double margin = c.settings.printMargin;
        // The allowed area is the printable area shrunk by the print margin on every side.
        const QRectF inside(QPointF(margin, margin),
                            QPointF(c.printableMm.width() - margin, c.printableMm.height() - margin));
        for (std::size_t i = 0; i < placed.size(); ++i) {
            parts.push_back(placed[i].part);
            const QRectF& r = placed[i].mm;
            EXPECT_TRUE(inside.contains(r)) << "part " << i;
            // Apart from the sheet by a clear gap, and from each other.
            EXPECT_FALSE(r.intersects(sheet.adjusted(-4, -4, 4, 4))) << "part " << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(r.intersects(placed[j].mm)) << "parts " << j << " and " << i;
        }
        if (c.expected) {
            EXPECT_EQ(parts, *c.expected);
        } else {
            // 31.5 mm beside the sheet: room for the name and the short key,
            // none for a 50 mm bar.
            const auto has = [&](LegendPart part) { return std::count(parts.begin(), parts.end(), part) > 0; };
            EXPECT_TRUE(has(LegendPart::Title));
            EXPECT_TRUE(has(LegendPart::CutKey));
            EXPECT_FALSE(has(LegendPart::ScaleBar));
            for (const PlacedLegendPart& p : placed)
                EXPECT_GE(p.mm.left(), sheet.right() + 4);
        }
    }
}

// The percentage is k times 100 rounded to one decimal, with a zero decimal dropped: 0.8125 gives
// 81.25, shown as 81.3; 0.8 gives 80; 1.66875 gives 166.9; and 0.99996 rounds to 100, which reads
// as actual size.
TEST(PageLegend, SaysTheScaleInWords)
{
    const struct {
        double k;
        const char* note;
    } cases[] = {
        {1.0, "Pattern at actual size"},
        {0.99996, "Pattern at actual size"},
        {0.8125, "Pattern at 81.3 % of actual size"},
        {0.8, "Pattern at 80 % of actual size"},
        {1.66875, "Pattern at 166.9 % of actual size"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(legendScaleNote(c.k), QString(c.note)) << c.k;
}

// Margins from 5 to 50 inclusive are accepted; "1O" ends in a letter, so it is not a number.
TEST(PrintSettingDialog, MarginFromFiveToFiftyAndTheRestAsShown)
{
    const PrintSettings current{.printFlip = true, .printFitToSheet = false, .printMargin = 33};
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"4", false}, {"5", true}, {"50", true}, {"51", false}, {"1O", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RecordingUserInterface ui;
        CPrintSettingDialog dialog(ui, current);
        EXPECT_EQ(dialog.windowTitle(), "Print Setting");
        EXPECT_TRUE(dialog.flipBox()->isChecked());
        EXPECT_FALSE(dialog.fitBox()->isChecked());
        // The dialog opens showing the settings it was given: flip checked, fit unchecked, margin
        // 33.
        EXPECT_EQ(dialog.marginField()->text(), "33");
        dialog.show();
        dialog.marginField()->setText(c.typed);
        dialog.flipBox()->setChecked(false);
        dialog.fitBox()->setChecked(true);
        dialog.accept();

        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(dialog.isVisible(), !c.accepted);
        const PrintSettings& chosen = dialog.settings();
        if (c.accepted) {
            EXPECT_TRUE(ui.messages.isEmpty());
            EXPECT_EQ(chosen.printMargin, QString(c.typed).toInt());
            EXPECT_FALSE(chosen.printFlip);
            EXPECT_TRUE(chosen.printFitToSheet);
        } else {
            ASSERT_EQ(ui.messages.size(), 1);
            // After a refused accept, settings() still returns what was passed in, even though the
            // flip box was unchecked, so a refusal changes nothing.
            EXPECT_EQ(chosen.printMargin, 33);
            EXPECT_TRUE(chosen.printFlip);
        }
    }
    // A separate dialog checks the exact wording of the range message.
    RecordingUserInterface ui;
    CPrintSettingDialog dialog(ui, current);
    dialog.show();
    dialog.marginField()->setText("51");
    dialog.accept();
    EXPECT_EQ(ui.messages, QStringList{"Please enter an integer between 5 and 50."});
}

// The frame's print commands are driven with answers queued before each command runs; printer() is
// the frame's own QPrinter, so pointing it at a PDF file makes the commands print there.
class PrintCommandsTest : public MainFrameTest {
protected:
    // Answers the Print Setting dialog, then whatever comes after it.
    void answerSettings(std::function<void(CPrintSettingDialog&)> act)
    {
        // The callback answers the next Print Setting dialog and may queue the answer for the
        // dialog that follows it.
        answerNextDialog<CPrintSettingDialog>(std::move(act));
    }

    QPrinter& printer() { return frame->printing().printer(); }

    QTemporaryDir folder;
};

TEST_F(PrintCommandsTest, PrintAsksForTheSettingsKeepsThemAndPrintsThePage)
{
    for (const int id : {cmd::Print, cmd::PrintPreview, cmd::PrinterSetting})
        EXPECT_TRUE(enabled(id)) << id;
    // Before any dialog, the settings are a 15 mm margin, fitted to the sheet, not flipped.
    EXPECT_EQ(frame->printing().settings().printMargin, 15);
    EXPECT_TRUE(frame->printing().settings().printFitToSheet);
    EXPECT_FALSE(frame->printing().settings().printFlip);

    const QString pdf = folder.filePath("printed.pdf");
    printToPdf(printer(), pdf, QPageSize::A4);
    bool printDialogShown = false;
    // The settings dialog is answered with margin 30, and its callback queues the acceptance of
    // the print dialog that follows.
    answerSettings([&](CPrintSettingDialog& dialog) {
        dialog.marginField()->setText("30");
        dialog.accept();
        answerNextDialog<QPrintDialog>([&](QPrintDialog& print) {
            printDialogShown = true;
            print.accept();
        });
    });
    trigger(cmd::Print);
    ASSERT_TRUE(printDialogShown);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
    EXPECT_EQ(frame->printing().settings().printMargin, 30);
    // 160 x 80 fitted into 190 - 60 mm across: k = 0.8125.
    const SheetLines lines = linesOnPage(pdf, 60, 60);
    // The top is 10 + 30 = 40 mm, the fold 80 * 0.8125 = 65 mm below it, and the bottom edge 130
    // mm below it.
    expectLinesAt(lines.across, {40, 40 + 65, 40 + 130});

    // The next print opens with them; cancelling it prints nothing.
    QFile::remove(pdf);
    printDialogShown = false;
    // The dialog must show the 30 it kept; rejecting it must stop before a print dialog, and the
    // timer would catch and close one that opened.
    answerSettings([&](CPrintSettingDialog& dialog) {
        EXPECT_EQ(dialog.marginField()->text(), "30");
        dialog.reject();
        QTimer::singleShot(0, [&] {
            if (auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                printDialogShown = true;
                print->reject();
            }
        });
    });
    trigger(cmd::Print);
    // Lets the queued timer run, so a print dialog that had opened would be recorded.
    QApplication::processEvents();
    EXPECT_FALSE(printDialogShown);
    // The file was removed before this print, so its absence means nothing was printed.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(frame->printing().settings().printMargin, 30);
}

// For a missing folder, and for a path through a plain file, the user gets "Error: Failed to
// save." with details naming the native path and the system's reason.
TEST_F(PrintCommandsTest, APrintToAFileThatCannotBeWrittenNamesThePathAndTheReason)
{
    // The empty file named "plain" makes "plain/pattern.pdf" pass through a file instead of a
    // folder.
    QFile notAFolder(folder.filePath("plain"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {folder.filePath("missing/pattern.pdf"), "No such file or directory"},
        {folder.filePath("plain/pattern.pdf"), "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ui.messages.clear();
        ui.messageDetails.clear();
        printToPdf(printer(), c.path, QPageSize::A4);
        answerSettings([](CPrintSettingDialog& dialog) {
            dialog.accept();
            answerNextDialog<QPrintDialog>([](QPrintDialog& print) { print.accept(); });
        });
        trigger(cmd::Print);
        EXPECT_EQ(ui.messages, QStringList{"Error: Failed to save."});
        // The detail shows the path with the platform's own separators, followed by the reason.
        EXPECT_EQ(ui.messageDetails, QStringList{QDir::toNativeSeparators(c.path) + ": " + c.reason});
        // The printer keeps the file the user chose for the next print.
        EXPECT_EQ(printer().outputFileName(), c.path);
    }
    // A folder that can be written gets the whole page.
    const QString written = folder.filePath("pattern.pdf");
    printToPdf(printer(), written, QPageSize::A4);
    answerSettings([](CPrintSettingDialog& dialog) {
        dialog.accept();
        answerNextDialog<QPrintDialog>([](QPrintDialog& print) { print.accept(); });
    });
    ui.messages.clear();
    trigger(cmd::Print);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
    // The untitled card's page carries its name, "No Title".
    EXPECT_TRUE(pdfText(written).contains("No Title"));
}

TEST_F(PrintCommandsTest, ThePrintedPageShowsTheLineStylesAndNamesTheDesign)
{
    // Printed from the window to a PDF file, then read back in colour.
    constexpr int dpi = 150;
    const struct {
        const char* what;
        const char* design;  // opened first; none: the untitled start-up card
        int margin;
        double k;            // 160 x 80 on A4 inside 10 mm page margins, fitted
        QString name;
        QString scaleNote;
    } cases[] = {
        {"the untitled card", nullptr, 15, 1.0, "No Title", "Pattern at actual size"},
        {"a design opened from its file", "box-step.vnl", 30, 0.8125, "box-step", "Pattern at 81.3 % of actual size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.design) {
            // Opening goes through the file dialog, answered with the sample file's path.
            answerFileDialogWith(QDir(VORNEL_SAMPLE_DATA).filePath(c.design));
            trigger(cmd::Open);
            ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
        }
        const QString pdf = folder.filePath(QString("%1.pdf").arg(c.name));
        printToPdf(printer(), pdf, QPageSize::A4);
        answerSettings([&](CPrintSettingDialog& dialog) {
            dialog.marginField()->setText(QString::number(c.margin));
            dialog.fitBox()->setChecked(true);
            dialog.accept();
            answerNextDialog<QPrintDialog>([](QPrintDialog& print) { print.accept(); });
        });
        trigger(cmd::Print);
        ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.join('\n').toStdString();
        const QImage page = renderPdfPageInColour(pdf, dpi);
        ASSERT_FALSE(page.isNull());

        const double top = kPageMarginMm + c.margin;
        // Each printed line is compared with the model's line at the same place, given the sheet's
        // top-left corner and scale; the result counts the lines judged for each line type.
        const std::vector<int> judged = expectEveryLineShowsItsType(page, dpi, {top, top, c.k, &model()});
        EXPECT_GT(judged[CutLine], 0);
        EXPECT_GT(judged[ValleyLine], 0);
        // Only the opened design has mountain folds; the empty card has cuts and the valley fold
        // alone.
        if (c.design) {
            EXPECT_GT(judged[MountainLine], 0);
        }
        // The legend area starts below the sheet, at its top plus the 160 mm sheet height times k,
        // plus 0.5 mm to skip the bottom edge's own line.
        const double belowSheet = top + 160 * c.k + 0.5;
        // The legend must show both red and blue ink, more than 20 pixels of each.
        EXPECT_GT(inkBelow(page, dpi, belowSheet, Ink::Red), 20);
        EXPECT_GT(inkBelow(page, dpi, belowSheet, Ink::Blue), 20);
        const ScaleBarSeen bar = scaleBarBelow(page, dpi, belowSheet);
        // The scale bar's two marks must lie 50 mm apart on paper, to within 0.5 mm, at either
        // scale.
        EXPECT_EQ(bar.marks, 2);
        EXPECT_NEAR(bar.marksApartMm, 50.0, 0.5);

        // The text read from the page must hold the design name, the card size, the mountain key's
        // label and the scale note.
        const QString text = pdfText(pdf);
        for (const QString& expected : {c.name, QString("160 x 80 mm"), QString("Mountain fold"), c.scaleNote})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in:\n" << text.toStdString();
    }
}

// The preview and the page setup must use the same QPrinter that Print uses, so what is chosen
// there reaches the print.
TEST_F(PrintCommandsTest, PreviewAndPrinterSettingWorkOnThePrinterThatPrints)
{
    QPrinter* const kept = &printer();
    bool previewShown = false;
    answerSettings([&](CPrintSettingDialog& dialog) {
        dialog.flipBox()->setChecked(true);
        dialog.accept();
        answerNextDialog<QPrintPreviewDialog>([&](QPrintPreviewDialog& preview) {
            previewShown = true;
            EXPECT_EQ(preview.printer(), kept);
            preview.reject();
        });
    });
    trigger(cmd::PrintPreview);
    EXPECT_TRUE(previewShown);
    // The flip chosen in the settings dialog is kept even though the preview was rejected.
    EXPECT_TRUE(frame->printing().settings().printFlip);

    bool setupShown = false;
    answerNextDialog<QPageSetupDialog>([&](QPageSetupDialog& setup) {
        setupShown = true;
        EXPECT_EQ(setup.printer(), kept);
        setup.reject();
    });
    trigger(cmd::PrinterSetting);
    EXPECT_TRUE(setupShown);
    // After page setup the frame still holds the same printer object.
    EXPECT_EQ(&printer(), kept);
}

} // namespace
