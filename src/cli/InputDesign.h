#pragma once

#include "cli/GenerateOptions.h"
#include "model/CardModel.h"

#include <memory>

class UserInterface;

// The design the exporter works on, its pieces derived: read from a design
// file, or made from a 3D model or a depth picture on a new card, as the
// input's extension says. Nothing, after telling the user why, when it
// cannot be had.
std::unique_ptr<CardModel> loadInputDesign(const QString& path, const GenerateOptions& options, AppState& app,
                                           UserInterface& ui);
