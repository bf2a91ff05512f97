#pragma once

#include "cli/GenerateOptions.h"
#include "model/CardModel.h"

#include <memory>

class UserInterface;

struct InputDesign {
    std::unique_ptr<CardModel> model;  // none when it cannot be had
    int exitStatus = 0;                // then: 1 for the file, 2 for an option's value
};

// The design the exporter works on, its pieces derived: read from a design
// file, or made from a 3D model or a depth picture on a new card, as the
// input's extension says. When it cannot be had, the user is told why: a
// file that cannot be read or makes nothing is named, a bottom cut that
// leaves nothing is an option's bad value.
InputDesign loadInputDesign(const QString& path, const GenerateOptions& options, AppState& app, UserInterface& ui);
