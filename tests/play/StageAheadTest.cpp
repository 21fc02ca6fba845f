/*
 * Checks work done before it can be used: a started TStageAhead prepares a stage and a back buffer
 * and hands them over through Take when the scale suits, and a TDeferredMessages keeps messages
 * until it has a port. The stage taken is compared with one built directly, down to its background
 * pixels.
 */
#include <gtest/gtest.h>

#include "play/DeferredMessages.h"
#include "play/PlayGeometry.h"
#include "play/StageAhead.h"
#include "support/FakeMessages.h"

namespace pomarelle::testing {
namespace {

TEST(StageAhead, GivesTheStageAFullScaleScreenWouldGetAndNoneForASmallerScale) {
    FakeMessages messages;
    const TStage direct(1280, 1024, messages);

    TStageAhead ahead;
    ahead.Start();
    TFormStart made = ahead.Take(ComputeScale(1280, 1024), messages);
    ASSERT_TRUE(made.Stage);
    ASSERT_TRUE(made.BackBuffer);
    EXPECT_EQ(made.BackBuffer->Picter().Width, kDesignWidth);
    EXPECT_EQ(made.BackBuffer->Picter().Height, kBackBufferHeight);
    // Only borrowed: made owns the stage, and assigning to made again further down destroys it.
    TStage* taken = made.Stage.get();
    EXPECT_EQ(taken->Scale(), direct.Scale());
    EXPECT_EQ(taken->Background().Width, direct.Background().Width);
    EXPECT_EQ(taken->Background().Pixels, direct.Background().Pixels);
    EXPECT_EQ(taken->PaletteCount(), direct.PaletteCount());
    EXPECT_EQ(taken->CurrentFruit(), TStage::kFirstFruit);
    // It goes on working as any stage does.
    taken->ShowFruit(5);
    EXPECT_EQ(taken->Pictures().Item(TStage::kFruitSlot).Name, "abc5");

    // A screen that scales the design down wants pictures of its own.
    TStageAhead smallScreen;
    smallScreen.Start();
    made = smallScreen.Take(ComputeScale(800, 600), messages);
    // The two parts are judged apart: this scale refuses the stage but keeps the buffer, the next
    // one refuses both.
    EXPECT_FALSE(made.Stage);
    EXPECT_TRUE(made.BackBuffer) << "the back buffer has the same size on every screen";
    // A whole screen that enlarges the design wants a larger back buffer too.
    TStageAhead wholeScreen;
    wholeScreen.Start();
    made = wholeScreen.Take(0.5, messages);
    EXPECT_FALSE(made.Stage);
    EXPECT_FALSE(made.BackBuffer);
    TStageAhead neverStarted;
    // Take without Start gives no stage, and the check below shows that it raises no message
    // either.
    EXPECT_FALSE(neverStarted.Take(ComputeScale(1280, 1024), messages).Stage);
    EXPECT_TRUE(messages.Messages.empty());
}

TEST(DeferredMessages, HoldsMessagesUntilGivenThePortThenPassesThemOnInOrder) {
    FakeMessages port;
    TDeferredMessages deferred;
    deferred.ShowMessage("first", "A", MessageIcon::Error);
    deferred.ShowMessage("second", "B", MessageIcon::None);
    EXPECT_TRUE(port.Messages.empty());
    deferred.Forward(port);
    deferred.ShowMessage("third", "C", MessageIcon::None);
    // The third arrives without another Forward, since messages go straight through once the port
    // is given.
    ASSERT_EQ(port.Messages.size(), 3u);
    EXPECT_EQ(port.Messages[0].Text, "first");
    EXPECT_EQ(port.Messages[0].Icon, MessageIcon::Error);
    EXPECT_EQ(port.Messages[1].Caption, "B");
    EXPECT_EQ(port.Messages[2].Text, "third");

    // Messages of work thrown away are dropped, not shown later.
    TDeferredMessages dropped;
    dropped.ShowMessage("stale", "D", MessageIcon::Error);
    // Must come before Forward, which would otherwise pass the held message on.
    dropped.DropHeld();
    FakeMessages other;
    dropped.Forward(other);
    EXPECT_TRUE(other.Messages.empty());
}

} // namespace
} // namespace pomarelle::testing
