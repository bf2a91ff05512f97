#pragma once

#include "output/PatternExport.h"

#include <optional>

namespace testing_support {

// The export's questions answered as a user taking what the dialogs offer
// first: every line type, a bitmap 400 pixels wide and not mirrored, the
// PDF on the default page.
inline PatternOutputQuestions defaultExportAnswers()
{
    PatternOutputQuestions ask;
    ask.lineFilter = [] { return std::optional<unsigned>(0b111u); };
    ask.bitmap = [] { return std::optional<BitmapChoice>(BitmapChoice{400, false}); };
    ask.pdfPage = [] { return std::optional<PdfPage>(PdfPage{}); };
    return ask;
}

} // namespace testing_support
