#include "scene/LayerHistory.h"

namespace pomarelle {

void TLayerHistory::StorePending() {
    if (!pending_) {
        return;
    }
    redoCount_ = 0;
    const std::int32_t slot = currentSlot_;
    currentSlot_ = After(currentSlot_);
    if (undoCount_ < kSlotCount) {
        ++undoCount_;
    }
    SlotAt(slot) = std::move(*pending_);
    pending_.reset();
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
