/*
 * Paints each toolbar icon in code on a transparent kWidth by kHeight pixmap, in pixel coordinates
 * from the top-left corner. iconFor picks a drawing routine by command id, and drawn gives that
 * routine a painter whose pen is already the ink colour, so a routine only sets brushes and any
 * other pens it needs. programIcon draws the finished-card picture at twice its size.
 */
#include "app/ToolbarIcons.h"

#include "app/CommandIds.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

#include <functional>

namespace toolbaricons {
namespace {

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(40, 90, 200);
const QColor kRed(210, 40, 40);
const QColor kGreen(30, 140, 60);
const QColor kYellow(240, 200, 40);

// Taking a std::function lets iconFor pass plain routines as well as lambdas that bind an
// argument, such as a grid step or a plane direction.
QIcon drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(kWidth, kHeight);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(kInk);
    draw(p);
    return QIcon(pixmap);
}

void page(QPainter& p)
{
    p.setBrush(kPaper);
    // A sheet with its top-right corner cut off; the two lines after it draw the folded-down
    // corner.
    p.drawPolygon(QPolygon({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}));
    p.drawLine(10, 1, 10, 4);
    p.drawLine(10, 4, 13, 4);
}

void folder(QPainter& p)
{
    p.setBrush(kYellow);
    p.drawPolygon(QPolygon({{1, 3}, {6, 3}, {7, 5}, {14, 5}, {14, 13}, {1, 13}}));
    p.drawLine(1, 7, 14, 7);
}

void floppy(QPainter& p)
{
    p.setBrush(kBlue);
    // The blue disk body, then a white shutter at the top and a grey label strip at the bottom.
    p.drawRect(1, 1, 13, 13);
    p.setBrush(kPaper);
    p.drawRect(4, 1, 7, 5);
    p.fillRect(4, 9, 8, 5, QColor(200, 200, 200));
}

void printer(QPainter& p)
{
    p.setBrush(kPaper);
    // Paper sticking out at the top, then the grey body, then the printed sheet, drawn last so
    // that it overlaps the body.
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(1, 6, 13, 5);
    p.setBrush(kPaper);
    p.drawRect(4, 9, 7, 5);
}

void resetView(QPainter& p)
{
    // A camera eye with a return arrow around it.
    p.drawArc(2, 2, 11, 11, 30 * 16, 300 * 16);
    // The arc above spans 30° to 330°, in Qt's sixteenths of a degree counted anticlockwise from
    // three o'clock, which leaves a gap on the right. These two lines draw the arrowhead at that
    // gap.
    p.drawLine(12, 3, 12, 6);
    p.drawLine(12, 6, 9, 6);
    p.setBrush(kInk);
    p.drawEllipse(6, 6, 3, 3);
}

void openingCard(QPainter& p)
{
    // A thick blue card half open, with a flat base and a raised cover about 60° up. The thin arc
    // from 0° to 60° marks that opening angle.
    p.setPen(QPen(kBlue, 2));
    p.drawLine(2, 12, 8, 12);
    p.drawLine(8, 12, 13, 3);
    p.setPen(kInk);
    p.drawArc(4, 6, 10, 10, 0, 60 * 16);
}

void undoArrow(QPainter& p)
{
    QPainterPath path;
    path.moveTo(4, 6);
    // The curve arcs over to the right and back down. The filled, outline-free triangle at its
    // left end is the arrowhead.
    path.cubicTo(9, 2, 15, 6, 12, 12);
    p.setPen(QPen(kBlue, 2));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygon({{1, 6}, {6, 2}, {6, 10}}));
}

void gridLines(QPainter& p, int step)
{
    // A step of 3 draws lines at 1, 4, 7, 10 and 13, while a step of 6 draws them only at 1, 7 and
    // 13, so the larger step shows fewer and wider cells.
    p.setPen(QColor(0, 0, 128));
    for (int x = 1; x <= 15; x += step)
        p.drawLine(x, 1, x, 13);
    for (int y = 1; y <= 13; y += step)
        p.drawLine(1, y, 15, y);
}

void editPlane(QPainter& p, bool vertical)
{
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(QPolygon({{1, 13}, {9, 13}, {14, 9}, {6, 9}}));  // the base
    // The raised plane has alpha 200, so the base shows through it. The vertical choice draws a
    // blue upright square, and the horizontal one a green parallelogram lifted above the base.
    p.setBrush(vertical ? QColor(120, 150, 240, 200) : QColor(120, 220, 140, 200));
    if (vertical)
        p.drawPolygon(QPolygon({{3, 11}, {11, 11}, {11, 2}, {3, 2}}));
    else
        p.drawPolygon(QPolygon({{1, 7}, {9, 7}, {14, 3}, {6, 3}}));
}

void polygonShape(QPainter& p)
{
    p.setPen(QPen(kRed, 1));
    p.setBrush(QColor(255, 200, 200));
    p.drawPolygon(QPolygon({{8, 1}, {14, 6}, {12, 13}, {4, 13}, {2, 6}}));
}

void rectangleShape(QPainter& p)
{
    p.setPen(kRed);
    p.setBrush(QColor(255, 200, 200));
    p.drawRect(2, 3, 11, 8);
    p.setBrush(kRed);
    // Small square handles at three of the corners.
    for (const QPoint& c : {QPoint(2, 3), QPoint(13, 3), QPoint(13, 11)})
        p.drawRect(c.x() - 1, c.y() - 1, 2, 2);
}

void openingShape(QPainter& p)
{
    // A step cut into a fold: the shape an opening makes.
    p.setBrush(kPaper);
    p.drawRect(1, 1, 13, 12);
    // A thick, darker yellow outline marks the cut-out step.
    p.setPen(QPen(kYellow.darker(120), 2));
    p.drawRect(5, 4, 5, 6);
}

void moveVertex(QPainter& p)
{
    p.drawPolyline(QPolygon({{1, 13}, {7, 7}, {14, 12}}));
    p.setBrush(kRed);
    // The grabbed vertex is a red square. Above it an arrow points up: a shaft from y 1 to 4 and
    // two lines meeting at the tip (7, 0).
    p.drawRect(5, 5, 4, 4);
    p.drawLine(7, 1, 7, 4);
    p.drawLine(5, 2, 7, 0);
    p.drawLine(9, 2, 7, 0);
}

void subdivide(QPainter& p)
{
    p.drawPolyline(QPolygon({{1, 13}, {1, 2}, {14, 2}}));
    p.setPen(QPen(kRed, 1, Qt::DashLine));
    // The dashed diagonal is the new edge between the two red end vertices.
    p.drawLine(1, 13, 14, 2);
    p.setBrush(kRed);
    p.setPen(kRed);
    p.drawRect(0, 12, 2, 2);
    p.drawRect(13, 1, 2, 2);
}

void trim(QPainter& p)
{
    // Scissors.
    p.drawEllipse(1, 9, 4, 4);
    p.drawEllipse(9, 9, 4, 4);
    // Two finger rings at the bottom, with two crossing blades.
    p.drawLine(4, 9, 12, 1);
    p.drawLine(10, 9, 2, 1);
}

void selectArrow(QPainter& p)
{
    p.setBrush(kPaper);
    // A pointer arrow outlined in ink and filled white.
    p.drawPolygon(QPolygon({{3, 1}, {3, 12}, {6, 9}, {9, 14}, {11, 13}, {8, 8}, {12, 8}}));
}

void letter(QPainter& p)
{
    QFont font = p.font();
    // A fixed pixel size keeps the letter within the 15-pixel height whatever the system font size
    // is.
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 0, kWidth, kHeight), Qt::AlignCenter, "A");
}

void mirror(QPainter& p)
{
    p.setPen(QPen(kRed, 1, Qt::DashLine));
    // A dashed mirror axis at x = 8, with one triangle on each side, each the reflection of the
    // other.
    p.drawLine(8, 0, 8, 14);
    p.setPen(kInk);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygon({{6, 3}, {6, 12}, {1, 12}}));
    p.drawPolygon(QPolygon({{10, 3}, {10, 12}, {15, 12}}));
}

void picture(QPainter& p)
{
    p.setBrush(QColor(180, 220, 250));
    p.drawRect(1, 2, 13, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    // A sky rectangle, green hills and a yellow sun; NoPen leaves the hills and the sun without
    // outlines.
    p.drawPolygon(QPolygon({{2, 12}, {6, 6}, {9, 10}, {11, 8}, {14, 12}}));
    p.setBrush(kYellow);
    p.drawEllipse(10, 3, 3, 3);
}

void finishedCard(QPainter& p)
{
    // A grey base, a white upright back, and a pink pop-up piece standing at the fold.
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(QPolygon({{1, 13}, {11, 13}, {15, 9}, {5, 9}}));
    p.setBrush(kPaper);
    p.drawPolygon(QPolygon({{5, 9}, {15, 9}, {15, 1}, {5, 1}}));
    p.setBrush(QColor(255, 160, 160));
    p.drawRect(8, 6, 4, 5);
}

void internalStructure(QPainter& p)
{
    // The same outlines as finishedCard, drawn in orange with no fill, so the card appears as a
    // wire frame.
    p.setPen(QColor(255, 150, 0));
    p.drawPolygon(QPolygon({{1, 13}, {11, 13}, {15, 9}, {5, 9}}));
    p.drawPolygon(QPolygon({{5, 9}, {15, 9}, {15, 1}, {5, 1}}));
    p.drawRect(8, 6, 4, 5);
}

} // namespace

QIcon iconFor(int commandId)
{
    switch (commandId) {
    case cmd::NewFile: return drawn(page);
    case cmd::Open: return drawn(folder);
    case cmd::Save: return drawn(floppy);
    case cmd::Print: return drawn(printer);
    case cmd::ResetView: return drawn(resetView);
    case cmd::OpenCloseAnimation: return drawn(openingCard);
    case cmd::Undo: return drawn(undoArrow);
    // The smaller step draws denser lines.
    case cmd::MakeGridSmaller: return drawn([](QPainter& p) { gridLines(p, 3); });
    case cmd::MakeGridLarger: return drawn([](QPainter& p) { gridLines(p, 6); });
    case cmd::EditPlaneVertical: return drawn([](QPainter& p) { editPlane(p, true); });
    case cmd::EditPlaneHorizontal: return drawn([](QPainter& p) { editPlane(p, false); });
    case cmd::ModePolygon: return drawn(polygonShape);
    case cmd::ModeRectangle: return drawn(rectangleShape);
    case cmd::ModeOpening: return drawn(openingShape);
    case cmd::ModeMoveVertex: return drawn(moveVertex);
    case cmd::ModeSubdivide: return drawn(subdivide);
    case cmd::ModeTrim: return drawn(trim);
    case cmd::ModeSelectFaces: return drawn(selectArrow);
    case cmd::InputTextShape: return drawn(letter);
    case cmd::MirrorEdit: return drawn(mirror);
    case cmd::ShowReferenceImage: return drawn(picture);
    case cmd::FinishedDesignPreview: return drawn(finishedCard);
    case cmd::InternalStructure: return drawn(internalStructure);
    // Command ids not listed here get a null QIcon.
    default: return {};
    }
}

QIcon programIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Doubling the scale lets the 16 by 15 drawing fill most of the 32 by 32 pixmap with its own
    // coordinates unchanged.
    p.scale(2.0, 2.0);
    p.setPen(kInk);
    finishedCard(p);
    return QIcon(pixmap);
}

} // namespace toolbaricons
