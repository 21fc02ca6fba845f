#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Drawing.h"
#include "engine/RGBPicter.h"
#include "platform/Messages.h"

namespace pomarelle {

// A streamed picture keeps its size and key colour but no pixels: every
// draw decodes them again, row by row, from the compressed resource. For a
// large picture that is drawn now and then, such as the backdrop, which
// would otherwise be held for the whole run. Drawing one costs an inflate.

// Makes the picture a streamed one of the named picture resource, shrunk by
// scale, with the same size and key colour LoadPicterFromResource gives it.
// A missing or damaged resource shows "Error loading image" and leaves an
// empty picture; a damaged stream throws ZlibError.
void LoadStreamedPicterFromResource(TRGBPicter& picture, std::string_view resourceName,
                                    double scale, IMessages& messages);

// Draws a streamed picture exactly as DrawPicterInBox draws the loaded one.
void DrawStreamedPicter(std::int32_t x, std::int32_t y, const TRGBPicter& source, std::int32_t mode,
                        TRGBPicter& destination, const PixelBox& box);

} // namespace pomarelle
