#include <algorithm>

#include "PlayFixture.h"
#include "engine/Numbers.h"
#include "play/CommandTable.h"
#include "play/FocusRing.h"
#include "play/PlayAccessibility.h"

namespace pomarelle::testing {
namespace {

class KeyboardPlayTest : public PlayFixture {
protected:
    bool Key(std::int32_t key, bool shift = false, bool ctrl = false) {
        return form->FormKeyDown(key, KeyShift{shift, ctrl, false});
    }
    void Keys(std::int32_t key, int times, bool shift = false) {
        for (int i = 0; i < times; ++i) {
            Key(key, shift);
        }
    }
    // Tabs round until the focus is on the layer; fails after a whole round.
    void TabTo(const TLayer* layer) {
        for (int i = 0; i < 200 && form->FocusRing().Focused() != layer; ++i) {
            Key(vkTab);
        }
        ASSERT_EQ(form->FocusRing().Focused(), layer);
    }
    TLayer* Focused() { return form->FocusRing().Focused(); }
    Point Place(const TLayer& l) { return {l.Left, l.Top}; }
    std::int32_t UndoSteps() { return form->CurrentFruitLayers().History().UndoCount(); }
    // A sticker made by keys: Enter on the part, moved, put down.
    TLayer* PlaceByKeys(std::int32_t part, std::int32_t right, std::int32_t down) {
        TabTo(Template(part));
        Key(vkReturn);
        Keys(right >= 0 ? vkRight : vkLeft, std::abs(right));
        Keys(down >= 0 ? vkDown : vkUp, std::abs(down));
        TLayer* sticker = form->KeyboardPlay().Held();
        Key(vkReturn);
        return sticker;
    }
};

TEST_F(KeyboardPlayTest, TabVisitsPartsFruitsCommandsThenStickersAndWrapsBothWays) {
    TLayer* sticker = DragTemplateTo(ptEye, 300, 250);
    const std::vector<TLayer*> controls = form->FocusRing().Controls();
    // 36 parts, 10 fruits, 10 commands (the drag strip is none), one sticker.
    ASSERT_EQ(controls.size(), 57u);
    EXPECT_EQ(controls.front(), form->PaletteLayers().FirstLayer());
    EXPECT_EQ(controls[36], Button(1));
    EXPECT_EQ(controls[46], Button(cmNew));
    EXPECT_EQ(controls.back(), sticker);

    Key(vkTab, true); // from nothing, backwards: the last
    EXPECT_EQ(Focused(), sticker);
    Key(vkTab);
    EXPECT_EQ(Focused(), controls.front());
    Key(vkLeft);
    EXPECT_EQ(Focused(), sticker);
    Key(vkDown);
    Key(vkRight);
    EXPECT_EQ(Focused(), controls[1]);
    Key(vkUp);
    EXPECT_EQ(Focused(), controls.front());
}

TEST_F(KeyboardPlayTest, DisabledHistoryButtonsArePassedOver) {
    // Nothing to undo or redo yet: from Print, Tab goes to Options.
    TabTo(Button(cmPrint));
    Key(vkTab);
    EXPECT_EQ(Focused(), Button(cmSettings));
    PlaceByKeys(ptNose, 0, 0);
    TabTo(Button(cmPrint));
    Key(vkTab);
    EXPECT_EQ(Focused(), Button(cmUndo));
}

TEST_F(KeyboardPlayTest, TheFocusedControlIsAnnouncedAsOnHoverBelowTheRing) {
    TabTo(Button(3));
    EXPECT_TRUE(desk->Hint.Visible);
    EXPECT_EQ(desk->Hint.Text, "Apple");
    const Rect ring = form->KeyboardPlay().RingBox();
    EXPECT_EQ(desk->Hint.At, (Point{desk->Window.Position.X + ring.Left,
                                    desk->Window.Position.Y + ring.Bottom + 2}));
    EXPECT_FALSE(desk->Sound.Played.empty());
    // The hint goes again as a hover's does, with no pointer anywhere.
    Tick(THoverAnnouncer::kHintEndTick);
    EXPECT_FALSE(desk->Hint.Visible);
}

TEST_F(KeyboardPlayTest, EnterOnAPartPutsACopyAtTheFruitsMiddleAndPicksItUp) {
    const TLayer* eye = Template(ptEye);
    TabTo(eye);
    ASSERT_TRUE(Key(vkReturn));
    TLayer* held = form->KeyboardPlay().Held();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Image, eye->Image);
    EXPECT_EQ(Focused(), held);
    const TLayer* fruit = nullptr;
    for (TLayer* l = form->BackLayers().FirstLayer(); l; l = TListOfLayers::NextLayer(l)) {
        if (l->Image == TStage::kFruitSlot) {
            fruit = l;
        }
    }
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(held->Left + held->Width / 2, fruit->Left + fruit->Width / 2);
    EXPECT_EQ(held->Top + held->Height / 2, fruit->Top + fruit->Height / 2);

    // Arrows: one pixel, ten with Shift; nothing is recorded while held.
    const Point start = Place(*held);
    Key(vkRight);
    Key(vkDown, true);
    Key(vkUp);
    EXPECT_EQ(Place(*held), (Point{start.X + 1, start.Y + 9}));
    EXPECT_EQ(UndoSteps(), 0);
    Key(vkSpace);
    EXPECT_EQ(form->KeyboardPlay().Held(), nullptr);
    EXPECT_EQ(Focused(), held);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_FALSE(form->UndoButton()->Flags & lfDisabled);

    // One Undo takes the whole pick-up back.
    Key('Z', false, true);
    EXPECT_EQ(Stickers(), 0);
    EXPECT_EQ(Focused(), nullptr);
}

TEST_F(KeyboardPlayTest, AHeldStickersKeysEachLeaveOneHistoryStep) {
    TLayer* lower = DragTemplateTo(ptHat, 250, 200);
    DragTemplateTo(ptHat, 280, 200);
    form->CurrentFruitLayers().ClearHistory();
    const Point was = Place(*lower);

    // Page Up brings it to the front.
    TabTo(lower);
    Key(vkReturn);
    Key(vkPrior);
    Key(vkReturn);
    EXPECT_EQ(form->CurrentFruitLayers().TopLayer(), lower);
    EXPECT_EQ(UndoSteps(), 1);

    // Picked up and put down unmoved: no step.
    Key(vkReturn);
    Key(vkReturn);
    EXPECT_EQ(UndoSteps(), 1);

    // Escape puts it back where it was picked up, and records nothing.
    Key(vkReturn);
    Keys(vkLeft, 3, true);
    Key(vkEscape);
    EXPECT_EQ(UndoSteps(), 1);
    ASSERT_NE(Focused(), nullptr);
    EXPECT_EQ(Place(*Focused()), was);
    EXPECT_EQ(form->CurrentFruitLayers().TopLayer(), Focused());

    // Delete throws it away as one step; Backspace does the same.
    Key(vkReturn);
    Key(vkDelete);
    EXPECT_EQ(Stickers(), 1);
    EXPECT_EQ(UndoSteps(), 2);
    EXPECT_EQ(Focused(), nullptr);
    TabTo(form->CurrentFruitLayers().TopLayer());
    Key(vkReturn);
    Key(vkBack);
    EXPECT_EQ(Stickers(), 0);
    EXPECT_EQ(UndoSteps(), 3);
    form->RunCommand(cmUndo, nullptr);
    EXPECT_EQ(Stickers(), 1);
}

TEST_F(KeyboardPlayTest, EscapeOnANewCopyLeavesNothingAndGoesBackToThePart) {
    TabTo(Template(ptMouth));
    Key(vkReturn);
    Keys(vkDown, 4);
    Key(vkEscape);
    EXPECT_EQ(Stickers(), 0);
    EXPECT_FALSE(form->CurrentFruitLayers().CanUndo());
    EXPECT_EQ(Focused(), Template(ptMouth));
}

TEST_F(KeyboardPlayTest, AStickerPutDownOffTheStageIsThrownAwayAsADropIs) {
    TabTo(Template(ptEye));
    Key(vkReturn);
    Keys(vkRight, 40, true); // into the right column
    Key(vkReturn);
    EXPECT_EQ(Stickers(), 0);
    EXPECT_FALSE(form->CurrentFruitLayers().CanUndo());
    // Its middle never leaves the window, however far it is pushed.
    TabTo(Template(ptEye));
    Key(vkReturn);
    Keys(vkUp, 100, true);
    const TLayer* held = form->KeyboardPlay().Held();
    EXPECT_GE(held->Top + held->Height / 2, 0);
}

TEST_F(KeyboardPlayTest, ArrowStepsAreDesignPixelsAtAReducedScale) {
    Start(800, 600);
    ASSERT_GT(form->Scale(), 1.0);
    TabTo(Template(ptEye));
    Key(vkReturn);
    TLayer* held = form->KeyboardPlay().Held();
    const Point start = Place(*held);
    Keys(vkRight, 10);
    const std::int32_t ten = held->Left - start.X;
    EXPECT_EQ(ten, TruncDiv(10, form->Scale()));
    Key(vkEscape);
    TabTo(Template(ptEye));
    Key(vkReturn);
    held = form->KeyboardPlay().Held();
    Key(vkRight, true);
    EXPECT_EQ(held->Left - start.X, ten);
}

TEST_F(KeyboardPlayTest, EnterOrSpaceOnAButtonPressesIt) {
    TabTo(Button(5));
    Key(vkSpace);
    EXPECT_EQ(form->CurrentFruit(), 5);
    PlaceByKeys(ptEar, 5, 5);
    TabTo(Button(cmUndo));
    Key(vkReturn);
    EXPECT_EQ(Stickers(), 0);
    EXPECT_TRUE(form->CurrentFruitLayers().CanRedo());
    // Undo is disabled now: Enter on it does nothing more.
    Key(vkReturn);
    EXPECT_TRUE(form->CurrentFruitLayers().CanRedo());
    TabTo(Button(cmAbout));
    Key(vkReturn);
    EXPECT_EQ(desk->SideWindows.About, 1);
}

TEST_F(KeyboardPlayTest, ShortcutsComeFirstAndPutAHeldStickerDown) {
    TabTo(Template(ptNose));
    Key(vkReturn);
    Keys(vkLeft, 7);
    // Ctrl+Z: the pick-up is put down as one step, and that step undone.
    EXPECT_TRUE(Key('Z', false, true));
    EXPECT_EQ(form->KeyboardPlay().Held(), nullptr);
    EXPECT_EQ(Stickers(), 0);
    EXPECT_TRUE(form->CurrentFruitLayers().CanRedo());
    // Ctrl with an arrow is no keyboard play.
    EXPECT_FALSE(Key(vkRight, false, true));
}

TEST_F(KeyboardPlayTest, AMousePressPutsAHeldStickerDownAndTakesTheRingAway) {
    TabTo(Template(ptNose));
    Key(vkReturn);
    Keys(vkDown, 3);
    Click(Visible(*Button(cmNew)));
    EXPECT_EQ(form->KeyboardPlay().Held(), nullptr);
    EXPECT_EQ(Focused(), nullptr);
    // New cleared the fruit after the pick-up was stored.
    EXPECT_EQ(Stickers(), 0);
}

TEST_F(KeyboardPlayTest, KeysWaitWhileTheMouseDragsASticker) {
    const Point grip = Visible(*Template(ptEye));
    Press(grip);
    EXPECT_FALSE(Key(vkTab));
    EXPECT_EQ(Focused(), nullptr);
    Release(grip);
}

TEST_F(KeyboardPlayTest, TheRingIsDrawnIntoItsOwnAreaAndGoesWithTheFocus) {
    form->Paint();
    desk->Window.Marked.clear();
    desk->Window.MarkedAll = 0;
    TLayer* first = Template(ptEye);
    TabTo(first);
    const Rect ring = form->KeyboardPlay().RingBox();
    EXPECT_EQ(desk->Window.MarkedAll, 0);
    EXPECT_NE(std::find(desk->Window.Marked.begin(), desk->Window.Marked.end(), ring),
              desk->Window.Marked.end());
    const TRGBPicter& buffer = form->Paint();
    // The middle of the ring's band, halfway along its top edge.
    const std::int32_t x = (ring.Left + ring.Right) / 2, y = ring.Top + TFocusRing::kWidth / 2;
    const PackedColor banded = PicterPixel(buffer, x + 1, y + 1);
    EXPECT_EQ(banded, PicterPixel(buffer, x + 2, y + 1));
    EXPECT_NE(banded, PicterPixel(form->Background(), x + 1, y + 1));

    // Moving on repaints the old place: the background comes back there.
    Key(vkTab);
    form->Paint();
    EXPECT_EQ(PicterPixel(buffer, x + 1, y + 1), PicterPixel(form->Background(), x + 1, y + 1));

    // Along the window's edges the ring slides inside, whole.
    for (const std::int32_t id : {std::int32_t(2), std::int32_t(cmClose)}) {
        TabTo(Button(id));
        const Rect edge = form->KeyboardPlay().RingBox();
        const Rect around = TFocusRing::Around(*Button(id));
        EXPECT_LE(edge.Right, form->ClientSize().X) << id;
        EXPECT_LE(edge.Bottom, form->ClientSize().Y) << id;
        EXPECT_GE(edge.Left, 0);
        EXPECT_GE(edge.Top, 0);
        EXPECT_EQ(edge.Right - edge.Left, around.Right - around.Left);
        EXPECT_EQ(edge.Bottom - edge.Top, around.Bottom - around.Top);
    }
}

TEST_F(KeyboardPlayTest, AFruitSwitchForgetsAFocusedSticker) {
    TLayer* sticker = PlaceByKeys(ptEye, 0, 0);
    ASSERT_EQ(Focused(), sticker);
    TabTo(Button(1));
    TabTo(sticker);
    form->RunCommand(1, Button(1)); // as the mouse would switch
    EXPECT_EQ(Focused(), nullptr);
    Key(vkTab, true);
    EXPECT_EQ(Focused(), Button(cmClose)); // Lemon has no stickers
}

TEST_F(KeyboardPlayTest, EveryControlIsNamedAndTheFocusIsTold) {
    DragTemplateTo(ptWatch, 300, 300);
    const std::vector<AccessibleItem> items = form->Accessibility().AccessibleItems();
    ASSERT_EQ(items.size(), 57u);
    for (const AccessibleItem& item : items) {
        EXPECT_FALSE(item.Name.empty());
        EXPECT_EQ(item.Name.find('('), std::string::npos) << item.Name;
    }
    EXPECT_EQ(items[46].Name, "New"); // "New  (Ctrl+N)" as a hint
    EXPECT_EQ(items[46].Role, AccessibleRole::Button);
    EXPECT_EQ(items.back().Name, "Watch");
    EXPECT_EQ(items.back().Role, AccessibleRole::Graphic);
    EXPECT_EQ(items.back().Place,
              (Rect{300, 300, 300 + form->CurrentFruitLayers().TopLayer()->Width,
                    300 + form->CurrentFruitLayers().TopLayer()->Height}));
    const auto about = std::find_if(items.begin(), items.end(),
                                    [](const AccessibleItem& i) { return i.Name == "About"; });
    EXPECT_NE(about, items.end());
    const auto undo = std::find_if(items.begin(), items.end(),
                                   [](const AccessibleItem& i) { return i.Name == "Undo"; });
    ASSERT_NE(undo, items.end());
    EXPECT_TRUE(undo->Enabled);

    EXPECT_EQ(form->Accessibility().FocusedItem(), -1);
    struct Listener : IAccessibilityListener {
        void FocusMoved(std::int32_t item) override { Focus.push_back(item); }
        void ItemsChanged() override { ++Changes; }
        std::vector<std::int32_t> Focus;
        int Changes = 0;
    } listener;
    form->SetAccessibilityListener(&listener);
    Key(vkTab);
    Key(vkTab);
    EXPECT_EQ(listener.Focus, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(form->Accessibility().FocusedItem(), 1);
    Key(vkReturn); // a new copy comes
    Key(vkReturn);
    EXPECT_GT(listener.Changes, 0);
    form->SetAccessibilityListener(nullptr);
}

} // namespace
} // namespace pomarelle::testing
