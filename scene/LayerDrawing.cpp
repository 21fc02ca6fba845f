#include "scene/LayerDrawing.h"

#include "engine/Drawing.h"

namespace pomarelle {

void RenderLayers(TRGBPicter& target, const TListOfLayers& list) {
    SetDrawTarget(&target);
    for (const TLayer* layer = list.FirstLayer(); layer != nullptr;
         layer = TListOfLayers::NextLayer(layer)) {
        if (layer->Mode == dmFrame) {
            DrawPanelFrame(layer->Left, layer->Top, std::int64_t(layer->Left) + layer->Width - 1,
                           std::int64_t(layer->Top) + layer->Height - 1);
        } else if (layer->Mode != dmHidden && layer->Image != -1) {
            DrawPicter(layer->Left, layer->Top, list.Pictures().Item(layer->Image), layer->Mode,
                       target);
        }
    }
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
