#include "DesignGenerators.h"
#include "structure/StructureDerivation.h"

#include "editing/EditorState.h"
#include "editing/FontOutlineGenerator.h"
#include "editing/FreeTypeGlyphSource.h"

#include <algorithm>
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

// Box steps in rows over the whole sheet width, the rows `rowStep` apart
// from `firstRow` on.
void addSteps(CardModel& model, int steps, double firstRow, double rowStep)
{
    const int side = gridSide(steps);
    const double cellWidth = static_cast<double>(kCardSize) / side;
    for (int i = 0; i < steps; ++i) {
        const int column = i % side;
        const int row = i / side;
        const double x0 = -kCardSize / 2.0 + column * cellWidth + cellWidth * 0.1;
        const double x1 = x0 + cellWidth * 0.8;
        // Each row of steps takes its own band of the sheet: the top spans
        // sheet y d .. d + band, the front d - band .. d.
        const double band = rowStep * 0.8;
        const double d = firstRow + row * rowStep;
        model.designFaces.push_back(rect(PlaneKind::Horizontal, d + band, x0, d, x1, d + band));
        model.designFaces.push_back(rect(PlaneKind::Vertical, d + band, x0, -band + d, x1, d));
    }
}

} // namespace

std::unique_ptr<CardModel> staircase(AppState& app, int faceCount)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    const int steps = std::max(1, faceCount / 2);
    addSteps(*model, steps, 0.0, static_cast<double>(kCardSize) / gridSide(steps) * 0.5);
    return model;
}

std::unique_ptr<CardModel> windowGrid(AppState& app, int faceCount)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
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
    rebuildStructure(*model);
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
    rebuildStructure(*model);
    const std::vector<Point2d> triangle{{0, 10}, {5, 10}, {2, 14}};
    addFace(*model, PlaneKind::Vertical, 20, std::vector<std::vector<Point2d>>(static_cast<std::size_t>(copies), triangle));
    return model;
}

std::unique_ptr<CardModel> selfCrossingStar(AppState& app, int points)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    addFace(*model, PlaneKind::Vertical, 20, {ring({0, 80}, 60, points, (points - 1) / 2)});
    return model;
}

std::unique_ptr<CardModel> finelySampledCircle(AppState& app, int points)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    addFace(*model, PlaneKind::Vertical, 20, {ring({0, 60}, 30, points, 1)});
    return model;
}

std::unique_ptr<CardModel> weave(AppState& app, int strips)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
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

std::unique_ptr<CardModel> scatteredSquares(AppState& app, int count)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    const int side = gridSide(count);
    const double cell = 190.0 / side;
    for (int i = 0; i < count; ++i) {
        const double x0 = -95 + (i % side) * cell;
        const double y0 = -95 + (i / side) * cell;
        model->designFaces.push_back(rect(PlaneKind::Vertical, 30, x0, y0, x0 + cell * 0.5, y0 + cell * 0.5));
    }
    return model;
}

std::unique_ptr<CardModel> nestedRings(AppState& app, int rings)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    // Rings 1 mm apart around one centre, each finely sampled; as loops of
    // one face, each is the line between paper and a hole or an island.
    constexpr int kRingPoints = 1500;
    const double spacing = 65.0 / std::max(1, rings);
    std::vector<std::vector<Point2d>> loops;
    for (int i = 0; i < rings; ++i)
        loops.push_back(ring({0, 80}, 70 - spacing * i, kRingPoints, 1));
    addFace(*model, PlaneKind::Vertical, 20, loops);
    return model;
}

std::unique_ptr<CardModel> steppedOutline(AppState& app, int points)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    // Up in steps to the middle and down again, over a straight bottom side.
    const int steps = std::max(2, (points - 2) / 2);
    const double width = 180.0 / steps;
    const double rise = 100.0 / steps;
    std::vector<Point2d> outline;
    outline.reserve(static_cast<std::size_t>(2 * steps + 2));
    for (int k = 0; k < steps; ++k) {
        const double y = 20.0 + rise * std::min(k, steps - k);
        outline.push_back({-90 + k * width, y});
        outline.push_back({-90 + (k + 1) * width, y});
    }
    outline.push_back({90, 10});
    outline.push_back({-90, 10});
    addFace(*model, PlaneKind::Vertical, 20, {outline});
    return model;
}

namespace {

constexpr double kNanometre = 1e-6;

} // namespace

std::unique_ptr<CardModel> shiftedCopies(AppState& app, int count)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    for (int i = 0; i < count; ++i) {
        const double dx = i * kNanometre;
        addFace(*model, PlaneKind::Vertical, 20, {{{-40 + dx, 10}, {40 + dx, 10}, {40 + dx, 60}, {-40 + dx, 60}}});
    }
    return model;
}

std::unique_ptr<CardModel> sideBySideSlivers(AppState& app, int count)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    for (int i = 0; i < count; ++i) {
        const double x = i * kNanometre;
        addFace(*model, PlaneKind::Vertical, 20, {{{x, 10}, {x + kNanometre, 10}, {x + kNanometre, 60}, {x, 60}}});
    }
    return model;
}

std::unique_ptr<CardModel> crossingSlivers(AppState& app, int count)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    // Every sliver is a long thin diamond through the middle, turned a little
    // further than the last, so that each crosses all the others.
    for (int i = 0; i < count; ++i) {
        const double a = std::numbers::pi * i / count;
        const double c = std::cos(a), s = std::sin(a);
        const double length = 60.0, width = 10 * kNanometre;
        const Point2d centre{0, 80};
        addFace(*model, PlaneKind::Vertical, 20 + i * kNanometre,
                {{{centre.x + c * length, centre.y + s * length},
                  {centre.x - s * width, centre.y + c * width},
                  {centre.x - c * length, centre.y - s * length},
                  {centre.x + s * width, centre.y - c * width}}});
    }
    return model;
}

std::unique_ptr<CardModel> turnedSquares(AppState& app, int count)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    for (int i = 0; i < count; ++i) {
        const double a = 0.001 * i;
        std::vector<Point2d> square;
        for (int k = 0; k < 4; ++k) {
            const double b = a + std::numbers::pi / 2 * k;
            square.push_back({30 * std::cos(b), 80 + 30 * std::sin(b)});
        }
        addFace(*model, PlaneKind::Vertical, 20 + i * kNanometre, {square});
    }
    return model;
}

std::unique_ptr<CardModel> zigZagTop(AppState& app, int points)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    std::vector<Point2d> outline{{-40, 10}, {40, 10}};
    outline.reserve(static_cast<std::size_t>(points) + 2);
    // Teeth a nanometre high, spread evenly from the right end to the left.
    for (int k = 0; k < points; ++k)
        outline.push_back({40 - 80.0 * k / std::max(1, points - 1), 60 + (k % 2) * kNanometre});
    addFace(*model, PlaneKind::Vertical, 20, {outline});
    return model;
}

std::unique_ptr<CardModel> jitteredCorners(AppState& app, int points)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-2 * kNanometre, 2 * kNanometre);
    std::vector<Point2d> outline;
    outline.reserve(4 * static_cast<std::size_t>(points));
    for (const Point2d corner : {Point2d{-40, 10}, Point2d{40, 10}, Point2d{40, 60}, Point2d{-40, 60}})
        for (int k = 0; k < points; ++k)
            outline.push_back({corner.x + jitter(random), corner.y + jitter(random)});
    addFace(*model, PlaneKind::Vertical, 20, {outline});
    return model;
}

std::unique_ptr<CardModel> comb(AppState& app, int teeth)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    constexpr double kWidth = 0.01;
    const double left = -kWidth * teeth;
    std::vector<Point2d> outline{{left, 10}, {-left, 10}};
    outline.reserve(4 * static_cast<std::size_t>(teeth) + 3);
    // From the right end to the left: each tooth up and down again, with a
    // gap as wide as a tooth before the next.
    for (int k = teeth - 1; k >= 0; --k) {
        const double x = left + 2 * kWidth * k;
        outline.push_back({x + 2 * kWidth, 30});
        outline.push_back({x + 2 * kWidth, 60});
        outline.push_back({x + kWidth, 60});
        outline.push_back({x + kWidth, 30});
    }
    outline.push_back({left, 30});
    addFace(*model, PlaneKind::Vertical, 20, {outline});
    return model;
}

std::unique_ptr<CardModel> combBothWays(AppState& app, int teeth)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    constexpr double kWidth = 0.01;
    const double side = 2 * kWidth * teeth;
    // A square from (-side/2, 10) with teeth along its right side going up,
    // then along its top going left.
    const double left = -side / 2, right = side / 2, bottom = 10, top = 10 + side;
    std::vector<Point2d> outline{{left, bottom}, {right, bottom}};
    outline.reserve(8 * static_cast<std::size_t>(teeth) + 4);
    for (int k = 0; k < teeth; ++k) {
        const double y = bottom + 2 * kWidth * k;
        outline.push_back({right, y + kWidth});
        outline.push_back({right + 20, y + kWidth});
        outline.push_back({right + 20, y + 2 * kWidth});
        outline.push_back({right, y + 2 * kWidth});
    }
    for (int k = teeth - 1; k >= 0; --k) {
        const double x = left + 2 * kWidth * k;
        outline.push_back({x + 2 * kWidth, top + 20});
        outline.push_back({x + kWidth, top + 20});
        outline.push_back({x + kWidth, top});
        outline.push_back({x, top});
    }
    addFace(*model, PlaneKind::Vertical, 20, {outline});
    return model;
}

namespace {

// `slivers` thin triangles fanning out over a quarter turn from corners
// `apart` mm apart along x, each its own face.
std::unique_ptr<CardModel> fan(AppState& app, int slivers, double apart)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    // Each sliver takes the middle half of its share of the quarter turn.
    const Point2d corner{-90, 5};
    const double share = std::numbers::pi / 2 / slivers;
    for (int k = 0; k < slivers; ++k) {
        const double a = share * (k + 0.25);
        const double b = share * (k + 0.75);
        addFace(*model, PlaneKind::Vertical, 20,
                {{{corner.x + k * apart, corner.y}, {corner.x + 180 * std::cos(a), corner.y + 180 * std::sin(a)},
                  {corner.x + 180 * std::cos(b), corner.y + 180 * std::sin(b)}}});
    }
    return model;
}

} // namespace

std::unique_ptr<CardModel> fanOfSlivers(AppState& app, int slivers)
{
    return fan(app, slivers, 0.0);
}

std::unique_ptr<CardModel> spreadFanOfSlivers(AppState& app, int slivers)
{
    return fan(app, slivers, 3e-4);
}

namespace {

// Half of `strips` lying strips on one plane and as many upright strips on a
// plane 1 nm behind: all lying ones first, or each lying one followed by
// an upright one.
std::unique_ptr<CardModel> crossingStrips(AppState& app, int strips, bool interleaved)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    const int each = std::max(1, strips / 2);
    const double pitch = 180.0 / each;
    const auto lying = [&](int i) {
        const double y = 5 + i * pitch;
        addFace(*model, PlaneKind::Vertical, 20, {{{-90, y}, {90, y}, {90, y + pitch * 0.5}, {-90, y + pitch * 0.5}}});
    };
    const auto upright = [&](int i) {
        const double x = -90 + i * pitch;
        addFace(*model, PlaneKind::Vertical, 20 + kNanometre,
                {{{x, 0}, {x + pitch * 0.5, 0}, {x + pitch * 0.5, 190}, {x, 190}}});
    };
    for (int i = 0; i < each; ++i) {
        lying(i);
        if (interleaved)
            upright(i);
    }
    for (int i = 0; i < each && !interleaved; ++i)
        upright(i);
    return model;
}

} // namespace

std::unique_ptr<CardModel> crosshatch(AppState& app, int strips)
{
    return crossingStrips(app, strips, false);
}

std::unique_ptr<CardModel> interleavedCrosshatch(AppState& app, int strips)
{
    return crossingStrips(app, strips, true);
}

std::unique_ptr<CardModel> textAndStaircase(AppState& app, int faceCount)
{
    auto model = std::make_unique<CardModel>(app, kCardSize, kCardSize);
    rebuildStructure(*model);
    // A tenth of the faces are steps on the back half of the sheet.
    const int steps = std::max(1, faceCount / 20);
    addSteps(*model, steps, 10.0, 90.0 / gridSide(steps));

    // Letters sized so that the text fills the base about once (a letter
    // takes some 0.6 by 1.25 em, and makes 1.3 faces on average), but never
    // larger than a heading on a card.
    const int textFaces = faceCount - 2 * steps;
    const double letters = std::max(1.0, textFaces / 1.3);
    const double em = std::min(12.0, std::sqrt(190.0 * 190.0 / (0.75 * letters)));
    const int pointSize = std::max(1, static_cast<int>(std::lround(em * 72.0 / 96.0)));
    FreeTypeGlyphSource glyphs("DejaVu Sans", pointSize);
    if (glyphs.status() != FreeTypeGlyphSource::Status::Ready)
        return nullptr;
    const double lineHeight = 1.25 * emPixelsForPointSize(pointSize);
    // Curves sampled in steps of 1 mm, as the Input Text Shape dialog offers.
    EditorState editor(*model);
    CFontOutlineGenerator text("", glyphs, editor, 1.0);

    const std::u32string words = U"Happy birthday, dear Ada! The quick brown fox jumps over the lazy dog. ";
    const std::size_t target = model->designFaces.size() + static_cast<std::size_t>(std::max(0, textFaces));
    std::size_t next = 0;
    double depth = lineHeight;
    double penX = -95.0;
    while (model->designFaces.size() < target) {
        const std::optional<GlyphOutline> glyph = glyphs.glyph(words[next++ % words.size()]);
        if (!glyph)
            return nullptr;
        if (penX + glyph->advance > 95.0) {
            penX = -95.0;
            depth += lineHeight;
            // A second layer of text, half a line off, once the base is full.
            if (depth > 195.0)
                depth = std::fmod(depth, 195.0) + lineHeight * 0.5;
        }
        editor.editPlaneOffset = depth;
        text.addGlyph(*glyph, penX);
        penX += glyph->advance;
    }
    app.editMode = EditMode::Polygon;
    return model;
}

} // namespace bench_designs
