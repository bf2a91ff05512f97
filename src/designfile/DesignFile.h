#pragma once

// The program's own design file (".vnl"). Designs are written as version 4
// (four text lines, then little-endian binary records); the older all-text
// versions 2 and 3 are read as well.

#include "model/AppState.h"
#include "model/CardModel.h"

#include <QString>

#include <memory>

class UserInterface;

// Reads a design file of any accepted version into a new model: structure
// rebuilt, edit plane vertical at depth 0, empty history, `mirrorEdit` false.
// Pictures the file names are loaded (a missing one is reported and left
// out). On failure shows the version message if there is one and then
// message 157, with "PATH: reason" as its details, and returns nothing; the
// caller's model and `app` stay as they were. Reading watched work (see
// WorkProgress.h) may be stopped: WorkCancelled then leaves the same way,
// without a message.
std::unique_ptr<CardModel> readDesign(const QString& path, AppState& app, UserInterface& ui);

// Writes the model as version 4. Returns false after showing message 157,
// with "PATH: reason" as its details, when the file cannot be written; a
// failed write leaves any earlier file at `path` as it was. A picture whose
// path is too long to be stored is left out of the file, with a message
// saying so. Watched work may be stopped until the earlier file is
// replaced: WorkCancelled then leaves, without a message, and the earlier
// file stays as it was.
bool writeDesign(const CardModel& model, const QString& path, UserInterface& ui);
