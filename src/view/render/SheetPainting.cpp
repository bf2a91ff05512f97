#include "view/render/SheetPainting.h"

#include "model/CardModel.h"
#include "output/LinePens.h"
#include "pattern/EdgeDataHolder.h"

#include <QPainter>
#include <QPainterPath>

#include <optional>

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
    picture.shaded = shadedPiecesOf(card, check);
    picture.pieceCount = card.derivedFaces.size();
    return picture;
}

std::vector<ShadedPiece> shadedPiecesOf(const CardModel& card, const LiveDesignCheck& check)
{
    const std::vector<PieceMark> marks = check.pieceMarks(card);
    std::vector<ShadedPiece> shaded;
    for (std::size_t i = 0; i < marks.size() && i < card.derivedFaces.size(); ++i)
        if (marks[i] != PieceMark::None)
            shaded.push_back({i, marks[i], card.derivedFaces[i]->loops});
    return shaded;
}

bool shadesAsMarked(const std::vector<ShadedPiece>& shaded, const std::vector<PieceMark>& marks)
{
    std::size_t next = 0;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i] == PieceMark::None)
            continue;
        if (next == shaded.size() || shaded[next].piece != i || shaded[next].mark != marks[i])
            return false;
        ++next;
    }
    return next == shaded.size();
}

void paintSheet(QPainter& painter, const SheetPicture& picture, const SheetFrame& frame)
{
    painter.save();
    painter.fillRect(QRectF(0, 0, frame.width, frame.height), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);

    painter.setPen(Qt::NoPen);
    for (const ShadedPiece& piece : picture.shaded) {
        painter.setBrush(piece.mark == PieceMark::Marked ? QColor(255, 150, 0, 110) : QColor(120, 120, 120, 80));
        painter.drawPath(pathOf(piece.loops, frame));
    }

    // Lines are drawn crisp, in their full colours: smoothed, a line a pixel
    // wide between two pixel rows fades into both.
    painter.setRenderHint(QPainter::Antialiasing, false);
    LinePens pens = printLinePens(frame.pixelsPerMm);
    // Never thinner than a pixel: a sheet zoomed out still shows every line.
    for (QPen* pen : {&pens.cut, &pens.mountain, &pens.valley})
        if (pen->widthF() < 1.0)
            pen->setWidthF(1.0);
    painter.setBrush(Qt::NoBrush);
    // The lines in their order, the pen set only where the type changes.
    // Each line is drawn by itself: one call for many lines would carry a
    // fold's dashes on from line to line.
    std::optional<LineType> penOf;
    for (const PatternSegment& s : picture.lines) {
        if (s.lineType != penOf) {
            painter.setPen(pens.of(s.lineType));
            penOf = s.lineType;
        }
        painter.drawLine(viewPoint(frame, {s.x1, s.y1}), viewPoint(frame, {s.x2, s.y2}));
    }
    painter.restore();
}
