#pragma once

#include "output/CuttingOptions.h"
#include "output/PdfPage.h"
#include "pattern/PatternLines.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class CardModel;

// What the BMP Size dialog returns.
struct BitmapChoice {
    int width = 0;
    bool flip = false;
};

// The answers to a format's questions (PatternFormats.h says which it
// asks); the others keep their defaults. The line types chosen for an EPS
// file and the flip chosen for a bitmap are in the writer's lines instead.
struct FormatAnswers {
    int bitmapWidth = 0;
    PdfPage pdfPage;
    CuttingOptions cutting;
};

// What every writer is given: the model whose pattern was made just
// before, which of its lines (and whether mirrored), and the format's
// answers.
class PatternInput {
public:
    PatternInput(const CardModel& model, PatternLines lines, FormatAnswers answers = {});

    // The card's size; the bitmap and the PDF page draw the model itself.
    const CardModel& model() const { return model_; }
    const PatternLines& lines() const { return lines_; }
    const FormatAnswers& answers() const { return answers_; }
    // The lines of `lines()` as every output collects them (collectedLines),
    // collected on the first call: the formats that draw the model do not
    // pay for them.
    const std::vector<PatternSegment>& segments() const;

private:
    const CardModel& model_;
    PatternLines lines_;
    FormatAnswers answers_;
    mutable std::optional<std::vector<PatternSegment>> segments_;
};

// A whole file as a writer made it: the text formats build a string, the
// pictures an array of bytes. Kept as made, so that a file of hundreds of
// megabytes is not copied on its way out.
using PatternBytes = std::variant<std::string, QByteArray>;

// The bytes, without a copy: valid while `bytes` lives.
QByteArray bytesOf(const PatternBytes& bytes);

// Thrown by a writer that can make no file of this pattern with these
// answers; `reason` says why, about the file ("the margins leave no room
// for the pattern on this paper"), and is told as for a file that could not
// be written. Nothing has been written.
class PatternNotMade : public std::exception {
public:
    explicit PatternNotMade(QString reason) : reason(std::move(reason)) {}
    const char* what() const noexcept override { return "no pattern file made"; }
    QString reason;
};

// Every writer has this shape: the pattern's lines and the answers in, the
// whole file out. It reports its progress as it goes (WorkStage::
// WritingOutput) and may throw WorkCancelled, PatternNotMade or, for the
// files for cutting machines, TooManyDashes; the file itself is written by
// Export Pattern (PatternExport.cpp) alone.
using PatternWriter = PatternBytes (*)(const PatternInput& input);
