/*
 * These tests send presses, moves and releases to the form and look at the layers, the undo
 * history and the desk's window afterwards. A press picks a layer, moves with the button held
 * carry it or change a button's state, and the release decides whether a sticker stays, is removed
 * or a command runs. Several tests clear the history after their preparation, so that an available
 * undo step can only come from the gesture under test. Moving the window itself is driven by the
 * pointer's place on the screen, which the desk holds apart from the client coordinates.
 */
#include "PlayFixture.h"
#include "play/CommandTable.h"

namespace pomarelle::testing {
namespace {

TEST_F(PlayFixture, DraggingATemplateOntoTheFruitMakesARecordedSticker) {
    const TLayer* eye = Template(ptEye);
    // The image is noted before the drag, so the sticker is compared with the template as it was
    // at the start.
    const std::int32_t image = eye->Image;
    TLayer* sticker = DragTemplateTo(ptEye, 300, 250);
    ASSERT_EQ(Stickers(), 1);
    EXPECT_EQ(form->CurrentFruitLayers().TopLayer(), sticker);
    EXPECT_EQ(sticker->Left, 300);
    EXPECT_EQ(sticker->Top, 250);
    EXPECT_EQ(sticker->Image, image);
    // The whole flag word is compared: the sticker must be movable and carry no other flag over
    // from its template.
    EXPECT_EQ(sticker->Flags, std::uint32_t(lfMovable));
    EXPECT_EQ(form->PressedLayer(), nullptr);
    // The template stays where it was.
    EXPECT_EQ(Template(ptEye)->Left, eye->Left);
    EXPECT_TRUE(form->CurrentFruitLayers().CanUndo());
    EXPECT_FALSE(form->UndoButton()->Flags & lfDisabled);
    EXPECT_EQ(form->UndoButton()->ImageUp, 8); // the enabled look, "abc18"
}

TEST_F(PlayFixture, ATemplateDroppedOffTheStageLeavesNoTrace) {
    const TLayer* hat = Template(ptHat);
    const Point grip = Visible(*hat);
    Press(grip); // released where it was pressed: its centre lies in the right column
    Release(grip);
    EXPECT_EQ(Stickers(), 0);
    EXPECT_FALSE(form->CurrentFruitLayers().CanUndo());
}

TEST_F(PlayFixture, TheDropZoneEdgesDecide) {
    // The first eye is 36 x 38: its centre is at Left + 18, Top + 19.
    ASSERT_EQ(Template(ptEye)->Width, 36);
    ASSERT_EQ(Template(ptEye)->Height, 38);
    struct Case {
        std::int32_t Left, Top;
        bool Stays;
    };
    // On the right and bottom the centre counts: 584 + 18 = 602 stays and 603 does not, and 654 +
    // 19 = 673 stays and 674 does not. On the left and top the sticker's own edge counts, since -1
    // fails although the centre is still at 17.
    const Case cases[] = {{584, 300, true}, {585, 300, false}, {0, 300, true}, {-1, 300, false},
                          {300, 654, true}, {300, 655, false}, {300, 0, true}, {300, -1, false}};
    for (const Case& c : cases) {
        // Emptying the fruit before each case lets the count be read as 0 or 1.
        form->RunCommand(cmNew, nullptr);
        DragTemplateTo(ptEye, c.Left, c.Top);
        EXPECT_EQ(Stickers(), c.Stays ? 1 : 0) << c.Left << "," << c.Top;
    }
}

TEST_F(PlayFixture, ClickingALowerStickerBringsItToTheFrontAndRecordsIt) {
    TLayer* lower = DragTemplateTo(ptHat, 250, 200);
    TLayer* upper = DragTemplateTo(ptHat, 280, 200); // overlaps the left one's right part
    ASSERT_EQ(Stickers(), 2);
    // The two drags recorded steps of their own, which would hide whether the clicks below record
    // anything.
    form->CurrentFruitLayers().ClearHistory();
    form->UpdateHistoryButtons();
    // A click on the top sticker without moving records nothing.
    Click(Visible(*upper));
    EXPECT_FALSE(form->CurrentFruitLayers().CanUndo());
    // A click on a part of the lower one that the upper does not cover.
    const TRGBPicter& hat = form->Pictures().Item(lower->Image);
    // The value -1 means not found yet; it keeps both loops running and is ruled out by the
    // assertion after them.
    Point bare{-1, -1};
    for (int y = 1; y <= hat.Height && bare.X < 0; ++y) {
        // Image coordinates count from 1. The stickers are 30 apart, so x ends at 29 and the
        // furthest point tried is 250 + 28 = 278, still left of the upper sticker at 280.
        for (int x = 1; x < upper->Left - lower->Left && bare.X < 0; ++x) {
            if (TListOfImages::IsOpaqueAt(hat, x, y)) {
                bare = {lower->Left + x - 1, lower->Top + y - 1};
            }
        }
    }
    ASSERT_GE(bare.X, 0);
    Click(bare);
    // The left edge tells the two equal hats apart: 250 is the one that lay below.
    EXPECT_EQ(form->CurrentFruitLayers().TopLayer()->Left, 250);
    EXPECT_TRUE(form->CurrentFruitLayers().CanUndo());
}

TEST_F(PlayFixture, AButtonRunsOnlyWhenReleasedOverIt) {
    DragTemplateTo(ptEye, 300, 300);
    TLayer* newButton = Button(cmNew);
    const Point on = Centre(*newButton);
    const Point off{300, 100};
    Press(on);
    EXPECT_EQ(newButton->State, lsDown);
    MoveHeld(off);
    EXPECT_EQ(newButton->State, lsUp);
    Release(off);
    EXPECT_EQ(Stickers(), 1) << "released off the button: nothing";
    Press(on);
    // Leaving the button does not give up the press. Sliding back presses it down again, and the
    // release then runs the command.
    MoveHeld(off);
    MoveHeld(on);
    EXPECT_EQ(newButton->State, lsDown);
    Release(on);
    EXPECT_EQ(Stickers(), 0);
    // A release over the button leaves it hovered, with the tick count at 50.
    EXPECT_EQ(form->HoveredLayer(), newButton);
    EXPECT_EQ(form->HoverTicks(), 50);
}

TEST_F(PlayFixture, OtherButtonsAloneDoNothingAndALeftDragSurvivesThem) {
    const Point grip = Visible(*Template(ptEye));
    // The last argument says whether the left button is held. With false the press must not pick
    // up the template.
    form->FormMouseDown(grip.X, grip.Y, false);
    EXPECT_EQ(form->PressedLayer(), nullptr);
    Press(grip);
    MoveHeld({300, 300});
    form->FormMouseUp(300, 300, true); // another button let go, the left still held
    EXPECT_NE(form->PressedLayer(), nullptr);
    Release({300, 300});
    EXPECT_EQ(Stickers(), 1);
}

// A press of another button while the left one is held arrives with the left
// bit set; it must neither restart the drag nor take a new undo snapshot.
TEST_F(PlayFixture, AnotherButtonPressedDuringALeftDragChangesNothing) {
    TLayer* sticker = DragTemplateTo(ptEye, 300, 250);
    form->CurrentFruitLayers().ClearHistory();
    form->UpdateHistoryButtons();
    const Point grip = Visible(*sticker);
    // The sticker is carried 40 and then another 40 to the right, 300 to 380, with the right
    // button going down and up between. A second snapshot at the half-way point would make the
    // undo stop at 340 instead of 300.
    Press(grip);
    MoveHeld({grip.X + 40, grip.Y + 30});
    form->FormMouseDown(grip.X + 40, grip.Y + 30, true); // the right button goes down
    MoveHeld({grip.X + 80, grip.Y + 60});
    form->FormMouseUp(grip.X + 80, grip.Y + 60, true); // and up again, the left still held
    EXPECT_EQ(form->PressedLayer(), sticker) << "the drag goes on";
    Release({grip.X + 80, grip.Y + 60});
    EXPECT_EQ(sticker->Left, 380);
    form->RunCommand(cmUndo, nullptr);
    ASSERT_EQ(Stickers(), 1);
    EXPECT_EQ(form->CurrentFruitLayers().TopLayer()->Left, 300) << "back to where the drag began";
    EXPECT_EQ(form->CurrentFruitLayers().TopLayer()->Top, 250);
    EXPECT_FALSE(form->CurrentFruitLayers().CanUndo()) << "one step only";

    // A copy pulled out, a right click on the way, dropped back on the palette.
    form->CurrentFruitLayers().ClearHistory();
    form->UpdateHistoryButtons();
    const Point pulled = Visible(*Template(ptHat));
    Press(pulled);
    MoveHeld({300, 300});
    form->FormMouseDown(300, 300, true);
    form->FormMouseUp(300, 300, true);
    // The copy is let go over the palette, off the stage, so it is discarded. The one sticker left
    // is the eye from the first part.
    MoveHeld(pulled);
    Release(pulled);
    EXPECT_EQ(Stickers(), 1);
    EXPECT_FALSE(form->CurrentFruitLayers().CanUndo()) << "nothing was placed";

    // Once the left button is up, the next press counts again.
    TLayer* placed = form->CurrentFruitLayers().TopLayer();
    // The ignored presses must leave nothing behind that blocks a normal press.
    Press(Visible(*placed));
    EXPECT_EQ(form->PressedLayer(), placed);
    Release(Visible(*placed));
}

TEST_F(PlayFixture, TheTitleStripDragsTheWindow) {
    TLayer* strip = Button(cmDragWindow);
    const Point grip = Centre(*strip);
    // Puts the screen pointer over the grip: the window's position plus the client coordinates.
    desk->Window.PointerAt = {desk->Window.Position.X + grip.X, desk->Window.Position.Y + grip.Y};
    Press(grip);
    const Point start = desk->Window.Position;
    TLayer* hoveredBefore = form->HoveredLayer();
    desk->Window.PointerAt.X += 30;
    desk->Window.PointerAt.Y += 12;
    // The client point stays the same because the window follows the pointer; only the screen
    // position tells how far to go. The second step adds up from the start, 30 - 5 = 25.
    MoveHeld(grip);
    EXPECT_EQ(desk->Window.Position, (Point{start.X + 30, start.Y + 12}));
    desk->Window.PointerAt.X -= 5;
    MoveHeld(grip);
    EXPECT_EQ(desk->Window.Position, (Point{start.X + 25, start.Y + 12}));
    EXPECT_EQ(form->HoveredLayer(), hoveredBefore);
    Release(grip);
    EXPECT_EQ(form->PressedLayer(), nullptr);
}

TEST_F(PlayFixture, APointerMoveFromInsideAWindowMoveDoesNotMoveItAgain) {
    const Point grip = Centre(*Button(cmDragWindow));
    desk->Window.PointerAt = {desk->Window.Position.X + grip.X, desk->Window.Position.Y + grip.Y};
    Press(grip);
    const Point start = desk->Window.Position;
    desk->Window.Moves.clear();
    desk->Window.PointerAt.X += 10;
    // Runs while the window is being moved and sends a pointer move from inside that call. The
    // form must absorb it, or a second move would be recorded.
    desk->Window.DuringMove = [this, grip] {
        desk->Window.PointerAt.X += 4; // the pointer went on while the window moved
        MoveHeld({grip.X - 6, grip.Y});
    };
    MoveHeld({grip.X + 10, grip.Y});
    ASSERT_EQ(desk->Window.Moves.size(), 1u);
    EXPECT_EQ(desk->Window.Moves[0], (Point{start.X + 10, start.Y}));
    // The next step makes up for the absorbed one.
    MoveHeld({grip.X + 4, grip.Y});
    ASSERT_EQ(desk->Window.Moves.size(), 2u);
    EXPECT_EQ(desk->Window.Moves[1], (Point{start.X + 14, start.Y}));
    Release(grip);
}

TEST_F(PlayFixture, AWindowFlungPastTheEdgeKeepsItsTitleStripReachable) {
    const TLayer* strip = Button(cmDragWindow);
    const Point grip = Centre(*strip);
    desk->Window.PointerAt = {desk->Window.Position.X + grip.X, desk->Window.Position.Y + grip.Y};
    Press(grip);
    desk->Window.PointerAt.X -= 3000;
    desk->Window.PointerAt.Y += 3000;
    MoveHeld(grip);
    const Rect area = desk->Window.Area;
    const Point at = desk->Window.Position;
    // However far the pointer goes, 64 pixels of the strip remain inside the left edge of the
    // area, and its lower edge stops at the bottom of the area.
    EXPECT_EQ(at.X + strip->Left + strip->Width, area.Left + 64);
    EXPECT_EQ(at.Y + strip->Top + strip->Height, area.Bottom);
    Release(grip);
}

TEST_F(PlayFixture, DirtyAreasCoverTheLayers) {
    // Without any layer the whole window is the dirty area.
    EXPECT_EQ(form->DirtyRect(nullptr, nullptr), (Rect{0, 0, 848, 713}));
    TLayer* s = DragTemplateTo(ptEye, 0, 0);
    s->Width = 10;
    s->Height = 10;
    // The area is the layer grown by one pixel on each side and cut at the window's edge: -1
    // becomes 0, and 10 + 1 gives 11. Away from the edge, 5 and 7 with size 10 give 4, 6, 16 and
    // 18.
    EXPECT_EQ(form->DirtyRect(s, nullptr), (Rect{0, 0, 11, 11}));
    s->Left = 5;
    s->Top = 7;
    EXPECT_EQ(form->DirtyRect(nullptr, s), (Rect{4, 6, 16, 18}));
}

TEST_F(PlayFixture, ADragStepMarksBothPlaces) {
    TLayer* s = DragTemplateTo(ptEye, 100, 100);
    const Point grip = Visible(*s);
    Press(grip);
    // Dropped after the press, so the last mark belongs to the move.
    desk->Window.Marked.clear();
    MoveHeld({grip.X + 3, grip.Y});
    ASSERT_FALSE(desk->Window.Marked.empty());
    const Rect r = desk->Window.Marked.back();
    // One rectangle covers the old place at 100 and the new one at 103, each with its one-pixel
    // margin.
    EXPECT_EQ(r.Left, 99);
    EXPECT_EQ(r.Right, 103 + 1 + s->Width);
    Release({grip.X + 3, grip.Y});
}

TEST_F(PlayFixture, HoverFollowsThePointerWithItsShapes) {
    const Point lemon = Visible(*Button(1));
    Hover(lemon);
    EXPECT_EQ(form->HoveredLayer(), Button(1));
    EXPECT_EQ(Button(1)->State, lsHot);
    EXPECT_EQ(desk->Window.Pointer, PointerShape::PointingHand);
    const Point eye = Visible(*Template(ptEye));
    Hover(eye);
    EXPECT_EQ(Button(1)->State, lsUp);
    EXPECT_EQ(desk->Window.Pointer, PointerShape::GrabHand);
    // A bare spot on the stage: nothing is hovered, the pointer shape is cleared and the timer
    // stops.
    Hover({300, 40});
    EXPECT_EQ(form->HoveredLayer(), nullptr);
    EXPECT_EQ(desk->Window.Pointer, PointerShape::None);
    EXPECT_FALSE(desk->Timer.On);
}

TEST_F(PlayFixture, ADeletedHoveredStickerIsForgotten) {
    TLayer* s = DragTemplateTo(ptEye, 300, 300);
    const Point grip = Visible(*s);
    Hover(grip);
    ASSERT_EQ(form->HoveredLayer(), s);
    Press(grip);
    // Carried 500 to the right, the sticker's centre is far past the drop zone, so the release
    // deletes it while it is the hovered layer.
    MoveHeld({grip.X + 500, grip.Y});
    Release({grip.X + 500, grip.Y});
    EXPECT_EQ(Stickers(), 0);
    EXPECT_EQ(form->HoveredLayer(), nullptr);
    // A further move and a tick both work with the hovered layer, and would touch a deleted one if
    // the form had kept its pointer.
    Hover({300, 40});
    form->TimerTick();
}

} // namespace
} // namespace pomarelle::testing
