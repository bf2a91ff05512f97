#pragma once

#include "view/SheetFrame.h"
#include "view/render/SheetPainting.h"

#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CardModel;
class Face;
struct Workspace;

// The flat sheet beside the 3-D view: the pattern with its cuts, mountain
// and valley folds, the pieces of the picked finding marked. The wheel zooms
// about the mouse, the right or middle button drags the sheet, and a click
// of the left button on a piece hands on the design faces it was made from.
class SheetView : public QWidget {
    Q_OBJECT

public:
    explicit SheetView(Workspace& ws, QWidget* parent = nullptr);

    // Takes the pattern and marks of the card as the design check last made
    // them. Called after every change; the lines are collected again only
    // when the check ran again or the card is another, the sheet painted
    // again only when what it shows changed, and nothing at all is done
    // while the view is hidden (it catches up when shown).
    void refresh();
    // The whole sheet in the view, as large as it fits.
    void zoomToFit();

    const SheetFrame& frame() const { return frame_; }
    const SheetPicture& picture() const { return picture_; }
    // Told the design faces of the piece the user clicked on.
    void setFacesPicked(std::function<void(const std::vector<Face*>&)> picked) { picked_ = std::move(picked); }

    QSize sizeHint() const override { return {360, 360}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Workspace& ws_;
    SheetFrame frame_;
    SheetPicture picture_;
    // What the lines were collected from: the card and the run of its check
    // that made their pattern.
    const CardModel* shownCard_ = nullptr;
    std::uint64_t shownRun_ = 0;
    // Whether the sheet follows the view's size, fitted, until the user
    // zooms or drags it.
    bool followsFit_ = true;
    std::optional<QPoint> dragFrom_;
    std::function<void(const std::vector<Face*>&)> picked_;
};
