/*
 * Puts a JSON settings store over a file that cannot be written and tries three ways of changing
 * it: through a key directly, through a play form that saves a document, and through SaveSettings.
 * After each one the old file must be whole. The form shares the faulty store, while its document
 * goes to a healthy disk, so only the settings part of that save can meet the fault.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "faults/FaultyFolder.h"
#include "platform/qt/JsonSettingsStore.h"
#include "play/CommandTable.h"
#include "play/MainForm.h"
#include "side/Settings.h"
#include "support/FakePorts.h"

namespace pomarelle::testing {
namespace {

namespace fs = std::filesystem;

// Settings written on an earlier day: sounds on, hints off.
constexpr const char* kOldSettings =
    R"({"Software\\Varnolt": {"stnPlaySounds": 1, "stnShowHints": 0, "stnDirectory": "/tmp/"}})";

class SettingsFileFaults : public ::testing::TestWithParam<WriteFault> {};

TEST_P(SettingsFileFaults, AFailedWriteKeepsTheOldFileAndTheProgramCarriesOn) {
    // The old settings become the content of the target, or of a file inside it when a folder is
    // in the way.
    FaultyFolder folder(GetParam(), "settings.json", kOldSettings);
    if (!folder.Possible()) {
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    }
    folder.Prepare();
    if (GetParam() == WriteFault::ReadOnly && !folder.MadeReadOnly()) {
        GTEST_SKIP() << "could not remount the tmpfs read-only";
    }
    JsonSettingsStore store(QString::fromStdString(folder.Target().string()));

    // The store says so; nothing is shown, as settings are written silently.
    auto key = store.OpenForWriting(kSettingsKey);
    // The store may refuse the key outright or hand one out; if it does, each write has to report
    // its own failure.
    if (key) {
        EXPECT_FALSE(key->WriteInteger("stnShowHints", 1));
        EXPECT_FALSE(key->WriteString("stnDirectory", "/home/child/"));
    }
    EXPECT_TRUE(folder.OldIsWhole());
    EXPECT_TRUE(folder.NothingLeftBehind());

    // The play window starts over this store, saves a document elsewhere (and
    // with it the settings, which fail), and carries on.
    FakeDesk desk;
    // The ports are given by position; store stands among the fakes as the one real port.
    TMainForm form(PlayPorts{desk.Window, desk.Screen, desk.Timer, desk.Hint, desk.Sound,
                             desk.Messages, desk.Dialogs, desk.Printer, store, desk.Desktop,
                             desk.Files, desk.SideWindows});
    form.FormShow();
    // With a folder in the way there is no readable settings file, so the stored hints value of 0
    // can be expected only for the other two faults.
    if (GetParam() != WriteFault::FolderInTheWay) {
        EXPECT_FALSE(form.Settings().stnShowHints);
    }
    TmpfsMount good("4m");
    const fs::path document = good.Path() / "scene.vmq";
    desk.Dialogs.NextSave = SaveChoice{document.string(), SaveKind::Scene};
    form.RunCommand(cmSave, nullptr);
    // The document save succeeds and the failed settings write stays silent, so no message is due.
    EXPECT_TRUE(desk.Messages.Messages.empty());
    EXPECT_TRUE(fs::is_regular_file(document));
    EXPECT_TRUE(folder.OldIsWhole());
    EXPECT_TRUE(folder.NothingLeftBehind());

    TSettings settings;
    // Differs from the stored 0 on purpose, so that a write that got through would show.
    settings.stnShowHints = true;
    SaveSettings(settings, store);
    EXPECT_TRUE(folder.OldIsWhole());
    if (GetParam() != WriteFault::FolderInTheWay) {
        // Asks the same store again: it must answer with the old 0 and not with the value it
        // failed to write.
        auto read = store.OpenForReading(kSettingsKey);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->ReadInteger("stnShowHints"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFault, SettingsFileFaults,
                         ::testing::Values(WriteFault::ReadOnly, WriteFault::Full,
                                           WriteFault::FolderInTheWay),
                         [](const auto& info) { return std::string(Describe(info.param)); });

} // namespace
} // namespace pomarelle::testing
