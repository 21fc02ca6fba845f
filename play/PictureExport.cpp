/*
 * Composes pictures of the scene off screen, either whole or as one fruit with its stickers, and
 * works out the size at which a picture fits a page. Both composing functions take only the size
 * from the backdrop, draw the stickers last so that they cover what lies below, and sharpen the
 * finished mix. They return null when NewPicter gives no picture.
 */
#include "play/PictureExport.h"

#include "engine/Drawing.h"
#include "engine/SharpenFilter.h"
#include "scene/LayerDrawing.h"

namespace pomarelle {

PicterPtr ComposeWholePicture(const TRGBPicter& backdrop, const TListOfLayers& backLayers,
                              const TListOfLayers& stickers) {
    PicterPtr picture = NewPicter(backdrop.Width, backdrop.Height, 0xFFFFFF);
    if (!picture) {
        return nullptr;
    }
    RenderLayers(*picture, backLayers);
    RenderLayers(*picture, stickers);
    SharpenPicter(*picture);
    return picture;
}

PicterPtr ComposeFruitPicture(const TRGBPicter& backdrop, TListOfImages& pictures,
                              std::int32_t fruitPicture, std::int32_t fruitLeft,
                              std::int32_t fruitTop, const TListOfLayers& stickers) {
    TListOfLayers fruitOnly(pictures);
    PicterPtr picture = NewPicter(backdrop.Width, backdrop.Height, 0xFFFFFF);
    if (!picture) {
        return nullptr;
    }
    fruitOnly.AddLayer(fruitLeft, fruitTop, fruitPicture, dmKeyed, lfStatic);
    RenderLayers(*picture, fruitOnly);
    RenderLayers(*picture, stickers);
    SharpenPicter(*picture);
    return picture;
}

PrintFit ComputePrintFit(std::int32_t width, std::int32_t height, std::int32_t pageWidth,
                         std::int32_t pageHeight) {
    // Every intermediate value is a 32-bit float; volatile keeps the
    // compiler from carrying any of them in wider registers.
    volatile float w = float(width);
    volatile float h = float(height);
    const volatile float ratio = w / h;
    const volatile float pw = float(pageWidth);
    const volatile float ph = float(pageHeight);
    // Enlarging follows the longer side and may overshoot the other, which the two checks below
    // bring back: 800 by 600 on a page of 2000 by 1000 grows to 2000 by 1500, then shrinks to 1333
    // by 1000.
    if (pw > w && ph > h) {
        if (w >= h) {
            w = pw;
            h = w / ratio;
        } else {
            h = ph;
            w = h * ratio;
        }
    }
    if (pw < w) {
        w = pw;
        h = w / ratio;
    }
    if (ph < h) {
        h = ph;
        w = h * ratio;
    }
    return {std::int32_t(w), std::int32_t(h)};
}

} // namespace pomarelle
