/*
 * Turns the pattern's lines into a cutting job. The perforation dash count is checked against the
 * limit first. Cuts are then joined into paths, and folds are joined, perforated or dropped as the
 * options say. Each group is ordered by nearness, with the pen carried from one group into the
 * next.
 */
#include "output/CuttingJob.h"

#include "model/CardModel.h"
#include "output/CuttingOrder.h"
#include "output/CuttingProgress.h"
#include "output/Perforation.h"
#include "pattern/EdgeDataHolder.h"

#include <QLocale>

#include <iterator>

namespace {

std::vector<PatternSegment> linesOfType(const std::vector<PatternSegment>& segments, LineType type)
{
    std::vector<PatternSegment> chosen;
    for (const PatternSegment& s : segments)
        if (s.lineType == type)
            chosen.push_back(s);
    return chosen;
}

void append(std::vector<CutPath>& to, std::vector<CutPath> more)
{
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

// Cut lines take no dashes; each fold is counted with the lengths of its own type, the same
// lengths planCutting later perforates it with.
double perforationDashes(const std::vector<PatternSegment>& segments, const CuttingOptions& options)
{
    if (options.folds != FoldTreatment::Perforate)
        return 0.0;
    double dashes = 0.0;
    for (const PatternSegment& s : segments) {
        if (s.lineType == CutLine)
            continue;
        const PerforationLengths lengths = perforationLengths(options, s.lineType);
        dashes += perforationDashCount(s, lengths.cut, lengths.gap);
    }
    return dashes;
}

QString withDashCounts(const QString& text, const CuttingOptions& options, double dashes)
{
    const QLocale english(QLocale::English);
    // Cut and gap go in as plain numbers, while both counts are rounded to whole numbers in the
    // English locale, so their grouping does not follow the user's locale.
    return text.arg(options.perforationCut)
        .arg(options.perforationGap)
        .arg(english.toString(dashes, 'f', 0), english.toString(static_cast<double>(kMaxPerforationDashes), 'f', 0));
}

QString tooManyDashesText(const CuttingOptions& options, double dashes)
{
    return withDashCounts(QStringLiteral("Folds perforated with cuts of %1 mm and gaps of %2 mm would take %3 cuts; "
                                         "at most %4 are made. Choose longer cuts or gaps."),
                          options, dashes);
}

std::size_t pointCount(const CuttingJob& job)
{
    std::size_t count = 0;
    for (const CutPath& path : job.paths)
        count += path.points.size();
    return count;
}

Point2d pageCorner(double cardWidth, double cardHeight)
{
    // The corner lies five millimetres beyond the sheet's left and lower sides: a card 200 by 300
    // mm gives (-105, -305).
    return {-cardWidth * 0.5 - 5, -cardHeight - 5};
}

std::vector<PatternSegment> collectedLines(const CardModel& model, const PatternLines& lines)
{
    // Each segment is copied out of the holder, so the list outlives it.
    CEdgeDataHolder holder;
    holder.collectFromModel(model, lines);
    std::vector<PatternSegment> segments;
    segments.reserve(holder.segments().size());
    for (const auto& s : holder.segments())
        segments.push_back(*s);
    return segments;
}

CuttingJob planCutting(const CardModel& model, const PatternLines& lines, const CuttingOptions& options)
{
    return planCutting(collectedLines(model, lines), model.cardWidth, model.cardHeight, options);
}

CuttingJob planCutting(const std::vector<PatternSegment>& segments, double cardWidth, double cardHeight,
                       const CuttingOptions& options)
{
    // Refused before memory is spent on the dashes.
    if (const double dashes = perforationDashes(segments, options); dashes > static_cast<double>(kMaxPerforationDashes))
        throw TooManyDashes(dashes);
    // Paths start empty; the home corner is also where the pen starts when the groups are ordered
    // below.
    CuttingJob job{cardWidth, cardHeight, pageCorner(cardWidth, cardHeight), {}, options.foldsFirst};

    // Cut lines are always joined; only the folds depend on options.folds.
    std::vector<CutPath> cuts = joinSegments(linesOfType(segments, CutLine));
    std::vector<CutPath> perforations;
    std::vector<CutPath> mountains;
    std::vector<CutPath> valleys;
    switch (options.folds) {
    case FoldTreatment::Score:
        mountains = joinSegments(linesOfType(segments, MountainLine));
        valleys = joinSegments(linesOfType(segments, ValleyLine));
        break;
    case FoldTreatment::Perforate: {
        // Progress counts segments, and each fold's dashes are added as small steps, since one
        // long fold may yield many dashes.
        CuttingProgress progress(segments.size());
        for (std::size_t i = 0; i < segments.size(); ++i) {
            progress.itemsDone(i);
            const PatternSegment& s = segments[i];
            if (s.lineType == CutLine)
                continue;
            const PerforationLengths lengths = perforationLengths(options, s.lineType);
            // Each fold line is perforated on its own; its dashes stay separate paths and are not
            // passed through joinSegments.
            std::vector<CutPath> dashes = perforate(s, lengths.cut, lengths.gap);
            progress.smallSteps(dashes.size());
            append(perforations, std::move(dashes));
        }
        break;
    }
    // The folds are left out, so only the cuts reach the job.
    case FoldTreatment::None:
        break;
    }

    // Each group starts where the pen stopped after the one before.
    Point2d pen = job.home;
    if (options.foldsFirst) {
        // Dashes are cuts inside the outline and come before it either
        // way; asked first, they come before every other cut too.
        append(job.paths, orderPaths(std::move(perforations), pen));
        append(job.paths, orderPaths(std::move(mountains), pen));
        append(job.paths, orderPaths(std::move(valleys), pen));
        append(job.paths, orderPaths(std::move(cuts), pen));
    } else {
        // Dashes join the cuts before ordering so that orderPaths, which cuts whatever lies inside
        // a path before that path, can put them ahead of the outline around them.
        append(cuts, std::move(perforations));
        append(job.paths, orderPaths(std::move(cuts), pen));
        append(job.paths, orderPaths(std::move(mountains), pen));
        append(job.paths, orderPaths(std::move(valleys), pen));
    }
    return job;
}
