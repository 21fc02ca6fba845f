/*
 * Checks the list of layers itself: adding, ordering, deleting, moving, rescaling, hit testing and
 * taking snapshots. The layers form a doubly linked chain in which Next leads down towards the
 * bottom and Prev up towards the top, while the list's own NextLayer walks upwards from
 * FirstLayer. ExpectStack reads that chain in both directions and is used after operations that
 * relink it. The fixture's pictures have sizes that differ by index, so a layer's width tells
 * which picture it was measured from.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/Drawing.h"
#include "scene/ListOfLayers.h"

namespace pomarelle {
namespace {

using testing::PictureShelf;

// The chain read both ways must agree with the expected bottom-to-top order.
void ExpectStack(const TListOfLayers& list, const std::vector<const TLayer*>& bottomUp) {
    std::vector<const TLayer*> up;
    for (const TLayer* l = list.FirstLayer(); l != nullptr; l = TListOfLayers::NextLayer(l)) {
        up.push_back(l);
    }
    EXPECT_EQ(up, bottomUp);
    // Next leads downwards, so each layer found goes in at the front to give the same bottom-first
    // order. A relinking mistake in one direction only would show up in just one of the two walks.
    std::vector<const TLayer*> down;
    for (const TLayer* l = list.TopLayer(); l != nullptr; l = l->Next()) {
        down.insert(down.begin(), l);
    }
    EXPECT_EQ(down, bottomUp);
    EXPECT_EQ(list.Count(), std::int32_t(bottomUp.size()));
    EXPECT_EQ(list.BottomLayer(), bottomUp.empty() ? nullptr : bottomUp.front());
    EXPECT_EQ(list.TopLayer(), bottomUp.empty() ? nullptr : bottomUp.back());
    if (!bottomUp.empty()) {
        // The ends must not keep links to layers that have been moved or deleted.
        EXPECT_EQ(list.TopLayer()->Prev(), nullptr);
        EXPECT_EQ(list.BottomLayer()->Next(), nullptr);
    }
}

class ListOfLayersTest : public ::testing::Test {
protected:
    // Picture 0 is 10 x 20, and each of the next ones used here is one pixel larger both ways:
    // picture 2 is 12 x 22.
    PictureShelf shelf;
    TListOfLayers list{shelf.pictures};
};

TEST_F(ListOfLayersTest, AddLayerStacksOnTopWithThePictureSize) {
    TLayer* a = list.AddLayer(5, 6, 0, dmKeyed, lfMovable);
    TLayer* b = list.AddLayer(-3, 7, 2, dmCopy, lfStatic);
    ExpectStack(list, {a, b});
    EXPECT_EQ(b->Image, 2);
    EXPECT_EQ(b->Left, -3);
    EXPECT_EQ(b->Top, 7);
    EXPECT_EQ(b->Width, 12);
    EXPECT_EQ(b->Height, 22);
    EXPECT_EQ(b->Mode, dmCopy);
    EXPECT_EQ(b->Flags, std::uint32_t(lfStatic));
    EXPECT_EQ(TListOfLayers::NextLayer(nullptr), nullptr);
}

TEST_F(ListOfLayersTest, APictureOutsideTheListThrowsAndAddsNothing) {
    TLayer* a = list.AddLayer(0, 0, 1, dmKeyed, lfMovable);
    // Count() is the first index past the end, the nearest wrong one above; -1 is the nearest
    // below.
    EXPECT_THROW(list.AddLayer(0, 0, shelf.pictures.Count(), dmKeyed, lfMovable),
                 PictureIndexError);
    EXPECT_THROW(list.AddLayer(0, 0, -1, dmKeyed, lfMovable), PictureIndexError);
    ExpectStack(list, {a});
}

TEST_F(ListOfLayersTest, MovePictureWithNoLayerShowingItLooksNothingUp) {
    list.AddLayer(1, 1, 1, dmKeyed, lfMovable);
    // Only a layer that shows the index needs its picture.
    EXPECT_NO_THROW(list.MovePicture(99, 0, 0));
}

// Zero has to stay free because a snapshot uses it to say that there is no neighbour.
TEST_F(ListOfLayersTest, SerialsAreUniqueAndNeverZero) {
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 50; ++i) {
        TLayer* l = list.AddLayer(0, 0, 0, dmKeyed, lfMovable);
        EXPECT_NE(l->Serial(), 0u);
        EXPECT_TRUE(seen.insert(l->Serial()).second);
        // Deleting some on the way shows that a serial is not handed out again once its layer is
        // gone.
        if (i % 3 == 0) {
            list.DeleteLayer(l);
        }
    }
}

TEST_F(ListOfLayersTest, AddLayerWithIdHotAreaAndFrameFillTheirFields) {
    list.AddLayerWithId(4, 5, 3, dmKeyed, lfTemplate, 44);
    TLayer* t = list.TopLayer();
    EXPECT_EQ(t->Id, 44);
    EXPECT_EQ(t->Width, 13);
    EXPECT_EQ(t->Flags, std::uint32_t(lfTemplate));

    list.AddHotArea(1, 2, 30, 40, 25);
    TLayer* h = list.TopLayer();
    EXPECT_EQ(h->Mode, dmHidden);
    EXPECT_EQ(h->Flags, 24u);
    EXPECT_EQ(h->State, lsUp);
    // An index of -1 stands for no picture, in every look of the area.
    EXPECT_EQ(h->Image, -1);
    EXPECT_EQ(h->ImageUp, -1);
    EXPECT_EQ(h->ImageHot, -1);
    EXPECT_EQ(h->ImageDown, -1);
    EXPECT_EQ(h->Id, 25);
    EXPECT_EQ(h->Width, 30);
    EXPECT_EQ(h->Height, 40);

    list.AddFrame(7, 8, 90, 60);
    TLayer* f = list.TopLayer();
    EXPECT_EQ(f->Mode, dmFrame);
    EXPECT_EQ(f->Flags, std::uint32_t(lfMovable));
    EXPECT_EQ(f->Image, kFrameImage);
    EXPECT_EQ(f->Left, 7);
    EXPECT_EQ(f->Top, 8);
    EXPECT_EQ(f->Width, 90);
    EXPECT_EQ(f->Height, 60);
}

// The extra flags and the draw mode handed to AddButton.
struct ButtonCase {
    std::uint32_t flags;
    std::int32_t mode;
};

// Joins the list fixture with a parameter, so each case starts with an empty list.
class AddButtonWithLook : public ListOfLayersTest,
                          public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(AddButtonWithLook, TakesTheFlagsAndModeItIsHanded) {
    const ButtonCase c = GetParam();
    TLayer* b = list.AddButton(3, 4, "btnup", "BTNHOT", "BtnDown", 17, c.flags, c.mode);
    // AddButton adds lfButton to whatever flags it is handed.
    EXPECT_EQ(b->Flags, lfButton | c.flags);
    EXPECT_EQ(b->Mode, c.mode);
    EXPECT_EQ(b->Id, 17);
    EXPECT_EQ(b->State, lsUp);
    EXPECT_EQ(b->Left, 3);
    EXPECT_EQ(b->Top, 4);
}

INSTANTIATE_TEST_SUITE_P(Looks, AddButtonWithLook,
                         ::testing::Values(ButtonCase{0, dmKeyed}, ButtonCase{lfBoxHit, dmCopy},
                                           ButtonCase{lfBoxHit | lfDisabled, dmCopy}));

TEST_F(ListOfLayersTest, AddButtonLoadsItsOwnCopiesUpHotDown) {
    // Loaded looks are appended to the shared picture list in the order up, hot, down. The second
    // button starts at first + 3: it loads the same names again and does not reuse the first one's
    // pictures.
    const std::int32_t first = shelf.pictures.Count();
    TLayer* a = list.AddButton(0, 0, "BTNUP", "BTNHOT", "BTNDOWN", 1, 0, dmKeyed);
    TLayer* b = list.AddButton(0, 0, "BTNUP", "BTNHOT", "BTNDOWN", 2, 0, dmKeyed);
    EXPECT_EQ(a->ImageUp, first);
    EXPECT_EQ(a->ImageHot, first + 1);
    EXPECT_EQ(a->ImageDown, first + 2);
    EXPECT_EQ(a->Image, a->ImageUp);
    EXPECT_EQ(b->ImageUp, first + 3);
    EXPECT_EQ(a->Width, 30);
    EXPECT_EQ(a->Height, 20);
    EXPECT_TRUE(shelf.messages.Messages.empty());
}

TEST_F(ListOfLayersTest, AddButtonWithMissingLooksFallsBack) {
    // No pressed look: pressing shows the hot one.
    TLayer* noDown = list.AddButton(0, 0, "BTNUP", "BTNHOT", "", 1, 0, dmKeyed);
    EXPECT_EQ(noDown->ImageDown, noDown->ImageHot);
    // No up look: nothing is drawn at rest, and the size comes from the hot look.
    const std::int32_t before = shelf.pictures.Count();
    TLayer* noUp = list.AddButton(0, 0, "", "BTNHOT", "BTNDOWN", 1, 0, dmKeyed);
    // Only the two named looks were loaded; an empty name adds no picture.
    EXPECT_EQ(shelf.pictures.Count(), before + 2);
    EXPECT_EQ(noUp->ImageUp, -1);
    EXPECT_EQ(noUp->Image, -1);
    EXPECT_EQ(noUp->Width, 32);
    EXPECT_EQ(noUp->Height, 22);
    // The size comes from the first look there is, in the order up, hot, down; here only the
    // pressed one is left, 34 wide.
    TLayer* downOnly = list.AddButton(0, 0, "", "", "BTNDOWN", 1, 0, dmKeyed);
    EXPECT_EQ(downOnly->Width, 34);
}

TEST_F(ListOfLayersTest, BringToFrontMovesALayerToTheTopAndIgnoresNone) {
    TLayer* a = list.AddLayer(0, 0, 0, dmKeyed, lfMovable);
    // The only layer is top and bottom at once, so moving it must leave both ends as they were.
    list.BringToFront(a);
    ExpectStack(list, {a});
    TLayer* b = list.AddLayer(0, 0, 0, dmKeyed, lfMovable);
    list.BringToFront(b);
    ExpectStack(list, {a, b});
    // From the bottom, which makes the layer above it the new bottom.
    list.BringToFront(a);
    ExpectStack(list, {b, a});
    TLayer* c = list.AddLayer(0, 0, 0, dmKeyed, lfMovable);
    list.BringToFront(a); // from the middle
    ExpectStack(list, {b, c, a});
    list.BringToFront(nullptr);
    ExpectStack(list, {b, c, a});
}

TEST_F(ListOfLayersTest, DeleteLayerFromEveryPlaceKeepsTheOthersValid) {
    // Keeps the pointers in the order of adding; an entry must not be followed once its layer has
    // been deleted.
    std::vector<TLayer*> l;
    for (int i = 0; i < 5; ++i) {
        l.push_back(list.AddLayer(i, 0, 0, dmKeyed, lfMovable));
    }
    list.DeleteLayer(l[2]); // middle
    ExpectStack(list, {l[0], l[1], l[3], l[4]});
    list.DeleteLayer(l[0]); // bottom
    ExpectStack(list, {l[1], l[3], l[4]});
    list.DeleteLayer(l[4]); // top
    ExpectStack(list, {l[1], l[3]});
    list.DeleteLayer(nullptr);
    // The survivors are the same objects with their own fields.
    EXPECT_EQ(l[1]->Left, 1);
    EXPECT_EQ(l[3]->Left, 3);
    // Down to an empty list, the last step taking away a layer that is both top and bottom.
    list.DeleteLayer(l[3]);
    list.DeleteLayer(l[1]);
    ExpectStack(list, {});
}

TEST_F(ListOfLayersTest, ClearEmptiesTheListAndLeavesTheHistory) {
    list.BeginChange();
    list.AddLayer(0, 0, 0, dmKeyed, lfMovable);
    list.EndChange(true);
    list.AddLayer(0, 0, 1, dmKeyed, lfMovable);
    list.Clear();
    ExpectStack(list, {});
    // The step recorded by the change above is still there, although the layers it belonged to are
    // gone.
    EXPECT_TRUE(list.CanUndo());
}

// Two layers show picture 1 with another between them, so the search must neither stop at the
// first match nor touch the one in the middle.
TEST_F(ListOfLayersTest, MovePictureMovesEveryLayerShowingTheIndex) {
    TLayer* a = list.AddLayer(0, 0, 1, dmKeyed, lfStatic);
    TLayer* b = list.AddLayer(5, 5, 2, dmKeyed, lfStatic);
    TLayer* c = list.AddLayer(9, 9, 1, dmKeyed, lfStatic);
    a->Width = 0; // refreshed from the picture
    list.MovePicture(1, 40, 50);
    for (TLayer* moved : {a, c}) {
        EXPECT_EQ(moved->Left, 40);
        EXPECT_EQ(moved->Top, 50);
        EXPECT_EQ(moved->Width, 11);
    }
    EXPECT_EQ(b->Left, 5);
    EXPECT_EQ(b->Top, 5);
}

TEST_F(ListOfLayersTest, RescaleScalesFramesByTheirEdges) {
    list.AddFrame(592, 0, 256, 25);
    TLayer* frame = list.TopLayer();
    TLayer* picture = list.AddLayer(101, -7, 0, dmKeyed, lfStatic);
    // The factor divides. The frame's left edge 592 becomes 394 and its right edge 848 becomes
    // 565, both cut to whole numbers, and 565 - 394 = 171. Scaling edges keeps frames that touch
    // from drifting apart. The picture's 101 becomes 67.
    list.Rescale(1.5);
    EXPECT_EQ(frame->Left, 394);
    EXPECT_EQ(frame->Top, 0);
    EXPECT_EQ(frame->Width, 171) << "scaling the width alone would give 170";
    EXPECT_EQ(frame->Height, 16);
    EXPECT_EQ(picture->Left, 67);
    EXPECT_EQ(picture->Top, -4) << "truncated toward zero";
    EXPECT_EQ(picture->Width, 10) << "pictures are shrunk when loaded, not here";
    // A further call works on the numbers already rounded: -4 becomes -2.
    list.Rescale(2.0);
    EXPECT_EQ(picture->Top, -2);
    TLayer* p7 = list.AddLayer(0, -7, 0, dmKeyed, lfStatic);
    list.Rescale(2.0);
    // -3.5 is cut to -3, where rounding down would give -4.
    EXPECT_EQ(p7->Top, -3);
}

class LayerAtTest : public ListOfLayersTest {
protected:
    void SetUp() override {
        // Picture 0 (10 x 20) gets a transparent pixel at its 1-based (3, 4).
        TRGBPicter& p = shelf.pictures.Change(0);
        // Row counts from 0 and a pixel takes three bytes, so this is column 2 of row 3. Set to
        // zero, it is looked through by the pixel test. With the layer at (100, 200) it lies under
        // the point (102, 203).
        std::uint8_t* px = p.Row(3) + 2 * 3;
        px[0] = px[1] = px[2] = 0;
        // Both layers share a corner and the lower one is a pixel larger each way, so it shows
        // through the hole and sticks out by one column and one row.
        below = list.AddLayer(100, 200, 1, dmKeyed, lfMovable); // 11 x 21
        above = list.AddLayer(100, 200, 0, dmKeyed, lfMovable); // 10 x 20
    }
    TLayer* below = nullptr;
    TLayer* above = nullptr;
};

TEST_F(LayerAtTest, TheBoxIncludesItsLastColumnAndRow) {
    struct Case {
        std::int32_t x, y;
        bool hitsAbove;
    };
    // The upper layer covers x from 100 to 109 and y from 200 to 219; the misses lie one pixel
    // outside each of its four sides.
    for (const Case& c : {Case{100, 200, true}, Case{109, 219, true}, Case{110, 200, false},
                          Case{100, 220, false}, Case{99, 200, false}, Case{100, 199, false}}) {
        // The corners are opaque, so the pixel test must not change the answer.
        for (bool pixelTest : {false, true}) {
            TLayer* hit = list.LayerAt(c.x, c.y, pixelTest);
            EXPECT_EQ(hit == above, c.hitsAbove) << c.x << "," << c.y;
        }
    }
    EXPECT_EQ(list.LayerAt(110, 220, true), below) << "the lower, larger layer's corner";
    EXPECT_EQ(list.LayerAt(111, 200, true), nullptr);
}

TEST_F(LayerAtTest, PixelTestLooksThroughTheKeyColour) {
    EXPECT_EQ(list.LayerAt(102, 203, false), above);
    // The same point gives the lower layer once pixels are looked at; its neighbour at 103 is
    // opaque and still gives the upper one.
    EXPECT_EQ(list.LayerAt(102, 203, true), below);
    EXPECT_EQ(list.LayerAt(103, 203, true), above);
}

TEST_F(LayerAtTest, BoxHitAndFramesAreHitEverywhereInTheirBox) {
    above->Flags |= lfBoxHit;
    EXPECT_EQ(list.LayerAt(102, 203, true), above);
    // Taken back so that the next hit can be due to the frame mode alone. The flag is widened to
    // the type of Flags before it is inverted.
    above->Flags &= ~std::uint32_t(lfBoxHit);
    above->Mode = dmFrame;
    EXPECT_EQ(list.LayerAt(102, 203, true), above);
}

TEST_F(LayerAtTest, DisabledLayersAreLookedThrough) {
    above->Flags |= lfDisabled;
    EXPECT_EQ(list.LayerAt(101, 201, true), below);
    below->Flags |= lfDisabled;
    // Asked without the pixel test, which shows that being disabled counts for the plain box as
    // well.
    EXPECT_EQ(list.LayerAt(101, 201, false), nullptr);
}

TEST_F(ListOfLayersTest, LayerAtFarOutDoesNotWrapAround) {
    // Starts six columns before the end of the number range, so its right edge does not fit in 32
    // bits.
    list.AddHotArea(INT32_MAX - 5, INT32_MIN, 100, 100, 25);
    // Subtracted in 32 bits, the distance from the left edge would wrap to 6 and look like a hit
    // inside the 100 columns.
    EXPECT_EQ(list.LayerAt(INT32_MIN, INT32_MIN, true), nullptr);
    EXPECT_NE(list.LayerAt(INT32_MAX, INT32_MIN + 5, true), nullptr);
}

TEST_F(ListOfLayersTest, SnapshotNamesNeighboursBySerial) {
    TLayer* a = list.AddLayer(0, 0, 0, dmKeyed, lfMovable);
    TLayer* b = list.AddLayer(0, 0, 0, dmKeyed, lfMovable);
    const TSnapshot s = list.Snapshot();
    ASSERT_EQ(s.size(), 2u);
    // Entries run from the bottom up. The bottom layer has nothing below it, so its Next is 0, and
    // its Prev names the layer above.
    EXPECT_EQ(s[0].Next, 0u);
    EXPECT_EQ(s[0].Prev, b->Serial());
    EXPECT_EQ(s[1].Next, a->Serial());
    EXPECT_EQ(s[1].Prev, 0u);
}

} // namespace
} // namespace pomarelle
