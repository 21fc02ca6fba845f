/*
 * Opens the settings form over fake ports and checks its layout, its starting state and the ways
 * to leave it. The fixture owns the window, timer, messages, store and settings, and each test
 * opens its own form on them. Ticks change only the boxes; OK or Enter copies them into the shared
 * settings and writes the store, while the other ways out leave both untouched.
 */
#include <functional>

#include "SideTestSupport.h"
#include "side/SettingsForm.h"

namespace pomarelle::testing {
namespace {

class SettingsFormTest : public ::testing::Test {
protected:
    // The two flags differ, so a form that swapped its boxes would fail.
    SettingsFormTest() {
        settings.stnPlaySounds = true;
        settings.stnShowHints = false;
        settings.stnDirectory = "/home/child/pictures";
    }
    std::unique_ptr<TfrmSettings> Open() {
        // The form works on the fixture's own settings object, so a test can read there what OK
        // changed.
        return std::make_unique<TfrmSettings>(SettingsPorts{window, timer, messages, store},
                                              settings, Rect{0, 0, 848, 713});
    }
    const FakeSettingsStore::Key& Stored() { return store.Keys[kSettingsKey]; }

    FakeWindow window;
    FakeTimer timer;
    FakeMessages messages;
    FakeSettingsStore store;
    TSettings settings;
};

TEST_F(SettingsFormTest, ButtonsAreCentredAndTheWindowRoundedTo304By104) {
    const auto form = Open();
    EXPECT_EQ(window.ClientSize, (Point{304, 104}));
    struct Where {
        const char* Name;
        std::int32_t Left, Top, Width, Height;
    };
    // The buttons are centred as a pair: 75 + 8 + 75 is 158 wide, and (304 - 158) / 2 gives 73 for
    // the left one.
    const Where controls[] = {{"chkSounds", 24, 16, 89, 17},
                              {"chkShowhints", 24, 40, 97, 17},
                              {"btnOk", 73, 68, 75, 25},
                              {"btnCancel", 156, 68, 75, 25}};
    for (const Where& w : controls) {
        const TSideControl* c = form->Control(w.Name);
        ASSERT_NE(c, nullptr) << w.Name;
        EXPECT_EQ((Rect{c->Left, c->Top, c->Width, c->Height}),
                  (Rect{w.Left, w.Top, w.Width, w.Height}))
            << w.Name;
        EXPECT_TRUE(c->Bold && c->PointingHand) << w.Name;
    }
    // The same colour as the panel's fill, so the box does not stand out as a patch.
    EXPECT_EQ(form->Control("chkSounds")->Background, 0x7AD3EFu);
    EXPECT_TRUE(form->Control("btnOk")->Default);
    EXPECT_TRUE(form->Control("btnCancel")->Cancel);
    EXPECT_EQ(form->Frame().CloseButton()->Left, 280);
    EXPECT_EQ(form->Frame().CloseButton()->Top, 4);
    // No title or icon here: panel, drag area and close button only.
    EXPECT_EQ(form->Frame().Layers().Count(), 3);
}

TEST_F(SettingsFormTest, TheBoxesStartFromTheCurrentFlags) {
    const auto form = Open();
    EXPECT_TRUE(form->Control("chkSounds")->Checked);
    EXPECT_FALSE(form->Control("chkShowhints")->Checked);
}

TEST_F(SettingsFormTest, OkWithoutAChangeStillWritesAllThreeValues) {
    const auto form = Open();
    form->Click("btnOk");
    EXPECT_TRUE(window.Closed);
    EXPECT_EQ(store.Writes, 3);
    EXPECT_EQ(Stored().at("stnPlaySounds"), FakeSettingsStore::Value(1));
    EXPECT_EQ(Stored().at("stnShowHints"), FakeSettingsStore::Value(0));
    // The directory is written back as it was; none of the four controls above edits it.
    EXPECT_EQ(Stored().at("stnDirectory"), FakeSettingsStore::Value("/home/child/pictures"));
}

TEST_F(SettingsFormTest, OkAndEnterKeepTheTickedBoxes) {
    for (const bool byEnter : {false, true}) {
        // OK in the first pass changed the shared settings, so both flags are put back before the
        // next form opens.
        settings.stnPlaySounds = true;
        settings.stnShowHints = false;
        const auto form = Open();
        form->SetChecked("chkSounds", false);
        form->SetChecked("chkShowhints", true);
        if (byEnter) {
            // Enter reaches OK through the frame, which calls the default button.
            form->Frame().FormKeyDown(vkReturn, {});
        } else {
            form->Click("btnOk");
        }
        EXPECT_FALSE(settings.stnPlaySounds) << byEnter;
        EXPECT_TRUE(settings.stnShowHints) << byEnter;
        EXPECT_EQ(Stored().at("stnPlaySounds"), FakeSettingsStore::Value(0)) << byEnter;
        EXPECT_EQ(Stored().at("stnShowHints"), FakeSettingsStore::Value(1)) << byEnter;
    }
}

TEST_F(SettingsFormTest, CancelEscapeAndTheCloseButtonChangeNothing) {
    struct Way {
        const char* Name;
        std::function<void(TfrmSettings&)> Do;
    };
    const Way ways[] = {
        {"Cancel", [](TfrmSettings& f) { f.Click("btnCancel"); }},
        {"Escape", [](TfrmSettings& f) { f.Frame().FormKeyDown(vkEscape, {}); }},
        {"close button",
         [](TfrmSettings& f) { PointerDriver{f.Frame()}.Click(Centre(*f.Frame().CloseButton())); }},
    };
    for (const Way& way : ways) {
        // The window outlives each form, so a close from the last pass would otherwise count for
        // this one.
        window.Closed = false;
        const auto form = Open();
        form->SetChecked("chkSounds", false);
        form->SetChecked("chkShowhints", true);
        way.Do(*form);
        EXPECT_TRUE(window.Closed) << way.Name;
        EXPECT_TRUE(settings.stnPlaySounds) << way.Name;
        EXPECT_FALSE(settings.stnShowHints) << way.Name;
        // The store is not reset between passes: it must stay unwritten through all three.
        EXPECT_EQ(store.Writes, 0) << way.Name;
        EXPECT_TRUE(store.Keys.empty()) << way.Name;
    }
}

} // namespace
} // namespace pomarelle::testing
