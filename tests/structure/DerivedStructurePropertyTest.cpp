// Checks that must hold for the derived pieces of any design, run over many
// random designs from fixed seeds.

#include "RandomDesigns.h"
#include "geometry/Clipping.h"
#include "structure/Box.h"
#include "structure/StructureDerivation.h"
#include "support/ModelBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace testing_support;

namespace {

// Clipping rounds new crossing points to the nanometre, so two pieces that
// meet along a boundary may overlap, or leave a gap, in a band about that
// wide along it.
constexpr double kRoundingWidth = 1e-6;

// Bounds start inverted so the first point sets all four sides; a face with no points keeps min
// above max, and boxesShareArea then never reports it as sharing area.
struct Box {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
};

Box boxOf(const Face& face)
{
    Box b;
    for (const auto& loop : face.loops)
        for (const Point2d& p : loop->points) {
            b.minX = std::min(b.minX, p.x);
            b.minY = std::min(b.minY, p.y);
            b.maxX = std::max(b.maxX, p.x);
            b.maxY = std::max(b.maxY, p.y);
        }
    return b;
}

// The comparisons are strict, so boxes that only touch along a side or at a corner do not count.
// For example, x spans [0, 20] and [20, 40] fail because 20 < 20 is false.
bool boxesShareArea(const Box& a, const Box& b)
{
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

// This is the perpendicular distance from p to the infinite line through a and b: the cross
// product divided by the segment length. It needs a different from b; shareAnEdge only calls it
// for segments at least kMinOverlap long.
double distanceToLine(const Point2d& p, const Point2d& a, const Point2d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::hypot(dx, dy);
}

// Whether some boundary segment of one face runs along a boundary segment of
// the other for a positive length (meeting at single points does not count).
bool shareAnEdge(const Face& f, const Face& g)
{
    // Both ends of the other segment must lie within kOnLine of this segment's line, and the
    // shared stretch must exceed kMinOverlap. This keeps single touching points out.
    constexpr double kOnLine = 1e-5;
    constexpr double kMinOverlap = 1e-4;
    for (const auto& lf : f.loops) {
        const auto& pf = lf->points;
        for (std::size_t i = 0; i < pf.size(); ++i) {
            // The modulo closes the loop by pairing the last point with the first.
            const Point2d a = pf[i], b = pf[(i + 1) % pf.size()];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            if (length < kMinOverlap)
                continue;
            for (const auto& lg : g.loops) {
                const auto& pg = lg->points;
                for (std::size_t j = 0; j < pg.size(); ++j) {
                    const Point2d c = pg[j], d = pg[(j + 1) % pg.size()];
                    if (distanceToLine(c, a, b) > kOnLine || distanceToLine(d, a, b) > kOnLine)
                        continue;
                    // tc and td project c and d onto a→b as distances from a, and the overlap is
                    // clamped to [0, length]. For example, with a=(0,0), b=(10,0), c=(5,0) and
                    // d=(15,0): tc=5, td=15, overlap = min(15,10) − max(5,0) = 5.
                    const double tc = ((c.x - a.x) * (b.x - a.x) + (c.y - a.y) * (b.y - a.y)) / length;
                    const double td = ((d.x - a.x) * (b.x - a.x) + (d.y - a.y) * (b.y - a.y)) / length;
                    const double overlap = std::min(std::max(tc, td), length) - std::max(std::min(tc, td), 0.0);
                    if (overlap > kMinOverlap)
                        return true;
                }
            }
        }
    }
    return false;
}

// The sheet area the design claims: every non-degenerate design face,
// united, within the sheet.
geom::Polygons claimedArea(const CardModel& model)
{
    // Faces without triangles, such as ones with all points on a line, are skipped and claim
    // nothing.
    geom::Polygons all;
    for (const auto& face : model.designFaces)
        if (!face->triangles.empty())
            all = geom::unite(all, face->loops);
    return geom::intersection(all, structure::sheetRectangle(model.cardWidth, model.cardHeight));
}

void checkDerivedFaces(const CardModel& model)
{
    const auto& derived = model.derivedFaces;
    // Each piece's box must lie within x from −hw to hw and y from −h to h.
    const double hw = model.cardWidth * 0.5;
    const double h = model.cardHeight;

    geom::Polygons unionOfDerived;
    double derivedAreaSum = 0.0;
    double boundaryLength = 0.0;
    for (std::size_t i = 0; i < derived.size(); ++i) {
        const Face& f = *derived[i];
        SCOPED_TRACE("derived face " + std::to_string(i));
        EXPECT_EQ(f.loops.outlineCount(), 1);
        // A piece is found by the box of its outline, which must hold its holes.
        EXPECT_TRUE(structure::boundsOfPiece(f.loops).holds(structure::boundsOf(f.loops)));
        EXPECT_FALSE(f.isBaseSheet);
        const Box b = boxOf(f);
        EXPECT_TRUE(b.minX >= -hw && b.maxX <= hw && b.minY >= -h && b.maxY <= h)
            << "box x " << b.minX << " .. " << b.maxX << ", y " << b.minY << " .. " << b.maxY;
        const double area = faceArea(f);
        // A piece whose area is no larger than the rounding band along its boundary would be a
        // sliver made by rounding alone.
        EXPECT_GT(area, kRoundingWidth * testing_support::perimeter(f));
        // The tolerance is relative to the area, with an absolute floor of 1e-6 for small pieces.
        EXPECT_NEAR(triangleArea(f), area, 1e-6 * std::max(1.0, area));
        EXPECT_NEAR(loopArea(f), area, 1e-6 * std::max(1.0, area));
        derivedAreaSum += area;
        boundaryLength += testing_support::perimeter(f);
        unionOfDerived = geom::unite(unionOfDerived, f.loops);

        // Each unordered pair is checked once. The box test avoids clipping pairs that cannot
        // overlap.
        for (std::size_t j = 0; j < i; ++j) {
            const Face& g = *derived[j];
            if (!boxesShareArea(b, boxOf(g)))
                continue;
            // Overlap is allowed only within the rounding band along the shorter of the two
            // boundaries.
            EXPECT_LT(geom::area(geom::intersection(f.loops, g.loops)), kRoundingWidth * std::min(testing_support::perimeter(f), testing_support::perimeter(g)))
                << "overlaps face " << j;
            // Offsets are compared exactly, so pieces of one plane sharing an edge should have
            // been united into one.
            if (f.kind == g.kind && f.offset == g.offset) {
                EXPECT_FALSE(shareAnEdge(f, g)) << "shares an edge with face " << j << " of its plane";
            }
        }
    }

    const geom::Polygons claimed = claimedArea(model);
    const double claimedTotal = geom::area(claimed);
    // The slack grows with the total boundary of all pieces, since rounding happens along every
    // edge.
    const double tolerance = kRoundingWidth * boundaryLength;
    // Matching sums rule out pieces counted twice, and the two differences rule out gaps and
    // spill-over.
    EXPECT_NEAR(derivedAreaSum, claimedTotal, tolerance);
    EXPECT_LT(geom::area(geom::difference(claimed, unionOfDerived)), tolerance);
    EXPECT_LT(geom::area(geom::difference(unionOfDerived, claimed)), tolerance);
}

TEST(DerivedStructureProperties, HoldForRandomDesigns)
{
    // Fixed seeds make a failing design reproducible.
    for (unsigned seed = 1; seed <= 500; ++seed) {
        AppState app;
        auto model = randomDesign(app, seed);
        rebuildStructure(*model);
        SCOPED_TRACE("seed " + std::to_string(seed));
        checkDerivedFaces(*model);
        // The loop stops at the first failing seed and prints its design and pieces, keeping the
        // output readable.
        if (HasFailure()) {
            ADD_FAILURE() << "design of the failing case:\n"
                          << describeFaces(*model, model->designFaces) << "derived:\n"
                          << describeFaces(*model, model->derivedFaces);
            return;
        }
    }
}

} // namespace
