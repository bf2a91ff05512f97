#pragma once

#include "cli/CheckCommand.h"
#include "cli/GenerateOptions.h"
#include "cli/MachineOptions.h"
#include "output/PatternPrinting.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

// What the command line of vornel-export asks for.
struct ExportOptions {
    QString designPath;
    QString outputPath;
    unsigned lineFilter = 0b111;  // bit 1 << line type: cut, mountain, valley
    int bitmapWidth = 400;
    bool flip = false;
    // The page of a PDF, laid out as the Print Setting dialog lays the
    // printed page, but at actual size unless fitting is asked for.
    QPageSize::PageSizeId paper = QPageSize::A4;
    int printMargin = kDefaultPrintMargin;
    bool fitToSheet = false;
    MachineOptions machine;  // files for cutting machines
    CheckOptions check;      // the design check instead of a pattern
    GenerateOptions generate;  // a design made from a 3D model or a depth picture
    bool help = false;
    bool version = false;
};

// Parses the arguments (without the program name). On a usage error returns
// nothing and sets `error` to a text for the user.
std::optional<ExportOptions> parseExportOptions(const QStringList& args, QString& error);

QString exportUsage();

// Why the output may not be written (empty when it may): its path names the
// design file itself, however spelt (./d.plt, a link to it, another hard
// link), and the pattern written there would replace the design.
QString outputIsDesignRefusal(const ExportOptions& options);
