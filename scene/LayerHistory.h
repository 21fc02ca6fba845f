#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "scene/LayerRecord.h"

namespace pomarelle {

// The records of every layer of a list, bottom layer first.
using TSnapshot = std::vector<TLayerRecord>;

// The undo and redo history of one layer list: a ring of ten snapshot slots
// and three counters, plus the snapshot taken when a change began. Seen from
// outside it is a list of at most ten states with a cursor on the state on
// show; the ring holds them without ever moving a snapshot.
class TLayerHistory {
public:
    static constexpr std::int32_t kSlotCount = 10;

    // Starts the snapshot of the change in progress, replacing one still
    // pending, and returns it empty for the caller to fill. Its storage is
    // reused from the last snapshot dropped or overwritten, so the press and
    // release of every gesture allocates nothing once the list stops growing.
    TSnapshot& StartPending() {
        pending_.clear();
        hasPending_ = true;
        return pending_;
    }
    void DropPending() { hasPending_ = false; }
    bool HasPending() const { return hasPending_; }
    // Records in the pending snapshot, -1 when none is pending.
    std::int32_t PendingCount() const { return hasPending_ ? std::int32_t(pending_.size()) : -1; }
    const TSnapshot& PendingSnapshot() const { return pending_; }

    // Makes the pending snapshot the newest state before the one on show,
    // dropping every redo state; nothing happens when none is pending.
    void StorePending();

    // One step back. The state on show is stored first when it is not in the
    // ring yet (no redo state exists); takeOnShow(snapshot) fills it only then.
    // Returns the state to show, or none when there is nothing to undo.
    template <class TakeOnShow> const TSnapshot* Undo(TakeOnShow&& takeOnShow) {
        if (undoCount_ == 0) {
            return nullptr;
        }
        if (redoCount_ == 0) {
            takeOnShow(StartPending());
            StorePending();
            StepBack();
        }
        StepBack();
        ++redoCount_;
        return &SlotAt(currentSlot_);
    }

    // One step forward; none when there is nothing to redo.
    const TSnapshot* Redo();

    // Empties every slot; the pending snapshot and CurrentSlot stay.
    void Clear();

    bool CanUndo() const { return undoCount_ != 0; }
    bool CanRedo() const { return redoCount_ != 0; }
    std::int32_t UndoCount() const { return undoCount_; }
    std::int32_t CurrentSlot() const { return currentSlot_; }
    std::int32_t RedoCount() const { return redoCount_; }
    // Records held by slot 1 to 10.
    std::int32_t SlotCount(std::int32_t slot) const { return std::int32_t(SlotAt(slot).size()); }

private:
    static std::int32_t After(std::int32_t slot) { return slot == kSlotCount ? 1 : slot + 1; }
    static std::int32_t Before(std::int32_t slot) { return slot == 1 ? kSlotCount : slot - 1; }
    void StepBack() {
        currentSlot_ = Before(currentSlot_);
        --undoCount_;
    }
    TSnapshot& SlotAt(std::int32_t slot) { return slots_[std::size_t(slot - 1)]; }
    const TSnapshot& SlotAt(std::int32_t slot) const { return slots_[std::size_t(slot - 1)]; }

    std::array<TSnapshot, kSlotCount> slots_;
    TSnapshot pending_;
    bool hasPending_ = false;
    std::int32_t undoCount_ = 0;
    std::int32_t currentSlot_ = 1;
    std::int32_t redoCount_ = 0;
};

} // namespace pomarelle
