#include "view/render/CVornelView.h"

#include "editing/Workspace.h"
#include "view/render/FaceDrawing.h"

#include <algorithm>
#include <vector>

namespace {

struct ViewAngles {
    double vertical;
    double horizontal;
};

// The views tried, in order, for pieces on a plane of `kind`. The first
// faces their plane squarely (a vertical piece from the front, a horizontal
// one from above), which shows any piece that is hidden only because the
// camera looks at its plane edge-on or from behind the card. The others
// look at the plane slantwise from the front, the left and the right, past
// a piece that stands in front of it on a parallel plane.
std::vector<ViewAngles> viewsToward(PlaneKind kind)
{
    if (kind == PlaneKind::Vertical)
        return {{0, 0}, {30, 0}, {30, -45}, {30, 45}, {60, 0}};
    return {{90, 0}, {60, 0}, {45, -45}, {45, 45}, {30, 0}};
}

// The mark colour is drawn unblended and nothing else in the frame uses
// it, so a pixel of it is a piece of the picked finding in sight.
bool showsMarkedPiece(const QImage& frame)
{
    const QRgb mark = qRgb(redOf(colors::kMarkedPiece), greenOf(colors::kMarkedPiece), blueOf(colors::kMarkedPiece));
    const QImage pixels = frame.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        if (std::any_of(row, row + pixels.width(), [mark](QRgb p) { return (p & 0xFFFFFF) == (mark & 0xFFFFFF); }))
            return true;
    }
    return false;
}

} // namespace

bool CVornelView::turnToMarkedPieces()
{
    const check::Finding* finding = ws_.designCheck.selectedFinding();
    if (!ws_.model || !finding || finding->pieces.empty() || finding->pieces.front() >= ws_.model->derivedFaces.size())
        return false;
    // No camera shows marks the frame does not draw.
    if (!showsCheckedPieces(ws_.state, *ws_.model) || showsMarkedPiece(grabFrame()))
        return false;

    // The whole card in the middle of the view, turned to each view in turn
    // until the pieces show; the first view if none shows them (a closed
    // card hides them from everywhere).
    const PlaneKind kind = ws_.model->derivedFaces[finding->pieces.front()]->kind;
    const std::vector<ViewAngles> views = viewsToward(kind);
    camera_.panX = 0.0;
    camera_.panY = 0.0;
    camera_.scale = std::min(camera_.scale, 1.0);
    camera_.axisSnapped = false;
    const auto turnTo = [this](const ViewAngles& view) {
        camera_.verticalAngle = view.vertical;
        camera_.horizontalAngle = view.horizontal;
    };
    for (const ViewAngles& view : views) {
        turnTo(view);
        if (showsMarkedPiece(grabFrame())) {
            redraw();
            return true;
        }
    }
    turnTo(views.front());
    redraw();
    return true;
}
