#pragma once

#include <vector>

#include <QRegion>

#include "platform/Window.h"

namespace pomarelle {

// The region a window's shape pieces describe, combined in their order.
QRegion RegionFromShape(const std::vector<ShapePiece>& pieces);

} // namespace pomarelle
