#pragma once

// Pieces shared by the readers of the design file formats.

#include "model/CardModel.h"

#include <QCoreApplication>
#include <QString>

#include <cmath>
#include <optional>
#include <string_view>

class UserInterface;

namespace designfile {

// A picture as a design file names it. The picture file is loaded only once
// the whole design has been read, so a damaged file never shows messages
// about its pictures.
struct StoredImage {
    bool present = false;
    QString path;
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

struct StoredImages {
    StoredImage front;
    StoredImage top;
};

// The card sheet is the first vertical and the first horizontal face at
// offset 0 of a file; faces read later at 0 are ordinary faces.
class BaseSheetRule {
public:
    void apply(Face& face)
    {
        if (std::fabs(face.offset) >= 1e-5)
            return;
        bool& found = face.kind == PlaneKind::Horizontal ? horizontalFound_ : verticalFound_;
        if (!found) {
            face.isBaseSheet = true;
            found = true;
        }
    }

private:
    bool horizontalFound_ = false;
    bool verticalFound_ = false;
};

// A grid the model can snap to: grid snapping divides by it.
inline bool isUsableGrid(double grid)
{
    return std::isfinite(grid) && grid > 0.0;
}

// Why a reading failed, in words for the user: the first fault found.
struct ReadFailure {
    static constexpr const char* kEndsEarly = QT_TRANSLATE_NOOP("DesignFile", "the file ends too early (it is cut short)");

    // Always false, so a reader can `return fail(...)`. The reason is one
    // of the texts marked for translation in the "DesignFile" context.
    bool fail(const char* why)
    {
        if (reason.isEmpty())
            reason = QCoreApplication::translate("DesignFile", why);
        return false;
    }

    // Whether the design is still within the readers' limits: `beyond` is
    // the reason when it is not (see DesignTally), kept unless a fault was
    // found before.
    bool withinBounds(const std::optional<QString>& beyond)
    {
        if (beyond && reason.isEmpty())
            reason = *beyond;
        return !beyond;
    }

    QString reason;
};

enum class TextReadResult {
    Read,
    Failed,
    IsVersion4  // the header names version 4: read the file as binary instead
};

// The readers fill the model with the faces as stored; they are tessellated
// once the whole design is known to be within bounds.

// Versions 2 and 3 (and text files without a version): fills the empty model
// with the card size, the grid and the faces. Shows the version messages.
// On failure `failure` says why, in words for the user.
TextReadResult readTextDesign(std::string_view file, CardModel& model, StoredImages& images, UserInterface& ui,
                              QString& failure);

// Version 4: fills the empty model; false for a truncated or damaged file,
// with `failure` saying why.
bool readBinaryDesign(std::string_view file, CardModel& model, StoredImages& images, QString& failure);

} // namespace designfile
