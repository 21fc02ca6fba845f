/*
 * Works out the keyboard's visiting order from the stage's layer lists and moves the focus along
 * it. The order is gathered afresh at each step, so added or removed layers need no bookkeeping
 * here. The focus itself is a bare pointer to a layer owned elsewhere, which is why Forget() or
 * ForgetStickers() must run before that layer goes away.
 */
#include "play/FocusRing.h"

#include <algorithm>

#include "play/CommandTable.h"
#include "play/PlayGeometry.h"

namespace pomarelle {

std::vector<TLayer*> TFocusRing::Controls() const {
    std::vector<TLayer*> controls;
    const auto addFrom = [&controls](const TListOfLayers& list, auto wanted) {
        for (TLayer* l = list.FirstLayer(); l != nullptr; l = TListOfLayers::NextLayer(l)) {
            if (wanted(*l)) {
                controls.push_back(l);
            }
        }
    };
    addFrom(stage_.PaletteLayers(), [](const TLayer& l) { return (l.Flags & lfTemplate) != 0; });
    const auto isButton = [](const TLayer& l) {
        return (l.Flags & lfButton) != 0 && l.Id != cmDragWindow;
    };
    // Fruit buttons first, then the commands, each group in the layout's order.
    addFrom(stage_.ButtonLayers(),
            [&](const TLayer& l) { return isButton(l) && l.Id <= kLastFruitId; });
    addFrom(stage_.ButtonLayers(),
            [&](const TLayer& l) { return isButton(l) && l.Id > kLastFruitId; });
    // Stickers are told by lfMovable, the same flag that ForgetStickers() tests.
    addFrom(stage_.CurrentFruitLayers(),
            [](const TLayer& l) { return (l.Flags & lfMovable) != 0; });
    return controls;
}

TLayer* TFocusRing::Step(std::int32_t direction) {
    const std::vector<TLayer*> controls = Controls();
    const auto count = std::int32_t(controls.size());
    if (count == 0) {
        focused_ = nullptr;
        return nullptr;
    }
    // Only addresses are compared; a focus that is not in the list counts as none.
    const auto at = std::find(controls.begin(), controls.end(), focused_);
    std::int32_t i =
        at == controls.end() ? (direction > 0 ? -1 : count) : std::int32_t(at - controls.begin());
    for (std::int32_t tried = 0; tried < count; ++tried) {
        // Adding count keeps the remainder from going negative: with 5 controls, back from 0 gives
        // -1, then 4. From none, forward starts at -1 and lands on 0, back starts at 5 and lands
        // on 4.
        i = ((i + direction) % count + count) % count;
        if (Focusable(*controls[std::size_t(i)])) {
            focused_ = controls[std::size_t(i)];
            return focused_;
        }
    }
    // A full round found no enabled control, so the focus stays where it was.
    return focused_;
}

void TFocusRing::Forget(const TLayer* layer) {
    if (layer != nullptr && layer == focused_) {
        focused_ = nullptr;
    }
}

void TFocusRing::ForgetStickers() {
    // This reads the layer's flags, so the layer must still exist when it is called.
    if (focused_ != nullptr && (focused_->Flags & lfMovable) != 0) {
        focused_ = nullptr;
    }
}

Rect TFocusRing::Around(const TLayer& layer) {
    // The margin is 10 pixels a side: a control from 100 to 140 gets a ring from 90 to 150.
    constexpr std::int32_t out = kGap + kWidth;
    return {layer.Left - out, layer.Top - out, layer.Left + layer.Width + out,
            layer.Top + layer.Height + out};
}

} // namespace pomarelle
