// The staircase of real models from Debian's assimp-testmodels and of models
// built here, against an independent top view of their triangles: at every
// column and depth cell the staircase's top lies within one step of the
// highest point of the model on the column's middle line at or in front of
// the cell's middle, and no step sticks out of the closed card.

#include "generate/MeshReading.h"
#include "generate/ModelPlacement.h"
#include "generate/StaircaseFromMesh.h"
#include "generate/WideSteps.h"

#include "support/MeshFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using generate::UpAxis;

struct ModelCase {
    const char* name;
    QString path;  // a file of the test models, or empty for `built`
    std::vector<testing_support::MeshTriangle> built;
    UpAxis up;
};

QString testModel(const char* relative)
{
    return QStringLiteral(VORNEL_ASSIMP_MODELS "/") + relative;
}

std::vector<ModelCase> modelCases()
{
    // A roof: a prism whose ridge runs across the card, sloping down to the
    // front and to the back, on a box.
    std::vector<testing_support::MeshTriangle> house = testing_support::box({-30, 0, 0}, {30, 40, 20});
    const Point3d eaves[4] = {{-30, 0, 20}, {30, 0, 20}, {30, 40, 20}, {-30, 40, 20}};
    const Point3d ridge[2] = {{-30, 20, 35}, {30, 20, 35}};
    house.push_back({eaves[0], eaves[1], ridge[1]});
    house.push_back({eaves[0], ridge[1], ridge[0]});
    house.push_back({eaves[2], eaves[3], ridge[0]});
    house.push_back({eaves[2], ridge[0], ridge[1]});
    house.push_back({eaves[0], ridge[0], eaves[3]});
    house.push_back({eaves[1], eaves[2], ridge[1]});
    return {
        {"Animal", testModel("PLY/Wuson.ply"), {}, UpAxis::PlusZ},
        {"Duck", testModel("Collada/duck.dae"), {}, UpAxis::PlusY},
        {"Building", testModel("IFC/AC14-FZK-Haus.ifc"), {}, UpAxis::PlusY},
        {"Vehicle", testModel("glTF/CesiumMilkTruck/CesiumMilkTruck.gltf"), {}, UpAxis::PlusY},
        {"HouseWithRoof", {}, house, UpAxis::PlusZ},
    };
}

// The highest point of the triangles on the line x = `x` of the top view at
// a depth of `depth` or more; -1 when there is none.
double highestInFront(const std::vector<generate::PlacedTriangle>& triangles, double x, double depth)
{
    double highest = -1.0;
    for (const generate::PlacedTriangle& t : triangles) {
        // Where the triangle's sides cross the line: the ends of its cut.
        std::vector<std::pair<double, double>> ends;  // depth, height
        for (int i = 0; i < 3; ++i) {
            const Point3d& a = t[i];
            const Point3d& b = t[(i + 1) % 3];
            if ((a.x - x) * (b.x - x) > 0.0 || a.x == b.x)
                continue;
            const double s = (x - a.x) / (b.x - a.x);
            ends.emplace_back(a.y + s * (b.y - a.y), a.z + s * (b.z - a.z));
        }
        if (ends.size() < 2)
            continue;
        auto [front, back] = std::minmax_element(ends.begin(), ends.end());
        std::pair<double, double> p = *front;
        std::pair<double, double> q = *back;
        if (q.first < depth)
            continue;
        if (p.first < depth)
            p = {depth, p.second + (q.second - p.second) * (depth - p.first) / (q.first - p.first)};
        highest = std::max({highest, p.second, q.second});
    }
    return highest;
}

// The model read and placed on the card as it is by default, its own way up.
void placeCase(const ModelCase& model, generate::Placement& placement)
{
    QTemporaryDir dir;
    QString path = model.path;
    if (path.isEmpty()) {
        path = dir.filePath("built.obj");
        ASSERT_TRUE(testing_support::writeMesh(path, testing_support::MeshFormat::Obj, model.built));
    }
    const generate::MeshReading reading = generate::readMesh(path);
    ASSERT_EQ(reading.failure, generate::MeshFailure::None) << generate::meshRefusal(path, reading).toStdString();
    generate::PlacementOptions options;
    options.up = model.up;
    placement = generate::placeModel(reading.mesh, options);
    ASSERT_EQ(placement.failure, generate::PlacementFailure::None);
}

class TopHeights : public testing::TestWithParam<std::tuple<ModelCase, double>> {};

TEST_P(TopHeights, FollowTheModelWithinAStepAndStayInsideTheClosedCard)
{
    const auto& [model, step] = GetParam();
    generate::Placement placement;
    placeCase(model, placement);
    if (testing::Test::HasFatalFailure())
        return;
    const generate::PlacedModel& placed = placement.model;
    const generate::StaircaseSolid solid = generate::staircaseOfModel(placed, step);
    ASSERT_FALSE(solid.tops.empty());

    const double cardHeight = placed.card.height;
    int compared = 0;
    for (std::size_t c = 0; c < solid.tops.size(); ++c) {
        const double x = solid.left + (static_cast<double>(c) + 0.5) * step;
        for (std::size_t k = 0; k < solid.tops[c].size(); ++k) {
            const double top = solid.tops[c][k] * step;
            const double frontEdge = (static_cast<double>(k) + 1) * step;
            SCOPED_TRACE(testing::Message() << "column at x " << x << ", depth cell from " << k * step);
            EXPECT_LE(top + frontEdge, cardHeight + 1e-9);
            const double model = highestInFront(placed.triangles, x, (static_cast<double>(k) + 0.5) * step);
            // What sticks out of the closed card is left out.
            const double expected = std::min(model, cardHeight - frontEdge);
            if (expected <= 0.0 && top == 0.0)
                continue;
            EXPECT_NEAR(top, std::max(0.0, expected), step);
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

class WideTopHeights : public testing::TestWithParam<ModelCase> {};

// At a 0.5 mm step, finer than the 1 mm minimum width, the staircase is
// widened so that no paper is too thin to cut: a column may take the shape
// of a neighbour and a tread or riser may move. Its top at each cell lies
// within one step of the plain staircase's (which follows the model, above)
// somewhere within two minimum widths across and in depth, and inside the
// closed card.
TEST_P(WideTopHeights, StayNearThePlainStaircase)
{
    const ModelCase& model = GetParam();
    constexpr double kStep = 0.5;
    constexpr long kReach = 4;  // cells: two widths of 1 mm
    generate::Placement placement;
    placeCase(model, placement);
    if (testing::Test::HasFatalFailure())
        return;
    const double cardHeight = placement.model.card.height;
    const generate::StaircaseSolid plain = generate::staircaseOfModel(placement.model, kStep);
    const generate::WideSolid wide = generate::withWideSteps(plain, cardHeight, 1.0);
    ASSERT_FALSE(wide.solid.tops.empty());

    const long shift = std::lround((wide.solid.left - plain.left) / kStep);
    const auto plainTop = [&](long column, long cell) {
        if (column < 0 || column >= static_cast<long>(plain.tops.size()))
            return 0;
        const std::vector<int>& tops = plain.tops[static_cast<std::size_t>(column)];
        return cell < static_cast<long>(tops.size()) ? tops[static_cast<std::size_t>(cell)] : 0;
    };
    for (std::size_t wc = 0; wc < wide.solid.tops.size(); ++wc) {
        const long c = static_cast<long>(wc) + shift;
        for (std::size_t k = 0; k < wide.solid.tops[wc].size(); ++k) {
            const int top = wide.solid.tops[wc][k];
            SCOPED_TRACE(testing::Message() << "column at x " << wide.solid.left + (static_cast<double>(wc) + 0.5) * kStep
                                            << ", depth cell from " << k * kStep);
            EXPECT_LE((top + static_cast<double>(k) + 1) * kStep, cardHeight + 1e-9);
            int lowest = std::numeric_limits<int>::max();
            int highest = 0;
            const long cell = static_cast<long>(k);
            for (long nc = c - kReach; nc <= c + kReach; ++nc)
                for (long nk = std::max(0L, cell - kReach); nk <= cell + kReach; ++nk) {
                    lowest = std::min(lowest, plainTop(nc, nk));
                    highest = std::max(highest, plainTop(nc, nk));
                }
            EXPECT_GE(top, lowest - 1);
            EXPECT_LE(top, highest + 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, WideTopHeights, testing::ValuesIn(modelCases()),
                         [](const testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Models, TopHeights, testing::Combine(testing::ValuesIn(modelCases()), testing::Values(2.0, 5.0)),
                         [](const testing::TestParamInfo<std::tuple<ModelCase, double>>& info) {
                             return std::string(std::get<0>(info.param).name) + "Step" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param)));
                         });

} // namespace
