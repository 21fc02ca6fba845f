#pragma once

#include <cstdint>

#include "engine/ListOfImages.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "scene/ListOfLayers.h"

namespace pomarelle {

// The id of the layer that a child takes hold of to drag the window.
inline constexpr std::int32_t kDragWindowId = 25;

// What a window tells its pointer tracker and does for it.
class IPointerTarget {
public:
    virtual ~IPointerTarget() = default;
    // The layer under a client point, or none.
    virtual TLayer* LayerAt(std::int32_t x, std::int32_t y) const = 0;
    // A button's look changed: its area wants repainting.
    virtual void LookChanged(const TLayer& layer) = 0;
    // The pointer went from one layer to another (either may be none).
    virtual void HoverMoved(const TLayer* from, const TLayer* to) = 0;
    // The part of the window that a title drag keeps on the screen, in
    // client pixels, for the drag layer taken hold of.
    virtual Rect DragBand(const TLayer& strip) const = 0;
    // The pointer came onto a layer, after its hot look and the timer.
    virtual void EnteredLayer(const TLayer& layer) = 0;
    // The pointer left a layer, after its look, the pointer shape and the timer.
    virtual void LeftLayer(const TLayer& layer) = 0;
    // A button was released over itself.
    virtual void Clicked(TLayer& button) = 0;
};

// The pointer over a window of layers: which layer is pressed and which one
// the pointer rests on, the buttons' up, hot and down looks and the pointing
// hand, the hover timer that notices the pointer leaving without a move, and
// the window dragged by its drag layer. Only the left button's own press
// counts: another button pressed while it is held is ignored.
class TPointerTracker {
public:
    TPointerTracker(IWindow& window, ITimer& timer, const TListOfImages& pictures,
                    IPointerTarget& target);

    // A press; true when it counts, the pressed layer being then the one
    // under the pointer, a button already in its down look.
    bool Press(std::int32_t x, std::int32_t y, bool leftHeld);
    // A move while a button is pressed: the window dragged, or the button's
    // look following whether the pointer is over it. True when the move went
    // to a window drag and is used up.
    bool FollowPress(std::int32_t x, std::int32_t y, bool leftHeld);
    // A move with no button held: the hover goes to the layer under it.
    void Hover(std::int32_t x, std::int32_t y, bool leftHeld);
    // A release; the button clicked, entered again and now hovered, or none.
    TLayer* Release(std::int32_t x, std::int32_t y, bool leftHeld);
    // A tick of the hover timer: the hover ends when the pointer has left
    // the layer it rested on.
    void TimerTick();

    void Enter(TLayer* layer);
    void Leave(TLayer* layer);

    TLayer* Pressed() const { return pressed_; }
    TLayer* Hovered() const { return hovered_; }
    void SetPressed(TLayer* layer) { pressed_ = layer; }
    void ForgetHovered() { hovered_ = nullptr; }

private:
    void DragWindow();

    IWindow& window_;
    ITimer& timer_;
    const TListOfImages& pictures_;
    IPointerTarget& target_;
    TLayer* pressed_ = nullptr;
    TLayer* hovered_ = nullptr;
    bool leftDown_ = false; // a left press has counted and its release has not come
    Point dragAnchor_;
    // Steps of a window drag under way: more than one means a move delivered
    // from inside the window's own move.
    std::int32_t dragDepth_ = 0;
};

} // namespace pomarelle
