#include "platform/qt/WindowShape.h"

#include <QPainterPath>
#include <QPolygon>

namespace pomarelle {

namespace {

QRegion PieceRegion(const ShapePiece& piece) {
    const QRect bounds = ToQRect(piece.Bounds);
    switch (piece.Shape) {
    case ShapePiece::Kind::Ellipse:
        return QRegion(bounds, QRegion::Ellipse);
    case ShapePiece::Kind::RoundedRectangle: {
        // The corner sizes are the full width and height of the corner ellipse.
        QPainterPath path;
        path.addRoundedRect(bounds, piece.CornerWidth / 2.0, piece.CornerHeight / 2.0);
        return QRegion(path.toFillPolygon().toPolygon());
    }
    case ShapePiece::Kind::Rectangle:
        break;
    }
    return QRegion(bounds);
}

} // namespace

QRegion RegionFromShape(const std::vector<ShapePiece>& pieces) {
    QRegion shape;
    for (const ShapePiece& piece : pieces) {
        const QRegion region = PieceRegion(piece);
        switch (piece.With) {
        case ShapePiece::Combine::Start:
            shape = region;
            break;
        case ShapePiece::Combine::Intersect:
            shape = shape.intersected(region);
            break;
        case ShapePiece::Combine::Unite:
            shape = shape.united(region);
            break;
        }
    }
    return shape;
}

} // namespace pomarelle
