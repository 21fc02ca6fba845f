/*
 * Stores and redoes by moving a ring cursor and two counters, with slot 10 followed by slot 1.
 */
#include "scene/LayerHistory.h"

namespace pomarelle {

void TLayerHistory::StorePending() {
    if (!hasPending_) {
        return;
    }
    redoCount_ = 0;
    const std::int32_t slot = currentSlot_;
    currentSlot_ = After(currentSlot_);
    // At ten the count stays, because the slot being filled is the one that held the oldest state.
    if (undoCount_ < kSlotCount) {
        ++undoCount_;
    }
    // The slot's old snapshot becomes the storage of the next pending one.
    SlotAt(slot).swap(pending_);
    hasPending_ = false;
}

const TSnapshot* TLayerHistory::Redo() {
    if (redoCount_ == 0) {
        return nullptr;
    }
    currentSlot_ = After(currentSlot_);
    --redoCount_;
    ++undoCount_;
    return &SlotAt(currentSlot_);
}

void TLayerHistory::Clear() {
    for (TSnapshot& slot : slots_) {
        TSnapshot().swap(slot);
    }
    undoCount_ = 0;
    redoCount_ = 0;
}

} // namespace pomarelle
