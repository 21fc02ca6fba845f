/*
 * Checks undo and redo of a layer list, first in short scripted cases and then against a simple
 * model. A change is bracketed by BeginChange, which takes a snapshot, and EndChange, which files
 * that snapshot in the current history slot and moves on to the next. Undo and Redo rebuild the
 * layers from a slot, so pointers taken earlier must not be used after them. The tests therefore
 * compare pictures and places through OnShow, and the history's counters through ExpectCounters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/Drawing.h"
#include "scene/ListOfLayers.h"

namespace pomarelle {
namespace {

using testing::PictureShelf;

// What a state looks like from outside: the stickers' pictures and places,
// bottom first. Rebuilt layers are new objects, so serials are left out.
struct Sticker {
    std::int32_t Image, Left, Top;
    bool operator==(const Sticker&) const = default;
};
using Shown = std::vector<Sticker>;

// Walks from the bottom layer up, so two lists with the same stickers in a different stacking
// order compare as different.
Shown OnShow(const TListOfLayers& list) {
    Shown s;
    for (const TLayer* l = list.FirstLayer(); l != nullptr; l = TListOfLayers::NextLayer(l)) {
        s.push_back({l->Image, l->Left, l->Top});
    }
    return s;
}

class HistoryTest : public ::testing::Test {
protected:
    // One pointer gesture that places a sticker.
    void PlaceSticker(std::int32_t image, std::int32_t left) {
        // The snapshot has to come before the layer is added, as it is the state an undo returns
        // to.
        list.BeginChange();
        list.AddLayer(left, 0, image, dmKeyed, lfMovable);
        list.EndChange(true);
    }
    // The steps stored behind, the slot the next state goes to, counted from 1, and the steps
    // stored ahead.
    void ExpectCounters(std::int32_t undo, std::int32_t slot, std::int32_t redo) {
        EXPECT_EQ(list.History().UndoCount(), undo);
        EXPECT_EQ(list.History().CurrentSlot(), slot);
        EXPECT_EQ(list.History().RedoCount(), redo);
    }
    PictureShelf shelf;
    TListOfLayers list{shelf.pictures};
};

TEST_F(HistoryTest, ANewListHasNothingToStepTo) {
    list.AddLayer(3, 4, 1, dmKeyed, lfMovable);
    EXPECT_FALSE(list.CanUndo());
    EXPECT_FALSE(list.CanRedo());
    TLayer* top = list.TopLayer();
    list.Undo();
    list.Redo();
    // The same pointer shows that Undo and Redo did nothing at all; a rebuild would have made a
    // new object. The layer was added outside a change, so nothing was recorded for it.
    EXPECT_EQ(list.TopLayer(), top) << "not even rebuilt";
    EXPECT_EQ(list.History().PendingCount(), -1);
    ExpectCounters(0, 1, 0);
}

TEST_F(HistoryTest, UndoingAndRedoingTwoPlacementsWalksThroughEachState) {
    PlaceSticker(1, 10);
    ExpectCounters(1, 2, 0);
    // Slot 1 holds the state before the first sticker, which is the empty list. Slots store the
    // state before a change, not after it.
    EXPECT_EQ(list.History().SlotCount(1), 0);
    PlaceSticker(2, 20);
    ExpectCounters(2, 3, 0);
    EXPECT_EQ(list.History().SlotCount(2), 1);

    // The newest state is in no slot yet. Undo first files it in slot 3, so that Redo can find it,
    // and then steps back to slot 2 with its one sticker.
    list.Undo();
    EXPECT_EQ(list.History().SlotCount(3), 2) << "the state on show is stored first";
    EXPECT_EQ(OnShow(list), (Shown{{1, 10, 0}}));
    ExpectCounters(1, 2, 1);
    EXPECT_TRUE(list.CanUndo());
    EXPECT_TRUE(list.CanRedo());

    list.Undo();
    EXPECT_EQ(OnShow(list), Shown{});
    ExpectCounters(0, 1, 2);
    EXPECT_FALSE(list.CanUndo());

    list.Redo();
    EXPECT_EQ(OnShow(list), (Shown{{1, 10, 0}}));
    ExpectCounters(1, 2, 1);
    list.Redo();
    EXPECT_EQ(OnShow(list), (Shown{{1, 10, 0}, {2, 20, 0}}));
    ExpectCounters(2, 3, 0);
    EXPECT_FALSE(list.CanRedo());
}

TEST_F(HistoryTest, RebuiltLayersAreMovableStickersSizedByTheirPictures) {
    // Added before the change so that it is part of the snapshot, with a width, id and flags that
    // the rebuild must not bring back.
    TLayer* odd = list.AddLayer(5, 6, 3, dmCopy, lfTemplate | lfButton);
    odd->Id = 41;
    odd->Width = 999;
    PlaceSticker(1, 0);
    list.Undo();
    ASSERT_EQ(list.Count(), 1);
    const TLayer* l = list.TopLayer();
    EXPECT_EQ(l->Flags, std::uint32_t(lfMovable));
    EXPECT_EQ(l->Mode, dmCopy);
    // Picture 3 is 13 wide; the width of 999 set above is not kept.
    EXPECT_EQ(l->Width, 13);
    EXPECT_EQ(l->Left, 5);
    EXPECT_EQ(l->Top, 6);
}

TEST_F(HistoryTest, PressAndReleaseOnTheTopStickerRecordsNothing) {
    PlaceSticker(1, 0);
    // A second sticker like the first, so that the top one has a neighbour whose links must also
    // come out unchanged.
    PlaceSticker(1, 0);
    const auto undo = list.History().UndoCount();
    list.BeginChange();
    list.BringToFront(list.TopLayer());
    list.EndChange(true);
    EXPECT_EQ(list.History().UndoCount(), undo);
    EXPECT_EQ(list.History().PendingCount(), -1);
}

TEST_F(HistoryTest, BringingALowerTwinToTheFrontIsAChange) {
    // Two stickers alike in every field: only the links tell them apart.
    PlaceSticker(1, 0);
    PlaceSticker(1, 0);
    const auto undo = list.History().UndoCount();
    list.BeginChange();
    list.BringToFront(list.BottomLayer());
    EXPECT_FALSE(list.IsUnchanged());
    list.EndChange(true);
    EXPECT_EQ(list.History().UndoCount(), undo + 1);
}

TEST_F(HistoryTest, ATemplateCopyDroppedOffThePictureRecordsNothing) {
    PlaceSticker(1, 0);
    list.BeginChange();
    TLayer* copy = list.AddLayer(50, 50, 2, dmKeyed, lfMovable);
    // Taking the copy out again restores the links around it, so the list equals its snapshot
    // although it was changed in between.
    list.DeleteLayer(copy);
    EXPECT_TRUE(list.IsUnchanged());
    list.EndChange(true);
    ExpectCounters(1, 2, 0);
}

TEST_F(HistoryTest, MovingAStickerIsAChange) {
    PlaceSticker(1, 0);
    list.BeginChange();
    list.TopLayer()->Left += 1;
    EXPECT_FALSE(list.IsUnchanged());
}

TEST_F(HistoryTest, TwelveChangesLeaveNineStepsBackAndNineForward) {
    // Twelve changes pass through 13 states, but there are only ten slots. The cursor has come
    // round to slot 3, and the first Undo files the state on show there, over the one with two
    // stickers. That leaves nine older states, the oldest with 12 - 9 = 3 stickers.
    for (int i = 0; i < 12; ++i) {
        PlaceSticker(0, i);
    }
    const Shown latest = OnShow(list);
    int back = 0;
    while (list.CanUndo()) {
        list.Undo();
        ++back;
    }
    EXPECT_EQ(back, 9);
    EXPECT_EQ(list.Count(), 3) << "the oldest state kept is the one after the third change";
    int forward = 0;
    while (list.CanRedo()) {
        list.Redo();
        ++forward;
    }
    EXPECT_EQ(forward, 9);
    EXPECT_EQ(OnShow(list), latest);
}

TEST_F(HistoryTest, ANewChangeAfterUndoDropsTheRedoStates) {
    PlaceSticker(0, 1);
    PlaceSticker(0, 2);
    PlaceSticker(0, 3);
    list.Undo();
    list.Undo();
    // One sticker is on show here. The new change overwrites the way forward, so the states with
    // two and three stickers can no longer be reached.
    PlaceSticker(5, 9);
    EXPECT_FALSE(list.CanRedo());
    list.Undo();
    EXPECT_EQ(OnShow(list), (Shown{{0, 1, 0}}));
    list.Undo();
    EXPECT_EQ(OnShow(list), Shown{});
    EXPECT_FALSE(list.CanUndo());
}

TEST_F(HistoryTest, ClearHistoryKeepsTheLayersAndTheSlotCursor) {
    PlaceSticker(0, 1);
    PlaceSticker(0, 2);
    list.Undo();
    // Leaves a snapshot pending, to show that clearing drops the stored states but not a change in
    // progress. The snapshot holds the one sticker that the undo left on show.
    list.BeginChange();
    const Shown shown = OnShow(list);
    list.ClearHistory();
    EXPECT_EQ(OnShow(list), shown);
    EXPECT_FALSE(list.CanUndo());
    EXPECT_FALSE(list.CanRedo());
    ExpectCounters(0, 2, 0);
    EXPECT_EQ(list.History().PendingCount(), 1);
    for (std::int32_t slot = 1; slot <= TLayerHistory::kSlotCount; ++slot) {
        EXPECT_EQ(list.History().SlotCount(slot), 0);
    }
}

TEST_F(HistoryTest, TenChangesBringTheCursorRoundToSlotOne) {
    for (int i = 0; i < 10; ++i) {
        PlaceSticker(0, i);
    }
    // The slots are used as a ring, so after slot 10 comes slot 1. The undo count stops at 10 and
    // stays there with the next change.
    ExpectCounters(10, 1, 0);
    PlaceSticker(0, 10);
    ExpectCounters(10, 2, 0);
}

TEST_F(HistoryTest, EndChangeWithoutSnapshotDoesNothingAndFalseStoresAnyway) {
    // Without a snapshot there is nothing to file, whatever the argument.
    list.EndChange(false);
    ExpectCounters(0, 1, 0);
    list.BeginChange();
    EXPECT_TRUE(list.IsUnchanged());
    // False skips the comparison: the list is unchanged, yet a step is recorded.
    list.EndChange(false);
    ExpectCounters(1, 2, 0);
    list.EndChange(false); // the snapshot was used up
    ExpectCounters(1, 2, 0);
}

TEST_F(HistoryTest, ASecondBeginChangeReplacesTheFirst) {
    list.BeginChange();
    list.AddLayer(0, 0, 0, dmKeyed, lfMovable);
    list.BeginChange();
    // The pending snapshot now has the added layer in it; the empty one from the first call is
    // gone.
    EXPECT_EQ(list.History().PendingCount(), 1);
    EXPECT_TRUE(list.IsUnchanged());
}

// The history seen from outside: at most ten states with a cursor on the one
// on show.
class HistoryModel {
public:
    // Starts with the empty list as its only state, so there is always a current one.
    HistoryModel() : states_{Shown{}} {}
    // Cuts off everything after the cursor, appends the new state and drops the oldest beyond ten.
    // With three states and the cursor on the first, two are left and the cursor is on the second.
    void Record(const Shown& after) {
        states_.resize(cursor_ + 1);
        states_.push_back(after);
        if (states_.size() > 10) {
            states_.erase(states_.begin());
        }
        cursor_ = states_.size() - 1;
    }
    bool CanUndo() const { return cursor_ > 0; }
    bool CanRedo() const { return cursor_ + 1 < states_.size(); }
    // Neither step checks its range. The cursor is unsigned and would wrap below 0, so the caller
    // asks CanUndo or CanRedo first.
    void Undo() { --cursor_; }
    void Redo() { ++cursor_; }
    const Shown& Current() const { return states_[cursor_]; }

private:
    std::vector<Shown> states_;
    std::size_t cursor_ = 0;
};

TEST(HistoryAgainstModel, LongRandomSequencesAgree) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        PictureShelf shelf;
        TListOfLayers list(shelf.pictures);
        HistoryModel model;
        // A number from 0 to n - 1; n must not be 0.
        auto pick = [&](int n) { return int(rng() % unsigned(n)); };
        for (int step = 0; step < 600; ++step) {
            // Out of ten: four changes, two presses without effect, two undos and two redos.
            const int what = pick(10);
            if (what < 4) {
                // A gesture that changes the list: place, move, raise a lower
                // sticker or throw one away.
                list.BeginChange();
                // With no sticker there is nothing to move, raise or delete, so an empty list
                // always gets a new one.
                const int kind = list.Count() == 0 ? 0 : pick(4);
                TLayer* some = list.TopLayer();
                // The lower bound of 1 keeps pick from dividing by zero on an empty list; the loop
                // then does not run and the null top layer is never followed.
                for (int i = pick(std::max(list.Count(), 1)); i > 0; --i) {
                    some = some->Next();
                }
                if (kind == 0) {
                    list.AddLayer(pick(5), pick(5), pick(8), dmKeyed, lfMovable);
                } else if (kind == 1) {
                    // At least one pixel, because the model records every gesture of this branch
                    // and a move by 0 would leave the two out of step.
                    some->Left += 1 + pick(3);
                } else if (kind == 2 && some != list.TopLayer()) {
                    list.BringToFront(some);
                } else {
                    list.DeleteLayer(some);
                }
                list.EndChange(true);
                model.Record(OnShow(list));
            } else if (what < 6) {
                // A press that changes nothing: on the top sticker, or a
                // template copy dropped off the picture.
                list.BeginChange();
                if (pick(2) == 0) {
                    // On an empty list this passes null, which BringToFront ignores.
                    list.BringToFront(list.TopLayer());
                } else {
                    list.DeleteLayer(list.AddLayer(90, 90, 0, dmKeyed, lfMovable));
                }
                list.EndChange(true);
            } else if (what < 8) {
                if (model.CanUndo()) {
                    model.Undo();
                }
                // Called even when the model has no step to take, so that an Undo with nothing
                // behind it is tested as well. Redo below is treated the same way.
                list.Undo();
            } else {
                if (model.CanRedo()) {
                    model.Redo();
                }
                list.Redo();
            }
            // Assertions, since after the first difference the later steps would only report
            // consequences of it.
            ASSERT_EQ(OnShow(list), model.Current()) << "seed " << seed << " step " << step;
            ASSERT_EQ(list.CanUndo(), model.CanUndo()) << "seed " << seed << " step " << step;
            ASSERT_EQ(list.CanRedo(), model.CanRedo()) << "seed " << seed << " step " << step;
        }
    }
}

} // namespace
} // namespace pomarelle
