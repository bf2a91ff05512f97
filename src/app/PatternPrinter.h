#pragma once

#include "output/PatternPrinting.h"

#include <QString>

#include <memory>

class CardModel;
class QPrinter;
class QWidget;
class UserInterface;

// File > Print, Print preview and Printer Setting. One printer serves the
// whole run of the program, so the printer, paper and page margins chosen
// in the printer dialogs hold for every later print, as the print settings
// do. Nothing of either is saved.
class PatternPrinter {
public:
    PatternPrinter();
    ~PatternPrinter();
    PatternPrinter(const PatternPrinter&) = delete;
    PatternPrinter& operator=(const PatternPrinter&) = delete;

    // The Print Setting dialog, the print dialog, then the one page, which
    // names the design by `title`. Cancelling either dialog prints nothing.
    void print(CardModel& model, const QString& title, UserInterface& ui, QWidget* parent);
    // The Print Setting dialog, then the page in the print preview window
    // (whose own Print button prints it the same way).
    void preview(CardModel& model, const QString& title, UserInterface& ui, QWidget* parent);
    // The printer set-up dialog: paper, orientation and page margins.
    void chooseSetup(QWidget* parent);

    const PrintSettings& settings() const { return settings_; }
    // Made on first use, so that starting the program does not wait for the
    // print system.
    QPrinter& printer();

private:
    bool askSettings(UserInterface& ui, QWidget* parent);
    // Prints to the PDF file the print dialog names.
    void printToFile(CardModel& model, const QString& title, UserInterface& ui);

    std::unique_ptr<QPrinter> printer_;
    PrintSettings settings_;
};
