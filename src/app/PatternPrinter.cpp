#include "app/PatternPrinter.h"

#include "app/dialogs/PrintSettingDialog.h"
#include "model/AtomicFileWrite.h"
#include "model/CardModel.h"
#include "model/UserInterface.h"
#include "model/WorkProgress.h"
#include "resources/StringTable.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>

namespace {

void reportFailure(PrintOutcome outcome, UserInterface& ui)
{
    switch (outcome) {
    case PrintOutcome::Printed:
        return;
    case PrintOutcome::NoRoom:
        ui.showMessage(QCoreApplication::translate(
            "PatternPrinter", "The margins leave no room for the pattern on this paper. Please choose a "
                              "smaller margin or a larger paper."));
        return;
    case PrintOutcome::DeviceFailed:
        ui.showMessage(QCoreApplication::translate("PatternPrinter", "The pattern could not be printed."));
        return;
    }
}

} // namespace

PatternPrinter::PatternPrinter() = default;
PatternPrinter::~PatternPrinter() = default;

QPrinter& PatternPrinter::printer()
{
    // At the printer's own resolution: the pattern's lines are placed on
    // whole device dots.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool PatternPrinter::askSettings(UserInterface& ui, QWidget* parent)
{
    CPrintSettingDialog dialog(ui, settings_, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings_ = dialog.settings();
    return true;
}

void PatternPrinter::print(CardModel& model, const QString& title, UserInterface& ui, QWidget* parent)
{
    if (!askSettings(ui, parent))
        return;
    QPrintDialog dialog(&printer(), parent);
    // The pattern is always one page.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (printer().outputFormat() == QPrinter::PdfFormat && !printer().outputFileName().isEmpty()) {
        printToFile(model, title, ui);
        return;
    }
    reportFailure(printPatternPage(printer(), model, settings_, title, kAllLineTypes, PageDevice::Printer), ui);
}

void PatternPrinter::printToFile(CardModel& model, const QString& title, UserInterface& ui)
{
    // The printer writes its file in place and says nothing of why it could
    // not: the page goes to a file of our own first, and reaches the chosen
    // path the way every other file of the program does, so a failure keeps
    // an earlier file and names the path and the reason.
    const QString target = printer().outputFileName();
    QTemporaryFile page;
    if (!page.open()) {
        ui.showMessage(strings::text(strings::FailedToSave), page.errorString());
        return;
    }
    printer().setOutputFileName(page.fileName());
    PrintOutcome outcome = PrintOutcome::DeviceFailed;
    try {
        outcome = printPatternPage(printer(), model, settings_, title);
    } catch (const WorkCancelled&) {
        // Stopped while the page was made in the file of our own: the chosen
        // file is not touched.
        printer().setOutputFileName(target);
        throw;
    }
    printer().setOutputFileName(target);
    if (outcome != PrintOutcome::Printed) {
        reportFailure(outcome, ui);
        return;
    }
    QString failure;
    page.seek(0);
    if (!writeFileAtomically(target, page.readAll(), &failure))
        ui.showMessage(strings::text(strings::FailedToSave), failure);
}

void PatternPrinter::preview(CardModel& model, const QString& title, UserInterface& ui, QWidget* parent)
{
    if (!askSettings(ui, parent))
        return;
    QPrintPreviewDialog preview(&printer(), parent);
    // Drawn again for every paper and zoom the window shows, and once more
    // when its own Print button is pressed. A page without room stays blank.
    // A drawing the user stops leaves that page blank or drawn in part (it
    // is only shown); the preview stays open until closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        try {
            printPatternPage(*target, model, settings_, title);
        } catch (const WorkCancelled&) {
        }
    });
    preview.exec();
}

void PatternPrinter::chooseSetup(QWidget* parent)
{
    QPageSetupDialog(&printer(), parent).exec();
}
