#pragma once

#include <vector>

#include <QRegion>

#include "platform/Window.h"

namespace pomarelle {

// The logic's rectangle (right and bottom exclusive) as Qt's.
inline QRect ToQRect(const Rect& r) {
    return QRect(QPoint(r.Left, r.Top), QSize(r.Right - r.Left, r.Bottom - r.Top));
}

// The region a window's shape pieces describe, combined in their order.
QRegion RegionFromShape(const std::vector<ShapePiece>& pieces);

} // namespace pomarelle
