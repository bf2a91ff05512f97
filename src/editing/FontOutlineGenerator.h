#pragma once

#include "editing/GlyphOutline.h"
#include "model/Geometry.h"

#include <QString>

#include <compare>
#include <cstddef>
#include <memory>
#include <vector>

class CardModel;
class EditorState;

// How a text is to stand. Without the strip the letters stand on the base as
// they are, their insides cut free and left lying on it.
class Face;
struct StandingTextParts;

struct TextStandChoice {
    // Joined at their feet by a strip that folds to the base, held upright
    // by a top that folds to the back (editing/StandingText.h); only in
    // front of the back.
    bool onStrip = false;
    // On a strip: the letters without their holes, or with their insides
    // cut out, to drop out of the card through the holes.
    bool fillInsides = true;
    // On a strip: the narrowest paper (mm) the card may have; thinner
    // strokes and top paper are made wide enough to cut.
    double minimumWidth = 1.0;
};

// Turns a line of text into faces of the design: each letter stands on the
// base at the depth of the edit plane, the holes of the letters (the inside
// of an o) lie flat on the base, and the text ends up centred across the
// card and selected. Lives for one Input Text Shape command.
class CFontOutlineGenerator {
public:
    enum class Outcome {
        Done,
        // The font gave no outline for a character: the text stops before
        // it, and what was made of the characters before it stays, centred
        // and selected like a whole text.
        GlyphMissing,
    };

    // `segmentLength` (mm) is the shortest step along a curve.
    CFontOutlineGenerator(QString text, GlyphSource& glyphs, EditorState& editor, double segmentLength,
                          TextStandChoice stand = {});
    virtual ~CFontOutlineGenerator() = default;

    // Adds the faces of the whole text, selected. Takes no snapshot: the
    // command takes one for the whole text.
    Outcome generate();
    // Adds the faces of one glyph whose origin lies `penX` along the fold,
    // marked selected but not collected, and without deriving the structure.
    // Leaves the edit plane horizontal and the mode Select Faces.
    void addGlyph(const GlyphOutline& outline, double penX);
    // The contour as a polygon: lines as they are, every curve piece
    // sampled in steps of t = 0.01, keeping a sample once it lies
    // `segmentLength` from the last point kept; the on-curve points are
    // kept too. Points may repeat (the start of a line run repeats the end
    // of the run before it); the faces keep them.
    std::vector<Point2d> flatten(const OutlineContour& contour) const;

private:
    struct PlacedGlyph;
    // The letters on their strip under their top, earlier in the design than
    // the letters so that the letters win the paper they share on the sheet;
    // `centring` is how far along the fold the whole text moves at the end.
    void addStandingText(const std::vector<PlacedGlyph>& glyphs, double centring);
    // The faces of the strip, the top, the bridges, the paper given to the
    // letters and the letters (with their insides, as the user chose).
    std::vector<std::unique_ptr<Face>> standingTextFaces(const StandingTextParts& parts,
                                                         const std::vector<std::vector<Point2d>>& outlines,
                                                         const std::vector<std::vector<Point2d>>& insides) const;
    // What the design check finds of faces tried alone on a card.
    struct TrialOutcome {
        std::size_t errors = 0;
        std::size_t warnings = 0;
        bool stands() const { return errors == 0 && warnings == 0; }
        friend auto operator<=>(const TrialOutcome&, const TrialOutcome&) = default;
    };
    // The faces alone on a card of this size, moved by `centring` along the
    // fold, checked: they stand when the check finds no error and no
    // warning (paper narrower than the minimum width among them).
    TrialOutcome trial(const std::vector<std::unique_ptr<Face>>& faces, double centring) const;
    // A face of the given plane with the outline (sheet coordinates) and
    // holes, turned the way drawn faces run.
    static std::unique_ptr<Face> sheetFace(PlaneKind kind, double offset, std::vector<Point2d> outline,
                                           const std::vector<std::vector<Point2d>>& holes = {});

    QString text_;
    GlyphSource& glyphs_;
    EditorState& editor_;
    CardModel& model_;
    double segmentLength_;
    TextStandChoice stand_;
};
