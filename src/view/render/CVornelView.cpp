#include "view/render/CVornelView.h"

#include "app/Workspace.h"
#include "view/render/EditingInput.h"
#include "view/render/FrameRenderer.h"
#include "view/render/RenderState.h"

#include <QMouseEvent>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include <GL/gl.h>

#include <cmath>

namespace {

// Legacy immediate-mode GL with a depth buffer; no alpha, stencil or
// multisampling, so every pixel is exactly the colour drawn.
QSurfaceFormat viewFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setStencilBufferSize(0);
    format.setSamples(0);
    return format;
}

ClientPoint clientPoint(const QPointF& position)
{
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

PointerState pointerState(const QMouseEvent& event)
{
    const Qt::MouseButtons buttons = event.buttons();
    const Qt::KeyboardModifiers keys = event.modifiers();
    return {buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::MiddleButton),
            buttons.testFlag(Qt::RightButton), keys.testFlag(Qt::ShiftModifier),
            keys.testFlag(Qt::ControlModifier)};
}

} // namespace

CVornelView::CVornelView(Workspace& ws, UserInterface& ui, QWidget* parent)
    : QOpenGLWidget(parent), ws_(ws), ui_(ui)
{
    setFormat(viewFormat());
    // Tools follow the mouse without a button held (the rubber line, the
    // cursor over handles), and navigation needs the last position.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    camera_.resetView();
}

CVornelView::~CVornelView() = default;

void CVornelView::resetView()
{
    camera_.resetView();
    redraw();
}

void CVornelView::redraw()
{
    update();
}

QImage CVornelView::grabFrame()
{
    return grabFramebuffer();
}

void CVornelView::initializeGL()
{
    setUpRenderingState();
}

void CVornelView::resizeGL(int, int)
{
    camera_.resize(width(), height());
}

void CVornelView::paintGL()
{
    // The camera works in widget pixels, the framebuffer may have more.
    camera_.resize(width(), height());
    const qreal ratio = devicePixelRatioF();
    const int pixelWidth = static_cast<int>(std::lround(width() * ratio));
    const int pixelHeight = static_cast<int>(std::lround(height() * ratio));
    const OverlayMarks marks = editing_ ? editing_->overlayMarks() : OverlayMarks{};
    if (const auto frame = drawFrame(ws_, camera_, marks, pixelWidth, pixelHeight))
        transform_.setFrame(*frame);
    glFlush();
}

void CVornelView::mousePressEvent(QMouseEvent* event)
{
    const ClientPoint p = clientPoint(event->position());
    switch (event->button()) {
    case Qt::LeftButton:
        camera_.leftButtonPressed(p);
        if (editing_)
            editing_->leftButtonPressed(p, pointerState(*event));
        break;
    case Qt::MiddleButton:
        camera_.middleButtonPressed(p);
        break;
    case Qt::RightButton:
        camera_.rightButtonPressed(p);
        break;
    default:
        break;
    }
}

void CVornelView::mouseReleaseEvent(QMouseEvent* event)
{
    const ClientPoint p = clientPoint(event->position());
    switch (event->button()) {
    case Qt::LeftButton:
        if (editing_)
            editing_->leftButtonReleased(p, pointerState(*event));
        break;
    case Qt::RightButton:
        if (!camera_.rightButtonReleased(p) || rightClick())
            redraw();
        break;
    default:
        break;
    }
}

bool CVornelView::rightClick()
{
    if (editing_ && editing_->rightClicked())
        return true;
    if (!ws_.model || ws_.model->inputPoints.empty())
        return false;
    ws_.model->inputPoints.pop_back();
    return true;
}

void CVornelView::mouseMoveEvent(QMouseEvent* event)
{
    const ClientPoint p = clientPoint(event->position());
    const PointerState state = pointerState(*event);
    const bool editingDrag = editing_ && editing_->mouseMoved(p, state);
    if (camera_.mouseMoved(p, state, editingDrag) != Navigation::None)
        redraw();
}

void CVornelView::wheelEvent(QWheelEvent* event)
{
    camera_.wheel(event->angleDelta().y());
    redraw();
}
