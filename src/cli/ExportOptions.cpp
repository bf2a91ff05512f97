/*
 * Turns the vornel-export command line into ExportOptions. parseExportOptions walks the arguments
 * once and reads its own options through small parsers. Every other option goes to the machine,
 * check and generate parsers in turn, and anything left over becomes a positional file name. Once
 * all arguments are read, it checks the combination. outputIsDesignRefusal compares the design and
 * output files by device and inode, and exportUsage builds the help text from the pattern format
 * table and the usage lines of each option group.
 */
#include "cli/ExportOptions.h"

#include "model/LineTypes.h"
#include "output/PatternBitmap.h"
#include "output/PatternFormats.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

// Each name sets bit 1 << its line type, ignoring case and the spaces around names, and a repeated
// name changes nothing: "Cut, valley" sets the cut and valley bits. A list that is empty or holds
// only commas gives 0, which runExport refuses.
std::optional<unsigned> parseLineSet(const QString& value, QString& error)
{
    unsigned filter = 0;
    for (const QString& word : value.split(u',', Qt::SkipEmptyParts)) {
        const QString name = word.trimmed().toLower();
        if (name == u"cut")
            filter |= 1u << static_cast<unsigned>(LineType::CutLine);
        else if (name == u"mountain")
            filter |= 1u << static_cast<unsigned>(LineType::MountainLine);
        else if (name == u"valley")
            filter |= 1u << static_cast<unsigned>(LineType::ValleyLine);
        else {
            error = QStringLiteral("Unknown line type \"%1\": use cut, mountain and valley.").arg(word);
            return std::nullopt;
        }
    }
    return filter;
}

// The papers a PDF can be written on, by the names the command line takes.
std::optional<QPageSize::PageSizeId> parsePaper(const QString& value, QString& error)
{
    static constexpr struct {
        const char* name;
        QPageSize::PageSizeId id;
    } papers[] = {{"A4", QPageSize::A4}, {"A3", QPageSize::A3}, {"Letter", QPageSize::Letter}};
    // Names compare without regard to case, so "letter" and "LETTER" both give QPageSize::Letter.
    for (const auto& paper : papers)
        if (value.compare(QLatin1String(paper.name), Qt::CaseInsensitive) == 0)
            return paper.id;
    error = QStringLiteral("Unknown paper \"%1\": use A4, A3 or Letter.").arg(value);
    return std::nullopt;
}

// A whole number from `min` to `max`, refused as the program's dialogs refuse it.
std::optional<int> parseIntegerBetween(const QString& value, int min, int max, QString& error)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    // Text that is not a whole number and a number out of range get the same message. With 100 to
    // 1600, both "12.5" and "99" are refused.
    if (!ok || number < min || number > max) {
        error = QStringLiteral("Please enter an integer between %1 and %2.").arg(min).arg(max);
        return std::nullopt;
    }
    return number;
}

} // namespace

std::optional<ExportOptions> parseExportOptions(const QStringList& args, QString& error)
{
    ExportOptions options;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // The option's value, read by `parse` into `target`; false, with
        // `error` set, when it is missing or refused.
        const auto takeValue = [&](auto parse, auto& target) {
            QString value;
            if (!takeOptionValue(args, i, value, error))
                return false;
            // A parser that refuses has already set `error`, so nothing is added here.
            const auto parsed = parse(value);
            if (!parsed)
                return false;
            // The target is written only on success, so a refused value never leaves a partial
            // result behind.
            target = *parsed;
            return true;
        };
        const auto integerBetween = [&](int min, int max) {
            // min and max are copied into the returned parser, because the outer lambda's
            // parameters end before the parser runs. `error` is captured by reference so that a
            // refusal reaches the caller.
            return [&error, min, max](const QString& value) { return parseIntegerBetween(value, min, max, error); };
        };

        // --help and --version return at once, skipping the later arguments and all combination
        // checks. A refused option before them still ends the parse with its error.
        if (arg == u"--help" || arg == u"-h") {
            options.help = true;
            return options;
        }
        if (arg == u"--version") {
            options.version = true;
            return options;
        }
        if (arg == u"--flip") {
            options.flip = true;
        } else if (arg == u"--fit") {
            options.fitToSheet = true;
        } else if (arg == u"--lines") {
            if (!takeValue([&](const QString& value) { return parseLineSet(value, error); }, options.lineFilter))
                return std::nullopt;
        } else if (arg == u"--width") {
            if (!takeValue(integerBetween(kMinBitmapWidth, kMaxBitmapWidth), options.bitmapWidth))
                return std::nullopt;
        } else if (arg == u"--margin") {
            if (!takeValue(integerBetween(kMinPrintMargin, kMaxPrintMargin), options.printMargin))
                return std::nullopt;
        } else if (arg == u"--paper") {
            if (!takeValue([&](const QString& value) { return parsePaper(value, error); }, options.paper))
                return std::nullopt;
        } else if (const OptionParse machine = parseMachineOption(args, i, options.machine, error);
                   machine != OptionParse::NotMine) {
            if (machine == OptionParse::Refused)
                return std::nullopt;
        } else if (const OptionParse check = parseCheckOption(args, i, options.check, error);
                   check != OptionParse::NotMine) {
            if (check == OptionParse::Refused)
                return std::nullopt;
        } else if (const OptionParse generated = parseGenerateOption(args, i, options.generate, error);
                   generated != OptionParse::NotMine) {
            if (generated == OptionParse::Refused)
                return std::nullopt;
        } else if (arg.startsWith(u"--")) {
            error = QStringLiteral("Unknown option %1.").arg(arg);
            return std::nullopt;
        } else {
            positional.push_back(arg);
        }
    }

    // The count of positional files decides the refusal. With --check, any count other than one is
    // refused here.
    if (const QString refusal = checkOptionsRefusal(options.check, positional.size()); !refusal.isEmpty()) {
        error = refusal;
        return std::nullopt;
    }
    // Without --check, exactly two files are needed: the design and the output.
    if (!options.check.requested && positional.size() != 2) {
        error = QStringLiteral("Give one design file and one output file.");
        return std::nullopt;
    }
    // positional[0] always exists here. Both paths above have required at least one file: one with
    // --check, two without.
    options.designPath = positional[0];
    if (!options.check.requested)
        options.outputPath = positional[1];
    // The generate options are checked against the kind of input the design path names, once the
    // design path is known.
    if (const QString refusal = generateOptionsRefusal(options.generate, inputKindOf(options.designPath));
        !refusal.isEmpty()) {
        error = refusal;
        return std::nullopt;
    }
    return options;
}

QString outputIsDesignRefusal(const ExportOptions& options)
{
    // The file itself, not its name, decides: the same device and inode
    // however the path reaches it. An output that does not exist yet is no
    // design.
    struct stat design {};
    struct stat output {};
    // If either path cannot be stat'ed, nothing is refused here. The most common case is an output
    // that does not exist yet, and a missing design is reported when it is loaded.
    if (::stat(QFile::encodeName(options.designPath).constData(), &design) != 0 ||
        ::stat(QFile::encodeName(options.outputPath).constData(), &output) != 0)
        return {};
    // Both the device and the inode must match, because inode numbers repeat across file systems.
    if (design.st_dev != output.st_dev || design.st_ino != output.st_ino)
        return {};
    return QStringLiteral("The output %1 is the design file %2 itself: writing the pattern there would replace the "
                          "design. Give another output file.")
        .arg(QDir::toNativeSeparators(options.outputPath), QDir::toNativeSeparators(options.designPath));
}

QString exportUsage()
{
    // The formats as the table has them: "svg|dxf|..." and "svg, dxf, ... or plt".
    const QStringList extensions = patternExtensions();
    const QString alternatives = extensions.join(u'|');
    // With svg, dxf and plt this gives "svg, dxf or plt". A single extension stands alone, and an
    // empty table gives an empty text.
    const QString listed = extensions.size() < 2
                               ? extensions.join(QString())
                               : extensions.mid(0, extensions.size() - 1).join(QStringLiteral(", ")) +
                                     QStringLiteral(" or ") + extensions.last();
    // The alternatives join every extension with bars, such as "svg|dxf|plt", and the model and
    // picture form adds vnl in front.
    return QStringLiteral("Usage: vornel-export DESIGN.vnl OUTPUT.(%1)\n").arg(alternatives) + QStringLiteral(
        "                     [--lines cut,mountain,valley] [--width N]\n"
        "                     [--paper A4|A3|Letter] [--margin MM] [--fit] [--flip]\n"
        "                     [--machine] [--folds score|perforate[=CUT,GAP]|none]\n"
        "                     [--folds-first]\n")
        + QStringLiteral("       vornel-export MODEL|PICTURE OUTPUT.(vnl|%1)\n").arg(alternatives) + QStringLiteral(
        "                     [--up x|y|z|-x|-y|-z] [--turn 0|90|180|270]\n"
        "                     [--model-width MM] [--step MM] [--bottom H] [--card WxH]\n"
        "                     [--no-stand] [--depth MM] [--invert] and the options above\n"
        "       vornel-export --check DESIGN.vnl|MODEL|PICTURE [--json] [--min-width MM]\n"
        "\n"
        "Writes the cutting pattern of a Vornel design. The format follows the output's\n")
        + QStringLiteral("extension (%1, in any case); a PDF is one page drawn\n").arg(listed) + QStringLiteral(
        "as the program prints it, a plt file is HPGL for a cutting machine.\n"
        "\n"
        "  --lines LIST  line types written, separated by commas, for every format\n"
        "                (default: cut,mountain,valley)\n"
        "  --width N     width of a BMP picture in pixels, 100 to 1600 (default 400);\n"
        "                the height follows from the card\n"
        "  --paper NAME  paper of a PDF: A4, A3 or Letter (default A4)\n"
        "  --margin MM   margin of a PDF page in millimetres, 5 to 50 (default 15)\n"
        "  --fit         scale a PDF's pattern to fill the paper inside the margins\n"
        "                (default: actual size)\n"
        "  --flip        mirror the pattern left to right, for every format\n")
        + machineOptionsUsage() + checkOptionsUsage() + generateOptionsUsage() + QStringLiteral(
        "  --help        show this text\n"
        "  --version     show the program's version\n"
        "\n"
        "Exit status: 0 when the pattern was written (with --check: when nothing ruins\n"
        "the card), 1 when the design, model or picture cannot be read or the output\n"
        "(standard output too) cannot be written, 2 for a wrong command line or an\n"
        "output that is the design file itself, 3 when --check found an error, 130\n"
        "when Ctrl+C (SIGINT) stopped it and 143 for SIGTERM; a stopped run leaves no\n"
        "output file and an earlier file at the path as it was. On a terminal,\n"
        "standard error shows how far the work has come.\n");
}
