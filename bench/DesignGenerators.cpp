#include "DesignGenerators.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace bench_designs {
namespace {

constexpr int kCardSize = 200;

std::unique_ptr<Face> rect(PlaneKind kind, double offset, double x0, double y0, double x1, double y1)
{
    auto face = std::make_unique<Face>(kind, offset);
    face->addLoop({{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}});
    return face;
}

// Side of the square grid of cells that holds `cells` cells.
int gridSide(int cells)
{
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cells)))));
}

} // namespace

std::unique_ptr<CardModel> staircase(AppState& app, int faceCount)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    const int steps = std::max(1, faceCount / 2);
    const int side = gridSide(steps);
    const double cellWidth = static_cast<double>(kCardSize) / side;
    const double cellDepth = static_cast<double>(kCardSize) / side;
    for (int i = 0; i < steps; ++i) {
        const int column = i % side;
        const int row = i / side;
        const double x0 = -kCardSize / 2.0 + column * cellWidth + cellWidth * 0.1;
        const double x1 = x0 + cellWidth * 0.8;
        // Each row of steps takes its own band of the sheet: the top spans
        // sheet y d .. d + band, the front d - band .. d.
        const double band = cellDepth * 0.4;
        const double d = row * cellDepth * 0.5;
        model->designFaces.push_back(rect(PlaneKind::Horizontal, d + band, x0, d, x1, d + band));
        model->designFaces.push_back(rect(PlaneKind::Vertical, d + band, x0, -band + d, x1, d));
    }
    return model;
}

std::unique_ptr<CardModel> windowGrid(AppState& app, int faceCount)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    const int side = gridSide(faceCount);
    const double cell = static_cast<double>(kCardSize) / side;
    for (int i = 0; i < faceCount; ++i) {
        const double x0 = -kCardSize / 2.0 + (i % side) * cell + cell * 0.25;
        const double y0 = (i / side) * cell + cell * 0.25;
        // A window drawn on the back: its flap lies horizontal at the
        // height of its lower edge.
        model->designFaces.push_back(rect(PlaneKind::Horizontal, y0, x0, y0, x0 + cell * 0.5, y0 + cell * 0.5));
    }
    return model;
}

std::unique_ptr<CardModel> overlappingFaces(AppState& app, int faceCount)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> coord(-90.0, 90.0);
    std::uniform_real_distribution<double> size(5.0, 40.0);
    std::uniform_int_distribution<int> plane(0, 3);
    for (int i = 0; i < faceCount; ++i) {
        const double x0 = coord(rng);
        const double y0 = coord(rng);
        const int p = plane(rng);
        const PlaneKind kind = p % 2 == 0 ? PlaneKind::Vertical : PlaneKind::Horizontal;
        const double offset = 10.0 * (p / 2 + 1);
        model->designFaces.push_back(rect(kind, offset, x0, y0, x0 + size(rng), y0 + size(rng)));
    }
    return model;
}

namespace {

// A face built in one go and tessellated once, as a design file reader does.
void addFace(CardModel& model, PlaneKind kind, double offset, const std::vector<std::vector<Point2d>>& loops)
{
    auto face = std::make_unique<Face>(kind, offset);
    for (const auto& loop : loops)
        face->loops.add(loop, false);
    face->tessellate();
    model.designFaces.push_back(std::move(face));
}

std::vector<Point2d> ring(Point2d centre, double radius, int points, int step)
{
    std::vector<Point2d> loop;
    for (int k = 0; k < points; ++k) {
        const double a = 2 * std::numbers::pi * static_cast<double>(k) * step / points;
        loop.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return loop;
}

} // namespace

std::unique_ptr<CardModel> repeatedTriangle(AppState& app, int copies)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    const std::vector<Point2d> triangle{{0, 10}, {5, 10}, {2, 14}};
    addFace(*model, PlaneKind::Vertical, 20, std::vector<std::vector<Point2d>>(static_cast<std::size_t>(copies), triangle));
    return model;
}

std::unique_ptr<CardModel> selfCrossingStar(AppState& app, int points)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    addFace(*model, PlaneKind::Vertical, 20, {ring({0, 80}, 60, points, (points - 1) / 2)});
    return model;
}

std::unique_ptr<CardModel> finelySampledCircle(AppState& app, int points)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    addFace(*model, PlaneKind::Vertical, 20, {ring({0, 60}, 30, points, 1)});
    return model;
}

std::unique_ptr<CardModel> weave(AppState& app, int strips)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    const double pitchX = 190.0 / strips;
    const double pitchY = 185.0 / strips;
    for (int i = 0; i < strips; ++i) {
        const double x = -95 + i * pitchX;
        addFace(*model, PlaneKind::Vertical, 10 + i, {{{x, 0}, {x + pitchX * 0.5, 0}, {x + pitchX * 0.5, 190}, {x, 190}}});
    }
    for (int i = 0; i < strips; ++i) {
        const double y = 5 + i * pitchY;
        addFace(*model, PlaneKind::Horizontal, 10 + i, {{{-98, y}, {98, y}, {98, y + pitchY * 0.5}, {-98, y + pitchY * 0.5}}});
    }
    return model;
}

} // namespace bench_designs
