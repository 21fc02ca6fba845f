/*
 * Runs the Save command against a target that cannot be written, once for each pairing of file
 * type and fault. FaultyFolder sets up the fault and remembers the old content, the fake dialog
 * supplies the file name and type, and the fake message box records what the user would see. After
 * the failed save the same form must still take a new sticker and save to a healthy disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "faults/FaultyFolder.h"
#include "play/CommandTable.h"
#include "play/PlayFixture.h"

namespace pomarelle::testing {
namespace {

namespace fs = std::filesystem;

// The Save command's three file types: the scene document, the whole
// picture, the fruit alone.
class SaveCommandFaults : public PlayFixture,
                          public ::testing::WithParamInterface<std::tuple<SaveKind, WriteFault>> {
protected:
    SaveKind Type() const { return std::get<0>(GetParam()); }
    WriteFault Fault() const { return std::get<1>(GetParam()); }

    // The answer has to be in the fake dialog before the command runs, since cmSave asks for the
    // target while it runs.
    void Save(const fs::path& target) {
        desk->Dialogs.NextSave = SaveChoice{target.string(), Type()};
        form->RunCommand(cmSave, nullptr);
    }
};

TEST_P(SaveCommandFaults, ShowTheMessageLoseNothingAndTheFormCarriesOn) {
    FaultyFolder folder(Fault(), Type() == SaveKind::Scene ? "scene.vmq" : "scene.bmp");
    if (!folder.Possible()) {
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    }
    folder.Prepare();
    // The mount can work and the remount still fail. The disk would then be writable and the save
    // could succeed, so the case is skipped.
    if (Fault() == WriteFault::ReadOnly && !folder.MadeReadOnly()) {
        GTEST_SKIP() << "could not remount the tmpfs read-only";
    }
    DragTemplateTo(ptEye, 300, 300);
    DragTemplateTo(ptEyebrow, 320, 260);
    ASSERT_EQ(Stickers(), 2);

    Save(folder.Target());

    ASSERT_EQ(desk->Messages.Messages.size(), 1u);
    // The text depends on the fault: a full disk fails while writing, the other two when the file
    // is created.
    EXPECT_EQ(desk->Messages.Messages[0].Text, folder.ExpectedMessage());
    EXPECT_EQ(desk->Messages.Messages[0].Caption, "Error");
    EXPECT_EQ(desk->Messages.Messages[0].Icon, MessageIcon::Error);
    EXPECT_TRUE(folder.OldIsWhole());
    EXPECT_TRUE(folder.NothingLeftBehind());

    // The child's work is still on the stage and the next save elsewhere works.
    EXPECT_EQ(Stickers(), 2);
    DragTemplateTo(ptHat, 280, 320);
    EXPECT_EQ(Stickers(), 3);
    // A separate disk is needed because the first one may still be full or read-only.
    TmpfsMount good("4m");
    const fs::path elsewhere =
        good.Path() / (Type() == SaveKind::Scene ? "again.vmq" : "again.bmp");
    Save(elsewhere);
    // Still the one message from the failed save: the good save must add none.
    EXPECT_EQ(desk->Messages.Messages.size(), 1u);
    ASSERT_TRUE(fs::is_regular_file(elsewhere));
    EXPECT_GT(fs::file_size(elsewhere), 0u);
    if (Type() == SaveKind::Scene) {
        // Clears the stage first; otherwise the three stickers counted below could be those
        // already there and not those read from the file.
        form->RunCommand(cmNew, nullptr);
        desk->Dialogs.NextOpen = elsewhere.string();
        form->RunCommand(cmOpen, nullptr);
        EXPECT_EQ(Stickers(), 3);
    }
}

// The array is indexed by the number of the SaveKind, so its order must follow the enum. "Fruit"
// with Full gives the test name FruitFull; names must be unique within a suite.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<SaveKind, WriteFault>>& info) {
    static const char* const kTypes[] = {"",      "Document",        "WholePicture",
                                         "Fruit", "WholePicturePng", "FruitPng"};
    return std::string(kTypes[std::size_t(std::get<0>(info.param))]) +
           Describe(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    EveryFileTypeAndFault, SaveCommandFaults,
    ::testing::Combine(::testing::Values(SaveKind::Scene, SaveKind::Picture, SaveKind::Fruit),
                       ::testing::Values(WriteFault::ReadOnly, WriteFault::Full,
                                         WriteFault::FolderInTheWay)),
    CaseName);
INSTANTIATE_TEST_SUITE_P(
    PngFileTypesAndFaults, SaveCommandFaults,
    ::testing::Combine(::testing::Values(SaveKind::PicturePng, SaveKind::FruitPng),
                       ::testing::Values(WriteFault::ReadOnly, WriteFault::Full,
                                         WriteFault::FolderInTheWay)),
    CaseName);

} // namespace
} // namespace pomarelle::testing
