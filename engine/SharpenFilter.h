#pragma once

#include "engine/RGBPicter.h"

namespace pomarelle {

// The fixed 5 x 5 sharpening filter, in place; the outer two rows and columns
// keep their pixels. Pictures under 5 pixels either way are left alone.
void SharpenPicter(TRGBPicter& picture);

} // namespace pomarelle
