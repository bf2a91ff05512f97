#include "designfile/LostFaces.h"

#include "geometry/Clipping.h"
#include "model/CardModel.h"

#include <QCoreApplication>

#include <cmath>

namespace designfile {
namespace {

// Less than a square micrometre is no area anyone drew: a face whose loops
// all enclose less (points on one line) is degenerate rather than lost, and
// a face whose triangles cover less has lost what its loops enclose.
constexpr double kDrawnAreaMm2 = 1e-6;

bool enclosesArea(const Face& face)
{
    for (const auto& loop : face.loops)
        if (std::fabs(geom::signedArea(loop->points)) >= kDrawnAreaMm2)
            return true;
    return false;
}

// What the face's triangles cover: its area by the even-odd rule, with no
// clip. Loops that cancel, or differ by less than the clipper's grid, leave
// less than any drawn area (the clipper then leaves nothing).
double coveredArea(const Face& face)
{
    double total = 0.0;
    for (const Triangle& t : face.triangles)
        total += std::fabs(twiceSignedArea(t)) * 0.5;
    return total;
}

} // namespace

std::optional<QString> lostFacesNote(const CardModel& model)
{
    std::size_t lost = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < model.designFaces.size(); ++i) {
        const Face& face = *model.designFaces[i];
        if (coveredArea(face) >= kDrawnAreaMm2 || !enclosesArea(face))
            continue;
        if (lost++ == 0)
            first = i + 1;
    }
    if (lost == 0)
        return std::nullopt;
    return QCoreApplication::translate("DesignFile",
                                       "%1 face(s) of the design have no area left and are left out of the card and its "
                                       "pattern, the first being face %2: their loops cancel each other or their points "
                                       "lie closer together than a nanometre")
        .arg(lost)
        .arg(first);
}

} // namespace designfile
