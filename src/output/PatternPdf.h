#pragma once

#include "output/PatternPrinting.h"

#include <QPageSize>
#include <QString>

// One PDF page of the pattern: the paper, and the sheet laid on it as the
// Print Setting dialog would lay it. The page has no margins of its own:
// the printable part is the whole paper.
struct PdfPage {
    QPageSize::PageSizeId paper = QPageSize::A4;
    PrintSettings layout;
    QString designName;  // printed beside the sheet with the card's size
};

// Writes the pattern as a one-page PDF, drawn exactly as it is printed. The
// file is replaced only when it was written whole; false on failure (or
// when fitting leaves no room on the paper), with the reason ("PATH:
// reason") in `failure` when given.
bool writePatternPdf(CardModel& model, const QString& path, const PdfPage& page, unsigned lineFilter = kAllLineTypes,
                     QString* failure = nullptr);
