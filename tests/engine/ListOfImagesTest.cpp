/*
 * Exercises TListOfImages as a store of pictures addressed by index: loading and reserving slots,
 * reloading in place, blank pictures, bounds and the opacity test. Slots are numbered from 0 in
 * the order they are added, and an empty name yields -1 without using one up. FakeMessages
 * collects the reports, so the tests can also tell when a load was tried and how often it failed.
 */
#include <gtest/gtest.h>

#include "engine/ListOfImages.h"
#include "support/FakeMessages.h"

namespace pomarelle {
namespace {

TEST(TListOfImages, LoadsEachNameIntoANewSlot) {
    testing::FakeMessages messages;
    TListOfImages list(messages);
    EXPECT_EQ(list.Scale, 1.0);
    EXPECT_EQ(list.LoadImage("pat37"), 0);
    EXPECT_EQ(list.LoadImage("PAT37"), 1);
    EXPECT_EQ(list.Item(0).Width, 37);
    EXPECT_EQ(list.Item(0).Pixels, list.Item(1).Pixels);
    EXPECT_EQ(list.Item(1).Name, "PAT37");
    EXPECT_EQ(list.LoadImage(""), -1);
    EXPECT_EQ(list.LoadImage(nullptr, std::string_view()), -1);
    EXPECT_EQ(list.Count(), 2);
    // A failed load keeps its slot and its index.
    EXPECT_EQ(list.LoadImage("MISSING"), 2);
    EXPECT_EQ(list.Item(2).Width, 0);
    // The one message comes from MISSING; the empty names above report nothing.
    EXPECT_EQ(messages.Messages.size(), 1u);
}

TEST(TListOfImages, AReservedSlotIsLoadedWhenFirstAskedForAtTheScaleItWasReservedAt) {
    testing::FakeMessages messages;
    TListOfImages list(messages);
    list.Scale = 2.0;
    EXPECT_EQ(list.LoadImage("PAT37"), 0);
    EXPECT_EQ(list.ReserveImage("PAT37"), 1);
    EXPECT_EQ(list.ReserveImage("MISSING"), 2);
    EXPECT_EQ(list.ReserveImage(""), -1);
    EXPECT_EQ(list.LoadImage("PAT345"), 3); // indices run on in order
    list.Scale = 1.0;
    EXPECT_TRUE(messages.Messages.empty()) << "nothing reserved is read yet";
    const TListOfImages& shown = list;
    // At scale 2 the width 37 becomes 18, the half pixel dropped. The scale is 1 by now, so 18
    // also shows that the slot kept its own, and that a const access is enough to trigger the
    // load.
    EXPECT_EQ(shown.Item(1).Width, 18);
    EXPECT_EQ(shown.Item(1).Pixels, list.Item(0).Pixels);
    EXPECT_EQ(list.Item(2).Width, 0);
    EXPECT_EQ(list.Item(2).Name, "MISSING");
    EXPECT_EQ(list.Item(2).Width, 0);
    EXPECT_EQ(messages.Messages.size(), 1u) << "a failed load reports once";
}

TEST(TListOfImages, ReloadsAGivenPictureInPlace) {
    testing::FakeMessages messages;
    TListOfImages list(messages);
    for (int i = 0; i < 20; ++i) {
        list.LoadImage("WHITE10");
    }
    // A reload returns the last index of the list, 19, and not the index of the slot it filled.
    EXPECT_EQ(list.LoadImage(&list.Change(3), "abc11"), 19);
    EXPECT_EQ(list.Count(), 20);
    EXPECT_EQ(list.Item(3).Name, "abc11");
    EXPECT_EQ(list.Item(3).Width, 40);
}

TEST(TListOfImages, BlankPicturesAreNeverScaled) {
    testing::FakeMessages messages;
    TListOfImages list(messages);
    list.Scale = 1.3;
    const int index = list.AddBlank(848, 713, 0xFFFFFF);
    // Dividing by the scale of 1.3 would have given a width of about 652.
    EXPECT_EQ(list.Item(index).Width, 848);
    EXPECT_EQ(list.Item(index).Height, 713);
    EXPECT_EQ(list.AddBlank(-5, 3, 0), -1);
}

TEST(TListOfImages, IndexOutsideTheListIsAnError) {
    testing::FakeMessages messages;
    TListOfImages list(messages);
    list.AddBlank(2, 2, 0);
    EXPECT_THROW(list.Item(1), PictureIndexError);
    EXPECT_THROW(list.Item(-1), PictureIndexError);
}

TEST(TListOfImages, IsOpaqueAtTestsTheKeyOneBased) {
    testing::FakeMessages messages;
    TListOfImages list(messages);
    const TRGBPicter& p = list.Item(list.LoadImage("KEYDOT"));
    EXPECT_FALSE(TListOfImages::IsOpaqueAt(p, 1, 1)); // the top-left pixel is the key
    EXPECT_TRUE(TListOfImages::IsOpaqueAt(p, 10, 10));
    // One step outside each side of the 20-pixel picture counts as not opaque.
    for (auto [x, y] : {std::pair{0, 5}, {21, 5}, {5, 0}, {5, 21}}) {
        EXPECT_FALSE(TListOfImages::IsOpaqueAt(p, x, y));
    }
    TRGBPicter off = p;
    off.Row(0)[0] = 1; // blue off the key by one
    EXPECT_TRUE(TListOfImages::IsOpaqueAt(off, 1, 1));
    // The changed blue is 1 and the key's is 0, so a tolerance of 1 makes the pixel match the key
    // again.
    off.KeyTolerance = 1;
    EXPECT_FALSE(TListOfImages::IsOpaqueAt(off, 1, 1));
}

} // namespace
} // namespace pomarelle
