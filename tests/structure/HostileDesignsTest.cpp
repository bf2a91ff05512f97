// Well-formed designs built to make the derivation and the pattern work as
// hard as possible: the same loop over and over, self-crossing stars, weaves
// of crossing strips, outlines of a hundred thousand points, coordinates of
// ten metres. Each must go all the way to the drawn lines and give a sane
// result; how long that takes is measured in bench/, never here.

#include "pattern/PatternGeneration.h"
#include "DesignGenerators.h"
#include "geometry/Clipping.h"
#include "model/PatternEdge.h"
#include "pattern/EdgeDataHolder.h"
#include "support/ModelBuilders.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

using namespace testing_support;

namespace {

constexpr double kPi = std::numbers::pi;

// One design face built in one go and tessellated once, as a design file
// reader builds it.
Face& addFace(CardModel& model, PlaneKind kind, double offset, const std::vector<std::vector<Point2d>>& loops)
{
    auto face = std::make_unique<Face>(kind, offset);
    for (const auto& loop : loops)
        face->loops.add(loop, false);
    face->tessellate();
    return appendFace(model, std::move(face));
}

std::vector<Point2d> circle(Point2d centre, double radius, int points)
{
    std::vector<Point2d> loop;
    for (int k = 0; k < points; ++k) {
        const double a = 2 * kPi * k / points;
        loop.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return loop;
}

// The star polygon {points/step}: every point joined to the one `step` further on.
std::vector<Point2d> star(Point2d centre, double radius, int points, int step)
{
    std::vector<Point2d> loop;
    for (int k = 0; k < points; ++k) {
        const double a = 2 * kPi * static_cast<double>(k) * step / points;
        loop.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return loop;
}

const std::vector<Point2d> kTriangle = {{0, 10}, {5, 10}, {2, 14}};  // 10 mm²

std::unique_ptr<CardModel> repeatedTriangle(AppState& app, int copies)
{
    auto model = std::make_unique<CardModel>(app, 200, 200);
    rebuildStructure(*model);
    addFace(*model, PlaneKind::Vertical, 20, std::vector<std::vector<Point2d>>(static_cast<std::size_t>(copies), kTriangle));
    return model;
}

struct Plane {
    PlaneKind kind;
    double offset;
};

struct Case {
    const char* name;
    std::function<std::unique_ptr<CardModel>(AppState&)> build;
    // Area the derived pieces of this plane must have together, when given.
    std::optional<Plane> plane = std::nullopt;
    std::function<double(const CardModel&)> planeArea = nullptr;
    // The plane's pieces are cut all around, along the design face's outline.
    bool cutAround = false;
};

const Case kCases[] = {
    {"1000 copies of one triangle cancel to nothing",
     [](AppState& app) { return repeatedTriangle(app, 1000); }, Plane{PlaneKind::Vertical, 20},
     [](const CardModel&) { return 0.0; }},
    {"1001 copies of one triangle leave one triangle",
     [](AppState& app) { return repeatedTriangle(app, 1001); }, Plane{PlaneKind::Vertical, 20},
     [](const CardModel&) { return 10.0; }},
    {"self-crossing star of 401 points",
     [](AppState& app) {
         auto model = std::make_unique<CardModel>(app, 200, 200);
         rebuildStructure(*model);
         addFace(*model, PlaneKind::Vertical, 20, {star({0, 80}, 60, 401, 200)});
         return model;
     },
     Plane{PlaneKind::Vertical, 20},
     [](const CardModel& model) { return geom::area(model.designFaces.back()->loops); }},
    {"weave of 50 upright strips crossed by 50 lying ones",
     [](AppState& app) {
         auto model = std::make_unique<CardModel>(app, 200, 200);
         rebuildStructure(*model);
         for (int i = 0; i < 50; ++i) {
             const double x = -95 + i * 3.8;
             addFace(*model, PlaneKind::Vertical, 10 + i, {{{x, 0}, {x + 2, 0}, {x + 2, 190}, {x, 190}}});
         }
         for (int i = 0; i < 50; ++i) {
             const double y = 5 + i * 3.7;
             addFace(*model, PlaneKind::Horizontal, 10 + i, {{{-98, y}, {98, y}, {98, y + 2}, {-98, y + 2}}});
         }
         return model;
     }},
    {"circle of 100,000 points",
     [](AppState& app) {
         auto model = std::make_unique<CardModel>(app, 200, 200);
         rebuildStructure(*model);
         addFace(*model, PlaneKind::Vertical, 20, {circle({0, 60}, 30, 100000)});
         return model;
     },
     Plane{PlaneKind::Vertical, 20}, [](const CardModel& model) { return loopArea(*model.designFaces.back()); },
     true},
    {"faces reaching ten metres beyond the card",
     [](AppState& app) {
         auto model = std::make_unique<CardModel>(app, 200, 200);
         rebuildStructure(*model);
         addFace(*model, PlaneKind::Vertical, 10000, {{{-10000, 50}, {10000, 50}, {10000, 10000}, {-10000, 10000}}});
         addFace(*model, PlaneKind::Horizontal, 10000, {{{-10000, -10000}, {-9990, -10000}, {-9995, 9990}}});
         return model;
     },
     Plane{PlaneKind::Vertical, 10000}, [](const CardModel&) { return 200.0 * 150.0; }},
    {"card ten metres wide with faces at its corners",
     [](AppState& app) {
         auto model = std::make_unique<CardModel>(app, 20000, 10000);
         rebuildStructure(*model);
         addFace(*model, PlaneKind::Vertical, 9000, {{{-10000, 9000}, {-9000, 9000}, {-9000, 10000}, {-10000, 10000}}});
         addFace(*model, PlaneKind::Horizontal, 9000, {{{9000, -10000}, {10000, -10000}, {10000, -9000}, {9000, -9000}}});
         addFace(*model, PlaneKind::Vertical, 5000, {circle({0, 5000}, 4000, 2000)});
         return model;
     },
     Plane{PlaneKind::Vertical, 9000}, [](const CardModel&) { return 1000.0 * 1000.0; }},
    // Points a nanometre apart, the clipper's own step.
    {"300 copies of one rectangle, each a nanometre right of the last",
     [](AppState& app) { return bench_designs::shiftedCopies(app, 300); }, Plane{PlaneKind::Vertical, 20},
     [](const CardModel&) { return (80 + 299e-6) * 50; }},
    {"300 slivers a nanometre wide side by side",
     [](AppState& app) { return bench_designs::sideBySideSlivers(app, 300); }, Plane{PlaneKind::Vertical, 20},
     [](const CardModel&) { return 300e-6 * 50; }},
    {"100 slivers crossing on planes a nanometre apart",
     [](AppState& app) { return bench_designs::crossingSlivers(app, 100); }},
    {"100 squares turned a milliradian further each, on planes a nanometre apart",
     [](AppState& app) { return bench_designs::turnedSquares(app, 100); }},
    {"a top of 5,000 nanometre teeth", [](AppState& app) { return bench_designs::zigZagTop(app, 5000); },
     Plane{PlaneKind::Vertical, 20}, [](const CardModel&) { return 80.0 * 50; }},
    {"a rectangle with 200 points jittered by up to 2 nm at each corner",
     [](AppState& app) { return bench_designs::jitteredCorners(app, 200); }, Plane{PlaneKind::Vertical, 20},
     [](const CardModel&) { return 80.0 * 50; }},
};

bool finite(const Point3d& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

TEST(HostileDesigns, FinishWithTheAreaKeptAndFiniteLines)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        AppState app;
        auto model = c.build(app);
        rebuildStructure(*model);
        generatePattern(*model);
        CEdgeDataHolder holder;
        holder.collectFromModel(*model);

        // The pieces tile the sheet: the base and the back lose exactly what
        // the other faces take. Clipping rounds new corners to the nanometre.
        double total = 0.0;
        double boundary = 0.0;
        double onPlane = 0.0;
        for (const auto& face : model->derivedFaces) {
            for (const auto& loop : face->loops)
                for (const Point2d& p : loop->points)
                    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            EXPECT_FALSE(face->triangles.empty());
            const double area = loopArea(*face);
            total += area;
            boundary += testing_support::perimeter(*face);
            if (c.plane && face->kind == c.plane->kind && face->offset == c.plane->offset)
                onPlane += area;
        }
        const double sheet = 2.0 * model->cardWidth * model->cardHeight;
        EXPECT_NEAR(total, sheet, 1e-6 * boundary + 1e-9 * sheet);
        if (c.planeArea) {
            EXPECT_NEAR(onPlane, c.planeArea(*model), 1e-6 * boundary + 1e-9 * sheet);
        }

        ASSERT_FALSE(model->patternEdges.empty());
        for (const auto& edge : model->patternEdges)
            ASSERT_TRUE(finite(edge->start) && finite(edge->end));
        ASSERT_FALSE(holder.segments().empty());
        for (const auto& s : holder.segments())
            ASSERT_TRUE(std::isfinite(s->x1) && std::isfinite(s->y1) && std::isfinite(s->x2) && std::isfinite(s->y2));

        if (c.cutAround) {
            // Pattern records whose ends lie within 0.01 mm of each other are
            // one record, so an edge that short may share its neighbour's:
            // the length is kept to a few such edges.
            double length = 0.0;
            for (const auto& face : model->derivedFaces) {
                if (face->kind != c.plane->kind || face->offset != c.plane->offset)
                    continue;
                for (const PatternEdge* edge : face->edges) {
                    EXPECT_EQ(edge->kind, CutLine);
                    const Point2d a = modelToSheet(edge->start);
                    const Point2d b = modelToSheet(edge->end);
                    length += std::hypot(b.x - a.x, b.y - a.y);
                }
            }
            EXPECT_NEAR(length, testing_support::perimeter(*model->designFaces.back()), 0.05);
        }
    }
}

} // namespace
