// The program derives the structure all at once (each face clipped once
// against the later faces that reach it) and inserts an appended face into
// the pieces already there. Both must give the pieces of the face-by-face
// derivation, and the same pattern lines: compared here over random designs,
// the shipped samples and the designs the benchmarks time.

#include "pattern/PatternGeneration.h"
#include "DesignGenerators.h"
#include "RandomDesigns.h"
#include "designfile/DesignFile.h"
#include "geometry/Clipping.h"
#include "pattern/PatternLines.h"
#include "support/ModelBuilders.h"
#include "support/PatternDesigns.h"
#include "support/RecordingUserInterface.h"
#include "support/ReferenceDerivation.h"
#include "support/ReferenceLineCollection.h"
#include "support/SampleDesigns.h"
#include "structure/StructureDerivation.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

using namespace testing_support;

namespace {

// Pieces match when the area of their symmetric difference is below 1e-6
// mm², or where they have slanted sides below a band of 1e-6 mm along their
// boundary: a new corner where two sides cross is rounded to the nanometre,
// and its place depends on which stretches of the sides the clipper met
// (the face-by-face derivation unites a plane's pieces in pairs, the
// program only the pieces a face meets).
constexpr double kAreaTolerance = 1e-6;   // mm²
constexpr double kRoundingWidth = 1e-6;   // mm
// Line ends match within a nanometre: the two derivations may round a new
// corner to neighbouring steps of the clipper's nanometre grid (the slack
// is for the decimal steps in binary).
constexpr double kEndTolerance = 1e-6 + 1e-12;  // mm

using PlaneKey = std::pair<int, double>;

std::map<PlaneKey, std::vector<const Face*>> byPlane(const FaceList& faces)
{
    std::map<PlaneKey, std::vector<const Face*>> planes;
    for (const auto& face : faces)
        planes[{static_cast<int>(face->kind), face->offset}].push_back(face.get());
    return planes;
}

double symmetricDifference(const Face& a, const Face& b)
{
    return geom::area(geom::difference(a.loops, b.loops)) + geom::area(geom::difference(b.loops, a.loops));
}

// What two pieces must share before their areas are compared: the clipper
// is asked only about pieces in the same place.
struct Outline {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    double area = 0.0;
    int outlines = 0;

    explicit Outline(const Face& face) : area(geom::area(face.loops)), outlines(face.loops.outlineCount())
    {
        for (const auto& loop : face.loops)
            for (const Point2d& p : loop->points) {
                minX = std::min(minX, p.x), minY = std::min(minY, p.y);
                maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
            }
    }

    bool near(const Outline& o, double tolerance) const
    {
        constexpr double kPlace = 1e-3;
        return outlines == o.outlines && std::abs(area - o.area) <= tolerance && std::abs(minX - o.minX) < kPlace &&
               std::abs(minY - o.minY) < kPlace && std::abs(maxX - o.maxX) < kPlace && std::abs(maxY - o.maxY) < kPlace;
    }
};

// Empty when every plane has the same pieces; otherwise what differs.
std::string differentPieces(const FaceList& actual, const FaceList& expected)
{
    const auto actualPlanes = byPlane(actual);
    const auto expectedPlanes = byPlane(expected);
    std::ostringstream out;
    for (const auto& [plane, pieces] : expectedPlanes) {
        const auto found = actualPlanes.find(plane);
        const std::size_t count = found == actualPlanes.end() ? 0 : found->second.size();
        if (count != pieces.size()) {
            out << "plane " << plane.first << "/" << plane.second << ": " << count << " pieces instead of "
                << pieces.size() << "\n";
            continue;
        }
        std::vector<Outline> candidates;
        for (const Face* candidate : found->second)
            candidates.emplace_back(*candidate);
        std::vector<bool> taken(count, false);
        for (const Face* piece : pieces) {
            const double tolerance = std::max(kAreaTolerance, kRoundingWidth * perimeter(*piece));
            const Outline expectedOutline(*piece);
            bool matched = false;
            for (std::size_t i = 0; i < count && !matched; ++i) {
                if (taken[i] || !candidates[i].near(expectedOutline, tolerance))
                    continue;
                if (symmetricDifference(*found->second[i], *piece) < tolerance)
                    taken[i] = matched = true;
            }
            if (!matched)
                out << "plane " << plane.first << "/" << plane.second << ": no piece like one of area "
                    << expectedOutline.area << "\n";
        }
    }
    for (const auto& [plane, pieces] : actualPlanes)
        if (!expectedPlanes.count(plane))
            out << "plane " << plane.first << "/" << plane.second << ": " << pieces.size() << " pieces too many\n";
    return out.str();
}

bool sameEnds(const PatternSegment& a, const PatternSegment& b)
{
    const auto near = [](double x1, double y1, double x2, double y2) {
        return std::abs(x1 - x2) <= kEndTolerance && std::abs(y1 - y2) <= kEndTolerance;
    };
    const bool forward = near(a.x1, a.y1, b.x1, b.y1) && near(a.x2, a.y2, b.x2, b.y2);
    const bool backward = near(a.x1, a.y1, b.x2, b.y2) && near(a.x2, a.y2, b.x1, b.y1);
    return a.lineType == b.lineType && (forward || backward);
}

// Empty when both hold the same lines, in any order and either way round.
// Lines are matched among those whose lower left end lies near.
std::string differentLines(const std::vector<PatternSegment>& actual, const std::vector<PatternSegment>& expected)
{
    std::ostringstream out;
    if (actual.size() != expected.size())
        out << actual.size() << " lines instead of " << expected.size() << "\n";
    const auto lowX = [](const PatternSegment& s) { return std::min(s.x1, s.x2); };
    std::vector<std::size_t> order(actual.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return lowX(actual[a]) < lowX(actual[b]); });
    std::vector<bool> taken(actual.size(), false);
    for (const PatternSegment& line : expected) {
        auto it = std::lower_bound(order.begin(), order.end(), lowX(line) - 2 * kEndTolerance,
                                   [&](std::size_t i, double x) { return lowX(actual[i]) < x; });
        bool matched = false;
        for (; it != order.end() && lowX(actual[*it]) <= lowX(line) + 2 * kEndTolerance && !matched; ++it)
            if (!taken[*it] && sameEnds(actual[*it], line))
                taken[*it] = matched = true;
        if (!matched) {
            out << "missing line (" << line.x1 << ", " << line.y1 << ")-(" << line.x2 << ", " << line.y2
                << ") type " << line.lineType << "\n";
            if (out.tellp() > 2000)
                break;
        }
    }
    return out.str();
}

// The design once more, with its structure derived face by face and its
// pattern lines collected the plain way.
struct Reference {
    FaceList pieces;
    std::vector<PatternSegment> lines;
};

Reference referenceOf(const CardModel& design)
{
    AppState app;
    CardModel model(app);
    model.cardWidth = design.cardWidth;
    model.cardHeight = design.cardHeight;
    model.derivedFaces = reference::deriveFaceByFace(design.designFaces, design.cardWidth, design.cardHeight);
    generatePatternOfPieces(model);
    Reference result;
    result.lines = reference::collectLines(model);
    result.pieces = std::move(model.derivedFaces);
    return result;
}

// The same design faces, appended one after the other to a card whose
// structure stands derived, as closing clicks add them.
std::unique_ptr<CardModel> builtFaceByFace(AppState& app, const CardModel& design)
{
    auto model = std::make_unique<CardModel>(app);
    model->cardWidth = design.cardWidth;
    model->cardHeight = design.cardHeight;
    rebuildStructure(*model);
    for (const auto& face : design.designFaces) {
        model->designFaces.push_back(std::make_unique<Face>(*face));
        bringStructureUpToDate(*model);
    }
    return model;
}

// Checks the whole design and the design built face by face against the
// reference; returns false after the first failure.
bool matchesReference(CardModel& design, const std::string& name)
{
    SCOPED_TRACE(name);
    const Reference expected = referenceOf(design);

    rebuildStructure(design);
    const std::string wholePieces = differentPieces(design.derivedFaces, expected.pieces);
    const std::string wholeLines = differentLines(patternLinesOf(design), expected.lines);
    EXPECT_EQ(wholePieces, "") << "rebuilt whole";
    EXPECT_EQ(wholeLines, "") << "rebuilt whole";

    AppState app;
    auto appended = builtFaceByFace(app, design);
    const std::string appendedPieces = differentPieces(appended->derivedFaces, expected.pieces);
    const std::string appendedLines = differentLines(patternLinesOf(*appended), expected.lines);
    EXPECT_EQ(appendedPieces, "") << "faces appended one by one";
    EXPECT_EQ(appendedLines, "") << "faces appended one by one";

    const bool same = wholePieces.empty() && wholeLines.empty() && appendedPieces.empty() && appendedLines.empty();
    if (!same)
        ADD_FAILURE() << "design:\n" << describeFaces(design, design.designFaces);
    return same;
}

TEST(FaceByFaceDerivation, SamePiecesAndLinesForRandomDesigns)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        AppState app;
        auto design = randomDesign(app, seed);
        if (!matchesReference(*design, "seed " + std::to_string(seed)))
            return;
    }
}

TEST(FaceByFaceDerivation, SamePiecesAndLinesForTheSamples)
{
    for (const QString& file : testing_support::samplePaths()) {
        AppState app;
        RecordingUserInterface ui;
        auto design = readDesign(file, app, ui);
        ASSERT_TRUE(design) << file.toStdString();
        if (!matchesReference(*design, file.toStdString()))
            return;
    }
}

// The samples' patterns come out line for line as before: the same lines,
// in the same order (which numbers the paths of an SVG file), each end within
// a nanometre.
TEST(FaceByFaceDerivation, SamplesGiveTheirLinesInTheSameOrder)
{
    for (const QString& file : testing_support::samplePaths()) {
        SCOPED_TRACE(file.toStdString());
        AppState app;
        RecordingUserInterface ui;
        auto design = readDesign(file, app, ui);
        ASSERT_TRUE(design);
        const Reference expected = referenceOf(*design);
        const std::vector<PatternSegment> lines = patternLinesOf(*design);
        ASSERT_EQ(lines.size(), expected.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lines[i].lineType, expected.lines[i].lineType);
            EXPECT_NEAR(lines[i].x1, expected.lines[i].x1, kEndTolerance);
            EXPECT_NEAR(lines[i].y1, expected.lines[i].y1, kEndTolerance);
            EXPECT_NEAR(lines[i].x2, expected.lines[i].x2, kEndTolerance);
            EXPECT_NEAR(lines[i].y2, expected.lines[i].y2, kEndTolerance);
        }
    }
}

// A disc of 100 points around (0, 40) on the sheet.
std::vector<Point2d> disc(double radius)
{
    std::vector<Point2d> points;
    for (int k = 0; k < 100; ++k)
        points.push_back({radius * std::cos(k * 0.0628318), 40 + radius * std::sin(k * 0.0628318)});
    return points;
}

// A large piece whose cuts are gathered and made together: strips of other
// planes that each leave it whole, until the last takes what is left; a
// ring around part of it that does tear it apart; and faces piled on one
// spot of it, more than are gathered before they are cut out.
TEST(FaceByFaceDerivation, SamePiecesWhenCutsOfALargePieceAreGathered)
{
    const std::pair<const char*, std::function<void(CardModel&)>> designs[] = {
        {"covered strip by strip",
         [](CardModel& m) {
             appendFace(m, makeFace(PlaneKind::Vertical, 10, disc(20)));
             for (int i = 0; i < 12; ++i)
                 appendRect(m, PlaneKind::Horizontal, 30 + i, -25, 15 + i * 4, 25, 21 + i * 4);
         }},
        {"faces piled on one spot",
         [](CardModel& m) {
             appendFace(m, makeFace(PlaneKind::Vertical, 10, disc(30)));
             for (int i = 0; i < 40; ++i)
                 appendRect(m, i % 2 == 0 ? PlaneKind::Horizontal : PlaneKind::Vertical, 20 + i % 3, -8 + (i % 5), 30 + (i % 7),
                            4 + (i % 4), 42 + (i % 6));
         }},
        // The hole's tip touches the outline once the cut is made (the face
        // on the disc's plane makes it), and the strip from the hole out
        // across the arm then tears the piece.
        {"torn from a hole touching the outline",
         [](CardModel& m) {
             appendFace(m, makeFace(PlaneKind::Vertical, 10, disc(20)));
             appendFace(m, makeFace(PlaneKind::Horizontal, 30, {{20, 40}, {10, 45}, {10, 35}}));
             appendRect(m, PlaneKind::Vertical, 10, -25, 38, -19, 42);
             appendRect(m, PlaneKind::Horizontal, 31, 14, 39, 15, 70);
         }},
        {"torn by a ring",
         [](CardModel& m) {
             for (int i = 0; i < 30; ++i)
                 appendRect(m, PlaneKind::Horizontal, 5 + i, -70 + i * 4, 5, -68 + i * 4, 7);
             appendFace(m, makeFace(PlaneKind::Horizontal, 50, {{-30, 30}, {30, 30}, {30, 70}, {-30, 70}}));
             m.designFaces.back()->loops.add({{-20, 40}, {20, 40}, {20, 60}, {-20, 60}}, true);
             m.designFaces.back()->tessellate();
         }},
    };
    for (const auto& [name, build] : designs) {
        AppState app;
        testing_support::NewCard designMade(app, 160, 80);
        CardModel& design = designMade.card;
        build(design);
        if (!matchesReference(design, name))
            return;
    }
}

TEST(FaceByFaceDerivation, SamePiecesAndLinesForTheBenchDesignsOfAHundredFaces)
{
    using Generator = std::unique_ptr<CardModel> (*)(AppState&, int);
    const std::pair<const char*, Generator> generators[] = {
        {"staircase", bench_designs::staircase},
        {"window grid", bench_designs::windowGrid},
        {"overlapping faces", bench_designs::overlappingFaces},
        {"scattered squares", bench_designs::scatteredSquares},
        {"weave", [](AppState& app, int faces) { return bench_designs::weave(app, faces / 2); }},
        {"text and staircase", bench_designs::textAndStaircase},
    };
    for (const auto& [name, generator] : generators) {
        AppState app;
        auto design = generator(app, 100);
        ASSERT_TRUE(design) << name << ": the font for text shapes is missing";
        if (!matchesReference(*design, name))
            return;
    }
}

} // namespace
