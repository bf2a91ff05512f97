#include "pattern/PatternGeneration.h"
#include "check/DesignCheck.h"
#include "designfile/DesignFile.h"
#include "editing/FontOutlineGenerator.h"
#include "editing/FreeTypeGlyphSource.h"
#include "geometry/Clipping.h"
#include "support/ModelBuilders.h"
#include "support/PatternDesigns.h"
#include "support/RecordingUserInterface.h"

#include "DesignGenerators.h"
#include "structure/StructureDerivation.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace testing_support;
using check::FindingKind;

namespace {

// A finding as a test states it: its kind, the planes of its pieces ("H20"
// is a piece lying at height 20, "V30" one standing at depth 30, in
// ascending order) and its measure to a hundredth of a millimetre.
struct Seen {
    FindingKind kind;
    std::string planes;
    double measure = 0.0;

    auto key() const { return std::tuple(static_cast<int>(kind), planes, std::lround(measure * 100)); }
    friend bool operator==(const Seen& a, const Seen& b) { return a.key() == b.key(); }
    friend bool operator<(const Seen& a, const Seen& b) { return a.key() < b.key(); }
    friend std::ostream& operator<<(std::ostream& os, const Seen& s)
    {
        static const char* const names[] = {"FallsOut", "Swings",  "NotHeld", "Protrudes",
                                            "TooThin",  "Hidden", "Flap",    "HolesPaper"};
        return os << "{" << names[static_cast<int>(s.kind)] << " [" << s.planes << "] " << s.measure << "}";
    }
};

std::string planesOf(const CardModel& model, const check::Finding& finding)
{
    std::vector<std::string> planes;
    for (std::size_t piece : finding.pieces) {
        const Face& face = *model.derivedFaces.at(piece);
        std::ostringstream plane;
        plane << (face.kind == PlaneKind::Vertical ? "V" : "H") << face.offset;
        planes.push_back(plane.str());
    }
    std::sort(planes.begin(), planes.end());
    std::string joined;
    for (const std::string& plane : planes)
        joined += (joined.empty() ? "" : " ") + plane;
    return joined;
}

std::vector<check::Finding> checked(CardModel& model, const check::CheckSettings& settings = {})
{
    generatePattern(model);
    return check::checkDesign(model, settings);
}

std::vector<Seen> seen(CardModel& model, const check::CheckSettings& settings = {})
{
    std::vector<Seen> result;
    for (const check::Finding& finding : checked(model, settings))
        result.push_back({finding.kind, planesOf(model, finding), finding.measure});
    std::sort(result.begin(), result.end());
    return result;
}

std::vector<Seen> sorted(std::vector<Seen> findings)
{
    std::sort(findings.begin(), findings.end());
    return findings;
}

using Design = std::function<std::unique_ptr<CardModel>(AppState&)>;

std::unique_ptr<CardModel> card(AppState& app, const std::vector<std::tuple<PlaneKind, double, geom::Polygons>>& faces)
{
    auto model = std::make_unique<CardModel>(app, 160, 80);
    rebuildStructure(*model);
    for (const auto& [kind, offset, loops] : faces) {
        auto face = std::make_unique<Face>(kind, offset);
        for (const auto& loop : loops)
            face->addLoop(loop->points, loop->isHole);
        appendFace(*model, std::move(face));
    }
    rebuildStructure(*model);
    return model;
}

geom::Polygons rect(double x0, double y0, double x1, double y1)
{
    return geom::rectangle(x0, y0, x1, y1);
}

// A rectangle with a rectangular hole.
geom::Polygons ring(double x0, double y0, double x1, double y1, double hx0, double hy0, double hx1, double hy1)
{
    geom::Polygons loops = geom::rectangle(x0, y0, x1, y1);
    loops.add({{hx0, hy0}, {hx0, hy1}, {hx1, hy1}, {hx1, hy0}}, true);
    return loops;
}

// Text made as Edit > Input Text Shape makes it, standing on the base at the
// given depth.
std::unique_ptr<CardModel> text(AppState& app, const QString& letters, double depth)
{
    auto model = std::make_unique<CardModel>(app, 160, 80);
    rebuildStructure(*model);
    FreeTypeGlyphSource glyphs("DejaVu Sans", 30);
    if (glyphs.status() != FreeTypeGlyphSource::Status::Ready)
        return nullptr;
    EditorState editor(*model);
    editor.editPlaneOffset = depth;
    if (CFontOutlineGenerator(letters, glyphs, editor, 1.0).generate() != CFontOutlineGenerator::Outcome::Done)
        return nullptr;
    return model;
}

constexpr auto V = PlaneKind::Vertical;
constexpr auto H = PlaneKind::Horizontal;

// A staircase of two steps across x -20..20: tops at heights 40 and 20,
// fronts at depths 10 and 20.
std::vector<std::tuple<PlaneKind, double, geom::Polygons>> twoSteps()
{
    std::vector<std::tuple<PlaneKind, double, geom::Polygons>> faces;
    faces.emplace_back(H, 40, rect(-20, 30, 20, 40));
    faces.emplace_back(V, 10, rect(-20, 10, 20, 30));
    faces.emplace_back(H, 20, rect(-20, 0, 20, 10));
    faces.emplace_back(V, 20, rect(-20, -20, 20, 0));
    return faces;
}

struct DesignCase {
    const char* name;
    Design design;
    std::vector<Seen> findings;
};

std::string caseName(const testing::TestParamInfo<DesignCase>& info)
{
    return info.param.name;
}

class SmallDesigns : public testing::TestWithParam<DesignCase> {};

TEST_P(SmallDesigns, GiveTheirFindings)
{
    AppState app;
    auto model = GetParam().design(app);
    ASSERT_TRUE(model) << "the DejaVu Sans font is missing";
    EXPECT_EQ(seen(*model), sorted(GetParam().findings));
}

INSTANTIATE_TEST_SUITE_P(
    DesignCheck, SmallDesigns,
    testing::Values(
        DesignCase{"BoxStepStands", [](AppState& app) { return boxStepCard(app); }, {}},
        // The flap of a window opened in the back hangs on the window's lower
        // edge alone, reaching back through the window: a flap, as meant.
        DesignCase{"WindowFlapIsAFlap", [](AppState& app) { return windowCard(app); }, {{FindingKind::Flap, "H20"}}},
        // A front with a hole: the paper inside the hole stays on the base,
        // cut free all round, and drops out as the hole asks.
        DesignCase{"InsideOfARingIsTheHolesPaper",
                   [](AppState& app) {
                       return card(app, {{H, 20, rect(-20, 0, 20, 20)}, {V, 20, ring(-20, -20, 20, 0, -5, -15, 5, -5)}});
                   },
                   {{FindingKind::HolesPaper, "H0"}}},
        // A piece drawn inside that window falls out, and the user drew it
        // there to stay: an error. The base's paper around it is still the
        // hole's.
        DesignCase{"PieceDrawnInsideAWindowFallsOut",
                   [](AppState& app) {
                       return card(app, {{H, 20, rect(-20, 0, 20, 20)},
                                         {V, 20, ring(-20, -20, 20, 0, -5, -15, 5, -5)},
                                         {V, 30, rect(-3, -13, 3, -7)}});
                   },
                   {{FindingKind::FallsOut, "V30"}, {FindingKind::HolesPaper, "H0"}}},
        // One drawn to fill the window exactly is the user's paper too.
        DesignCase{"PieceFillingAWindowFallsOut",
                   [](AppState& app) {
                       return card(app, {{H, 20, rect(-20, 0, 20, 20)},
                                         {V, 20, ring(-20, -20, 20, 0, -5, -15, 5, -5)},
                                         {V, 30, rect(-5, -15, 5, -5)}});
                   },
                   {{FindingKind::FallsOut, "V30"}}},
        // The letter o stands free of the base (its curve dips below the
        // base line): an error; the paper of its inside drops out as asked.
        DesignCase{"CutOutLetterFallsOut", [](AppState& app) { return text(app, "o", 50); },
                   {{FindingKind::FallsOut, "V50"}, {FindingKind::HolesPaper, "H0"}}},
        DesignCase{"LetterOnAFootFoldSwings",
                   [](AppState& app) { return card(app, {{V, 30, rect(-10, -30, 10, -10)}}); },
                   {{FindingKind::Swings, "V30"}}},
        // Two feet on one line are still one hinge.
        DesignCase{"ArchOnTwoFeetSwings",
                   [](AppState& app) {
                       geom::Polygons arch;
                       arch.add({{-20, -30}, {-10, -30}, {-10, -20}, {10, -20}, {10, -30}, {20, -30}, {20, -10}, {-20, -10}},
                                false);
                       return card(app, {{V, 30, std::move(arch)}});
                   },
                   {{FindingKind::Swings, "V30"}}},
        // A window in the back whose flap has a hole: the back keeps the
        // paper of the hole as an island that nothing holds, the hole's own.
        DesignCase{"IslandInAWindowIsTheHolesPaper",
                   [](AppState& app) { return card(app, {{H, 20, ring(-10, 20, 10, 40, -5, 25, 5, 35)}}); },
                   {{FindingKind::HolesPaper, "V0"}, {FindingKind::Flap, "H20"}}},
        // A front hanging from a held top, too short to reach the base: it
        // turns as a flap would, but its paper lies outside the top, in no
        // opening of it.
        DesignCase{"FlapOutsideAnOpeningSwings",
                   [](AppState& app) {
                       return card(app, {{H, 20, rect(-20, 0, 40, 20)},
                                         {V, 20, rect(-20, -20, 20, 0)},
                                         {V, 20, rect(25, -10, 40, 0)}});
                   },
                   {{FindingKind::Swings, "V20"}}},
        // A tab cut out of a held front and turned up out of it, the way a
        // letter stands on its foot: inside the opening it leaves, but turned
        // toward the side the card is seen from, so it is meant to stand.
        DesignCase{"TabTurnedOutOfItsOpeningSwings",
                   [](AppState& app) {
                       return card(app, {{H, 20, rect(-20, 0, 20, 20)},
                                         {V, 20, rect(-20, -20, 20, 0)},
                                         {H, 10, rect(-10, -15, 10, -10)}});
                   },
                   {{FindingKind::Swings, "H10"}}},
        // Four pieces in a chain between the back and the base can shift.
        DesignCase{"TwoStepStaircaseIsNotHeld", [](AppState& app) { return card(app, twoSteps()); },
                   {{FindingKind::NotHeld, "H20 H40 V10 V20"}}},
        // A box step beside it whose front is the upper front of the stairs
        // holds that front, and from it the rest.
        DesignCase{"StaircaseHeldBySecondColumn",
                   [](AppState& app) {
                       auto faces = twoSteps();
                       faces.emplace_back(H, 40, rect(20, 30, 40, 40));
                       faces.emplace_back(V, 10, rect(20, -10, 40, 30));
                       return card(app, faces);
                   },
                   {}},
        // Depth 37 plus height 50 is 7 mm more than the card's 80.
        DesignCase{"DeepHighStepProtrudes",
                   [](AppState& app) { return card(app, {{H, 50, rect(-20, 13, 20, 50)}, {V, 37, rect(-20, -37, 20, 13)}}); },
                   {{FindingKind::Protrudes, "H50", 7.0}, {FindingKind::Protrudes, "V37", 7.0}}},
        // A step whose top is 0.5 mm deep.
        DesignCase{"HalfMillimetreStripIsTooThin",
                   [](AppState& app) {
                       return card(app, {{H, 20, rect(-20, 19.5, 20, 20)}, {V, 0.5, rect(-20, -0.5, 20, 19.5)}});
                   },
                   {{FindingKind::TooThin, "H20", 0.5}}},
        // A step whose top is as deep as the width: not narrower than it.
        DesignCase{"StripAsWideAsTheWidthIsNotThin",
                   [](AppState& app) {
                       return card(app, {{H, 20, rect(-20, 19, 20, 20)}, {V, 1, rect(-20, -1, 20, 19)}});
                   },
                   {}},
        // A step whose top is 1.5 mm deep is narrow, not too narrow.
        DesignCase{"StripWiderThanTheWidthIsNotThin",
                   [](AppState& app) {
                       return card(app, {{H, 20, rect(-20, 18.5, 20, 20)}, {V, 1.5, rect(-20, -1.5, 20, 18.5)}});
                   },
                   {}},
        // A triangle 1.4 mm wide at its foot and 1.2 mm high is narrower
        // than 1 mm nowhere across its sides, yet too small as a whole: no
        // circle of 1 mm fits in it; it is gone once shrunk by 0.4 mm.
        DesignCase{"TriangleTooSmallAsAWhole",
                   [](AppState& app) {
                       geom::Polygons triangle;
                       triangle.add({{-0.7, -30}, {0.7, -30}, {0, -28.8}}, false);
                       return card(app, {{V, 30, std::move(triangle)}});
                   },
                   {{FindingKind::Swings, "V30"}, {FindingKind::TooThin, "V30", 0.80}}},
        // The P hangs on its foot; the o and the p stand free of the base;
        // the insides of the P, the o and the p are cut free on the base.
        DesignCase{"PopText", [](AppState& app) { return text(app, "Pop", 50); },
                   {{FindingKind::Swings, "V50"},
                    {FindingKind::FallsOut, "V50"},
                    {FindingKind::FallsOut, "V50"},
                    {FindingKind::HolesPaper, "H0"},
                    {FindingKind::HolesPaper, "H0"},
                    {FindingKind::HolesPaper, "H0"}}}),
    caseName);

// Every shipped sample, with what the check finds in it: none has an error,
// and but for the one-column staircase all stand.
const std::map<std::string, std::vector<Seen>> kSampleFindings = {
    {"box-step.vnl", {}},
    // The door opened in the gate hangs on its lower edge, a flap as meant.
    {"gate.vnl", {{FindingKind::Flap, "H8"}}},
    // So does the window flap of the house.
    {"house.vnl", {{FindingKind::Flap, "H20"}}},
    // Three steps in one column: a chain of six pieces between the back and
    // the base, which stiff paper holds but the folds alone do not.
    {"staircase.vnl", {{FindingKind::NotHeld, "H10 H20 H30 V10 V20 V30"}}},
    {"traced-step.vnl", {}},
};

TEST(DesignCheck, SamplesGiveTheirFindings)
{
    const QDir samples(VORNEL_SAMPLE_DATA);
    const QStringList files = samples.entryList({"*.vnl"}, QDir::Files, QDir::Name);
    ASSERT_EQ(static_cast<std::size_t>(files.size()), kSampleFindings.size());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        AppState app;
        RecordingUserInterface ui;
        auto design = readDesign(samples.filePath(file), app, ui);
        ASSERT_TRUE(design);
        const auto expected = kSampleFindings.find(file.toStdString());
        ASSERT_NE(expected, kSampleFindings.end()) << "a sample without its findings in the table";
        EXPECT_EQ(seen(*design), sorted(expected->second));
    }
}

// The minimum width decides what is too thin, within its range of 0.1 to
// 10 mm.
TEST(DesignCheck, MinimumWidthDecidesWhatIsTooThin)
{
    struct Case {
        double minimumWidth;
        std::vector<Seen> findings;
    };
    const std::vector<Case> cases = {
        {0.4, {}},
        {0.6, {{FindingKind::TooThin, "H20", 0.5}}},
        {1.0, {{FindingKind::TooThin, "H20", 0.5}}},
        // Below the range: 0.1 mm.
        {0.01, {}},
        {-3.0, {}},
        // Above it: 10 mm, narrower than the 19.5 mm front.
        {50.0, {{FindingKind::TooThin, "H20", 0.5}}},
        // No number: the first setting, 1 mm.
        {std::nan(""), {{FindingKind::TooThin, "H20", 0.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimumWidth);
        AppState app;
        auto model = card(app, {{H, 20, rect(-20, 19.5, 20, 20)}, {V, 0.5, rect(-20, -0.5, 20, 19.5)}});
        EXPECT_EQ(seen(*model, {c.minimumWidth}), c.findings);
    }
}

// A narrow neck between two wide parts of one piece is found where it is,
// with its width, and the wide parts and their square corners are not.
TEST(DesignCheck, NarrowNeckIsFoundWhereItIs)
{
    AppState app;
    // A top of two 20 x 10 pads joined along the front's fold by a neck
    // 0.7 mm wide and 6 mm long.
    geom::Polygons top;
    top.add({{-23, 10}, {23, 10}, {23, 20}, {3, 20}, {3, 10.7}, {-3, 10.7}, {-3, 20}, {-23, 20}}, false);
    auto model = card(app, {{H, 20, std::move(top)}, {V, 10, rect(-23, -10, 23, 10)}});
    const auto findings = checked(*model);
    ASSERT_EQ(findings.size(), 1u);
    const check::Finding& thin = findings[0];
    EXPECT_EQ(thin.kind, FindingKind::TooThin);
    EXPECT_EQ(thin.severity, check::Severity::Warning);
    EXPECT_NEAR(thin.measure, 0.7, 0.005);
    EXPECT_NEAR(thin.where.minX, -3, 0.01);
    EXPECT_NEAR(thin.where.maxX, 3, 0.01);
    EXPECT_NEAR(thin.where.minY, 10, 0.01);
    EXPECT_NEAR(thin.where.maxY, 10.7, 0.01);
}

// The neck between two notches whose points come 0.6 mm apart.
TEST(DesignCheck, NeckBetweenNotchesIsFound)
{
    AppState app;
    geom::Polygons top;
    top.add({{-20, 0}, {20, 0}, {20, 5}, {0.3, 10}, {20, 15}, {20, 20}, {-20, 20}, {-20, 15}, {-0.3, 10}, {-20, 5}}, false);
    auto model = card(app, {{H, 20, std::move(top)}, {V, 20, rect(-20, -20, 20, 0)}});
    const auto findings = checked(*model);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, FindingKind::TooThin);
    EXPECT_NEAR(findings[0].measure, 0.6, 0.02);
    EXPECT_LE(findings[0].where.minX, -0.3);
    EXPECT_GE(findings[0].where.maxX, 0.3);
    EXPECT_LE(findings[0].where.minY, 10.0);
    EXPECT_GE(findings[0].where.maxY, 10.0);
    EXPECT_LT(findings[0].where.maxX - findings[0].where.minX, 5.0);
}

// The loops with each side cut into `pieces` pieces of equal length by
// points on it, as a drawing tool or an outline of fine segments leaves them.
geom::Polygons cutSides(const geom::Polygons& loops, int pieces)
{
    geom::Polygons cut;
    for (const auto& loop : loops) {
        std::vector<Point2d> points;
        const std::size_t n = loop->points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Point2d a = loop->points[i];
            const Point2d b = loop->points[(i + 1) % n];
            for (int k = 0; k < pieces; ++k) {
                const double t = static_cast<double>(k) / pieces;
                points.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
            }
        }
        cut.add(std::move(points), loop->isHole);
    }
    return cut;
}

// A star of five spikes narrowing to their points, standing on the base at
// depth 30 on a foot fold.
geom::Polygons star()
{
    geom::Polygons loops;
    std::vector<Point2d> points;
    for (int i = 0; i < 10; ++i) {
        const double angle = M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? 12.0 : 3.0;
        points.push_back({radius * std::cos(angle), -16.0 + radius * std::sin(angle)});
    }
    loops.add(std::move(points), false);
    return geom::unite(loops, rect(-4, -30, 4, -16));
}

// However the sides of a shape are cut into pieces along their lines, the
// check finds the same: the points on a side are no corners, so no spike is
// told as narrow as it is where a point happens to cut its side.
TEST(DesignCheck, SidesCutIntoPiecesGiveTheSameFindings)
{
    using Faces = std::vector<std::tuple<PlaneKind, double, geom::Polygons>>;
    const struct {
        const char* name;
        Faces faces;
        double thinnest;  // the measure of the too-thin finding, 0 for none
    } shapes[] = {
        {"star", {{V, 30, star()}}, 0.0},
        {"strip", {{H, 20, rect(-20, 19.5, 20, 20)}, {V, 0.5, rect(-20, -0.5, 20, 19.5)}}, 0.5},
        {"neck",
         {{H, 20,
           [] {
               geom::Polygons top;
               top.add({{-23, 10}, {23, 10}, {23, 20}, {3, 20}, {3, 10.7}, {-3, 10.7}, {-3, 20}, {-23, 20}}, false);
               return top;
           }()},
          {V, 10, rect(-23, -10, 23, 10)}},
         0.7},
    };
    for (const auto& shape : shapes) {
        std::vector<check::Finding> whole;
        for (const int pieces : {1, 2, 10, 50, 1000}) {
            SCOPED_TRACE(std::string(shape.name) + " with sides cut into " + std::to_string(pieces));
            Faces faces;
            for (const auto& [kind, offset, loops] : shape.faces)
                faces.emplace_back(kind, offset, cutSides(loops, pieces));
            AppState app;
            auto model = card(app, faces);
            const std::vector<check::Finding> findings = checked(*model);
            const auto thin = std::find_if(findings.begin(), findings.end(),
                                           [](const check::Finding& f) { return f.kind == FindingKind::TooThin; });
            EXPECT_NEAR(thin == findings.end() ? 0.0 : thin->measure, shape.thinnest, 0.005);
            if (pieces == 1) {
                whole = findings;
                continue;
            }
            ASSERT_EQ(findings.size(), whole.size());
            for (std::size_t i = 0; i < findings.size(); ++i) {
                EXPECT_EQ(findings[i].kind, whole[i].kind);
                EXPECT_EQ(findings[i].pieces.size(), whole[i].pieces.size());
                EXPECT_NEAR(findings[i].measure, whole[i].measure, 1e-3);
                EXPECT_NEAR(findings[i].where.minX, whole[i].where.minX, 1e-3);
                EXPECT_NEAR(findings[i].where.minY, whole[i].where.minY, 1e-3);
                EXPECT_NEAR(findings[i].where.maxX, whole[i].where.maxX, 1e-3);
                EXPECT_NEAR(findings[i].where.maxY, whole[i].where.maxY, 1e-3);
            }
        }
    }
}

// The box of a piece that sticks out covers only its part beyond the card's
// edge: for the front at depth 37, sheet heights above 80 - 2 * 37 = 6.
TEST(DesignCheck, ProtrudingPartIsWhereItSticksOut)
{
    AppState app;
    auto model = card(app, {{H, 50, rect(-20, 13, 20, 50)}, {V, 37, rect(-20, -37, 20, 13)}});
    const auto findings = checked(*model);
    const auto front = std::find_if(findings.begin(), findings.end(), [&](const check::Finding& f) {
        return f.pieces.size() == 1 && model->derivedFaces[f.pieces[0]]->kind == V;
    });
    ASSERT_NE(front, findings.end());
    EXPECT_EQ(front->severity, check::Severity::Error);
    EXPECT_NEAR(front->where.minX, -20, 1e-9);
    EXPECT_NEAR(front->where.minY, 6, 1e-9);
    EXPECT_NEAR(front->where.maxX, 20, 1e-9);
    EXPECT_NEAR(front->where.maxY, 13, 1e-9);
}

// Errors come first, and each group of loose pieces is one finding.
TEST(DesignCheck, ErrorsComeFirst)
{
    AppState app;
    auto model = text(app, "Pop", 50);
    ASSERT_TRUE(model);
    const auto findings = checked(*model);
    ASSERT_FALSE(findings.empty());
    const auto firstWarning = std::find_if(findings.begin(), findings.end(),
                                           [](const check::Finding& f) { return f.severity == check::Severity::Warning; });
    EXPECT_TRUE(std::all_of(firstWarning, findings.end(),
                            [](const check::Finding& f) { return f.severity != check::Severity::Error; }));
    EXPECT_NE(firstWarning, findings.begin());
    std::vector<std::size_t> pieces;
    for (const auto& f : findings)
        if (f.kind == FindingKind::FallsOut || f.kind == FindingKind::Swings || f.kind == FindingKind::NotHeld ||
            f.kind == FindingKind::Flap || f.kind == FindingKind::HolesPaper)
            pieces.insert(pieces.end(), f.pieces.begin(), f.pieces.end());
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(std::adjacent_find(pieces.begin(), pieces.end()), pieces.end()) << "a loose piece in two groups";
}

// Designs built to be hard (a star crossing itself everywhere, a weave, turned
// squares a nanometre apart, a zig-zag of nanometre teeth) are checked
// without running out of memory, and every finding names pieces that exist
// and a place on the sheet, with a measure that is a number.
TEST(DesignCheck, HostileDesignsGiveSoundFindings)
{
    using Generator = std::unique_ptr<CardModel> (*)(AppState&, int);
    const struct {
        const char* name;
        Generator generator;
        int size;
    } designs[] = {{"selfCrossingStar", bench_designs::selfCrossingStar, 101},
                   {"weave", bench_designs::weave, 21},
                   {"turnedSquares", bench_designs::turnedSquares, 300},
                   {"zigZagTop", bench_designs::zigZagTop, 5000}};
    for (const auto& design : designs) {
        SCOPED_TRACE(design.name);
        AppState app;
        auto model = design.generator(app, design.size);
        rebuildStructure(*model);
        const auto findings = checked(*model);
        const double half = model->cardWidth / 2.0;
        for (const check::Finding& f : findings) {
            // A finding names pieces, or a face that kept none.
            ASSERT_TRUE(!f.pieces.empty() || (f.face && *f.face < model->designFaces.size()));
            for (std::size_t piece : f.pieces)
                ASSERT_LT(piece, model->derivedFaces.size());
            EXPECT_TRUE(std::isfinite(f.measure));
            EXPECT_GE(f.where.minX, -half - 1e-6);
            EXPECT_LE(f.where.maxX, half + 1e-6);
            EXPECT_GE(f.where.minY, -model->cardHeight - 1e-6);
            EXPECT_LE(f.where.maxY, model->cardHeight + 1e-6);
            EXPECT_LE(f.where.minX, f.where.maxX);
            EXPECT_LE(f.where.minY, f.where.maxY);
        }
    }
}

TEST(DesignCheck, SeverityOfEachKind)
{
    EXPECT_EQ(check::severityOf(FindingKind::FallsOut), check::Severity::Error);
    EXPECT_EQ(check::severityOf(FindingKind::Protrudes), check::Severity::Error);
    EXPECT_EQ(check::severityOf(FindingKind::Swings), check::Severity::Warning);
    EXPECT_EQ(check::severityOf(FindingKind::NotHeld), check::Severity::Warning);
    EXPECT_EQ(check::severityOf(FindingKind::TooThin), check::Severity::Warning);
    EXPECT_EQ(check::severityOf(FindingKind::Hidden), check::Severity::Warning);
    EXPECT_EQ(check::severityOf(FindingKind::Flap), check::Severity::Note);
    EXPECT_EQ(check::severityOf(FindingKind::HolesPaper), check::Severity::Note);
}

// A face whose paper the later faces took, all of it or all but a sliver
// narrower than the minimum width, is hidden, named by its place in the
// design (the base and the back are 0 and 1). A letter on its foot at depth
// 30, then a floating top at height 20 over it on the sheet.
TEST(DesignCheck, FacesHiddenByLaterFaces)
{
    const geom::Polygons letter = rect(-10, -30, 10, -10);
    const struct {
        const char* name;
        std::vector<std::tuple<PlaneKind, double, geom::Polygons>> faces;
        std::vector<std::size_t> hidden;
    } cases[] = {
        {"fully covered", {{V, 30, letter}, {H, 20, rect(-15, -35, 15, -5)}}, {2}},
        {"covered but for a 0.5 mm sliver", {{V, 30, letter}, {H, 20, rect(-15, -35, 15, -10.5)}}, {2}},
        {"covered but for a 1.5 mm strip", {{V, 30, letter}, {H, 20, rect(-15, -35, 15, -11.5)}}, {}},
        {"partly covered", {{V, 30, letter}, {H, 20, rect(-15, -35, 15, -20)}}, {}},
        // A later face of its own plane leaves its paper there.
        {"covered by its own plane", {{V, 30, letter}, {V, 30, rect(-15, -35, 15, -5)}}, {}},
        // Its own plane's later face, covered in turn, takes it along.
        {"covered twice", {{V, 30, letter}, {V, 30, rect(-12, -32, 12, -8)}, {H, 20, rect(-15, -35, 15, -5)}},
         {2, 3}},
        // Narrow as drawn, not by what came later.
        {"drawn narrow", {{H, 20, rect(-20, 19.5, 20, 20)}, {V, 0.5, rect(-20, -0.5, 20, 19.5)}}, {}},
        {"drawn narrow, then covered but for a sliver",
         {{V, 30, rect(-10, -10.8, 10, -10)}, {H, 20, rect(-15, -35, 15, -10.7)}},
         {}},
        // Just wider than the width, and then covered but for a sliver.
        {"drawn a little wider than the width, then covered but for a sliver",
         {{V, 30, rect(-10, -11.1, 10, -10)}, {H, 20, rect(-15, -35, 15, -10.2)}},
         {2}},
        // A strip just wider than the width, only its end covered.
        {"a strip a little wider than the width, its end covered",
         {{V, 30, rect(-10, -11.1, 10, -10)}, {H, 20, rect(5, -35, 15, -5)}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppState app;
        auto model = card(app, c.faces);
        std::vector<std::size_t> hidden;
        for (const check::Finding& f : checked(*model))
            if (f.kind == FindingKind::Hidden) {
                ASSERT_TRUE(f.face);
                EXPECT_TRUE(f.pieces.empty());
                EXPECT_EQ(f.severity, check::Severity::Warning);
                hidden.push_back(*f.face);
            }
        std::sort(hidden.begin(), hidden.end());
        EXPECT_EQ(hidden, c.hidden);
    }
}

// A hidden face is told where it lies on the sheet.
TEST(DesignCheck, HiddenFaceIsWhereItWasDrawn)
{
    AppState app;
    auto model = card(app, {{V, 30, rect(-10, -30, 10, -10)}, {H, 20, rect(-15, -35, 15, -5)}});
    const auto findings = checked(*model);
    const auto hidden = std::find_if(findings.begin(), findings.end(),
                                     [](const check::Finding& f) { return f.kind == FindingKind::Hidden; });
    ASSERT_NE(hidden, findings.end());
    EXPECT_EQ(hidden->where, (check::SheetBox{-10, -30, 10, -10}));
}

// Notes come after the warnings, and do not count against the card.
TEST(DesignCheck, NotesComeLast)
{
    AppState app;
    auto model = text(app, "Pop", 50);
    ASSERT_TRUE(model);
    const auto findings = checked(*model);
    const auto firstNote = std::find_if(findings.begin(), findings.end(),
                                        [](const check::Finding& f) { return f.severity == check::Severity::Note; });
    ASSERT_NE(firstNote, findings.end());
    EXPECT_TRUE(std::all_of(firstNote, findings.end(),
                            [](const check::Finding& f) { return f.severity == check::Severity::Note; }));
}

} // namespace
