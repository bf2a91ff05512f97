#include "view/render/CVornelView.h"

#include "model/WorkProgress.h"
#include "view/EditingInput.h"
#include "editing/Workspace.h"
#include "view/render/FrameRenderer.h"
#include "view/render/RenderState.h"
#include "view/ZoomToFit.h"
#include "structure/StructureDerivation.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRubberBand>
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

EditKey editKey(int key)
{
    switch (key) {
    case Qt::Key_Escape: return EditKey::Escape;
    case Qt::Key_Space: return EditKey::Space;
    case Qt::Key_Left: return EditKey::Left;
    case Qt::Key_Right: return EditKey::Right;
    case Qt::Key_Up: return EditKey::Up;
    case Qt::Key_Down: return EditKey::Down;
    case Qt::Key_PageUp: return EditKey::PageUp;
    case Qt::Key_PageDown: return EditKey::PageDown;
    case Qt::Key_Delete: return EditKey::Delete;
    default: return EditKey::Other;
    }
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
    // Keys are commands here, never text: no input method may compose them.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    rubberBand_ = new QRubberBand(QRubberBand::Rectangle, this);
    camera_.resetView();
}

CVornelView::~CVornelView() = default;

void CVornelView::resetView()
{
    camera_.resetView();
    redraw();
}

void CVornelView::zoomToFit()
{
    if (ws_.model && camera_.zoomToFit(ws_.state, ws_.model->cardWidth, cardExtentPoints(*ws_.model, ws_.state.openingAngle)))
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
    // The tools map the mouse through the frame about to be drawn, so what
    // they mark under it follows a zoom that came without a mouse move.
    if (ws_.model)
        if (const auto next = camera_.setUpFrame(ws_.state, ws_.model->cardWidth))
            transform_.setFrame(*next);
    const OverlayMarks marks = editing_ ? editing_->overlayMarks() : OverlayMarks{};
    // The finished design shows the derived pieces: never ones a move, a
    // drag or a scale has left behind. Not while long work that lets the
    // window paint runs, though: that work is what brings them up to date.
    if (ws_.model && !ws_.state.showInternalStructure && !WatchedWork::current())
        bringStructureUpToDate(*ws_.model);
    // Whatever derived the pieces anew, the frame shows what the check says
    // of them. Not while long work is watched: its progress window may let a
    // frame be drawn halfway through the pattern the check would make again.
    const bool checked = ws_.model && !WatchedWork::current() && ws_.designCheck.refresh(*ws_.model);
    if (const auto frame = drawFrame(ws_, camera_, marks, pixelWidth, pixelHeight))
        transform_.setFrame(*frame);
    glFlush();
    if (checked)
        emit designChecked();
}

void CVornelView::mousePressEvent(QMouseEvent* event)
{
    const ClientPoint p = clientPoint(event->position());
    switch (event->button()) {
    case Qt::LeftButton:
        camera_.leftButtonPressed(p);
        if (editing_ && editing_->leftButtonPressed(p, pointerState(*event)))
            redraw();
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
        if (editing_ && editing_->leftButtonReleased(p, pointerState(*event)))
            redraw();
        showRubberBand();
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
    if (!ws_.editor || ws_.editor->inputPoints.empty())
        return false;
    ws_.editor->inputPoints.pop_back();
    return true;
}

void CVornelView::mouseMoveEvent(QMouseEvent* event)
{
    const ClientPoint p = clientPoint(event->position());
    const PointerState state = pointerState(*event);
    const MoveResponse tools = editing_ ? editing_->mouseMoved(p, state) : MoveResponse{};
    if (camera_.mouseMoved(p, state, tools.editingDrag) != Navigation::None || tools.redraw)
        redraw();
    showRubberBand();
    showCursor(tools.cursor);
}

void CVornelView::showCursor(CursorShape shape)
{
    switch (shape) {
    case CursorShape::SizeNESW: setCursor(Qt::SizeBDiagCursor); break;
    case CursorShape::SizeNWSE: setCursor(Qt::SizeFDiagCursor); break;
    case CursorShape::SizeWE: setCursor(Qt::SizeHorCursor); break;
    case CursorShape::SizeNS: setCursor(Qt::SizeVerCursor); break;
    case CursorShape::Arrow: unsetCursor(); break;
    }
}

void CVornelView::showRubberBand()
{
    const std::optional<ClientRect> band = editing_ ? editing_->overlayMarks().rubberBand : std::nullopt;
    if (!band) {
        rubberBand_->hide();
        return;
    }
    rubberBand_->setGeometry(QRect(QPoint(band->from.x, band->from.y), QPoint(band->to.x, band->to.y)).normalized());
    rubberBand_->show();
}

void CVornelView::keyPressEvent(QKeyEvent* event)
{
    if (!editing_) {
        QOpenGLWidget::keyPressEvent(event);
        return;
    }
    PointerState state;
    state.shift = event->modifiers().testFlag(Qt::ShiftModifier);
    state.ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    if (editing_->keyPressed(editKey(event->key()), state))
        redraw();
}

void CVornelView::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats as presses and releases; only the last release ends
    // what the key did.
    if (!editing_ || event->isAutoRepeat()) {
        QOpenGLWidget::keyReleaseEvent(event);
        return;
    }
    PointerState state;
    state.shift = event->modifiers().testFlag(Qt::ShiftModifier) && event->key() != Qt::Key_Shift;
    // The release of Ctrl itself may still carry its own modifier.
    state.ctrl = event->modifiers().testFlag(Qt::ControlModifier) && event->key() != Qt::Key_Control;
    if (editing_->keyReleased(editKey(event->key()), state))
        redraw();
}

void CVornelView::leaveEvent(QEvent* event)
{
    if (editing_ && editing_->mouseLeft())
        redraw();
    QOpenGLWidget::leaveEvent(event);
}

void CVornelView::wheelEvent(QWheelEvent* event)
{
    camera_.wheel(event->angleDelta().y());
    redraw();
}
