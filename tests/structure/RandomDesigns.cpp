#include "RandomDesigns.h"
#include "structure/StructureDerivation.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace testing_support {
namespace {

struct Plane {
    PlaneKind kind;
    double offset;
};

class Generator {
public:
    Generator(CardModel& model, unsigned seed) : model_(model), rng_(seed) {}

    void addFaces()
    {
        const int planeCount = pick(1, 4);
        for (int i = 0; i < planeCount; ++i)
            planes_.push_back(randomPlane());
        const int faceCount = pick(1, 12);
        for (int i = 0; i < faceCount; ++i)
            addShape();
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    double halfWidth() const { return model_.cardWidth * 0.5; }
    double height() const { return model_.cardHeight; }

    // Offsets come from a small pool so that planes repeat exactly; 0 is the
    // plane of the back or the base, offsets past the card depth are allowed.
    Plane randomPlane()
    {
        const PlaneKind kind = pick(0, 1) == 0 ? PlaneKind::Vertical : PlaneKind::Horizontal;
        const double offset = pick(0, 4) == 0 ? 0.0 : pick(1, model_.cardHeight + 30);
        return {kind, offset};
    }

    // Grid values in 5 mm steps make shared edges and touching corners
    // common; the range reaches 20 mm past the sheet on every side.
    double gridX() { return 5.0 * pick(static_cast<int>(-halfWidth() / 5) - 4, static_cast<int>(halfWidth() / 5) + 4); }
    double gridY() { return 5.0 * pick(-model_.cardHeight / 5 - 4, model_.cardHeight / 5 + 4); }

    Face& addFace(const Plane& plane, std::vector<Point2d> outline)
    {
        auto face = std::make_unique<Face>(plane.kind, plane.offset);
        face->addLoop(std::move(outline));
        model_.designFaces.push_back(std::move(face));
        return *model_.designFaces.back();
    }

    static bool onCoarseGrid(const Face& face)
    {
        for (const auto& loop : face.loops)
            for (const Point2d& p : loop->points)
                if (std::fmod(p.x, 5.0) != 0.0 || std::fmod(p.y, 5.0) != 0.0)
                    return false;
        return true;
    }

    static std::vector<Point2d> rectangle(double x0, double y0, double x1, double y1)
    {
        return {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    }

    // Drawn points lie on the drawing grid; a fine one here, so that slanted
    // edges cross each other and the grid lines between grid points.
    static Point2d onDrawingGrid(Point2d p)
    {
        return {std::round(p.x * 4.0) / 4.0, std::round(p.y * 4.0) / 4.0};
    }

    // A polygon star-shaped around `centre`, so a copy shrunk toward the
    // centre lies inside it.
    std::vector<Point2d> starPolygon(Point2d centre, double radius, bool concave)
    {
        const int n = pick(3, 9);
        std::vector<double> angles;
        for (int i = 0; i < n; ++i)
            angles.push_back(uniform(0.0, 2.0 * M_PI));
        std::sort(angles.begin(), angles.end());
        std::vector<Point2d> points;
        for (int i = 0; i < n; ++i) {
            const double r = concave && i % 2 == 1 ? radius * uniform(0.3, 0.8) : radius;
            points.push_back(onDrawingGrid({centre.x + r * std::cos(angles[i]), centre.y + r * std::sin(angles[i])}));
        }
        return points;
    }

    static std::vector<Point2d> shrunk(const std::vector<Point2d>& points, Point2d centre, double factor)
    {
        std::vector<Point2d> out;
        for (const Point2d& p : points)
            out.push_back(onDrawingGrid({centre.x + (p.x - centre.x) * factor, centre.y + (p.y - centre.y) * factor}));
        return out;
    }

    void addShape()
    {
        const Plane plane = planes_[static_cast<std::size_t>(pick(0, static_cast<int>(planes_.size()) - 1))];
        switch (pick(0, 9)) {
        case 0:
        case 1:
        case 2: {
            double x0 = gridX(), x1 = gridX(), y0 = gridY(), y1 = gridY();
            if (x0 == x1)
                x1 += 5;
            if (y0 == y1)
                y1 += 5;
            addFace(plane, rectangle(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)));
            break;
        }
        case 3:
        case 4: {
            const Point2d centre{uniform(-halfWidth(), halfWidth()), uniform(-height(), height())};
            addFace(plane, starPolygon(centre, uniform(5.0, height()), pick(0, 1) == 1));
            break;
        }
        case 5: {
            // A ring; half of the time with an island on the same plane in
            // its hole, sometimes with a ring around it again.
            const Point2d centre{5.0 * pick(-4, 4), 5.0 * pick(-4, 4)};
            const double r = uniform(10.0, height());
            const std::vector<Point2d> outline = starPolygon(centre, r, pick(0, 1) == 1);
            Face& ring = addFace(plane, outline);
            ring.loops.add(shrunk(outline, centre, 0.6), true);
            ring.tessellate();
            if (pick(0, 1) == 1) {
                const std::vector<Point2d> inner = shrunk(outline, centre, 0.4);
                Face& island = addFace(plane, inner);
                if (pick(0, 1) == 1) {
                    island.loops.add(shrunk(outline, centre, 0.25), true);
                    island.tessellate();
                    addFace(plane, shrunk(outline, centre, 0.1));
                }
            }
            break;
        }
        case 6: {
            // Next to an earlier face's box, sharing one of its sides.
            const Face& earlier = *model_.designFaces[static_cast<std::size_t>(pick(0, static_cast<int>(model_.designFaces.size()) - 1))];
            double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
            for (const auto& loop : earlier.loops)
                for (const Point2d& p : loop->points) {
                    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
                }
            const double d = 5.0 * pick(1, 6);
            switch (pick(0, 3)) {
            case 0: addFace(plane, rectangle(x1, y0, x1 + d, y1)); break;
            case 1: addFace(plane, rectangle(x0 - d, y0, x0, y1)); break;
            case 2: addFace(plane, rectangle(x0, y1, x1, y1 + d)); break;
            default: addFace(plane, rectangle(x0, y0 - d, x1, y0)); break;
            }
            break;
        }
        case 7: {
            // An earlier face's exact loops again, on some plane. Only faces
            // with straight sides on the grid are copied: where a copy of a
            // slanted outline lands on another plane, the seams of pieces cut
            // by the original may stay a nanometre apart from the copy and
            // keep it from closing them (a known limit of the clipping).
            const Face& earlier = *model_.designFaces[static_cast<std::size_t>(pick(0, static_cast<int>(model_.designFaces.size()) - 1))];
            if (!onCoarseGrid(earlier))
                break;
            auto copy = std::make_unique<Face>(plane.kind, plane.offset);
            copy->loops = earlier.loops;
            copy->tessellate();
            model_.designFaces.push_back(std::move(copy));
            break;
        }
        case 8: {
            // Wholly beyond one side of the sheet.
            const double x = halfWidth() + uniform(0.0, 20.0);
            addFace(plane, rectangle(x, gridY(), x + 10, gridY() + 10));
            break;
        }
        default: {
            // All points on one line.
            const double x = gridX(), y = gridY();
            addFace(plane, {{x, y}, {x + 10, y + 5}, {x + 30, y + 15}});
            break;
        }
        }
    }

    CardModel& model_;
    std::mt19937 rng_;
    std::vector<Plane> planes_;
};

} // namespace

std::unique_ptr<CardModel> randomDesign(AppState& app, unsigned seed)
{
    std::mt19937 sizes(seed);
    std::uniform_int_distribution<int> size(5, 20);
    const int width = size(sizes) * 10;
    const int height = size(sizes) * 10;
    auto model = std::make_unique<CardModel>(app, width, height);
    rebuildStructure(*model);
    Generator(*model, seed ^ 0x5bd1e995u).addFaces();
    return model;
}

std::string describeFaces(const CardModel& model, const FaceList& faces)
{
    std::ostringstream out;
    out.precision(17);
    out << "card " << model.cardWidth << " x " << model.cardHeight << "\n";
    for (const auto& face : faces) {
        out << (face->kind == PlaneKind::Vertical ? "vertical " : "horizontal ") << face->offset
            << (face->triangles.empty() ? " (degenerate)" : "") << "\n";
        for (const auto& loop : face->loops) {
            out << (loop->isHole ? "  hole:" : "  outline:");
            for (const Point2d& p : loop->points)
                out << " (" << p.x << ", " << p.y << ")";
            out << "\n";
        }
    }
    return out.str();
}

} // namespace testing_support
