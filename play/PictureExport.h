#pragma once

#include <cstdint>

#include "engine/RGBPicter.h"
#include "scene/ListOfLayers.h"

namespace pomarelle {

// The whole picture: the backdrop pieces with the fruit, then the stickers,
// on white, at the backdrop's size, sharpened once. None without memory.
PicterPtr ComposeWholePicture(const TRGBPicter& backdrop, const TListOfLayers& backLayers,
                              const TListOfLayers& stickers);

// The fruit alone with its stickers, on white, where they stand on the stage.
PicterPtr ComposeFruitPicture(const TRGBPicter& backdrop, TListOfImages& pictures,
                              std::int32_t fruitPicture, std::int32_t fruitLeft,
                              std::int32_t fruitTop, const TListOfLayers& stickers);

// Where a w x h picture goes on a page of pw x ph device pixels: as large as
// the page allows, proportions kept, at the top-left corner. Computed in
// single precision as the printing path always has.
struct PrintFit {
    std::int32_t Right;
    std::int32_t Bottom;
};
PrintFit ComputePrintFit(std::int32_t width, std::int32_t height, std::int32_t pageWidth,
                         std::int32_t pageHeight);

} // namespace pomarelle
