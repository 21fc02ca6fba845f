/*
 * Turns keys into moves of the focus ring and into edits of the current fruit's stickers. KeyDown
 * sends a key to HeldKey while a sticker is held, and otherwise moves the ring or uses the focused
 * control. Use opens a change in the fruit's list and PickUp starts the hold; the hold ends
 * through EndHold, which records the change, or through PutBack, which cancels it. Ring areas are
 * marked before and after a change, because the ring's box is worked out from the layer as it
 * stands at that moment.
 */
#include "play/KeyboardPlay.h"

#include <algorithm>

#include "engine/Numbers.h"

namespace pomarelle {

namespace {

constexpr std::int32_t kShiftStep = 10;

bool Has(const TLayer& layer, std::uint32_t flag) {
    return (layer.Flags & flag) != 0;
}

} // namespace

TKeyboardPlay::TKeyboardPlay(TStage& stage, TFocusRing& ring, IKeyboardPlayHost& host)
    : stage_(stage), ring_(ring), host_(host) {}

bool TKeyboardPlay::KeyDown(std::int32_t key, KeyShift shift) {
    // Keys with Ctrl or Alt are the commands' and the desktop's.
    if (shift.Ctrl || shift.Alt) {
        return false;
    }
    if (held_ != nullptr) {
        return HeldKey(key, shift);
    }
    switch (key) {
    case vkTab:
        MoveFocus(shift.Shift ? -1 : 1);
        return true;
    case vkLeft:
    case vkUp:
        MoveFocus(-1);
        return true;
    case vkRight:
    case vkDown:
        MoveFocus(1);
        return true;
    case vkReturn:
    case vkSpace:
        // With no control focused the key counts as unused, and the caller may give it another
        // meaning.
        return ring_.Focused() != nullptr && Use(*ring_.Focused());
    default:
        return false;
    }
}

bool TKeyboardPlay::HeldKey(std::int32_t key, KeyShift shift) {
    const std::int32_t step = shift.Shift ? kShiftStep : 1;
    switch (key) {
    case vkLeft:
        MoveHeld(-step, 0);
        return true;
    case vkRight:
        MoveHeld(step, 0);
        return true;
    case vkUp:
        MoveHeld(0, -step);
        return true;
    case vkDown:
        MoveHeld(0, step);
        return true;
    case vkPrior:
        MarkRing();
        stage_.CurrentFruitLayers().BringToFront(held_);
        return true;
    case vkDelete:
    case vkBack:
        ThrowAway();
        return true;
    case vkReturn:
    case vkSpace:
        PutDown();
        return true;
    case vkEscape:
        PutBack();
        return true;
    case vkTab:
        // The hold has to end first, or the ring would leave the sticker while its change is still
        // open.
        PutDown();
        MoveFocus(shift.Shift ? -1 : 1);
        return true;
    default:
        return false;
    }
}

void TKeyboardPlay::MoveFocus(std::int32_t direction) {
    MarkRing();
    ring_.Step(direction);
    MarkRing();
    host_.FocusChanged();
}

bool TKeyboardPlay::Use(TLayer& control) {
    if (!TFocusRing::Focusable(control)) {
        return true; // a disabled button: the key is used up, nothing happens
    }
    if (Has(control, lfButton)) {
        host_.PressButton(control);
        return true;
    }
    TListOfLayers& stickers = stage_.CurrentFruitLayers();
    if (Has(control, lfTemplate)) {
        // Opened before the copy is added, so that the copy belongs to the change and cancelling
        // takes it away again.
        stickers.BeginChange();
        const Point middle = FruitMiddle();
        // Added at 0, 0 because the width and height are read from the new layer. With the middle
        // at 300, a copy 80 wide then gets Left 260.
        TLayer* copy = stickers.AddLayer(0, 0, control.Image, control.Mode, lfMovable);
        copy->Left = middle.X - copy->Width / 2;
        copy->Top = middle.Y - copy->Height / 2;
        fromTemplate_ = &control;
        stackIndex_ = -1;
        // Marks the ring around the palette part while it still has the focus; PickUp marks the
        // one around the copy.
        MarkRing();
        ring_.Focus(copy);
        PickUp(*copy);
        host_.FocusChanged();
        return true;
    }
    if (Has(control, lfMovable)) {
        fromTemplate_ = nullptr;
        // Counts the stickers before this one: the third gets 2, and PutBack steps twice from the
        // first. It is taken before Page Up can change the order. The sticker must be in this
        // list, as the walk ends only on meeting it.
        stackIndex_ = 0;
        for (const TLayer* l = stickers.FirstLayer(); l != &control;
             l = TListOfLayers::NextLayer(l)) {
            ++stackIndex_;
        }
        stickers.BeginChange();
        PickUp(control);
        return true;
    }
    return false;
}

void TKeyboardPlay::PickUp(TLayer& sticker) {
    held_ = &sticker;
    origin_ = {sticker.Left, sticker.Top};
    moved_ = {};
    MarkRing();
}

void TKeyboardPlay::MoveHeld(std::int32_t dx, std::int32_t dy) {
    const Point moved{moved_.X + dx, moved_.Y + dy};
    const double scale = stage_.Scale();
    // Worked out from the whole distance since the pick-up, not added step by step. At scale 2,
    // ten steps of 1 make 10 / 2, or 5 pixels, whereas ten halves each cut to a whole number could
    // not add up to 5.
    const std::int32_t left = origin_.X + TruncDiv(moved.X, scale);
    const std::int32_t top = origin_.Y + TruncDiv(moved.Y, scale);
    // The sticker's middle stays on the window, so it can always come back.
    const TRGBPicter& window = stage_.Background();
    const std::int32_t cx = left + held_->Width / 2;
    const std::int32_t cy = top + held_->Height / 2;
    // A refused step leaves moved_ alone, so refused steps do not pile up and the first step back
    // takes effect at once.
    if (cx < 0 || cy < 0 || cx >= window.Width || cy >= window.Height) {
        return;
    }
    MarkRing();
    held_->Left = left;
    held_->Top = top;
    moved_ = moved;
    MarkRing();
}

void TKeyboardPlay::PutDown() {
    if (held_ == nullptr) {
        return;
    }
    if (host_.OffStage(*held_)) {
        ThrowAway();
        return;
    }
    EndHold();
}

void TKeyboardPlay::ThrowAway() {
    MarkRing();
    TLayer* sticker = held_;
    // The host and the ring drop their references while the layer still exists. The deletion comes
    // before EndHold, so it is part of the same change.
    host_.StickerGoing(*sticker);
    ring_.Forget(sticker);
    stage_.CurrentFruitLayers().DeleteLayer(sticker);
    held_ = nullptr;
    EndHold();
    host_.FocusChanged();
}

void TKeyboardPlay::PutBack() {
    MarkRing();
    held_ = nullptr;
    // The list is rebuilt: every reference to a sticker goes first.
    host_.StickersRebuilding();
    TListOfLayers& stickers = stage_.CurrentFruitLayers();
    stickers.CancelChange();
    // The palette part is not in the rebuilt list, so its pointer still holds. A sticker has to be
    // found again by its place in the stack; if the list ends sooner, the ring gets no focus.
    if (fromTemplate_ != nullptr) {
        ring_.Focus(fromTemplate_);
    } else {
        TLayer* l = stickers.FirstLayer();
        for (std::int32_t i = 0; i < stackIndex_ && l != nullptr; ++i) {
            l = TListOfLayers::NextLayer(l);
        }
        ring_.Focus(l);
    }
    MarkRing();
    host_.HistoryChanged();
    host_.FocusChanged();
}

void TKeyboardPlay::EndHold() {
    held_ = nullptr;
    stage_.CurrentFruitLayers().EndChange(true);
    MarkRing(); // the ring's look goes back to focus
    host_.HistoryChanged();
}

Rect TKeyboardPlay::RingBox() const {
    const TLayer* focused = ring_.Focused();
    return focused != nullptr ? RingAround(*focused) : Rect{};
}

void TKeyboardPlay::MarkRing() {
    if (const TLayer* focused = ring_.Focused()) {
        host_.MarkArea(RingAround(*focused));
    }
}

Rect TKeyboardPlay::RingAround(const TLayer& control) const {
    const TRGBPicter& window = stage_.Background();
    Rect ring = TFocusRing::Around(control);
    const auto shift = [](std::int32_t& low, std::int32_t& high, std::int32_t limit) {
        // Slid back inside where it can be, so the ring keeps its size.
        if (high > limit) {
            // With a limit of 800, a ring from 770 to 810 becomes 760 to 800, and one from -4 to
            // 40 becomes 0 to 44. A ring longer than the limit is cut to 0 and the limit.
            low -= high - limit;
            high = limit;
        }
        if (low < 0) {
            high = std::min(limit, high - low);
            low = 0;
        }
    };
    shift(ring.Left, ring.Right, window.Width);
    shift(ring.Top, ring.Bottom, window.Height);
    return ring;
}

Point TKeyboardPlay::FruitMiddle() const {
    const TListOfLayers& back = stage_.BackLayers();
    for (const TLayer* l = back.FirstLayer(); l != nullptr; l = TListOfLayers::NextLayer(l)) {
        if (l->Image == TStage::kFruitSlot) {
            return {l->Left + l->Width / 2, l->Top + l->Height / 2};
        }
    }
    // Used when no back layer shows the fruit slot.
    const TRGBPicter& backdrop = stage_.Backdrop();
    return {backdrop.Width / 2, backdrop.Height / 2};
}

} // namespace pomarelle
