#include "generate/StaircaseFaces.h"

#include "geometry/Clipping.h"
#include "geometry/CollinearPoints.h"

#include <map>
#include <optional>

namespace generate {

namespace {

// The rectangles of one plane, in sheet coordinates, keyed by the plane's
// offset in whole steps so that equal planes meet exactly.
using PlaneParts = std::map<int, std::vector<geom::Polygons>>;

int stepTop(const std::vector<int>& tops, std::size_t k)
{
    return k < tops.size() ? tops[k] : 0;
}

// A column's treads (one per run of equal tops) and risers (one per drop,
// the last reaching the base). On the sheet a point at height h and depth d
// lies at y = h - d on either kind of plane.
void addColumn(const std::vector<int>& tops, double x0, double x1, double step, PlaneParts& treads,
               PlaneParts& risers)
{
    std::size_t k = 0;
    while (k < tops.size()) {
        const int top = tops[k];
        std::size_t end = k + 1;
        while (end < tops.size() && tops[end] == top)
            ++end;
        if (top > 0) {
            const double height = top * step;
            treads[top].push_back(geom::rectangle(x0, height - end * step, x1, height - k * step));
            // A solid that rose towards the viewer would have no riser here.
            const int below = stepTop(tops, end);
            const double depth = static_cast<double>(end) * step;
            if (below < top)
                risers[static_cast<int>(end)].push_back(geom::rectangle(x0, below * step - depth, x1, height - depth));
        }
        k = end;
    }
}

// The united parts of one plane as faces, one per outline with its holes.
void appendPlaneFaces(PlaneKind kind, double offset, const std::vector<geom::Polygons>& parts,
                      std::vector<std::unique_ptr<Face>>& faces)
{
    std::vector<const geom::Polygons*> clean;
    clean.reserve(parts.size());
    for (const geom::Polygons& part : parts)
        clean.push_back(&part);
    geom::Polygons united = geom::uniteClean(clean);
    // Columns meet along straight sides; the points where they met are no
    // corners of the face.
    if (std::optional<geom::Polygons> straight = geom::withoutCollinearPoints(united, geom::kCollinearTolerance))
        united = std::move(*straight);
    std::unique_ptr<Face> face;
    for (const auto& loop : united) {
        if (!loop->isHole) {
            if (face) {
                face->tessellate();
                faces.push_back(std::move(face));
            }
            face = std::make_unique<Face>(kind, offset);
        }
        if (face)
            face->loops.add(loop->points, loop->isHole);
    }
    if (face) {
        face->tessellate();
        faces.push_back(std::move(face));
    }
}

} // namespace

std::vector<std::unique_ptr<Face>> facesOf(const StaircaseSolid& solid)
{
    PlaneParts treads;
    PlaneParts risers;
    for (std::size_t c = 0; c < solid.tops.size(); ++c) {
        // Both sides from the column's number, so neighbours share their side
        // bit for bit.
        const double x0 = solid.left + static_cast<double>(c) * solid.step;
        const double x1 = solid.left + static_cast<double>(c + 1) * solid.step;
        addColumn(solid.tops[c], x0, x1, solid.step, treads, risers);
    }
    std::vector<std::unique_ptr<Face>> faces;
    for (const auto& [steps, parts] : treads)
        appendPlaneFaces(PlaneKind::Horizontal, steps * solid.step, parts, faces);
    for (const auto& [steps, parts] : risers)
        appendPlaneFaces(PlaneKind::Vertical, steps * solid.step, parts, faces);
    return faces;
}

} // namespace generate
