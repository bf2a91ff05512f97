#include "view/render/SheetView.h"

#include "editing/PieceFaces.h"
#include "editing/Workspace.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

// Pixels kept free round the sheet when it is fitted to the view.
constexpr double kFitMargin = 12.0;

}  // namespace

SheetView::SheetView(Workspace& ws, QWidget* parent) : QWidget(parent), ws_(ws)
{
    setMouseTracking(false);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(120, 120);
}

void SheetView::refresh()
{
    const CardModel* card = ws_.model.get();
    if (!card || !isVisible())
        return;
    const LiveDesignCheck& check = ws_.designCheck;
    // While the pieces wait to be derived (a drag), the sheet shows them as
    // they were last derived and checked.
    if (!check.isCurrentFor(*card))
        return;
    const bool anotherCard = card != shownCard_;
    if (anotherCard || check.runs() != shownRun_) {
        picture_ = sheetPictureOf(*card, check);
        shownCard_ = card;
        shownRun_ = check.runs();
    } else if (!shadesAsMarked(picture_.shaded, check.pieceMarks(*card))) {
        // Only the picked finding changed.
        picture_.shaded = shadedPiecesOf(*card, check);
    } else {
        // Nothing the sheet shows changed: a change elsewhere (a tool, a
        // selection) paints nothing again.
        return;
    }
    if (anotherCard || followsFit_)
        zoomToFit();
    update();
}

void SheetView::zoomToFit()
{
    frame_.width = width();
    frame_.height = height();
    frame_.fit(-picture_.halfWidth, -picture_.height, picture_.halfWidth, picture_.height, kFitMargin);
    followsFit_ = true;
    update();
}

void SheetView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

void SheetView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintSheet(painter, picture_, frame_);
}

void SheetView::resizeEvent(QResizeEvent*)
{
    // A fitted sheet stays fitted; one the user placed keeps the sheet point
    // at the middle at the middle.
    frame_.width = width();
    frame_.height = height();
    if (followsFit_)
        zoomToFit();
}

void SheetView::wheelEvent(QWheelEvent* event)
{
    const double steps = event->angleDelta().y() / 120.0;
    const QPointF at = event->position();
    frame_.zoomAbout({at.x(), at.y()}, std::pow(1.25, steps));
    followsFit_ = false;
    update();
    event->accept();
}

void SheetView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton) {
        dragFrom_ = event->position().toPoint();
        return;
    }
    if (event->button() != Qt::LeftButton || !ws_.model || !ws_.designCheck.isCurrentFor(*ws_.model))
        return;
    const Point2d sheet = frame_.toSheet({event->position().x(), event->position().y()});
    const std::optional<std::size_t> piece = pieceAt(*ws_.model, sheet);
    if (picked_)
        picked_(piece ? designFacesOfPiece(*ws_.model, *piece) : std::vector<Face*>{});
}

void SheetView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragFrom_)
        return;
    const QPoint now = event->position().toPoint();
    frame_.panBy(now.x() - dragFrom_->x(), now.y() - dragFrom_->y());
    dragFrom_ = now;
    followsFit_ = false;
    update();
}

void SheetView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton || event->button() == Qt::MiddleButton)
        dragFrom_.reset();
}
