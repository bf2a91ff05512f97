#pragma once

#include "output/CuttingOptions.h"
#include "output/PatternWriter.h"
#include "pattern/PatternLines.h"

#include <QString>

#include <functional>
#include <optional>

class CardModel;
class UserInterface;

// The questions a pattern output asks on the way; an empty answer means the
// user cancelled.
struct PatternOutputQuestions {
    std::function<std::optional<unsigned>()> lineFilter;  // EPS: which lines
    std::function<std::optional<BitmapChoice>()> bitmap;  // BMP: size, flip
    // PDF: the paper and the layout of the page. The desktop program asks
    // nothing here (it prints instead, a PDF file too) and so refuses the type.
    std::function<std::optional<PdfPage>()> pdfPage{};
    // Told why a bitmap file was not written ("PATH: reason") when the
    // outcome is Unreported. The desktop program leaves it unset and stays
    // silent; a command line, where nobody looks for the file, says it.
    std::function<void(const QString& failure)> bitmapNotWritten{};
    // Files for cutting machines (HPGL, the SVG with layers): how the folds
    // are treated and when they come. Unset, the defaults hold.
    std::function<std::optional<CuttingOptions>()> cutting{};
    // Words the refusal of folds perforated into more dashes than a file
    // may take (the exporter names its option, the window the dialog's
    // lengths). Unset, a plain English text says it.
    std::function<QString(const CuttingOptions&, double dashes)> tooManyDashes{};
    // An svg path is the SVG with layers for a cutting machine, not the
    // pattern's SVG (the file dialog's "Cutting machine SVG" type, the
    // exporter's --machine).
    bool cuttingMachineSvg = false;
};

enum class ExportOutcome {
    Written,
    Cancelled,   // a question was cancelled, or the watched work was stopped; nothing was written
    Refused,     // the user has been told why (wrong type; a file not written, by path and reason)
    Unreported,  // a bitmap file could not be written; the program stays silent about it (see bitmapNotWritten)
    Unfit,       // the options given cannot make this pattern's file (too many perforation dashes); the user has
                 // been told why, and nothing was written
};

// Export Pattern once the file is chosen: the format follows the extension,
// in any case, as the table of formats (PatternFormats.h) has it, the PDF
// only where `ask.pdfPage` is given; anything else is refused with message
// 186. The format's questions are asked, its writer makes the whole file,
// and the file is written here, in one step that replaces an earlier file
// only when every byte arrived (AtomicFileWrite). The pattern is generated
// right before it is written (a bitmap's before its question). `lines`
// limits and mirrors the lines of every format; the line types asked for an
// EPS file and the flip asked for a bitmap or a PDF page come on top. The
// desktop program and the command-line exporter both go through here.
ExportOutcome exportPattern(CardModel& model, const QString& path, UserInterface& ui,
                            const PatternOutputQuestions& ask, const PatternLines& lines = {});
