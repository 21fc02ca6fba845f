#include "platform/qt/WindowShape.h"

#include <cmath>
#include <vector>

#include <QPainterPath>
#include <QPolygon>

namespace pomarelle {

namespace {

// An ellipse filling the box, a row of pixels at a time: a pixel is inside
// when its top-left corner is, as a polygon fill of the outline decides.
// One rectangle a row, built straight into the region, costs a small part
// of filling a polygon of the outline, which the play window's ellipse,
// larger than the window, would otherwise cost at every start.
QRegion EllipseRegion(const QRect& box) {
    if (box.isEmpty()) {
        return {};
    }
    const double rx = box.width() / 2.0;
    const double ry = box.height() / 2.0;
    const double cx = box.left() + rx;
    const double cy = box.top() + ry;
    std::vector<QRect> rows;
    rows.reserve(std::size_t(box.height()));
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const double dy = (y - cy) / ry;
        if (dy * dy >= 1.0) {
            continue;
        }
        const double half = rx * std::sqrt(1.0 - dy * dy);
        const int from = int(std::ceil(cx - half));
        const int to = int(std::ceil(cx + half)) - 1;
        if (from <= to) {
            rows.emplace_back(from, y, to - from + 1, 1);
        }
    }
    QRegion region;
    region.setRects(rows.data(), int(rows.size()));
    return region;
}

QRegion PieceRegion(const ShapePiece& piece) {
    const QRect bounds = ToQRect(piece.Bounds);
    switch (piece.Shape) {
    case ShapePiece::Kind::Ellipse:
        return EllipseRegion(bounds);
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
