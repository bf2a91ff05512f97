#pragma once

#include "model/LineTypes.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class CardModel;
class QPagedPaintDevice;

// The margin around the printed sheet, in whole millimetres.
constexpr int kMinPrintMargin = 5;
constexpr int kMaxPrintMargin = 50;
constexpr int kDefaultPrintMargin = 15;

// How the pattern is laid on the printed page. The program keeps one set
// from start to exit and changes it only through the Print Setting dialog;
// nothing of it is saved.
struct PrintSettings {
    bool printFlip = false;        // mirror left and right
    bool printFitToSheet = true;   // scale the sheet to fill the page inside the margins
    int printMargin = kDefaultPrintMargin;  // mm, left and top (and kept free right and bottom when fitting)
};

// The scale of the sheet on a page whose printable part measures
// `printableMm`: 1 (actual size) without fitting, otherwise the largest that
// keeps the whole sheet, both halves, inside the margins; that may enlarge as
// well as reduce. Nothing when fitting and the margins leave no room on the
// page (or the card has no size).
std::optional<double> printScale(const CardModel& model, const PrintSettings& settings, QSizeF printableMm);

enum class PrintOutcome {
    Printed,
    NoRoom,        // fitting was asked for, but the margins leave no room on this paper; nothing was printed
    DeviceFailed,  // the printer or file could not be opened for drawing; nothing was printed
};

// Prints the pattern on one page of a printer or PDF writer as it is set up:
// generates the pattern, then draws the sheet `printMargin` mm in from the
// left and top of the printable part of the paper, at the printer's own
// resolution, with lines styled in millimetres (see printLinePens). Where the
// page has room beside or below the sheet, it also carries `designName`, the
// card's size, a key to the line styles and a 50 mm scale bar (PageLegend.h).
// Printing, its preview and the command-line PDF all go through here.
// Watched work may be stopped while the pattern is made and, where the page
// can be dropped (a preview, a file made aside), while it is drawn; a page
// on a printer goes out whole once begun.
enum class PageDevice { Droppable, Printer };
PrintOutcome printPatternPage(QPagedPaintDevice& device, CardModel& model, const PrintSettings& settings,
                              const QString& designName, unsigned lineFilter = kAllLineTypes,
                              PageDevice kind = PageDevice::Droppable);
// The same for a pattern made just before.
PrintOutcome printGeneratedPatternPage(QPagedPaintDevice& device, const CardModel& model,
                                       const PrintSettings& settings, const QString& designName,
                                       unsigned lineFilter = kAllLineTypes, PageDevice kind = PageDevice::Droppable);

// Where the sheet lies on the page, in millimetres from the corner of the
// printable part, at the scale `k`.
QRectF printedSheetMm(const CardModel& model, const PrintSettings& settings, double k);
