/*
 * Checks which folder a file dialog starts in: a remembered ordinary folder that exists is kept,
 * while kernel folders, missing ones and plain files give home instead. The first test asks the
 * path functions directly, and the second opens a dialog and reads the folder it shows.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/qt/DialogFolder.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtPrinter.h"

namespace pomarelle {
namespace {

namespace fs = std::filesystem;

TEST(DialogFolder, FoldersThatCannotBeListedSafelyGiveHome) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const fs::path root = temp.path().toStdString();
    fs::create_directory(root / "proc"); // named like one, but an ordinary folder
    std::ofstream(root / "file.vmq") << "x";
    // Its own path looks ordinary, so only following the link shows that it leads to /proc.
    fs::create_directory_symlink("/proc", root / "into-proc");
    const std::string home = "/home/child";

    const struct {
        std::string Remembered;
        std::string Starts;
    } cases[] = {
        {"", ""}, // as before: the current folder
        {root.string() + "/", root.string() + "/"},
        {(root / "proc").string(), (root / "proc").string()},
        {"/proc/", home},
        {"/proc", home},
        {"/proc/self/", home},
        {"/sys/kernel/", home},
        {"/dev/", home},
        {"/dev/fd/", home}, // a link into /proc
        {"/tmp/../proc/", home},
        {(root / "into-proc").string(), home},
        {(root / "gone").string() + "/", home},
        {(root / "file.vmq").string(), home},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DialogStartFolder(c.Remembered, home), c.Starts) << c.Remembered;
    }

    EXPECT_EQ(DialogStartName("quimbly"), "quimbly");
    EXPECT_EQ(DialogStartName((root / "party.vmq").string()), (root / "party.vmq").string());
    // For a kernel folder just the file name is kept, while party.vmq under root keeps its whole
    // path though no such file was made.
    EXPECT_EQ(DialogStartName("/proc/party.vmq"), "party.vmq");
}

TEST(DialogFolder, TheOpenDialogStartsAtHomeForAKernelFolder) {
    QtPrinter printer;
    QtDialogs dialogs{printer, nullptr};
    dialogs.SetInitialFolder("/proc/");
    QString shown;
    // Queued before the call that blocks, so it runs inside the dialog's own event loop; without
    // the reject there the test would wait for a user.
    QTimer::singleShot(0, [&shown] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            shown = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    EXPECT_FALSE(dialogs.AskOpenFile());
    EXPECT_EQ(shown, QDir::homePath());
}

} // namespace
} // namespace pomarelle
