// The paths a cutting machine is given: joined from the pattern's lines,
// ordered, and folds perforated.

#include "pattern/PatternGeneration.h"
#include "CuttingDesigns.h"

#include "output/CutPaths.h"
#include "output/CuttingJob.h"
#include "output/CuttingOrder.h"
#include "output/Perforation.h"
#include "model/WorkProgress.h"
#include "support/ModelBuilders.h"
#include "support/PatternDesigns.h"
#include "support/StoppingWatcher.h"
#include "structure/StructureDerivation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace cutting_testing;
using namespace testing_support;

namespace {

bool sameEnds(const PatternSegment& a, const PatternSegment& b)
{
    auto near = [](double x1, double y1, double x2, double y2) {
        return std::hypot(x1 - x2, y1 - y2) <= kPathJoinTolerance;
    };
    return a.lineType == b.lineType &&
           ((near(a.x1, a.y1, b.x1, b.y1) && near(a.x2, a.y2, b.x2, b.y2)) ||
            (near(a.x1, a.y1, b.x2, b.y2) && near(a.x2, a.y2, b.x1, b.y1)));
}

// Every line of the paths is one of the pattern's lines, and every pattern
// line is drawn by exactly one line of the paths.
void expectCoversEachLineOnce(const std::vector<PatternSegment>& lines, const std::vector<CutPath>& paths)
{
    std::vector<int> drawn(lines.size(), 0);
    std::size_t pathLines = 0;
    for (const CutPath& path : paths) {
        ASSERT_GE(path.points.size(), 2u);
        for (const PatternSegment& s : segmentsOf(path)) {
            ++pathLines;
            const auto found = std::find_if(lines.begin(), lines.end(), [&](const PatternSegment& l) {
                return drawn[&l - lines.data()] == 0 && sameEnds(l, s);
            });
            ASSERT_NE(found, lines.end()) << "a path draws a line the pattern does not have, or draws one twice: ("
                                          << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
            ++drawn[found - lines.begin()];
        }
    }
    EXPECT_EQ(pathLines, lines.size());
}

std::vector<NamedDesign> allDesigns()
{
    std::vector<NamedDesign> designs = sampleDesigns();
    for (auto& d : benchDesigns())
        designs.push_back(std::move(d));
    return designs;
}

// Runs `test` on each design drawn on a card of its own with its pattern
// generated.
void forEachPattern(const std::vector<NamedDesign>& designs, const std::function<void(const CardModel&)>& test)
{
    for (const NamedDesign& design : designs) {
        SCOPED_TRACE(design.name);
        AppState app;
        auto model = design.make(app);
        ASSERT_TRUE(model);
        generatePattern(*model);
        test(*model);
    }
}

TEST(CutPaths, CoverEveryLineOfThePatternExactlyOnce)
{
    std::vector<NamedDesign> designs = allDesigns();
    for (auto& d : randomDesigns(40))
        designs.push_back(std::move(d));
    forEachPattern(designs, [](const CardModel& model) {
        for (const bool mirror : {false, true}) {
            const std::vector<PatternSegment> lines = collectedLines(model, {kAllLineTypes, mirror});
            const std::vector<CutPath> paths = joinSegments(lines);
            expectCoversEachLineOnce(lines, paths);
            EXPECT_LE(paths.size(), lines.size());
        }
    });
}

// Small drawings whose fewest paths are known: a path has two ends, so the
// lines meeting an odd number of times at a point need one path end there.
TEST(CutPaths, JoinIntoTheFewestPaths)
{
    using S = PatternSegment;
    const struct {
        const char* what;
        std::vector<S> lines;
        std::size_t paths;
        std::size_t closed;
    } cases[] = {
        {"a square, lines in any order and direction",
         {{0, 0, 10, 0}, {0, 10, 10, 10}, {10, 10, 10, 0}, {0, 0, 0, 10}}, 1, 1},
        {"a chain of three", {{0, 0, 1, 0}, {2, 1, 1, 0}, {2, 1, 3, 5}}, 1, 0},
        {"a T: three ends meet", {{0, 0, 5, 0}, {5, 0, 10, 0}, {5, 0, 5, 5}}, 2, 0},
        {"two squares sharing a corner", {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0},
                                          {1, 1, 2, 1}, {2, 1, 2, 2}, {2, 2, 1, 2}, {1, 2, 1, 1}}, 1, 1},
        {"ends half a micrometre apart meet", {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 5e-7}}, 1, 1},
        {"ends two micrometres apart do not", {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 2e-6}}, 1, 0},
        {"a square with a cross inside: four odd points, two paths",
         {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 2, 1}, {2, 1, 2, 2}, {2, 2, 1, 2}, {1, 2, 0, 2}, {0, 2, 0, 1}, {0, 1, 0, 0},
          {1, 0, 1, 1}, {1, 1, 1, 2}, {0, 1, 1, 1}, {1, 1, 2, 1}}, 2, 0},
        {"lines crossing without an end there do not meet", {{0, 0, 2, 0}, {1, -1, 1, 1}}, 2, 0},
        {"a cut and a fold on the same line stay apart",
         {{0, 0, 1, 0, CutLine}, {1, 0, 2, 0, ValleyLine}, {2, 0, 3, 0, CutLine}}, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<CutPath> paths = joinSegments(c.lines);
        expectCoversEachLineOnce(c.lines, paths);
        EXPECT_EQ(paths.size(), c.paths);
        EXPECT_EQ(static_cast<std::size_t>(std::count_if(paths.begin(), paths.end(),
                                                         [](const CutPath& p) { return p.closed; })),
                  c.closed);
    }
}

// The sheet's outline on a card with nothing popping up is one closed cut.
TEST(CutPaths, TheOutlineOfAPlainCardIsOneClosedPath)
{
    AppState app;
    testing_support::NewCard modelMade(app, 160, 80);
    CardModel& model = modelMade.card;
    rebuildStructure(model);
    generatePattern(model);
    const std::vector<CutPath> paths = joinSegments(collectedLines(model, {lineFilterBit(CutLine), false}));
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_TRUE(paths[0].closed);
    EXPECT_EQ(paths[0].points.size(), 4u);
}

// A box step with a window in its top: the window's cut is a closed path
// inside the sheet's outline and must be cut before it, whichever lies
// nearer the pen.
TEST(CuttingOrder, AWindowIsCutBeforeTheOutlineThatHoldsIt)
{
    for (const bool foldsFirst : {false, true}) {
        AppState app;
        auto model = std::make_unique<CardModel>(app, 160, 80);
        rebuildStructure(*model);
        Face& top = appendRect(*model, PlaneKind::Horizontal, 20, -20, 0, 20, 20);
        top.addLoop({{-5, 15}, {5, 15}, {5, 5}, {-5, 5}}, true);
        top.tessellate();
        appendRect(*model, PlaneKind::Vertical, 20, -20, -20, 20, 0);
        rebuildStructure(*model);
        generatePattern(*model);

        const CuttingJob job = planCutting(*model, {}, {FoldTreatment::Score, 1, 1, foldsFirst});
        auto isWindow = [](const CutPath& p) {
            return p.closed && std::all_of(p.points.begin(), p.points.end(), [](const Point2d& q) {
                       return std::abs(q.x) <= 5 + 1e-9 && q.y >= 5 - 1e-9 && q.y <= 15 + 1e-9;
                   });
        };
        auto isOutline = [](const CutPath& p) {
            return p.closed && std::any_of(p.points.begin(), p.points.end(),
                                           [](const Point2d& q) { return std::abs(q.x) == 80 && std::abs(q.y) == 80; });
        };
        const auto window = std::find_if(job.paths.begin(), job.paths.end(), isWindow);
        const auto outline = std::find_if(job.paths.begin(), job.paths.end(), isOutline);
        ASSERT_NE(window, job.paths.end());
        ASSERT_NE(outline, job.paths.end());
        EXPECT_LT(window - job.paths.begin(), outline - job.paths.begin());
        EXPECT_EQ(window->type, CutLine);
    }
}

// Nested closed cuts and a slit from inside an outline: each waits for what
// lies inside it, though the pen stands nearest the outermost.
TEST(CuttingOrder, InnerCutsComeFirstAtEveryDepth)
{
    auto square = [](double half) {
        return CutPath{CutLine, {{-half, -half}, {half, -half}, {half, half}, {-half, half}}, true};
    };
    const CutPath slit{CutLine, {{30, 0}, {20, 0}}, false};
    Point2d pen{-31, -31};
    const std::vector<CutPath> ordered = orderPaths({square(30), square(10), slit, square(20)}, pen);
    ASSERT_EQ(ordered.size(), 4u);
    auto position = [&](double half) {
        for (std::size_t i = 0; i < ordered.size(); ++i)
            if (ordered[i].closed && ordered[i].points.front().x * ordered[i].points.front().x == half * half)
                return i;
        return ordered.size();
    };
    const auto slitAt = static_cast<std::size_t>(
        std::find_if(ordered.begin(), ordered.end(), [](const CutPath& p) { return !p.closed && p.type == CutLine; }) -
        ordered.begin());
    EXPECT_LT(position(10), position(20));
    EXPECT_LT(position(20), position(30));
    EXPECT_LT(slitAt, position(30));
    // The slit, from the middle square, begins at its nearer end.
    EXPECT_EQ(ordered[slitAt].points.front().x, 20);
}

// Both ends of open paths and every corner of closed ones may start a path,
// and the pen goes on from where the last one ended.
TEST(CuttingOrder, TakesTheNearestStartEitherWay)
{
    const std::vector<CutPath> paths = {
        {CutLine, {{100, 0}, {90, 0}}, false},
        {CutLine, {{11, 0}, {50, 0}}, false},
        {CutLine, {{10, 5}, {0, 5}}, false},
    };
    Point2d pen{0, 0};
    const std::vector<CutPath> ordered = orderPaths(paths, pen);
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0].points.front().x, 0);   // turned round
    EXPECT_EQ(ordered[1].points.front().x, 11);
    EXPECT_EQ(ordered[2].points.front().x, 90);  // turned round
    EXPECT_EQ(pen.x, 100);
    EXPECT_NEAR(penTravel(ordered, {0, 0}), 5 + std::hypot(1, 5) + 40, 1e-9);
}

// The pen travels no further lifted in the ordered file than in the joined
// paths as they come, or than line by line as the pattern's SVG has them.
TEST(CuttingOrder, OrderingNeverLengthensThePenTravel)
{
    forEachPattern(allDesigns(), [](const CardModel& model) {
        const std::vector<PatternSegment> lines = collectedLines(model, {});
        const CuttingJob job = planCutting(lines, model.cardWidth, model.cardHeight, {});
        std::vector<CutPath> lineByLine;
        for (const PatternSegment& s : lines)
            lineByLine.push_back({s.lineType, {{s.x1, s.y1}, {s.x2, s.y2}}, false});
        const double ordered = penTravel(job.paths, job.home);
        EXPECT_LE(ordered, penTravel(joinSegments(lines), job.home) + 1e-9);
        EXPECT_LE(ordered, penTravel(lineByLine, job.home) + 1e-9);
        // No cut waits for a path that comes after it.
        std::vector<CutPath> cuts;
        for (const CutPath& p : job.paths)
            if (p.type == CutLine)
                cuts.push_back(p);
        const auto inside = pathsInside(cuts);
        for (std::size_t q = 0; q < inside.size(); ++q)
            for (const std::size_t p : inside[q])
                EXPECT_LT(p, q);
    });
}

// A cut lies inside a closed cut only when every point of it does (on the
// line counts as inside); whether it does is the same whichever way it runs,
// wherever a closed path starts, and in the mirror image. The closed cut is
// a block with a notch from the top between x = 20 and 25.
TEST(CuttingOrder, InsideOnlyWhenWhollyInsideWhicheverWayAPathRuns)
{
    const CutPath notched{CutLine, {{0, 0}, {40, 0}, {40, 30}, {25, 30}, {25, 10}, {20, 10}, {20, 30}, {0, 30}}, true};
    const struct {
        const char* what;
        CutPath path;
        bool inside;
    } cases[] = {
        {"a line across the block below the notch", {CutLine, {{2, 2}, {38, 2}}, false}, true},
        {"a line through the notch, its ends and middle inside", {CutLine, {{2, 20}, {30, 20}}, false}, false},
        {"a path whose last line runs out of the block", {CutLine, {{2, 2}, {10, 2}, {50, 2}}, false}, false},
        {"a slit from the outline inwards", {CutLine, {{0, 5}, {8, 5}}, false}, true},
        {"a path along the outline, then in", {CutLine, {{0, 0}, {10, 0}, {10, 5}}, false}, true},
        {"a path through the notch's corner into it", {CutLine, {{15, 5}, {20, 10}, {22, 20}}, false}, false},
        {"a window in the left arm", {CutLine, {{2, 12}, {8, 12}, {8, 18}, {2, 18}}, true}, true},
        {"a window across the right side", {CutLine, {{35, 5}, {45, 5}, {45, 15}, {35, 15}}, true}, false},
        {"a window around the notch", {CutLine, {{15, 5}, {30, 5}, {30, 25}, {15, 25}}, true}, false},
        {"a fold inside is no cut", {ValleyLine, {{2, 2}, {38, 2}}, false}, false},
    };
    auto mirrored = [](CutPath p) {
        for (Point2d& q : p.points)
            q.x = -q.x;
        return p;
    };
    auto reversed = [](CutPath p) {
        std::reverse(p.points.begin(), p.points.end());
        return p;
    };
    auto rotated = [](CutPath p) {
        std::rotate(p.points.begin(), p.points.begin() + 1, p.points.end());
        return p;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::pair<const char*, std::vector<CutPath>> forms[] = {
            {"as drawn", {notched, c.path}},
            {"reversed", {reversed(notched), reversed(c.path)}},
            {"started elsewhere", {rotated(notched), rotated(c.path)}},
            {"mirrored", {mirrored(notched), mirrored(c.path)}},
            {"mirrored and reversed", {mirrored(notched), reversed(mirrored(c.path))}},
        };
        for (const auto& [form, paths] : forms) {
            SCOPED_TRACE(form);
            const auto inside = pathsInside(paths);
            EXPECT_EQ(inside[0] == std::vector<std::size_t>{1}, c.inside);
            EXPECT_TRUE(inside[1].empty());
        }
    }
}

// Sixty rings one inside the other, 1,500 points each: every ring is cut
// before each ring around it (as their boxes tell), the outline last.
TEST(CuttingOrder, NestedRingsAreCutFromTheInsideOut)
{
    AppState app;
    auto model = bench_designs::nestedRings(app, 60);
    rebuildStructure(*model);
    generatePattern(*model);
    const CuttingJob job = planCutting(*model, {}, {});
    struct Box {
        double minX, minY, maxX, maxY;
        bool within(const Box& b) const { return minX > b.minX && minY > b.minY && maxX < b.maxX && maxY < b.maxY; }
    };
    std::vector<std::pair<Box, std::size_t>> closedCuts;
    for (std::size_t i = 0; i < job.paths.size(); ++i) {
        const CutPath& p = job.paths[i];
        if (p.type != CutLine || !p.closed)
            continue;
        Box b{p.points[0].x, p.points[0].y, p.points[0].x, p.points[0].y};
        for (const Point2d& q : p.points)
            b = {std::min(b.minX, q.x), std::min(b.minY, q.y), std::max(b.maxX, q.x), std::max(b.maxY, q.y)};
        closedCuts.push_back({b, i});
    }
    // The rings but the outermost (which folds where the face stands) and
    // the sheet's outline.
    ASSERT_GE(closedCuts.size(), 59u);
    std::size_t nestedPairs = 0;
    for (const auto& [inner, innerAt] : closedCuts)
        for (const auto& [outer, outerAt] : closedCuts)
            if (inner.within(outer)) {
                ++nestedPairs;
                EXPECT_LT(innerAt, outerAt);
            }
    // Each ring lies in the rings around it and in the sheet's outline.
    const std::size_t rings = closedCuts.size() - 1;
    EXPECT_GE(nestedPairs, rings * (rings - 1) / 2 + rings);
    // The outline goes last of all cuts, the open pieces of the outer ring
    // before it too.
    const auto outline = std::max_element(closedCuts.begin(), closedCuts.end(), [](const auto& a, const auto& b) {
        return a.first.maxX - a.first.minX < b.first.maxX - b.first.minX;
    });
    for (std::size_t i = outline->second + 1; i < job.paths.size(); ++i)
        EXPECT_NE(job.paths[i].type, CutLine) << i;
}

// A mirrored pattern is cut as the same paths, mirrored: as many of them,
// as many closed, and as many cuts lying inside others.
TEST(CuttingOrder, AMirroredPatternGivesTheSamePaths)
{
    std::vector<NamedDesign> designs = allDesigns();
    for (auto& d : randomDesigns(40))
        designs.push_back(std::move(d));
    forEachPattern(designs, [](const CardModel& model) {
        struct Tally {
            std::size_t paths = 0, closed = 0, lines = 0, nested = 0;
            bool operator==(const Tally&) const = default;
        };
        Tally tallies[2];
        for (const bool mirror : {false, true}) {
            const CuttingJob job = planCutting(model, {kAllLineTypes, mirror}, {});
            Tally& t = tallies[mirror];
            t.paths = job.paths.size();
            for (const CutPath& p : job.paths) {
                t.closed += p.closed;
                t.lines += segmentsOf(p).size();
            }
            for (const auto& inside : pathsInside(job.paths))
                t.nested += inside.size();
        }
        EXPECT_TRUE(tallies[0] == tallies[1]) << tallies[0].paths << " paths against " << tallies[1].paths << ", "
                                              << tallies[0].nested << " nested against " << tallies[1].nested;
    });
}

// Ordering nested rings is stopped when the watcher asks, at its first
// report: a big design's Cancel is answered while the paths are ordered.
TEST(CuttingOrder, StopsWhenTheWatcherAsks)
{
    AppState app;
    auto model = bench_designs::nestedRings(app, 20);
    rebuildStructure(*model);
    generatePattern(*model);
    const std::vector<CutPath> paths = joinSegments(collectedLines(*model, {lineFilterBit(CutLine), false}));
    for (const std::size_t step : {std::size_t{0}, std::size_t{10}}) {
        StoppingWatcher watcher(WorkStage::WritingOutput, step);
        WatchedWork watched(watcher);
        Point2d pen{0, 0};
        EXPECT_THROW(orderPaths(paths, pen), WorkCancelled);
        EXPECT_TRUE(watcher.stopped);
    }
}

double lengthOf(const CutPath& p)
{
    return std::hypot(p.points.back().x - p.points.front().x, p.points.back().y - p.points.front().y);
}

// Along a fold the dashes cut fold length x cut / (cut + gap) in all, within
// one gap, and none reaches past the fold's ends or off its line.
TEST(Perforation, CutsItsShareOfTheFoldAndStaysOnIt)
{
    const struct {
        PatternSegment fold;
        double cut, gap;
    } cases[] = {
        {{0, 0, 40, 0, ValleyLine}, 1, 1},       {{-3, 7, -3, -33.3, MountainLine}, 2, 1},
        {{1, 1, 8.5, 9.25, ValleyLine}, 1, 0.5}, {{0, 0, 0.7, 0, ValleyLine}, 1, 1},
        {{0, 0, 3.1, 0, MountainLine}, 3, 0.2}, {{5, 5, 105, 5, ValleyLine}, 0.3, 2.5},
    };
    for (const auto& c : cases) {
        const PatternSegment& f = c.fold;
        SCOPED_TRACE(::testing::Message() << "fold (" << f.x1 << ", " << f.y1 << ")-(" << f.x2 << ", " << f.y2
                                          << ") cut " << c.cut << " gap " << c.gap);
        const std::vector<CutPath> dashes = perforate(f, c.cut, c.gap);
        ASSERT_FALSE(dashes.empty());
        const double foldLength = std::hypot(f.x2 - f.x1, f.y2 - f.y1);
        double total = 0;
        double lastEnd = -1;
        for (const CutPath& d : dashes) {
            EXPECT_EQ(d.type, CutLine);
            EXPECT_FALSE(d.closed);
            total += lengthOf(d);
            for (const Point2d& p : d.points) {
                // Where along the fold, and how far off it.
                const double along = ((p.x - f.x1) * (f.x2 - f.x1) + (p.y - f.y1) * (f.y2 - f.y1)) / foldLength;
                const double off = ((p.x - f.x1) * (f.y2 - f.y1) - (p.y - f.y1) * (f.x2 - f.x1)) / foldLength;
                EXPECT_GT(along, 0);
                EXPECT_LT(along, foldLength);
                EXPECT_NEAR(off, 0, 1e-9);
                EXPECT_GT(along, lastEnd);  // dashes follow each other without overlapping
                lastEnd = along;
            }
        }
        EXPECT_NEAR(total, foldLength * c.cut / (c.cut + c.gap), c.gap);
    }
}

// Perforated, every fold of every sample is dashes among the cuts, mountain
// dashes twice the valley's; scored, the folds stay whole on their own pens;
// left out, only the cuts remain.
TEST(Perforation, FoldTreatmentsOfTheSamples)
{
    forEachPattern(sampleDesigns(), [](const CardModel& model) {
        const std::vector<PatternSegment> lines = collectedLines(model, {});
        auto countOf = [&](LineType t) {
            return std::count_if(lines.begin(), lines.end(), [t](const PatternSegment& s) { return s.lineType == t; });
        };
        const std::size_t cutPaths = joinSegments(collectedLines(model, {lineFilterBit(CutLine), false})).size();

        const CuttingJob none = planCutting(lines, model.cardWidth, model.cardHeight, {FoldTreatment::None, 1, 1, false});
        EXPECT_EQ(none.paths.size(), cutPaths);

        const CuttingJob scored = planCutting(lines, model.cardWidth, model.cardHeight, {});
        for (const LineType fold : {MountainLine, ValleyLine}) {
            std::vector<PatternSegment> drawn;
            for (const CutPath& p : scored.paths)
                if (p.type == fold)
                    for (const PatternSegment& s : segmentsOf(p))
                        drawn.push_back(s);
            EXPECT_EQ(static_cast<std::ptrdiff_t>(drawn.size()), countOf(fold));
        }

        // Valley dashes 0.5 with gaps 0.5 cut half of a valley fold; mountain
        // dashes 1 with the same gaps, two thirds of a mountain fold.
        const CuttingJob perforated =
            planCutting(lines, model.cardWidth, model.cardHeight, {FoldTreatment::Perforate, 0.5, 0.5, false});
        double cutLength = 0;
        double foldShare = 0;
        for (const PatternSegment& s : lines) {
            const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
            if (s.lineType == CutLine)
                cutLength += length;
            else
                foldShare += length * (s.lineType == MountainLine ? 2.0 / 3.0 : 0.5);
        }
        double drawn = 0;
        for (const CutPath& p : perforated.paths) {
            EXPECT_EQ(p.type, CutLine);
            for (const PatternSegment& s : segmentsOf(p))
                drawn += std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        }
        EXPECT_NEAR(drawn, cutLength + foldShare, 1e-6);
        EXPECT_GT(perforated.paths.size(), cutPaths + static_cast<std::size_t>(countOf(MountainLine) + countOf(ValleyLine)));
    });
}

// The dashes of a job have a limit: at it the job is planned, one past it
// is refused, before any dash is made, with the count it would take. The
// folds are rows of 200 mm valley folds (a thousand dashes of 0.1 mm with
// gaps of 0.1 mm each) or mountain folds (their dashes twice as long).
TEST(Perforation, TheDashesOfAJobHaveALimit)
{
    auto rows = [](std::size_t count, LineType type) {
        std::vector<PatternSegment> folds;
        for (std::size_t i = 0; i < count; ++i) {
            const double y = 0.25 * static_cast<double>(i);
            folds.push_back({-100, y, 100, y, type});
        }
        return folds;
    };
    const CuttingOptions fine{FoldTreatment::Perforate, 0.1, 0.1, false};
    const struct {
        const char* what;
        std::vector<PatternSegment> folds;
        CuttingOptions options;
        double refusedAt;  // 0: planned
    } cases[] = {
        {"a million dashes", rows(1000, ValleyLine), fine, 0},
        {"one more", [&] { auto f = rows(1000, ValleyLine); f.push_back({0, -1, 0.1, -1, ValleyLine}); return f; }(),
         fine, 1'000'001},
        {"mountain folds, 667 dashes each", rows(1499, MountainLine), fine, 0},
        {"one fold more", rows(1500, MountainLine), fine, 1500 * 667},
        {"scored folds take no dashes", rows(5000, ValleyLine), {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refusedAt > 0) {
            try {
                planCutting(c.folds, 200, 200, c.options);
                ADD_FAILURE() << "planned";
            } catch (const TooManyDashes& refusal) {
                EXPECT_EQ(refusal.dashes, c.refusedAt);
            }
            continue;
        }
        const CuttingJob job = planCutting(c.folds, 200, 200, c.options);
        if (c.options.folds == FoldTreatment::Perforate) {
            EXPECT_LE(job.paths.size(), kMaxPerforationDashes);
            EXPECT_GT(job.paths.size(), kMaxPerforationDashes * 9 / 10);
        }
    }
    EXPECT_EQ(perforationDashes(rows(1000, ValleyLine), fine), 1'000'000.0);
}

} // namespace
