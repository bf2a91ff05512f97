#include "cli/ExportOptions.h"

#include "output/PatternBitmap.h"
#include "pattern/EdgeDataHolder.h"

namespace {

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

} // namespace

std::optional<ExportOptions> parseExportOptions(const QStringList& args, QString& error)
{
    ExportOptions options;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const auto takeValue = [&](QString& value) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("%1 needs a value.").arg(arg);
                return false;
            }
            value = args[++i];
            return true;
        };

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
        } else if (arg == u"--lines") {
            QString value;
            if (!takeValue(value))
                return std::nullopt;
            const auto filter = parseLineSet(value, error);
            if (!filter)
                return std::nullopt;
            options.lineFilter = *filter;
        } else if (arg == u"--width") {
            QString value;
            if (!takeValue(value))
                return std::nullopt;
            bool ok = false;
            const int width = value.toInt(&ok);
            if (!ok || width < kMinBitmapWidth || width > kMaxBitmapWidth) {
                error = QStringLiteral("Please enter an integer between %1 and %2.")
                            .arg(kMinBitmapWidth)
                            .arg(kMaxBitmapWidth);
                return std::nullopt;
            }
            options.bitmapWidth = width;
        } else if (arg.startsWith(u"--")) {
            error = QStringLiteral("Unknown option %1.").arg(arg);
            return std::nullopt;
        } else {
            positional.push_back(arg);
        }
    }

    if (positional.size() != 2) {
        error = QStringLiteral("Give one design file and one output file.");
        return std::nullopt;
    }
    options.designPath = positional[0];
    options.outputPath = positional[1];
    return options;
}

QString exportUsage()
{
    return QStringLiteral(
        "Usage: vornel-export DESIGN.vnl OUTPUT.(svg|dxf|eps|bmp) [--lines cut,mountain,valley]\n"
        "                     [--width N] [--flip]\n"
        "\n"
        "Writes the cutting pattern of a Vornel design. The format follows the output's\n"
        "extension (svg, dxf, eps or bmp, in any case).\n"
        "\n"
        "  --lines LIST  line types written, separated by commas, for every format\n"
        "                (default: cut,mountain,valley)\n"
        "  --width N     width of a BMP picture in pixels, 100 to 1600 (default 400);\n"
        "                the height follows from the card\n"
        "  --flip        mirror the pattern left to right, for every format\n"
        "  --help        show this text\n"
        "  --version     show the program's version\n"
        "\n"
        "Exit status: 0 when the pattern was written, 1 when the design cannot be read or\n"
        "the output cannot be written, 2 for a wrong command line.\n");
}
