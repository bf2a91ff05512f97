// CEdgeDataHolder finds the lines a new piece may repeat or join through an
// index; the result must be exactly that of comparing the piece with every
// line in list order: the same lines, in the same order, bit for bit.

#include "model/CardModel.h"
#include "pattern/EdgeDataHolder.h"
#include "support/ReferenceLineCollection.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// Pieces of lines as pattern records make them: along and across the fold,
// slanted, on a few shared lines so that they repeat, overlap and touch, or
// on a fan of lines at nearly the same slant, some shorter than the
// tolerances, some far longer than the card.
class Pieces {
public:
    explicit Pieces(unsigned seed) : rng_(seed) {}

    PatternSegment next()
    {
        const auto type = static_cast<LineType>(pick(0, 2));
        const double a = grid();
        const double b = grid();
        const double c = grid();
        switch (pick(0, 9)) {
        case 0:
        case 1:  // along the fold
            return {a, line(), b, lastLine_, type};
        case 2:
        case 3:  // across it
            return {line(), a, lastLine_, b, type};
        case 4:  // a tiny piece
            return {a, c, a + uniform(-2e-3, 2e-3), c + uniform(-2e-3, 2e-3), type};
        case 5:  // slanted, on a line through the origin
            return {a, a * 0.5, b, b * 0.5, type};
        case 6:  // nearly along the fold
            return {a, line(), b, lastLine_ + uniform(-1e-5, 1e-5), type};
        case 7:  // long
            return {-500, line(), 500, lastLine_, type};
        case 8:  // a stretch of one of the chords of a star, some of no length
            return chordPiece(type);
        default:  // a stretch of one of a fan of lines at nearly the same slant
            return fanPiece(type);
        }
    }

    PatternSegment fanPiece(LineType type)
    {
        static constexpr std::array<double, 4> kSpreads{1e-6, 1e-5, 1e-4, 1e-3};
        const double slant = 0.7 + pick(-2, 2) * kSpreads[static_cast<std::size_t>(pick(0, 3))];
        const double t0 = pick(0, 30) * 1.0;
        const double t1 = t0 + pick(1, 30) * (pick(0, 3) == 0 ? 0.01 : 1.0);
        return {5 + t0 * std::cos(slant), -3 + t0 * std::sin(slant), 5 + t1 * std::cos(slant), -3 + t1 * std::sin(slant), type};
    }

    PatternSegment chordPiece(LineType type)
    {
        const double from = 2 * std::numbers::pi * pick(0, 6) / 7;
        const double to = from + 2 * std::numbers::pi * 3 / 7;
        const auto at = [&](double t) {
            return Point2d{20 * ((1 - t) * std::cos(from) + t * std::cos(to)), 20 * ((1 - t) * std::sin(from) + t * std::sin(to))};
        };
        const double t0 = pick(0, 20) * 0.05;
        const double t1 = pick(0, 9) == 0 ? t0 + uniform(0, 1e-5) : pick(0, 20) * 0.05;
        const Point2d a = at(t0);
        const Point2d b = at(t1);
        return {a.x, a.y, b.x, b.y, type};
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    double grid() { return pick(-40, 40) * 0.5 + (pick(0, 9) == 0 ? uniform(-1e-4, 1e-4) : 0.0); }
    double line()
    {
        lastLine_ = pick(-6, 6) * 2.5;
        return lastLine_;
    }

    std::mt19937 rng_;
    double lastLine_ = 0.0;
};

TEST(LineCollection, IndexedEqualsListOrderedBitForBit)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        Pieces pieces(seed);
        CEdgeDataHolder holder;
        std::vector<PatternSegment> expected;
        for (int i = 0; i < 400; ++i) {
            const PatternSegment s = pieces.next();
            holder.addSegment(s.x1, s.y1, s.x2, s.y2, s.lineType);
            reference::addSegment(expected, s);
        }
        ASSERT_EQ(holder.segments().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(*holder.segments()[i], expected[i]) << "line " << i;
    }
}

} // namespace
