#include "scene/LayerDrawing.h"

#include "engine/Drawing.h"

namespace pomarelle {

namespace {

// Keyed pictures go by their runs (see TKeyRuns) or pixel by pixel.
void Render(TRGBPicter& target, const TListOfLayers& list, const PixelBox& box, bool byRuns) {
    SetDrawTarget(&target);
    SetDrawClip(box);
    for (const TLayer* layer = list.FirstLayer(); layer != nullptr;
         layer = TListOfLayers::NextLayer(layer)) {
        if (layer->Mode == dmFrame) {
            DrawPanelFrame(layer->Left, layer->Top, std::int64_t(layer->Left) + layer->Width - 1,
                           std::int64_t(layer->Top) + layer->Height - 1);
        } else if (layer->Mode != dmHidden && layer->Image != -1) {
            // What is drawn is the picture, whatever size the layer records.
            const TRGBPicter& picture = list.Pictures().Item(layer->Image);
            // Formed in 64 bits: a position from a document may sit at the
            // end of the number range.
            const std::int64_t left = layer->Left;
            const std::int64_t top = layer->Top;
            if (left < box.Right && box.Left < left + picture.Width && top < box.Bottom &&
                box.Top < top + picture.Height) {
                const TKeyRuns* runs = byRuns && layer->Mode == dmKeyed
                                           ? list.Pictures().KeyRunsOf(layer->Image)
                                           : nullptr;
                if (runs != nullptr) {
                    runs->Draw(layer->Left, layer->Top, picture, target, box);
                } else {
                    DrawPicterInBox(layer->Left, layer->Top, picture, layer->Mode, target, box);
                }
            }
        }
    }
}

} // namespace

void RenderLayers(TRGBPicter& target, const TListOfLayers& list) {
    // A whole composition draws each picture once: testing its pixels costs
    // less than finding its runs first.
    Render(target, list, PixelBox::Of(target), false);
}

void RenderLayers(TRGBPicter& target, const TListOfLayers& list, const PixelBox& box) {
    // Repainting a part draws the same pictures again and again, a dragged
    // sticker every frame: by their runs, found once.
    Render(target, list, box, true);
}

bool SetLayerState(TLayer* layer, std::int32_t state, const TListOfImages& pictures) {
    if (layer == nullptr) {
        return false;
    }
    switch (state) {
    case lsHot:
        layer->Image = layer->ImageHot;
        break;
    case lsUp:
        layer->Image = layer->ImageUp;
        break;
    case lsDown:
        layer->Image = layer->ImageDown;
        break;
    default:
        return true;
    }
    layer->State = state;
    if (layer->Image != -1) {
        const TRGBPicter& picture = pictures.Item(layer->Image);
        layer->Width = picture.Width;
        layer->Height = picture.Height;
    }
    return true;
}

} // namespace pomarelle
