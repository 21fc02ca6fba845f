#include <gtest/gtest.h>

#include <filesystem>

#include "faults/FaultyFolder.h"
#include "play/Autosave.h"
#include "play/CommandTable.h"
#include "play/PlayFixture.h"

namespace pomarelle::testing {
namespace {

// An autosave that cannot be written: a full disk, a read-only one, a
// folder where the file should be.
class AutosaveFaults : public PlayFixture, public ::testing::WithParamInterface<WriteFault> {};

TEST_P(AutosaveFaults, PlayGoesOnSilentlyAndThePreviousAutosaveStaysWhole) {
    FaultyFolder folder(GetParam(), TAutosave::kFileName);
    if (!folder.Possible()) {
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    }
    TAutosave autosave(form->Stage(), folder.Target().parent_path());
    autosave.BeginRun(); // the marker of this run, before the disk fills
    folder.Prepare();
    if (GetParam() == WriteFault::ReadOnly && !folder.MadeReadOnly()) {
        GTEST_SKIP() << "could not remount the tmpfs read-only";
    }
    form->KeepWith(autosave);

    DragTemplateTo(ptEye, 300, 300);
    Tick(TAutosave::kTicksBetweenSaves);
    EXPECT_FALSE(autosave.Waiting()) << "tried once, not again at every tick";
    EXPECT_TRUE(desk->Messages.Messages.empty());
    EXPECT_TRUE(folder.OldIsWhole());
    EXPECT_TRUE(folder.NothingLeftBehind());

    // The child plays on, and the next change tries again.
    DragTemplateTo(ptHat, 280, 320);
    EXPECT_EQ(Stickers(), 2);
    EXPECT_TRUE(autosave.Waiting());
    Tick(TAutosave::kTicksBetweenSaves);
    EXPECT_TRUE(desk->Messages.Messages.empty());
    EXPECT_TRUE(folder.OldIsWhole());
}

INSTANTIATE_TEST_SUITE_P(EveryFault, AutosaveFaults,
                         ::testing::Values(WriteFault::ReadOnly, WriteFault::Full,
                                           WriteFault::FolderInTheWay),
                         [](const auto& info) { return std::string(Describe(info.param)); });

} // namespace
} // namespace pomarelle::testing
