#pragma once

#include "cli/OptionParse.h"

#include <QString>
#include <QStringList>

#include <cstdio>

class UserInterface;

// The exporter's design check: --check DESIGN.vnl tells what will keep the
// card from standing, and writes no pattern.
struct CheckOptions {
    bool requested = false;     // --check
    bool json = false;          // --json: the findings as one JSON document
    double minimumWidth = 1.0;  // --min-width MM: narrower paper is too thin
    bool detailsGiven = false;  // --json or --min-width was on the command line
};

// Reads the option at `args[i]` when it is one of --check, --json and
// --min-width MM (0.1 to 10), moving `i` past its value.
OptionParse parseCheckOption(const QStringList& args, qsizetype& i, CheckOptions& options, QString& error);

// Why the options of the check do not fit the rest of the command line (empty
// when they do): --check takes the design alone, and --json and --min-width
// go with --check.
QString checkOptionsRefusal(const CheckOptions& options, qsizetype designAndOutputFiles);

// The lines of the usage text that describe them.
QString checkOptionsUsage();

// Exit status of a check that found something that ruins the card.
inline constexpr int kCheckFoundErrors = 3;

// Reads the design, derives its pieces and their pattern and prints one line
// per finding on `out` (or one JSON document). Returns 0 when nothing ruins
// the card, kCheckFoundErrors when something does, 1 when the design cannot
// be read or the findings cannot be written (told through `ui`).
// A 3D model or a depth picture in place of the design is made into one as
// `generate` says first.
struct GenerateOptions;
int runCheck(const QString& designPath, const GenerateOptions& generate, const CheckOptions& options, UserInterface& ui,
             std::FILE* out);
