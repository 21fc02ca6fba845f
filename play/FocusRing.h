#pragma once

#include <cstdint>
#include <vector>

#include "platform/Window.h"
#include "play/Stage.h"
#include "scene/Layer.h"

namespace pomarelle {

// Which control of the play window the keyboard is on. The controls are
// visited in one fixed order: the palette's parts, the fruit buttons, the
// command buttons, then the stickers on the fruit from the bottom up; a
// disabled button is passed over. The window drag strip is no control.
class TFocusRing {
public:
    explicit TFocusRing(const TStage& stage) : stage_(stage) {}

    // Every control in visiting order, disabled ones included.
    std::vector<TLayer*> Controls() const;
    static bool Focusable(const TLayer& layer) { return (layer.Flags & lfDisabled) == 0; }

    TLayer* Focused() const { return focused_; }
    void Focus(TLayer* layer) { focused_ = layer; }
    // Moves one focusable control forward (+1) or back (-1), round the end;
    // from none to the first or the last. Gives the control now focused.
    TLayer* Step(std::int32_t direction);
    // Drops the focus when it is on that layer, or on any sticker (before
    // the fruit's list is rebuilt or another fruit comes on show).
    void Forget(const TLayer* layer);
    void ForgetStickers();

    // The ring drawn around a control, in client pixels: its box with a gap
    // and the ring's own width around it.
    static Rect Around(const TLayer& layer);
    static constexpr std::int32_t kGap = 2;
    static constexpr std::int32_t kWidth = 8;

private:
    const TStage& stage_;
    TLayer* focused_ = nullptr;
};

} // namespace pomarelle
