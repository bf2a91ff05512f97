#include "generate/ModelPlacement.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace generate {

namespace {

Point3d axisVector(UpAxis axis)
{
    switch (axis) {
    case UpAxis::PlusX: return {1, 0, 0};
    case UpAxis::MinusX: return {-1, 0, 0};
    case UpAxis::PlusY: return {0, 1, 0};
    case UpAxis::MinusY: return {0, -1, 0};
    case UpAxis::PlusZ: return {0, 0, 1};
    case UpAxis::MinusZ: return {0, 0, -1};
    }
    return {0, 1, 0};
}

double dot(const Point3d& a, const Point3d& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Point3d cross(const Point3d& a, const Point3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The model's axes that become the card's: across (to the right), the depth
// (towards the viewer) and up.
struct Frame {
    Point3d right;
    Point3d front;
    Point3d up;
};

Frame cardFrame(const PlacementOptions& options)
{
    Frame frame;
    frame.up = axisVector(options.up);
    // With Y up the model's +Z side faces the viewer (glTF, OBJ), with Z up
    // its -Y side (CAD, 3D printing); a model lying on its side with X up
    // keeps +Z to the front as well.
    const bool zUp = options.up == UpAxis::PlusZ || options.up == UpAxis::MinusZ;
    frame.front = zUp ? Point3d{0, -1, 0} : Point3d{0, 0, 1};
    frame.right = cross(frame.up, frame.front);
    // Each quarter turn brings the right side to the front (the front goes
    // to the left).
    for (int turn = 0; turn < ((options.quarterTurns % 4) + 4) % 4; ++turn)
        frame = {{-frame.front.x, -frame.front.y, -frame.front.z}, frame.right, frame.up};
    return frame;
}

// A point of the model in card axes, in model units: across, towards the
// viewer, up.
Point3d inFrame(const Frame& frame, const Point3d& p)
{
    return {dot(p, frame.right), dot(p, frame.front), dot(p, frame.up)};
}

// The part of a triangle above the height `cut` (z), as none, one or two
// triangles. A triangle lying flat at the cut goes with what lies below:
// it is the top of the plate being cut off.
void appendAbove(const PlacedTriangle& t, double cut, std::vector<PlacedTriangle>& out)
{
    const bool allAbove = t[0].z >= cut && t[1].z >= cut && t[2].z >= cut;
    const bool anyAbove = t[0].z > cut || t[1].z > cut || t[2].z > cut;
    if (!anyAbove)
        return;
    if (allAbove) {
        out.push_back(t);
        return;
    }
    Point3d kept[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const Point3d& a = t[i];
        const Point3d& b = t[(i + 1) % 3];
        if (a.z >= cut)
            kept[count++] = a;
        if ((a.z >= cut) != (b.z >= cut)) {
            const double s = (cut - a.z) / (b.z - a.z);
            kept[count++] = {a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), cut};
        }
    }
    if (count >= 3)
        out.push_back({kept[0], kept[1], kept[2]});
    if (count == 4)
        out.push_back({kept[0], kept[2], kept[3]});
}

// The corners of the box around the points.
struct Bounds {
    Point3d low{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                std::numeric_limits<double>::infinity()};
    Point3d high{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                 -std::numeric_limits<double>::infinity()};

    void add(const Point3d& p)
    {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
};

} // namespace

UpAxis guessedUpAxis(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"stl" || suffix == u"ply" ? UpAxis::PlusZ : UpAxis::PlusY;
}

Point3d modelSize(const TriangleMesh& mesh, const PlacementOptions& options)
{
    const Frame frame = cardFrame(options);
    Bounds bounds;
    for (const auto& triangle : mesh.triangles)
        for (const std::uint32_t index : triangle)
            bounds.add(inFrame(frame, mesh.vertices[index]));
    if (mesh.triangles.empty())
        return {};
    return {bounds.high.x - bounds.low.x, bounds.high.y - bounds.low.y, bounds.high.z - bounds.low.z};
}

Placement placeModel(const TriangleMesh& mesh, const PlacementOptions& options)
{
    Placement placement;
    const Frame frame = cardFrame(options);
    std::vector<Point3d> turned;
    turned.reserve(mesh.vertices.size());
    double lowest = std::numeric_limits<double>::infinity();
    for (const Point3d& p : mesh.vertices)
        turned.push_back(inFrame(frame, p));
    // A damaged file's point at no place at all would spoil the size and
    // every cell its triangle seemed to cover: such triangles are left out.
    const auto placeless = [](const Point3d& p) {
        return !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z);
    };
    std::vector<PlacedTriangle> placedAnywhere;
    placedAnywhere.reserve(mesh.triangles.size());
    for (const auto& triangle : mesh.triangles) {
        const PlacedTriangle t{turned[triangle[0]], turned[triangle[1]], turned[triangle[2]]};
        if (std::any_of(t.begin(), t.end(), placeless))
            continue;
        placedAnywhere.push_back(t);
        lowest = std::min({lowest, t[0].z, t[1].z, t[2].z});
    }
    turned = {};
    if (placedAnywhere.empty()) {
        placement.failure = PlacementFailure::NoWidth;
        return placement;
    }

    // Only what the cut keeps decides the size and place.
    std::vector<PlacedTriangle>& kept = placement.model.triangles;
    if (options.bottomCut > 0.0) {
        const double cut = lowest + options.bottomCut;
        kept.reserve(placedAnywhere.size());
        for (const PlacedTriangle& t : placedAnywhere)
            appendAbove(t, cut, kept);
        placedAnywhere = {};
    } else {
        kept = std::move(placedAnywhere);
    }
    if (kept.empty()) {
        placement.failure = PlacementFailure::NothingAboveCut;
        return placement;
    }

    Bounds bounds;
    for (const PlacedTriangle& t : kept)
        for (const Point3d& p : t)
            bounds.add(p);
    const Point3d low = bounds.low;
    const Point3d high = bounds.high;
    const double width = high.x - low.x;
    if (!(width > 0.0) || !std::isfinite(width)) {
        placement.failure = PlacementFailure::NoWidth;
        kept.clear();
        return placement;
    }

    // The default size: as wide as the card less its margins, unless a point
    // would then stick out of the closed card (its depth and height together
    // more than the card's height).
    double scale = 0.0;
    if (options.widthMm) {
        scale = *options.widthMm / width;
    } else {
        double reach = 0.0;
        for (const PlacedTriangle& t : kept)
            for (const Point3d& p : t)
                reach = std::max(reach, (p.y - low.y) + (p.z - low.z));
        scale = (options.card.width - 2 * kDefaultSideMargin) / width;
        if (reach > 0.0)
            scale = std::min(scale, options.card.height / reach);
    }
    const double middle = (low.x + high.x) / 2;
    for (PlacedTriangle& t : kept)
        for (Point3d& p : t)
            p = {(p.x - middle) * scale, (p.y - low.y) * scale, (p.z - low.z) * scale};

    PlacedModel& placed = placement.model;
    placed.scale = scale;
    placed.card = options.card;
    placed.minX = (low.x - middle) * scale;
    placed.maxX = (high.x - middle) * scale;
    placed.depth = (high.y - low.y) * scale;
    placed.height = (high.z - low.z) * scale;
    return placement;
}

QString placementRefusal(PlacementFailure failure)
{
    switch (failure) {
    case PlacementFailure::None:
        break;
    case PlacementFailure::NothingAboveCut:
        return QCoreApplication::translate("GeneratedDesign",
                                           "The bottom cut leaves nothing of the model: make it lower.");
    case PlacementFailure::NoWidth:
        return QCoreApplication::translate("GeneratedDesign",
                                           "The model has no width across the card: choose another up axis or turn.");
    }
    return {};
}

} // namespace generate
