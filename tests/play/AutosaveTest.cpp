#include "PlayFixture.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/Zlib.h"
#include "play/Autosave.h"
#include "play/CommandTable.h"
#include "scene/SceneDocument.h"
#include "support/ScratchFolder.h"

namespace pomarelle::testing {
namespace {

namespace fs = std::filesystem;

// A play window whose changes go to an autosave in a scratch folder.
class AutosaveFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Keep();
    }
    void Keep() {
        autosave = std::make_unique<TAutosave>(form->Stage(), scratch.Path() / "state");
        autosave->BeginRun();
        form->KeepWith(*autosave);
    }
    // Ticks until the waiting change is written (or a bound is reached).
    void TickUntilSaved() {
        for (int i = 0; i < 2 * TAutosave::kTicksBetweenSaves && autosave->Waiting(); ++i) {
            form->TimerTick();
        }
        ASSERT_FALSE(autosave->Waiting());
    }
    // Every fruit's stickers as a document would keep them.
    TSceneDocument Scene() { return CaptureScene(form->AllFruitLayers(), form->PaletteBase()); }
    std::set<std::string> SetAside() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(autosave->Folder())) {
            const std::string name = e.path().filename().string();
            if (name.starts_with(TAutosave::kSetAsidePrefix)) {
                names.insert(name);
            }
        }
        return names;
    }
    void WriteAutosave(const std::vector<std::uint8_t>& bytes) {
        std::ofstream(autosave->File(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    ScratchFolder scratch{"pomarelle-autosave"};
    std::unique_ptr<TAutosave> autosave;
};

TEST_F(AutosaveFixture, AChangeIsWrittenOnALaterTickAtMostOnceASecond) {
    ASSERT_TRUE(fs::exists(autosave->Marker()));
    DragTemplateTo(ptHat, 300, 100);
    EXPECT_FALSE(fs::exists(autosave->File())) << "never inside the pointer event";
    EXPECT_TRUE(desk->Timer.On) << "the change keeps the timer going for its save";
    form->TimerTick();
    ASSERT_TRUE(fs::exists(autosave->File()));
    const auto firstWrite = fs::last_write_time(autosave->File());

    // A second change right after waits out the second since the last save.
    DragTemplateTo(ptEye, 320, 250);
    for (int i = 1; i < TAutosave::kTicksBetweenSaves; ++i) {
        form->TimerTick();
        ASSERT_TRUE(autosave->Waiting()) << "tick " << i;
        EXPECT_TRUE(desk->Timer.On);
    }
    form->TimerTick();
    EXPECT_FALSE(autosave->Waiting());
    EXPECT_GE(fs::last_write_time(autosave->File()), firstWrite);
}

TEST_F(AutosaveFixture, TheRestoredSceneHasEveryFruitsStickersAndNoHistory) {
    // Stickers on three fruits, one of them the fruit on show at the end.
    DragTemplateTo(ptHat, 300, 100);
    form->SwitchFruit(Button(7));
    DragTemplateTo(ptNose, 330, 280);
    DragTemplateTo(ptMouth, 320, 340);
    form->SwitchFruit(Button(1));
    DragTemplateTo(ptBowTie, 310, 420);
    TickUntilSaved();
    const TSceneDocument kept = Scene();

    // The next start, as after a kill: the marker is still there.
    autosave.reset();
    Start();
    TAutosave next(form->Stage(), scratch.Path() / "state");
    ASSERT_TRUE(next.LastRunUnfinished());
    ASSERT_TRUE(next.Restore());
    EXPECT_EQ(Scene(), kept);
    EXPECT_EQ(form->CurrentFruit(), TStage::kFirstFruit);
    for (std::int32_t id = 1; id <= kLastFruitId; ++id) {
        EXPECT_FALSE(form->FruitLayers(id).CanUndo()) << "fruit " << id;
    }
    EXPECT_TRUE(form->UndoButton()->Flags & lfDisabled);
    EXPECT_TRUE(desk->Messages.Messages.empty());
}

TEST_F(AutosaveFixture, ACleanCloseWritesWhatWaitsAndRemovesOnlyTheMarker) {
    DragTemplateTo(ptHat, 300, 100);
    form->TimerTick();
    DragTemplateTo(ptEye, 320, 250); // waits for its second when the window closes
    const TSceneDocument kept = Scene();
    autosave->EndRun();
    EXPECT_FALSE(fs::exists(autosave->Marker()));

    autosave.reset();
    Start();
    TAutosave next(form->Stage(), scratch.Path() / "state");
    EXPECT_FALSE(next.LastRunUnfinished()) << "the start is empty, as today";
    ASSERT_TRUE(next.Restore()) << "--continue brings the pictures back";
    EXPECT_EQ(Scene(), kept);
}

TEST_F(AutosaveFixture, NewOpenAndAFruitSwitchAreSavedToo) {
    DragTemplateTo(ptHat, 300, 100);
    form->TimerTick();
    const auto saved = [this] {
        for (int i = 0; i < TAutosave::kTicksBetweenSaves; ++i) {
            form->TimerTick();
        }
    };
    form->RunCommand(cmNew, nullptr);
    EXPECT_TRUE(autosave->Waiting()) << "New";
    saved();
    form->SwitchFruit(Button(4));
    EXPECT_TRUE(autosave->Waiting()) << "a fruit switch";
    saved();
    desk->Dialogs.NextOpen = autosave->File().string();
    form->RunCommand(cmOpen, nullptr);
    EXPECT_TRUE(autosave->Waiting()) << "Open";
}

TEST_F(AutosaveFixture, ADamagedAutosaveIsSetAsideSilentlyAndTheNewestThreeKept) {
    DragTemplateTo(ptHat, 300, 100);
    TickUntilSaved();
    std::vector<std::uint8_t> sound;
    {
        std::ifstream in(autosave->File(), std::ios::binary);
        sound.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A sticker whose picture lies outside the palette, in a sound stream.
    TSceneDocument outside;
    outside.Fruits[2].push_back(TLayerRecord{});
    outside.Fruits[2].back().Image = 1000;
    const std::vector<std::vector<std::uint8_t>> damaged = {
        {},                                                // empty
        {'n', 'o', 't', ' ', 'z', 'l', 'i', 'b'},          // not a zlib stream
        {sound.begin(), sound.begin() + sound.size() / 2}, // cut short
        EncodeScene(outside),
    };
    std::size_t n = 0;
    for (const auto& bytes : damaged) {
        ++n;
        Start();
        autosave = std::make_unique<TAutosave>(form->Stage(), scratch.Path() / "state");
        WriteAutosave(bytes);
        EXPECT_FALSE(autosave->Restore()) << "case " << n;
        EXPECT_EQ(Scene(), TSceneDocument{}) << "case " << n << ": the toy starts empty";
        EXPECT_FALSE(fs::exists(autosave->File())) << "case " << n;
        EXPECT_EQ(SetAside().size(), std::min<std::size_t>(n, TAutosave::kSetAsideKept));
        EXPECT_TRUE(desk->Messages.Messages.empty()) << "case " << n;
    }
    // The oldest went: the newest three are the last three cases, in name order.
    std::ifstream oldest(autosave->Folder() / *SetAside().begin(), std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(oldest), {}), damaged[1]);

    // A folder where the autosave should be is out of the way as well.
    Start();
    autosave = std::make_unique<TAutosave>(form->Stage(), scratch.Path() / "state");
    fs::create_directories(autosave->File());
    EXPECT_FALSE(autosave->Restore());
    EXPECT_FALSE(fs::exists(autosave->File()));
    const std::set<std::string> kept = SetAside();

    // No autosave at all is no damage: nothing is set aside.
    Start();
    autosave = std::make_unique<TAutosave>(form->Stage(), scratch.Path() / "state");
    EXPECT_FALSE(autosave->Restore());
    EXPECT_EQ(SetAside(), kept);
}

TEST_F(AutosaveFixture, ARunCutShortKeepsItsWorkWhenTheNextOpensADocument) {
    DragTemplateTo(ptHat, 300, 100);
    TickUntilSaved();
    std::ifstream in(autosave->File(), std::ios::binary);
    const std::vector<std::uint8_t> earlier(std::istreambuf_iterator<char>(in), {});

    // The next start opens a document: the earlier work moves aside whole,
    // and this run's first change writes an autosave of its own.
    Start();
    Keep();
    autosave->KeepUnrestored();
    EXPECT_FALSE(fs::exists(autosave->File()));
    DragTemplateTo(ptHat, 400, 200);
    TickUntilSaved();
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(autosave->Folder())) {
        if (e.path().filename().string().starts_with(TAutosave::kUnrestoredPrefix)) {
            kept.push_back(e.path());
        }
    }
    ASSERT_EQ(kept.size(), 1u);
    std::ifstream aside(kept.front(), std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(aside), {}), earlier);
    EXPECT_TRUE(fs::exists(autosave->File()));
}

TEST_F(AutosaveFixture, WithoutAnAutosaveTheFormNeitherSavesNorKeepsTheTimer) {
    Start(); // a form told of no autosave, as every form before this one
    DragTemplateTo(ptHat, 300, 100);
    EXPECT_FALSE(desk->Timer.On);
    form->TimerTick();
    EXPECT_FALSE(fs::exists(autosave->File()));
}

} // namespace
} // namespace pomarelle::testing
