/*
 * Drives the play window through the fixture's mouse, touch, key and timer helpers and reads the
 * outcome from the form and the fake desk. A hover is told by timer ticks: the hint and the sound
 * come after a short rest, and a later tick ends the hover if the pointer has gone. Commands
 * arrive by click, by shortcut or straight through RunCommand, and those that edit work on the
 * stickers and history of the fruit on show. Tests that loop over cases call Start first, and
 * fetch their layers after it, so that sounds and hints are counted from nothing.
 */
#include "PlayFixture.h"
#include "play/CommandTable.h"

#include "engine/DataResources.h"

namespace pomarelle::testing {
namespace {

TEST_F(PlayFixture, RestingOnAFruitButtonNamesAndSpeaksItOnTheThirdTick) {
    const Point at = Visible(*Button(1));
    Hover(at);
    Tick(2);
    EXPECT_FALSE(desk->Hint.Visible);
    EXPECT_TRUE(desk->Sound.Played.empty());
    Tick(1);
    EXPECT_TRUE(desk->Hint.Visible);
    EXPECT_EQ(desk->Hint.Text, "Lemon");
    // The pointer is kept in screen coordinates, and the hint is placed from it: 16 to the left
    // and 23 below.
    const Point screen = desk->Window.PointerAt;
    EXPECT_EQ(desk->Hint.At, (Point{screen.X - 16, screen.Y + 23}));
    ASSERT_EQ(desk->Sound.Played.size(), 1u);
    // This compares addresses, not contents: the sound handed over must be the resource's own
    // bytes.
    EXPECT_EQ(desk->Sound.Played[0], FindDataResource("SndLemon")->data());
    Tick(12); // the fifteenth tick
    EXPECT_TRUE(desk->Hint.Visible);
    Tick(1); // the sixteenth closes it
    EXPECT_FALSE(desk->Hint.Visible);
    // The ticks so far are 2 + 1 + 12 + 1 = 16, and the sound was played on the third alone.
    EXPECT_EQ(desk->Sound.Played.size(), 1u);
}

TEST_F(PlayFixture, WhatEachKindOfLayerAnnounces) {
    struct Case {
        std::int32_t Id;
        bool Template;
        const char* Hint;
        bool Sound;
        std::int32_t Below;
    };
    // A part's hint sits 7 below the pointer where a button's sits 23 below. Save has a hint but
    // no sound, and About has neither.
    const Case cases[] = {
        {cmSave, false, "Save  (Ctrl+S)", false, 23},
        {cmAbout, false, "", false, 23},
        {ptHat, true, "Hat", true, 7},
        {ptPocket, true, "a pocket with the handkerchief", true, 7},
    };
    for (const Case& c : cases) {
        Start();
        TLayer* layer = c.Template ? Template(c.Id) : Button(c.Id);
        Hover(c.Template ? Visible(*layer) : Centre(*layer));
        Tick(3);
        EXPECT_EQ(desk->Hint.Visible, *c.Hint != 0) << c.Id;
        // About expects no hint, so its text and its 23 are not compared.
        if (*c.Hint) {
            EXPECT_EQ(desk->Hint.Text, c.Hint);
            EXPECT_EQ(desk->Hint.At.Y, desk->Window.PointerAt.Y + c.Below) << c.Id;
        }
        EXPECT_EQ(desk->Sound.Played.size(), c.Sound ? 1u : 0u) << c.Id;
    }
}

// A touch press has no hover to rest on: it names what it lands on at once,
// and resting there afterwards does not name it a second time.
TEST_F(PlayFixture, ATouchPressNamesAPartOrButtonAtOnceAndOnlyOnce) {
    struct Case {
        bool Template;
        std::int32_t Id;
        const char* Hint;
    };
    const Case cases[] = {{true, ptHat, "Hat"}, {false, 1, "Lemon"}};
    for (const Case& c : cases) {
        Start();
        const TLayer* layer = c.Template ? Template(c.Id) : Button(c.Id);
        const Point at = Visible(*layer);
        form->FormTouchDown(at.X, at.Y);
        EXPECT_TRUE(desk->Hint.Visible) << c.Id;
        EXPECT_EQ(desk->Hint.Text, c.Hint);
        EXPECT_EQ(desk->Sound.Played.size(), 1u) << c.Id;
        // Five ticks go past the third, on which a resting pointer would have been announced, so a
        // second announcement would show in the count.
        Tick(5);
        EXPECT_EQ(desk->Sound.Played.size(), 1u) << c.Id;
    }
    Start();
    form->FormTouchDown(5, 5); // the backdrop names nothing
    EXPECT_FALSE(desk->Hint.Visible);
    EXPECT_TRUE(desk->Sound.Played.empty());
}

TEST_F(PlayFixture, TheSettingsAreReadAtTheMomentOfTheHover) {
    struct Case {
        bool Sounds, Hints;
    };
    // The settings are changed after the form has started, so a copy taken at start-up would fail
    // these cases. Both switched on is what the other hover tests run with.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        Start();
        form->Settings().stnPlaySounds = c.Sounds;
        form->Settings().stnShowHints = c.Hints;
        Hover(Visible(*Template(ptHat)));
        Tick(3);
        EXPECT_EQ(desk->Hint.Visible, c.Hints);
        EXPECT_EQ(desk->Sound.Played.size(), c.Sounds ? 1u : 0u);
        Hover({300, 40}); // leaving still ends the hover
        EXPECT_FALSE(desk->Timer.On);
        // A hover is followed even when it has nothing to show or play; otherwise leaving could
        // not clear the hovered layer with both settings off.
        EXPECT_EQ(form->HoveredLayer(), nullptr);
    }
}

TEST_F(PlayFixture, AClickedButtonStaysQuietUntilThePointerComesBack) {
    const Point lemon = Visible(*Button(1));
    Click(lemon);
    // Twenty ticks cover both the third, where the name would come, and the sixteenth, where a
    // hint closes. The click leaves the pointer on the button, so it takes a move away and back to
    // begin a new hover.
    Tick(20);
    EXPECT_FALSE(desk->Hint.Visible);
    EXPECT_TRUE(desk->Sound.Played.empty());
    Hover({300, 40});
    Hover(lemon);
    Tick(3);
    EXPECT_EQ(desk->Hint.Text, "Lemon");
}

TEST_F(PlayFixture, TheTimerEndsAHoverWhenThePointerLeavesTheWindow) {
    Hover(Centre(*Button(cmSave)));
    // Only the pointer's place changes here and no move event is sent, so the tick has to look up
    // the pointer itself to find that the hover is over.
    desk->Window.PointerAt = {-500, -500};
    form->TimerTick();
    EXPECT_EQ(form->HoveredLayer(), nullptr);
    EXPECT_EQ(Button(cmSave)->State, lsUp);
    EXPECT_FALSE(desk->Timer.On);
}

TEST_F(PlayFixture, EachFruitKeepsItsStickersAndHistory) {
    DragTemplateTo(ptEye, 300, 300);
    ASSERT_TRUE(form->CurrentFruitLayers().CanUndo());
    Click(Visible(*Button(1)));
    EXPECT_EQ(form->CurrentFruit(), 1);
    EXPECT_EQ(Stickers(), 0);
    EXPECT_TRUE(form->UndoButton()->Flags & lfDisabled);
    // Picture 2 is the slot for the fruit on show. A switch puts the new fruit's picture in the
    // same slot, so the layer that shows it keeps its index, and the search below can go by that
    // index.
    EXPECT_EQ(form->Pictures().Item(2).Name, "abc1");
    EXPECT_EQ(form->Pictures().Item(2).Width, 345);
    // The fruit layer moved to the Lemon's place and took its size.
    const TLayer* fruit = nullptr;
    for (TLayer* l = form->BackLayers().FirstLayer(); l; l = TListOfLayers::NextLayer(l)) {
        if (l->Image == 2) {
            fruit = l;
        }
    }
    ASSERT_TRUE(fruit);
    EXPECT_EQ(fruit->Left, 243);
    EXPECT_EQ(fruit->Width, 345);
    // The game starts on fruit 3, so this goes back to where the eye was dropped. One sticker and
    // an enabled Undo show that the list and its history were kept while the Lemon was on show.
    Click(Visible(*Button(3)));
    EXPECT_EQ(form->CurrentFruit(), 3);
    EXPECT_EQ(Stickers(), 1);
    EXPECT_FALSE(form->UndoButton()->Flags & lfDisabled);
    // The button of the fruit on show changes nothing.
    Click(Visible(*Button(3)));
    EXPECT_EQ(Stickers(), 1);
    EXPECT_TRUE(form->CurrentFruitLayers().CanUndo());
}

TEST_F(PlayFixture, UndoAndRedoFollowTheHistory) {
    DragTemplateTo(ptEye, 300, 300);
    DragTemplateTo(ptNose, 320, 350);
    ASSERT_EQ(Stickers(), 2);
    // The sticker count goes 2, 1, 0 and, after two redos, 2 again. Each button is disabled as
    // soon as its side of the history is empty.
    form->RunCommand(cmUndo, nullptr);
    EXPECT_EQ(Stickers(), 1);
    EXPECT_FALSE(form->RedoButton()->Flags & lfDisabled);
    EXPECT_EQ(form->RedoButton()->ImageUp, 9); // "abc19"
    form->RunCommand(cmUndo, nullptr);
    EXPECT_EQ(Stickers(), 0);
    EXPECT_TRUE(form->UndoButton()->Flags & lfDisabled);
    form->RunCommand(cmRedo, nullptr);
    form->RunCommand(cmRedo, nullptr);
    EXPECT_EQ(Stickers(), 2);
    EXPECT_TRUE(form->RedoButton()->Flags & lfDisabled);
}

TEST_F(PlayFixture, ShortcutsRunTheirCommandsWithCtrlAloneAndF1WithAnyKeys) {
    // The members are Shift, Ctrl and Alt, in that order.
    const KeyShift ctrl{false, true, false};
    // The result tells whether the form took the key, not whether anything changed: Ctrl+Z counts
    // as taken even with an empty history, while Ctrl+Q and a plain N below do not.
    EXPECT_TRUE(form->FormKeyDown('Z', ctrl)); // nothing to undo: nothing happens
    EXPECT_EQ(Stickers(), 0);
    DragTemplateTo(ptEye, 300, 300);
    form->FormKeyDown('Z', KeyShift{true, true, false});
    EXPECT_EQ(Stickers(), 1) << "Ctrl+Shift+Z does nothing";
    form->FormKeyDown('Z', ctrl);
    EXPECT_EQ(Stickers(), 0);
    form->FormKeyDown('Y', ctrl);
    EXPECT_EQ(Stickers(), 1);
    form->FormKeyDown('N', ctrl);
    EXPECT_EQ(Stickers(), 0);
    // New empties the history along with the stickers, so it cannot be undone.
    EXPECT_FALSE(form->CurrentFruitLayers().CanUndo());
    EXPECT_FALSE(form->FormKeyDown('Q', ctrl));
    EXPECT_FALSE(form->FormKeyDown('N', KeyShift{}));
    form->FormKeyDown(vkF1, KeyShift{false, true, false});
    EXPECT_TRUE(form->Help().LookupMade());
    form->FormKeyDown('O', ctrl);
    EXPECT_EQ(desk->Dialogs.OpenAsked, 1);
    form->FormKeyDown('S', ctrl);
    EXPECT_EQ(desk->Dialogs.SaveAsked, 1);
    // The desktop closes the window on its own key; the form leaves it alone.
    EXPECT_FALSE(form->FormKeyDown(vkF4, KeyShift{false, false, true}));
    EXPECT_FALSE(desk->Window.Closed);
}

TEST(CommandTable, EachCommandHintNamesItsKey) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {cmClose, "Close  (Alt+F4)"}, {cmNew, "New  (Ctrl+N)"},
        {cmSave, "Save  (Ctrl+S)"},   {cmPrint, "Print  (Ctrl+P)"},
        {cmUndo, "Undo  (Ctrl+Z)"},   {cmRedo, "Redo  (Ctrl+Y)"},
        {cmOpen, "Open  (Ctrl+O)"},   {cmSettings, "Options"},
        {cmHelp, "Help  (F1)"},       {cmAbout, ""},
        {cmDragWindow, ""},           {1, "Lemon"},
    };
    // The key in brackets belongs to the hint alone; a screen reader is given the name without it.
    // The empty hint for About is why resting on that button shows nothing.
    for (const auto& [id, hint] : cases) {
        EXPECT_EQ(HintText(id), hint) << id;
    }
}

TEST_F(PlayFixture, NewEmptiesOnlyTheFruitOnShow) {
    DragTemplateTo(ptEye, 300, 300);
    Click(Visible(*Button(1)));
    DragTemplateTo(ptEye, 310, 300);
    Click(Centre(*Button(cmNew)));
    EXPECT_EQ(Stickers(), 0);
    // The first eye was dropped on fruit 3 before the switch to the Lemon, and New ran with the
    // Lemon on show, so that eye must still be there.
    EXPECT_EQ(form->FruitLayers(3).Count(), 1);
}

TEST_F(PlayFixture, UndoDuringADragEndsTheDragFirst) {
    DragTemplateTo(ptEye, 300, 300);
    const Point grip = Visible(*Template(ptNose));
    Press(grip);
    MoveHeld({300, 400});
    // The shortcut first ends the drag as a drop, which makes a second sticker and a history step,
    // and then undoes that step: 1 + 1 - 1 leaves the eye alone.
    form->FormKeyDown('Z', KeyShift{false, true, false});
    EXPECT_EQ(form->PressedLayer(), nullptr);
    EXPECT_EQ(Stickers(), 1); // the drag was recorded, then undone
    // The mouse button is still down as far as the desktop knows, so a move and a release arrive
    // after the drag has ended. With no pressed layer they must not bring the nose back.
    MoveHeld({310, 410});
    Release({310, 410});
    EXPECT_EQ(Stickers(), 1);
    // New removes the eye that was dropped at 300, 300, and the pointer then moves there. Nothing
    // is asserted: the hover and the tick simply have to run without reaching for the removed
    // sticker.
    form->FormKeyDown('N', KeyShift{false, true, false});
    Hover({300, 300});
    form->TimerTick();
}

TEST_F(PlayFixture, SideWindowsHelpAndClose) {
    form->RunCommand(cmSettings, nullptr);
    form->RunCommand(cmAbout, nullptr);
    EXPECT_EQ(desk->SideWindows.Settings, 1);
    EXPECT_EQ(desk->SideWindows.About, 1);
    // The file has to exist before the first Help, because the answer of that lookup is kept.
    desk->Files.Existing.push_back("/opt/pomarelle/bin/../share/pomarelle/quimbly/contents.htm");
    form->RunCommand(cmHelp, nullptr);
    ASSERT_EQ(desk->Desktop.Documents.size(), 1u);
    const int lookups = desk->Files.ExistsCalls;
    form->RunCommand(cmHelp, nullptr);
    EXPECT_EQ(desk->Desktop.Documents.size(), 2u);
    EXPECT_EQ(desk->Files.ExistsCalls, lookups) << "looked up once per run";
    // An id that belongs to no command has to pass without harm, so that Close still runs after
    // it.
    form->RunCommand(99, nullptr);
    form->RunCommand(cmClose, nullptr);
    EXPECT_TRUE(desk->Window.Closed);
}

TEST_F(PlayFixture, AFailedHelpLookupIsNotRetried) {
    form->RunCommand(cmHelp, nullptr);
    const int lookups = desk->Files.ExistsCalls;
    // The file turns up after the first lookup failed. The failure is remembered as a success is,
    // so the second Help opens no document and asks for no file.
    desk->Files.Existing.push_back("/opt/pomarelle/bin/quimbly/contents.htm");
    form->RunCommand(cmHelp, nullptr);
    EXPECT_TRUE(desk->Desktop.Documents.empty());
    EXPECT_EQ(desk->Files.ExistsCalls, lookups);
}

} // namespace
} // namespace pomarelle::testing

namespace pomarelle::testing {
namespace {

TEST_F(PlayFixture, ComingBackToTheSameButtonSpeaksAgain) {
    const Point pumpkin = Visible(*Button(4));
    for (int visit = 1; visit <= 2; ++visit) {
        Hover(pumpkin);
        // Ten ticks lie between the third, which speaks, and the sixteenth, which ends the hint.
        // Each visit therefore adds one sound, provided the tick count starts again when the hover
        // ends.
        Tick(10);
        EXPECT_EQ(desk->Sound.Played.size(), std::size_t(visit));
        // The pointer leaves the window where it is cut away: no move arrives,
        // the timer ends the hover.
        desk->Window.PointerAt = {desk->Window.Position.X + 200, desk->Window.Position.Y + 40};
        form->TimerTick();
        EXPECT_EQ(form->HoveredLayer(), nullptr);
    }
}

} // namespace
} // namespace pomarelle::testing
