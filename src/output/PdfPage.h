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
