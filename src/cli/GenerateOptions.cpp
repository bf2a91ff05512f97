/*
 * Reads the exporter's options for making a design from a 3D model or a depth picture into
 * GenerateOptions, one argument at a time, and then checks them against the kind of input.
 * parseGenerateOption hands an option's text to a small parser (a number in a range, an axis, a
 * turn, a card size). Each parser returns nothing and fills `error` when it refuses. Each option
 * also sets the flags modelOnlyGiven, pictureOnlyGiven and anyGiven, which generateOptionsRefusal
 * reads once inputKindOf has told the input's kind. The refusal has to come after every argument
 * is read, since --card may follow --model-width or --depth.
 */
#include "cli/GenerateOptions.h"

#include "generate/MeshReading.h"

#include <QFileInfo>
#include <QImageReader>

#include <cmath>
#include <limits>

namespace {

// Takes the value only when it converts to a finite number in range: above `min`, or at `min` too
// when `minIncluded`, and at most `max`; e.g. for --model-width (0 excluded, max 1000) "0" is
// refused and "1000" taken.
std::optional<double> numberBetween(const QString& option, const QString& value, double min, double max,
                                    bool minIncluded, QString& error)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (ok && std::isfinite(number) && (minIncluded ? number >= min : number > min) && number <= max)
        return number;
    // The message's wording follows the range: an unbounded `max` gives the "or more" form, which
    // names `min` alone.
    if (std::isinf(max))
        error = QStringLiteral("%1: \"%2\" is no number of %3 or more.").arg(option, value).arg(min);
    else if (minIncluded)
        error = QStringLiteral("%1: \"%2\" is no number from %3 to %4.").arg(option, value).arg(min).arg(max);
    else
        error = QStringLiteral("%1: \"%2\" is no number above %3 and up to %4.").arg(option, value).arg(min).arg(max);
    return std::nullopt;
}

// Matches without regard to case, so "-Z" gives MinusZ, and a bare letter stands for the plus
// direction.
std::optional<generate::UpAxis> parseUp(const QString& value, QString& error)
{
    using generate::UpAxis;
    static constexpr struct {
        const char* name;
        UpAxis axis;
    } axes[] = {{"x", UpAxis::PlusX},  {"+x", UpAxis::PlusX},  {"-x", UpAxis::MinusX},
                {"y", UpAxis::PlusY},  {"+y", UpAxis::PlusY},  {"-y", UpAxis::MinusY},
                {"z", UpAxis::PlusZ},  {"+z", UpAxis::PlusZ},  {"-z", UpAxis::MinusZ}};
    for (const auto& axis : axes)
        if (value.compare(QLatin1String(axis.name), Qt::CaseInsensitive) == 0)
            return axis.axis;
    error = QStringLiteral("--up: unknown axis \"%1\": use x, y, z, -x, -y or -z.").arg(value);
    return std::nullopt;
}

// Compares the exact text with "0", "90", "180" and "270" and returns the count of quarter turns,
// so "180" gives 2, while "90.0", "+90" or "450" are refused.
std::optional<int> parseTurn(const QString& value, QString& error)
{
    for (int turns = 0; turns < 4; ++turns)
        if (value == QString::number(turns * 90))
            return turns;
    error = QStringLiteral("--turn: \"%1\" is no turn: use 0, 90, 180 or 270.").arg(value);
    return std::nullopt;
}

// The smallest side, width or height, that --card takes.
constexpr int kMinCardSide = 20;
// Far beyond any real card (the program's own are at most 20 cm a side),
// and small enough that the finest step's grid stays a few million cells.
constexpr int kMaxCardSide = 1000;

// "WxH" in whole mm, the width even (the card folds at its middle).
std::optional<generate::CardSize> parseCard(const QString& value, QString& error)
{
    // Lowered first so that "160X80" reads like "160x80"; a missing side is an empty string whose
    // toInt fails, and a third part fails the size check, so "160" and "160x80x2" are refused, as
    // is the odd width in "161x80".
    const QStringList sides = value.toLower().split(u'x');
    bool widthOk = false;
    bool heightOk = false;
    const int width = sides.value(0).toInt(&widthOk);
    const int height = sides.value(1).toInt(&heightOk);
    if (sides.size() == 2 && widthOk && heightOk && width % 2 == 0 && width >= kMinCardSide &&
        width <= kMaxCardSide && height >= kMinCardSide && height <= kMaxCardSide)
        return generate::CardSize{width, height};
    error = QStringLiteral("--card: \"%1\" is no card size: give WIDTHxHEIGHT in whole mm from %2 to %3, the width "
                           "even.")
                .arg(value)
                .arg(kMinCardSide)
                .arg(kMaxCardSide);
    return std::nullopt;
}

} // namespace

// The order decides between suffixes: "vnl" is a design before anything else, a suffix Qt reads as
// a picture is a picture even if the model reader knows it too, and anything unknown is left to
// the design reader.
InputKind inputKindOf(const QString& path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toUtf8();
    if (suffix == "vnl")
        return InputKind::Design;
    // A path without a suffix skips the picture lookup.
    if (!suffix.isEmpty() && QImageReader::supportedImageFormats().contains(suffix))
        return InputKind::Picture;
    if (generate::isModelFile(path))
        return InputKind::Model;
    return InputKind::Design;
}

// Unknown arguments come back NotMine for the other groups of options; a known option comes back
// Taken or Refused, and its value's text comes from the next argument.
OptionParse parseGenerateOption(const QStringList& args, qsizetype& i, GenerateOptions& options, QString& error)
{
    const QString arg = args[i];
    // Takes the next argument and parses it, writing `target` only on success, so a refused value
    // leaves the default in place.
    const auto value = [&](auto parse, auto& target) {
        QString text;
        if (!takeOptionValue(args, i, text, error))
            return OptionParse::Refused;
        const auto parsed = parse(text);
        if (!parsed)
            return OptionParse::Refused;
        target = *parsed;
        return OptionParse::Taken;
    };
    // Builds a range parser for the current option; `arg` is copied so the error names the option
    // as typed.
    const auto between = [&](double min, double max, bool minIncluded) {
        return [&error, arg, min, max, minIncluded](const QString& text) {
            return numberBetween(arg, text, min, max, minIncluded, error);
        };
    };
    OptionParse outcome = OptionParse::NotMine;
    if (arg == u"--up") {
        outcome = value([&](const QString& text) { return parseUp(text, error); }, options.up);
        options.modelOnlyGiven = true;
    } else if (arg == u"--turn") {
        outcome = value([&](const QString& text) { return parseTurn(text, error); }, options.quarterTurns);
        options.modelOnlyGiven = true;
    } else if (arg == u"--model-width") {
        // Only the range is checked here; whether the width fits the card is left to
        // generateOptionsRefusal, once --card is known.
        outcome = value(between(0.0, kMaxCardSide, false), options.modelWidth);
    } else if (arg == u"--step") {
        outcome = value(between(generate::kMinStep, generate::kMaxStep, true), options.step);
    } else if (arg == u"--bottom") {
        // Any finite number from 0 up, in the model's own units.
        outcome = value(between(0.0, std::numeric_limits<double>::infinity(), true), options.bottom);
    } else if (arg == u"--card") {
        outcome = value([&](const QString& text) { return parseCard(text, error); }, options.card);
    } else if (arg == u"--no-stand") {
        options.noStand = true;
        outcome = OptionParse::Taken;
    } else if (arg == u"--depth") {
        outcome = value(between(0.0, kMaxCardSide, false), options.depth);
        options.pictureOnlyGiven = true;
    } else if (arg == u"--invert") {
        options.invert = true;
        options.pictureOnlyGiven = true;
        outcome = OptionParse::Taken;
    }
    // A refused option counts as given too.
    if (outcome != OptionParse::NotMine)
        options.anyGiven = true;
    return outcome;
}

// Kinds are checked first, then sizes against the card. A model width equal to the card's width
// passes, and only a wider one is refused. A picture's depth must stay below the card's height:
// with --card 100x60, --depth 60 is refused and 59.9 passes.
QString generateOptionsRefusal(const GenerateOptions& options, InputKind input)
{
    if (input == InputKind::Design && options.anyGiven)
        return QStringLiteral("--up, --turn, --model-width, --step, --bottom, --card, --no-stand, --depth and "
                              "--invert are for a 3D model or a depth picture, not a design file.");
    if (input == InputKind::Picture && options.modelOnlyGiven)
        return QStringLiteral("--up and --turn are for a 3D model, not a depth picture.");
    if (input == InputKind::Model && options.pictureOnlyGiven)
        return QStringLiteral("--depth and --invert are for a depth picture, not a 3D model.");
    if (options.modelWidth && *options.modelWidth > options.card.width)
        return QStringLiteral("--model-width: %1 mm is wider than the card (%2 mm).")
            .arg(*options.modelWidth)
            .arg(options.card.width);
    if (input == InputKind::Picture && options.depth >= options.card.height)
        return QStringLiteral("--depth: %1 mm is as deep as the card is high (%2 mm): the closed card cannot hold it.")
            .arg(options.depth)
            .arg(options.card.height);
    return {};
}

QString generateOptionsUsage()
{
    return QStringLiteral(
        "\n"
        "In place of the design, a 3D model (any format assimp reads: obj, stl, ply,\n"
        "gltf, glb, off, 3mf, dae and more) or a depth picture (png, jpg, bmp and\n"
        "the other pictures Qt reads; white nearest the viewer) makes a design that\n"
        "stands: the smallest staircase holding it, braced so that every piece is held.\n"
        "The output may then be a design (.vnl) as well as a pattern.\n"
        "  --up AXIS     which way is up in the model: x, y, z, -x, -y or -z\n"
        "                (default: z for stl and ply, y for the rest)\n"
        "  --turn DEG    turn about the up axis, 0, 90, 180 or 270 (default 0); each\n"
        "                quarter turn brings the model's right side (+x) to the front\n"
        "  --model-width MM  width of the model or picture on the card (default: the\n"
        "                largest that leaves 10 mm on each side and keeps every point\n"
        "                inside the closed card)\n"
        "  --step MM     width of a column and grid of heights and depths, 0.5 to 10\n"
        "                (default 2)\n"
        "  --bottom H    leave out what lies lower than H above the model's lowest\n"
        "                point, in the model's own units (a picture's pixels)\n"
        "  --card WxH    card size in whole mm, the width even (default 160x80)\n"
        "  --no-stand    the plain staircase, without braces\n"
        "  --depth MM    depth in front of the back that a picture's white stands for\n"
        "                (default 20)\n"
        "  --invert      a picture's black stands nearest instead\n");
}
