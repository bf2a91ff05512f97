// Text shapes: glyph outlines flattened into faces of the design.

#include "editing/FacesFromOutlines.h"
#include "editing/FaceOperations.h"
#include "editing/FontOutlineGenerator.h"

#include "editing/SegmentIntersection.h"
#include "editing/StandingText.h"
#include "editing/EditorState.h"
#include "check/LiveDesignCheck.h"
#include "geometry/Clipping.h"
#include "model/CardModel.h"
#include "structure/StructureDerivation.h"

#include <QList>

#include <algorithm>
#include <optional>
#include <cmath>

namespace {

constexpr int kSamplesPerPiece = 100;  // t = 0.01 ... 0.99 within a piece
// Letters made bolder to be cut are tried a little bolder still (mm) when
// their paper comes out too thin all the same.
constexpr double kExtraBoldness = 0.05;
// How many ways of widening a text is tried in at most, shared among its
// letters, and at least.
constexpr std::size_t kTrialLetters = 24;
constexpr std::size_t kLeastTrials = 3;

// Far above and to the right of any glyph (an em is at most 267 pixels).
constexpr double kFarAway = 1000.0;

Point2d midpoint(const Point2d& a, const Point2d& b)
{
    return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5};
}

Point2d quadraticAt(const Point2d& p0, const Point2d& c, const Point2d& p1, double t)
{
    const double s = 1.0 - t;
    return {s * s * p0.x + 2 * s * t * c.x + t * t * p1.x, s * s * p0.y + 2 * s * t * c.y + t * t * p1.y};
}

Point2d cubicAt(const Point2d& p0, const Point2d& c0, const Point2d& c1, const Point2d& p1, double t)
{
    const double s = 1.0 - t;
    const double a = s * s * s;
    const double b = 3 * s * s * t;
    const double c = 3 * s * t * t;
    const double d = t * t * t;
    return {a * p0.x + b * c0.x + c * c1.x + d * p1.x, a * p0.y + b * c0.y + c * c1.y + d * p1.y};
}

// Appends the points of one contour, keeping a curve sample only once it
// lies a segment length from the last point kept: short letters stay light,
// long curves stay smooth.
class ContourBuilder {
public:
    ContourBuilder(std::vector<Point2d>& out, double segmentLength) : out_(out), segmentLength_(segmentLength) {}

    // `work` is the point the record starts from followed by its points.
    void addRecord(OutlineRecord::Type type, const std::vector<Point2d>& work)
    {
        if (type == OutlineRecord::Type::Line || work.size() < 3) {
            out_.insert(out_.end(), work.begin(), work.end());
            return;
        }
        last_ = work.front();
        if (type == OutlineRecord::Type::Conic)
            addQuadraticRun(work);
        else
            addCubicRun(work);
    }

private:
    // A run of off-curve points is a chain of quadratic pieces joined at the
    // midpoints between them; flattening the run as one curve of high
    // degree would pull the letter away from its outline.
    void addQuadraticRun(const std::vector<Point2d>& work)
    {
        const std::size_t lastControl = work.size() - 2;
        Point2d from = work.front();
        for (std::size_t i = 1; i <= lastControl; ++i) {
            const Point2d to = i == lastControl ? work.back() : midpoint(work[i], work[i + 1]);
            addPiece([&](double t) { return quadraticAt(from, work[i], to, t); }, to);
            from = to;
        }
    }

    void addCubicRun(const std::vector<Point2d>& work)
    {
        Point2d from = work.front();
        std::size_t i = 1;
        for (; i + 2 < work.size(); i += 3) {
            const Point2d to = work[i + 2];
            addPiece([&](double t) { return cubicAt(from, work[i], work[i + 1], to, t); }, to);
            from = to;
        }
        // A short run at the end: one control point makes a quadratic piece,
        // none a straight side.
        if (i + 1 < work.size())
            addPiece([&](double t) { return quadraticAt(from, work[i], work[i + 1], t); }, work[i + 1]);
        else if (i < work.size())
            keep(work[i]);
    }

    template <class Curve>
    void addPiece(const Curve& curve, const Point2d& end)
    {
        for (int k = 1; k < kSamplesPerPiece; ++k) {
            const Point2d p = curve(static_cast<double>(k) / kSamplesPerPiece);
            if (std::hypot(p.x - last_.x, p.y - last_.y) >= segmentLength_)
                keep(p);
        }
        // The on-curve points are where the font puts its extremes and
        // joins; the letter passes through them exactly.
        keep(end);
    }

    void keep(const Point2d& p)
    {
        out_.push_back(p);
        last_ = p;
    }

    std::vector<Point2d>& out_;
    double segmentLength_;
    Point2d last_;
};

// Whether the contour lies inside an odd number of the others: the ray from
// its top point up to the far right crosses their sides an odd number of
// times.
bool isHole(const std::vector<std::vector<Point2d>>& contours, std::size_t index)
{
    const std::vector<Point2d>& contour = contours[index];
    if (contour.empty())
        return false;
    Point2d top = contour.front();
    for (const Point2d& p : contour)
        if (p.y > top.y)
            top = p;
    const Point2d far{top.x + kFarAway, kFarAway};

    int crossings = 0;
    for (std::size_t other = 0; other < contours.size(); ++other) {
        if (other == index)
            continue;
        const std::vector<Point2d>& sides = contours[other];
        for (std::size_t i = 0; i < sides.size(); ++i) {
            const Point2d& a = sides[i];
            const Point2d& b = sides[(i + 1) % sides.size()];
            if (segmentsIntersect(top, far, a, b, false))
                ++crossings;
        }
    }
    return crossings % 2 == 1;
}

// The outline a hole belongs to: the smallest that holds it.
std::size_t outlineAround(const std::vector<Point2d>& hole, const std::vector<std::vector<Point2d>>& outlines)
{
    const geom::Polygon inner(hole);
    std::size_t around = outlines.size();
    double smallest = 0.0;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const double size = std::fabs(geom::signedArea(outlines[i]));
        if ((around == outlines.size() || size < smallest) && geom::liesInside(inner, geom::Polygon(outlines[i]))) {
            around = i;
            smallest = size;
        }
    }
    return around;
}

std::vector<Point2d> rectangle(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Outlines grown and insides shrunk by `boldness` mm alike; letters that
// then touch become one.
void makeBolder(std::vector<std::vector<Point2d>>& outlines, std::vector<std::vector<Point2d>>& insides,
                double boldness)
{
    geom::Polygons letters;
    for (const auto& outline : outlines) {
        geom::Polygons one;
        one.add(outline, false);
        letters = geom::unite(letters, one);
    }
    geom::Polygons holes;
    for (const auto& inside : insides)
        holes.add(inside, false);
    letters = geom::grown(geom::difference(letters, holes), boldness);
    outlines.clear();
    insides.clear();
    for (const auto& loop : letters)
        (loop->isHole ? insides : outlines).push_back(loop->points);
}

// The strip carries the letters from the base up: descenders and the round
// letters' overshoot below the baseline would hang past the fold to the
// base, as slivers of paper in the base. The line is lifted until its
// lowest point stands on the base.
void standOnTheBase(std::vector<std::vector<Point2d>>& outlines, std::vector<std::vector<Point2d>>& insides)
{
    double lowest = 0.0;
    for (const auto& outline : outlines)
        for (const Point2d& p : outline)
            lowest = std::min(lowest, p.y);
    for (auto* contours : {&outlines, &insides})
        for (auto& contour : *contours)
            for (Point2d& p : contour)
                p.y -= lowest;
}

} // namespace

struct CFontOutlineGenerator::PlacedGlyph {
    GlyphOutline outline;
    double penX = 0.0;
};

CFontOutlineGenerator::CFontOutlineGenerator(QString text, GlyphSource& glyphs, EditorState& editor,
                                             double segmentLength, TextStandChoice stand)
    : text_(std::move(text)), glyphs_(glyphs), editor_(editor), model_(editor.card()), segmentLength_(segmentLength),
      stand_(stand)
{
}

CFontOutlineGenerator::Outcome CFontOutlineGenerator::generate()
{
    AppState& app = model_.app();
    const EditMode mode = app.editMode;
    const PlaneKind kind = editor_.editPlaneKind;
    editor_.clearInputPoints();

    // At the back itself there is no room for a top.
    const bool standing = stand_.onStrip && kind == PlaneKind::Vertical && editor_.editPlaneOffset > 0.0;
    std::vector<PlacedGlyph> placed;
    Outcome outcome = Outcome::Done;
    double penX = 0.0;
    // By character, not by UTF-16 unit: a character beyond the 16-bit range
    // is one glyph, not two halves the font has no outline for.
    for (const uint character : text_.toUcs4()) {
        const std::optional<GlyphOutline> outline = glyphs_.glyph(static_cast<char32_t>(character));
        if (!outline) {
            outcome = Outcome::GlyphMissing;
            break;
        }
        if (standing)
            placed.push_back({*outline, penX});
        else
            addGlyph(*outline, penX);
        penX += outline->advance;
    }
    if (standing)
        addStandingText(placed, -penX / 2);

    // Even when a character failed, what was made before it is finished like
    // a whole text: left selected, centred and in the derived structure,
    // with the edit plane as it was.
    app.editMode = mode;
    editor_.collectSelection();
    moveSelection(editor_, -penX / 2, 0, 0);
    rebuildStructure(model_);
    editor_.updateSelectionBounds();
    editor_.editPlaneKind = kind;
    return outcome;
}

void CFontOutlineGenerator::addGlyph(const GlyphOutline& outline, double penX)
{
    std::vector<std::vector<Point2d>> contours;
    contours.reserve(outline.contours.size());
    for (const OutlineContour& contour : outline.contours)
        contours.push_back(flatten(contour));
    std::vector<bool> holes(contours.size());
    for (std::size_t i = 0; i < contours.size(); ++i)
        holes[i] = isHole(contours, i);

    // Each contour becomes a face as a drawn outline does, but in the Select
    // Faces mode the text ends in: there, as for pasted faces, the structure
    // is not derived after every face, which for a long line of text would
    // take seconds; `generate` derives it once at the end.
    model_.app().editMode = EditMode::SelectFaces;
    const auto addFace = [&](const std::vector<Point2d>& contour, auto toModel) {
        for (const Point2d& p : contour) {
            const Point3d m = toModel(p);
            editor_.inputPoints.push_back({m, modelToSheet(m)});
        }
        std::unique_ptr<Face> face = orientedFaceFromInput(editor_);
        Face* added = face.get();
        if (addDesignFace(model_, std::move(face)))
            editor_.selectedFaces.push_back(added);
        editor_.clearInputPoints();
    };

    // The letter stands on the base with its baseline at height 0, at the
    // depth of the edit plane.
    const double depth = editor_.editPlaneOffset;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        if (holes[i])
            continue;
        editor_.editPlaneKind = PlaneKind::Vertical;
        addFace(contours[i], [&](const Point2d& p) { return Point3d{penX + p.x, depth, p.y}; });
    }

    // A hole covers the same sheet area as on the letter but lies on the
    // base; coming after the letter in the design, it takes that area from
    // it, so the letter gets its hole and the paper inside stays down.
    editor_.editPlaneKind = PlaneKind::Horizontal;
    editor_.editPlaneOffset = 0.0;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        if (holes[i])
            addFace(contours[i], [&](const Point2d& p) { return Point3d{penX + p.x, depth - p.y, 0.0}; });
    }
    editor_.editPlaneOffset = depth;
}

void CFontOutlineGenerator::addStandingText(const std::vector<PlacedGlyph>& glyphs, double centring)
{
    // The letters' contours along the line, x along the fold and y up from
    // the base, sorted into outlines and the insides within them.
    std::vector<std::vector<Point2d>> outlines;
    std::vector<std::vector<Point2d>> insides;
    for (const PlacedGlyph& glyph : glyphs) {
        std::vector<std::vector<Point2d>> contours;
        for (const OutlineContour& contour : glyph.outline.contours) {
            std::vector<Point2d> points = flatten(contour);
            for (Point2d& p : points)
                p.x += glyph.penX;
            contours.push_back(std::move(points));
        }
        for (std::size_t i = 0; i < contours.size(); ++i) {
            if (contours[i].size() >= 3)
                (isHole(contours, i) ? insides : outlines).push_back(contours[i]);
        }
    }
    // Strokes too thin to cut make the whole line bolder.
    const double boldness = boldnessToCut(outlines, stand_.minimumWidth);
    // The top's paper and the letters' meet in many small places, and how
    // the pieces come out there depends on a few micrometres of rounding:
    // the faces are tried on a card of their own, moved where the text will
    // stand, and other ways of widening the paper (and, for letters made
    // bolder, a little more boldness) are taken when the first does not stand
    // (paper too thin to cut, most often). If none does, the one the check
    // finds least wrong with stays.
    // Each trial of a long line costs about as much as of all its letters
    // alone, so a long line tries fewer ways, and only at the first
    // boldness.
    const std::size_t mostTrials = std::max<std::size_t>(kLeastTrials, kTrialLetters / std::max<std::size_t>(glyphs.size(), 1));
    std::size_t trials = 0;
    std::vector<std::unique_ptr<Face>> faces;
    std::optional<TrialOutcome> best;
    for (const double extraBoldness : {0.0, kExtraBoldness}) {
        if (extraBoldness > 0.0 && boldness == 0.0)
            break;
        std::vector<std::vector<Point2d>> shapedOutlines = outlines;
        std::vector<std::vector<Point2d>> shapedInsides = insides;
        if (boldness > 0.0)
            makeBolder(shapedOutlines, shapedInsides, boldness + extraBoldness);
        standOnTheBase(shapedOutlines, shapedInsides);
        for (const PaperWidening& widening : wideningsToTry(shapedOutlines, glyphs.size(), stand_.minimumWidth)) {
            if (trials++ == mostTrials || (best && best->stands()))
                break;
            std::vector<std::unique_ptr<Face>> tried = standingTextFaces(
                standOnStrip(shapedOutlines, editor_.editPlaneOffset, widening), shapedOutlines, shapedInsides);
            const TrialOutcome outcome = trial(tried, centring);
            if (!best || outcome < *best) {
                best = outcome;
                faces = std::move(tried);
            }
        }
    }
    // As for a long text on the base, the structure is derived once, at the
    // end of `generate`.
    model_.app().editMode = EditMode::SelectFaces;
    for (std::unique_ptr<Face>& face : faces) {
        Face* added = face.get();
        if (addDesignFace(model_, std::move(face)))
            editor_.selectedFaces.push_back(added);
    }
}

std::vector<std::unique_ptr<Face>> CFontOutlineGenerator::standingTextFaces(
    const StandingTextParts& parts, const std::vector<std::vector<Point2d>>& outlines,
    const std::vector<std::vector<Point2d>>& insides) const
{
    const double depth = editor_.editPlaneOffset;
    const double top = parts.stripHeight;
    // Where a point of the letters' plane lies on the sheet.
    const auto onSheet = [depth](std::vector<Point2d> points) {
        for (Point2d& p : points)
            p.y -= depth;
        return points;
    };

    std::vector<std::unique_ptr<Face>> faces;
    faces.push_back(sheetFace(PlaneKind::Vertical, depth, onSheet(rectangle(parts.left, 0.0, parts.right, top))));
    faces.push_back(sheetFace(PlaneKind::Horizontal, top, rectangle(parts.left, top - depth, parts.right, top)));
    for (const auto& bridge : parts.bridges)
        faces.push_back(sheetFace(PlaneKind::Vertical, depth, onSheet(bridge)));
    for (std::size_t i = 0; i < parts.fillers.size(); ++i) {
        if (parts.fillers[i].isHole)
            continue;
        std::vector<std::vector<Point2d>> holes;
        for (std::size_t h = i + 1; h < parts.fillers.size() && parts.fillers[h].isHole; ++h)
            holes.push_back(onSheet(parts.fillers[h].points));
        faces.push_back(sheetFace(PlaneKind::Vertical, depth, onSheet(parts.fillers[i].points), holes));
    }

    std::vector<std::vector<std::vector<Point2d>>> holesOf(outlines.size());
    if (!stand_.fillInsides) {
        for (const auto& inside : insides) {
            const std::size_t around = outlineAround(inside, outlines);
            if (around < outlines.size())
                holesOf[around].push_back(onSheet(inside));
        }
    }
    for (std::size_t i = 0; i < outlines.size(); ++i)
        faces.push_back(sheetFace(PlaneKind::Vertical, depth, onSheet(outlines[i]), holesOf[i]));

    // The paper inside a hole lies on the base, as for letters standing on
    // the base; last in the design, it takes its place on the sheet from the
    // strip and the top as well, and so drops out of the card when cut.
    if (!stand_.fillInsides) {
        for (const auto& inside : insides)
            faces.push_back(sheetFace(PlaneKind::Horizontal, 0.0, onSheet(inside)));
    }
    return faces;
}

CFontOutlineGenerator::TrialOutcome CFontOutlineGenerator::trial(const std::vector<std::unique_ptr<Face>>& faces, double centring) const
{
    CardModel trial(model_.app(), model_.cardWidth, model_.cardHeight);
    const EditMode mode = model_.app().editMode;
    model_.app().editMode = EditMode::SelectFaces;
    for (const std::unique_ptr<Face>& face : faces) {
        auto copy = std::make_unique<Face>(*face);
        // Moved as the text is centred at the end, to the same rounding.
        for (const auto& loop : copy->loops)
            for (Point2d& p : loop->points)
                p.x += centring;
        copy->tessellate();
        addDesignFace(trial, std::move(copy));
    }
    model_.app().editMode = mode;
    rebuildStructure(trial);
    LiveDesignCheck check;
    check.setMinimumWidth(stand_.minimumWidth);
    check.refresh(trial);
    return {check.errorCount(), check.warningCount()};
}

std::unique_ptr<Face> CFontOutlineGenerator::sheetFace(PlaneKind kind, double offset, std::vector<Point2d> outline,
                                                      const std::vector<std::vector<Point2d>>& holes)
{
    // Outlines run clockwise as drawn ones do, holes the other way.
    if (geom::signedArea(outline) > 0)
        std::reverse(outline.begin(), outline.end());
    auto face = std::make_unique<Face>(kind, offset);
    face->loops.add(std::move(outline), false);
    for (std::vector<Point2d> hole : holes) {
        if (geom::signedArea(hole) < 0)
            std::reverse(hole.begin(), hole.end());
        face->loops.add(std::move(hole), true);
    }
    return face;
}

std::vector<Point2d> CFontOutlineGenerator::flatten(const OutlineContour& contour) const
{
    std::vector<Point2d> points;
    ContourBuilder builder(points, segmentLength_);
    std::vector<Point2d> work{contour.start};
    OutlineRecord::Type lastType = OutlineRecord::Type::Line;
    for (const OutlineRecord& record : contour.records) {
        if (record.points.empty())
            continue;
        work.insert(work.end(), record.points.begin(), record.points.end());
        builder.addRecord(record.type, work);
        work = {work.back()};
        lastType = record.type;
    }
    // The contour closes back to where it started.
    work.push_back(contour.start);
    builder.addRecord(lastType, work);
    return points;
}
