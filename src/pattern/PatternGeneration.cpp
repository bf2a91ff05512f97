// Turns the derived faces into the classified lines of the cutting pattern.
//
// Every boundary edge of every piece becomes a record. Edges parallel to the
// centre fold are split wherever a corner of a piece of the other kind stands
// on their line in space, so that a fold is shared by exactly the stretch where
// a vertical and a horizontal piece meet. A record that ends up with pieces of
// both kinds is a fold; everything else is cut free.

#include "model/CardModel.h"
#include "pattern/PatternEdge.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kSameTolerance = 0.01;   // points coincide, an edge is parallel
constexpr double kFoldSideOffset = 0.001; // test point beside a fold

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

bool insideTriangle(const Triangle& t, const Point2d& p)
{
    auto side = [&p](const Point2d& a, const Point2d& b) {
        return (b.x - a.x) * (b.y - p.y) - (b.y - a.y) * (b.x - p.x) >= 0.0;
    };
    const bool ab = side(t.a, t.b);
    return side(t.b, t.c) == ab && side(t.c, t.a) == ab;
}

class PatternBuilder {
public:
    explicit PatternBuilder(CardModel& model) : model_(model) {}

    void build()
    {
        for (const auto& face : model_.derivedFaces)
            face->edges.clear();
        model_.patternEdges.clear();

        for (const auto& face : model_.derivedFaces)
            for (const auto& loop : face->loops)
                addLoopEdges(*face, loop->points);

        for (const auto& edge : model_.patternEdges)
            classify(*edge);
    }

private:
    void addLoopEdges(Face& face, const std::vector<Point2d>& points)
    {
        const std::size_t n = points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Point2d& p = points[i];
            const Point2d& q = points[(i + 1) % n];
            if (std::abs(p.y - q.y) < kSameTolerance) {
                addParallelEdge(face, p, q);
            } else {
                // Edges across the fold direction can never fold; each piece
                // keeps its own record of them.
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
        for (const auto& other : model_.derivedFaces) {
            if (other->kind == face.kind)
                continue;
            for (const auto& loop : other->loops) {
                for (const Point2d& r : loop->points) {
                    const Point3d c = placeUpright(*other, r);
                    if (std::hypot(a.y - c.y, a.z - c.z) < kSameTolerance && r.x > lowX && r.x < highX)
                        splitValues.push_back(r.x);
                }
            }
        }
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

    PatternEdge* findSegment(const Point3d& s1, const Point3d& s2) const
    {
        for (const auto& edge : model_.patternEdges) {
            const bool forward = distance(edge->start, s1) < kSameTolerance && distance(edge->end, s2) < kSameTolerance;
            const bool backward = distance(edge->end, s1) < kSameTolerance && distance(edge->start, s2) < kSameTolerance;
            if (forward || backward)
                return edge.get();
        }
        return nullptr;
    }

    PatternEdge& append(const Point3d& start, const Point3d& end)
    {
        auto edge = std::make_unique<PatternEdge>();
        edge->kind = LineKind::Cut;
        edge->start = start;
        edge->end = end;
        model_.patternEdges.push_back(std::move(edge));
        return *model_.patternEdges.back();
    }

    // A fold whose vertical piece lies just above it on the sheet is that
    // piece's foot (a valley seen from inside the card); one whose vertical
    // piece lies below it is the piece's top edge (a mountain).
    static void classify(PatternEdge& edge)
    {
        if (!edge.verticalFace || !edge.horizontalFace) {
            edge.kind = LineKind::Cut;
            return;
        }
        const Point2d s = modelToSheet(edge.start);
        const Point2d e = modelToSheet(edge.end);
        const Point2d beside{(s.x + e.x) * 0.5, s.y + kFoldSideOffset};
        const auto& triangles = edge.verticalFace->triangles;
        const bool above = std::any_of(triangles.begin(), triangles.end(),
                                       [&beside](const Triangle& t) { return insideTriangle(t, beside); });
        edge.kind = above ? LineKind::Valley : LineKind::Mountain;
    }

    CardModel& model_;
};

} // namespace

void CardModel::generatePattern()
{
    PatternBuilder(*this).build();
}
