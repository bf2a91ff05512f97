// Turns the derived faces into the classified lines of the cutting pattern.
//
// Every boundary edge of every piece becomes a record. Edges parallel to the
// centre fold are split wherever a corner of a piece of the other kind stands
// on their line in space, so that a fold is shared by exactly the stretch where
// a vertical and a horizontal piece meet. A record that ends up with pieces of
// both kinds is a fold; everything else is cut free.
//
// Corners, records and edges are looked up through grids of cells a few
// tolerances wide, so the work grows with the size of the design and not
// with its square; every lookup then applies the same exact test to the
// few entries near the place, and takes the first in creation order, as a
// walk through all of them would.

#include "pattern/PatternGeneration.h"

#include "geometry/FlatCellIndex.h"
#include "model/CardModel.h"
#include "model/PatternEdge.h"
#include "model/WorkProgress.h"
#include "pattern/CellLists.h"
#include "structure/StructureDerivation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

constexpr double kSameTolerance = 0.01;   // points coincide, an edge is parallel
constexpr double kFoldSideOffset = 0.001; // test point beside a fold

// How near an edge of the other kind must come to a slightly slanted edge
// before the two might end up sharing a fold record. Records are matched
// within kSameTolerance of the record's first maker, so any two edges on one
// record lie within twice that of each other; the reach leaves room beyond.
constexpr double kFoldReach = 3 * kSameTolerance;

// Where a sheet point of the face stands with the card open at exactly 90
// degrees. The general placement goes through sin and cos of a rounded pi and
// leaves residues of about 1e-15; the pattern needs the exact values so that
// the records map back onto the sheet without error.
Point3d placeUpright(const Face& face, const Point2d& p)
{
    if (face.kind == PlaneKind::Vertical)
        return {p.x, face.offset, face.offset + p.y};
    return {p.x, face.offset - p.y, face.offset};
}

double distance(const Point3d& a, const Point3d& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

void attach(Face& face, PatternEdge& edge)
{
    if (face.kind == PlaneKind::Vertical)
        edge.verticalFace = &face;
    else
        edge.horizontalFace = &face;
    face.edges.push_back(&edge);
}

// Whether p lies in the closed triangle: on no side's far side. A point on
// a side that two triangles share lies in both.
bool insideTriangle(const Triangle& t, const Point2d& p)
{
    auto side = [&p](const Point2d& a, const Point2d& b) {
        return (b.x - a.x) * (b.y - p.y) - (b.y - a.y) * (b.x - p.x);
    };
    const double ab = side(t.a, t.b);
    const double bc = side(t.b, t.c);
    const double ca = side(t.c, t.a);
    const bool left = ab < 0.0 || bc < 0.0 || ca < 0.0;
    const bool right = ab > 0.0 || bc > 0.0 || ca > 0.0;
    return !(left && right);
}

using pattern::Cell;
using pattern::cellIndex;

template <class Entry>
using Grid = pattern::CellLists<Entry>;

// Calls visit(entry) for every entry of the cells around `centre` (the cell
// and its neighbours on each used axis).
template <class Entry, class Visit>
void visitAround(const Grid<Entry>& grid, const Cell& centre, int axes, Visit visit)
{
    const int spanB = axes >= 2 ? 1 : 0;
    const int spanC = axes >= 3 ? 1 : 0;
    for (int da = -1; da <= 1; ++da)
        for (int db = -spanB; db <= spanB; ++db)
            for (int dc = -spanC; dc <= spanC; ++dc)
                grid.forEach(Cell{centre[0] + da, centre[1] + db, centre[2] + dc}, visit);
}

// Whether a point lies in one of a piece's triangles. A large piece (the
// back with a window per opening) has its triangles listed by the cells of
// a grid over their bounds that their boxes cover, so that each question
// looks at a few of them. A triangle without area is asked every time: the
// test takes it to hold every point of its line, also beyond its box. So is
// a long sliver, which would fill too many cells.
class TriangleFinder {
public:
    explicit TriangleFinder(const std::vector<Triangle>& triangles) : triangles_(triangles)
    {
        if (triangles.size() < kSmall)
            return;
        double xlo = triangles[0].a.x, xhi = xlo, ylo = triangles[0].a.y, yhi = ylo;
        for (const Triangle& t : triangles)
            for (const Point2d& p : {t.a, t.b, t.c}) {
                xlo = std::min(xlo, p.x);
                xhi = std::max(xhi, p.x);
                ylo = std::min(ylo, p.y);
                yhi = std::max(yhi, p.y);
            }
        if (!std::isfinite(xlo) || !std::isfinite(xhi) || !std::isfinite(ylo) || !std::isfinite(yhi))
            return;  // nothing to gain; every triangle is asked
        const double side = std::sqrt(static_cast<double>(triangles.size()));
        cellSize_ = std::max({(xhi - xlo) / side, (yhi - ylo) / side, 1e-6});
        // The box a hair larger, for a point that rounding lets in just
        // beyond a corner.
        constexpr double kHair = 1e-9;
        firstColumn_ = cellIndex(xlo - kHair, cellSize_);
        firstRow_ = cellIndex(ylo - kHair, cellSize_);
        columns_ = cellIndex(xhi + kHair, cellSize_) - firstColumn_ + 1;
        rows_ = cellIndex(yhi + kHair, cellSize_) - firstRow_ + 1;

        // The cells of each triangle.
        struct Span {
            std::int64_t c0, c1, r0, r1;
            bool listed;
        };
        std::vector<Span> spans(triangles.size());
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            const Triangle& t = triangles[i];
            const double area = twiceSignedArea(t);
            Span& s = spans[i];
            s = {cellIndex(std::min({t.a.x, t.b.x, t.c.x}) - kHair, cellSize_) - firstColumn_,
                 cellIndex(std::max({t.a.x, t.b.x, t.c.x}) + kHair, cellSize_) - firstColumn_,
                 cellIndex(std::min({t.a.y, t.b.y, t.c.y}) - kHair, cellSize_) - firstRow_,
                 cellIndex(std::max({t.a.y, t.b.y, t.c.y}) + kHair, cellSize_) - firstRow_, false};
            if (area == 0.0) {
                flat_.push_back(i);
                continue;
            }
            // A long sliver across many cells is asked every time instead,
            // and so is a triangle that is no number at all (beyond the grid).
            const bool onGrid = s.c0 >= 0 && s.c1 < columns_ && s.r0 >= 0 && s.r1 < rows_;
            if (!onGrid || (s.c1 - s.c0 + 1) * (s.r1 - s.r0 + 1) > kWideCells) {
                wide_.push_back(i);
                continue;
            }
            s.listed = true;
        }
        cells_.emplace(static_cast<std::size_t>(columns_ * rows_), triangles.size(), [&](std::size_t i, auto list) {
            const Span& s = spans[i];
            if (!s.listed)
                return;
            for (std::int64_t c = s.c0; c <= s.c1; ++c)
                for (std::int64_t r = s.r0; r <= s.r1; ++r)
                    list(static_cast<std::size_t>(c * rows_ + r));
        });
    }

    bool contains(const Point2d& p) const
    {
        if (!cells_)
            return std::any_of(triangles_.begin(), triangles_.end(),
                               [&p](const Triangle& t) { return insideTriangle(t, p); });
        const auto inside = [&](std::size_t i) { return insideTriangle(triangles_[i], p); };
        if (std::any_of(flat_.begin(), flat_.end(), inside) || std::any_of(wide_.begin(), wide_.end(), inside))
            return true;
        const std::int64_t c = cellIndex(p.x, cellSize_) - firstColumn_;
        const std::int64_t r = cellIndex(p.y, cellSize_) - firstRow_;
        if (c < 0 || c >= columns_ || r < 0 || r >= rows_)
            return false;
        const std::size_t cell = static_cast<std::size_t>(c * rows_ + r);
        return std::any_of(cells_->begin(cell), cells_->end(cell), inside);
    }

private:
    static constexpr std::size_t kSmall = 32;
    static constexpr std::int64_t kWideCells = 64;

    const std::vector<Triangle>& triangles_;
    double cellSize_ = 1.0;
    std::int64_t firstColumn_ = 0, firstRow_ = 0, columns_ = 0, rows_ = 0;
    std::optional<FlatCellIndex> cells_;  // none for a small piece: every triangle is asked
    std::vector<std::size_t> flat_;
    std::vector<std::size_t> wide_;
};

// A corner of a piece, placed upright: where it stands across the fold
// direction (depth, height) and along it.
struct Corner {
    double y;
    double z;
    double x;
};

// An edge that rises little, placed upright: its two ends across the fold
// direction and its stretch along it.
struct LowEdge {
    double ay, az, by, bz;
    double lowX, highX;
};

constexpr double kCornerCell = 2 * kSameTolerance;
constexpr double kRecordCell = 2 * kSameTolerance;
// Edges that rise little are listed by their first end. One that may fold
// with the edge asked about has an end within kFoldReach of one of that
// edge's ends, so its first end lies within its own rise (below kFoldReach)
// plus kFoldReach plus the other's rise (below kSameTolerance) of the other's
// first end: inside the neighbouring cells.
constexpr double kLowEdgeCell = 3 * kFoldReach;

Cell cell2(double y, double z, double size)
{
    return {cellIndex(y, size), cellIndex(z, size), 0};
}

Cell cell3(const Point3d& p)
{
    return {cellIndex(p.x, kRecordCell), cellIndex(p.y, kRecordCell), cellIndex(p.z, kRecordCell)};
}

int kindIndex(PlaneKind kind)
{
    return kind == PlaneKind::Vertical ? 0 : 1;
}

class PatternBuilder {
public:
    explicit PatternBuilder(CardModel& model) : model_(model) {}

    void build()
    {
        for (const auto& face : model_.derivedFaces)
            face->edges.clear();
        model_.patternEdges.clear();
        indexFaces();

        pieces_ = model_.derivedFaces.size();
        for (const auto& face : model_.derivedFaces) {
            for (const auto& loop : face->loops)
                addLoopEdges(*face, loop->points);
            reportProgress(WorkStage::MakingPattern, ++done_, pieces_);
        }

        for (const auto& edge : model_.patternEdges) {
            classify(*edge);
            edgeDone();
        }
    }

private:
    // One piece may have a hundred thousand edges: the watcher is asked
    // again every few hundred of them, with the pieces done so far.
    void edgeDone()
    {
        if (++edgesSinceReport_ < kSmallStepsPerReport)
            return;
        edgesSinceReport_ = 0;
        reportProgress(WorkStage::MakingPattern, done_, pieces_);
    }

    void addLoopEdges(Face& face, const std::vector<Point2d>& points)
    {
        const std::size_t n = points.size();
        for (std::size_t i = 0; i < n; ++i) {
            edgeDone();
            const Point2d& p = points[i];
            const Point2d& q = points[(i + 1) % n];
            const double rise = std::abs(p.y - q.y);
            if (rise < kSameTolerance && (rise == 0.0 || mayFold(face, p, q))) {
                addParallelEdge(face, p, q);
            } else {
                // Edges across the fold direction can never fold; each piece
                // keeps its own record of them. So does an edge that only
                // nearly runs along the fold where no piece of the other kind
                // comes near: laid flat it would lose its rise, and an outline
                // sampled finer than the tolerance would fall apart into steps
                // and lose its steep parts.
                PatternEdge& edge = append(placeUpright(face, p), placeUpright(face, q));
                attach(face, edge);
            }
        }
    }

    void addParallelEdge(Face& face, const Point2d& p, const Point2d& q)
    {
        const Point3d a = placeUpright(face, p);
        const double lowX = std::min(p.x, q.x);
        const double highX = std::max(p.x, q.x);

        // Corners of pieces of the other kind that stand on this edge's line
        // in space split it, so each stretch can fold or be cut on its own.
        std::vector<double> splitValues{p.x, q.x};
        const auto& corners = corners_[1 - kindIndex(face.kind)];
        visitAround(corners, cell2(a.y, a.z, kCornerCell), 2, [&](const Corner& c) {
            if (std::hypot(a.y - c.y, a.z - c.z) < kSameTolerance && c.x > lowX && c.x < highX)
                splitValues.push_back(c.x);
        });
        std::sort(splitValues.begin(), splitValues.end());
        // Two corners at the same place would give a stretch of no length.
        splitValues.erase(std::unique(splitValues.begin(), splitValues.end()), splitValues.end());

        for (std::size_t k = 0; k + 1 < splitValues.size(); ++k) {
            const Point3d s1{splitValues[k], a.y, a.z};
            const Point3d s2{splitValues[k + 1], a.y, a.z};
            PatternEdge* edge = findSegment(s1, s2);
            if (!edge)
                edge = &append(s1, s2);
            attach(face, *edge);
        }
    }

    // The first record, in creation order, that runs between the two
    // points either way round. Such a record has an end within the
    // tolerance of s1: in one of the cells that the tolerance around s1
    // reaches, at most two along each axis.
    PatternEdge* findSegment(const Point3d& s1, const Point3d& s2) const
    {
        constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        std::size_t first = kNone;
        const auto consider = [&](std::size_t index) {
            if (index >= first)
                return;
            const PatternEdge& edge = *model_.patternEdges[index];
            const bool forward = distance(edge.start, s1) < kSameTolerance && distance(edge.end, s2) < kSameTolerance;
            const bool backward = distance(edge.end, s1) < kSameTolerance && distance(edge.start, s2) < kSameTolerance;
            if (forward || backward)
                first = index;
        };
        // (A hair more than the tolerance, against rounding at the edge.)
        constexpr double kReach = kSameTolerance + 1e-9;
        const Cell low = cell3({s1.x - kReach, s1.y - kReach, s1.z - kReach});
        const Cell high = cell3({s1.x + kReach, s1.y + kReach, s1.z + kReach});
        for (std::int64_t cx = low[0]; cx <= high[0]; ++cx)
            for (std::int64_t cy = low[1]; cy <= high[1]; ++cy)
                for (std::int64_t cz = low[2]; cz <= high[2]; ++cz)
                    recordEnds_.forEach(Cell{cx, cy, cz}, consider);
        return first == kNone ? nullptr : model_.patternEdges[first].get();
    }

    PatternEdge& append(const Point3d& start, const Point3d& end)
    {
        auto edge = std::make_unique<PatternEdge>();
        edge->kind = CutLine;
        edge->start = start;
        edge->end = end;
        const std::size_t index = model_.patternEdges.size();
        recordEnds_.add(cell3(start), index);
        if (cell3(end) != cell3(start))
            recordEnds_.add(cell3(end), index);
        model_.patternEdges.push_back(std::move(edge));
        return *model_.patternEdges.back();
    }

    // The corners of the pieces, and their edges that rise little, of each
    // kind, by where they stand upright.
    void indexFaces()
    {
        std::array<std::size_t, 2> points{};
        for (const auto& face : model_.derivedFaces)
            for (const auto& loop : face->loops)
                points[kindIndex(face->kind)] += loop->points.size();
        for (int kind = 0; kind < 2; ++kind)
            corners_[kind].reserve(points[kind]);
        recordEnds_.reserve(points[0] + points[1]);
        for (const auto& face : model_.derivedFaces) {
            const int kind = kindIndex(face->kind);
            for (const auto& loop : face->loops) {
                const auto& points = loop->points;
                for (std::size_t i = 0; i < points.size(); ++i) {
                    const Point2d& p = points[i];
                    const Point2d& q = points[(i + 1) % points.size()];
                    const Point3d a = placeUpright(*face, p);
                    corners_[kind].add(cell2(a.y, a.z, kCornerCell), {a.y, a.z, p.x});
                    if (std::abs(p.y - q.y) >= kFoldReach)
                        continue;
                    const Point3d b = placeUpright(*face, q);
                    lowEdges_[kind].add(cell2(a.y, a.z, kLowEdgeCell),
                                        {a.y, a.z, b.y, b.z, std::min(p.x, q.x), std::max(p.x, q.x)});
                }
            }
        }
    }

    // Whether some edge of a piece of the other kind runs near enough along
    // the edge P -> Q in space that the two could share a fold record. The
    // test is the same seen from either edge.
    bool mayFold(const Face& face, const Point2d& p, const Point2d& q) const
    {
        const Point3d a = placeUpright(face, p);
        const Point3d b = placeUpright(face, q);
        const double lowX = std::min(p.x, q.x);
        const double highX = std::max(p.x, q.x);
        bool found = false;
        visitAround(lowEdges_[1 - kindIndex(face.kind)], cell2(a.y, a.z, kLowEdgeCell), 2, [&](const LowEdge& e) {
            if (found || e.highX < lowX - kFoldReach || e.lowX > highX + kFoldReach)
                return;
            const double nearest = std::min({std::hypot(a.y - e.ay, a.z - e.az), std::hypot(a.y - e.by, a.z - e.bz),
                                             std::hypot(b.y - e.ay, b.z - e.az), std::hypot(b.y - e.by, b.z - e.bz)});
            found = nearest <= kFoldReach;
        });
        return found;
    }

    // A fold whose vertical piece lies just above it on the sheet is that
    // piece's foot (a valley seen from inside the card); one whose vertical
    // piece lies below it is the piece's top edge (a mountain).
    void classify(PatternEdge& edge)
    {
        if (!edge.verticalFace || !edge.horizontalFace) {
            edge.kind = CutLine;
            return;
        }
        const Point2d s = modelToSheet(edge.start);
        const Point2d e = modelToSheet(edge.end);
        const Point2d beside{(s.x + e.x) * 0.5, s.y + kFoldSideOffset};
        const Face* piece = edge.verticalFace;
        auto finder = triangleFinders_.find(piece);
        if (finder == triangleFinders_.end())
            finder = triangleFinders_.try_emplace(piece, piece->triangles).first;
        edge.kind = finder->second.contains(beside) ? ValleyLine : MountainLine;
    }

    CardModel& model_;
    std::size_t pieces_ = 0;
    std::size_t done_ = 0;
    std::size_t edgesSinceReport_ = 0;
    std::array<Grid<Corner>, 2> corners_;
    std::array<Grid<LowEdge>, 2> lowEdges_;
    Grid<std::size_t> recordEnds_;  // each record under the cells of its two ends
    std::unordered_map<const Face*, TriangleFinder> triangleFinders_;
};

} // namespace

void generatePattern(CardModel& model)
{
    bringStructureUpToDate(model);
    generatePatternOfPieces(model);
}

void generatePatternOfPieces(CardModel& model)
{
    if (!WatchedWork::current()) {
        PatternBuilder(model).build();
        return;
    }
    // Watched, the pattern as it stood is set aside while the new one is
    // made, and comes back when the making is stopped.
    std::vector<std::unique_ptr<PatternEdge>> earlier = std::move(model.patternEdges);
    model.patternEdges.clear();
    std::vector<std::vector<PatternEdge*>> earlierEdges;
    earlierEdges.reserve(model.derivedFaces.size());
    for (const auto& face : model.derivedFaces)
        earlierEdges.push_back(std::move(face->edges));
    try {
        PatternBuilder(model).build();
    } catch (const WorkCancelled&) {
        model.patternEdges = std::move(earlier);
        for (std::size_t i = 0; i < model.derivedFaces.size(); ++i)
            model.derivedFaces[i]->edges = std::move(earlierEdges[i]);
        throw;
    }
}
