#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Drawing.h"
#include "play/Stage.h"
#include "support/FakeMessages.h"

namespace pomarelle::testing {
namespace {

// The stage stands without any window: only message boxes reach the desk.
class StageTest : public ::testing::Test {
protected:
    FakeMessages messages;
    TStage stage{1024, 768, messages};
};

TEST_F(StageTest, ShowingAFruitBringsItsPictureItsStickersAndItsHistoryButtons) {
    EXPECT_TRUE(messages.Messages.empty());
    TLayer* undo = stage.UndoButton();
    ASSERT_NE(undo, nullptr);
    const std::int32_t disabledLook = undo->ImageUp; // nothing to undo at the start

    // A sticker on the Apple, the fruit on show, leaves a step to undo.
    TListOfLayers& apple = stage.CurrentFruitLayers();
    apple.BeginChange();
    apple.AddLayer(300, 200, stage.PaletteBase(), dmKeyed, lfMovable);
    apple.EndChange(true);
    EXPECT_EQ(stage.FollowHistory(), (std::array<TLayer*, 2>{undo, nullptr}));
    EXPECT_EQ(stage.FollowHistory(), (std::array<TLayer*, 2>{}))
        << "a button whose look already follows is not given again";
    EXPECT_EQ(stage.Pictures().Item(undo->ImageUp).Name, "abc18");

    // The Peach has nothing to undo: its look goes back, the background too.
    const TRGBPicter& background = stage.Background();
    const std::vector<std::uint8_t> before = background.Pixels;
    EXPECT_EQ(stage.ShowFruit(5), (std::array<TLayer*, 2>{undo, nullptr}));
    EXPECT_EQ(undo->ImageUp, disabledLook);
    EXPECT_EQ(stage.CurrentFruit(), 5);
    EXPECT_EQ(&stage.CurrentFruitLayers(), &stage.FruitLayers(5));
    EXPECT_EQ(stage.Pictures().Item(TStage::kFruitSlot).Name, "abc5");
    EXPECT_NE(background.Pixels, before);

    // The whole picture shows the stage at the backdrop's size.
    const PicterPtr whole = stage.ComposeWhole();
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Width, stage.Backdrop().Width);
    EXPECT_EQ(whole->Height, stage.Backdrop().Height);
    EXPECT_TRUE(messages.Messages.empty());
}

} // namespace
} // namespace pomarelle::testing
