#pragma once

#include <cstdint>

#include "engine/Drawing.h"
#include "engine/ListOfImages.h"
#include "engine/RGBPicter.h"
#include "scene/ListOfLayers.h"

namespace pomarelle {

// Draws the list onto target from the bottom layer up. The target is never
// cleared: callers draw the background first.
void RenderLayers(TRGBPicter& target, const TListOfLayers& list);
// The same, changing only the target's pixels inside box; layers wholly
// outside it are passed over.
void RenderLayers(TRGBPicter& target, const TListOfLayers& list, const PixelBox& box);

// Shows a button's look for state (lsHot, lsUp or lsDown) and takes that
// picture's size. Any other state changes nothing. False only for none.
bool SetLayerState(TLayer* layer, std::int32_t state, const TListOfImages& pictures);

} // namespace pomarelle
