#pragma once

#include "engine/Drawing.h"
#include "engine/RGBPicter.h"
#include "platform/Window.h"

namespace pomarelle {

// How the ring looks: on a control the keyboard is on, or around a sticker
// the keyboard has picked up.
enum class FocusRingLook { Focused, Holding };

// Draws the keyboard's focus ring into a picture: a broad rounded band in a
// bright colour between two dark edges, so that it stands out on the pale
// stage as on the dark fruit buttons. `ring` is its outer box, TFocusRing's
// width wide; only pixels inside clip change.
void DrawFocusRing(TRGBPicter& target, const Rect& ring, FocusRingLook look, const PixelBox& clip);

} // namespace pomarelle
