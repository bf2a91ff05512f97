#include "editing/PointUnderMouse.h"

#include "model/ShortDecimal.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The clicked point on the axis of the last side: a side clearly longer
// along the fold runs along it, any other (a tie too) runs across.
Point3d lockToAxis(const EditorState& editor, Point3d p)
{
    const Point3d& last = editor.inputPoints.back().model;
    const bool vertical = editor.editPlaneKind == PlaneKind::Vertical;
    double& across = vertical ? p.z : p.y;
    const double lastAcross = vertical ? last.z : last.y;
    if (std::abs(last.x - p.x) > std::abs(lastAcross - across))
        across = lastAcross;
    else
        p.x = last.x;
    return p;
}

bool insideCard(const CardModel& model, const Point3d& p)
{
    const double w = model.cardWidth / 2;
    const double h = model.cardHeight;
    return p.x <= w && p.x >= -w && p.y >= 0 && p.y <= h && p.z >= 0 && p.z <= h;
}

bool placesPoints(EditMode mode)
{
    return mode == EditMode::Polygon || mode == EditMode::Rectangle || mode == EditMode::Opening
           || mode == EditMode::Trim;
}

// Millimetres as the grid gives them: whole numbers without a point, finer
// grids (down to sixteenths of a step) with the digits they need, and always
// "." as the decimal point, like every number the program writes.
QString millimetres(double v)
{
    return shortDecimal(v, 4);
}

} // namespace

std::optional<Point3d> nextOutlinePoint(const AppState& app, const EditorState& editor, const ViewTransform& view,
                                        ClientPoint p, bool ctrl)
{
    const CardModel& model = editor.card();
    if (!app.showEditPlane)
        return std::nullopt;
    std::optional<Point3d> point = view.mapToEditPlane(p.x, p.y, editor.editPlaneKind, editor.editPlaneOffset, model.gridSize);
    if (!point)
        return std::nullopt;
    if ((ctrl || app.editMode == EditMode::Rectangle) && !editor.inputPoints.empty())
        point = lockToAxis(editor, *point);
    if (!insideCard(model, *point))
        return std::nullopt;
    return point;
}

std::optional<PointUnderMouse> pointUnderMouse(const AppState& app, const EditorState& editor,
                                               const ViewTransform& view, ClientPoint p, bool ctrl)
{
    const CardModel& model = editor.card();
    if (!placesPoints(app.editMode))
        return std::nullopt;
    const std::optional<Point3d> point = nextOutlinePoint(app, editor, view, p, ctrl);
    if (!point)
        return std::nullopt;
    PointUnderMouse under{*point, editor.editPlaneKind, std::nullopt, std::nullopt};
    if (!editor.inputPoints.empty()) {
        const Point3d& last = editor.inputPoints.back().model;
        under.lengthFromLast = std::hypot(point->x - last.x, point->y - last.y, point->z - last.z);
    }
    // Trim cuts the one rectangle; only outlines closed into faces get a twin.
    if (app.mirrorEdit && app.editMode != EditMode::Trim)
        under.mirroredX = 2 * model.mirrorAxisX - point->x;
    return under;
}

QString pointUnderMouseText(const PointUnderMouse& under)
{
    const Point3d& p = under.point;
    QString text =
        under.plane == PlaneKind::Vertical
            ? QCoreApplication::translate("PointUnderMouse", "x %1  height %2   (vertical plane at depth %3 mm)")
                  .arg(millimetres(p.x), millimetres(p.z), millimetres(p.y))
            : QCoreApplication::translate("PointUnderMouse", "x %1  depth %2   (horizontal plane at height %3 mm)")
                  .arg(millimetres(p.x), millimetres(p.y), millimetres(p.z));
    if (under.mirroredX)
        text += QCoreApplication::translate("PointUnderMouse", "   mirrored at x %1").arg(millimetres(*under.mirroredX));
    // A tenth of a millimetre is as fine as paper is cut by hand.
    if (under.lengthFromLast)
        text += QCoreApplication::translate("PointUnderMouse", "   length %1 mm").arg(shortDecimal(*under.lengthFromLast, 1));
    return text;
}
