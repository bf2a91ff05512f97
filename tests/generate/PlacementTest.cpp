// Which way a model stands on the card: the up axis, the side that faces the
// viewer, the quarter turns, and the back, base and middle it is moved to.

#include "generate/ModelPlacement.h"
#include "generate/StaircaseFromMesh.h"

#include "support/MeshFiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using generate::UpAxis;

// The triangles as a mesh of the kind a file gives.
generate::TriangleMesh meshOf(const std::vector<testing_support::MeshTriangle>& triangles)
{
    generate::TriangleMesh mesh;
    for (const auto& t : triangles) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), t.begin(), t.end());
        mesh.triangles.push_back({first, first + 1, first + 2});
    }
    return mesh;
}

// A 10-unit cube with a small knob on one side: the knob tells where that
// side went.
generate::TriangleMesh cubeWithKnob(const Point3d& side)
{
    std::vector<testing_support::MeshTriangle> triangles = testing_support::box({-5, -5, -5}, {5, 5, 5});
    const Point3d middle{side.x * 6, side.y * 6, side.z * 6};
    const auto knob = testing_support::box({middle.x - 1, middle.y - 1, middle.z - 1},
                                           {middle.x + 1, middle.y + 1, middle.z + 1});
    triangles.insert(triangles.end(), knob.begin(), knob.end());
    return meshOf(triangles);
}

enum class CardSide { Right, Left, Front, Back, Top, Bottom };

const char* nameOf(CardSide side)
{
    static const char* names[] = {"right", "left", "front", "back", "top", "bottom"};
    return names[static_cast<int>(side)];
}

// The side of the placed model whose outermost points are the knob's: the
// only side where they span less than the cube's face.
std::vector<CardSide> knobSides(const generate::PlacedModel& placed)
{
    const auto along = [](const Point3d& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; };
    std::vector<CardSide> sides;
    for (int axis = 0; axis < 3; ++axis)
        for (const bool high : {true, false}) {
            double extreme = high ? -1e300 : 1e300;
            for (const auto& t : placed.triangles)
                for (const Point3d& p : t)
                    extreme = high ? std::max(extreme, along(p, axis)) : std::min(extreme, along(p, axis));
            // The spread of the outermost points along another axis.
            const int other = (axis + 1) % 3;
            double low = 1e300;
            double top = -1e300;
            for (const auto& t : placed.triangles)
                for (const Point3d& p : t)
                    if (std::fabs(along(p, axis) - extreme) < 1e-9) {
                        low = std::min(low, along(p, other));
                        top = std::max(top, along(p, other));
                    }
            if (top - low < 0.5 * placed.scale * 10) {
                static const CardSide named[3][2] = {{CardSide::Left, CardSide::Right},
                                                     {CardSide::Back, CardSide::Front},
                                                     {CardSide::Bottom, CardSide::Top}};
                sides.push_back(named[axis][high ? 1 : 0]);
            }
        }
    return sides;
}

struct TurnCase {
    UpAxis up;
    Point3d knob;  // the model's side that carries the knob
    int quarterTurns;
    CardSide expected;
};

class Placements : public testing::TestWithParam<TurnCase> {};

TEST_P(Placements, PutTheModelsSidesWhereTheUpAxisAndTurnSay)
{
    const TurnCase& c = GetParam();
    generate::PlacementOptions options;
    options.up = c.up;
    options.quarterTurns = c.quarterTurns;
    const generate::Placement placement = generate::placeModel(cubeWithKnob(c.knob), options);
    ASSERT_EQ(placement.failure, generate::PlacementFailure::None);
    const std::vector<CardSide> sides = knobSides(placement.model);
    ASSERT_EQ(sides.size(), 1u);
    EXPECT_STREQ(nameOf(sides[0]), nameOf(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    UpAxesAndTurns, Placements,
    testing::Values(
        // Z up: the -Y side faces the viewer; each quarter turn brings +X to the front.
        TurnCase{UpAxis::PlusZ, {0, -1, 0}, 0, CardSide::Front}, TurnCase{UpAxis::PlusZ, {1, 0, 0}, 0, CardSide::Right},
        TurnCase{UpAxis::PlusZ, {1, 0, 0}, 1, CardSide::Front}, TurnCase{UpAxis::PlusZ, {1, 0, 0}, 2, CardSide::Left},
        TurnCase{UpAxis::PlusZ, {1, 0, 0}, 3, CardSide::Back}, TurnCase{UpAxis::PlusZ, {0, 0, 1}, 1, CardSide::Top},
        // Y up: the +Z side faces the viewer.
        TurnCase{UpAxis::PlusY, {0, 0, 1}, 0, CardSide::Front}, TurnCase{UpAxis::PlusY, {0, 1, 0}, 0, CardSide::Top},
        TurnCase{UpAxis::PlusY, {1, 0, 0}, 1, CardSide::Front}, TurnCase{UpAxis::PlusY, {0, 0, 1}, 1, CardSide::Left},
        // Upside down, and lying on its side.
        TurnCase{UpAxis::MinusZ, {0, 0, -1}, 0, CardSide::Top}, TurnCase{UpAxis::MinusY, {0, 1, 0}, 0, CardSide::Bottom},
        TurnCase{UpAxis::PlusX, {1, 0, 0}, 0, CardSide::Top}, TurnCase{UpAxis::MinusX, {1, 0, 0}, 2, CardSide::Bottom}));

// The placed model stands with its back at depth 0, its lowest point on the
// base and its middle on the card's middle; by default as wide as the card
// less 10 mm a side unless its depth and height together would then exceed
// the card's height.
TEST(Placements, StandAgainstTheBackOnTheBaseInTheMiddleAtTheLargestSizeThatFits)
{
    struct Size {
        double width, depth, height;  // model units
        double expectedWidth;         // mm on a 160 x 80 card
    };
    for (const Size& size : {Size{100, 10, 10, 140}, Size{10, 30, 50, 10.0}, Size{40, 20, 20, 80}}) {
        SCOPED_TRACE(size.width);
        const generate::TriangleMesh mesh =
            meshOf(testing_support::box({3, -7, 11}, {3 + size.width, -7 + size.depth, 11 + size.height}));
        generate::PlacementOptions options;
        options.up = UpAxis::PlusZ;
        const generate::PlacedModel placed = generate::placeModel(mesh, options).model;
        EXPECT_NEAR(placed.maxX - placed.minX, size.expectedWidth, 1e-9);
        EXPECT_NEAR(placed.minX, -placed.maxX, 1e-9);
        EXPECT_LE(placed.depth + placed.height, 80 + 1e-9);
        double lowest = 1e300;
        double back = 1e300;
        for (const auto& t : placed.triangles)
            for (const Point3d& p : t) {
                lowest = std::min(lowest, p.z);
                back = std::min(back, p.y);
            }
        EXPECT_NEAR(lowest, 0.0, 1e-9);
        EXPECT_NEAR(back, 0.0, 1e-9);
    }
}

} // namespace

namespace {

// CAD and 3D printing formats stand on Z, the rest on Y, whatever the case
// of the extension.
TEST(Placements, GuessTheUpAxisFromTheFormat)
{
    const struct {
        const char* file;
        UpAxis up;
    } cases[] = {{"part.stl", UpAxis::PlusZ}, {"SCAN.PLY", UpAxis::PlusZ}, {"a.obj", UpAxis::PlusY},
                 {"a.glb", UpAxis::PlusY},    {"a.gltf", UpAxis::PlusY},   {"a.off", UpAxis::PlusY},
                 {"a.3mf", UpAxis::PlusY},    {"dir.stl/a.dae", UpAxis::PlusY}};
    for (const auto& c : cases)
        EXPECT_EQ(generate::guessedUpAxis(c.file), c.up) << c.file;
}

} // namespace

namespace {

// A triangle with a point at no place (a damaged file's NaN or infinity) is
// left out; the rest stands as it would alone.
TEST(Placements, TrianglesWithPointsAtNoPlaceAreLeftOut)
{
    const generate::TriangleMesh mesh = meshOf(testing_support::box({0, 0, 0}, {40, 20, 20}));
    generate::PlacementOptions options;
    options.up = UpAxis::PlusZ;
    const generate::PlacedModel alone = generate::placeModel(mesh, options).model;
    for (const double nowhere : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        generate::TriangleMesh damaged = mesh;
        const auto first = static_cast<std::uint32_t>(damaged.vertices.size());
        damaged.vertices.insert(damaged.vertices.end(), {{nowhere, 0, 0}, {1, 1, nowhere}, {2, 0, 1}});
        damaged.triangles.push_back({first, first + 1, first + 2});
        const generate::Placement placed = generate::placeModel(damaged, options);
        ASSERT_EQ(placed.failure, generate::PlacementFailure::None);
        EXPECT_EQ(placed.model.triangles, alone.triangles);
        EXPECT_EQ(placed.model.scale, alone.scale);
    }
}

// A point far out of the card (a damaged file's 1e38) with the width given:
// the staircase keeps to the card's columns and cells, however far the
// triangle reaches.
TEST(Placements, APointFarOffTheCardLeavesTheStaircaseOnTheCard)
{
    generate::TriangleMesh mesh = meshOf(testing_support::box({0, 0, 0}, {40, 20, 20}));
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {{0, 0, 0}, {40, 0, 0}, {20, -1.7e38, 10}});
    mesh.triangles.push_back({first, first + 1, first + 2});
    generate::PlacementOptions options;
    options.up = UpAxis::PlusZ;
    options.widthMm = 100.0;
    const generate::Placement placed = generate::placeModel(mesh, options);
    ASSERT_EQ(placed.failure, generate::PlacementFailure::None);
    const generate::StaircaseSolid solid = generate::staircaseOfModel(placed.model, 2.0);
    for (const auto& column : solid.tops) {
        EXPECT_LE(column.size(), static_cast<std::size_t>(options.card.height / 2));
        for (const int top : column) {
            EXPECT_GE(top, 0);
            EXPECT_LE(top, options.card.height / 2);
        }
    }
}

} // namespace
