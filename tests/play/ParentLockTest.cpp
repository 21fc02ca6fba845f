/*
 * Locks a form and then drives it by pointer, key and timer, reading the fake desk and the painted
 * pixels to see which actions still get through. The lock is set once the form has been built and
 * shown, and a first paint follows, so the LockFixture tests begin with the locked look already
 * drawn. Closing is tested as a press that must last a set number of timer ticks, and the last
 * test runs without the lock as a contrast.
 */
#include "PlayFixture.h"

#include "play/CommandTable.h"

namespace pomarelle::testing {
namespace {

class LockFixture : public PlayFixture {
protected:
    void SetUp() override {
        // The base call comes first because it creates the form; before it, form is null.
        PlayFixture::SetUp();
        form->Lock();
        form->Paint();
    }
    // Holds the close button down for that many ticks.
    void HoldClose(int ticks) {
        const Point cross = Centre(*Button(cmClose));
        Hover(cross);
        Press(cross);
        // The button stays pressed, so that a test can look at the form in mid-hold and then
        // release, slide off or tick on.
        Tick(ticks);
    }
    // The pixels of the back buffer inside the close hold's ring area.
    std::vector<std::uint8_t> RingPixels() {
        const TRGBPicter& buffer = form->Paint();
        Rect area = form->CloseHold().Area();
        // Rows past the buffer's height do not exist, so the area is cut at the bottom.
        area.Bottom = std::min(area.Bottom, buffer.Height);
        std::vector<std::uint8_t> pixels;
        for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
            const std::uint8_t* row = buffer.Row(y);
            // Three bytes make a pixel, and Right is left out: an area from 10 to 14 copies bytes
            // 30 to 41 of the row.
            pixels.insert(pixels.end(), row + area.Left * 3, row + area.Right * 3);
        }
        return pixels;
    }
};

TEST_F(LockFixture, TheLockedCommandsAreDimmedUnreachableAndDoNothing) {
    struct Case {
        std::int32_t Id;
        std::optional<std::int32_t> Key; // Ctrl+letter, or F1
    };
    for (const Case& c : {Case{cmOpen, 'O'}, Case{cmSave, 'S'}, Case{cmPrint, 'P'},
                          Case{cmHelp, vkF1}, Case{cmSettings, {}}, Case{cmAbout, {}}}) {
        TLayer* button = Button(c.Id);
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->Flags & lfDisabled) << c.Id;
        // The hit test must pass over a disabled button; the click below is aimed at the same
        // point.
        EXPECT_NE(form->FindLayerAt(Centre(*button).X, Centre(*button).Y), button) << c.Id;
        Click(Centre(*button));
        form->RunCommand(c.Id, button);
        if (c.Key) {
            form->FormKeyDown(*c.Key, KeyShift{false, *c.Key != vkF1, false});
        }
        // Gives the hover timer a chance to bring up a hint, which the Hint.Shown check below
        // would catch.
        Tick(3);
    }
    EXPECT_EQ(desk->Dialogs.SaveAsked + desk->Dialogs.OpenAsked + desk->Dialogs.PrintAsked, 0);
    EXPECT_EQ(desk->Printer.Begun, 0);
    EXPECT_EQ(desk->SideWindows.About + desk->SideWindows.Settings, 0);
    EXPECT_TRUE(desk->Desktop.Addresses.empty());
    EXPECT_TRUE(desk->Desktop.Documents.empty());
    EXPECT_EQ(desk->Store.Writes, 0) << "nothing written";
    EXPECT_TRUE(desk->Hint.Shown.empty()) << "dimmed buttons name nothing either";
    EXPECT_TRUE(desk->Messages.Messages.empty());

    // Play itself is untouched: stickers, New, Undo and the fruits work.
    DragTemplateTo(ptHat, 300, 100);
    EXPECT_EQ(Stickers(), 1);
    form->RunCommand(cmUndo, nullptr);
    EXPECT_EQ(Stickers(), 0);
    form->SwitchFruit(Button(5));
    EXPECT_EQ(form->CurrentFruit(), 5);
    EXPECT_TRUE(Button(cmSave)->Flags & lfDisabled) << "still dimmed after a fruit switch";
}

TEST_F(LockFixture, TheDimmedLookReachesTheScreen) {
    FakeDesk other;
    TMainForm unlocked(PlayPorts{other.Window, other.Screen, other.Timer, other.Hint, other.Sound,
                                 other.Messages, other.Dialogs, other.Printer, other.Store,
                                 other.Desktop, other.Files, other.SideWindows});
    const TRGBPicter& plain = unlocked.Paint();
    const TRGBPicter& locked = form->Paint();
    const TLayer& save = *Button(cmSave);
    const Point c = Centre(save);
    EXPECT_NE(PicterPixel(plain, c.X + 1, c.Y + 1), PicterPixel(locked, c.X + 1, c.Y + 1));
    const TLayer& undo = *Button(cmUndo);
    EXPECT_EQ(PicterPixel(plain, Centre(undo).X + 1, Centre(undo).Y + 1),
              PicterPixel(locked, Centre(undo).X + 1, Centre(undo).Y + 1))
        << "the buttons the lock leaves keep their look";
}

TEST_F(LockFixture, TheCloseButtonClosesOnlyAfterATwoSecondHold) {
    Click(Centre(*Button(cmClose)));
    EXPECT_FALSE(desk->Window.Closed) << "a click does nothing";
    // Taken after the click, with no hold running, as the picture to return to once an early
    // release ends the hold.
    const std::vector<std::uint8_t> plain = RingPixels();
    EXPECT_FALSE(form->FormCloseQuery()) << "nor does the desktop's Alt+F4";

    HoldClose(TCloseHold::kTicks - 1);
    EXPECT_FALSE(desk->Window.Closed);
    // The ring has filled clockwise from twelve o'clock to just short of it.
    const Rect ring = form->CloseHold().Area();
    // The points just right and just left of the middle, near the top edge, are where a clockwise
    // ring starts and ends: after all ticks but one the right one is coloured and the left one is
    // still white.
    const std::int32_t top = ring.Top + 2, middle = (ring.Left + ring.Right) / 2;
    form->Paint();
    EXPECT_EQ(PicterPixel(form->BackBuffer(), middle + 2, top + 1), 0xE62800u) << "filled";
    EXPECT_EQ(PicterPixel(form->BackBuffer(), middle - 2, top + 1), 0xFFFFFFu) << "still to fill";
    EXPECT_TRUE(desk->Hint.Shown.empty()) << "no hint comes up while held";
    Release(Centre(*Button(cmClose)));
    EXPECT_FALSE(desk->Window.Closed) << "let go early: nothing";
    EXPECT_EQ(RingPixels(), plain) << "the ring goes with the hold";
    EXPECT_FALSE(form->FormCloseQuery());

    // Held anew, the count starts again, and the full hold closes.
    HoldClose(TCloseHold::kTicks - 1);
    // Had the ticks of the first hold been kept, the count would have reached kTicks by now and
    // the window would be closed.
    EXPECT_FALSE(desk->Window.Closed);
    Tick(1);
    EXPECT_TRUE(desk->Window.Closed);
    EXPECT_TRUE(form->FormCloseQuery());
}

TEST_F(LockFixture, SlidingOffTheHeldButtonEndsTheHold) {
    HoldClose(4);
    ASSERT_TRUE(form->CloseHold().Active());
    MoveHeld(Centre(*Button(cmNew)));
    // A full count of ticks, enough to close the window if the hold were still running.
    Tick(TCloseHold::kTicks);
    EXPECT_FALSE(form->CloseHold().Active());
    EXPECT_FALSE(desk->Window.Closed);
}

TEST_F(PlayFixture, UnlockedTheCloseButtonAndTheDesktopCloseAtOnce) {
    EXPECT_TRUE(form->FormCloseQuery());
    Click(Centre(*Button(cmClose)));
    EXPECT_TRUE(desk->Window.Closed);
}

} // namespace
} // namespace pomarelle::testing
