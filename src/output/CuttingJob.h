#pragma once

#include "output/CutPaths.h"
#include "output/CuttingOptions.h"
#include "pattern/EdgeDataHolder.h"

#include <vector>

class CardModel;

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
CuttingJob planCutting(const CardModel& model, const PatternLines& lines, const CuttingOptions& options);

// The same from the pattern's lines as collected for the other outputs.
CuttingJob planCutting(const std::vector<PatternSegment>& segments, double cardWidth, double cardHeight,
                       const CuttingOptions& options);

// The page's lower left corner of a card of this size, in sheet coordinates.
Point2d pageCorner(double cardWidth, double cardHeight);

// The pattern's lines in the order the outputs draw them.
std::vector<PatternSegment> collectedLines(const CardModel& model, const PatternLines& lines);
