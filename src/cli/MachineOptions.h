#pragma once

#include "cli/OptionParse.h"
#include "output/CuttingOptions.h"

#include <QString>
#include <QStringList>

// The exporter's options for files for cutting machines.
struct MachineOptions {
    bool machineSvg = false;  // --machine: an svg output is the SVG with layers
    CuttingOptions cutting;
    bool foldsGiven = false;  // --folds or --folds-first was on the command line
};

// Reads the option at `args[i]` when it is one of --machine, --folds
// score|perforate[=CUT,GAP]|none and --folds-first, moving `i` past its
// value.
OptionParse parseMachineOption(const QStringList& args, qsizetype& i, MachineOptions& options, QString& error);

// Why these options do not fit the output at this path (empty when they
// do): --machine is for the extensions of the files for cutting machines
// (svg and plt), the folds' options for those files only.
QString machineOptionsRefusal(const MachineOptions& options, const QString& outputPath);

// Why a file whose folds, perforated as --folds asks, would take `dashes`
// dashes (more than a file may have) is refused.
QString tooManyDashesRefusal(const CuttingOptions& options, double dashes);

// The lines of the usage text that describe them.
QString machineOptionsUsage();
