#pragma once

#include <cstddef>
#include <optional>
#include <vector>

class CardModel;

// Whether the card will stand once cut and folded: pieces that fall out,
// swing on one fold or are not held in shape, pieces that stick out of the
// closed card, paper too thin to cut and faces that later faces hide; and,
// as notes, the loose paper the design asks for (flaps in openings, the
// paper of holes). A pure function of the design, the derived pieces and
// the pattern made from them.
namespace check {

enum class FindingKind {
    FallsOut,   // nothing folds the group of pieces to the card
    Swings,     // the group's folds to the rest all lie on one line
    NotHeld,    // joined on more than one line, yet free to shift
    Protrudes,  // sticks out of the closed card
    TooThin,    // paper narrower than the minimum width
    Hidden,     // a design face left no paper (or a sliver) to later faces
    Flap,       // swings on one fold inside an opening, as a door or window
    HolesPaper, // falls out, being the paper of a hole of a design face
};

enum class Severity { Error, Warning, Note };

// The severity each kind of finding has: what ruins the card is an error;
// what the design asks for is a note, and the card stands with it.
Severity severityOf(FindingKind kind);

// A box on the sheet of the pattern, in mm (the pattern's own coordinates).
struct SheetBox {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;

    friend bool operator==(const SheetBox&, const SheetBox&) = default;
};

struct Finding {
    FindingKind kind = FindingKind::FallsOut;
    Severity severity = Severity::Error;
    // Indices into the model's `derivedFaces` of the pieces it concerns
    // (none for a face that kept no paper).
    std::vector<std::size_t> pieces;
    // The index into the model's `designFaces` of the face it concerns
    // (Hidden); none for the other kinds.
    std::optional<std::size_t> face;
    SheetBox where;
    // In mm: how far a piece sticks out (Protrudes), the narrowest width
    // found (TooThin); 0 for the other kinds.
    double measure = 0.0;
};

struct CheckSettings {
    // Paper narrower than this (mm) is reported as too thin to cut.
    double minimumWidth = 1.0;
    static constexpr double kMinMinimumWidth = 0.1;
    static constexpr double kMaxMinimumWidth = 10.0;
};

class ThinPaperMemo;
class HiddenFaceMemo;

// The findings for the model's derived pieces and their last generated
// pattern (call `generatePattern` first), errors first, then warnings, then
// notes, each group of pieces reported once. The memos (check/ThinPaperMemo.h,
// check/HiddenFaceMemo.h) spare the search for thin paper in the pieces, and
// the decision on hidden faces, unchanged since the check they were last
// given to; the findings are the same with them or without.
std::vector<Finding> checkDesign(const CardModel& model, const CheckSettings& settings = {},
                                 ThinPaperMemo* memo = nullptr, HiddenFaceMemo* hiddenMemo = nullptr);

} // namespace check
