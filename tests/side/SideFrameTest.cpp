/*
 * Drives the frame of a side window with pointer, key and timer events and checks what reaches the
 * fake window. A press picks a layer, which stays pressed until the release: the close button
 * closes only when released over it, while the free area drags the window. Event points are
 * relative to the window, but dragging and the timer go by the pointer's screen position, so a
 * test sets PointerAt before such a step.
 */
#include "SideTestSupport.h"

namespace pomarelle::testing {
namespace {

// Counts the frame's calls, so a test can tell a button click from the frame closing the window
// itself.
struct RecordingButtons : IFrameButtons {
    void ClickDefault() override { ++Defaults; }
    void ClickCancel() override { ++Cancels; }
    int Defaults = 0;
    int Cancels = 0;
};

class SideFrameTest : public ::testing::Test {
protected:
    SideFrameTest() {
        window.Position = {100, 50};
        // The height of 105 is rounded to 104, the size the tests below rely on.
        frame =
            std::make_unique<TSideFrame>(SideFramePorts{window, timer, messages}, buttons, 304, 105,
                                         Rect{0, 0, 848, 713}, std::vector<TFramePicture>{});
        window.Position = {100, 50}; // where the tests put it, not where it was centred
        window.Moves.clear();
    }
    Point CloseButton() const { return Centre(*frame->CloseButton()); }
    // Uses the window's position at the time of the call, so the same point gives another result
    // after a drag. At the start {60, 40} becomes {160, 90}.
    Point OnScreen(Point p) const { return {p.X + window.Position.X, p.Y + window.Position.Y}; }

    FakeWindow window;
    FakeTimer timer;
    FakeMessages messages;
    RecordingButtons buttons;
    // Declared after the ports and buttons, so it is destroyed before the objects it uses.
    std::unique_ptr<TSideFrame> frame;
    PointerDriver Pointer() { return PointerDriver{*frame}; }
};

TEST_F(SideFrameTest, ShapeSizeAndPlaceFollowTheRoundedWindow) {
    EXPECT_EQ(window.ClientSize, (Point{304, 104}));
    // Centred over the owner: (848 - 304) / 2, (713 - 104) / 2 truncated.
    EXPECT_EQ(TSideFrame::CentredOver(Rect{10, 20, 858, 733}, 304, 104), (Point{282, 324}));
    // Half pixels are dropped: (101 - 50) / 2 is 25.5 and gives 25.
    EXPECT_EQ(TSideFrame::CentredOver(Rect{0, 0, 101, 101}, 50, 50), (Point{25, 25}));
    frame->FormShow();
    ASSERT_EQ(window.Shape.size(), 1u);
    const ShapePiece& shape = window.Shape[0];
    EXPECT_EQ(shape.Shape, ShapePiece::Kind::RoundedRectangle);
    EXPECT_EQ(shape.Bounds, (Rect{0, 0, 304, 104}));
    EXPECT_EQ(shape.CornerWidth, 30);
    EXPECT_EQ(shape.CornerHeight, 30);
    // One less than the shape to the right and below: 303 and 103 are the last column and row
    // inside it, counted from 0.
    EXPECT_EQ(frame->Outline(), (Rect{0, 0, 303, 103}));
    EXPECT_EQ(frame->Pictures().Scale, 1.0);
    EXPECT_TRUE(messages.Messages.empty());
}

TEST_F(SideFrameTest, ThePanelFillsTheWindowAndTheCloseButtonStartsYellow) {
    const TRGBPicter& buffer = frame->Paint();
    ASSERT_EQ(buffer.Width, 304);
    ASSERT_EQ(buffer.Height, 104);
    EXPECT_EQ(PicterPixel(buffer, 150, 50), 0x7AD3EFu); // the panel's light-blue fill
    EXPECT_EQ(CrossShown(*frame), Cross::Yellow);
    EXPECT_EQ(frame->CloseButton()->Left, 280);
    EXPECT_EQ(frame->CloseButton()->Top, 4);
}

TEST_F(SideFrameTest, HoldingTheCloseButtonFollowsThePointerOnAndOff) {
    const Point off{150, 50};
    Pointer().Press(CloseButton());
    EXPECT_EQ(CrossShown(*frame), Cross::Red);

    // Leaving the button while it is held takes back the look but keeps the press, so coming back
    // restores it.
    Pointer().MoveHeld(off);
    EXPECT_EQ(CrossShown(*frame), Cross::Yellow);
    EXPECT_EQ(window.Pointer, PointerShape::None);

    Pointer().MoveHeld(CloseButton());
    EXPECT_EQ(CrossShown(*frame), Cross::Red);
    EXPECT_EQ(window.Pointer, PointerShape::PointingHand);

    Pointer().MoveHeld(off);
    Pointer().Release(off);
    EXPECT_FALSE(window.Closed);
    EXPECT_EQ(CrossShown(*frame), Cross::Yellow);
    EXPECT_EQ(frame->PressedLayer(), nullptr);
    EXPECT_TRUE(window.Moves.empty()); // holding a button never drags

    Pointer().Click(CloseButton());
    EXPECT_TRUE(window.Closed);
    EXPECT_EQ(buttons.Cancels, 0); // closing is not the Cancel button's work
    EXPECT_EQ(frame->HoveredLayer(), frame->CloseButton());
}

TEST_F(SideFrameTest, AMoveWithoutTheButtonHeldAfterAPressChangesNoLook) {
    // A press that the left button did not make counts for nothing.
    frame->FormMouseDown(CloseButton().X, CloseButton().Y, false);
    EXPECT_EQ(frame->PressedLayer(), nullptr);
    EXPECT_EQ(CrossShown(*frame), Cross::Yellow);
    frame->FormMouseUp(CloseButton().X, CloseButton().Y, false);
    EXPECT_FALSE(window.Closed);
}

TEST_F(SideFrameTest, DraggingTheFreeAreaMovesTheWindowAndKeepsThePicture) {
    const TRGBPicter& before = frame->Paint();
    // A copy, because before refers to the frame's own buffer and would follow any repaint.
    const std::vector<std::uint8_t> pixels = before.Pixels;
    const Point grip{60, 40};
    Pointer().Press(grip);
    const int marks = window.MarkedAll;

    // On screen the grip goes from {160, 90} to {190, 80}; taking off {60, 40} puts the window at
    // {130, 40}.
    window.PointerAt = {OnScreen(grip).X + 30, OnScreen(grip).Y - 10};
    Pointer().MoveHeld({grip.X + 30, grip.Y - 10});
    ASSERT_EQ(window.Moves.size(), 1u);
    EXPECT_EQ(window.Moves[0], (Point{130, 40}));

    // The pointer is now at grip in the moved window; the next step is relative to it.
    window.PointerAt = {window.PointerAt.X + 5, window.PointerAt.Y + 7};
    Pointer().MoveHeld({grip.X + 5, grip.Y + 7});
    ASSERT_EQ(window.Moves.size(), 2u);
    EXPECT_EQ(window.Moves[1], (Point{135, 47}));

    EXPECT_EQ(window.MarkedAll, marks);
    EXPECT_FALSE(frame->BufferDirty());
    EXPECT_EQ(frame->Paint().Pixels, pixels);
    Pointer().Release(grip);
    EXPECT_FALSE(window.Closed);
}

TEST_F(SideFrameTest, AWindowFlungPastTheEdgeKeepsItsTopBandReachable) {
    const Point grip{60, 40};
    Pointer().Press(grip);
    window.PointerAt = {OnScreen(grip).X + 5000, OnScreen(grip).Y - 5000};
    Pointer().MoveHeld(grip);
    const Rect band = frame->TitleBand();
    // The button sits 4 below the top, and the band adds 4 more beneath it, hence 8.
    EXPECT_EQ(band, (Rect{0, 0, 304, 8 + frame->CloseButton()->Height}));
    // 64 pixels of the band stay inside on the right, and its top stops at the area's top.
    EXPECT_EQ(window.Position, (Point{window.Area.Right - 64, window.Area.Top}));
    Pointer().Release(grip);
}

TEST_F(SideFrameTest, APointerMoveFromInsideAWindowMoveDoesNotMoveItAgain) {
    const Point grip{60, 40};
    Pointer().Press(grip);
    window.PointerAt = {OnScreen(grip).X + 10, OnScreen(grip).Y};
    // Runs inside the frame's own call to move the window, so the frame is entered a second time
    // before the first move is done.
    window.DuringMove = [this] {
        window.PointerAt.X += 4; // the pointer went on while the window moved
        Pointer().MoveHeld({64, 40});
    };
    Pointer().MoveHeld({70, 40});
    ASSERT_EQ(window.Moves.size(), 1u);
    EXPECT_EQ(window.Moves[0], (Point{110, 50}));
    // The next step makes up for the absorbed one.
    Pointer().MoveHeld({64, 40});
    // The pointer is at 174 on screen by now, 170 from the first step plus 4, and 174 - 60 gives
    // 114.
    ASSERT_EQ(window.Moves.size(), 2u);
    EXPECT_EQ(window.Moves[1], (Point{114, 50}));
}

// Another button pressed while the left one drags arrives with the left bit
// set: the drag goes on, and what lies under the pointer is not pressed.
TEST_F(SideFrameTest, AnotherButtonPressedDuringADragChangesNothing) {
    const Point grip{60, 40};
    Pointer().Press(grip);
    window.PointerAt = {OnScreen(grip).X + 10, OnScreen(grip).Y};
    Pointer().MoveHeld({70, 40});
    Pointer().Press(CloseButton());
    EXPECT_EQ(CrossShown(*frame), Cross::Yellow);
    // From 170 to 180 on screen: with the grip at 60 the window follows from 110 to 120.
    window.PointerAt.X += 10;
    Pointer().MoveHeld({70, 40});
    ASSERT_EQ(window.Moves.size(), 2u);
    EXPECT_EQ(window.Moves[1], (Point{120, 50}));
    // The release ends the drag, which belongs to the free area, so the close button under it is
    // not clicked.
    Pointer().Release(CloseButton());
    EXPECT_FALSE(window.Closed);
    EXPECT_EQ(frame->PressedLayer(), nullptr);
}

TEST_F(SideFrameTest, TheTimerTakesTheHotLookAwayOnceThePointerHasLeft) {
    Pointer().MoveFree(CloseButton());
    EXPECT_EQ(CrossShown(*frame), Cross::Red);
    EXPECT_EQ(window.Pointer, PointerShape::PointingHand);
    EXPECT_TRUE(timer.On);

    // Still over the button: the tick changes nothing.
    window.PointerAt = OnScreen(CloseButton());
    frame->TimerTick();
    EXPECT_EQ(CrossShown(*frame), Cross::Red);
    EXPECT_TRUE(timer.On);

    // Straight out of the window over its right edge: no move event arrives.
    window.PointerAt = {window.Position.X + 320, window.Position.Y + 10};
    // The window ends at 404 and the pointer is at 420, so the tick finds nothing hovered and
    // stops the timer.
    frame->TimerTick();
    EXPECT_EQ(CrossShown(*frame), Cross::Yellow);
    EXPECT_EQ(window.Pointer, PointerShape::None);
    EXPECT_FALSE(timer.On);
    EXPECT_EQ(frame->HoveredLayer(), nullptr);
}

TEST_F(SideFrameTest, HoverMovesBetweenTheCloseButtonAndTheFreeArea) {
    Pointer().MoveFree({150, 50});
    // The free area is a layer too, so it counts as hovered and keeps the timer running.
    EXPECT_EQ(frame->HoveredLayer()->Id, TSideFrame::kDragWindowId);
    EXPECT_EQ(window.Pointer, PointerShape::None); // the drag area keeps the arrow
    EXPECT_TRUE(timer.On);
    Pointer().MoveFree(CloseButton());
    EXPECT_EQ(window.Pointer, PointerShape::PointingHand);
    Pointer().MoveFree({150, 50});
    EXPECT_EQ(CrossShown(*frame), Cross::Yellow);
    EXPECT_EQ(window.Pointer, PointerShape::None);
    // A press stops the timer; hover looks wait while the button is held.
    Pointer().Press({150, 50});
    EXPECT_FALSE(timer.On);
}

TEST_F(SideFrameTest, EscapeAndEnterClickTheirButtonsAndOtherKeysPassThrough) {
    struct Case {
        std::int32_t Key;
        bool Used;
        int Cancels, Defaults;
    };
    const Case cases[] = {
        {vkEscape, true, 1, 0}, {vkReturn, true, 0, 1}, {'A', false, 0, 0}, {vkF1, false, 0, 0}};
    for (const Case& c : cases) {
        // The frame keeps its reference to buttons, so the counts are reset in place.
        buttons = RecordingButtons{};
        EXPECT_EQ(frame->FormKeyDown(c.Key, KeyShift{}), c.Used) << c.Key;
        EXPECT_EQ(buttons.Cancels, c.Cancels) << c.Key;
        EXPECT_EQ(buttons.Defaults, c.Defaults) << c.Key;
    }
    // Escape only calls ClickCancel; closing is left to whoever implements it.
    EXPECT_FALSE(window.Closed);
}

} // namespace
} // namespace pomarelle::testing
