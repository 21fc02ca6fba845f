#pragma once

#include <cstdint>

#include "platform/FormEvents.h"
#include "platform/Window.h"
#include "play/FocusRing.h"
#include "play/FocusRingPicture.h"
#include "play/Stage.h"

namespace pomarelle {

// What keyboard play asks of the play window it runs in.
class IKeyboardPlayHost {
public:
    virtual ~IKeyboardPlayHost() = default;
    // An area of the window shows something else now.
    virtual void MarkArea(const Rect& area) = 0;
    // A sticker is about to be deleted: references to it go first.
    virtual void StickerGoing(const TLayer& sticker) = 0;
    // The fruit's stickers are about to be rebuilt: every reference to one
    // goes first. Only the areas marked change on the screen.
    virtual void StickersRebuilding() = 0;
    // A button was pressed with a key: its command runs as a click's would.
    virtual void PressButton(TLayer& button) = 0;
    // A change was stored in the fruit's history (or dropped).
    virtual void HistoryChanged() = 0;
    // The focus ring moved to another control, or to none.
    virtual void FocusChanged() = 0;
    // Whether a sticker put down there leaves the stage, as a drop would.
    virtual bool OffStage(const TLayer& sticker) const = 0;
};

// Play without a mouse. With nothing picked up, Tab and Shift+Tab or the
// arrows move the focus ring and Enter or Space uses the control it is on: a
// palette part puts a copy at the middle of the fruit and picks it up, a
// sticker is picked up, a button pressed. With a sticker picked up, the
// arrows move it by one design pixel (ten with Shift), Page Up brings it to
// the front, Delete or Backspace throws it away, Enter or Space puts it
// down, Escape puts it back where it was picked up. Everything from picking
// up to putting down is one step of the fruit's history, as one drag is.
class TKeyboardPlay {
public:
    TKeyboardPlay(TStage& stage, TFocusRing& ring, IKeyboardPlayHost& host);

    // True when the key was used.
    bool KeyDown(std::int32_t key, KeyShift shift);

    // The sticker picked up, or none.
    TLayer* Held() const { return held_; }
    // Puts a sticker picked up down where it is, as Enter would.
    void PutDown();
    // The ring's box around the focused control, and how it looks then;
    // none (empty) without focus.
    Rect RingBox() const;
    FocusRingLook RingLook() const {
        return held_ != nullptr ? FocusRingLook::Holding : FocusRingLook::Focused;
    }

private:
    bool HeldKey(std::int32_t key, KeyShift shift);
    void MoveFocus(std::int32_t direction);
    bool Use(TLayer& control);
    void PickUp(TLayer& sticker);
    void MoveHeld(std::int32_t dx, std::int32_t dy);
    void ThrowAway();
    void PutBack();
    void EndHold();
    // Marks the ring's area, before and after whatever changes it.
    void MarkRing();
    // The ring around a control, kept inside the window so that it shows
    // whole around the controls along the window's edges.
    Rect RingAround(const TLayer& control) const;
    Point FruitMiddle() const;

    TStage& stage_;
    TFocusRing& ring_;
    IKeyboardPlayHost& host_;
    TLayer* held_ = nullptr;
    // Where the sticker stood when picked up, in client pixels, and how far
    // it has moved since in design units (so that ten steps at a reduced
    // scale go as far as one step of ten).
    Point origin_;
    Point moved_;
    // What the focus goes back to when the pick-up is taken back: the
    // palette part a new copy came from, or the sticker's place in the stack.
    TLayer* fromTemplate_ = nullptr;
    std::int32_t stackIndex_ = -1;
};

} // namespace pomarelle
