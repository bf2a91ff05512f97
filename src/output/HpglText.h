#pragma once

#include "output/CuttingJob.h"

#include <string>

// HPGL plotter units to the millimetre.
inline constexpr int kHpglUnitsPerMm = 40;

// The cutting job as HPGL for cutters and plotters that read it directly:
// "IN;" and absolute plotting, pen 1 for cuts (the dashes of perforated
// folds too), pen 2 for mountain and pen 3 for valley folds, each path
// one pen-up move to its start and one pen-down run through its points, in
// the job's order; the pen is put away at the end.
std::string hpglText(const CuttingJob& job);
