#pragma once

#include "view/Camera.h"
#include "view/PointerInput.h"
#include "view/ViewTransform.h"

#include <QImage>
#include <QOpenGLWidget>

class EditingInput;
class QRubberBand;
class UserInterface;
struct Workspace;

// The 3-D view of the card: draws a complete frame on every repaint and
// turns the mouse into camera moves. Frames are drawn only when something
// asks for a redraw; nothing animates on its own.
class CVornelView : public QOpenGLWidget {
    Q_OBJECT

public:
    CVornelView(Workspace& ws, UserInterface& ui, QWidget* parent = nullptr);
    ~CVornelView() override;

    Camera& camera() { return camera_; }
    // The matrices and viewport of the last frame drawn, for picking.
    const ViewTransform& viewTransform() const { return transform_; }

    // The camera's start values, then a redraw.
    void resetView();
    // View > Zoom to Fit: the whole card at its opening angle, pop-up pieces
    // included, as large as the view shows it, seen from where it is seen
    // now; then a redraw.
    void zoomToFit();
    void redraw();
    // Draws a frame now and returns it.
    QImage grabFrame();

    // Where the drawing and editing tools plug in: they get the left button,
    // the keys and first pick of every move, and tell the frame what they
    // are doing.
    // Without tools the left button only marks the press point. The view does
    // not own them; pass nullptr before they go away.
    void setEditingInput(EditingInput* input) { editing_ = input; }

    // When no piece of the finding picked in the design check shows in the
    // frame, turns the camera to a view where they do (see
    // TurnToMarkedPieces.cpp). Returns whether the camera turned.
    bool turnToMarkedPieces();

signals:
    // The design check ran again while a frame was drawn: the pieces had
    // been derived anew.
    void designChecked();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // A right click drops the half-made pick of a tool, or else the last
    // clicked point. Returns whether it changed anything.
    bool rightClick();
    // Shows the selection rectangle the tools are dragging out, if any.
    void showRubberBand();
    void showCursor(CursorShape shape);

    Workspace& ws_;
    UserInterface& ui_;
    Camera camera_;
    ViewTransform transform_;
    EditingInput* editing_ = nullptr;
    QRubberBand* rubberBand_ = nullptr;
};
