#pragma once

#include "output/PatternExport.h"

// The pattern as a file for a cutting machine once the file is chosen: HPGL
// for a path ending in plt, the SVG with layers for one ending in svg (in any
// case); any other is refused with message 186. The options are asked after
// the file was found writable (the defaults where nobody asks); the pattern
// is generated right before it is written. `lines` limits and mirrors the
// lines as for every other format.
ExportOutcome exportForCuttingMachine(CardModel& model, const QString& path, UserInterface& ui,
                                      const PatternOutputQuestions& ask, const PatternLines& lines = {});
