#pragma once

#include "cli/OptionParse.h"
#include "output/CuttingOptions.h"
#include "output/PatternFormat.h"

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

// Why these options do not fit an output of this format (empty when they
// do): --machine is for svg and plt outputs, the folds' options for files
// for cutting machines only.
QString machineOptionsRefusal(const MachineOptions& options, PatternFormat format);

// Why a file whose folds, perforated as --folds asks, would take `dashes`
// dashes (more than a file may have) is refused.
QString tooManyDashesRefusal(const CuttingOptions& options, double dashes);

// The lines of the usage text that describe them.
QString machineOptionsUsage();
