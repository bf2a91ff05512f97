/*
 * Builds design faces from outlines or rectangles, appends them to a card, places sheet points on
 * the editor's edit plane, and measures faces. The four measures are computed independently:
 * even-odd clipping of the loops, summed triangles, hole-signed loop areas, and side lengths.
 * Comparing them lets tests check a face's triangles against its loops.
 */
#include "support/ModelBuilders.h"

#include "geometry/Clipping.h"
#include "structure/StructureDerivation.h"

#include <cmath>

namespace testing_support {

NewCard::NewCard(AppState& app, int width, int height) : card(app, width, height), editor(card)
{
    // The card's pieces are derived before the editor places its edit plane, giving the state a
    // new card has in the window.
    rebuildStructure(card);
    editor.placeEditPlaneOnNewCard();
}

std::unique_ptr<Face> makeFace(PlaneKind kind, double offset, std::vector<Point2d> outline)
{
    auto face = std::make_unique<Face>(kind, offset);
    face->addLoop(std::move(outline));
    return face;
}

std::unique_ptr<Face> makeRect(PlaneKind kind, double offset, double x0, double y0, double x1, double y1)
{
    // The corners run top-left, top-right, bottom-right, bottom-left; makeRect(k, d, 0, 0, 2, 1)
    // gives (0,1), (2,1), (2,0), (0,0).
    return makeFace(kind, offset, {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}});
}

Face& appendFace(CardModel& model, std::unique_ptr<Face> face)
{
    model.designFaces.push_back(std::move(face));
    // The model owns the face; the reference stays valid as the vector grows, because only the
    // unique_ptr moves.
    return *model.designFaces.back();
}

Face& appendRect(CardModel& model, PlaneKind kind, double offset, double x0, double y0, double x1, double y1)
{
    return appendFace(model, makeRect(kind, offset, x0, y0, x1, y1));
}

void setInputFromSheet(EditorState& editor, const std::vector<Point2d>& sheetPoints)
{
    editor.clearInputPoints();
    const double d = editor.editPlaneOffset;
    for (const Point2d& p : sheetPoints) {
        // With d = 20 and sheet point (5, 3), a vertical plane gives (5, 20, 23) and a horizontal
        // plane gives (5, 17, 20).
        const Point3d m = editor.editPlaneKind == PlaneKind::Vertical ? Point3d{p.x, d, d + p.y}
                                                                      : Point3d{p.x, d - p.y, d};
        editor.inputPoints.push_back({m, modelToSheet(m)});
    }
}

double faceArea(const Face& face)
{
    return geom::area(face.loops);
}

double triangleArea(const Face& face)
{
    double total = 0.0;
    for (const Triangle& t : face.triangles)
        total += std::fabs((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.c.x - t.a.x) * (t.b.y - t.a.y)) * 0.5;
    return total;
}

double loopArea(const Face& face)
{
    double total = 0.0;
    for (const auto& loop : face.loops) {
        const double a = std::fabs(geom::signedArea(loop->points));
        // The absolute value makes loop direction irrelevant; only the isHole flag decides the
        // sign.
        total += loop->isHole ? -a : a;
    }
    return total;
}

double perimeter(const Face& face)
{
    double total = 0.0;
    for (const auto& loop : face.loops)
        for (std::size_t i = 0; i < loop->points.size(); ++i) {
            const Point2d& a = loop->points[i];
            // The modulo adds the closing side from the last point back to the first.
            const Point2d& b = loop->points[(i + 1) % loop->points.size()];
            total += std::hypot(b.x - a.x, b.y - a.y);
        }
    return total;
}

} // namespace testing_support
