#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/QtPrinter.h"

namespace pomarelle {
namespace {

// What the user sees when the dialog opens and what they do in it.
struct DialogVisit {
    QString ShownName;
    QString ShownFilter;
    QString ShownFolder;
};

class SaveDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        dialogs.SetInitialFolder(folder.path().toStdString());
    }

    // Runs the save dialog, and once it is up, types the name, moves the file
    // type combo down by filterSteps and accepts. A replace prompt, if one
    // comes, is answered with replaceAnswer.
    std::optional<SaveChoice> Save(const QString& typed, int filterSteps,
                                   QMessageBox::StandardButton replaceAnswer = QMessageBox::Yes) {
        QTimer::singleShot(0, [=, this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                return;
            }
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            visit = {name->text(), types->currentText(), dialog->directory().absolutePath()};
            for (int i = 0; i < filterSteps; ++i) {
                QTest::keyClick(types, Qt::Key_Down);
            }
            name->setText(typed);
            // The replace prompt is modal inside accept(): arm its answer first.
            // Without a prompt the dialog is gone by the time this runs.
            QTimer::singleShot(0, [=, this, running = QPointer<QFileDialog>(dialog)] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!running || !box) {
                    return;
                }
                replacePrompted = true;
                box->button(replaceAnswer)->click();
                if (replaceAnswer == QMessageBox::No) {
                    running->reject(); // a refused replace leaves the file dialog open
                }
            });
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own accept
        });
        return dialogs.AskSaveFile();
    }

    QString InFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
    QtPrinter printer;
    QtDialogs dialogs{printer, nullptr};
    DialogVisit visit;
    bool replacePrompted = false;
};

TEST_F(SaveDialogTest, OpensWithTheInitialNameFirstTypeAndFolder) {
    const auto choice = Save("first", 0);
    EXPECT_EQ(visit.ShownName, "quimbly");
    EXPECT_EQ(visit.ShownFilter, "Save data - *.vmq");
    EXPECT_EQ(visit.ShownFolder, QDir(folder.path()).absolutePath());
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->FileName, InFolder("first.vmq").toStdString());
}

struct TypeCase {
    int FilterSteps;
    const char* Typed;
    const char* Saved;
    SaveKind Kind;
};

// Names the case in test listings by what is typed, not by its raw bytes.
void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.Typed;
}

class SaveDialogTypeTest : public SaveDialogTest, public ::testing::WithParamInterface<TypeCase> {};

// The index comes from the chosen type alone; a name without an extension
// takes the chosen type's, one with an extension keeps its own.
TEST_P(SaveDialogTypeTest, ReturnsTheChosenTypeAndAppliesItsExtension) {
    const TypeCase& c = GetParam();
    const auto choice = Save(c.Typed, c.FilterSteps);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->FileName, InFolder(c.Saved).toStdString());
    EXPECT_EQ(choice->Kind, c.Kind);
}

INSTANTIATE_TEST_SUITE_P(Types, SaveDialogTypeTest,
                         ::testing::Values(TypeCase{0, "scene", "scene.vmq", SaveKind::Scene},
                                           TypeCase{1, "picture", "picture.bmp", SaveKind::Picture},
                                           TypeCase{2, "fruit", "fruit.bmp", SaveKind::Fruit},
                                           TypeCase{1, "a.vmq", "a.vmq", SaveKind::Picture},
                                           TypeCase{0, "a.bmp", "a.bmp", SaveKind::Scene},
                                           TypeCase{2, "b.vmq", "b.vmq", SaveKind::Fruit},
                                           TypeCase{3, "whole", "whole.png", SaveKind::PicturePng},
                                           TypeCase{4, "one", "one.png", SaveKind::FruitPng},
                                           TypeCase{3, "c.bmp", "c.bmp", SaveKind::PicturePng},
                                           TypeCase{1, "d.png", "d.png", SaveKind::Picture}));

TEST_F(SaveDialogTest, ComesBackWithTheLastNameAndType) {
    ASSERT_TRUE(Save("fruit", 2));
    const auto again = Save("other", 0);
    EXPECT_EQ(visit.ShownName, "fruit.bmp");
    EXPECT_EQ(visit.ShownFilter, "Save a fruit - *.bmp");
    // The type that came back is in force: its index and its extension.
    ASSERT_TRUE(again);
    EXPECT_EQ(again->FileName, InFolder("other.bmp").toStdString());
    EXPECT_EQ(again->Kind, SaveKind::Fruit);
}

// The PNG types lie past the first three; the one that comes back is still
// the one in force, with its own extension.
TEST_F(SaveDialogTest, ComesBackWithAPngType) {
    ASSERT_TRUE(Save("whole", 3));
    const auto again = Save("other", 0);
    EXPECT_EQ(visit.ShownName, "whole.png");
    EXPECT_EQ(visit.ShownFilter, "Save as picter - *.png");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->FileName, InFolder("other.png").toStdString());
    EXPECT_EQ(again->Kind, SaveKind::PicturePng);
}

TEST_F(SaveDialogTest, AsksBeforeReplacingAFile) {
    QFile existing(InFolder("kept.vmq"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    EXPECT_FALSE(Save("kept", 0, QMessageBox::No));
    EXPECT_TRUE(replacePrompted);

    replacePrompted = false;
    const auto choice = Save("kept", 0, QMessageBox::Yes);
    EXPECT_TRUE(replacePrompted);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->FileName, InFolder("kept.vmq").toStdString());
}

TEST_F(SaveDialogTest, CancellingChoosesNothing) {
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
    });
    EXPECT_FALSE(dialogs.AskSaveFile());
}

// The hand the main window holds over the button that opened a dialog would
// hide the dialog's own pointer shapes: it is off while any dialog runs, and
// back afterwards.
TEST_F(SaveDialogTest, TheProgramWidePointerIsSetAsideWhileADialogRuns) {
    QtMessages messages;
    const std::pair<const char*, std::function<void()>> asks[] = {
        {"save", [this] { dialogs.AskSaveFile(); }},
        {"open", [this] { dialogs.AskOpenFile(); }},
        {"print", [this] { dialogs.AskPrint(); }},
        {"message",
         [&messages] { messages.ShowMessage("Can't open the file", "Error", MessageIcon::Error); }},
    };
    QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
    for (const auto& [name, ask] : asks) {
        bool reached = false;
        const QCursor* during = nullptr;
        QTimer::singleShot(0, [&] {
            reached = true;
            during = QGuiApplication::overrideCursor();
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
            }
        });
        ask();
        EXPECT_TRUE(reached) << name;
        EXPECT_EQ(during, nullptr) << name;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << name;
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor) << name;
    }
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one override, as before";
}

} // namespace
} // namespace pomarelle
