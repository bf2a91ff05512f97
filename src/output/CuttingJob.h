#pragma once

#include "output/CutPaths.h"
#include "output/CuttingOptions.h"
#include "pattern/PatternLines.h"

#include <QString>

#include <cstddef>
#include <exception>
#include <vector>

class CardModel;

// The most dashes the perforated folds of one job may be cut into. Each
// dash is a path in memory and a line of the file; a million of them take
// some hundreds of megabytes on the way to the file, and no sheet needs
// more (a million dashes of 0.1 mm with gaps of 0.1 mm are 200 m of folds).
inline constexpr std::size_t kMaxPerforationDashes = 1'000'000;

// The folds of a job perforated as asked would take more dashes than
// kMaxPerforationDashes; nothing was planned.
class TooManyDashes : public std::exception {
public:
    explicit TooManyDashes(double dashes) : dashes(dashes) {}
    const char* what() const noexcept override { return "too many perforation dashes"; }
    double dashes;  // the dashes the folds would take
};

// Why the job is refused, in plain words that name the lengths asked for
// and the numbers (for callers that word it no better for their user).
QString tooManyDashesText(const CuttingOptions& options, double dashes);

// `text` with %1 and %2 the cut and the gap of the perforation, %3 the
// dashes it would take and %4 the limit, the counts with their thousands
// grouped ("3,456,789").
QString withDashCounts(const QString& text, const CuttingOptions& options, double dashes);

// How many dashes the folds among `segments` are cut into as `options` say
// (none unless they are perforated), counted without making them.
double perforationDashes(const std::vector<PatternSegment>& segments, const CuttingOptions& options);

// What a cutting machine is given: the pattern's lines as joined paths in
// cutting order, on the page of the pattern files (the sheet with a 5 mm
// border around it).
struct CuttingJob {
    double cardWidth = 0.0;
    double cardHeight = 0.0;
    // The page's lower left corner in sheet coordinates: where a plotter's
    // pen stands before it starts.
    Point2d home;
    // Cuts (with the dashes of perforated folds), then mountain and valley
    // folds scored, or the folds first when asked; each group in its order.
    std::vector<CutPath> paths;
    bool foldsFirst = false;  // the folds' paths come before the cuts
};

// The job of the model's last generated pattern: the lines of `lines` (its
// line types, mirrored when asked), the folds treated as `options` say.
// Throws TooManyDashes, before any dash is made, when the perforated folds
// would take more than kMaxPerforationDashes; reports its progress (and
// throws WorkCancelled when the watcher asks to stop) as it goes.
CuttingJob planCutting(const CardModel& model, const PatternLines& lines, const CuttingOptions& options);

// The same from the pattern's lines as collected for the other outputs.
CuttingJob planCutting(const std::vector<PatternSegment>& segments, double cardWidth, double cardHeight,
                       const CuttingOptions& options);

// The points of all the job's paths: the steps of writing it out.
std::size_t pointCount(const CuttingJob& job);

// The page's lower left corner of a card of this size, in sheet coordinates.
Point2d pageCorner(double cardWidth, double cardHeight);

// The pattern's lines in the order the outputs draw them.
std::vector<PatternSegment> collectedLines(const CardModel& model, const PatternLines& lines);
