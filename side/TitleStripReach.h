#pragma once

#include <cstdint>

#include "platform/Window.h"

namespace pomarelle {

// How much of a window's title strip a drag must leave on the screen, so that
// a small hand can always take hold of it again.
inline constexpr std::int32_t kTitleStripKeptVisible = 64;

// Where a window dragged towards `wanted` (its client origin on the screen)
// may stand: the nearest place at which its title strip (`strip`, in client
// pixels) keeps at least kTitleStripKeptVisible pixels of its width and its
// whole height inside `area`, the screen's usable area. An empty area leaves
// the place as it is.
Point KeepTitleStripReachable(Point wanted, Rect strip, Rect area);

// Moves a window as a title drag step asks: by the pointer's movement since
// `anchor`, held back at the edges of the screen's usable area. The anchor
// becomes the pointer position that the window's new place answers to, so
// the strip stays under the same point of the pointer when it comes back.
void DragWindowBy(IWindow& window, Point pointer, Point& anchor, Rect strip);

} // namespace pomarelle
