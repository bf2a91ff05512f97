#include "view/render/SheetPainting.h"

#include "model/CardModel.h"
#include "output/LinePens.h"
#include "pattern/EdgeDataHolder.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPointF viewPoint(const SheetFrame& frame, const Point2d& p)
{
    const Point2d v = frame.toView(p);
    return {v.x, v.y};
}

QPainterPath pathOf(const geom::Polygons& loops, const SheetFrame& frame)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const auto& loop : loops) {
        QPolygonF polygon;
        for (const Point2d& p : loop->points)
            polygon << viewPoint(frame, p);
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    return path;
}

}  // namespace

SheetPicture sheetPictureOf(const CardModel& card, const LiveDesignCheck& check)
{
    SheetPicture picture;
    picture.halfWidth = card.cardWidth / 2;  // the card's edges stand at whole millimetres
    picture.height = card.cardHeight;
    CEdgeDataHolder holder;
    holder.collectFromModel(card);
    picture.lines.reserve(holder.segments().size());
    for (const auto& segment : holder.segments())
        picture.lines.push_back(*segment);
    picture.pieces.reserve(card.derivedFaces.size());
    for (const auto& piece : card.derivedFaces)
        picture.pieces.push_back(piece->loops);
    picture.marks = check.pieceMarks(card);
    return picture;
}

void paintSheet(QPainter& painter, const SheetPicture& picture, const SheetFrame& frame)
{
    painter.save();
    painter.fillRect(QRectF(0, 0, frame.width, frame.height), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);

    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < picture.pieces.size() && i < picture.marks.size(); ++i) {
        if (picture.marks[i] == PieceMark::None)
            continue;
        painter.setBrush(picture.marks[i] == PieceMark::Marked ? QColor(255, 150, 0, 110) : QColor(120, 120, 120, 80));
        painter.drawPath(pathOf(picture.pieces[i], frame));
    }

    // Lines are drawn crisp, in their full colours: smoothed, a line a pixel
    // wide between two pixel rows fades into both.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const LinePens pens = printLinePens(frame.pixelsPerMm);
    painter.setBrush(Qt::NoBrush);
    for (const PatternSegment& s : picture.lines) {
        QPen pen = pens.of(s.lineType);
        // Never thinner than a pixel: a sheet zoomed out still shows every line.
        if (pen.widthF() < 1.0)
            pen.setWidthF(1.0);
        painter.setPen(pen);
        painter.drawLine(viewPoint(frame, {s.x1, s.y1}), viewPoint(frame, {s.x2, s.y2}));
    }
    painter.restore();
}
