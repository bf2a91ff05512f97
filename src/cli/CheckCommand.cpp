/*
 * Runs the design check from the command line. parseCheckOption reads --check, --json and
 * --min-width into CheckOptions, and checkOptionsRefusal rejects them when the number of files
 * does not fit. runCheck loads the design, making one from a model at the checked width, derives
 * its pattern, checks it and prints each finding as a text line or as one JSON document. The exit
 * status tells apart a failed read or write, a check that found an error, and a check without
 * errors.
 */
#include "pattern/PatternGeneration.h"
#include "cli/CheckCommand.h"

#include "check/DesignCheck.h"
#include "cli/InputDesign.h"
#include "cli/StandardOutput.h"
#include "designfile/DesignFile.h"
#include "model/AppState.h"
#include "model/CardModel.h"
#include "model/UserInterface.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace {

// Status for findings that could not be written. It stays apart from kCheckFoundErrors (3), which
// is returned when the check ran and found an error.
constexpr int kFailure = 1;

// The name of each kind on the command line and in JSON.
QString kindName(check::FindingKind kind)
{
    switch (kind) {
    case check::FindingKind::FallsOut:
        return QStringLiteral("falls-out");
    case check::FindingKind::Swings:
        return QStringLiteral("swings");
    case check::FindingKind::NotHeld:
        return QStringLiteral("not-held");
    case check::FindingKind::Protrudes:
        return QStringLiteral("protrudes");
    case check::FindingKind::TooThin:
        return QStringLiteral("too-thin");
    case check::FindingKind::Hidden:
        return QStringLiteral("hidden");
    case check::FindingKind::Flap:
        return QStringLiteral("flap");
    case check::FindingKind::HolesPaper:
        return QStringLiteral("hole-paper");
    }
    // Reached only for a value that no case names, which then gets an empty name.
    return {};
}

QString severityName(check::Severity severity)
{
    switch (severity) {
    case check::Severity::Error:
        return QStringLiteral("error");
    case check::Severity::Warning:
        return QStringLiteral("warning");
    case check::Severity::Note:
        // Note breaks to the single return after the switch, so every severity other than Error
        // and Warning is printed as note.
        break;
    }
    return QStringLiteral("note");
}

QString millimetres(double value)
{
    // No "-0.00" for a value that rounds to nothing.
    const double rounded = std::round(value * 100.0) / 100.0;
    // Rounds to hundredths: 1.006 gives 100.6, rounded to 101, so "1.01". A small negative value
    // such as -0.004 rounds to -0.0, which compares equal to 0.0 and prints as "0.00".
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'f', 2);
}

// "falls-out error box -29.12 -35.03 -18.40 -24.08 mm measure 0.00 mm": the
// box on the sheet (least x and y, then greatest) and the measure, in mm.
QString findingLine(const check::Finding& finding)
{
    // Every number passes through millimetres, so the box corners and the measure all carry two
    // decimals.
    const check::SheetBox& box = finding.where;
    return QStringLiteral("%1 %2 box %3 %4 %5 %6 mm measure %7 mm")
        .arg(kindName(finding.kind), severityName(finding.severity), millimetres(box.minX), millimetres(box.minY),
             millimetres(box.maxX), millimetres(box.maxY), millimetres(finding.measure));
}

double rounded(double value)
{
    // JSON values keep three decimals, one more than the text line: 0.12345 becomes 0.123.
    return std::round(value * 1000.0) / 1000.0;
}

QByteArray findingsJson(const QString& designPath, double minimumWidth, const std::vector<check::Finding>& findings)
{
    QJsonArray list;
    // Indexed by the severity's integer value, so each of Error, Warning and Note must convert to
    // 0, 1 or 2.
    int counts[3] = {0, 0, 0};
    for (const check::Finding& finding : findings) {
        ++counts[static_cast<int>(finding.severity)];
        QJsonArray pieces;
        for (std::size_t piece : finding.pieces)
            pieces.append(static_cast<qint64>(piece));
        QJsonObject entry{
            {QStringLiteral("kind"), kindName(finding.kind)},
            {QStringLiteral("severity"), severityName(finding.severity)},
            {QStringLiteral("box"), QJsonObject{{QStringLiteral("minX"), rounded(finding.where.minX)},
                                                {QStringLiteral("minY"), rounded(finding.where.minY)},
                                                {QStringLiteral("maxX"), rounded(finding.where.maxX)},
                                                {QStringLiteral("maxY"), rounded(finding.where.maxY)}}},
            {QStringLiteral("measure"), rounded(finding.measure)},
            {QStringLiteral("pieces"), pieces},
        };
        // When the finding names no face, the key is left out rather than written as null.
        if (finding.face)
            entry.insert(QStringLiteral("face"), static_cast<qint64>(*finding.face));
        list.append(entry);
    }
    const QJsonObject document{
        {QStringLiteral("design"), designPath},
        {QStringLiteral("minimumWidth"), minimumWidth},
        {QStringLiteral("errors"), counts[static_cast<int>(check::Severity::Error)]},
        {QStringLiteral("warnings"), counts[static_cast<int>(check::Severity::Warning)]},
        {QStringLiteral("notes"), counts[static_cast<int>(check::Severity::Note)]},
        {QStringLiteral("findings"), list},
    };
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

} // namespace

// Any other argument returns NotMine, so the caller can offer it to the next parser. --check alone
// does not set detailsGiven, because it is the option the details depend on.
OptionParse parseCheckOption(const QStringList& args, qsizetype& i, CheckOptions& options, QString& error)
{
    const QString& arg = args[i];
    if (arg == u"--check") {
        options.requested = true;
        return OptionParse::Taken;
    }
    if (arg == u"--json") {
        options.json = true;
        options.detailsGiven = true;
        return OptionParse::Taken;
    }
    if (arg != u"--min-width")
        return OptionParse::NotMine;
    QString value;
    // A missing value is refused with the error that takeOptionValue has set.
    if (!takeOptionValue(args, i, value, error))
        return OptionParse::Refused;
    bool ok = false;
    const double width = value.trimmed().toDouble(&ok);
    // The negated range test also refuses NaN, which fails both comparisons. A value below
    // kMinMinimumWidth, above kMaxMinimumWidth or not a number gets the same message.
    if (!ok || !(width >= check::CheckSettings::kMinMinimumWidth && width <= check::CheckSettings::kMaxMinimumWidth)) {
        error = QStringLiteral("--min-width: \"%1\" is no width: give the narrowest paper to cut, from %2 to %3 mm.")
                    .arg(value)
                    .arg(check::CheckSettings::kMinMinimumWidth)
                    .arg(check::CheckSettings::kMaxMinimumWidth);
        return OptionParse::Refused;
    }
    options.minimumWidth = width;
    options.detailsGiven = true;
    return OptionParse::Taken;
}

// The order matters. Two files with --check get the "writes no pattern" message before the general
// count test. Without --check, --json or --min-width are refused whatever the file count is.
QString checkOptionsRefusal(const CheckOptions& options, qsizetype designAndOutputFiles)
{
    if (options.requested && designAndOutputFiles == 2)
        return QStringLiteral("--check writes no pattern: give the design file alone, without an output file.");
    if (options.requested && designAndOutputFiles != 1)
        return QStringLiteral("--check: give one design file.");
    if (!options.requested && options.detailsGiven)
        return QStringLiteral("--json and --min-width go with --check.");
    return {};
}

QString checkOptionsUsage()
{
    return QStringLiteral(
        "  --check       check the design instead of writing its pattern: one line per\n"
        "                finding, \"KIND SEVERITY box MINX MINY MAXX MAXY mm measure M mm\",\n"
        "                the box on the sheet of the pattern; the kinds are falls-out and\n"
        "                protrudes (errors), swings, not-held, too-thin and hidden\n"
        "                (warnings), flap and hole-paper (notes: loose paper the\n"
        "                design asks for; the card stands with them);\n"
        "                the measure is how far a piece sticks out of the closed card\n"
        "                or the narrowest width of paper found, else 0\n"
        "  --json        with --check: the findings as one JSON document\n"
        "  --min-width MM  with --check: paper narrower than this is too thin to cut,\n"
        "                0.1 to 10 (default 1)\n");
}

int runCheck(const QString& designPath, const GenerateOptions& generate, const CheckOptions& options, UserInterface& ui,
             std::FILE* out)
{
    // The loader works on this app state, which lives only for this one check.
    AppState app;
    // A design made from a model is made for the width it is checked at.
    GenerateOptions madeFor = generate;
    madeFor.minimumWidth = options.minimumWidth;
    InputDesign input = loadInputDesign(designPath, madeFor, app, ui);
    // The loader has already told the user why, so its status is passed on unchanged.
    if (!input.model)
        return input.exitStatus;
    const std::unique_ptr<CardModel> model = std::move(input.model);
    // The pattern is derived before checkDesign is called, in the order the header gives: read,
    // derive, check, print.
    generatePattern(*model);
    const std::vector<check::Finding> findings = check::checkDesign(*model, {options.minimumWidth});

    // Cleared before writing, so that an errno left over from loading or checking is not what
    // follows the writes.
    errno = 0;
    if (options.json) {
        // The JSON document is written as one string. Without --json, each finding is one line,
        // and an empty finding list writes nothing.
        std::fputs(findingsJson(designPath, options.minimumWidth, findings).constData(), out);
    } else {
        for (const check::Finding& finding : findings)
            std::fprintf(out, "%s\n", findingLine(finding).toUtf8().constData());
    }
    // Findings lost on the way are no check passed.
    if (QString reason; !everythingArrived(out, reason)) {
        ui.showMessage(QStringLiteral("The findings could not be written to standard output: %1").arg(reason));
        return kFailure;
    }
    // Only errors change the status: warnings and notes alone still give 0.
    const bool ruined = std::any_of(findings.begin(), findings.end(),
                                    [](const check::Finding& f) { return f.severity == check::Severity::Error; });
    return ruined ? kCheckFoundErrors : 0;
}
