/*
 * Reads the exporter's options for cutting-machine files (--machine, --folds and --folds-first)
 * into MachineOptions. machineOptionsRefusal then checks them against the output path's format.
 * Only a format marked as for a cutting machine takes them. The file also words the refusal for
 * too many perforation dashes and gives the usage lines.
 */
#include "cli/MachineOptions.h"

#include "output/CuttingJob.h"
#include "output/PatternFormats.h"

namespace {

QString perforationRange()
{
    return QStringLiteral("%1 to %2 mm").arg(kMinPerforationLength).arg(kMaxPerforationLength);
}

// "score", "none", "perforate" or "perforate=CUT,GAP".
bool parseFolds(const QString& value, CuttingOptions& cutting, QString& error)
{
    // The word before any '=' is trimmed and lowered, so "Perforate=1,2" is read; "score=1" has
    // lengths and so falls through to the unknown-value refusal.
    const QString word = value.section(u'=', 0, 0).trimmed().toLower();
    const bool hasLengths = value.contains(u'=');
    if ((word == u"score" || word == u"none") && !hasLengths) {
        cutting.folds = word == u"score" ? FoldTreatment::Score : FoldTreatment::None;
        return true;
    }
    if (word != u"perforate") {
        error = QStringLiteral("--folds: unknown value \"%1\": use score, perforate[=CUT,GAP] or none.").arg(value);
        return false;
    }
    // Plain "perforate" keeps whatever cut and gap lengths `cutting` already holds.
    cutting.folds = FoldTreatment::Perforate;
    if (!hasLengths)
        return true;
    // Everything after the first '=' is split on commas, so "perforate=2,1.5" gives cut 2 and gap
    // 1.5, while "perforate=2" or "perforate=1,2,3" fail the count of two.
    const QStringList lengths = value.section(u'=', 1).split(u',');
    bool cutOk = false;
    bool gapOk = false;
    const double cut = lengths.value(0).trimmed().toDouble(&cutOk);
    const double gap = lengths.value(1).trimmed().toDouble(&gapOk);
    if (lengths.size() != 2 || !cutOk || !gapOk || !isPerforationLength(cut) || !isPerforationLength(gap)) {
        error = QStringLiteral("--folds: \"%1\" is no perforation: give perforate=CUT,GAP, the length of each cut "
                               "and of each gap from %2.")
                    .arg(value, perforationRange());
        return false;
    }
    cutting.perforationCut = cut;
    cutting.perforationGap = gap;
    return true;
}

} // namespace

OptionParse parseMachineOption(const QStringList& args, qsizetype& i, MachineOptions& options, QString& error)
{
    const QString& arg = args[i];
    if (arg == u"--machine") {
        options.machineSvg = true;
        return OptionParse::Taken;
    }
    if (arg == u"--folds-first") {
        options.cutting.foldsFirst = true;
        options.foldsGiven = true;
        return OptionParse::Taken;
    }
    // Both "--folds VALUE" and "--folds=VALUE".
    QString value;
    if (arg == u"--folds") {
        if (!takeOptionValue(args, i, value, error))
            return OptionParse::Refused;
    } else if (arg.startsWith(u"--folds=")) {
        // Skips the eight characters of "--folds=", so "--folds=none" yields "none".
        value = arg.mid(8);
    } else {
        return OptionParse::NotMine;
    }
    // Set before the value is parsed, so it stands even for a refused value.
    options.foldsGiven = true;
    return parseFolds(value, options.cutting, error) ? OptionParse::Taken : OptionParse::Refused;
}

// Without a known format for the path, the output counts as not for a cutting machine; --machine
// is checked before the folds' options, so its own message wins.
QString machineOptionsRefusal(const MachineOptions& options, const QString& outputPath)
{
    const PatternFormatInfo* format = patternFormatInfo(patternFormatForPath(outputPath, options.machineSvg));
    const bool forMachine = format && format->forCuttingMachine;
    if (options.machineSvg && !forMachine)
        return QStringLiteral("--machine: the file for a cutting machine is an svg (or plt) output.");
    if (options.foldsGiven && !forMachine)
        return QStringLiteral("--folds and --folds-first are for files for cutting machines: a plt output, or an "
                              "svg output with --machine.");
    return {};
}

// The text's placeholders are left for withDashCounts to fill from `options` and `dashes`.
QString tooManyDashesRefusal(const CuttingOptions& options, double dashes)
{
    return withDashCounts(QStringLiteral("--folds perforate=%1,%2 would cut %3 dashes; at most %4 are cut in one "
                                         "file: give longer cuts or gaps."),
                          options, dashes);
}

QString machineOptionsUsage()
{
    return QStringLiteral(
        "  --machine     write an svg output for a cutting machine or laser: Inkscape\n"
        "                layers Cut, Mountain and Valley, lines joined into continuous\n"
        "                paths, cuts inside a piece before the outline around them\n"
        "                (a plt output, HPGL, is always written this way)\n"
        "  --folds HOW   folds in a file for a cutting machine: score (their own\n"
        "                layers and pens, the default), perforate[=CUT,GAP] (cut as\n"
        "                dashes CUT mm long with GAP mm between, 1,1 by default;\n"
        "                mountain dashes twice as long; at most 1,000,000 dashes\n"
        "                in a file), or none\n"
        "  --folds-first score or perforate the folds before the cuts\n");
}
