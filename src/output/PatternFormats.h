#pragma once

#include "output/PatternFormat.h"
#include "output/PatternWriter.h"
#include "resources/StringTable.h"

#include <QStringList>

#include <optional>
#include <vector>

// The one table of the pattern file formats: what each is called where, how
// it is written and what it asks. Export Pattern (PatternExport.cpp), the
// file dialog's filter (PatternFileDialog.h), the exporter's usage text and
// the lookup by extension all read it; a new format is a new row here and
// its writer (docs/conventions.md lists the rest).

// A question a format asks before it is written.
enum class FormatQuestion {
    LineFilter,  // which line types (the Output Lines dialog)
    BitmapSize,  // the bitmap's width and flip (the BMP Size dialog); a width whose bitmap is too large is refused
    PdfPage,     // the paper and the layout of the page; where nobody asks it (the window), the format is refused
    Cutting,     // how the folds are treated and when they come; the defaults where nobody asks
};

// When the file at the chosen path is opened, which also decides when the
// pattern is made: always right before it is written, or before the
// questions where the file comes only at the end.
enum class FileOpening {
    BeforeQuestions,  // first, so that nobody answers questions for a file that cannot be written (told "Unable
                      // to open the file."); cancelling then leaves an earlier file untouched
    AfterQuestions,   // once the questions are answered, before the file is made
    WithTheBytes,     // once the file is made; the pattern is made before the questions
};

// Entry `entry` (from 0) of the file filter that is text `filter` of the
// string table.
struct FileDialogType {
    strings::Id filter;
    int entry;
};

struct PatternFormatInfo {
    PatternFormat format = PatternFormat::Invalid;
    const char* name = "";                       // as texts name it ("SVG", "HPGL")
    QStringList extensions{};                    // without the dot, in lower case; any case is taken
    std::optional<FileDialogType> dialogType{};  // none: the exporter writes it, the window does not offer it
    PatternWriter writer = nullptr;
    std::vector<FormatQuestion> questions{};  // asked in this order
    bool forCuttingMachine = false;
    // Put after the design's name in the name a save dialog suggests, so that
    // two formats of one extension do not overwrite each other ("-cut":
    // house-cut.svg beside the plain house.svg).
    const char* fileNameSuffix = "";
    FileOpening opening = FileOpening::WithTheBytes;
    // A file that could not be written is not reported to the user of the
    // program (ExportOutcome::Unreported), like the bitmap on the clipboard.
    bool failureUnreported = false;
};

// Every format, in the order the exporter's usage text names them.
const std::vector<PatternFormatInfo>& patternFormats();

// The row of `format`; nothing for Invalid.
const PatternFormatInfo* patternFormatInfo(PatternFormat format);

// Every extension of the table once, in the table's order.
QStringList patternExtensions();

// The whole file of `format` as its writer makes it from the model's
// pattern, made before, with these lines and answers; nothing is asked and
// no file is written. For those who look at the bytes themselves.
QByteArray patternFileBytes(PatternFormat format, const CardModel& model, const PatternLines& lines = {},
                            const FormatAnswers& answers = {});
