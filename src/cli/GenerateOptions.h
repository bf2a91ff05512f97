#pragma once

// The exporter's options for a design made from a 3D model or a depth
// picture given where a design file goes.

#include "cli/OptionParse.h"
#include "generate/GeneratedDesign.h"
#include "generate/ModelPlacement.h"

#include <QString>
#include <QStringList>

#include <optional>

struct GenerateOptions {
    std::optional<generate::UpAxis> up;  // --up; none: guessed from the format
    int quarterTurns = 0;                // --turn DEGREES / 90
    std::optional<double> modelWidth;    // --model-width MM
    double step = generate::kDefaultStep;
    double bottom = 0.0;                 // --bottom, in the model's units (a picture's pixels)
    generate::CardSize card;             // --card WxH
    bool noStand = false;                // --no-stand
    double depth = 20.0;                 // --depth MM, a picture's white
    bool invert = false;                 // --invert
    // The narrowest paper the made design may have: --min-width with --check.
    double minimumWidth = generate::GenerationOptions{}.minimumWidth;
    bool modelOnlyGiven = false;         // --up or --turn
    bool pictureOnlyGiven = false;       // --depth or --invert
    bool anyGiven = false;
};

// What the exporter is given where a design goes, told by the extension.
enum class InputKind { Design, Model, Picture };
InputKind inputKindOf(const QString& path);

// Reads the option at `args[i]` when it is one of the options above,
// moving `i` past its value; a value out of range is refused naming the
// option.
OptionParse parseGenerateOption(const QStringList& args, qsizetype& i, GenerateOptions& options, QString& error);

// Why the options do not fit the input (empty when they do): a model's
// options with a picture or a design, a picture's with a model or a design,
// a model width wider than the card.
QString generateOptionsRefusal(const GenerateOptions& options, InputKind input);

// The lines of the usage text that describe them.
QString generateOptionsUsage();
