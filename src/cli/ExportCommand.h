#pragma once

#include "cli/ExportOptions.h"

class UserInterface;

// Reads the design, derives its structure and pattern and writes the pattern
// in the format the output's extension names. Returns the exit status.
int runExport(const ExportOptions& options, UserInterface& ui);
